// The modal answers of the test entry: modal windows are answered by the test or hidden at once.
// Shared with the benchmarks that drive windows.
#include "support/modal_windows.h"

#include <functional>

namespace testsupport {
QStringList& ModalShown() {
    static QStringList shown;
    return shown;
}
namespace {
std::function<void(platform::Form&)>& ModalAnswer() {
    static std::function<void(platform::Form&)> answer;
    return answer;
}
} // namespace
void AnswerModal(std::function<void(platform::Form&)> answer) { ModalAnswer() = std::move(answer); }
void InstallModalAnswers() {
    platform::SetModalHook([](platform::Form& f) {
        ModalShown().append(f.Name());
        if (ModalAnswer()) ModalAnswer()(f);
        else f.Hide();
    });
}
} // namespace testsupport
