/*
 * Builds the layout strip from the outside in: the strip, the sheet and scroll bar inside it, and
 * the template button on the sheet.
 */
#include "editor/layout_strip_controls.h"

#include "platform/ui/form.h"

#include <utility>

void LayoutStripControls::Create(platform::Form& form, platform::Container* parent,
                                 std::function<void(platform::OptionButton&, int)> wireButton) {
    using namespace platform;
    form.Create(picStyles, QStringLiteral("picStyles"), parent);
    picStyles->SetScaleMode(vbPixels);
    form.Create(picSlideStyle, QStringLiteral("picSlideStyle"), picStyles);
    picSlideStyle->SetScaleMode(vbPixels);
    picSlideStyle->SetBackColor(0xFFFFFF);
    picSlideStyle->SetBorderStyle(0);
    // Element 0 is hidden because it is only the template; wireButton is moved into the array
    // here, so nothing below may use it.
    form.Create(optStyle, QStringLiteral("optStyle"), picSlideStyle, std::move(wireButton)).SetVisible(false);
    optStyle(0).SetStyle(1);
    form.Create(vsbStyle, QStringLiteral("vsbStyle"), picStyles);
    vsbStyle->Move(0, 0, 17, 100);
    picStyles->MoveTwips(0, 0, 1920, 3000);
    picStyles->SetBorderStyle(1);
}
