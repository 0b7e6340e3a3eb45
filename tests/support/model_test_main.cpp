// Test entry of the model's areas, which have no windows: an offscreen application without widgets,
// settings in a temporary folder and a dialog recorder, so that no test ever waits on a box.
#include "support/recording_dialogs.h"

#include "platform/settings.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    testsupport::InstallRecordingDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
