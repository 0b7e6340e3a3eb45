#pragma once
// The agenda road's size step: A6 or A5, each with its picture; the product code is also the price
// code, with no cover code. Next puts the code into sPageType and goes on to the agenda cover step;
// Back returns to the first step. Unlike the other steps it has a task-bar button.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2AG : public wizard::StepOf<frmNew2AG> {
public:
    frmNew2AG() : StepOf(QStringLiteral("frmNew2AG")) {}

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
