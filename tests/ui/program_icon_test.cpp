// The program's icon as the windows take it: the icon theme's pictures beside the program folder at
// every size, else the program folder's icon file, else none.
#include "ui/edition_icon.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QList<int> Sizes(const QIcon& icon) {
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes()) {
        EXPECT_EQ(s.width(), s.height());
        sizes << s.width();
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

void CopyTree(const QString& from, const QString& to) {
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString copy = to + u'/' + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
        ASSERT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
    }
}

// A prefix as an install lays it out below root: the program folder with or without its icon file,
// and the icon theme (the build's) beside it or not.
QString ProgramFolder(const QTemporaryDir& root, bool withTheme, bool withIconFile) {
    const QString folder = root.filePath(QStringLiteral("share/vendaro"));
    EXPECT_TRUE(QDir().mkpath(folder));
    if (withIconFile) { EXPECT_TRUE(QFile::copy(QStringLiteral(RESOURCES_DIR "/icon32.ico"), folder + QStringLiteral("/icon32.ico"))); }
    if (withTheme) CopyTree(QStringLiteral(ICON_THEME_DIR), root.filePath(QStringLiteral("share/icons/hicolor")));
    return folder;
}

// The theme's pictures up to 128 pixels: a window's icon is drawn no larger (the 256-pixel one is a launcher's).
TEST(ProgramIcon, TakesTheIconThemesPicturesBesideTheProgramFolderAtEveryWindowSize) {
    const struct {
        const char* what;
        bool theme, iconFile;
        QList<int> sizes;
    } cases[] = {
        {"an install", true, true, {16, 32, 48, 64, 128}},
        {"the theme alone", true, false, {16, 32, 48, 64, 128}},
        {"a program folder without the theme beside it", false, true, {16, 32, 48}},
        {"neither", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QIcon icon = modGlobal::ProgramIcon(ProgramFolder(root, c.theme, c.iconFile));
        EXPECT_EQ(Sizes(icon), c.sizes);
        EXPECT_EQ(icon.isNull(), c.sizes.isEmpty());
    }
}

TEST(ProgramIcon, TheLargePicturesAreTheDrawingOfTheSmallOnes) {
    // The teal square with rounded corners, the open book's white pages and the orange dot above it,
    // at the points of the 48-pixel picture scaled up.
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir theme(root.filePath(QStringLiteral("share/icons/hicolor")));
    ProgramFolder(root, true, false);
    for (int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage picture(theme.filePath(QStringLiteral("%1x%1/apps/vendaro.png").arg(size)));
        ASSERT_EQ(picture.size(), QSize(size, size));
        const auto at = [&](double x, double y) { return picture.pixelColor(int(x * size / 48), int(y * size / 48)); };
        EXPECT_EQ(at(0.5, 0.5).alpha(), 0) << "the corner outside the square";
        EXPECT_EQ(at(24, 43).name(), QStringLiteral("#1f6f8b")) << "the square below the book";
        EXPECT_EQ(at(16, 26).name(), QStringLiteral("#ffffff")) << "the left page";
        EXPECT_EQ(at(32, 26).name(), QStringLiteral("#ffffff")) << "the right page";
        const QColor dot = at(24, 10);
        EXPECT_GT(dot.red(), 0xe0);
        EXPECT_GT(dot.green(), 0x90);
        EXPECT_LT(dot.blue(), 0x60) << "the orange dot: " << dot.name().toStdString();
    }
}

} // namespace
