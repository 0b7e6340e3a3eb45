#pragma once
// The product wizard's first step: the new album's name and the kind of product. Next refuses a name
// that cannot be an album's, creates the album folder, records the name in sNewAlbumName, clears
// sCover and hands over to the chosen product's second step; Back returns to the start dialog.
//
// Every type is enabled (the agenda in Dutch only).

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "wizard/wizard_step.h"

class frmNew1 : public wizard::StepOf<frmNew1> {
public:
    frmNew1() : StepOf(QStringLiteral("frmNew1")) {}

    platform::Label* lblName = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::Frame* frmNewType = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optNewType;

    void Form_Load() override;
    void Form_Activate() override;
    void optNewType_Click(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

    // Whether a product type has its next step (the others are shown disabled).
    static bool TypeAvailable(int index);

protected:
    void CreateControls() override;
};
