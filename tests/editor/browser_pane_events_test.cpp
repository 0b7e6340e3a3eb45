// The thumbnail pane's events on the main window: tips and the used-picture mark, the pop-up by
// product, page and cover, the large preview, the drag icons, and the file a drag carries.
#include "main_window_fixture.h"
#include "browser_photo.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include "app/folders.h"
#include "app/loaded_texts.h"
#include "ui/frm_about.h"
#include "ui/tool_tip.h"
#include "catalogue/album_spec.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "dialogs/frm_pages.h"
#include "editor/browser_pane_events.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>


namespace {

// Paths as the folder trees give them: the stored form, separators as backslashes.
QString Stored(QString path) { return path.replace(u'/', u'\\'); }

using namespace modGlobal;
using namespace mainwindowtest;

// --- the rules alone ---

TEST(BrowserPaneRules, TipTextLinesNameSizesNumberAndDate) {
    sVendaro_IkThumb1_ToolTipText2a = QStringLiteral("Picture");
    sVendaro_IkThumb1_ToolTipText2b = QStringLiteral("of");
    const QDateTime changed(QDate(2024, 5, 17), QTime(14, 3, 9));
    const struct {
        QSize pixels;
        long long bytes;
        const char* second;
    } cases[] = {
        {{3000, 2000}, 2621440, "3000x2000 pixels (2560kB)"},
        {{3000, 2000}, 2621439, "3000x2000 pixels (2559kB)"}, // rounded down
        {{0, 0}, 1023, "0x0 pixels (0kB)"},                   // a header the reader does not know
    };
    for (const auto& c : cases) {
        const QStringList lines = browserpane::TipText(QStringLiteral("IMG_1.jpg"), c.pixels, c.bytes, 3, 25, changed).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("IMG_1.jpg"));
        EXPECT_EQ(lines[1], QString::fromLatin1(c.second));
        EXPECT_EQ(lines[2], QStringLiteral("Picture 3 of 25"));
        EXPECT_TRUE(lines[3].contains(QStringLiteral("03:09"))) << "with the seconds: " << lines[3].toStdString();
    }
    sVendaro_IkThumb1_ToolTipText2a.clear();
    sVendaro_IkThumb1_ToolTipText2b.clear();
}

TEST(BrowserPaneRules, PanoramaItemByViewPageAndCover) {
    using modGlobal::View;
    const struct {
        View view;
        int page;
        bool panorama;
        const char* cover;
        const char* format;
        bool offered;
    } cases[] = {
        {View::Page, 2, true, "W", "24A4", true},       // a middle page
        {View::Page, 1, true, "W", "24A4", false},      // the first page
        {View::Page, 24, true, "W", "24A4", false},     // the last page
        {View::Overview, 1, true, "W", "24A4", false},  // the overview counts as the page view
        {View::Overview, 5, true, "W", "24A4", true},
        {View::None, 1, true, "W", "24A4", false},      // no view shown: as the page view
        {View::Page, 2, false, "W", "24A4", false},     // a product without panoramas
        {View::CoverPart, 1, true, "BP", "24A4", false}, // cover views: by cover type
        {View::CoverPart, 24, true, "WP", "24A4", false},
        {View::CoverPart, 1, true, "SP", "24A4", false},
        {View::CoverPart, 1, true, "SP", "24A4_2", true},
        {View::CoverPart, 24, true, "W", "24A4", true}, // a cover view ignores the page
        {View::CoverPart, 1, false, "SP", "24A4_2", false},
    };
    for (const auto& c : cases) {
        const browserpane::PopupState s{c.view, c.page, 24, c.panorama, QString::fromLatin1(c.cover), QString::fromLatin1(c.format)};
        EXPECT_EQ(browserpane::PanoramaOffered(s), c.offered) << int(c.view) << ' ' << c.page << ' ' << c.cover << ' ' << c.format;
    }
}

TEST(BrowserPaneRules, PreviewFillsTheWidthOrTheHeightBelowTheToolBar) {
    const QSize client(15000, 9000);
    const struct {
        int top;
        QSize picture;
        QSize want;
    } cases[] = {
        {0, {4000, 1000}, {15000, 3750}},  // wide: the client width
        {0, {1000, 2000}, {4500, 9000}},   // tall: the client height
        {600, {1000, 2000}, {4200, 8400}}, // tall below the tool bar
        {0, {1500, 900}, {15000, 9000}},   // the same proportions: the width rule
        {0, {0, 0}, {}},                   // no size: nothing
        {9000, {1000, 2000}, {}},          // no room below the tool bar
    };
    for (const auto& c : cases) EXPECT_EQ(browserpane::PreviewSize(client, c.top, c.picture, 15, 15), c.want) << c.picture.width();
}

TEST(BrowserPaneRules, DragIconsOnEnteringAndLeavingThePane) {
    using platform::vbEnter, platform::vbLeave, platform::vbOver;
    const struct {
        int state;
        bool overview;
        int thumbPos;
        std::optional<int> icon;
    } cases[] = {
        {vbLeave, false, 0, 2}, {vbLeave, true, 1, 2},   {vbEnter, true, 0, 2},  {vbEnter, false, 0, 4},
        {vbEnter, false, 1, 5}, {vbEnter, false, 7, {}}, {vbOver, true, 0, {}}, {vbOver, false, 1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(browserpane::PaneDragIcon(c.state, c.overview, c.thumbPos), c.icon) << c.state;
}

TEST(BrowserPaneRules, PathsCompareAsTheFileSystemFindsThem) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    for (const char* name : {"IMG_1.jpg", "Twin.jpg", "twin.jpg"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString img = folder + QStringLiteral("\\IMG_1.jpg");
    EXPECT_TRUE(browserpane::SameFile(img, folder + QStringLiteral("/IMG_1.jpg")));
    EXPECT_TRUE(browserpane::SameFile(img, folder + QStringLiteral("\\img_1.JPG"))) << "only one file answers to either case";
    EXPECT_FALSE(browserpane::SameFile(folder + QStringLiteral("\\Twin.jpg"), folder + QStringLiteral("\\twin.jpg")))
        << "two files that differ in case are two files";
    EXPECT_FALSE(browserpane::SameFile(img, folder + QStringLiteral("\\IMG_2.jpg")));
    EXPECT_FALSE(browserpane::SameFile(img, QString()));

}

// --- on the window ---

class BrowserPaneEventsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) {
            Popup p{menu.Name(), {}};
            for (QAction* a : menu.Menu()->actions()) p.visible.push_back(a->isVisible());
            popups.push_back(p);
        });
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        arrPic.clear();
        bAddBackground = bPanorama = false;
        sDataFolder.clear();
        MainWindowTest::TearDown();
    }

    struct Popup {
        QString menu;
        std::vector<bool> visible; // the menu's items in order, separators included
    };

    QString picture(const QString& relative, int w, int h, const char* format = "JPG") {
        const QString path = data.path() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(90, 140, 200));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    static void select(platform::TabStrip& strip, const QString& key) {
        if (!strip.SelectedItem() || strip.SelectedItem()->Key() != key) strip.SetSelectedItem(strip.Tabs()(key));
    }
    static void showPage(frmVendaro& main, int nr) {
        select(*main.TabStrip1, QStringLiteral("tab1"));
        iCurPage = int16_t(nr);
        select(*main.TabStrip1, QStringLiteral("tab2"));
    }
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    static QImage icon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture().toImage(); }
    // Three empty pages, opened as the start dialog does.
    frmVendaro& openAlbum(const QString& cover = QStringLiteral("W")) {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(open(QStringLiteral("Pane"), writeAlbum(QStringLiteral("Pane"), QStringLiteral("24A4"), cover, 3)));
        sDataFolder = data.path() + u'/';
        errors.clear();
        return main;
    }

    QTemporaryDir data;
    std::vector<Popup> popups;
};

