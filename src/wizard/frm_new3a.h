#pragma once
// The photo book's finish step: for the format chosen on the step before (sNewFormat, its caption in
// sNewFormatCaption) it offers up to five finishes under fixed headings, with the product's picture
// and price link. Next fixes the cover type (and the format code of the PRO and presentation
// finishes) and goes on to the page count, to the booklet's page count, or for the mini book creates
// the album at once. Which finishes a format has is decided by the UI text file's captions together
// with the finish table (wizard/photo_book_rules.h): a finish the table does not know is not offered.
//
// The step stays loaded between showings, so the selected finish survives Back and later runs; each
// showing (Form_Activate) reads the captions and lays the options out for the current format.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/wizard_step.h"

class frmNew3A : public wizard::StepOf<frmNew3A> {
public:
    frmNew3A() : StepOf(QStringLiteral("frmNew3A")) {}

    platform::Frame* frmNewFinish = nullptr;
    platform::PictureBox* picNewFinish = nullptr; // the borderless box inside the frame
    platform::ControlArray<platform::OptionButton> optNewFinish;
    platform::Label* lblClassic = nullptr;
    platform::Label* lblPro = nullptr;
    platform::Label* lblBooklet = nullptr;
    platform::Label* lblPresentation = nullptr;

    void Form_Load() override;
    void Form_Activate() override;

    // Shows the picture of the current format's finish `index` and takes its price codes.
    void LoadPic(int index);
    void optNewFinish_Click(int index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;
};
