#pragma once
// The calendar start month and year step: the month and year the calendar begins with. The lists are
// built afresh from today's date (wizard::Today) each time the step is shown, with the current month
// and year selected; a month already past this year moves the year on. Next hands both on and
// creates the calendar; Back returns to the calendar type step.

#include "platform/ui/lists.h"
#include "wizard/wizard_step.h"

class frmNew3KAL : public wizard::StepOf<frmNew3KAL> {
public:
    frmNew3KAL() : StepOf(QStringLiteral("frmNew3KAL")) {}

    platform::Label* lblBegin = nullptr;
    platform::ComboBox* cmbMonth = nullptr;
    platform::ComboBox* cmbYear = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void cmbMonth_Click();
    void cmdNext_Click() override;
    void cmdBack_Click() override;
    void cmdCancel_Click() override;

protected:
    void CreateControls() override;

private:
    void FillLists();
    // Hides the step; the next showing builds its lists again.
    void HideStep();
    bool m_listsShown = false;
};
