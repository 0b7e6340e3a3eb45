/*
 * Offers the spread album sizes and records the chosen one for frmNew3S. Buttons, captions and the
 * rows of sizes::Table() share one index. Form_Load shows the preset's picture and price codes,
 * each click replaces them with those of the clicked size, and Next alone writes sNewFormat.
 */
#include "wizard/frm_new2s.h"

#include "app/loaded_texts.h"
#include "platform/errors.h"
#include "wizard/album_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3s.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace sizes = wizard::spread_size;

namespace {

// The order must be that of sizes::Table(): entry i is the caption of the button whose click reads
// row i. The length of this list also sets the number of buttons.
const QString* const kCaptions[] = {
    &sNew2S_optSize0_Caption, &sNew2S_optSize1_Caption, &sNew2S_optSize2_Caption, &sNew2S_optSize3_Caption,
    &sNew2S_optSize4_Caption, &sNew2S_optSize5_Caption, &sNew2S_optSize6_Caption, &sNew2S_optSize7_Caption,
};
constexpr int kSizeCount = static_cast<int>(std::size(kCaptions));

} // namespace

void frmNew2S::CreateControls() {
    CreateStepWindow(6735, 4695);

    Create(frmSize, QStringLiteral("frmSize"));
    frmSize->Move(120, 120, 3135, 4455);
    Create(Picture1, QStringLiteral("Picture1"), frmSize);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 4095);

    Create(optSize, QStringLiteral("optSize"), Picture1);
    for (int i = 1; i < kSizeCount; ++i) CreateElement(optSize, i);
    // Eight rows of 510 put the last button at 3570, and it ends at 4065, just inside the 4095 of
    // Picture1.
    for (int i = 0; i < kSizeCount; ++i) optSize(i).Move(0, 510 * i, 2955, 495);
    optSize(sizes::kPresetSize).SetValue(true);

    CreateProductPicture(3480, 360);
    CreatePriceLink(3480, 3720);
    CreateStepButtons(3480, 4200);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kSizeCount; ++i) optSize(i).Click = [this, i] { optSize_Click(i); };
}

void frmNew2S::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2S:Form_Load"));
    LoadStepLook(g, {sNew2S_Me_Caption, sNew2S_lblPrices_Caption, sNew2S_lblPrices_ToolTipText, sNew2S_cmdBack_Caption,
                     sNew2S_cmdCancel_Caption, sNew2S_cmdNext_Caption});
    g.Step([&] { frmSize->SetCaption(sNew2S_frmSize_Caption); });
    for (int i = 0; i < kSizeCount; ++i) g.Step([&] { optSize(i).SetCaption(*kCaptions[i]); });

    // Turning the preset on in CreateControls ran no handler, so what optSize_Click would have set
    // is set here.
    const sizes::Row& preset = sizes::Table()[sizes::kPresetSize];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.priceCode);
    sPriceCover = sizes::kPriceCover;
}

void frmNew2S::optSize_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew2S:optSize_Click"));
    g.Step([&] { wizard::ClearOthers(optSize, Index); });
    // An index beyond the table still clears the other buttons but leaves picture and price codes
    // as they were.
    if (Index < 0 || Index >= static_cast<int>(sizes::Table().size())) return;
    const sizes::Row& size = sizes::Table()[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    g.Step([&] { ShowProduct(QString::fromLatin1(size.picture)); });
    sPriceCode = QString::fromLatin1(size.priceCode);
    sPriceCover = sizes::kPriceCover;
}

void frmNew2S::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2S:cmdNext_Click"));
    // The fallback -1 treats a failed read as no choice; the range check below then keeps
    // sNewFormat unchanged.
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optSize); });
    if (chosen >= 0 && chosen < static_cast<int>(sizes::Table().size()))
        sNewFormat = QString::fromLatin1(sizes::Table()[chosen].format);
    // The format code is stored before the move, so the next step already finds it in sNewFormat
    // when it opens.
    g.Step([&] { GoTo(frmNew3S::Instance()); });
}

void frmNew2S::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2S:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
