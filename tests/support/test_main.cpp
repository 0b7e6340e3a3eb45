// Test entry: an offscreen application, settings in a temporary folder, a dialog recorder and modal
// answers, so that no test ever waits on a window.
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include "platform/settings.h"
#include "platform/ui/program_style.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>


int main(int argc, char** argv) {
    // Offscreen unless a test run asks for the real display (the X11 tests run under a virtual one).
    if (qgetenv("VENDARO_TEST_DISPLAY") != "x11" && qgetenv("VENDARO_TEST_DISPLAY") != "wm") qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::InstallProgramStyle(); // as the program's entry point does
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    testsupport::InstallRecordingDialogs();
    testsupport::InstallModalAnswers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
