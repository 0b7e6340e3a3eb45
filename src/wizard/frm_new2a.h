#pragma once
// The photo book's format step: eight formats, each with its picture and price codes. Next hands the
// chosen format's code and caption on (sNewFormat, sNewFormatCaption) to the finish step; Back
// returns to the first step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2A : public wizard::StepOf<frmNew2A> {
public:
    frmNew2A() : StepOf(QStringLiteral("frmNew2A")) {}

    platform::Frame* frmNewFormat = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewFormat;

    void Form_Load() override;
    void optNewFormat_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
