// The bare page and cover canvases: the background pop-up by product, page and cut buffer; the end
// of the hover state; drag feedback per source and view; drops of browser thumbnails and of files
// from other programs, with real mouse events; and the clip-art insertion they run.
#include "editor/main_window_fixture.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"

#include "app/folders.h"
#include "ui/frm_about.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "editor/interaction/canvas_events.h"
#include "editor/pages/object_insertion.h"
#include "editor/picture_editor_steps.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "document/save_album.h"
#include "document/file_commands.h"
#include "document/undo_stack.h"
#include "canvas/picture_placement.h"
#include "canvas/page_look.h"
#include "support/failing_writes.h"
#include "support/online_errors.h"
#include "document/pages.h"
#include "imaging/placement/frm_picture_processor.h"
#include "app/settings_state.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using canvasevents::DropAction;
using canvasevents::DropCommand;

// --- the rules alone ---

TEST(CanvasEventsRules, FolderAndNameJoinWithOneBackslash) {
    EXPECT_EQ(canvasevents::JoinPath(QStringLiteral("D:\\"), QStringLiteral("a.jpg")), QStringLiteral("D:\\a.jpg"));
    EXPECT_EQ(canvasevents::JoinPath(QStringLiteral("D:\\Photos"), QStringLiteral("a.jpg")), QStringLiteral("D:\\Photos\\a.jpg"));
}

TEST(CanvasEventsRules, DropDecisionByExtensionTabAndFolders) {
    const QString pics = QStringLiteral("C:\\Pics"), clips = QStringLiteral("C:\\Clips\\Shapes");
    const struct {
        const char* name;
        bool fromCliparts;
        QString ft1, ft2;
        DropAction want;
    } cases[] = {
        {"Sun.jpg", false, pics, clips, {DropCommand::Picture, QStringLiteral("C:\\Pics\\Sun.jpg")}},
        {"Sun.jpg", true, pics, clips, {DropCommand::Picture, QStringLiteral("C:\\Pics\\Sun.jpg")}},
        {"Star.GIF", false, pics, clips, {DropCommand::Gif, QStringLiteral("C:\\Pics\\Star.GIF")}},
        {"Star.gif", true, pics, clips, {DropCommand::Clipart, QStringLiteral("C:\\Clips\\Shapes\\Star.gif")}},
        {"Star.gif", false, pics, clips, {DropCommand::Gif, QStringLiteral("C:\\Pics\\Star.gif")}},
        {"Star.gif", true, pics, {}, {}},
        {"Star.gif", true, {}, clips, {DropCommand::Clipart, QStringLiteral("C:\\Clips\\Shapes\\Star.gif")}},
        {"Star.gif", false, {}, clips, {}},
        {"Sun.jpg", false, {}, clips, {}},
        {"", false, pics, clips, {}},
        {"gif", false, pics, clips, {DropCommand::Picture, QStringLiteral("C:\\Pics\\gif")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fromCliparts ? " clip-art" : " pictures"));
        EXPECT_EQ(canvasevents::DropDecision(QString::fromLatin1(c.name), c.fromCliparts, c.ft1, c.ft2), c.want);
    }
}

TEST(CanvasEventsRules, DragIconOnlyForThumbnailsInTheirViewOnEnterAndLeave) {
    EXPECT_EQ(canvasevents::DragIcon(true, true, platform::vbEnter), 1);
    EXPECT_EQ(canvasevents::DragIcon(true, true, platform::vbLeave), 2);
    EXPECT_EQ(canvasevents::DragIcon(true, true, platform::vbOver), std::nullopt);
    EXPECT_EQ(canvasevents::DragIcon(false, true, platform::vbEnter), std::nullopt);
    EXPECT_EQ(canvasevents::DragIcon(true, false, platform::vbEnter), std::nullopt);
}

TEST(CanvasEventsRules, LibraryNamesAndTheFramesFolder) {
    const QString root = QStringLiteral("/data/Cliparts\\");
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Cliparts\\Shapes\\Red.gif"), root), QStringLiteral("Shapes\\Red.gif"));
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/cliparts/Shapes/Red.gif"), root), QStringLiteral("Shapes\\Red.gif"));
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Other/Red.gif"), root), QString());
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Cliparts2/Red.gif"), QStringLiteral("/data/Cliparts")), QString());
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Cliparts/Red.gif"), QStringLiteral("/data/Cliparts")), QStringLiteral("Red.gif"));
    EXPECT_TRUE(objectinsertion::IsFramesFolder(QStringLiteral("/data/Cliparts\\Frames")));
    EXPECT_TRUE(objectinsertion::IsFramesFolder(QStringLiteral("/data/Cliparts\\Frames\\")));
    EXPECT_FALSE(objectinsertion::IsFramesFolder(QStringLiteral("/data/Frames\\Shapes")));
    EXPECT_FALSE(objectinsertion::IsFramesFolder(QString()));
}

// --- on the window ---

