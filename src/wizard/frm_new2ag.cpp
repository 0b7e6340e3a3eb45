/*
 * Handles the choice of agenda size, with agendas::Sizes() supplying picture and code for the
 * option of the same index. The code serves twice: Form_Load and optSize_Click use it as the price
 * code, and cmdNext_Click stores it in sPageType as the product. The first size is the preset,
 * selected in CreateControls and shown by Form_Load.
 */
#include "wizard/frm_new2ag.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new3ag.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace agendas = wizard::agendas;

namespace {
int SizeCount() { return static_cast<int>(agendas::Sizes().size()); }
} // namespace

void frmNew2AG::CreateControls() {
    CreateStepWindow(3375, 5535);

    Create(frmSize, QStringLiteral("frmSize"));
    frmSize->Move(120, 120, 3135, 1095);
    Create(Picture1, QStringLiteral("Picture1"), frmSize);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 2985, 615);

    Create(optSize, QStringLiteral("optSize"), Picture1);
    for (int i = 1; i < SizeCount(); ++i) CreateElement(optSize, i);
    // The second size starts at 360 and ends at 615, which is the full height of Picture1; a third
    // would fall outside it.
    for (int i = 0; i < SizeCount(); ++i) optSize(i).Move(0, 360 * i, 2985, 255);
    optSize(0).SetValue(true);

    // The picture goes below the options, not beside them, so the window keeps to one column 3375
    // wide.
    CreateProductPicture(120, 1320);
    CreatePriceLink(120, 4560);
    CreateStepButtons(120, 5040);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < SizeCount(); ++i) optSize(i).Click = [this, i] { optSize_Click(i); };
}

void frmNew2AG::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew2AG:Form_Load"));
    LoadStepLook(g, {sNew2AG_Me_Caption, sNew2AG_lblPrices_Caption, sNew2AG_lblPrices_ToolTipText,
                     sNew2AG_cmdBack_Caption, sNew2AG_cmdCancel_Caption, sNew2AG_cmdNext_Caption});
    g.Step([&] { frmSize->SetCaption(sNew2AG_frmSize_Caption); });
    // Captions are set by hand for indexes 0 and 1, so the options rely on Sizes() having at least
    // two entries, and a further size would need its own line here.
    g.Step([&] { optSize(0).SetCaption(sNew2AG_optSize0_Caption); });
    g.Step([&] { optSize(1).SetCaption(sNew2AG_optSize1_Caption); });

    const agendas::Size& preset = agendas::Sizes()[0];
    g.Step([&] { ShowProduct(QString::fromLatin1(preset.picture)); });
    sPriceCode = QString::fromLatin1(preset.code);
    // Cleared rather than left alone, since sPriceCover is shared and may still hold the cover
    // code of another product, such as the photo book's "h_spiral".
    sPriceCover.clear();
}

void frmNew2AG::optSize_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew2AG:optSize_Click"));
    // Clearing the other options is a step of its own under the guard, so a failure there does not
    // keep the picture and codes below from being updated.
    g.Step([&] { wizard::ClearOthers(optSize, Index); });
    if (Index < 0 || Index >= SizeCount()) return;
    const agendas::Size& size = agendas::Sizes()[Index];
    // A picture that cannot be shown leaves the previous one; the codes follow the choice all the same.
    g.Step([&] { ShowProduct(QString::fromLatin1(size.picture)); });
    sPriceCode = QString::fromLatin1(size.code);
    sPriceCover.clear();
}

void frmNew2AG::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew2AG:cmdNext_Click"));
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optSize); });
    // The check keeps -1, from no selection or a failed lookup, from indexing Sizes(). The card
    // and calendar steps write the same sPageType, so the product confirmed last determines it.
    if (chosen >= 0) sPageType = QString::fromLatin1(agendas::Sizes()[chosen].code);
    g.Step([&] { GoTo(frmNew3AG::Instance()); });
}

void frmNew2AG::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew2AG:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew1::Instance()); });
}
