// The dialog recorder of the test entries: every dialog is recorded and answered with its default.
#include "support/recording_dialogs.h"

#include <memory>

namespace testsupport {
RecordingDialogs& Dialogs() {
    static auto recorder = std::make_shared<RecordingDialogs>();
    return *recorder;
}
void InstallRecordingDialogs() {
    platform::SetDialogProvider(std::shared_ptr<platform::DialogProvider>(&Dialogs(), [](auto*) {}));
}
} // namespace testsupport
