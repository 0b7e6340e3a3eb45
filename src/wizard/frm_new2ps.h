#pragma once
// The photo series' format step, reached by Back from the page-count step of a photo series: the
// three formats, each with its picture and price codes, with the format chosen before (in the finish
// step or here) set whenever the step is shown. Next records the format with the cover "H" and
// returns to the page-count step; Back goes to the first step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2PS : public wizard::StepOf<frmNew2PS> {
public:
    frmNew2PS() : StepOf(QStringLiteral("frmNew2PS")) {}

    platform::Frame* frmNewFormat = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewFormat;

    void Form_Load() override;
    void Form_Activate() override;
    void optNewFormat_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
