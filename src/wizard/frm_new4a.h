#pragma once
// The photo book's page-count step, the last one for the A-series, LUX and presentation books: the
// sheet count, both sides or the front only, and for the covers W and B the standard or a printed
// photo cover. Next composes the product code (sPageType) and completes the cover type (sCover), then
// goes on to the theme step in the edition with themes (pages::ThemeStepFollows), or else creates
// the album without a theme.
//
// The step stays loaded between showings: the cover and print-mode choices survive Back and later
// runs, while the count goes back to 20 at each showing.

#include "platform/ui/frame.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "wizard/photo_book_rules.h"
#include "wizard/wizard_step.h"

class frmNew4A : public wizard::StepOf<frmNew4A> {
public:
    frmNew4A() : StepOf(QStringLiteral("frmNew4A")) {}

    platform::Frame* frmNewCover = nullptr;
    platform::PictureBox* picNewCover = nullptr;
    platform::ControlArray<platform::OptionButton> optNewCover; // 0 standard cover, 1 photo cover
    platform::Label* lblPages = nullptr;
    platform::ComboBox* cmbPages = nullptr;
    platform::Label* lblExample = nullptr;
    platform::Label* lblRemark = nullptr;
    platform::Frame* frmNewRecto = nullptr;
    platform::PictureBox* picNewRecto = nullptr;
    platform::ControlArray<platform::OptionButton> optNewRecto; // 0 both sides, 1 front only

    void Form_Load() override;
    void Form_Activate() override;

    void optNewCover_Click(int index);
    void optNewRecto_Click(int index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;

private:
    // Read once per load from the UI text file.
    wizard::pages::CoverTexts m_coverTexts;
};