TEST_F(BrowserPaneEventsTest, EachThumbnailDrawnGetsItsTipOnceAndTheHoverShowsIt) {
    frmVendaro& main = loadSized();
    const QString path = picture(QStringLiteral("Photos/IMG_1.jpg"), 3000, 2000);
    {
        QFile f(path); // a JPEG of 2,621,440 bytes: the reader ignores what follows the picture
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_LT(f.size(), 2621440);
        f.write(QByteArray(int(2621440 - f.size()), '\0'));
    }
    const QString folder = data.path() + QStringLiteral("/Photos");
    main.arrThumbTips.clear();
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("IMG_1.jpg"), 3, 25);
    EXPECT_EQ(main.iThumbCount, 25);
    ASSERT_EQ(main.arrThumbTips.size(), 4);
    EXPECT_TRUE(main.arrThumbTips[1].isEmpty() && main.arrThumbTips[2].isEmpty());
    const QStringList lines = main.arrThumbTips[3].split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(lines[1], QStringLiteral("3000x2000 pixels (2560kB)"));
    EXPECT_EQ(lines[2], sVendaro_IkThumb1_ToolTipText2a + QStringLiteral(" 3 ") + sVendaro_IkThumb1_ToolTipText2b + QStringLiteral(" 25"));

    // Drawn again: the tip is not built again; an unreadable file gets none.
    const QString tip = main.arrThumbTips[3];
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("gone.jpg"), 3, 25);
    EXPECT_EQ(main.arrThumbTips[3], tip);
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("gone.jpg"), 4, 25);
    EXPECT_TRUE(main.arrThumbTips[4].isEmpty());

    ASSERT_TRUE(main.oToolTip);
    main.IkThumb1_ThumbHover(QStringLiteral("IMG_1.jpg"), 3);
    EXPECT_EQ(main.oToolTip->ToolText(*main.IkThumb1), tip);
    main.IkThumb1_ThumbHover(QString(), 0);
    EXPECT_EQ(main.oToolTip->ToolText(*main.IkThumb1), sVendaro_IkThumb1_ToolTipText1);
    main.IkThumb1_ThumbHover(QStringLiteral("x.jpg"), 9); // no tip built: the tip stays
    EXPECT_EQ(main.oToolTip->ToolText(*main.IkThumb1), sVendaro_IkThumb1_ToolTipText1);
    main.IkThumb1_ThumbHover(QStringLiteral("gone.jpg"), 4); // an empty tip shows none ...
    EXPECT_TRUE(main.oToolTip->ToolText(*main.IkThumb1).isEmpty());
    main.IkThumb1_ThumbHover(QStringLiteral("IMG_1.jpg"), 3); // ... and the next one shows again
    EXPECT_EQ(main.oToolTip->ToolText(*main.IkThumb1), tip);
    EXPECT_TRUE(errors.empty());
}

// The mark asks the file system as SameFile does: separators, letter case where the folder holds no
// entry of that exact case, a frame that names no album file of its own counts for nothing.
TEST_F(BrowserPaneEventsTest, APictureOnThePagesIsMarkedAsTheFileSystemFindsIt) {
    frmVendaro& main = loadSized();
    const QString folder = data.path() + QStringLiteral("/Photos");
    picture(QStringLiteral("Photos/Beach.jpg"), 40, 30);
    picture(QStringLiteral("Photos/Twin.jpg"), 40, 30);
    picture(QStringLiteral("Photos/twin.jpg"), 40, 30);
    picture(QStringLiteral("Photos/IMG_1.jpg"), 40, 30);
    ASSERT_TRUE(openDocument(QStringLiteral("Marks"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\">"
                                                      "<PICTURE FILE=\"_1.jpg\" SOURCE=\"\" LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" "
                                                      "HEIGHT=\"2000\"/></PAGE><PAGE NR=\"2\"/></ALBUM>"));
    const pugi::xml_node frame = page(1).child("PICTURE");
    const struct {
        const char* file;
        const char* source; // the frame's source, below the folder
        const char* drawn;
        bool marked;
    } cases[] = {
        {"_1.jpg", "\\Beach.jpg", "Beach.jpg", true},
        {"_1.jpg", "/Beach.jpg", "Beach.jpg", true},
        {"_1.jpg", "\\BEACH.JPG", "Beach.jpg", true}, // no file of that exact case: it is this one
        {"_1.jpg", "\\Twin.jpg", "twin.jpg", false},  // another file of the folder
        {"_1.jpg", "\\twin.jpg", "twin.jpg", true},
        {"_1.jpg", "\\Other.jpg", "Beach.jpg", false},
        {"", "\\Beach.jpg", "Beach.jpg", false}, // no picture of the album's own: the frame is empty
        {"_1.jpg", "\\IMG_1.JPG", "IMG_1.jpg", true},
    };
    for (const auto& c : cases) {
        platform::Guard g(QStringLiteral("test"));
        elementedits::SetAttributes(g, frame, {{"FILE", QLatin1String(c.file)}, {"SOURCE", folder + QLatin1String(c.source)}});
        main.IkThumb1->SetDrawColor(12345);
        main.IkThumb1_ThumbInfo(folder, QLatin1String(c.drawn), 1, 3);
        EXPECT_EQ(main.IkThumb1->DrawColor(), c.marked ? browserpane::kUsedMark : 0) << c.source << ' ' << c.drawn;
    }
    EXPECT_EQ(browserpane::kUsedMark, 200 + (100 << 8) + (100 << 16));

    // A file of the exact case comes: once the pane is filled again, the frame uses that one.
    picture(QStringLiteral("Photos/IMG_1.JPG"), 40, 30);
    main.SetFolderView(Stored(folder));
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("IMG_1.JPG"), 1, 3);
    EXPECT_EQ(main.IkThumb1->DrawColor(), browserpane::kUsedMark);
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("IMG_1.jpg"), 2, 3);
    EXPECT_EQ(main.IkThumb1->DrawColor(), 0) << "now a file of its own";

    arrPic.clear(); // no page slots: the colour stays
    main.IkThumb1->SetDrawColor(12345);
    main.IkThumb1_ThumbInfo(folder, QStringLiteral("Beach.jpg"), 1, 3);
    EXPECT_EQ(main.IkThumb1->DrawColor(), 12345);
    EXPECT_TRUE(errors.empty());
}

