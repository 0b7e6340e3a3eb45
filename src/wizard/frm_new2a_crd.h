#pragma once
// The album-format card road's format step: five album formats, each with its picture; the price code
// is the format's one-sided code with the cover code "CRD". Next hands the format (sNewFormat) and the
// cover type "CRD" (sCover) on to the card count step; Back returns to the first step.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew2A_CRD : public wizard::StepOf<frmNew2A_CRD> {
public:
    frmNew2A_CRD() : StepOf(QStringLiteral("frmNew2A_CRD")) {}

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
