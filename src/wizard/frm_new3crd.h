#pragma once
// The orientation step of the three card types that come both ways (CRD1, CRD3, CRD13): landscape or
// portrait. Each activation, the price window's closing included, puts the selection back on the card
// type's usual orientation. Next stores the choice in sOrientation and goes on to the theme step in
// the edition with themes when the card keeps its usual orientation, or else creates the card
// without a theme.
// Back returns to the card type step. It shows no picture and leaves the price codes to the step
// before.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew3CRD : public wizard::StepOf<frmNew3CRD> {
public:
    frmNew3CRD() : StepOf(QStringLiteral("frmNew3CRD")) {}

    platform::Frame* frmOrientation = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optOrientation; // 0 landscape, 1 portrait

    void Form_Load() override;
    void Form_Activate() override;
    void optOrientation_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