// What the pane shows on the screen now (painted, not drawn anew for the look), and how many of
// its pixels are in the colour of the used-picture mark.
int MarkPixelsShown(frmVendaro& main) {
    QCoreApplication::processEvents();
    QWidget* viewport = static_cast<QAbstractScrollArea*>(main.IkThumb1->widget())->viewport();
    const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
    const QImage shown = viewport->screen()->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height()).toImage();
    int marked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) marked += shown.pixelColor(x, y) == QColor(200, 100, 100);
    return marked;
}

// Opened as the start dialog opens it, an album's pictures are marked in the pane at once.
TEST_F(BrowserPaneEventsTest, TheMarksOfAnOpenedAlbumShowWithoutARefresh) {
    frmVendaro& main = loadSized();
    const QString photos = Stored(data.path() + QStringLiteral("/Photos"));
    picture(QStringLiteral("Photos/Beach.jpg"), 120, 80);
    picture(QStringLiteral("Photos/Sea.jpg"), 120, 80);
    main.SetFolderView(photos);
    ASSERT_EQ(main.IkThumb1->Count(), 2);
    ASSERT_EQ(MarkPixelsShown(main), 0);

    const QString folder = sAlbumsRoot + QStringLiteral("Beach");
    QDir().mkpath(platform::NativePath(folder));
    picture(QStringLiteral("_1.jpg"), 60, 40);
    QFile::copy(data.path() + QStringLiteral("/_1.jpg"), platform::NativePath(folder + QStringLiteral("/_1.jpg")));
    ASSERT_TRUE(openDocument(QStringLiteral("Beach"),
                             "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" LASTMAP=\"" + photos.toUtf8() +
                                 "\"><PAGE NR=\"1\"><PICTURE FILE=\"_1.jpg\" SOURCE=\"" + photos.toUtf8() +
                                 "\\Beach.jpg\" LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/></PAGE>"
                                 "<PAGE NR=\"2\"/><PAGE NR=\"3\"/></ALBUM>"));
    EXPECT_GT(MarkPixelsShown(main), 0);
    EXPECT_TRUE(errors.empty());
}

// The pointer rests on a thumbnail while the pop-up's Rotate turns its file: the tip shows the
// turned size and the file's new date once the pane has been filled again.
TEST_F(BrowserPaneEventsTest, AfterTheBrowsersRotateTheTipShowsTheFileAsItIsNow) {
    frmVendaro& main = loadSized();
    const QString path = picture(QStringLiteral("Photos/Tall.jpg"), 64, 48);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2019, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
    }
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    QCoreApplication::processEvents(); // drawn: the tips are made
    QWidget* viewport = static_cast<QAbstractScrollArea*>(main.IkThumb1->widget())->viewport();
    const QPoint onFirst(20, 20);
    dragtest::send(viewport, QEvent::MouseMove, viewport->mapToGlobal(onFirst), Qt::NoButton, Qt::NoButton);
    const QStringList before = main.oToolTip->ToolText(*main.IkThumb1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(before.size(), 4);
    ASSERT_TRUE(before[1].startsWith(QStringLiteral("64x48 pixels")));

    dragtest::send(viewport, QEvent::MouseButtonPress, viewport->mapToGlobal(onFirst), Qt::RightButton, Qt::RightButton);
    dragtest::send(viewport, QEvent::MouseButtonRelease, viewport->mapToGlobal(onFirst), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(popups.size(), 1u);
    main.Menu(QStringLiteral("mnuRotate1"))->Trigger();
    QCoreApplication::processEvents();
    const QStringList after = main.oToolTip->ToolText(*main.IkThumb1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(after.size(), 4);
    EXPECT_TRUE(after[1].startsWith(QStringLiteral("48x64 pixels"))) << after[1].toStdString();
    EXPECT_NE(after[3], before[3]);
    EXPECT_TRUE(after[3].startsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat))) << after[3].toStdString();
    EXPECT_TRUE(errors.empty());
}

