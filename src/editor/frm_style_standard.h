#pragma once
// The standard layout dialog: a layout strip of its own (built as the main window's, with the main
// window's sizes) from which the user picks the layout that every page without content takes (the
// standard share of pages, modGlobal::SetStandardStyle). OK applies the selected button, a double
// click applies the clicked one at once, Cancel applies nothing; each closes the dialog, which
// unloads its strip. Opened modally from Edit > Standard Layout and after a new album.

#include "editor/layout_strip_controls.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <cstdint>

class frmStyleStandard : public platform::FormOf<frmStyleStandard> {
public:
    frmStyleStandard() : FormOf(QStringLiteral("frmStyleStandard")) {}

    platform::Label* lblStyle = nullptr;
    LayoutStripControls strip;
    platform::PictureBox*& picStyles = strip.picStyles;
    platform::PictureBox*& picSlideStyle = strip.picSlideStyle;
    platform::ControlArray<platform::OptionButton>& optStyle = strip.optStyle;
    platform::VScrollBar*& vsbStyle = strip.vsbStyle;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void optStyle_DblClick(int16_t Index);
    void vsbStyle_Change();
    void vsbStyle_Scroll();
    // The hourglass over the screen and the strip and both buttons off while the strip is built or
    // a layout applied; back after, the controls first.
    void Busy();
    void NotBusy();

protected:
    void CreateControls() override;

private:
    // Applies layout button `index` to the standard share of pages with the dialog hidden, then
    // closes the dialog.
    void ApplyAndClose(platform::Guard& g, int16_t index);
};
