// Page bitmaps (a page flattened into the picture of its container and written to the album folder)
// and the mirrored and stretched copies of the background buffers.
#include "editor/main_window_fixture.h"

#include "ui/frm_about.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/file_commands.h"
#include "canvas/picture_copies.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/ui/twips.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class PageBitmapsTest : public MainWindowTest {
protected:
    // A three-page album whose page 2 has a blue page and a framed picture, built at overview scale.
    frmVendaro& openAlbum() {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Flat");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        EXPECT_TRUE(red.save(platform::NativePath(folder + QStringLiteral("/Red.png")), "PNG"));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\"/><PAGE NR=\"2\" PAPERCOLOR=\"0000FF\">"
                  "<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3000\" HEIGHT=\"2500\" FILE=\"Red.png\"/>"
                  "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"Gone.gif\"/></PAGE><PAGE NR=\"3\"/></ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        errors.clear();
        return main;
    }
    QString bitmap(int n) const { return platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + PageBitmapFile(n)); }
};

TEST_F(PageBitmapsTest, AFlattenedPageIsWrittenAndShownWithoutItsFrames) {
    frmVendaro& main = openAlbum();
    // An earlier file of the same name is replaced.
    writeFile(bitmap(2), "old");
    main.UnloadPage(2);
    modVendaroExtra::CreatePage(modGlobal::ChildAt(domAlbum.documentElement(), 1), true);
    ASSERT_TRUE(main.frmPicPage.Exists(iMaxPic + 1));
    const QImage built = main.frmPage(2).SurfaceWidget()->grab().toImage();
    const QObjectList before = main.picSlidePage->widget()->children();
    SaveThumb(2);
    const QImage written(bitmap(2));
    ASSERT_FALSE(written.isNull()) << "a Windows bitmap the loader reads back";
    EXPECT_EQ(written.size(), QSize(int(std::lround(main.frmPage(2).Width())), int(std::lround(main.frmPage(2).Height()))));
    for (const QPoint p : {QPoint(2, 2), QPoint(written.width() / 2, written.height() / 2), QPoint(written.width() - 3, 4)})
        EXPECT_EQ(written.pixel(p), built.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(written.pixel(2, 2)).rgb(), qRgb(0, 0, 255)) << "the page's paper";
    EXPECT_FALSE(main.frmPicPage.Exists(iMaxPic + 1)) << "the frames are gone";
    EXPECT_FALSE(main.gifClipart.Exists(iMaxPic + 1));
    EXPECT_EQ(main.frmPage(2).Picture().size(), written.size()) << "the container shows the bitmap";
    EXPECT_EQ(main.picSlidePage->widget()->children(), before) << "a page with clip-art changes no stacking";
    EXPECT_EQ(frmAbout::Get().imgPage->Picture().size(), written.size());
    EXPECT_TRUE(errors.empty());
}

// The album build renders its pages with the strip hidden; a page drawn again with the strip shown
// (as an undo does) gives the same bitmap, and the build leaves every page and the strip shown.
TEST_F(PageBitmapsTest, TheBuildWritesTheBitmapThatAPageGivesWithTheStripShown) {
    frmVendaro& main = openAlbum();
    const QImage fromBuild(bitmap(2));
    ASSERT_FALSE(fromBuild.isNull());
    ASSERT_TRUE(main.picSlidePage->widget()->isVisible());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(main.frmPage(i).Visible()) << i;
        EXPECT_TRUE(main.frmPage(i).widget()->isVisible()) << i;
    }
    QFile::remove(bitmap(2));
    main.UnloadPage(2);
    modVendaroExtra::CreatePage(modGlobal::ChildAt(domAlbum.documentElement(), 1), true);
    SaveThumb(2);
    const QImage shown(bitmap(2));
    ASSERT_EQ(shown.size(), fromBuild.size());
    EXPECT_EQ(shown, fromBuild);
    EXPECT_EQ(QColor(fromBuild.pixel(2, 2)).rgb(), qRgb(0, 0, 255)) << "the page's paper";
    EXPECT_TRUE(errors.empty());
}

