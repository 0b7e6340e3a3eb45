#pragma once
// The binding of the open album: spiral ("W"), screw-post ("B") or concealed spiral ("H"). A photo
// cover keeps its photo variant between "W" and "B" and gets a new cover document (asking first when
// the cover it replaces holds the user's work); "H" ends a photo cover. OK stores the code, derives
// the product values again and rebuilds the layout strip and the tabs, as one undo step.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"

class frmBinding : public platform::FormOf<frmBinding> {
public:
    frmBinding() : FormOf(QStringLiteral("frmBinding")) {}

    platform::Frame* frmChangeBinding = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optChangeBinding; // "W", "B", "H"
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void optChangeBinding_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;
};
