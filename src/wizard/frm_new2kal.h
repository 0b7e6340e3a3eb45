#pragma once
// The calendar type step: the four calendars, the picture of the one selected and its price link.
// Next goes on to the start month and year step, except for the calendar without a start month
// ("KAL"), which is made at once (or passes through the theme step where the edition offers themes).
// Back returns to the first step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2KAL : public wizard::StepOf<frmNew2KAL> {
public:
    frmNew2KAL() : StepOf(QStringLiteral("frmNew2KAL")) {}

    platform::Frame* frmNewFormat = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewFormat; // by wizard::calendars::CalendarTypes()

    void Form_Load() override;
    void optNewFormat_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