class CanvasEventsTest : public MainWindowTest {
protected:
    // The page view of an album, the browser's clip-art tab on a Frames folder holding Oval.gif.
    frmVendaro& openWithFramesClipart() {
        frmVendaro& main = openAlbum();
        QDir().mkpath(data.path() + QStringLiteral("/Cliparts/Frames"));
        writeFile(data.path() + QStringLiteral("/Cliparts/Frames/Oval.gif"), testsupport::PlainGif(30, 20, qRgb(0, 255, 0)));
        showPage(main);
        main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts\\Frames"));
        return main;
    }
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) {
            Popup p{menu.Name(), {}};
            for (QAction* a : menu.Menu()->actions()) p.visible.push_back(a->isVisible());
            popups.push_back(p);
        });
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        platform::SetScreenMousePointer(platform::vbDefault);
        sPageType.clear();
        bTheme = false;
        sDataFolder.clear();
        fZoom = fZoomCvr = 1;
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }

    struct Popup {
        QString menu;
        std::vector<bool> visible; // the menu's items in order, separators included
    };

    // A three-page album without a theme, empty pages; "WP" brings a four-part cover document.
    frmVendaro& openAlbum(const char* cover = "W", const QByteArray& page1 = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Canvas"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"24A4\" COVER=\"") + cover + "\" VERSION=\"3.7v\">";
        xml += "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + page1 + "</PAGE>";
        xml += "<PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        if (QByteArray(cover) == "WP") {
            QByteArray doc = "<COVER>";
            for (int c = 1; c <= 4; ++c) doc += "<PAGE NR=\"" + QByteArray::number(c) + "\" PAPERCOLOR=\"FFFFFF\"/>";
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), doc + "</COVER>");
        }
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        sDataFolder = data.path() + u'/';
        errors.clear();
        return main;
    }
    // The browser's trees name folders in the stored form.
    static QString storedPath(QString path) { return path.replace(u'/', u'\\'); }
    static void select(platform::TabStrip& strip, const QString& key) {
        if (!strip.SelectedItem() || strip.SelectedItem()->Key() != key) strip.SetSelectedItem(strip.Tabs()(key));
    }
    static void showPage(frmVendaro& main, int nr = 1) {
        select(*main.TabStrip1, QStringLiteral("tab1"));
        iCurPage = int16_t(nr);
        select(*main.TabStrip1, QStringLiteral("tab2"));
    }
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    static pugi::xml_node coverPart(int nr) {
        return domCover.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    static int count(const pugi::xml_node& part, const char* name) {
        const auto c = part.children(name);
        return int(std::distance(c.begin(), c.end()));
    }
    QString picture(const QString& relative, QColor colour, const char* format, int w = 40, int h = 20) {
        const QString path = data.path() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // A thumbnail of the browser dragged with the left button onto pos of target, released there.
    static void dropThumb(frmVendaro& main, const QString& name, platform::Control& target, QPoint pos) {
        main.IkThumb1->SetFileName(name);
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*main.IkThumb1, target, pos);
        dragtest::releaseOver(*main.IkThumb1, target, pos);
    }
    // A use of a file whose path has no stored form: one box naming the file (or its folder) as the
    // platform writes it, nothing reported (not even while the service answers), page 1 as it was
    // (its one frame empty, its background kept), no picture editor. It is the user's file, not a fault.
    void expectToldAndUnused(const QString& file, const testsupport::OnlineErrors& online, const std::function<void()>& use) {
        errors.clear();
        testsupport::Dialogs().Reset();
        const QString background = platform::Attr(page(1), "BACKGROUND");
        use();
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        const auto& box = testsupport::Dialogs().shown[0];
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("'") + file + u'\'')) << box.prompt.toStdString();
        EXPECT_EQ(box.style & 0x70, platform::vbExclamation);
        EXPECT_TRUE(errors.empty()) << "nothing reported, at " << (errors.empty() ? "" : errors[0].location.toStdString());
        EXPECT_EQ(online.Reports(), 0);
        EXPECT_EQ(count(page(1), "PICTURE"), 1) << "nothing added";
        EXPECT_FALSE(platform::HasAttr(page(1).child("PICTURE"), "FILE")) << "the frame stays empty";
        EXPECT_EQ(platform::Attr(page(1), "BACKGROUND"), background) << "the page keeps its background";
        EXPECT_FALSE(frmPictureProcessor::Instance().IsLoaded());
    }
    // Layout units of an attribute in twips of the shown page.
    static double twips(const pugi::xml_node& e, const char* name, float zoom = fZoom) {
        return platform::Attr(e, name).toDouble() * fResz * zoom;
    }
    // A frame that a picture was fitted into is rounded twice: when it is built and when it is fitted.
    static void expectCentredAt(const pugi::xml_node& e, QPointF centre, QSizeF size, float zoom = fZoom, int roundings = 1) {
        const double unit = fResz * zoom * roundings; // layout units of rounding
        EXPECT_NEAR(twips(e, "WIDTH", zoom), size.width(), unit);
        EXPECT_NEAR(twips(e, "HEIGHT", zoom), size.height(), unit);
        EXPECT_NEAR(twips(e, "LEFT", zoom) + twips(e, "WIDTH", zoom) / 2, centre.x(), unit);
        EXPECT_NEAR(twips(e, "TOP", zoom) + twips(e, "HEIGHT", zoom) / 2, centre.y(), unit);
    }
    static QPointF twipsOf(const platform::PictureBox& canvas, QPoint pixels) {
        return {canvas.MouseUnitsX(pixels.x()), canvas.MouseUnitsY(pixels.y())};
    }
    QStringList messages() const {
        QStringList m;
        for (const auto& d : testsupport::Dialogs().shown) m << d.prompt;
        return m;
    }

    QTemporaryDir data;
    std::vector<Popup> popups;
};

// The background menu's items: change background, separator, delete, then the five that vary.
std::vector<bool> Items(bool sep2, bool create, bool save, bool sep3, bool paste) {
    return {true, true, true, sep2, create, save, sep3, paste};
}

