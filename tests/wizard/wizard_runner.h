#pragma once
// The wizard's windows in a test: a run in which each window shown is answered by the next action
// queued for its name (and hidden when the action left it open, so that no showing waits), the
// product pictures as shipped and as shown, and the windows unloaded between tests.

#include "ui/control_routines.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "support/modal_windows.h"
#include "wizard/wizard_flow.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace wizardtest {

// A shipped product picture, and what an image control shows, in one format to compare.
inline QImage Picture(const char* file) {
    return QImage(QStringLiteral(RESOURCES_DIR "/Images/") + QString::fromLatin1(file)).convertToFormat(QImage::Format_ARGB32);
}
inline QImage Shown(const platform::Image& image) { return image.Picture().convertToFormat(QImage::Format_ARGB32); }

// Unloads the windows and lets their deferred deletions run.
inline void UnloadAll(std::initializer_list<platform::Form*> forms) {
    for (platform::Form* f : forms) modGlobal::UnloadObject(*f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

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
