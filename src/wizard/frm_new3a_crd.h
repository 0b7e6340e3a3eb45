#pragma once
// The album-format card road's last step: how many cards (10 to 50, 20 preset at every activation)
// and, for the A formats, landscape or portrait. Next composes the product code (sPageType: count,
// format, "R" or "PR") and creates the cards; they have no theme step. Back returns to the format
// step. It shows no picture and leaves the price codes to the format step.
//
// The step stays loaded between showings: the orientation survives Back and later runs, while each
// activation (the price window's closing included) lays the window out for the format and sets the
// count back to 20.

#include "platform/ui/frame.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew3A_CRD : public wizard::StepOf<frmNew3A_CRD> {
public:
    frmNew3A_CRD() : StepOf(QStringLiteral("frmNew3A_CRD")) {}

    platform::Label* lblPages = nullptr;
    platform::ComboBox* cmbPages = nullptr;
    platform::Label* lblExample = nullptr;
    platform::Label* lblRemark = nullptr;
    platform::Frame* frmNewOrientation = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewOrientation; // 0 landscape "R", 1 portrait "PR"

    void Form_Load() override;
    void Form_Activate() override;
    void optNewOrientation_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
