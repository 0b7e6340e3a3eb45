/*
 * Offers the card types of cards::CardTypes() and decides where the wizard goes once one is
 * chosen. Options, pictures and price codes are matched by index in CreateControls, Form_Load and
 * optNewFormat_Click. cmdNext_Click stores the type's code in sPageType and then asks
 * cards::AfterCardType for the route, which also depends on sPartner and bThemes. The routes are
 * the orientation step, the theme step, or creating the card directly.
 */
#include "wizard/frm_new2crd.h"

#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace cards = wizard::cards;

void frmNew2CRD::CreateControls() {
    CreateStepWindow(6735, 4575);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 4335);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 3975);

    const auto types = cards::CardTypes();
    const int count = static_cast<int>(types.size());
    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    for (int i = 1; i < count; ++i) CreateElement(optNewFormat, i);
    // Each type brings its own top, so the groups can be set apart by uneven gaps; a new type
    // needs a position as well as a code and picture.
    for (int i = 0; i < count; ++i) optNewFormat(i).Move(0, types[i].top, 2985, 255);
    optNewFormat(cards::kPresetCardType).SetValue(true);

    CreateProductPicture(3480, 240);
    CreatePriceLink(3480, 3600);
    CreateStepButtons(3480, 4080);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < count; ++i) optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
}

void frmNew2CRD::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2CRD:Form_Load"));
    LoadStepLook(g, {sNew2CRD_Me_Caption, sNew2CRD_lblPrices_Caption, sNew2CRD_lblPrices_ToolTipText,
                     sNew2CRD_cmdBack_Caption, sNew2CRD_cmdCancel_Caption, sNew2CRD_cmdNext_Caption});
    g.Step([&] { frmNewFormat->SetCaption(sNew2CRD_frmNewFormat_Caption); });
    const QString* const captions[] = {
        &sNew2CRD_optNewFormat0_Caption, &sNew2CRD_optNewFormat1_Caption, &sNew2CRD_optNewFormat2_Caption,
        &sNew2CRD_optNewFormat3_Caption, &sNew2CRD_optNewFormat4_Caption, &sNew2CRD_optNewFormat5_Caption,
        &sNew2CRD_optNewFormat6_Caption, &sNew2CRD_optNewFormat7_Caption, &sNew2CRD_optNewFormat8_Caption,
        &sNew2CRD_optNewFormat9_Caption,
    };
    // Ten captions are assigned by index, so CardTypes() must provide at least ten entries in this
    // same order, or a text would land on the wrong card or on a missing option.
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        g.Step([&] { optNewFormat(i).SetCaption(*captions[i]); });

    // The preset was selected before the handlers were wired, so what a click would do for it is
    // repeated here: picture, price code and an empty cover code.
    const cards::CardType& preset = cards::CardTypes()[cards::kPresetCardType];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.code);
    sPriceCover.clear();
}

void frmNew2CRD::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    const auto types = cards::CardTypes();
    // The index is compared with the list itself, so the check stays right when card types are
    // added or removed.
    if (Index < 0 || Index >= static_cast<int>(types.size())) return;
    const cards::CardType& type = types[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(QStringLiteral("frmNew2CRD:optNewFormat_Click"),
                   [&] { ShowProduct(QString::fromLatin1(type.picture)); });
    sPriceCode = QString::fromLatin1(type.code);
    sPriceCover.clear();
}

void frmNew2CRD::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2CRD:cmdNext_Click"));
    const int chosen = wizard::FirstSelected(optNewFormat);
    // This has to come before AfterCardType, which takes sPageType as an argument; asked earlier,
    // it would choose the route for the card selected last time.
    if (chosen >= 0) sPageType = QString::fromLatin1(cards::CardTypes()[chosen].code);

    if (cards::AfterCardType(sPageType, sPartner, bThemes) == cards::Then::Orientation) {
        // Returning right after this leaves sOrientation untouched for the orientation step; the
        // clearing below is meant for cards that skip that step.
        g.Step([&] { GoTo(frmNew3CRD::Instance()); });
        return;
    }
    // This card has one form: no orientation of an earlier card or wall picture goes with it.
    sOrientation.clear();
    // Orientation is ruled out by now, so the answer is reduced to yes or no: true leads to the
    // theme step, false makes the card without a theme. Clearing sOrientation does not affect the
    // answer, as it is not among the arguments.
    wizard::ThemeStepOrAlbum(*this, cards::AfterCardType(sPageType, sPartner, bThemes) == cards::Then::Theme);
}

// Back stores nothing: sPageType and sOrientation change only when Next is pressed, though
// sPriceCode already follows the clicks.
void frmNew2CRD::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2CRD:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
