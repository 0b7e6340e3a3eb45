#pragma once
// The spread album's last step: the number of spreads (the choices follow the size) and whether the
// pages are designed per spread or per page. Next composes the product code (sPageType) with the
// cover type "SP" and the spine class the catalogue gives that count, and creates the album without
// a theme.
//
// Both lists are built again whenever the step becomes active (also after a look at the price page),
// so the spread count and the layout return to 25 and spreads.

#include "platform/ui/lists.h"
#include "wizard/wizard_step.h"

class frmNew3S : public wizard::StepOf<frmNew3S> {
public:
    frmNew3S() : StepOf(QStringLiteral("frmNew3S")) {}

    platform::Label* lblPages = nullptr;
    platform::ComboBox* cmbPages = nullptr;
    platform::Label* lblRemark = nullptr;
    platform::Label* lblLayout = nullptr;
    platform::ComboBox* cmbLayout = nullptr; // by index: wizard::spread_pages::Layout
    platform::Label* lblSpread = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
