// A photo book made with a shipped theme, shown as the user sees it: on a right-hand and a left-hand
// page the page view, the overview and the print preview show the picture in its frame's window and
// the theme's foreground around it, the left-hand page's layout and foreground mirrored together.
#include "editor/main_window_fixture.h"

#include "catalogue/new_album.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "preview/frm_print_preview.h"
#include "support/modal_windows.h"

#include <QDirIterator>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace modGlobal;

// The picture placed in the frames: a green the themes do not use.
constexpr QRgb kPicture = qRgb(0, 255, 0);
// Confetti's frame and its two colours of confetti.
constexpr QRgb kConfetti[] = {qRgb(250, 214, 60), qRgb(230, 40, 120), qRgb(40, 150, 220)};

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}
bool IsPicture(QRgb c) { return Distance(c, kPicture) < 60; }
bool IsConfetti(QRgb c) {
    for (QRgb f : kConfetti)
        if (Distance(c, f) < 60) return true;
    return false;
}
std::string Colour(QRgb c) { return QColor(c).name().toStdString(); }

// A point of the page in hundredths of its width and height.
struct Point {
    int x, y;
};
QPoint At(const QImage& image, Point p) { return {image.width() * p.x / 100, image.height() * p.y / 100}; }

// The Confetti "A3" layouts on the 7886 x 5620 page of the A3 books: the new book's page 3 takes the
// layout of "02.gif" as it stands, LEFT 630 and WIDTH 4338 (8 to 63 per cent of the page, the band of
// the foreground on its right); page 4 takes the layout of "03.gif" (LEFT 2917, WIDTH 4338, its
// window at 37 to 92 per cent) mirrored: LEFT 7886 - 2917 - 4338 = 631, again 8 to 63 per cent.
struct PageCase {
    int nr;
    const char* foreground;
    int left, width;
    Point window; // inside the frame, so inside the foreground's window
    Point band;   // in the foreground's band beside the window
};
const PageCase kPages[] = {
    {3, "02.gif", 630, 4338, {25, 50}, {85, 50}},
    {4, "03.gif", 631, 4338, {25, 50}, {85, 50}},
};

class ThemedBookViewsTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmPrintPreview]"}, "");
        // The themes as the build ships them, in the program folder.
        ASSERT_TRUE(mainwindowtest::CopyTree(QStringLiteral(DATA_FOLDER_DIR "/Foregrounds"), dir.filePath(QStringLiteral("Foregrounds"))));
        QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("empty.jpg")));
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        if (frmPrintPreview::Instance().IsLoaded()) frmPrintPreview::Instance().Unload();
        sPageType.clear();
        sCover.clear();
        sTheme.clear();
        bTheme = false;
        fZoom = 1;
        MainWindowTest::TearDown();
    }

    // A 20-sheet A3 book with the Confetti theme, made as the wizard's last step makes it, with the
    // green picture placed in the frames of pages 3 and 4.
    frmVendaro& makeBook() {
        frmVendaro& main = loadSized();
        sPageType = QStringLiteral("20A3");
        sCover = QStringLiteral("W");
        bTheme = true;
        sTheme = QStringLiteral("Confetti_A3");
        const QString folder = platform::NativePath(sAlbumsRoot + QStringLiteral("Book"));
        QDir().mkpath(folder);
        QImage green(300, 200, QImage::Format_RGB32);
        green.fill(kPicture);
        EXPECT_TRUE(green.save(folder + QStringLiteral("/Green.png"), "PNG"));
        CreateAlbum(QStringLiteral("Book"));
        EXPECT_TRUE(bTheme);
        EXPECT_EQ(currentAlbumSpec.lPageWidth, 7886);
        for (const PageCase& c : kPages) {
            const pugi::xml_node picture = page(c.nr).child("PICTURE");
            EXPECT_EQ(platform::Attr(page(c.nr), "FOREGROUND"), QString::fromLatin1(c.foreground)) << c.nr;
            EXPECT_EQ(platform::Attr(picture, "LEFT"), QString::number(c.left)) << c.nr;
            EXPECT_EQ(platform::Attr(picture, "WIDTH"), QString::number(c.width)) << c.nr;
            platform::SetAttr(picture, "FILE", QStringLiteral("Green.png"));
        }
        return main;
    }
    static pugi::xml_node page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }
    static void showTab(frmVendaro& main, const char* tab) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
    }
    static void showPage(frmVendaro& main, int nr) {
        showTab(main, "tab1");
        iCurPage = int16_t(nr);
        showTab(main, "tab2");
        main.frmLines->SetVisible(false);
        main.frmHoles->SetVisible(false);
    }
    static QImage grab(const platform::Control& c) { return c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The picture in the window and the foreground in the band of `image`, a view of page c.nr.
    static void expectPictureInItsWindow(const QImage& image, const PageCase& c, const char* view) {
        SCOPED_TRACE(std::string(view) + ", page " + std::to_string(c.nr));
        ASSERT_FALSE(image.isNull());
        const QRgb window = image.pixel(At(image, c.window)), band = image.pixel(At(image, c.band));
        EXPECT_TRUE(IsPicture(window)) << "the window shows " << Colour(window);
        EXPECT_TRUE(IsConfetti(band)) << "the band shows " << Colour(band);
    }
};