TEST_F(CanvasEventsTest, BackgroundPopupByProductPageAndCutBuffer) {
    frmVendaro& main = openAlbum();
    pugi::xml_document cut;
    cut.append_child("PICTURE");
    const struct {
        const char* what;
        const char* pageType;
        int pages, current, index;
        bool theme, cover, cutHeld;
        int button;
        bool shown;
        std::vector<bool> items;
    } cases[] = {
        {"11A7 page 22", "11A7", 22, 22, 22, false, false, false, 2, false, {}},
        {"11A7 page 1", "11A7", 22, 1, 1, false, false, false, 2, false, {}},
        {"11A7 page 2", "11A7", 22, 2, 2, false, false, false, 2, true, Items(true, true, true, false, false)},
        {"agenda printed page", "AG1", 140, 3, 3, false, false, false, 2, false, {}},
        {"agenda designable page", "AG1", 140, 5, 5, false, false, false, 2, true, Items(true, true, true, false, false)},
        {"left button", "24A4", 3, 1, 1, false, false, false, 1, false, {}},
        {"themed page", "24A4", 3, 1, 1, true, false, false, 2, false, {}},
        {"themed cover", "24A4", 3, 1, 1, true, true, false, 2, true, Items(true, true, false, false, false)},
        {"cover left button", "24A4", 3, 1, 1, false, true, false, 1, false, {}},
        {"13-page KALA3P title", "KALA3P", 13, 1, 1, false, false, false, 2, true, Items(false, false, false, false, false)},
        {"13-page KALA3P page 2", "KALA3P", 13, 2, 2, false, false, false, 2, true, Items(true, true, true, false, false)},
        {"title by the current page, not the canvas", "KALA3P", 13, 1, 2, false, false, false, 2, true,
         Items(false, false, false, false, false)},
        {"13-page KALP title", "KALP", 13, 1, 1, false, false, false, 2, true, Items(false, false, false, false, false)},
        {"KALP of 12 pages", "KALP", 12, 1, 1, false, false, false, 2, true, Items(true, true, true, false, false)},
        {"page after a cut", "24A4", 3, 1, 1, false, false, true, 2, true, Items(true, true, true, true, true)},
        {"cover after a cut", "24A4", 3, 1, 1, false, true, true, 2, true, Items(true, true, false, true, true)},
        {"cover of a 13-page calendar", "KALA3P", 13, 1, 1, false, true, false, 2, true, Items(true, true, false, false, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sPageType = QString::fromLatin1(c.pageType);
        iPages = int16_t(c.pages);
        iCurPage = int16_t(c.current);
        bTheme = c.theme;
        if (c.cutHeld)
            main.oCutObject.Store(cut.document_element(), QString());
        else
            main.oCutObject.Clear();
        popups.clear();
        if (c.cover) main.frmCvr_MouseDown(int16_t(c.index), c.button, 0, 100, 100);
        else main.frmPage_MouseDown(int16_t(c.index), c.button, 0, 100, 100);
        ASSERT_EQ(popups.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(popups[0].menu, QStringLiteral("mnuPopupBackground"));
        EXPECT_EQ(popups[0].visible, c.items);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, ARightClickOnTheShownPageAndCoverOpensTheMenu) {
    frmVendaro& main = openAlbum("WP");
    showPage(main);
    dragtest::press(main.frmPage(1), Qt::RightButton, QPoint(5, 5));
    dragtest::releaseOver(main.frmPage(1), main.frmPage(1), QPoint(5, 5), Qt::RightButton);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].visible, Items(true, true, true, false, false));
    dragtest::press(main.frmPage(1), Qt::LeftButton, QPoint(5, 5));
    dragtest::releaseOver(main.frmPage(1), main.frmPage(1), QPoint(5, 5));
    EXPECT_EQ(popups.size(), 1u) << "the left button opens nothing";

    select(*main.TabStrip1, QStringLiteral("tab3"));
    ASSERT_TRUE(main.frmCvr(1).Visible());
    dragtest::press(main.frmCvr(1), Qt::RightButton, QPoint(5, 5));
    dragtest::releaseOver(main.frmCvr(1), main.frmCvr(1), QPoint(5, 5), Qt::RightButton);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].visible, Items(true, true, false, false, false));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, MovingOverTheBareBackgroundEndsTheHoverState) {
    frmVendaro& main = openAlbum("WP");
    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const auto move = [](platform::Control& c) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseMove, w->mapToGlobal(QPoint(4, 4)), Qt::NoButton, Qt::NoButton);
    };
    // A photo cell's tip lives on the page canvas.
    ASSERT_TRUE(main.oToolTip);
    ASSERT_TRUE(main.oToolTip->AddTool(canvas, QStringLiteral("Cell 3")));
    main.iTipPic = 4;
    main.iTipFixedPic = 3;
    main.iTipPicRot = 2;
    for (int i = 1; i <= 12; ++i) {
        if (!main.imgInterface.Exists(i)) main.imgInterface.Load(i);
        main.imgInterface(i).SetContainer(&canvas);
        main.imgInterface(i).SetVisible(true);
    }
    platform::SetScreenMousePointer(platform::vbSizeAll);
    move(canvas);
    EXPECT_FALSE(main.oToolTip->HasToolTip(canvas));
    EXPECT_EQ(main.iTipPic, 0);
    EXPECT_EQ(main.iTipFixedPic, 0);
    EXPECT_EQ(main.iTipPicRot, 0);
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(main.imgInterface(i).Visible()) << "no theme: the icons are not this handler's";
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbSizeAll);

    bTheme = true;
    move(canvas);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(main.imgInterface(i).Visible()) << i;
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);

    bTheme = false;
    select(*main.TabStrip1, QStringLiteral("tab3"));
    main.iTipPic = 4;
    main.iTipFixedPic = 3;
    main.iTipPicRot = 2;
    move(main.frmCvr(1));
    EXPECT_EQ(main.iTipPic, 0);
    EXPECT_EQ(main.iTipFixedPic, 0);
    EXPECT_EQ(main.iTipPicRot, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, DragFeedbackPerSourceAndView) {
    frmVendaro& main = openAlbum("WP");
    const QPixmap& may = frmAbout::Get().imlDragIcons->ListImages()(1).Picture();
    const QPixmap& mayNot = frmAbout::Get().imlDragIcons->ListImages()(2).Picture();
    QPixmap sentinel(3, 3);
    sentinel.fill(Qt::magenta);
    const struct {
        const char* what;
        const char* view;
        bool thumb, cover;
        int state;
        int icon; // 0: unchanged
    } cases[] = {
        {"thumbnail enters the page", "tab2", true, false, platform::vbEnter, 1},
        {"thumbnail leaves the page", "tab2", true, false, platform::vbLeave, 2},
        {"thumbnail over the page", "tab2", true, false, platform::vbOver, 0},
        {"page button over the page", "tab2", false, false, platform::vbEnter, 0},
        {"thumbnail over a page in the overview", "tab1", true, false, platform::vbEnter, 0},
        {"thumbnail over a page in a cover view", "tab3", true, false, platform::vbEnter, 0},
        {"thumbnail enters the cover", "tab3", true, true, platform::vbEnter, 1},
        {"thumbnail leaves the cover", "tab4", true, true, platform::vbLeave, 2},
        {"layout button over the cover", "tab3", false, true, platform::vbEnter, 0},
        {"thumbnail over the cover in the page view", "tab2", true, true, platform::vbEnter, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (QByteArray(c.view) == "tab2") showPage(main);
        else select(*main.TabStrip1, QString::fromLatin1(c.view));
        platform::Control& source = c.thumb ? static_cast<platform::Control&>(*main.IkThumb1)
                                            : c.cover ? static_cast<platform::Control&>(main.optStyle(0))
                                                      : static_cast<platform::Control&>(main.optPage(1));
        source.SetDragIcon(sentinel);
        if (c.cover) main.frmCvr_DragOver(1, source, 10, 10, c.state);
        else main.frmPage_DragOver(1, source, 10, 10, c.state);
        const qint64 want = c.icon == 1 ? may.cacheKey() : c.icon == 2 ? mayNot.cacheKey() : sentinel.cacheKey();
        EXPECT_EQ(source.DragIcon().cacheKey(), want);
    }
    // A real drag of a thumbnail into the page and out again.
    showPage(main);
    main.IkThumb1->SetDragIcon(sentinel);
    main.IkThumb1->SetFileName(QStringLiteral("Sun.jpg"));
    dragtest::press(*main.IkThumb1);
    main.IkThumb1->Drag(platform::vbBeginDrag);
    dragtest::moveOver(*main.IkThumb1, main.frmPage(1), QPoint(10, 10));
    EXPECT_EQ(main.IkThumb1->DragIcon().cacheKey(), may.cacheKey());
    dragtest::moveOver(*main.IkThumb1, *main.IkThumb1); // back on the pane: its own pointer
    const QPixmap& toPages = frmAbout::Get().imlDragIcons->ListImages()(main.iThumbPos == 1 ? 5 : 4).Picture();
    EXPECT_EQ(main.IkThumb1->DragIcon().cacheKey(), toPages.cacheKey());
    dragtest::releaseOver(*main.IkThumb1, *main.IkThumb1);
    main.IkThumb1->SetDragIcon(QPixmap());
    EXPECT_TRUE(errors.empty());
}

// The new frame is half the page, centred on the drop; the picture placed into it (twice as wide as
// high, with pixels enough) keeps the frame's width and takes its own proportion around the centre.
TEST_F(CanvasEventsTest, AJpegDropMakesAFrameHalfThePageCentredOnTheDrop) {
    frmVendaro& main = openAlbum();
    picture(QStringLiteral("Photos/Sun.jpg"), Qt::yellow, "JPG", 3000, 1500);
    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const QSizeF half(canvas.WidthTwips() / 2, canvas.WidthTwips() / 4);
    const QString folder = storedPath(data.path() + QStringLiteral("/Photos")); // the tree names folders so
    const struct {
        QString view;
        QPoint at;
    } cases[] = {{folder, {canvas.widget()->width() / 2, canvas.widget()->height() / 2}},
                 {folder + u'\\', {canvas.widget()->width() / 2 + 3, canvas.widget()->height() / 2 - 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        main.SetFolderView(c.view);
        // The drop point must be bare background: the frame of the case before is put aside.
        main.UnloadPage(1);
        page(1).remove_children();
        modVendaroExtra::CreatePage(page(1), false);
        dropThumb(main, QStringLiteral("Sun.jpg"), main.frmPage(1), c.at);
        ASSERT_EQ(count(page(1), "PICTURE"), 1);
        const pugi::xml_node frame = page(1).child("PICTURE");
        EXPECT_EQ(platform::Attr(frame, "SOURCE"), folder + QStringLiteral("\\Sun.jpg"));
        const QString stored = platform::Attr(frame, "FILE");
        EXPECT_TRUE(stored.startsWith(u'_') && stored.endsWith(QStringLiteral(".jpg"))) << stored.toStdString();
        EXPECT_TRUE(platform::FileExists(sAlbumsRoot + sAlbumName + u'\\' + stored));
        EXPECT_FALSE(main.picPage(1).Picture().isNull()) << "the frame shows the placed picture";
        expectCentredAt(frame, twipsOf(main.frmPage(1), c.at), half, fZoom, 2);
        EXPECT_TRUE(main.bTipChanged);
        EXPECT_FALSE(bSaved);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// A photo book bound with holes (A4, "B": a 22 mm binding margin of the 301 mm page, 7886 layout
// units wide): a photo dropped beside the binding gives a frame out of the margin, on the left of a
// right-hand page and on the right of a left-hand one; elsewhere it stays centred on the drop. The
// drop, frame and picture, is one undo step.
TEST_F(CanvasEventsTest, APhotoDroppedBesideTheBindingMakesAFrameClearOfItsMarginInOneUndoStep) {
    const struct {
        const char* why;
        int page;
        double atX; // the drop point's share of the page's width
        bool rightEdge; // which edge of the frame is checked
        int edge;       // where it lies, layout units
        int within;     // the drop point is a whole pixel, the frame's twips are rounded
    } cases[] = {
        {"page 1, by its binding on the left", 1, 0.25, false, 576, 1},  // 7886 x 22 / 301 = 576.4
        {"page 2, by its binding on the right", 2, 0.75, true, 7310, 3}, // 7886 - 576
        {"page 1, in the middle", 1, 0.5, false, 1971, 5},               // centred: 7886 / 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openAlbum("B");
        ASSERT_TRUE(bHoles);
        picture(QStringLiteral("Photos/Sun.jpg"), Qt::yellow, "JPG", 3000, 1500);
        main.SetFolderView(storedPath(data.path() + QStringLiteral("/Photos")));
        showPage(main, c.page);
        ASSERT_EQ(lPageWidth, 7886);
        platform::PictureBox& canvas = main.frmPage(c.page);
        const int stack = iStack;
        dropThumb(main, QStringLiteral("Sun.jpg"), canvas, {int(canvas.widget()->width() * c.atX), canvas.widget()->height() / 2});
        ASSERT_EQ(count(page(c.page), "PICTURE"), 1);
        const pugi::xml_node frame = page(c.page).child("PICTURE");
        EXPECT_FALSE(platform::Attr(frame, "FILE").isEmpty());
        const int left = platform::Attr(frame, "LEFT").toInt(), width = platform::Attr(frame, "WIDTH").toInt();
        EXPECT_NEAR(c.rightEdge ? left + width : left, c.edge, c.within);
        EXPECT_NEAR(platform::Attr(frame, "WIDTH").toInt(), 3942, 1) << "half the page wide";
        EXPECT_EQ(iStack, stack + 1) << "one undo step";
        main.mnuUndo_Click();
        EXPECT_EQ(count(page(c.page), "PICTURE"), 0) << "one undo takes the frame with its picture";
        EXPECT_EQ(iStack, stack);
        main.mnuRedo_Click();
        ASSERT_EQ(count(page(c.page), "PICTURE"), 1);
        EXPECT_FALSE(platform::Attr(page(c.page).child("PICTURE"), "FILE").isEmpty()) << "redo brings both back";
        EXPECT_TRUE(errors.empty());
        CloseAlbum();
    }
}

TEST_F(CanvasEventsTest, GifDropsGoToOwnClipartFromPicturesAndLibraryClipartFromTheClipartTab) {
    frmVendaro& main = openAlbum();
    const QString photos = data.path() + QStringLiteral("/Photos");
    QDir().mkpath(photos);
    writeFile(photos + QStringLiteral("/Star.GIF"), testsupport::PlainGif(20, 10, qRgb(0, 0, 255)));
    QDir().mkpath(data.path() + QStringLiteral("/Cliparts/Shapes"));
    writeFile(data.path() + QStringLiteral("/Cliparts/Shapes/Red.gif"), testsupport::PlainGif(10, 10, qRgb(255, 0, 0)));
    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const double quarter = canvas.HeightTwips() / 4;
    main.SetFolderView(photos);
    main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts\\Shapes"));

    select(*main.TabStrip2, QStringLiteral("tab1"));
    const QPoint left(canvas.widget()->width() / 4, canvas.widget()->height() / 2);
    dropThumb(main, QStringLiteral("Star.GIF"), canvas, left);
    ASSERT_EQ(count(page(1), "CLIPART"), 1);
    EXPECT_EQ(count(page(1), "PICTURE"), 0);
    const pugi::xml_node own = page(1).child("CLIPART");
    EXPECT_EQ(platform::Attr(own, "FILE"), QStringLiteral("_1.gif"));
    EXPECT_TRUE(QFileInfo::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_1.gif"))));
    expectCentredAt(own, twipsOf(main.frmPage(1), left), QSizeF(quarter * 2, quarter));

    select(*main.TabStrip2, QStringLiteral("tab2"));
    const QPoint right(main.frmPage(1).widget()->width() * 3 / 4, main.frmPage(1).widget()->height() / 2);
    dropThumb(main, QStringLiteral("Red.gif"), main.frmPage(1), right);
    ASSERT_EQ(count(page(1), "CLIPART"), 2);
    const pugi::xml_node library = page(1).child("CLIPART").next_sibling("CLIPART");
    EXPECT_EQ(platform::Attr(library, "FILE"), QStringLiteral("Shapes\\Red.gif"));
    expectCentredAt(library, twipsOf(main.frmPage(1), right), QSizeF(quarter, quarter));
    // Both shown on the rebuilt page, in slots 1 and 2.
    ASSERT_TRUE(main.gifClipart.Exists(1));
    ASSERT_TRUE(main.gifClipart.Exists(2));
    EXPECT_TRUE(main.gifClipart(2).Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, LibraryClipartFromTheFramesFolderIsHalfThePageHigh) {
    frmVendaro& main = openWithFramesClipart();
    const platform::PictureBox& canvas = main.frmPage(1);
    const QPointF centre(canvas.WidthTwips() / 2, canvas.HeightTwips() / 2);
    modVendaroExtra::cmdClipart(main.ClipartFolder() + QStringLiteral("\\Oval.gif"), float(centre.x()), float(centre.y()));
    const pugi::xml_node clip = page(1).child("CLIPART");
    ASSERT_TRUE(clip);
    const double half = canvas.HeightTwips() / 2;
    expectCentredAt(clip, centre, QSizeF(half * 1.5, half));
    EXPECT_EQ(platform::Attr(clip, "FILE"), QStringLiteral("Frames\\Oval.gif"));
    EXPECT_TRUE(errors.empty());
}

// Inserted frames stand where the frame rules put a picture: within the bleed of an edge, on it.
TEST_F(CanvasEventsTest, InsertedClipartNearAnEdgeIsPulledOntoIt) {
    frmVendaro& main = openWithFramesClipart();
    const platform::PictureBox& canvas = main.frmPage(1);
    const double bx = double(iBleed) / iPageWidthMM * canvas.ScaleWidth();
    ASSERT_GT(bx, 2);
    const double width = canvas.HeightTwips() / 2 * 1.5;
    modVendaroExtra::cmdClipart(main.ClipartFolder() + QStringLiteral("\\Oval.gif"), float(width / 2 + bx / 2),
                                float(canvas.HeightTwips() / 2));
    const pugi::xml_node clip = page(1).child("CLIPART");
    ASSERT_TRUE(clip);
    EXPECT_EQ(platform::Attr(clip, "LEFT"), QStringLiteral("0"));
    EXPECT_TRUE(errors.empty());
}

// FILE values starting with "_" name copies in the album folder: such a library file has no FILE
// value that would find it again.
TEST_F(CanvasEventsTest, LibraryClipartNamedLikeAnAlbumCopyIsRefused) {
    frmVendaro& main = openAlbum();
    QDir().mkpath(data.path() + QStringLiteral("/Cliparts"));
    writeFile(data.path() + QStringLiteral("/Cliparts/_Dot.gif"), testsupport::PlainGif(10, 10, qRgb(255, 0, 0)));
    showPage(main);
    main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts"));
    bSaved = true;
    modVendaroExtra::cmdClipart(sDataFolder + QStringLiteral("Cliparts\\_Dot.gif"), 100, 100);
    EXPECT_EQ(count(page(1), "CLIPART"), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:cmdClipart"));
    EXPECT_TRUE(bSaved);
}

TEST_F(CanvasEventsTest, ACoverDropLandsOnTheCurrentCoverPart) {
    frmVendaro& main = openAlbum("WP");
    picture(QStringLiteral("Photos/Sun.jpg"), Qt::yellow, "JPG", 3000, 1500);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    select(*main.TabStrip1, QStringLiteral("tab4"));
    ASSERT_EQ(iCurCover, 2);
    platform::PictureBox& canvas = main.frmCvr(2);
    const QPoint at(canvas.widget()->width() / 2, canvas.widget()->height() / 2);
    dropThumb(main, QStringLiteral("Sun.jpg"), canvas, at);
    ASSERT_EQ(count(coverPart(2), "PICTURE"), 1);
    for (int c : {1, 3, 4}) EXPECT_EQ(count(coverPart(c), "PICTURE"), 0) << c;
    EXPECT_EQ(count(page(iCurPage), "PICTURE"), 0);
    // Half the part; the wide picture keeps the width and takes its own proportion.
    const double w = main.frmCvr(2).WidthTwips() / 2, h = main.frmCvr(2).HeightTwips() / 2;
    expectCentredAt(coverPart(2).child("PICTURE"), twipsOf(main.frmCvr(2), at), w / h > 2 ? QSizeF(h * 2, h) : QSizeF(w, w / 2),
                    fZoomCvr, 2);
    EXPECT_EQ(platform::Attr(coverPart(2).child("PICTURE"), "SOURCE"), storedPath(data.path() + QStringLiteral("/Photos/Sun.jpg")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, DropsThatRunNothing) {
    frmVendaro& main = openAlbum();
    picture(QStringLiteral("Photos/Sun.jpg"), Qt::yellow, "JPG");
    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const QPoint at(canvas.widget()->width() / 2, canvas.widget()->height() / 2);
    bSaved = true;
    // No picture folder; no file name; a source that is not the browser.
    main.SetFolderView({});
    dropThumb(main, QStringLiteral("Sun.jpg"), canvas, at);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    dropThumb(main, QString(), canvas, at);
    main.IkThumb1->SetFileName(QStringLiteral("Sun.jpg"));
    main.frmPage_DragDrop(1, main.optPage(1), 100, 100);
    EXPECT_EQ(count(page(1), "PICTURE"), 0);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, AFullPageWarnsAndTakesNothing) {
    QByteArray frames, clips;
    for (int k = 0; k < 64; ++k) {
        frames += "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\"/>";
        clips += "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"Shapes\\Red.gif\"/>";
    }
    frmVendaro& main = openAlbum("W", frames + clips);
    ASSERT_LE(iMaxPic, 64);
    QDir().mkpath(data.path() + QStringLiteral("/Cliparts/Shapes"));
    writeFile(data.path() + QStringLiteral("/Cliparts/Shapes/Red.gif"), testsupport::PlainGif(10, 10, qRgb(255, 0, 0)));
    const QString photos = data.path() + QStringLiteral("/Photos");
    picture(QStringLiteral("Photos/Sun.jpg"), Qt::yellow, "JPG");
    writeFile(photos + QStringLiteral("/Star.gif"), testsupport::PlainGif(10, 10, qRgb(0, 0, 255)));
    // Only the first iMaxPic of each kind count as the page's.
    while (count(page(1), "PICTURE") > iMaxPic) page(1).remove_child(page(1).last_child().previous_sibling("PICTURE"));
    while (count(page(1), "CLIPART") > iMaxPic) page(1).remove_child(page(1).last_child());
    showPage(main);
    main.SetFolderView(photos);
    main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts\\Shapes"));
    const QString warning = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic1")) + QString::number(iMaxPic) +
                            GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxPic2"));
    const float x = float(main.frmPage(1).WidthTwips() / 2), y = float(main.frmPage(1).HeightTwips() / 2);
    const struct {
        const char *name, *tab;
    } cases[] = {{"Sun.jpg", "tab1"}, {"Star.gif", "tab1"}, {"Red.gif", "tab2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Dialogs().Reset();
        select(*main.TabStrip2, QString::fromLatin1(c.tab));
        main.IkThumb1->SetFileName(QString::fromLatin1(c.name));
        main.IkThumb1_MouseDown(platform::vbLeftButton, 0); // the drag takes the file
        main.frmPage_DragDrop(1, *main.IkThumb1, x, y);
        main.IkThumb1->Drag(platform::vbCancelDrag); // the drag ends after its drop, as a release ends it
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, warning);
        EXPECT_EQ(testsupport::Dialogs().shown[0].title, sBrandName);
        EXPECT_EQ(count(page(1), "PICTURE"), iMaxPic);
        EXPECT_EQ(count(page(1), "CLIPART"), iMaxPic);
    }
    EXPECT_FALSE(QFileInfo::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_1.gif"))))
        << "a refused own GIF leaves no copy behind";
}

TEST_F(CanvasEventsTest, FilesOfOtherProgramsDropLikePicturesTabThumbnails) {
    frmVendaro& main = openAlbum();
    const QString jpeg = picture(QStringLiteral("Elsewhere/Sun.jpg"), Qt::yellow, "JPG", 3000, 1500);
    const QString gif = data.path() + QStringLiteral("/Elsewhere/Star.gif");
    writeFile(gif, testsupport::PlainGif(10, 10, qRgb(0, 0, 255)));
    const QString text = data.path() + QStringLiteral("/Elsewhere/notes.jpg");
    writeFile(text, "not a picture");
    QDir().mkpath(data.path() + QStringLiteral("/Photos"));
    main.SetFolderView(data.path() + QStringLiteral("/Photos")); // the browser's folder plays no part
    select(*main.TabStrip2, QStringLiteral("tab2"));              // nor its tab
    const auto dropFiles = [](platform::Control& target, const QStringList& files, QPoint at) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target.widget(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target.widget(), &drop);
    };
    // In the overview a page canvas takes nothing.
    select(*main.TabStrip1, QStringLiteral("tab1"));
    dropFiles(main.frmPage(1), {jpeg}, QPoint(10, 10));
    EXPECT_EQ(count(page(1), "PICTURE"), 0);

    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const QPoint at(canvas.widget()->width() / 2, canvas.widget()->height() / 2);
    dropFiles(canvas, {text, jpeg, gif}, at);
    ASSERT_EQ(count(page(1), "PICTURE"), 1);
    EXPECT_EQ(platform::NativePath(platform::Attr(page(1).child("PICTURE"), "SOURCE")), jpeg);
    expectCentredAt(page(1).child("PICTURE"), twipsOf(canvas, at), QSizeF(canvas.WidthTwips() / 2, canvas.WidthTwips() / 4), fZoom, 2);
    ASSERT_EQ(count(page(1), "CLIPART"), 1);
    EXPECT_EQ(platform::Attr(page(1).child("CLIPART"), "FILE"), QStringLiteral("_1.gif"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, APngBecomesAGifInTheAlbumFolderWithItsTransparency) {
    frmVendaro& main = openAlbum();
    QImage png(20, 10, QImage::Format_ARGB32);
    png.fill(qRgba(255, 0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) png.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QString path = data.path() + QStringLiteral("/Half.png");
    ASSERT_TRUE(png.save(path, "PNG"));
    // A name taken already is passed over.
    writeFile(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_1.gif")), testsupport::PlainGif(2, 2, qRgb(1, 2, 3)));
    showPage(main);
    modVendaroExtra::cmdGif(path, float(main.frmPage(1).WidthTwips() / 2), float(main.frmPage(1).HeightTwips() / 2));
    const pugi::xml_node clip = page(1).child("CLIPART");
    ASSERT_TRUE(clip);
    EXPECT_EQ(platform::Attr(clip, "FILE"), QStringLiteral("_2.gif"));
    const QString written = platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_2.gif"));
    ASSERT_TRUE(platform::ReadFileBytes(written, 6).startsWith("GIF89a"));
    const QImage gifImage = QImage(written).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(gifImage.size(), QSize(20, 10));
    EXPECT_EQ(qAlpha(gifImage.pixel(2, 5)), 0);
    EXPECT_EQ(gifImage.pixel(15, 5), qRgba(255, 0, 0, 255));
    EXPECT_NEAR(twips(clip, "WIDTH") / twips(clip, "HEIGHT"), 2.0, 0.02);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasEventsTest, AnUnreadableOwnPictureIsReportedAndAddsNothing) {
    frmVendaro& main = openAlbum();
    const QString path = data.path() + QStringLiteral("/Broken.gif");
    writeFile(path, "GIF8");
    const QString junk = data.path() + QStringLiteral("/Junk.png");
    writeFile(junk, "junk");
    showPage(main);
    bSaved = true;
    for (const QString& file : {path, junk}) {
        SCOPED_TRACE(file.toStdString());
        errors.clear();
        modVendaroExtra::cmdGif(file, 100, 100);
        EXPECT_EQ(count(page(1), "CLIPART"), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:cmdGif"));
    }
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(QFileInfo::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_1.gif"))));
}

// What the window tells about a picture names its file in the platform's own form, whatever form the
// album stores: here the frame's tip with its source.
TEST_F(CanvasEventsTest, TheFramesTipNamesTheSourceInThePlatformsForm) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"\\home\\ann\\photos\\a.jpg", "/home/ann/photos/a.jpg"},
        {"\\home\\ann\\Summer 2024\\b c.JPG", "/home/ann/Summer 2024/b c.JPG"},
        {"/home/ann\\mixed/d.png", "/home/ann/mixed/d.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        frmVendaro& main = openAlbum("W", QByteArray("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"_1.jpg\" SOURCE=\"") +
                                              c.stored + "\"/>");
        QImage stored(60, 40, QImage::Format_RGB32);
        stored.fill(Qt::red);
        ASSERT_TRUE(stored.save(platform::NativePath(sAlbumsRoot + QStringLiteral("Canvas")) + QStringLiteral("/_1.jpg"), "JPG"));
        showPage(main);
        ASSERT_TRUE(main.frmPicPage.Exists(1));
        main.bTipChanged = true;
        main.frmPicPage_MouseMove(1, 0, 0, 30, 30);
        const QString tip = main.oToolTip->ToolText(main.frmPicPage(1));
        EXPECT_TRUE(tip.startsWith(QStringLiteral("_1.jpg  (") + sSource + QStringLiteral(" = ") + QLatin1String(c.shown) + u')'))
            << tip.toStdString();
        EXPECT_FALSE(tip.contains(u'\\')) << tip.toStdString();
        CloseAlbum();
    }
    EXPECT_TRUE(errors.empty());
}

// A file whose name holds a backslash (a name Linux allows) has no stored form: every drop of it, and
// the browser's edit command, tells the user in a box naming the file, also while the print service
// answers (when a report would only go there), and adds nothing. It is the user's file, not a fault.
TEST_F(CanvasEventsTest, AFileNamedWithABackslashIsToldWhereverItIsDropped) {
    testsupport::OnlineErrors online([this](const platform::ErrObject& e, const QString& location) { errors.push_back({e.Number, location}); });
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"3000\" BORDERWIDTH=\"0.0\"/>");
    const QString odd = picture(QStringLiteral("Photos/a\\b.jpg"), Qt::yellow, "JPG", 300, 200);
    ASSERT_TRUE(QFileInfo::exists(odd));
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main);
    platform::PictureBox& canvas = main.frmPage(1);
    const QPoint empty(canvas.widget()->width() - 10, canvas.widget()->height() - 10);
    platform::PictureBox& frame = main.frmPicPage(1);
    const QPoint inFrame(frame.widget()->width() / 2, frame.widget()->height() / 2);
    const struct {
        const char* what;
        std::function<void()> drop;
    } cases[] = {
        {"another program's file on the page",
         [&] {
             QMimeData mime;
             mime.setUrls({QUrl::fromLocalFile(odd)});
             QDragEnterEvent enter(empty, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(canvas.widget(), &enter);
             QDropEvent drop(QPointF(empty), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(canvas.widget(), &drop);
         }},
        {"the browser's thumbnail on the page", [&] { dropThumb(main, QStringLiteral("a\\b.jpg"), canvas, empty); }},
        {"the browser's thumbnail on a frame", [&] { dropThumb(main, QStringLiteral("a\\b.jpg"), frame, inFrame); }},
        {"the browser's edit command",
         [&] {
             main.IkThumb1->SetFileName(QStringLiteral("a\\b.jpg"));
             main.mnuEditFigure_Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectToldAndUnused(odd, online, c.drop);
    }
    errors.clear();
}

// A folder whose name holds a backslash is browsed, but no path inside it has a stored form: every
// way of putting one of its pictures into the album tells the user in a box naming the picture, and
// the album stays as it was.
TEST_F(CanvasEventsTest, APictureOfAFolderNamedWithABackslashIsToldWhereverItIsUsed) {
    testsupport::OnlineErrors online([this](const platform::ErrObject& e, const QString& location) { errors.push_back({e.Number, location}); });
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"3000\" BORDERWIDTH=\"0.0\"/>");
    const QString red = picture(QStringLiteral("Photos/a\\b/red.jpg"), Qt::red, "JPG", 3000, 2000);
    ASSERT_TRUE(QFileInfo::exists(red));
    // The tree's node of the folder: its own backslash apart from the separators.
    const QString node = storedPath(data.path()) + QStringLiteral("\\Photos\\a") + QChar(platform::kNameBackslash) + u'b';
    main.FT1->SetSelectedNode(main.FT1->FindNode(node, 0, true));
    ASSERT_EQ(main.IkThumb1->Count(), 1) << "the folder is browsed";
    showPage(main);
    const auto dropOn = [&](platform::Control& target, QPoint at) { dropThumb(main, QStringLiteral("red.jpg"), target, at); };
    const struct {
        const char* what;
        std::function<void()> use;
        bool namesFolder; // the whole folder is refused, not one picture
    } cases[] = {
        {"the thumbnail dropped on the page", [&] { dropOn(main.frmPage(1), QPoint(10, 10)); }, false},
        {"the thumbnail dropped on a frame", [&] { dropOn(main.frmPicPage(1), dragtest::centre(main.frmPicPage(1))); }, false},
        {"the browser's edit command",
         [&] {
             main.IkThumb1->SetFileName(QStringLiteral("red.jpg"));
             main.mnuEditFigure_Click();
         },
         false},
        {"the browser's background command",
         [&] {
             main.IkThumb1->SetFileName(QStringLiteral("red.jpg"));
             main.mnuAddBackground_Click();
         },
         false},
        {"the batch fill", [&] { main.mnuBatch1_Click(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectToldAndUnused(c.namesFolder ? QFileInfo(red).path() : red, online, c.use);
    }
    errors.clear();
}

// The road of a photo into a frame: dropped from the browser onto an empty square frame, the wide
// photo opens in the picture editor with the centred square proposed, is cut, placed at the working
// resolution, stored in the album folder, shown in the frame, and still there after the album is
// saved and opened again.
TEST_F(CanvasEventsTest, APhotoDroppedOnAFrameIsCutPlacedStoredAndShownAfterReopening) {
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"3000\" BORDERWIDTH=\"0.0\"/>");
    const QString photo = picture(QStringLiteral("Photos/Wide.jpg"), QColor(40, 160, 90), "JPG", 3000, 2000);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main);
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    platform::PictureBox& frame = main.frmPicPage(1);
    dropThumb(main, QStringLiteral("Wide.jpg"), frame, QPoint(frame.widget()->width() / 2, frame.widget()->height() / 2));

    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.session.iTargetIndex, 1);
    EXPECT_EQ(editor.session.okMode, placement::OkMode::Cut);
    // In the photo's own pixels: the editor works on it at the decoder's scale its frame needs.
    const platform::PictureSelection proposed = editor.IkDisp1->Selection();
    const double own = 3000.0 / editor.doc.Width();
    EXPECT_EQ(proposed.Left * own, 500);
    EXPECT_EQ(proposed.Right * own, 2500);
    EXPECT_EQ(proposed.Bottom * own, 2000);

    editor.cmdOK_Click(); // the cut
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
    EXPECT_EQ(editor.doc.Width() * own, 2000);
    const float cm = editor.session.fFrameWidthCM, cmH = editor.session.fFrameHeightCM;
    editor.cmdOK_Click(); // the placement
    EXPECT_FALSE(editor.IsLoaded());

    const pugi::xml_node element = page(1).child("PICTURE");
    EXPECT_EQ(platform::Attr(element, "SOURCE"), storedPath(data.path() + QStringLiteral("/Photos/Wide.jpg")));
    EXPECT_EQ(platform::Attr(element, "FILE"), QStringLiteral("_1.jpg"));
    const int dpi = platform::Attr(element, "DPI").toInt();
    EXPECT_GE(dpi, 200);
    EXPECT_LE(dpi, 300);
    const QImage stored(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\_1.jpg")));
    const int side = int(std::floor(dpi * double(cm) / 2.54));
    const int sideH = int(std::floor(dpi * double(cmH) / 2.54));
    EXPECT_EQ(stored.size(), QSize(side, sideH)) << "resampled to the frame at the working resolution";
    EXPECT_FALSE(main.picPage(1).Picture().isNull()) << "the frame shows the picture";
    EXPECT_EQ(arrPic.value(1), QStringLiteral("_1.jpg|") + storedPath(data.path() + QStringLiteral("/Photos/Wide.jpg")));
    EXPECT_FALSE(bSaved);

    const QString path = sAlbumsRoot + sAlbumName + u'/' + sAlbumName + QStringLiteral(".aml");
    ASSERT_TRUE(SaveAlbum(path));
    const QString name = sAlbumName;
    CloseAlbum();
    ASSERT_TRUE(open(name, path));
    showPage(main);
    EXPECT_EQ(platform::Attr(page(1).child("PICTURE"), "FILE"), QStringLiteral("_1.jpg"));
    ASSERT_TRUE(main.picPage.Exists(1));
    EXPECT_FALSE(main.picPage(1).Picture().isNull()) << "the reopened album shows the placed picture";
    EXPECT_TRUE(errors.empty());
}

// A picture already placed on a page is placed again only when the user says so: the question names
// the first page that uses it, compares the source exactly, and never comes for the cover. A frame
// whose size cannot be read is reported and the editor stays closed.
TEST_F(CanvasEventsTest, APictureUsedAlreadyIsPlacedAgainOnlyAfterAskingOnce) {
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"3000\" BORDERWIDTH=\"0.0\"/>");
    const QString photo = storedPath(picture(QStringLiteral("Photos/Wide.jpg"), QColor(40, 160, 90), "JPG", 300, 200));
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main);
    platform::PictureBox& frame = main.frmPicPage(1);
    const QPoint centre(frame.widget()->width() / 2, frame.widget()->height() / 2);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    const QStringList pictures = arrPic;
    ASSERT_EQ(iMaxPic, 32);
    ASSERT_EQ(arrPic.size(), 3 * 32 + 1) << "element 0 and three pages' slots";
    const QString used = QStringLiteral("_7.jpg|") + photo;
    const struct {
        const char* what;
        std::vector<int> inSlots;
        QString entry;
        int answer;     // 0: nothing is asked
        int page;
        bool opens;
    } cases[] = {
        {"slot 35 is on page 2; No", {35}, used, platform::vbNo, 2, false},
        {"slot 32, the last of page 1", {32}, used, platform::vbNo, 1, false},
        {"slot 96, the last of page 3 and of the album's slots", {96}, used, platform::vbNo, 3, false},
        {"slots 3 and 40: page 1, asked once; Yes", {3, 40}, used, platform::vbYes, 1, true},
        {"the frame's own slot", {1}, used, platform::vbYes, 1, true},
        {"another letter case", {35}, QStringLiteral("_7.jpg|") + photo.toUpper(), 0, 0, true},
        {"no use", {}, QString(), 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arrPic = pictures;
        for (int slot : c.inSlots) arrPic[slot] = c.entry;
        testsupport::Dialogs().Reset();
        if (c.answer) testsupport::Dialogs().msgBoxAnswers = {c.answer};
        errors.clear();
        dropThumb(main, QStringLiteral("Wide.jpg"), frame, centre);
        if (c.answer) {
            ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
            EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Double1")) +
                                                                  QStringLiteral(" %1.").arg(c.page) + platform::vbCrLf +
                                                                  GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Continue")));
            EXPECT_EQ(testsupport::Dialogs().shown[0].title, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Double2")));
        } else {
            EXPECT_TRUE(testsupport::Dialogs().shown.empty());
        }
        EXPECT_EQ(editor.IsLoaded(), c.opens);
        if (editor.IsLoaded()) editor.cmdCancel_Click();
        EXPECT_TRUE(errors.empty());
    }
    arrPic = pictures;

    // Without a readable WIDTH the drop is reported and nothing opens.
    page(1).child("PICTURE").attribute("WIDTH").set_value("");
    testsupport::Dialogs().Reset();
    main.bTipChanged = false;
    dropThumb(main, QStringLiteral("Wide.jpg"), frame, centre);
    EXPECT_FALSE(editor.IsLoaded());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmVendaro:frmPicPage_DragDrop"));
    EXPECT_TRUE(main.bTipChanged);
}

// A photo dropped on a turned frame goes to the editor for the frame's unturned picture, as large
// as it is shown, loaded into the hidden unturned frame inside its border; a GIF becomes clip-art at
// the drop point on the page.
TEST_F(CanvasEventsTest, APhotoDroppedOnATurnedFrameTargetsItsUnturnedPicture) {
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"1500\" TOP=\"1500\" WIDTH=\"2600\" HEIGHT=\"2400\" WIDTH2=\"2000\" "
                                      "HEIGHT2=\"1500\" ROTATION=\"30\" BORDERWIDTH=\"0.0\"/>");
    picture(QStringLiteral("Photos/Wide.jpg"), QColor(40, 160, 90), "JPG", 3000, 2000);
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main);
    ASSERT_TRUE(main.frmPicPageRot.Exists(1));
    platform::PictureBox& drawing = main.picPageRot(1);
    dropThumb(main, QStringLiteral("Wide.jpg"), drawing, QPoint(drawing.widget()->width() / 2, drawing.widget()->height() / 2));

    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.iTargetIndex, 1);
    ASSERT_TRUE(main.picPage.Exists(1)) << "the hidden unturned picture is prepared";
    const platform::Image& pic = main.picPage(1);
    const platform::PictureBox& unturned = main.frmPicPage(1);
    EXPECT_EQ(pic.Parent(), static_cast<const platform::Container*>(&unturned));
    EXPECT_NEAR(pic.WidthTwips(), unturned.WidthTwips(), 1);
    EXPECT_NEAR(pic.WidthTwips() / pic.HeightTwips(), 2000.0 / 1500.0, 0.02) << "the unturned proportions";
    editor.cmdCancel_Click();
    // A double click on the drawing picks the turned frame up.
    dragtest::send(drawing.widget(), QEvent::MouseButtonDblClick, drawing.widget()->mapToGlobal(QPoint(3, 3)), Qt::LeftButton,
                   Qt::LeftButton);
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PRP1"));
    main.TP_Update();
    EXPECT_TRUE(errors.empty());
}

// What a placement does when it cannot go through: a photo that cannot be stored keeps the editor
// open with the user's picture and changes nothing in the album; an unreadable file closes the editor; a
// new drop while an edit is open asks first; Cancel takes an empty frame's new picture control away.
TEST_F(CanvasEventsTest, APlacementThatCannotGoThroughChangesNothing) {
    frmVendaro& main = openAlbum("W", "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    picture(QStringLiteral("Photos/One.jpg"), QColor(200, 60, 30), "JPG", 1500, 1000);
    picture(QStringLiteral("Photos/Two.jpg"), QColor(30, 60, 200), "JPG", 1500, 1000);
    writeFile(data.path() + QStringLiteral("/Photos/Broken.jpg"), "not a picture");
    main.SetFolderView(data.path() + QStringLiteral("/Photos"));
    showPage(main);
    platform::PictureBox& frame = main.frmPicPage(1);
    const QPoint centre(frame.widget()->width() / 2, frame.widget()->height() / 2);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    // The JPEG cannot be written: the editor stays with its picture, the album is as it was.
    dropThumb(main, QStringLiteral("One.jpg"), frame, centre);
    ASSERT_TRUE(editor.Visible());
    ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
    const int undoBefore = iStack;
    {
        testsupport::FailingWrites failing(testsupport::FailingWrites::FilesEndingIn(QStringLiteral(".jpg")));
        editor.cmdOK_Click();
    }
    EXPECT_TRUE(editor.IsLoaded());
    EXPECT_TRUE(editor.doc.HasPicture());
    EXPECT_TRUE(platform::Attr(page(1).child("PICTURE"), "FILE").isEmpty());
    EXPECT_TRUE(arrPic.value(1).isEmpty());
    EXPECT_EQ(iStack, undoBefore);
    EXPECT_TRUE(editor.cmdOK->Enabled()) << "the user may try again";

    // Another drop while the edit is open asks first: No keeps the edit, Yes replaces it.
    testsupport::Dialogs().Reset();
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    dropThumb(main, QStringLiteral("Two.jpg"), frame, centre);
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_TRUE(editor.session.sSourceFile.endsWith(QStringLiteral("One.jpg")));
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    dropThumb(main, QStringLiteral("Two.jpg"), frame, centre);
    EXPECT_TRUE(editor.session.sSourceFile.endsWith(QStringLiteral("Two.jpg")));

    // Cancel: the empty frame's picture control that the drop loaded goes again.
    ASSERT_TRUE(main.picPage.Exists(1));
    main.picPage(1).SetPicture(QImage());
    editor.cmdCancel_Click();
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_FALSE(main.picPage.Exists(1));

    // An unreadable file: the message, and the editor closed.
    testsupport::Dialogs().Reset();
    EXPECT_FALSE(placementflow::ProcessPicture(data.path() + QStringLiteral("/Photos\\Broken.jpg"), 1, 3000, 2000));
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_FALSE(editor.IsLoaded());

    // A frame of no height is refused, not measured with what the last picture left.
    EXPECT_FALSE(placementflow::ProcessPicture(data.path() + QStringLiteral("/Photos\\One.jpg"), 1, 3000, 0));
    EXPECT_EQ(editor.session.fFrameRatio, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmPictureProcessor:ProcessPicture"));
}

// The editor's other targets, entered as the browser's commands will enter them: a new background
// for the page, one picture over the two pages of a spread, and a browser file edited and saved back
// in its own format.
TEST_F(CanvasEventsTest, BackgroundPanoramaAndEditedFileAreStoredWhereTheyBelong) {
    frmVendaro& main = openAlbum();
    const QString wide = picture(QStringLiteral("Photos/Wide.jpg"), QColor(90, 140, 200), "JPG", 6000, 2000);
    showPage(main);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    // A new background: the page's proportion is cut, then the picture goes to the library at the
    // page's size at the working resolution.
    const QString backgrounds = GetBGPath(iCurPage);
    QDir().mkpath(platform::NativePath(backgrounds));
    ASSERT_TRUE(placementflow::ProcessPicture(wide, 0, 0, 0));
    EXPECT_EQ(editor.session.okMode, placement::OkMode::Cut);
    editor.cmdOK_Click();
    ASSERT_EQ(editor.session.okMode, placement::OkMode::Background);
    editor.cmdOK_Click();
    EXPECT_FALSE(editor.IsLoaded());
    const QImage background(platform::NativePath(backgrounds + QStringLiteral("01.jpg")));
    ASSERT_FALSE(background.isNull());
    const int dpi = editor.session.iLocalDPI;
    EXPECT_EQ(background.size(), QSize(int(std::floor(dpi * iPageWidthMM / 25.4)), int(std::floor(dpi * iPageHeightMM / 25.4))));

    // A panorama over pages 2 and 3, one undo step for both halves, cut in the middle.
    const int16_t left = int16_t(iMaxPic + 1), right = int16_t(2 * iMaxPic + 1);
    const int undoBefore = iStack;
    ASSERT_TRUE(placementflow::ProcessPanoramicPicture(wide, left, right));
    editor.cmdOK_Click(); // the cut to the spread's proportion
    editor.cmdOK_Click(); // the two halves
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_EQ(iStack, undoBefore + 1);
    const pugi::xml_node l = page(2).child("PICTURE"), r = page(3).child("PICTURE");
    ASSERT_TRUE(l && r);
    const QImage lp(platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + platform::Attr(l, "FILE")));
    const QImage rp(platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + platform::Attr(r, "FILE")));
    EXPECT_NE(platform::Attr(l, "FILE"), platform::Attr(r, "FILE"));
    EXPECT_NEAR(lp.width(), rp.width(), 1);
    EXPECT_EQ(lp.height(), rp.height());
    EXPECT_EQ(platform::Attr(l, "SOURCE"), wide);
    for (const pugi::xml_node& half : {l, r}) { // each half covers its page
        EXPECT_EQ(platform::Attr(half, "LEFT"), QStringLiteral("0"));
        EXPECT_NEAR(platform::Attr(half, "WIDTH").toDouble(), lPageWidth, lPageWidth / 100.0);
        EXPECT_NEAR(platform::Attr(half, "HEIGHT").toDouble(), lPageHeight, lPageHeight / 100.0);
    }

    // A GIF of the browser edited: saved back as a JPEG beside it, the GIF left alone.
    const QString gif = data.path() + QStringLiteral("/Photos/Logo.gif");
    writeFile(gif, testsupport::PlainGif(200, 100, qRgb(250, 200, 0)));
    const QByteArray gifBefore = [&] {
        QFile f(gif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(placementflow::EditPicture(gif));
    EXPECT_EQ(editor.session.okMode, placement::OkMode::SaveFile);
    editor.cmdMirror1->SetValue(true);
    editor.cmdOK_Click();
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_TRUE(QFile::exists(data.path() + QStringLiteral("/Photos/Logo.jpg")));
    QFile g(gif);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), gifBefore);
    EXPECT_TRUE(errors.empty());
}

} // namespace