// The visibility of separator 2, background and panorama (the last three items of the pop-up).
TEST_F(BrowserPaneEventsTest, ThePopupOffersBackgroundAndPanoramaByProductPageAndCover) {
    const struct {
        const char* cover;
        bool background, panorama;
        const char* tab;
        int page;
        std::vector<bool> tail; // sep2, background, panorama
    } cases[] = {
        {"W", false, true, "tab2", 2, {false, false, false}},
        {"W", true, true, "tab2", 2, {true, true, true}},
        {"W", true, true, "tab2", 1, {true, true, false}},
        {"W", true, true, "tab2", 3, {true, true, false}},
        {"W", true, false, "tab2", 2, {true, true, false}},
        {"WP", true, true, "tab3", 2, {true, true, false}},
    };
    for (const auto& c : cases) {
        frmVendaro& main = openAlbum(QString::fromLatin1(c.cover));
        showPage(main, c.page);
        if (QByteArray(c.tab) != "tab2") select(*main.TabStrip1, QString::fromLatin1(c.tab));
        bAddBackground = c.background;
        bPanorama = c.panorama;
        popups.clear();
        main.IkThumb1_MouseDown(platform::vbRightButton, 0);
        ASSERT_EQ(popups.size(), 1u) << c.cover << ' ' << c.page;
        EXPECT_EQ(popups[0].menu, QStringLiteral("mnuPopupThumb"));
        ASSERT_EQ(popups[0].visible.size(), 12u);
        EXPECT_EQ(std::vector<bool>(popups[0].visible.begin() + 9, popups[0].visible.end()), c.tail) << c.cover << ' ' << c.page;
        EXPECT_TRUE(popups[0].visible[4]) << "separator 1 is always there";
        main.Unload();
    }
    // The clip-art tab: no menu; the middle button: no preview.
    frmVendaro& main = openAlbum();
    select(*main.TabStrip2, QStringLiteral("tab2"));
    popups.clear();
    main.IkThumb1_MouseDown(platform::vbRightButton, 0);
    EXPECT_TRUE(popups.empty());
    main.SetFolderView(data.path());
    main.IkThumb1->SetFileName(QFileInfo(picture(QStringLiteral("a.jpg"), 40, 20)).fileName());
    main.IkThumb1_MouseDown(platform::vbMiddleButton, 0);
    EXPECT_FALSE(main.frmPicturePreview->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrowserPaneEventsTest, TheMiddleButtonShowsThePictureLargeUntilAButtonIsReleased) {
    frmVendaro& main = loadSized();
    picture(QStringLiteral("Photos/Wide.jpg"), 800, 100);
    picture(QStringLiteral("Photos/Tall.tif"), 100, 400, "TIFF"); // a header the reader gives as 0 x 0
    writeFile(data.path() + QStringLiteral("/Photos/Broken.tif"), "not a picture");
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    ASSERT_TRUE(main.frmPicturePreview && main.imgPicturePreview);
    const double sw = main.ClientWidthTwips(), sh = main.ClientHeightTwips();
    const double top = bToolbar ? std::round(main.Toolbar1->HeightTwips()) : 0;

    main.IkThumb1->SetFileName(QStringLiteral("Wide.jpg"));
    dragtest::press(*main.IkThumb1, Qt::MiddleButton);
    ASSERT_TRUE(main.frmPicturePreview->Visible());
    EXPECT_TRUE(main.imgPicturePreview->Visible());
    EXPECT_NEAR(main.frmPicturePreview->TopTwips(), top, 15);
    EXPECT_NEAR(main.frmPicturePreview->LeftTwips(), 0, 15);
    EXPECT_NEAR(main.frmPicturePreview->WidthTwips(), sw, 15);
    EXPECT_NEAR(main.frmPicturePreview->HeightTwips(), sw / 8, 15);
    EXPECT_NEAR(main.imgPicturePreview->WidthTwips(), sw, 15);
    EXPECT_FALSE(main.imgPicturePreview->Picture().isNull());
    dragtest::releaseOver(*main.IkThumb1, *main.IkThumb1, std::nullopt, Qt::MiddleButton);
    EXPECT_FALSE(main.frmPicturePreview->Visible());
    EXPECT_FALSE(main.imgPicturePreview->Visible());

    // Sized from the decoded picture; released over the preview.
    main.IkThumb1->SetFileName(QStringLiteral("Tall.tif"));
    main.IkThumb1_MouseDown(platform::vbMiddleButton, 0);
    ASSERT_TRUE(main.frmPicturePreview->Visible());
    EXPECT_NEAR(main.frmPicturePreview->HeightTwips(), sh - top, 15);
    EXPECT_NEAR(main.frmPicturePreview->WidthTwips(), (sh - top) / 4, 15);
    EXPECT_EQ(main.imgPicturePreview->Picture().width() * 4, main.imgPicturePreview->Picture().height());
    main.imgPicturePreview->MouseUp(platform::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(main.frmPicturePreview->Visible());

    // A file that cannot be read shows nothing, and is no fault of the program.
    main.IkThumb1->SetFileName(QStringLiteral("Broken.tif"));
    main.IkThumb1_MouseDown(platform::vbMiddleButton, 0);
    EXPECT_FALSE(main.frmPicturePreview->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrowserPaneEventsTest, TheDragIconOnThePaneByViewAndPanePosition) {
    frmVendaro& main = openAlbum();
    platform::Control& source = *main.IkThumb1;
    select(*main.TabStrip1, QStringLiteral("tab1"));
    main.IkThumb1_DragOver(source, platform::vbEnter);
    EXPECT_EQ(source.DragIcon().toImage(), icon(2)) << "the overview takes no drop";
    showPage(main, 2);
    for (const auto& [pos, want] : {std::pair{0, 4}, std::pair{1, 5}}) {
        main.iThumbPos = int16_t(pos);
        main.IkThumb1_DragOver(source, platform::vbEnter);
        EXPECT_EQ(source.DragIcon().toImage(), icon(want)) << pos;
        main.IkThumb1_DragOver(source, platform::vbOver);
        EXPECT_EQ(source.DragIcon().toImage(), icon(want)) << "moving keeps it";
        main.IkThumb1_DragOver(source, platform::vbLeave);
        EXPECT_EQ(source.DragIcon().toImage(), icon(2));
    }
    main.iThumbPos = 0;
    main.IkThumb1_DragOver(*main.TabStrip1, platform::vbEnter); // another source: unchanged
    EXPECT_EQ(source.DragIcon().toImage(), icon(2));
    EXPECT_TRUE(errors.empty());
}

// A left press in the overview switches to the page view and starts the drag with the file of the
// tab it was pressed on; switching the tab before the drop changes nothing of what is dropped.
TEST_F(BrowserPaneEventsTest, TheDragCarriesTheFileOfTheTabItStartedOn) {
    frmVendaro& main = openAlbum();
    const QString photos = data.path() + QStringLiteral("/Photos");
    picture(QStringLiteral("Photos/Sun.jpg"), 60, 40);
    QDir().mkpath(data.path() + QStringLiteral("/Cliparts/Shapes"));
    writeFile(data.path() + QStringLiteral("/Cliparts/Shapes/Sun.gif"), testsupport::PlainGif(10, 10, qRgb(255, 0, 0)));
    main.SetFolderView(photos);
    main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts\\Shapes"));
    select(*main.TabStrip1, QStringLiteral("tab1"));
    iCurPage = 1;
    select(*main.TabStrip2, QStringLiteral("tab1"));

    // Ctrl or Shift with the left button: no drag (nor the drag of an earlier test).
    main.sDraggedName.clear();
    main.sDraggedFolder.clear();
    main.IkThumb1->SetFileName(QStringLiteral("Sun.jpg"));
    main.IkThumb1_MouseDown(platform::vbLeftButton, platform::vbCtrlMask);
    EXPECT_EQ(main.ShownView(), View::Overview);
    EXPECT_TRUE(main.DraggedFile().isEmpty());

    dragtest::press(*main.IkThumb1);
    EXPECT_EQ(main.ShownView(), View::Page);
    EXPECT_EQ(main.DraggedFile(), Stored(photos + QStringLiteral("\\Sun.jpg")));
    select(*main.TabStrip2, QStringLiteral("tab2")); // the clip-art tab, mid-drag, shows another file
    main.IkThumb1->SetFileName(QStringLiteral("Sun.gif"));
    platform::PictureBox& canvas = main.frmPage(1);
    const QPoint at(canvas.widget()->width() / 2, canvas.widget()->height() / 2);
    dragtest::moveOver(*main.IkThumb1, canvas, at);
    dragtest::releaseOver(*main.IkThumb1, canvas, at);
    ASSERT_TRUE(page(1).child("PICTURE")) << "a picture frame, not clip-art";
    EXPECT_EQ(platform::Attr(page(1).child("PICTURE"), "SOURCE"), Stored(photos + QStringLiteral("\\Sun.jpg")));
    EXPECT_FALSE(page(1).child("CLIPART"));

    // From the clip-art tab, with the pictures tab shown at the drop: library clip-art.
    main.IkThumb1->SetFileName(QStringLiteral("Sun.gif"));
    dragtest::press(*main.IkThumb1);
    EXPECT_TRUE(main.bDraggedClipart);
    select(*main.TabStrip2, QStringLiteral("tab1"));
    main.IkThumb1->SetFileName(QStringLiteral("Sun.jpg"));
    dragtest::moveOver(*main.IkThumb1, canvas, at);
    dragtest::releaseOver(*main.IkThumb1, canvas, at);
    ASSERT_TRUE(page(1).child("CLIPART"));
    EXPECT_EQ(platform::Attr(page(1).child("CLIPART"), "FILE"), QStringLiteral("Shapes\\Sun.gif"));
    EXPECT_TRUE(main.DraggedFile().isEmpty()) << "the drop ends what the drag carried";
    EXPECT_FALSE(main.bDraggedClipart);

    // Released where nothing takes it: the drag ends all the same, and the page is as it was.
    dragtest::press(*main.IkThumb1);
    EXPECT_EQ(main.DraggedFile(), Stored(photos + QStringLiteral("\\Sun.jpg")));
    dragtest::moveOver(*main.IkThumb1, *main.Toolbar1);
    dragtest::releaseOver(*main.IkThumb1, *main.Toolbar1);
    EXPECT_FALSE(main.IkThumb1->IsDragging());
    EXPECT_TRUE(main.DraggedFile().isEmpty());
    EXPECT_EQ(page(1).select_nodes("PICTURE|CLIPART").size(), 2u);
    EXPECT_TRUE(errors.empty());
}

// The same name in the picture folder and the clip-art folder: a double click on the clip-art tab
// edits the clip-art file; without a clip-art folder nothing opens.
TEST_F(BrowserPaneEventsTest, ADoubleClickEditsTheListedFileOfTheShownTab) {
    frmVendaro& main = openAlbum();
    const QString photo = picture(QStringLiteral("Photos/Star.jpg"), 60, 40);
    const QString clip = picture(QStringLiteral("Cliparts/Shapes/Star.jpg"), 30, 30);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    const struct {
        const char* tab;
        QString clipartFolder;
        QString opened; // empty: no editor
    } cases[] = {
        {"tab1", data.path() + QStringLiteral("/Cliparts/Shapes"), data.path() + QStringLiteral("/Photos\\Star.jpg")},
        {"tab2", data.path() + QStringLiteral("/Cliparts/Shapes"), data.path() + QStringLiteral("/Cliparts/Shapes\\Star.jpg")},
        {"tab2", QString(), QString()},
    };
    for (const auto& c : cases) {
        main.SetClipartFolder(c.clipartFolder);
        select(*main.TabStrip2, QString::fromLatin1(c.tab));
        main.IkThumb1->SetFileName(QStringLiteral("Star.jpg"));
        for (const bool fromMenu : {false, true}) {
            if (fromMenu) main.Menu(QStringLiteral("mnuEditFigure"))->Trigger();
            else main.IkThumb1_DblClick();
            EXPECT_EQ(editor.IsLoaded(), !c.opened.isEmpty()) << c.tab << " menu " << fromMenu;
            if (editor.IsLoaded()) {
                EXPECT_EQ(editor.session.sSourceFile, Stored(c.opened));
                editor.Unload();
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

// A picture frame takes the file the drag started with, whatever the pane shows at the drop.
TEST_F(BrowserPaneEventsTest, AFrameTakesTheFileTheDragStartedWith) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Frames"),
                             "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">"
                             "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/></PAGE>"
                             "<PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>"));
    sDataFolder = data.path() + u'/';
    errors.clear();
    const QString photos = data.path() + QStringLiteral("/Photos");
    picture(QStringLiteral("Photos/Sea.jpg"), 300, 200);
    picture(QStringLiteral("Cliparts/Shapes/Sea.jpg"), 30, 30);
    main.SetFolderView(photos);
    main.SetClipartFolder(data.path() + QStringLiteral("/Cliparts/Shapes"));
    showPage(main, 1);
    select(*main.TabStrip2, QStringLiteral("tab1"));
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    platform::PictureBox& frame = main.frmPicPage(1);
    const QPoint centre(frame.widget()->width() / 2, frame.widget()->height() / 2);

    main.IkThumb1->SetFileName(QStringLiteral("Sea.jpg"));
    dragtest::press(*main.IkThumb1);
    select(*main.TabStrip2, QStringLiteral("tab2")); // a same-named file in the clip-art folder
    main.IkThumb1->SetFileName(QStringLiteral("Other.jpg"));
    dragtest::moveOver(*main.IkThumb1, frame, centre);
    dragtest::releaseOver(*main.IkThumb1, frame, centre);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.sSourceFile, Stored(photos + QStringLiteral("\\Sea.jpg")));
    editor.Unload();
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using browserphoto::MarkedShown;

class UsedMarksTest : public BrowserPaneEventsTest {
protected:
    void SetUp() override {
        BrowserPaneEventsTest::SetUp();
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        if (editor.IsLoaded()) editor.Unload();
        frmVendaro::Instance().oCutObject.Clear();
        testsupport::Dialogs().Reset();
        BrowserPaneEventsTest::TearDown();
    }
    QString photos() const { return Stored(data.path() + QStringLiteral("/Photos")); }
    // A book whose page 1 holds Beach.jpg in its first frame and an empty second frame, its user
    // layouts one empty picture frame; the browser lists Beach.jpg and Sea.jpg. On the overview.
    frmVendaro& openMarked() {
        frmVendaro& main = loadSized();
        picture(QStringLiteral("Photos/Beach.jpg"), 120, 80);
        picture(QStringLiteral("Photos/Sea.jpg"), 120, 80);
        main.SetFolderView(photos());
        const QString folder = sAlbumsRoot + QStringLiteral("Marks");
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + QStringLiteral("/_1.jpg")), platform::ReadFileBytes(picture(QStringLiteral("_1.jpg"), 120, 80)));
        const QByteArray p = photos().toUtf8();
        EXPECT_TRUE(openDocument(QStringLiteral("Marks"),
                                 "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" LASTMAP=\"" + p + "\"><PAGE NR=\"1\">"
                                 "<PICTURE FILE=\"_1.jpg\" SOURCE=\"" + p + "\\Beach.jpg\" LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                                 "<PICTURE FILE=\"\" LEFT=\"3500\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/></PAGE>"
                                 "<PAGE NR=\"2\"/><PAGE NR=\"3\"/></ALBUM>"));
        QByteArray layouts = "<STYLES><STYLE TYPE=\"T\"><PICTURE LEFT=\"300\" TOP=\"400\" WIDTH=\"2000\" HEIGHT=\"3000\"/></STYLE></STYLES>";
        layouts.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(sStyles2File), layouts);
        main.RebuildStyles();
        sDataFolder = data.path() + u'/';
        errors.clear();
        return main;
    }
    // The browser on Beach.jpg and Sea.jpg; the album folder `name` with the placed copies _1.jpg and
    // _2.jpg.
    frmVendaro& browseBesideCopies(const QString& name) {
        frmVendaro& main = loadSized();
        picture(QStringLiteral("Photos/Beach.jpg"), 120, 80);
        picture(QStringLiteral("Photos/Sea.jpg"), 120, 80);
        main.SetFolderView(photos());
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        for (const char* copy : {"/_1.jpg", "/_2.jpg"})
            writeFile(platform::NativePath(folder + QLatin1String(copy)), platform::ReadFileBytes(picture(QStringLiteral("_1.jpg"), 120, 80)));
        return main;
    }
    static void rightClick(platform::Control& c) {
        dragtest::press(c, Qt::RightButton);
        dragtest::releaseOver(c, c, {}, Qt::RightButton);
    }
    // The frame's pop-up opened on frame k of the page shown, and its item chosen.
    static void frameMenu(frmVendaro& main, int k, const char* item) {
        rightClick(main.frmPicPage(k));
        main.Menu(QString::fromLatin1(item))->Trigger();
    }
    // The picture editor's OK, as often as its mode asks (a cut first, then the placing).
    static void placeInEditor() {
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded());
        for (int k = 0; k < 3 && editor.IsLoaded(); ++k) editor.cmdOK_Click();
        EXPECT_FALSE(editor.IsLoaded());
    }
};

