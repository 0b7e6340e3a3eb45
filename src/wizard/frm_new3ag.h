#pragma once
// The agenda road's last step: the cover type (standard "W", photo cover "WP" or "P"), each with its
// picture, the same for both sizes. Next stores it in sCover and creates the agenda; agendas have no
// theme step. Back returns to the size step. The price link keeps the size step's codes.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew3AG : public wizard::StepOf<frmNew3AG> {
public:
    frmNew3AG() : StepOf(QStringLiteral("frmNew3AG")) {}

    platform::Frame* frmChangeCover = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optChangeCover;

    void Form_Load() override;
    void optChangeCover_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
