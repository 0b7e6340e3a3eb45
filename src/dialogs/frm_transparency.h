#pragma once
// How strongly the picture of one frame is faded towards white, in steps of 10 %: the frame pressed
// last on the page or cover part shown. The bar starts at what the frame's element stores; OK writes
// TRANSPARENCY as one undo step through the document's entry point; the views draw the frame again
// faded.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"

#include <pugixml.hpp>

class frmTransparency : public platform::FormOf<frmTransparency> {
public:
    frmTransparency() : FormOf(QStringLiteral("frmTransparency")) {}

    platform::Frame* frmTransp = nullptr;
    platform::Label* lblOpaque = nullptr;
    platform::HScrollBar* sbTransparency = nullptr; // the percentage / 10
    platform::Label* lblTransparent = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void sbTransparency_Change();
    void sbTransparency_Scroll();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The hourglass over the whole screen and the dialog's controls off while OK writes; back after.
    void Busy();
    void NotBusy();

    // The PICTURE element of the frame pressed last on the view shown; null when there is none.
    static pugi::xml_node FrameElement();

protected:
    void CreateControls() override;
};