// Every change of the placed pictures renews the marks: the command itself, its undo and its redo.
TEST_F(UsedMarksTest, EveryChangeOfThePlacedPicturesRenewsTheMarks) {
    const QStringList beach{QStringLiteral("Beach.jpg")}, both{QStringLiteral("Beach.jpg"), QStringLiteral("Sea.jpg")}, none;
    const struct {
        const char* command;
        std::function<void(frmVendaro&)> run;
        QStringList after, undone;
    } cases[] = {
        {"delete frame", [](frmVendaro& main) { showPage(main, 1); frameMenu(main, 1, "mnuDelPicturebox"); }, none, beach},
        {"delete picture", [](frmVendaro& main) { showPage(main, 1); frameMenu(main, 1, "mnuDelFigure"); }, none, beach},
        {"cut frame", [](frmVendaro& main) { showPage(main, 1); frameMenu(main, 1, "mnuCutFigure"); }, none, beach},
        {"clear page",
         [](frmVendaro& main) {
             testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
             rightClick(main.optPage(1));
             main.Menu(QStringLiteral("mnuDelPage"))->Trigger();
         },
         none, beach},
        {"layout on page",
         [](frmVendaro& main) {
             testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
             dragtest::dragTo(main.optStyle(1), main.optPage(1));
         },
         none, beach},
        {"edit placed copy",
         [](frmVendaro& main) {
             showPage(main, 1);
             frameMenu(main, 1, "mnuEdtFigure");
             placeInEditor();
         },
         none, beach},
        {"drop on empty frame",
         [](frmVendaro& main) {
             showPage(main, 1);
             platform::PictureBox& frame = main.frmPicPage(2);
             main.IkThumb1->SetFileName(QStringLiteral("Sea.jpg"));
             dragtest::press(*main.IkThumb1);
             dragtest::moveOver(*main.IkThumb1, frame);
             dragtest::releaseOver(*main.IkThumb1, frame);
             placeInEditor();
         },
         both, beach},
        {"batch fill", [](frmVendaro& main) { main.Menu(QStringLiteral("mnuBatch1"))->Trigger(); }, both, beach},
        // The mirrored copy still shows Beach.jpg, the frame's source.
        {"mirror", [](frmVendaro& main) { showPage(main, 1); frameMenu(main, 1, "mnuMirFigHor"); }, beach, beach},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        frmVendaro& main = openMarked();
        ASSERT_EQ(MarkedShown(main), beach);
        c.run(main);
        EXPECT_EQ(MarkedShown(main), c.after);
        main.Menu(QStringLiteral("mnuUndo"))->Trigger();
        EXPECT_EQ(MarkedShown(main), c.undone) << "after undo";
        main.Menu(QStringLiteral("mnuRedo"))->Trigger();
        EXPECT_EQ(MarkedShown(main), c.after) << "after redo";
        EXPECT_TRUE(errors.empty());
        errors.clear();
        bSaved = true;
        main.Unload();
    }
}

