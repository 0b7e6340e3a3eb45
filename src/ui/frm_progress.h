#pragma once
// The small progress window: a label above a progress bar. The caller drives it: it sets the
// label's caption and the bar's Max, shows the window (modeless), moves the bar's Value on as the
// work proceeds, refreshes the window and hides it at the end. The album builder shows it while it
// builds the pages of an album.

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

// The look the progress windows share: a fixed frame without minimise and maximise buttons,
// outside the task bar, centred on the screen.
void SetProgressWindowStyle(platform::Form& window);

class frmProgress : public platform::FormOf<frmProgress> {
public:
    frmProgress() : FormOf(QStringLiteral("frmProgress")) {}

    platform::Label* lblProgress = nullptr;
    platform::ProgressBar* PB1 = nullptr;

    void Form_Load() override;

protected:
    void CreateControls() override;
};
