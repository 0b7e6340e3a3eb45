// Test entry: an offscreen application, settings in a temporary folder, a dialog recorder and modal
// answers, so that no test ever waits on a window.
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include "platform/settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    testsupport::InstallRecordingDialogs();
    testsupport::InstallModalAnswers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