// The marks count the frames of each picture: one of two frames of a picture emptied leaves it
// marked until no frame shows it.
TEST_F(UsedMarksTest, APictureInTwoFramesStaysMarkedUntilBothAreGone) {
    frmVendaro& main = openMarked();
    const QStringList beach{QStringLiteral("Beach.jpg")};
    showPage(main, 1);
    const auto drop = [&](const char* name, platform::PictureBox& frame) {
        main.IkThumb1->SetFileName(QLatin1String(name));
        dragtest::press(*main.IkThumb1);
        dragtest::moveOver(*main.IkThumb1, frame);
        dragtest::releaseOver(*main.IkThumb1, frame);
        placeInEditor();
    };
    drop("Beach.jpg", main.frmPicPage(2));
    ASSERT_EQ(platform::Attr(page(1).child("PICTURE").next_sibling("PICTURE"), "SOURCE"), photos() + QStringLiteral("\\Beach.jpg"));
    EXPECT_EQ(MarkedShown(main), beach);
    frameMenu(main, 1, "mnuDelFigure");
    EXPECT_EQ(MarkedShown(main), beach) << "the second frame still shows it";
    frameMenu(main, 2, "mnuDelPicturebox");
    EXPECT_EQ(MarkedShown(main), QStringList());
    EXPECT_TRUE(errors.empty());
}

