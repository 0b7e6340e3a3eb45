#pragma once
// The poster and place-mat step: the landscape poster, the portrait poster or the place mat (the two
// posters share a price code). Next makes the album at once, or passes through the theme step where
// the edition offers themes. Back returns to the first step. It shows no picture.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2POSTER : public wizard::StepOf<frmNew2POSTER> {
public:
    frmNew2POSTER() : StepOf(QStringLiteral("frmNew2POSTER")) {}

    platform::Frame* frmOrientation = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optOrientation; // by wizard::posters::Posters()

    void Form_Load() override;
    void optOrientation_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
