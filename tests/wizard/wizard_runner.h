#pragma once
// Runs the wizard's windows in a test: each window shown is answered by the next action queued for
// its name, and hidden when the action left it open, so that no showing waits.

#include "platform/ui/form.h"
#include "support/modal_windows.h"
#include "wizard/wizard_flow.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace wizardtest {

using Actions = std::map<QString, std::vector<std::function<void()>>>;

// Returns the names of the windows shown; those an action left on screen (a refused Next) go to
// leftOpen when one is given.
inline QStringList RunWizard(platform::Form& first, Actions actions, QStringList* leftOpen = nullptr) {
    QStringList shown;
    testsupport::AnswerModal([&](platform::Form& f) {
        shown << f.Name();
        auto& queue = actions[f.Name()];
        if (!queue.empty()) {
            const std::function<void()> action = queue.front();
            queue.erase(queue.begin());
            action();
        }
        if (f.Visible()) {
            if (leftOpen) *leftOpen << f.Name();
            f.Hide();
        }
    });
    wizard::Run(first);
    testsupport::AnswerModal({});
    return shown;
}

} // namespace wizardtest