// Pages taken away take their pictures' marks; pages added bring none; the undo brings them back.
TEST_F(UsedMarksTest, RemovedPagesTakeTheirMarksWithThem) {
    frmVendaro& main = browseBesideCopies(QStringLiteral("Pages"));
    const QByteArray p = photos().toUtf8();
    const QByteArray frame = "LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>";
    ASSERT_TRUE(openDocument(QStringLiteral("Pages"),
                             "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\"><PICTURE FILE=\"_1.jpg\" SOURCE=\"" + p +
                                 "\\Beach.jpg\" " + frame + "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"><PICTURE FILE=\"_2.jpg\" SOURCE=\"" + p +
                                 "\\Sea.jpg\" " + frame + "</PAGE></ALBUM>"));
    const QStringList beach{QStringLiteral("Beach.jpg")}, both{QStringLiteral("Beach.jpg"), QStringLiteral("Sea.jpg")};
    ASSERT_EQ(MarkedShown(main), both);
    // What the page-count dialog does.
    PushStack();
    DeletePages(1, false);
    ASSERT_EQ(iPages, 2);
    EXPECT_EQ(MarkedShown(main), beach);
    PushStack();
    AddPages(2, false);
    ASSERT_EQ(iPages, 4);
    EXPECT_EQ(MarkedShown(main), beach);
    main.Menu(QStringLiteral("mnuUndo"))->Trigger();
    main.Menu(QStringLiteral("mnuUndo"))->Trigger();
    ASSERT_EQ(iPages, 3);
    EXPECT_EQ(MarkedShown(main), both);
    EXPECT_TRUE(errors.empty());
    bSaved = true;
}

// A picture folder gone from the disk (its card taken out) leaves the pane with what it listed, and
// the pane cannot be filled again: a page removed with Edit > Add or Remove Pages takes its picture's
// mark all the same.
TEST_F(UsedMarksTest, ARemovedPageTakesItsMarkWhenThePaneCannotBeFilledAgain) {
    addShippedSections({"[frmPages]"}, "sCoverChanged=The cover changed.");
    frmVendaro& main = browseBesideCopies(QStringLiteral("Sheets"));
    const QByteArray p = photos().toUtf8(), frame = "LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>";
    QByteArray xml = "<ALBUM PAGETYPE=\"22A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\"><PICTURE FILE=\"_1.jpg\" SOURCE=\"" + p +
                     "\\Beach.jpg\" " + frame + "</PAGE>";
    for (int nr = 2; nr < 22; ++nr) xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"/>";
    xml += "<PAGE NR=\"22\"><PICTURE FILE=\"_2.jpg\" SOURCE=\"" + p + "\\Sea.jpg\" " + frame + "</PAGE></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Sheets"), xml));
    const QStringList beach{QStringLiteral("Beach.jpg")}, both{QStringLiteral("Beach.jpg"), QStringLiteral("Sea.jpg")};
    ASSERT_EQ(MarkedShown(main), both);
    const QString folder = data.path() + QStringLiteral("/Photos");
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(" (taken out)")));
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            pages->optChangePages(3).SetValue(true); // two pages fewer
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 20);
    EXPECT_EQ(MarkedShown(main), beach);
    EXPECT_TRUE(errors.empty());
    bSaved = true;
}

