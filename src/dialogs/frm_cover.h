#pragma once
// The cover type of the open album: a plain cover, a photo cover whose parts the user designs, or the
// special cover "P". OK stores the code, derives the product values again, makes a new cover document
// for a photo cover that had none (asking first when the cover it replaces holds the user's work),
// rebuilds the tabs (and the layout strip when the layout type changes) as one undo step.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"

class frmCover : public platform::FormOf<frmCover> {
public:
    frmCover() : FormOf(QStringLiteral("frmCover")) {}

    platform::Frame* frmChangeCover = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optChangeCover; // plain, photo, "P"
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void optChangeCover_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;
};
