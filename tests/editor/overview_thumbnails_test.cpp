// What the overview shows of each page, read from the screen's pixels of the page strip: pages added
// by Edit > Add or Remove Pages with the shipped layouts (spreads too, each with its bitmaps), the
// texts of an album saved and opened again with File > Open, and no guide line of a drag in a tile
// or a page bitmap.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "dialogs/frm_pages.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>

namespace {

using namespace modGlobal;

constexpr QRgb kPaper = qRgb(0xFF, 0xFF, 0x80); // PAPERCOLOR "FFFF80"

class OverviewThumbnailsTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmPages]"}, "sCoverChanged=The cover changed.");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::Dialogs().Reset();
        platform::SetPopupMenuHook({});
        sDataFolder.clear();
        sStylesFile.clear();
        sStyles2File.clear();
        MainWindowTest::TearDown();
    }
    // The shipped layouts, in the user's files of the test's folder (the editor moves them).
    void useShippedLayouts() {
        sDataFolder = QStringLiteral(DATA_FOLDER_DIR "/");
        sStylesFile = dir.filePath(QStringLiteral("Styles.xml"));
        sStyles2File = dir.filePath(QStringLiteral("Styles2.xml"));
        for (const QString& f : {sStylesFile, sStyles2File}) {
            QFile::remove(f);
            ASSERT_TRUE(QFile::copy(sDataFolder + QStringLiteral("Styles.xml"), f));
        }
    }
    // An album of `pages` pages on the paper colour, each holding `content`, written into the albums
    // root; its path.
    QString writeBook(const QString& name, int pages, const QByteArray& content) {
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(pages) + "A4\" COVER=\"B\" VERSION=\"3.7v\" PAPERCOLOR=\"FFFF80\">";
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFF80\">" + content + "</PAGE>";
        xml += "</ALBUM>";
        const QString path = folder + u'/' + name + QStringLiteral(".aml");
        writeFile(platform::NativePath(path), xml);
        return path;
    }
    // File > Open through its file dialog, as the user opens an album.
    void openFromMenu(frmVendaro& main, const QString& path) {
        testsupport::Dialogs().textAnswers.push_back(path);
        main.Menu(QStringLiteral("mnuOpen"))->Click();
    }
    // The page strip as the screen shows it, and page p's rectangle in it.
    static QImage strip(frmVendaro& main) { return main.picSlidePage->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRect shownRect(frmVendaro& main, int p) {
        return QRect(main.frmPage(p).widget()->mapTo(main.picSlidePage->widget(), QPoint(0, 0)), main.frmPage(p).widget()->size());
    }
    // A point of page p in the strip, from layout units.
    static QPoint at(frmVendaro& main, int p, double left, double top) {
        const QRect r = shownRect(main, p);
        return r.topLeft() + QPoint(int(left * r.width() / lPageWidth), int(top * r.height() / lPageHeight));
    }
    // A book of 15 spreads whose spread 3 holds two empty frames side by side, opened with File >
    // Open and spread 3 shown in the page view; its folder.
    QString openGuidedSpread(frmVendaro& main) {
        const QString name = QStringLiteral("Guided"), folder = sAlbumsRoot + name, path = folder + u'/' + name + QStringLiteral(".aml");
        QDir().mkpath(platform::NativePath(folder));
        const QByteArray frames = "<PICTURE LEFT=\"1000\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"2500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>"
                                  "<PICTURE LEFT=\"6000\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"2500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>";
        QByteArray xml = "<ALBUM PAGETYPE=\"15C4_2\" COVER=\"SP\" VERSION=\"3.7v\" PAPERCOLOR=\"FFFF80\">";
        for (int p = 1; p <= 15; ++p)
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFF80\">" + (p == 3 ? frames : QByteArray()) + "</PAGE>";
        xml += "<COVER NR=\"1\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>";
        writeFile(platform::NativePath(path), xml);
        openFromMenu(main, path);
        EXPECT_EQ(iPages, 15);
        main.optPage(3).SetValue(true);
        iCurPage = 3;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        EXPECT_TRUE(main.bPageShown);
        return folder;
    }
    // A press or a release at a point of the window sent to it as the screen sends it: Qt gives it to
    // the control under the pointer, or to the one pressed while it is held.
    static void throughWindow(QWidget* top, QPoint at, QEvent::Type type) {
        ASSERT_TRUE(top->windowHandle()) << "the main window is on the screen";
        const QPoint global = top->mapToGlobal(at);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(global), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &e);
    }
    // The pixels in the guide lines' colours (the pages here show none of them).
    static int guidePixels(const QImage& image, const QRect& within) {
        int n = 0;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                n += c == 0xFF0000 || c == 0x00FF00 || c == 0x0000FF;
            }
        return n;
    }
    // Spread 3 as the page view, the overview's tile and its bitmap show it, without a guide line.
    void expectNoGuideLines(frmVendaro& main, const QString& folder) {
        const QImage page = main.frmPage(3).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(guidePixels(page, page.rect()), 0) << "the page view shows no guide line";
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        ASSERT_TRUE(main.bOverviewShown);
        EXPECT_EQ(guidePixels(strip(main), shownRect(main, 3)), 0) << "the overview's tile shows no guide line";
        const QImage written(platform::NativePath(folder + u'/' + PageBitmapFile(3)));
        ASSERT_FALSE(written.isNull()) << "3_.bmp written as the overview opened";
        EXPECT_EQ(guidePixels(written.convertToFormat(QImage::Format_RGB32), written.rect()), 0) << "the page bitmap holds no guide line";
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

// "Add 5 sheets" on a 40-page A4 book: ten new pages, each laid out with a layout of the library and
// shown with it in the overview at once, on the paper colour, as an opened page would be drawn.
TEST_F(OverviewThumbnailsTest, PagesAddedFromTheDialogShowTheirLayoutsInTheOverviewAtOnce) {
    frmVendaro& main = loadSized();
    useShippedLayouts();
    ASSERT_TRUE(open(QStringLiteral("Forty"), writeBook(QStringLiteral("Forty"), 40, {})));
    ASSERT_GT(iStyleCount, 0) << "the library's layouts for the format";
    errors.clear();
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            EXPECT_EQ(pages->optChangePages(0).Caption(), QStringLiteral("Add 5 sheets"));
            pages->optChangePages(0).SetValue(true);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 50);
    const QImage shown = strip(main);
    for (int p = 41; p <= 50; ++p) {
        SCOPED_TRACE(p);
        const pugi::xml_node page = ChildAt(domAlbum.documentElement(), p - 1);
        ASSERT_TRUE(page.child("PICTURE") || page.child("TEXT")) << "the page took a layout";
        const QRect r = shownRect(main, p);
        // The strip shows the page there, not the face of its button: the paper inside the corner,
        // and the layout's frames somewhere on it.
        EXPECT_EQ(shown.pixel(at(main, p, 120, 120)), kPaper);
        int frames = 0;
        for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
            for (int x = r.left() + 2; x < r.right() - 2; ++x) frames += shown.pixel(x, y) != kPaper;
        EXPECT_GT(frames, r.width() * r.height() / 20) << "the layout's frames";
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// Pages added from the dialog join the overview beside the pages it shows, which keep their canvases
// and the pictures drawn on them: the overview follows the addition without being built again whole.
TEST_F(OverviewThumbnailsTest, PagesAddedFromTheDialogLeaveThePagesShownAsTheyAre) {
    frmVendaro& main = loadSized();
    const QString path = writeBook(QStringLiteral("Twenty"), 20,
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" FONT=\"Arial\" SIZE=\"60pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"1000\" TOP=\"1000\" WIDTH=\"6000\" HEIGHT=\"2500\">Words</TEXT>");
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 20);
    std::vector<const QWidget*> canvases;
    std::vector<qint64> drawn;
    for (int p = 1; p <= 20; ++p) {
        canvases.push_back(main.frmPage(p).widget());
        drawn.push_back(main.frmPage(p).Picture().cacheKey());
    }
    ASSERT_FALSE(main.frmPage(1).Picture().isNull()) << "the overview draws its pages";
    errors.clear();
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            pages->optChangePages(0).SetValue(true);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 30);
    for (int p = 1; p <= 20; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(main.frmPage(p).widget(), canvases[p - 1]);
        EXPECT_EQ(main.frmPage(p).Picture().cacheKey(), drawn[p - 1]) << "not drawn again";
    }
    const QImage shown = strip(main);
    for (int p = 21; p <= 30; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(main.frmPage.Exists(p));
        EXPECT_EQ(shown.pixel(at(main, p, 120, 120)), kPaper) << "the new page on the album's paper";
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// A black text on each page shows in the overview, and again from the page bitmaps saved with the
// album once it is opened again; its page view shows it too.
TEST_F(OverviewThumbnailsTest, AnAlbumSavedAndOpenedAgainShowsItsTextsInTheOverview) {
    frmVendaro& main = loadSized();
    const QString path = writeBook(QStringLiteral("Words"), 24,
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" FONT=\"Arial\" SIZE=\"60pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"1000\" TOP=\"1000\" WIDTH=\"6000\" HEIGHT=\"2500\">Words</TEXT>"
                                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" FONT=\"Arial\" SIZE=\"40pt\" EMPH=\"BOLD\" "
                                   "LEFT=\"200\" TOP=\"3600\" WIDTH=\"1500\" HEIGHT=\"1900\">Up</TEXT>");
    const auto ink = [&main](const QImage& shown, int p, QRectF units) {
        int n = 0;
        const QPoint from = at(main, p, units.left(), units.top()), to = at(main, p, units.right(), units.bottom());
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x < to.x(); ++x) n += qGray(shown.pixel(x, y)) < 80;
        return n;
    };
    const QRectF upright(1000, 1000, 6000, 2500), turned(200, 3600, 1500, 1900);
    const auto expectTexts = [&](const char* when) {
        const QImage shown = strip(main);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_GT(ink(shown, p, upright), 20) << when << ", page " << p;
            EXPECT_GT(ink(shown, p, turned), 0) << when << ", page " << p << ", the turned text";
            EXPECT_EQ(ink(shown, p, QRectF(7300, 300, 400, 400)), 0) << when << ", page " << p << ", beside the texts";
            EXPECT_EQ(shown.pixel(at(main, p, 7500, 500)), kPaper) << when << ", page " << p;
        }
    };
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 24);
    expectTexts("opened");
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);
    ASSERT_TRUE(QFile::exists(platform::NativePath(sAlbumsRoot + QStringLiteral("Words/1.bmp"))));
    main.Menu(QStringLiteral("mnuClose"))->Click();
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 24);
    ASSERT_TRUE(main.frmPage(1).Picture().width() > 0) << "shown from its saved bitmap";
    expectTexts("opened again");
    // The page view lays the same text out.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_TRUE(main.txtPage.Exists(ControlIndex(1, 1, iMaxTxt)));
    EXPECT_TRUE(main.txtPage(ControlIndex(1, 1, iMaxTxt)).Visible());
    EXPECT_TRUE(errors.empty()) << reported();
}