// A wall calendar started with another month from the overview's pop-up moves its pages, and the
// marks follow them, after an undo and a redo too: Beach.jpg on January, Sea.jpg on April, April made
// the first month; Sea.jpg's frame deleted where it is then leaves Beach.jpg marked alone.
TEST_F(UsedMarksTest, TheMarksFollowThePagesTheStartMonthMoved) {
    const struct {
        const char* what;
        std::vector<const char*> then;
        int seaPage;
    } cases[] = {
        {"started with April", {}, 1},
        {"undone", {"mnuUndo"}, 4},
        {"undone and redone", {"mnuUndo", "mnuRedo"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = browseBesideCopies(QStringLiteral("Year"));
        const QByteArray p = photos().toUtf8(), frame = "LEFT=\"100\" TOP=\"100\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>";
        QByteArray xml = "<ALBUM PAGETYPE=\"KALP\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2027\">";
        for (int nr = 1; nr <= 12; ++nr) {
            xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\">";
            if (nr == 1) xml += "<PICTURE FILE=\"_1.jpg\" SOURCE=\"" + p + "\\Beach.jpg\" " + frame;
            if (nr == 4) xml += "<PICTURE FILE=\"_2.jpg\" SOURCE=\"" + p + "\\Sea.jpg\" " + frame;
            xml += "</PAGE>";
        }
        ASSERT_TRUE(openDocument(QStringLiteral("Year"), xml + "</ALBUM>"));
        errors.clear(); // the window before this one left the shown page behind
        const QStringList beach{QStringLiteral("Beach.jpg")}, both{QStringLiteral("Beach.jpg"), QStringLiteral("Sea.jpg")};
        ASSERT_EQ(MarkedShown(main), both);
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        rightClick(main.optPage(4));
        main.Menu(QStringLiteral("mnuStartMonth"))->Trigger();
        ASSERT_EQ(platform::Attr(domAlbum.documentElement(), "MONTH"), QStringLiteral("4"));
        for (const char* command : c.then) main.Menu(QLatin1String(command))->Trigger();
        ASSERT_EQ(platform::Attr(page(c.seaPage).child("PICTURE"), "SOURCE"), photos() + QStringLiteral("\\Sea.jpg"));
        EXPECT_EQ(MarkedShown(main), both);
        showPage(main, c.seaPage);
        frameMenu(main, ControlIndex(c.seaPage, 1, iMaxPic), "mnuDelPicturebox");
        ASSERT_FALSE(page(c.seaPage).child("PICTURE"));
        EXPECT_EQ(MarkedShown(main), beach);
        for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
        errors.clear();
        bSaved = true;
        main.Unload();
    }
}

// A page has a slot for each of its first 32 frames: the picture of the last slot is marked, that of
// a frame past the slots is not.
TEST_F(UsedMarksTest, OnlyTheFramesInThePagesSlotsMarkTheirPictures) {
    frmVendaro& main = browseBesideCopies(QStringLiteral("Full"));
    const QByteArray p = photos().toUtf8(), frame = "LEFT=\"100\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\" BORDERWIDTH=\"0.0\"/>";
    QByteArray page = "<PAGE NR=\"1\">";
    for (int k = 1; k < 32; ++k) page += "<PICTURE FILE=\"\" " + frame;
    page += "<PICTURE FILE=\"_1.jpg\" SOURCE=\"" + p + "\\Beach.jpg\" " + frame;
    page += "<PICTURE FILE=\"_2.jpg\" SOURCE=\"" + p + "\\Sea.jpg\" " + frame + "</PAGE>";
    ASSERT_TRUE(openDocument(QStringLiteral("Full"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">" + page +
                                                          "<PAGE NR=\"2\"/></ALBUM>"));
    ASSERT_EQ(iMaxPic, 32);
    EXPECT_EQ(MarkedShown(main), QStringList{QStringLiteral("Beach.jpg")});
    bSaved = true;
}

// The placed copy edited again becomes the frame's source, named in the stored form whatever form
// the albums root was given in; the browser on the album folder marks the copy.
TEST_F(UsedMarksTest, AnEditedPlacedCopyIsTheSourceInTheStoredForm) {
    frmVendaro& main = openMarked();
    ASSERT_TRUE(sAlbumsRoot.contains(u'/')) << "the albums root as the start-up gives it";
    showPage(main, 1);
    frameMenu(main, 1, "mnuEdtFigure");
    placeInEditor();
    const QString album = Stored(QDir::cleanPath(platform::NativePath(sAlbumsRoot + QStringLiteral("Marks"))));
    const pugi::xml_node frame = page(1).child("PICTURE");
    EXPECT_EQ(platform::Attr(frame, "SOURCE"), album + QStringLiteral("\\_1.jpg"));
    EXPECT_EQ(platform::Attr(frame, "FILE"), QStringLiteral("_2.jpg"));
    main.SetFolderView(album);
    EXPECT_EQ(MarkedShown(main), QStringList{QStringLiteral("_1.jpg")});
    EXPECT_TRUE(errors.empty());
}

// Closed, the album uses no picture: no thumbnail stays marked, also when the pane is drawn again.
TEST_F(UsedMarksTest, AClosedAlbumLeavesNoMark) {
    frmVendaro& main = openMarked();
    ASSERT_EQ(MarkedShown(main), QStringList{QStringLiteral("Beach.jpg")});
    main.Menu(QStringLiteral("mnuClose"))->Trigger();
    ASSERT_FALSE(domAlbum.HasRoot());
    EXPECT_EQ(MarkedShown(main), QStringList());
    main.mnuRefresh_Click();
    EXPECT_EQ(MarkedShown(main), QStringList());
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;

// The tip of the pane stands by the pointer while it rests on the pane: a picture dragged from it
// and dropped on a frame leaves no tip over the canvas.
TEST_F(BrowserPaneEventsTest, NoTipOfThePaneStaysOverTheCanvasAfterADrop) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Tips"),
                             "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">"
                             "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/></PAGE>"
                             "<PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>"));
    sDataFolder = data.path() + u'/';
    picture(QStringLiteral("Photos/Sea.jpg"), 300, 200);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main, 1);
    main.Show();
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    auto* area = static_cast<QAbstractScrollArea*>(main.IkThumb1->widget());
    QWidget* viewport = area->viewport();
    QWidget* tip = main.oToolTip->ToolTipHandle();
    ASSERT_TRUE(tip);
    const auto waitFor = [](const std::function<bool()>& done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    // The pointer comes onto the first thumbnail and rests: its tip shows.
    QPoint onThumb;
    for (int y = 2; y < viewport->height() && onThumb.isNull(); y += 4)
        for (int x = 2; x < viewport->width() && onThumb.isNull(); x += 4) {
            const QPoint inPane = viewport->mapTo(area, QPoint(x, y));
            if (main.IkThumb1->NumberAt(inPane.x() * iTwipsPerPixelX, inPane.y() * iTwipsPerPixelY) == 1) onThumb = QPoint(x, y);
        }
    ASSERT_FALSE(onThumb.isNull());
    const QPointF local(onThumb), global(viewport->mapToGlobal(onThumb));
    QEnterEvent enter(local, local, global);
    QCoreApplication::sendEvent(viewport, &enter);
    dragtest::send(viewport, QEvent::MouseMove, viewport->mapToGlobal(onThumb), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(waitFor([&] { return tip->isVisible(); }, 3000));

    // Pressed, dragged onto the frame and dropped there.
    main.IkThumb1->SetFileName(QStringLiteral("Sea.jpg"));
    dragtest::send(viewport, QEvent::MouseButtonPress, viewport->mapToGlobal(onThumb), Qt::LeftButton, Qt::LeftButton);
    platform::PictureBox& frame = main.frmPicPage(1);
    dragtest::moveOver(*main.IkThumb1, frame);
    dragtest::releaseOver(*main.IkThumb1, frame);
    ASSERT_TRUE(frmPictureProcessor::Instance().IsLoaded());
    EXPECT_FALSE(waitFor([&] { return tip->isVisible(); }, 1500)) << "the tip shows over the canvas";
    frmPictureProcessor::Instance().Unload();
}

} // namespace
