#pragma once
// Modal windows in tests: each is recorded by name and answered at once. The default answer hides
// the window, so that no test waits on one; a test that drives the window's own loop with timers
// lets it run instead.

#include "platform/ui/form.h"

#include <QStringList>

#include <functional>

namespace testsupport {

QStringList& ModalShown();
// The answer for the next modal windows; an empty one restores the default (hide).
void AnswerModal(std::function<void(platform::Form&)> answer);
// Puts the modal hook in place: every modal window is recorded, then answered or hidden.
void InstallModalAnswers();

// While it lives, modal windows run their loop as in the program.
class LetModalRun {
public:
    LetModalRun() { AnswerModal([](platform::Form&) {}); }
    ~LetModalRun() { AnswerModal({}); }
    LetModalRun(const LetModalRun&) = delete;
    LetModalRun& operator=(const LetModalRun&) = delete;
};

} // namespace testsupport