TEST_F(ThemedBookViewsTest, ThePageViewShowsThePictureInTheForegroundsWindowOnBothSides) {
    frmVendaro& main = makeBook();
    for (const PageCase& c : kPages) {
        showPage(main, c.nr);
        expectPictureInItsWindow(grab(main.frmPage(c.nr)), c, "page view");
        // Every frame of the animated foreground is mirrored with the layout.
        platform::ucAniGIF& foreground = main.gifFG(c.nr);
        if (foreground.BuildPending()) foreground.OnBuildTimer();
        ASSERT_EQ(foreground.FrameCount(), 4) << c.nr;
        for (int frame = 2; frame <= 4; ++frame) {
            foreground.OnAnimationTimer();
            EXPECT_EQ(foreground.CurFrame(), frame);
            expectPictureInItsWindow(grab(main.frmPage(c.nr)), c, ("page view, frame " + std::to_string(frame)).c_str());
        }
        // The foreground lies over the picture and leaves it the mouse through its window.
        QWidget* canvas = main.frmPage(c.nr).widget();
        const QPoint inWindow = At(grab(main.frmPage(c.nr)), c.window);
        const int index = (c.nr - 1) * iMaxPic + 1;
        ASSERT_TRUE(main.picPage.Exists(index)) << c.nr;
        EXPECT_EQ(canvas->childAt(inWindow), main.picPage(index).widget()) << c.nr;
        // Zoomed in, the foreground is laid over the larger page as it was.
        main.cmdPage_Click(7);
        EXPECT_EQ(fZoom, 1.5f);
        expectPictureInItsWindow(grab(main.frmPage(c.nr)), c, "page view zoomed in");
        main.cmdPage_Click(8);
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(ThemedBookViewsTest, TheOverviewShowsThePictureInTheThumbnailsWindowOnBothSides) {
    frmVendaro& main = makeBook();
    // Each page shown once and the overview taken again: its pages are built from the album.
    for (const PageCase& c : kPages) {
        showPage(main, c.nr);
        showTab(main, "tab1");
    }
    for (const PageCase& c : kPages) expectPictureInItsWindow(grab(main.frmPage(c.nr)), c, "overview");
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(ThemedBookViewsTest, ThePrintPreviewShowsThePictureInTheForegroundsWindowOnBothSides) {
    frmVendaro& main = makeBook();
    for (const PageCase& c : kPages) {
        showPage(main, c.nr);
        bool shown = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            auto* p = dynamic_cast<frmPrintPreview*>(&f);
            ASSERT_NE(p, nullptr) << f.Name().toStdString();
            shown = true;
            EXPECT_EQ(p->pageBox.Shown(), c.nr);
            expectPictureInItsWindow(grab(*p->pageBox.frmPage), c, "print preview");
            p->cmdClose_Click();
        });
        main.Menu(QStringLiteral("mnuPrintPreview"))->Click();
        testsupport::AnswerModal({});
        EXPECT_TRUE(shown) << c.nr;
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace
