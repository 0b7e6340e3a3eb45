#pragma once
// The spread album's size step: eight sizes, each with its picture and price codes. Next hands the
// chosen size's format code on (sNewFormat) to the cover and pages step; Back returns to the first
// step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2S : public wizard::StepOf<frmNew2S> {
public:
    frmNew2S() : StepOf(QStringLiteral("frmNew2S")) {}

    platform::Frame* frmSize = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optSize;

    void Form_Load() override;
    void optSize_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
