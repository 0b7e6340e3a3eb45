// Test entry: an offscreen application, settings (the program's and Qt's own) in a temporary folder, a
// dialog recorder and modal answers, so that no test ever waits on a window.
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include "platform/settings.h"
#include "platform/ui/program_style.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>


int main(int argc, char** argv) {
    // Offscreen unless a test run asks for the real display (the X11 tests run under a virtual one).
    if (qgetenv("VENDARO_TEST_DISPLAY") != "x11" && qgetenv("VENDARO_TEST_DISPLAY") != "wm") qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::InstallProgramStyle(); // as the program's entry point does
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    // Qt's own dialogs keep their state (the file dialog's columns, the colour dialog's colours) in
    // the user's settings; a test run keeps them in its folder, and no run sees another's.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
    testsupport::InstallRecordingDialogs();
    testsupport::InstallModalAnswers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
