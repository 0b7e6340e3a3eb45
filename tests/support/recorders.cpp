// The recorders of the test entry: dialogs are recorded and answered with their default, modal
// windows are answered by the test or hidden at once. Shared with the benchmarks that drive windows.
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <functional>
#include <memory>

namespace testsupport {
RecordingDialogs& Dialogs() {
    static auto recorder = std::make_shared<RecordingDialogs>();
    return *recorder;
}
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
void InstallRecordingDialogs() {
    platform::SetDialogProvider(std::shared_ptr<platform::DialogProvider>(&Dialogs(), [](auto*) {}));
}
} // namespace testsupport
