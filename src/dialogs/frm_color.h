#pragma once
// The text colour of fixed calendar texts (the day numbers and names of a template page). On most
// calendars it colours the one text the user pressed; on the desk calendar, whose texts stand
// together in its movable block, every text of the page shown or, with the all-pages box, of every
// page. The colour is only written at OK, as one undo step, through the document's entry point; the
// views follow its announcements.
//
// It asks the main window's canvases role (app/main_window_link.h) for the pressed text and the
// colour its label shows.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

#include <array>

class frmColor : public platform::FormOf<frmColor> {
public:
    frmColor() : FormOf(QStringLiteral("frmColor")) {}

    platform::Frame* frmClr = nullptr;
    platform::Label* lblColor = nullptr;
    platform::CommandButton* cmdColor = nullptr; // shows the colour on its face
    platform::Frame* Frame1 = nullptr;           // the desk calendar's all-pages box
    platform::CheckBox* chkAll = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void cmdColor_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The hourglass over the whole screen and the dialog's controls off while OK writes; back after.
    void Busy();
    void NotBusy();

protected:
    void CreateControls() override;

private:
    // What the busy state turns off, in its order.
    std::array<platform::Control*, 4> Inputs() const;
};
