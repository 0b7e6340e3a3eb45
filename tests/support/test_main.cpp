// Test entry: an offscreen application, settings in a temporary folder, and a dialog recorder so
// that no test ever waits on a window.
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
