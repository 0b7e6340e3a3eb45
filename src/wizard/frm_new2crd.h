#pragma once
// The card road's type step: ten card types in four groups, each with its picture and its product
// code as price code. Next puts the code into sPageType and goes on to the orientation step for the
// cards that have two, or goes on to the theme step in the edition with themes, or else creates the
// card without a theme. Back returns to the first step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2CRD : public wizard::StepOf<frmNew2CRD> {
public:
    frmNew2CRD() : StepOf(QStringLiteral("frmNew2CRD")) {}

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
