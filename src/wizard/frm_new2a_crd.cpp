/*
 * Lets the user pick the album format of a card from album_cards::Formats(), whose order is also
 * the order of the options. Form_Load and optNewFormat_Click both show a format's picture and put
 * its price code into sPriceCode, with the same kCover as price cover for every format.
 * cmdNext_Click turns the selected index into sNewFormat and sCover before the count step opens.
 * The captions are a separate list in Form_Load and have to follow the order of Formats().
 */
#include "wizard/frm_new2a_crd.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3a_crd.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace album_cards = wizard::album_cards;

namespace {
// The cast gives a signed count, so that loops and the range check in optNewFormat_Click can
// compare it with int indexes, negative ones included.
int FormatCount() { return static_cast<int>(album_cards::Formats().size()); }
} // namespace

void frmNew2A_CRD::CreateControls() {
    CreateStepWindow(6735, 3495);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 2175);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 1815);

    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    for (int i = 1; i < FormatCount(); ++i) CreateElement(optNewFormat, i);
    // With a pitch of 360, the fifth option starts at 1440 and ends at 1695, inside the 1815 of
    // Picture1.
    for (int i = 0; i < FormatCount(); ++i) optNewFormat(i).Move(0, 360 * i, 2985, 255);
    optNewFormat(album_cards::kPresetFormat).SetValue(true);

    CreatePriceLink(120, 2520);
    CreateProductPicture(3480, 240);
    CreateStepButtons(120, 3000);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < FormatCount(); ++i) optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
}

void frmNew2A_CRD::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2A_CRD:Form_Load"));
    LoadStepLook(g, {sNew2A_CRD_Me_Caption, sNew2A_CRD_lblPrices_Caption, sNew2A_CRD_lblPrices_ToolTipText,
                     sNew2A_CRD_cmdBack_Caption, sNew2A_CRD_cmdCancel_Caption, sNew2A_CRD_cmdNext_Caption});
    g.Step([&] { frmNewFormat->SetCaption(sNew2A_CRD_frmNewFormat_Caption); });
    const QString* const captions[] = {&sNew2A_CRD_optNewFormat0_Caption, &sNew2A_CRD_optNewFormat1_Caption,
                                       &sNew2A_CRD_optNewFormat2_Caption, &sNew2A_CRD_optNewFormat3_Caption,
                                       &sNew2A_CRD_optNewFormat4_Caption};
    // The loop is bounded by the captions, not by FormatCount(), so a format added to the list
    // gets no text until its caption is added above, and one removed must lose its caption as
    // well.
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        g.Step([&] { optNewFormat(i).SetCaption(*captions[i]); });

    const album_cards::Format& preset = album_cards::Formats()[album_cards::kPresetFormat];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.priceCode);
    sPriceCover = album_cards::kCover;
}

void frmNew2A_CRD::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    // The index is checked before Formats() is read; an index outside the list leaves picture and
    // price codes as they were.
    if (Index < 0 || Index >= FormatCount()) return;
    const album_cards::Format& format = album_cards::Formats()[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(QStringLiteral("frmNew2A_CRD:optNewFormat_Click"),
                   [&] { ShowProduct(QString::fromLatin1(format.picture)); });
    sPriceCode = QString::fromLatin1(format.priceCode);
    sPriceCover = album_cards::kCover;
}

void frmNew2A_CRD::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2A_CRD:cmdNext_Click"));
    // A failure while looking for the selection counts as no choice: the -1 fallback meets the
    // return below before it could index Formats().
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optNewFormat); });
    if (chosen < 0) return; // no format chosen: the step stays
    sNewFormat = QString::fromLatin1(album_cards::Formats()[chosen].code);
    // frmNew1 clears sCover when its Next succeeds, so no cover of another product arrives here.
    // This line gives the card its cover type, and it has to run before the next step takes over.
    sCover = album_cards::kCover;
    g.Step([&] { GoTo(frmNew3A_CRD::Instance()); });
}

void frmNew2A_CRD::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2A_CRD:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
