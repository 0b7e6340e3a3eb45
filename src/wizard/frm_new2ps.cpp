/*
 * Offers the photo series formats and passes the chosen one on to frmNew4A. The buttons, their
 * captions and the rows of series::Table() go by one index. A click writes the picture and price
 * codes at once, while sNewFormat and sCover change only on Next. Form_Activate works the other
 * way and sets the button from sNewFormat, so a choice confirmed earlier comes back.
 */
#include "wizard/frm_new2ps.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "wizard/album_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new4a.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace series = wizard::photo_series;

namespace {

// Entry i labels button i, which stands for row i of series::Table(), so the order must match the
// table. The number of buttons follows from this list.
const QString* const kCaptions[] = {&sNew2PS_optNewFormat0_Caption, &sNew2PS_optNewFormat1_Caption,
                                    &sNew2PS_optNewFormat2_Caption};
constexpr int kFormatCount = static_cast<int>(std::size(kCaptions));

} // namespace

void frmNew2PS::CreateControls() {
    CreateStepWindow(3375, 5775);

    Create(frmNewFormat, QStringLiteral("frmNewFormat"));
    frmNewFormat->Move(120, 120, 3135, 1335);
    Create(Picture1, QStringLiteral("Picture1"), frmNewFormat);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 975);

    Create(optNewFormat, QStringLiteral("optNewFormat"), Picture1);
    for (int i = 1; i < kFormatCount; ++i) CreateElement(optNewFormat, i);
    // The tops are 0, 360 and 720; the last button ends at 720 + 255 = 975, exactly the height of
    // Picture1. Another format needs a taller box, frame and window.
    for (int i = 0; i < kFormatCount; ++i) optNewFormat(i).Move(0, 360 * i, 2985, 255);
    optNewFormat(series::kPresetFormat).SetValue(true);

    CreateProductPicture(120, 1560);
    CreatePriceLink(120, 4800);
    CreateStepButtons(120, 5280);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kFormatCount; ++i) optNewFormat(i).Click = [this, i] { optNewFormat_Click(i); };
}

void frmNew2PS::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2PS:Form_Load"));
    LoadStepLook(g, {sNew2PS_Me_Caption, sNew2PS_lblPrices_Caption, sNew2PS_lblPrices_ToolTipText,
                     sNew2PS_cmdBack_Caption, sNew2PS_cmdCancel_Caption, sNew2PS_cmdNext_Caption});
    g.Step([&] { frmNewFormat->SetCaption(sNew2PS_frmNewFormat_Caption); });
    for (int i = 0; i < kFormatCount; ++i) g.Step([&] { optNewFormat(i).SetCaption(*kCaptions[i]); });

    // The preset button was turned on before any handler was wired, so its picture and price codes
    // have to be set here by hand.
    const series::Row& preset = series::Table()[series::kPresetFormat];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.priceCode);
    sPriceCover = series::kPriceCover;
}

void frmNew2PS::Form_Activate() {
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew2PS:Form_Activate"));
    // At each showing, the format the user chose before is the one set, with its picture and price
    // codes; a look at the price page leaves the choice made here since.
    if (BackFromPrices()) return;
    const int chosen = series::IndexOf(sNewFormat);
    // A button that is already on is left alone. Nothing here sets a picture or price, so these
    // have to come from optNewFormat_Click when the selection changes.
    if (chosen >= 0 && !g.Value(false, [&] { return optNewFormat(chosen).Value(); }))
        g.Step([&] { wizard::SelectOnly(optNewFormat, chosen); });
}

void frmNew2PS::optNewFormat_Click(int Index) {
    wizard::ClearOthers(optNewFormat, Index);
    // The buttons are counted by the captions and not by the table, so the index is checked before
    // a row is read.
    if (Index < 0 || Index >= static_cast<int>(series::Table().size())) return;
    const series::Row& format = series::Table()[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    platform::Step(QStringLiteral("frmNew2PS:optNewFormat_Click"),
                   [&] { ShowProduct(QString::fromLatin1(format.picture)); });
    sPriceCode = QString::fromLatin1(format.priceCode);
    sPriceCover = series::kPriceCover;
}

void frmNew2PS::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2PS:cmdNext_Click"));
    // A failed read gives -1, the same as no choice, and sNewFormat then keeps its earlier value.
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optNewFormat); });
    if (chosen >= 0 && chosen < static_cast<int>(series::Table().size()))
        sNewFormat = QString::fromLatin1(series::Table()[chosen].format);
    sCover = series::kCover;
    g.Step([&] { GoTo(frmNew4A::Instance()); });
}

void frmNew2PS::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2PS:cmdBack_Click"));
    // Back does not write sNewFormat: a format clicked but not confirmed with Next gives way to
    // the recorded one when Form_Activate next runs its selection.
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
