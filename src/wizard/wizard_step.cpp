/*
 * Gives the wizard's steps their common controls, look and click handling. The Create helpers make
 * the controls and connect their events to virtual handlers, and LoadStepLook then fills in texts
 * and fonts. The control pointers are null until the helpers have run, so LoadStepLook and
 * ShowProduct must come after them. A step ends its showing by hiding, and GoTo names the follower
 * for the run first.
 */
#include "wizard/wizard_step.h"

#include "app/edition.h"
#include "ui/edition_icon.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "wizard/frm_prices.h"
#include "wizard/wizard_flow.h"
#include "wizard/wizard_state.h"

#include <QCursor>
#include <QFont>
#include <QWidget>

namespace wizard {

namespace {
// Blue sits in the highest of the three colour bytes, hence the factor 65536.
constexpr int kLinkBlue = 255 * 65536; // red 0, green 0, blue 255
} // namespace

QString ProductPicturePath(const QString& fileName) {
    return platform::ProgramFile(QStringLiteral("Images\\") + fileName);
}

void ClearOthers(platform::ControlArray<platform::OptionButton>& options, int index) {
    for (const int i : options.Indices()) {
        // Only buttons that are set get a SetValue call; those already off are left untouched.
        if (i != index && options(i).Value()) options(i).SetValue(false);
    }
}

void SelectOnly(platform::ControlArray<platform::OptionButton>& options, int index) {
    // The others are cleared first, so they are already off when the newly selected button's Click
    // runs. An index the array lacks leaves the whole group unselected.
    ClearOthers(options, index);
    if (options.Exists(index) && !options(index).Value()) options(index).SetValue(true);
}

int FirstSelected(const platform::ControlArray<platform::OptionButton>& options) {
    for (const int i : options.Indices()) {
        if (options(i).Value()) return i;
    }
    return -1;
}

void Step::cmdCancel_Click() {
    platform::Guard g(Name() + QStringLiteral(":cmdCancel_Click"));
    g.Step([&] { Hide(); });
}

void Step::lblPrices_Click() {
    platform::Guard g(Name() + QStringLiteral(":lblPrices_Click"));
    g.Step([] { frmPrices::GetPrices(modGlobal::sPriceCode, modGlobal::sPriceCover); });
    // The step may have been unloaded or hidden by now, and its activation handler must not run
    // then.
    if (!IsLoaded() || !Visible()) return;
    // Set only around the activation call, so that a handler asking BackFromPrices() can tell this
    // call from a real showing.
    m_backFromPrices = true;
    FireFormEvent("Form_Activate", [&] { Form_Activate(); });
    m_backFromPrices = false;
}

void Step::lblPrices_MouseMove(int, int, double, double) {
    platform::Guard g(Name() + QStringLiteral(":lblPrices_MouseMove"));
    g.Step([&] {
        if (QWidget* w = lblPrices->widget()) w->setCursor(Qt::PointingHandCursor);
    });
}

void Step::GoTo(platform::Form& next) {
    // Run clears the follower before each showing and looks for a new one afterwards. Hiding
    // without this call would end the wizard.
    HandOver(next);
    Hide();
}

void Step::CreateStepWindow(double width, double height) {
    SetBorderStyle(platform::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(platform::vbStartUpScreen);
    SetClientSizeTwips(width, height);
}

void Step::CreateProductPicture(double left, double top, double width, double height) {
    Create(imgProduct, QStringLiteral("imgProduct"));
    imgProduct->Move(left, top, width, height);
    imgProduct->SetStretch(true);
    imgProduct->SetBorderStyle(1);
}

void Step::CreatePriceLink(double left, double top, double width, double height) {
    Create(lblPrices, QStringLiteral("lblPrices"));
    lblPrices->Move(left, top, width, height);
    lblPrices->SetAlignment(2); // centred
    lblPrices->Click = [this] { lblPrices_Click(); };
    lblPrices->MouseMove = [this](int b, int s, double x, double y) { lblPrices_MouseMove(b, s, x, y); };
}

void Step::CreateStepButtons(double left, double top, double width, double height) {
    constexpr double kGap = 105;
    Create(cmdBack, QStringLiteral("cmdBack"));
    cmdBack->Move(left, top, width, height);
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(left + width + kGap, top, width, height);
    Create(cmdNext, QStringLiteral("cmdNext"));
    // With the default sizes Cancel starts 1080 and Next 2160 to the right of left, and the row is
    // 3135 wide, as wide as the default product picture.
    cmdNext->Move(left + 2 * (width + kGap), top, width, height);
    cmdNext->SetDefault(true);
    // The lambdas call virtual functions, so a derived step's override runs. In a step without
    // overrides, Back and Next do nothing.
    cmdBack->Click = [this] { cmdBack_Click(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
}

void Step::LoadStepLook(platform::Guard& g, const StepTexts& texts) {
    g.Step([&] { modGlobal::ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(texts.title); });
    g.Step([&] { lblPrices->SetCaption(texts.pricesCaption); });
    g.Step([&] { lblPrices->SetToolTipText(texts.pricesToolTip); });
    g.Step([&] { lblPrices->SetForeColor(kLinkBlue); });
    g.Step([&] {
        // Changes a copy of the label's current font, so its family and size are kept.
        QFont font = lblPrices->Font();
        font.setBold(true);
        font.setUnderline(true);
        lblPrices->SetFont(font);
    });
    g.Step([&] { cmdBack->SetCaption(texts.back); });
    g.Step([&] { cmdCancel->SetCaption(texts.cancel); });
    g.Step([&] { cmdNext->SetCaption(texts.next); });
}

void Step::ShowProduct(const QString& fileName) { imgProduct->LoadPictureFile(ProductPicturePath(fileName)); }

} // namespace wizard
