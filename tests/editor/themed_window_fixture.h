#pragma once
// The main window with the "Sea_Blue" theme installed in the program folder (its layout file, its
// foreground folder) and the program's placeholder picture beside them.
#include "editor/main_window_fixture.h"

#include <QDir>
#include <QFile>

namespace mainwindowtest {

class ThemedWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Sea/Blue"));
        writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")), "<STYLES/>");
        QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("empty.jpg")));
    }
};

} // namespace mainwindowtest
