#pragma once
// The progress window of the thumbnail pane: a label above a progress bar and a Cancel button.
// Whoever builds thumbnails sets PB1's Max, shows the window modeless, moves PB1 on and hides the
// window at the end; Cancel runs StopRequested, which that builder sets for the time of its build.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

#include <functional>

class frmProgress2 : public platform::FormOf<frmProgress2> {
public:
    frmProgress2() : FormOf(QStringLiteral("frmProgress2")) {}

    platform::Label* lblProgress = nullptr;
    platform::ProgressBar* PB1 = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // Kept over loads: the window's member, not a control's.
    std::function<void()> StopRequested;

    void Form_Load() override;

protected:
    void CreateControls() override;
};
