#pragma once
// The page-count step of the booklet (format LUX2, cover N): the number of pages in steps of four.
// Next composes the product code from a quarter of that number and creates the album; there is no
// print-mode, cover or theme choice. The count goes back to 20 at each showing.

#include "platform/ui/lists.h"
#include "wizard/wizard_step.h"

class frmNew4A_N : public wizard::StepOf<frmNew4A_N> {
public:
    frmNew4A_N() : StepOf(QStringLiteral("frmNew4A_N")) {}

    platform::Label* lblPages_N = nullptr;
    platform::ComboBox* cmbPages = nullptr;
    platform::Label* lblRemark = nullptr;

    void Form_Load() override;
    void Form_Activate() override;

    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