// Opened again after a session that was not saved, the album draws every page again: a page that
// draws as its working bitmap shows leaves that file as it is, one that draws otherwise writes it.
TEST_F(PageBitmapsTest, ReopeningAnUnsavedAlbumWritesOnlyTheWorkingBitmapsThatDiffer) {
    openAlbum();
    const QString album = sAlbumsRoot + sAlbumName + u'/' + sAlbumName + QStringLiteral(".aml");
    const QImage page2(bitmap(2));
    ASSERT_FALSE(page2.isNull());
    writeFile(bitmap(3), "drawn before a change that was not saved");
    const QDateTime old(QDate(2001, 5, 1), QTime(12, 0), Qt::UTC);
    for (int n = 1; n <= 3; ++n) {
        QFile f(bitmap(n));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime)) << n;
    }
    bSaved = true;
    CloseAlbum();
    ASSERT_TRUE(open(QStringLiteral("Flat"), album));
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(QFileInfo(bitmap(n)).lastModified(), old) << n;
    EXPECT_EQ(QImage(bitmap(2)), page2);
    const QImage page3(bitmap(3));
    EXPECT_EQ(page3.size(), page2.size()) << "written again as drawn";
    EXPECT_NE(QFileInfo(bitmap(3)).lastModified(), old);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageBitmapsTest, ABitmapThatCannotBeWrittenIsReportedAndThePageStillShowsIt) {
    frmVendaro& main = openAlbum();
    main.UnloadPage(2);
    modVendaroExtra::CreatePage(modGlobal::ChildAt(domAlbum.documentElement(), 1), true);
    QFile::remove(bitmap(2));
    // A folder where the file should be makes the write fail.
    QDir().mkpath(bitmap(2));
    SaveThumb(2);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().location, QStringLiteral("modGlobal:SaveThumb"));
    EXPECT_FALSE(main.frmPage(2).Picture().isNull());
    EXPECT_EQ(QColor(main.frmPage(2).Picture().pixel(2, 2)).rgb(), qRgb(0, 0, 255));
    EXPECT_FALSE(main.frmPicPage.Exists(iMaxPic + 1));
}

TEST_F(PageBitmapsTest, MirroredAndStretchedCopiesOfTheBuffers) {
    frmAbout& about = frmAbout::Get();
    platform::PictureBox& source = *about.picLoadBG;
    platform::PictureBox& dest = about.picBG(1);
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) picture.setPixel(x, y, qRgb(x % 256, y, (x * 7 + y) % 256));
    source.SetPicture(picture);
    modGlobal::FlipHor(source, dest);
    const QImage mirrored = dest.Image();
    ASSERT_EQ(mirrored.size(), QSize(300, 200));
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 33), QPoint(299, 199), QPoint(150, 100)})
        EXPECT_EQ(mirrored.pixel(299 - p.x(), p.y()), picture.pixel(p)) << p.x() << "," << p.y();
    // Onto itself: the mirror of what it showed.
    modGlobal::FlipHor(dest, dest);
    EXPECT_EQ(dest.Image().pixel(0, 0), picture.pixel(0, 0));

    // Stretched to 3000 x 1500 twips: the whole picture over the new size, kept as the picture.
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::green);
    for (int y = 0; y < 100; ++y) square.setPixel(0, y, qRgb(255, 0, 0));
    source.SetPicture(square);
    modGlobal::ResizePic(source, about.picBG(0), 3000, 1500);
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    const QImage& stretched = about.picBG(0).Picture();
    EXPECT_EQ(stretched.size(), QSize(int(std::lround(3000 / tx)), int(std::lround(1500 / ty))));
    EXPECT_EQ(about.picBG(0).Width(), 3000);
    EXPECT_GT(qRed(stretched.pixel(0, stretched.height() / 2)), 200);
    EXPECT_GT(qGreen(stretched.pixel(stretched.width() - 1, stretched.height() / 2)), 200);
    // The same box as source and destination stretches what it shows.
    modGlobal::ResizePic(about.picBG(0), about.picBG(0), 1500, 1500);
    EXPECT_EQ(about.picBG(0).Picture().size(), QSize(int(std::lround(1500 / tx)), int(std::lround(1500 / ty))));
    EXPECT_TRUE(errors.empty());
}

} // namespace
