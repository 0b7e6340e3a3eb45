#pragma once
// The theme step, in the edition with themes: the themes of the program's "Foregrounds\" folder, one
// row each with its caption in the user's language and a link to its example pages (frmPreview), and
// a no-theme row. Each activation greys "Valentine" for photo books and selects the no-theme row
// again. Next stores the theme key (folder, "_", variant) in sTheme and creates the album; Back returns
// to the product's previous step.
//
// The rows are built once per load from the folders; Back, Cancel and Next only hide the window.

#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"
#include "wizard/theme_rules.h"
#include "wizard/wizard_step.h"

#include <QStringList>

class frmTheme : public wizard::StepOf<frmTheme> {
public:
    frmTheme() : StepOf(QStringLiteral("frmTheme")) {}

    platform::Label* lblLayout = nullptr;
    platform::Frame* frmNewLayout = nullptr;
    platform::ControlArray<platform::PictureBox> pic;
    platform::ControlArray<platform::OptionButton> optNewLayout; // 0 no theme, k the theme arrThemes[k-1]
    platform::ControlArray<platform::Label> lblEx;               // k - 1 the example of theme k

    // The theme folders, sorted; row k shows arrThemes[k - 1].
    const QStringList& Themes() const { return arrThemes; }

    void Form_Load() override;
    void Form_Activate() override;
    void optNewLayout_Click(int Index);
    void lblEx_Click(int Index);
    void lblEx_MouseMove(int Index);
    void cmdNext_Click() override;
    void cmdBack_Click() override;

protected:
    void CreateControls() override;

private:
    QStringList arrThemes;
};

namespace wizard {

// A last step's Next: on to the theme step when it follows, else the album is created without a
// theme. The step hides in both cases.
void ThemeStepOrAlbum(Step& from, bool themeStepFollows);

// The windows the theme step's Back leads to for posters and wall calendars, whose steps register
// themselves here; with none registered, Back ends the run.
void SetThemeBackStep(themes::Back target, platform::Form* step);

} // namespace wizard
