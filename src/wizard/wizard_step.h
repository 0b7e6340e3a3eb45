#pragma once
// What every step window of the product wizard shares: a fixed window centred on the screen, the
// product picture with its price link on the right, and Back, Cancel and Next at the bottom right.
// A step derives from StepOf<itself>, creates its shared controls with the Create* helpers in
// CreateControls and applies the shared look in Form_Load; it writes only its own choices and
// handlers.
//
// Steps stay loaded and hidden between showings, so their choices survive Back, Next and later runs
// of the wizard (the close box unloads a step: it then starts from its design again). The run
// (wizard_flow.h) shows one step at a time: Next and Back hand over to the following window and
// hide the step; Cancel only hides it, which ends the run.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label.h"

#include <QString>

namespace platform {
class Guard;
}

namespace wizard {

// Where a step's product picture lies: the program folder's "Images\" folder.
QString ProductPicturePath(const QString& fileName);

// Selects `index` of a group of choices and clears every other set button of the array; selecting a
// button that was not set fires its Click.
void SelectOnly(platform::ControlArray<platform::OptionButton>& options, int index);
// What a choice's click handler does first: clears every set button of the array but `index`.
void ClearOthers(platform::ControlArray<platform::OptionButton>& options, int index);
// The first set button of the array in index order, or -1 when none is set.
int FirstSelected(const platform::ControlArray<platform::OptionButton>& options);

class Step : public platform::Form {
public:
    using Form::Form;

    platform::Image* imgProduct = nullptr;
    platform::Label* lblPrices = nullptr;
    platform::CommandButton* cmdBack = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::CommandButton* cmdNext = nullptr;

    virtual void cmdBack_Click() {}
    virtual void cmdNext_Click() {}
    // Hides the step and nothing else: the run ends.
    virtual void cmdCancel_Click();
    // The price page for the codes the wizard set last (sPriceCode, sPriceCover), in the browser.
    // The step is then taken as active again, as when a price window over it had closed: its
    // activation handler runs.
    virtual void lblPrices_Click();
    virtual void lblPrices_MouseMove(int Button, int Shift, double X, double Y);

    // Hands the run over to `next` and hides the step.
    void GoTo(platform::Form& next);
    // True while the activation handler runs because the price page was looked at, not because the
    // step was shown.
    bool BackFromPrices() const { return m_backFromPrices; }

protected:
    // The window: fixed single border, no minimise or maximise button, no task-bar button, centred on
    // the screen; the client area in twips. Every step alike: a window with a task-bar button would
    // be a window of its own to the window manager, owned by nothing, unlike the steps around it.
    void CreateStepWindow(double width, double height);
    // The product picture: 3135 x 3135, stretched, with a single border.
    void CreateProductPicture(double left, double top, double width = 3135, double height = 3135);
    // The price link, its text centred; wired to lblPrices_Click and lblPrices_MouseMove.
    void CreatePriceLink(double left, double top, double width = 3135, double height = 285);
    // Back, Cancel and Next from `left`, 105 apart; Next is the default button, Cancel the cancel
    // button (Escape presses it). Wired to the cmd*_Click handlers.
    void CreateStepButtons(double left, double top, double width = 975, double height = 375);

    // The shared part of a step's load, each step guarded by g: the window icon, the title, the price
    // link's texts and look (blue, bold, underlined), and the captions of the three buttons.
    struct StepTexts {
        const QString& title;
        const QString& pricesCaption;
        const QString& pricesToolTip;
        const QString& back;
        const QString& cancel;
        const QString& next;
    };
    void LoadStepLook(platform::Guard& g, const StepTexts& texts);
    // Shows a picture of the Images folder in imgProduct; raises when it cannot be loaded, and the
    // image keeps what it showed.
    void ShowProduct(const QString& fileName);

private:
    bool m_backFromPrices = false;
};

// The one object of a step class.
template <class T>
class StepOf : public platform::FormOf<T, Step> {
public:
    explicit StepOf(QString name) : platform::FormOf<T, Step>(std::move(name)) {}
};

} // namespace wizard