// A frame moved with Move or Resize over its neighbour, committed by a click on the neighbour, then
// Undo, Redo, Undo: the overview's tile of the spread and the bitmap written as the overview opens
// hold the page alone, none of the red or green of the drag's guide lines.
TEST_F(OverviewThumbnailsTest, AMovedFramesGuideLinesReachNeitherTheTileNorTheBitmap) {
    frmVendaro& main = loadSized();
    const QString folder = openGuidedSpread(main);
    errors.clear();
    const int first = ControlIndex(3, 1, iMaxPic), second = ControlIndex(3, 2, iMaxPic);
    ASSERT_TRUE(main.frmPicPage.Exists(first) && main.frmPicPage.Exists(second));
    // Right-click > Move or Resize on the first frame.
    platform::SetPopupMenuHook([&main](platform::MenuItem& menu) {
        if (menu.Name() == QStringLiteral("mnuPopupFigure")) main.Menu(QStringLiteral("mnuMoveFigure"))->Click();
    });
    dragtest::press(main.frmPicPage(first), Qt::RightButton);
    dragtest::releaseOver(main.frmPicPage(first), main.frmPicPage(first), {}, Qt::RightButton);
    platform::SetPopupMenuHook({});
    ASSERT_FALSE(main.picDyn->Tag().isEmpty()) << "the frame is held";
    // Dragged 230 pixels right in ten moves, over the second frame: the frame follows the pointer, so
    // each move lies 23 pixels right of the grab point again.
    platform::PictureBox& held = *main.picDyn;
    const double leftBefore = held.Left();
    dragtest::press(held, Qt::LeftButton, QPoint(10, 10));
    for (int k = 0; k < 10; ++k) dragtest::moveOver(held, held, QPoint(10 + 23, 10));
    dragtest::releaseOver(held, held, QPoint(10, 10));
    ASSERT_GT(held.Left(), leftBefore + 200 * iTwipsPerPixelX) << "the frame moved";
    // A click on the strip of the second frame left uncovered commits the move. The press brings the
    // moved frame to the front and builds the pressed one again, so the click goes through the window
    // as the screen's does: the release reaches whatever lies under the pointer then.
    QWidget* other = main.frmPicPage(second).widget();
    const QPoint uncovered = other->mapTo(other->window(), QPoint(2, other->height() / 2));
    QWidget* top = other->window();
    throughWindow(top, uncovered, QEvent::MouseButtonPress);
    throughWindow(top, uncovered, QEvent::MouseButtonRelease);
    ASSERT_TRUE(main.picDyn->Tag().isEmpty()) << "the move committed";
    {
        const QImage page = main.frmPage(3).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(guidePixels(page, page.rect()), 0) << "no guide line is left on the page by the click";
    }
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    main.Menu(QStringLiteral("mnuRedo"))->Click();
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    expectNoGuideLines(main, folder);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A frame's drag cut short by Undo while the button is held: the undo builds the spread again, the
// control pressed with it, so the release never reaches it; the spread built again, and its tile and
// bitmap in the overview, hold no line of the drag.
TEST_F(OverviewThumbnailsTest, AGuideLineOfADragCutShortByUndoGoesWithThePageBuiltAgain) {
    frmVendaro& main = loadSized();
    const QString folder = openGuidedSpread(main);
    errors.clear();
    const int first = ControlIndex(3, 1, iMaxPic);
    ASSERT_TRUE(main.frmPicPage.Exists(first));
    // The first frame dragged 20 pixels down: the step to undo.
    dragtest::press(main.frmPicPage(first), Qt::LeftButton, QPoint(10, 10));
    dragtest::moveOver(main.frmPicPage(first), main.frmPicPage(first), QPoint(10, 30));
    dragtest::releaseOver(main.frmPicPage(first), main.frmPicPage(first), QPoint(10, 30));
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuUndo"))->Enabled()) << "the drag is an undo step";
    // Pressed again and moved, the lines lie along it; Undo with the button still held.
    QWidget* frame = main.frmPicPage(first).widget();
    QWidget* top = frame->window();
    const QPoint from = frame->mapTo(top, QPoint(10, 10)), to = from + QPoint(15, 0);
    throughWindow(top, from, QEvent::MouseButtonPress);
    throughWindow(top, to, QEvent::MouseMove);
    ASSERT_TRUE(main.HelpLines.Exists(1) && main.HelpLines(1).Visible()) << "the drag's lines are shown";
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    throughWindow(top, to, QEvent::MouseButtonRelease);
    expectNoGuideLines(main, folder);
    EXPECT_TRUE(errors.empty()) << reported();
}

// Edit > Add or Remove Spreads... > Add 5 spreads on a book of 30 spreads, the spine's message
// answered: every spread added shows its layout's frames on its tile at once, the first added too,
// and after File > Save each has both its bitmaps, drawn with the frames.
TEST_F(OverviewThumbnailsTest, EverySpreadAddedFromTheDialogHasItsTileAndItsBitmaps) {
    frmVendaro& main = loadSized();
    useShippedLayouts();
    const QString name = QStringLiteral("Spreads"), folder = sAlbumsRoot + name, path = folder + u'/' + name + QStringLiteral(".aml");
    QDir().mkpath(platform::NativePath(folder));
    QByteArray xml = "<ALBUM PAGETYPE=\"30C4_2\" COVER=\"SP\" VERSION=\"3.7v\" PAPERCOLOR=\"FFFF80\">";
    for (int p = 1; p <= 30; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFF80\"/>";
    xml += "<COVER NR=\"5\" PAPERCOLOR=\"FFFFFF\"/></ALBUM>";
    writeFile(platform::NativePath(path), xml);
    openFromMenu(main, path);
    ASSERT_EQ(iPages, 30);
    ASSERT_GT(iStyleCount, 0) << "the library's layouts for the format";
    testsupport::Dialogs().Reset();
    errors.clear();
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            EXPECT_EQ(pages->optChangePages(2).Caption(), QStringLiteral("Add 5 spreads"));
            pages->optChangePages(2).SetValue(true);
            pages->optChangePages_Click(2);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(iPages, 35);
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << "the spine's message";
    EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, QStringLiteral("The cover changed."));
    // The frames of a page, in layout units, as its document element holds them.
    const auto framesOf = [](int p) {
        std::vector<QRect> frames;
        for (pugi::xml_node e : ChildAt(domAlbum.documentElement(), p - 1).children())
            if (std::string_view(e.name()) == "PICTURE" || std::string_view(e.name()) == "TEXT")
                frames.emplace_back(platform::Attr(e, "LEFT").toInt(), platform::Attr(e, "TOP").toInt(),
                                    platform::Attr(e, "WIDTH").toInt(), platform::Attr(e, "HEIGHT").toInt());
        return frames;
    };
    // The share of a picture's pixels inside a frame (inset by a tenth) that are not the paper.
    const auto drawnShare = [](const QImage& image, QRect units) {
        const QRect inner = units.adjusted(units.width() / 10, units.height() / 10, -units.width() / 10, -units.height() / 10);
        const int x0 = inner.left() * image.width() / lPageWidth, x1 = inner.right() * image.width() / lPageWidth;
        const int y0 = inner.top() * image.height() / lPageHeight, y1 = inner.bottom() * image.height() / lPageHeight;
        int drawn = 0, all = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++all) drawn += (image.pixel(x, y) & 0xFFFFFF) != (kPaper & 0xFFFFFF);
        return all ? double(drawn) / all : 0.0;
    };
    const QImage shown = strip(main);
    for (int p = 31; p <= 35; ++p) {
        SCOPED_TRACE(p);
        const std::vector<QRect> frames = framesOf(p);
        ASSERT_FALSE(frames.empty()) << "the spread took a layout";
        const QImage tile = shown.copy(shownRect(main, p));
        EXPECT_EQ(tile.pixel(tile.width() / 2, 2), kPaper) << "the tile shows the spread on its paper";
        for (const QRect& f : frames) EXPECT_GT(drawnShare(tile, f), 0.5) << "every spread added is drawn on its tile, with its frames";
    }
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);
    for (int p = 31; p <= 35; ++p)
        for (const QString& file : {PageBitmapFile(p), CommittedPageBitmapFile(p)}) {
            SCOPED_TRACE(file.toStdString());
            const QImage bitmap(platform::NativePath(folder + u'/' + file));
            ASSERT_FALSE(bitmap.isNull()) << "every spread added has its bitmaps after the save";
            const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB32);
            for (const QRect& f : framesOf(p)) EXPECT_GT(drawnShare(rgb, f), 0.5) << "the bitmap is drawn with the frames";
        }
    EXPECT_TRUE(errors.empty()) << reported();
}

} // namespace
