// The main window's shell: menu tree and texts, tool bar, tabs, panes, the overview and thumbnail
// grids, and the main-window link.
#include "editor/frm_vendaro.h"
#include "main_window_fixture.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "app/win_version.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/album_build.h"
#include "canvas/view_state.h"
#include "platform/settings.h"
#include "support/modal_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <functional>
#include <set>

namespace {

using namespace modGlobal;
using namespace frmVendaroLayout;
using namespace startuptest;

// --- pane arithmetic -----------------------------------------------------------------------------

TEST(FrmVendaroPanes, PanesFollowTheFolderBoxInBothPositions) {
    using R = std::optional<QRect>;
    // An empty optional means that the layout gives no rectangle for that pane. It compares equal
    // only to another empty optional, so a zero-sized or negative rectangle in its place would
    // fail the test.
    const R none;
    // Left column, first row: the strip is 4000 + 2 * 30 = 4060 wide and 8000 - 600 = 7400 high.
    // The folder box starts at 600 + 360 = 960 and ends at 2960, where the 100 thick splitter
    // begins. The thumbnails run from 3060 to 30 above the bottom, so 4910 high. The editor begins
    // behind the other splitter at 4160 and takes the remaining 7840. At a window width of 4100
    // that start lies outside, hence no editor rectangle.
    const struct {
        const char* what;
        PaneInput in;
        // Top band: the strip is 360 + 2000 + 30 = 2390 high and as wide as the window. The
        // thumbnails now sit right of the folder box, from 4030 + 100 = 4130 to 30 before the
        // right edge, so 7840 wide, and the editor takes what is left below 3090. When the
        // thumbnails have no room the editor gets no rectangle either, although height remains.
        // With thumbnails off the editor covers the whole area under the tool bar in both
        // positions, while the other rectangles are still computed.
        R tabStrip2, picResize, picResizeH, picThumb, picResizeV, tabStrip1;
    } cases[] = {
        {"left column", {12000, 8000, 600, 30, 360, 4000, 2000, 0, true, false},
         QRect(0, 600, 4060, 7400), QRect(30, 960, 4000, 2000), QRect(30, 2960, 4000, 100),
         QRect(30, 3060, 4000, 4910), QRect(4060, 600, 100, 7400), QRect(4160, 600, 7840, 7400)},
        {"left column as wide as the window", {4100, 8000, 600, 30, 360, 4000, 2000, 0, true, false},
         QRect(0, 600, 4060, 7400), QRect(30, 960, 4000, 2000), QRect(30, 2960, 4000, 100),
         QRect(30, 3060, 4000, 4910), QRect(4060, 600, 100, 7400), none},
        {"folder box reaching the bottom", {12000, 3000, 600, 30, 360, 4000, 2000, 0, true, false},
         QRect(0, 600, 4060, 2400), QRect(30, 960, 4000, 2000), QRect(30, 2960, 4000, 100), none,
         QRect(4060, 600, 100, 2400), QRect(4160, 600, 7840, 2400)},
        {"thumbnails off", {12000, 8000, 600, 30, 360, 4000, 2000, 0, false, false},
         QRect(0, 600, 4060, 7400), QRect(30, 960, 4000, 2000), QRect(30, 2960, 4000, 100),
         QRect(30, 3060, 4000, 4910), QRect(4060, 600, 100, 7400), QRect(0, 600, 12000, 7400)},
        {"inner splitter dragged", {12000, 8000, 600, 30, 360, 4000, 2000, 0, true, true},
         QRect(0, 600, 4060, 7400), QRect(30, 960, 4000, 2000), QRect(30, 2960, 4000, 100),
         QRect(30, 3060, 4000, 4910), QRect(4060, 600, 100, 7400), none},
        {"no tool bar", {12000, 8000, 0, 30, 360, 4000, 2000, 0, true, false},
         QRect(0, 0, 4060, 8000), QRect(30, 360, 4000, 2000), QRect(30, 2360, 4000, 100),
         QRect(30, 2460, 4000, 5510), QRect(4060, 0, 100, 8000), QRect(4160, 0, 7840, 8000)},
        {"top band", {12000, 8000, 600, 30, 360, 4000, 2000, 1, true, false},
         QRect(0, 600, 12000, 2390), QRect(30, 960, 4000, 2000), QRect(0, 2990, 12000, 100),
         QRect(4130, 960, 7840, 2000), QRect(4030, 960, 100, 2000), QRect(0, 3090, 12000, 4910)},
        {"top band, folder box reaching the right edge", {4100, 8000, 600, 30, 360, 4000, 2000, 1, true, false},
         QRect(0, 600, 4100, 2390), QRect(30, 960, 4000, 2000), QRect(0, 2990, 4100, 100), none,
         QRect(4030, 960, 100, 2000), none},
        {"top band, thumbnails off", {12000, 8000, 600, 30, 360, 4000, 2000, 1, false, false},
         QRect(0, 600, 12000, 2390), QRect(30, 960, 4000, 2000), QRect(0, 2990, 12000, 100),
         QRect(4130, 960, 7840, 2000), QRect(4030, 960, 100, 2000), QRect(0, 600, 12000, 7400)},
        {"unknown position", {12000, 8000, 600, 30, 360, 4000, 2000, 2, true, false}, none, none, none, none, none,
         none},
    };
    // The expectations do not stop the loop, so one run reports the differing panes of all rows,
    // with the trace naming the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PaneRects r = LayoutPanes(c.in);
        EXPECT_EQ(r.tabStrip2, c.tabStrip2);
        EXPECT_EQ(r.picResize, c.picResize);
        EXPECT_EQ(r.picResizeH, c.picResizeH);
        EXPECT_EQ(r.picThumb, c.picThumb);
        EXPECT_EQ(r.picResizeV, c.picResizeV);
        EXPECT_EQ(r.tabStrip1, c.tabStrip1);
    }
}

// Width and height are raised independently: 4000 x 200 keeps its width and only the height grows
// to 500. A box exactly at 1500 x 500 stays as it is.
TEST(FrmVendaroPanes, TheFolderBoxIsHeldAtItsMinimum) {
    EXPECT_EQ(MinimumFolderBox(QSize(1000, 300)), QSize(1500, 500));
    EXPECT_EQ(MinimumFolderBox(QSize(1500, 500)), QSize(1500, 500));
    EXPECT_EQ(MinimumFolderBox(QSize(4000, 200)), QSize(4000, 500));
}

// The setting has to survive a change of locale: it is written with a point, yet a value stored
// with a comma must still be read.
TEST(FrmVendaroPanes, RatiosAreStoredWithAPointAndReadWithEither) {
    EXPECT_EQ(RatioToText(0.25f), QStringLiteral("0.25"));
    EXPECT_EQ(RatioFromText(QStringLiteral("0.5")), 0.5f);
    EXPECT_EQ(RatioFromText(QStringLiteral("0,5")), 0.5f);
    // Exact equality on purpose: the text must carry enough digits to give back the same float.
    // Six decimals, 0.333333, would already read as a different value and the splitter position
    // would creep with each save and load.
    EXPECT_EQ(RatioFromText(RatioToText(1.0f / 3)), 1.0f / 3);
    // Unreadable or empty text gives an empty optional rather than 0, so a caller can tell a
    // missing setting from a real ratio of zero.
    EXPECT_FALSE(RatioFromText(QStringLiteral("half")).has_value());
    EXPECT_FALSE(RatioFromText(QString()).has_value());
    // A ratio is a part of the window.
    const struct {
        const char* stored;
        // Readable values are clamped to 0..1, and that includes a spelt-out infinity.
        // Not-a-number has no place in the range and is refused. 1e40 is refused too, because it
        // exceeds the largest float, about 3.4e38, and so fails the conversion instead of being
        // clamped.
        std::optional<float> read;
    } bounded[] = {{"5000", 1.0f}, {"1000", 1.0f}, {"1", 1.0f}, {"-2", 0.0f}, {"inf", 1.0f},
                   {"-inf", 0.0f}, {"nan", std::nullopt}, {"1e40", std::nullopt}};
    for (const auto& c : bounded) EXPECT_EQ(RatioFromText(QString::fromLatin1(c.stored)), c.read) << c.stored;
}

// --- grids ---------------------------------------------------------------------------------------

TEST(FrmVendaroGrids, PagesFillTheOverviewRowByRow) {
    // The scroll bar's width is taken off before dividing: (417 - 17) / 100 gives 4 columns, while
    // 399 / 100 is cut to 3. Ten pages in 4 columns need 3 rows, hence a sheet of 400 x 360. The
    // sheet is as wide as its columns even when the pages do not fill one row, as with 2 pages on
    // a 300 wide sheet.
    const struct {
        const char* what;
        int inner, scrollBar, w, h, pages;
        int columns;
        // With no pages the height depends on the columns: 120 for four, 0 for one. This agrees
        // with (pages - 1) / columns + 1 rows in truncating integer division, since -1 / 4 is 0
        // but -1 / 1 is -1. With zero columns the sheet is a default QSize, which Qt treats as
        // invalid and which differs from a sheet of zero height.
        QSize sheet;
        std::vector<QPoint> cells;
    } cases[] = {
        {"10 pages in 4 columns", 417, 17, 100, 120, 10, 4, QSize(400, 360),
         {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {0, 120}, {100, 120}, {200, 120}, {300, 120}, {0, 240}, {100, 240}}},
        {"a fraction of a column is dropped", 416, 17, 100, 120, 2, 3, QSize(300, 120), {{0, 0}, {100, 0}}},
        {"narrower than a cell", 99, 0, 100, 120, 3, 0, QSize(), {}},
        {"no cell size", 400, 0, 0, 120, 3, 0, QSize(), {}},
        {"no pages, several columns", 400, 0, 100, 120, 0, 4, QSize(400, 120), {}},
        {"no pages, one column", 150, 0, 100, 120, 0, 1, QSize(100, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PageGrid g = ArrangeGrid(c.inner, c.scrollBar, c.w, c.h, c.pages);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.sheet, c.sheet);
        EXPECT_EQ(g.cells, c.cells);
    }
}

TEST(FrmVendaroGrids, ThumbnailCountsRoundHalvesToEvenAndNeverFallBelowOne) {
    // The pane is given in twips and the cell in pixels, with 15 twips to the pixel. 3750 twips
    // are 250 pixels or 2.5 cells, which rounds to 2, while 5250 twips are 3.5 cells and round to
    // 4. 4400 twips are about 2.93 cells and give 3, so the count is rounded, not cut. A cell size
    // of zero gives no count at all instead of a division by zero.
    const struct {
        double twips;
        int cell;
        std::optional<int> count;
    } cases[] = {
        {3000, 100, 2}, {3750, 100, 2}, {5250, 100, 4}, {4400, 100, 3}, {3000, 0, std::nullopt},
        {500, 100, 1}, {0, 100, 1}, // narrower than a cell: still one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(ThumbCount(c.twips, c.cell, 15.0), c.count);
    }
}

// --- the loaded window ---------------------------------------------------------------------------

class FrmVendaroWindowTest : public mainwindowtest::MainWindowTest {
protected:
    // An unknown name raises in Menu(), so a misspelt item fails the test instead of yielding an
    // empty caption.
    static QString caption(frmVendaro& main, const char* name) { return main.Menu(QString::fromLatin1(name))->Caption(); }
};

TEST_F(FrmVendaroWindowTest, MenusCarryTheLoadedTexts) {
    frmVendaro& main = load();
    // The expected captions are partly literals and partly the loaded text variables themselves.
    // The variables tie an item to the text it shares with another menu, whatever wording that
    // text has.
    const struct {
        const char* item;
        QString caption;
    } cases[] = {
        {"mnuFile", QStringLiteral("&File")},
        {"mnuExit", QStringLiteral("E&xit\tAlt+F4")},
        {"mnuSite", QStringLiteral("Vendaro &Website")},
        {"mnuAbout", QStringLiteral("&About Vendaro")},
        {"mnuTxt2Front", sVendaro_mnuFig2Front_Caption},          // borrowed from the figure pop-up
        {"mnuMirror1", sVendaro_mnuMirStyleHor_Caption},
        {"mnuDelPage", sVendaro_mnuDeletePage_Caption},
        {"mnuRotTextBox1", QStringLiteral("Rotate 90° Clock&wise")}, // key spelt in another case
        {"mnuCutText", QStringLiteral("Cu&t")},
        {"mnuSubOrder(1)", sVendaro_mnuOrderCD_Caption},
        {"mnuColorFixedFigure", sVendaro_mnuChooseFillColor_Caption},
        {"mnuPrices", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(caption(main, c.item), c.caption);
    }
    // Without these two checks the comparisons above would also pass if a shared text had never
    // been loaded, because an empty caption would equal an empty variable.
    EXPECT_FALSE(sVendaro_mnuFig2Front_Caption.isEmpty());
    EXPECT_FALSE(sVendaro_mnuOrderCD_Caption.isEmpty());
}

// Enabled and visible are separate states and are checked on separate lists: the first items may
// be shown in grey, the second must not be shown at all.
TEST_F(FrmVendaroWindowTest, MenusStartDisabledOrHiddenAsBuilt) {
    frmVendaro& main = load();
    for (const char* name : {"mnuSave", "mnuSaveAs", "mnuClose", "mnuBatch1", "mnuPrintPreview", "mnuOrder", "mnuUndo",
                             "mnuRedo", "mnuChangeBinding", "mnuStandardStyle"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(main.Menu(QString::fromLatin1(name))->Enabled());
    }
    for (const char* name : {"mnuPopupThumb", "mnuPopupPage", "mnuPopupText", "mnuPopupfText", "mnuPrices",
                             "mnuDwnldStyles", "mnuPasteObject", "mnuChangeTransparency"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(main.Menu(QString::fromLatin1(name))->Visible());
    }
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuNew"))->Enabled());
    EXPECT_EQ(main.Menu(QStringLiteral("mnuNew"))->Action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(main.Menu(QStringLiteral("mnuCopyPageAll"))->ParentItem(), main.Menu(QStringLiteral("mnuCopyPage")));
}

TEST_F(FrmVendaroWindowTest, TheToolBarHasTwelveButtonsBetweenFourSeparators) {
    frmVendaro& main = load();
    auto& buttons = main.Toolbar1->Buttons();
    ASSERT_EQ(buttons.Count(), 16);
    // Buttons are counted from 1, and separators take up a number like any other button. That
    // leaves 16 - 4 = 12 real buttons, of which four can be used before an album is open.
    const std::set<int> separators{5, 9, 12, 15}, enabled{1, 2, 3, 8};
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons(i).Key(), QStringLiteral("tool%1").arg(i));
        EXPECT_EQ(buttons(i).Style() == platform::tbrSeparator, separators.count(i) == 1);
        // The enabled state is compared for real buttons only; a separator's own state is left
        // open.
        if (!separators.count(i)) { EXPECT_EQ(buttons(i).Enabled(), enabled.count(i) == 1); }
    }
    EXPECT_EQ(buttons(13).Caption(), QStringLiteral("Undo"));
    // Pictures are numbered without the separators: button 13 has three of them before it (5, 9
    // and 12), so it uses picture 10. This is also why the list below holds 12 pictures for 16
    // buttons.
    EXPECT_EQ(buttons(13).Image(), 10);
    EXPECT_EQ(buttons(2).ToolTipText(), sVendaro_toolNew_ToolTipText);
    ASSERT_EQ(main.iml32.Count(), 3);
    EXPECT_EQ(main.iml32(0).ListImages().Count(), 12);
    EXPECT_EQ(main.TabStrip1->Tabs()(1).Key(), QStringLiteral("tab1"));
    EXPECT_EQ(main.TabStrip1->Tabs()(1).Caption(), QStringLiteral("Overview"));
    EXPECT_EQ(main.TabStrip1->Tabs()(2).Caption(), sPage);
    EXPECT_EQ(main.TabStrip2->Tabs()(2).Caption(), sCliparts);
}

// A button out of reach shows its picture in grey, beside the coloured pictures of the others.
TEST_F(FrmVendaroWindowTest, DisabledToolButtonsShowGreyPictures) {
    // The shipped tool bar pictures, as the program folder has them.
    const QString icons = dir.filePath(QStringLiteral("Icons/Toolbar"));
    // The pictures are copied before load(), so that they are in place when the window is built.
    QDir().mkpath(icons);
    for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Icons/Toolbar")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(RESOURCES_DIR "/Icons/Toolbar/") + picture, icons + u'/' + picture);
    frmVendaro& main = load();
    auto& buttons = main.Toolbar1->Buttons();
    // Counts the pixels that are visibly coloured. Nearly transparent pixels, alpha 32 or less,
    // are ignored, and the channels must differ by more than 24, so slight tints from scaling or
    // smoothing still pass as grey. A pixel of (200, 180, 170) counts, since red and blue are 30
    // apart; (120, 120, 120) does not.
    const auto colourful = [](const QImage& image) {
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 32 && std::max({std::abs(c.red() - c.green()), std::abs(c.green() - c.blue()), std::abs(c.red() - c.blue())}) > 24)
                    ++coloured;
            }
        return coloured;
    };
    for (int i : {2, 4, 6, 7, 10, 11, 13, 14, 16}) {
        SCOPED_TRACE(i);
        platform::ToolbarButton& b = buttons(i);
        const QIcon icon = b.Action()->icon();
        // The picture is requested in the mode that matches the button's state, because a QIcon
        // gives a different pixmap for its disabled mode.
        const QIcon::Mode mode = b.Enabled() ? QIcon::Normal : QIcon::Disabled;
        const int coloured = colourful(icon.pixmap(32, 32, mode).toImage());
        if (b.Enabled()) EXPECT_GT(coloured, 0) << "the shipped picture has colour";
        else EXPECT_EQ(coloured, 0) << b.Key().toStdString() << " is disabled";
    }
    // Makes sure that the loop went through both branches: button 2 stands for the coloured
    // pictures and button 4 for the grey ones.
    EXPECT_TRUE(buttons(2).Enabled());
    EXPECT_FALSE(buttons(4).Enabled());
}

TEST_F(FrmVendaroWindowTest, TheLinkReachesTheRealMenuItems) {
    frmVendaro& main = load();
    MainWindowLink* link = MainWindow();
    // The cast converts to the base type first, which may shift the address; the two pointers are
    // then compared as the same type.
    ASSERT_EQ(link, static_cast<MainWindowLink*>(&main));

    // The changes go in through the link and are read back from the window's own items, so a link
    // that merely remembered the values would not pass.
    link->SetMenuVisible(QStringLiteral("mnuDwnldStyles"), true);
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuDwnldStyles"))->Visible());
    EXPECT_TRUE(link->MenuVisible(QStringLiteral("mnuDwnldStyles")));
    link->SetMenuEnabled(QStringLiteral("mnuSave"), true);
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuSave"))->Enabled());
    link->SetMenuCaption(QStringLiteral("mnuChangePages"), QStringLiteral("Change spreads"));
    EXPECT_EQ(main.Menu(QStringLiteral("mnuChangePages"))->Caption(), QStringLiteral("Change spreads"));
    link->SetToolButtonEnabled(4, true);
    EXPECT_TRUE(main.Toolbar1->Buttons()(4).Enabled());
    link->SetCaption(QStringLiteral("Album - Vendaro"));
    EXPECT_EQ(main.Caption(), QStringLiteral("Album - Vendaro"));
    EXPECT_TRUE(errors.empty());
    // A name or button that is not there raises for the caller's guard to report; nothing passes.
    const struct {
        const char* what;
        std::function<void()> call;
        // The error number the call has to raise. An unknown menu name and a tool bar index out of
        // range raise different numbers.
        int number;
    } missing[] = {
        {"SetMenuVisible", [&] { link->SetMenuVisible(QStringLiteral("mnuNoSuchItem"), true); }, platform::errControlNotFound},
        {"MenuVisible", [&] { link->MenuVisible(QStringLiteral("mnuNoSuchItem")); }, platform::errControlNotFound},
        {"SetMenuCaption", [&] { link->SetMenuCaption(QStringLiteral("mnuNoSuchItem"), {}); }, platform::errControlNotFound},
        {"SetMenuEnabled", [&] { link->SetMenuEnabled(QStringLiteral("mnuNoSuchItem"), true); }, platform::errControlNotFound},
        {"an element past the array", [&] { main.Menu(QStringLiteral("mnuSubOrder(2)")); }, platform::errControlNotFound},
        {"the old separator key", [&] { main.Menu(QStringLiteral("mnuSep6")); }, platform::errControlNotFound},
        {"SetToolButtonEnabled", [&] { link->SetToolButtonEnabled(99, true); }, 35600},
    };
    // Try() catches the error and hands it back, so nothing reaches the recorded errors here and
    // exactly one entry can be expected after the guarded step below.
    for (const auto& m : missing) EXPECT_EQ(platform::Try(m.call).Number, m.number) << m.what;
    // Step() is the guard that callers use: it absorbs the error and reports it under the given
    // location.
    platform::Step(QStringLiteral("frmVendaro:Test"), [&] { link->SetMenuVisible(QStringLiteral("mnuNoSuchItem"), true); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, platform::errControlNotFound);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmVendaro:Test"));

    // Unloading must clear the link as well, otherwise callers would go on using a window that is
    // gone.
    main.Unload();
    EXPECT_EQ(MainWindow(), nullptr);
}

// The catalogue's product menus on the window itself, each starting in the other state: every name
// its rules use is there, the separator over printing, cover and binding included.
TEST_F(FrmVendaroWindowTest, TheCataloguesProductMenusSwitchTheRealItems) {
    frmVendaro& main = load();
    // The order here is the order of the flags in each row's `shown`; a change to one needs the
    // same change in the other.
    const char* const menus[] = {"mnuChangePages", "mnuChangePrinting",    "mnuChangeCover",  "mnuChangeBinding",
                                 "mnuEditSep2",    "mnuChangeBackgrounds", "mnuChangeBorders"};
    // The first two rows differ only in the theme, which hides the last three items, the separator
    // among them. In the unthemed rows the separator is shown exactly when at least one of
    // printing, cover and binding is: the A5P row shows it for the cover alone, the B6 row has
    // none of the three and hides it.
    const struct {
        const char *code, *cover, *format;
        bool recto, theme;
        std::array<bool, 7> shown;
    } cases[] = {
        {"20A4", "W", "A4", false, false, {true, true, true, true, true, true, true}},
        {"20A4", "W", "A4", false, true, {true, true, true, true, false, false, false}},
        {"AGA5", "W", "A5P", false, false, {false, false, true, false, true, true, true}},
        {"10A4R", "CRD", "A4", true, false, {true, false, false, false, false, true, true}},
        {"15B6", "SP", "B6", false, false, {false, false, false, false, false, true, true}},
        {"20A4", "H", "A4", false, false, {true, true, false, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.cover + (c.theme ? " themed" : ""));
        // Each item is first put in the opposite state. An item that the rules forget to set then
        // keeps the wrong state and is noticed, instead of passing with what the previous row left
        // behind.
        for (size_t k = 0; k < std::size(menus); ++k) main.Menu(QString::fromLatin1(menus[k]))->SetVisible(!c.shown[k]);
        // SetProductFlagsAndMenus() takes no arguments and works from these globals, so they all
        // have to be set before the call.
        sPageType = QString::fromLatin1(c.code);
        sCover = QString::fromLatin1(c.cover);
        sFormat = QString::fromLatin1(c.format);
        bRectoOnly = c.recto;
        bTheme = c.theme;
        SetProductFlagsAndMenus();
        for (size_t k = 0; k < std::size(menus); ++k)
            EXPECT_EQ(main.Menu(QString::fromLatin1(menus[k]))->Visible(), c.shown[k]) << menus[k];
    }
    EXPECT_EQ(main.Menu(QStringLiteral("mnuEditSep2"))->ParentItem(), main.Menu(QStringLiteral("mnuEdit")));
    EXPECT_EQ(main.Menu(QStringLiteral("mnuEditSep2"))->Caption(), QStringLiteral("-"));
    // The message is evaluated only when the check fails, and then the list has a first element to
    // read.
    EXPECT_TRUE(errors.empty()) << errors[0].location.toStdString();
    // These globals outlive the window, so they are put back to empty for the tests that follow.
    bTheme = bRectoOnly = false;
    sPageType.clear();
    sCover.clear();
    sFormat.clear();
}

// The album build's commands by product: every menu and button it names is on the window.
TEST_F(FrmVendaroWindowTest, EveryAlbumCommandNamesARealItem) {
    frmVendaro& main = load();
    std::set<QString> names;
    // Six yes/no inputs make 64 combinations, one per bit pattern. Running through all of them
    // collects the names that turn up for any kind of album, and the set drops the repeats.
    for (int flags = 0; flags < 64; ++flags)
        for (const albumbuild::CommandState& c :
             albumbuild::AlbumCommands(flags & 1, flags & 2, flags & 4, flags & 8, flags & 16, flags & 32))
            names.insert(c.name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        if (name.startsWith(QStringLiteral("Toolbar1("))) {
            // Cuts the number out of the name: "Toolbar1(" has 9 characters and the closing
            // bracket is one more, so "Toolbar1(13)" of length 12 yields the 2 characters "13".
            // Text that is not a number converts to 0 and is caught by the lower bound.
            const int index = name.mid(9, name.size() - 10).toInt();
            ASSERT_GE(index, 1);
            ASSERT_LE(index, main.Toolbar1->Buttons().Count());
            // A separator cannot be switched in a way the user would see, so a command pointing at
            // one means that the numbering has slipped.
            EXPECT_NE(main.Toolbar1->Buttons()(index).Style(), platform::tbrSeparator);
        } else {
            // Number 0 means that the lookup raised nothing.
            EXPECT_EQ(platform::Try([&] { main.Menu(name); }).Number, 0);
        }
    }
    // Shows that names were really collected, since the loop would also pass on an empty set.
    EXPECT_TRUE(names.count(QStringLiteral("mnuThumbSep2")));
}

TEST_F(FrmVendaroWindowTest, TheLayoutStoresItsRatiosAndReadsAComma) {
    frmVendaro& main = load();
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("WidthRatio"), QStringLiteral("0,5"));
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("HeightRatio"), QStringLiteral("0.25"));
    // The layout reads both ratios and writes them back, so the settings have to be stored before
    // this call.
    main.Form_Resize();
    const double W = main.ScaleWidth(), H = main.ScaleHeight();
    // The tolerance of 15 twips is one pixel at 15 twips per pixel, because panes land on whole
    // pixels. The height also has to respect the minimum of 500 twips, which would win in a window
    // lower than 2000.
    EXPECT_NEAR(main.picResize->WidthTwips(), W / 2, 15);
    EXPECT_NEAR(main.picResize->HeightTwips(), std::max(H / 4, 500.0), 15);
    const QString stored = platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("WidthRatio"));
    // The comma put in above must be gone after the layout has saved its own value, and that value
    // must still be about one half.
    EXPECT_FALSE(stored.contains(u','));
    EXPECT_NEAR(RatioFromText(stored).value_or(0), 0.5, 0.01);
    // The editor strip lies right of the browser column.
    EXPECT_GE(main.TabStrip1->LeftTwips(), main.TabStrip2->WidthTwips());
}

TEST_F(FrmVendaroWindowTest, ANarrowWindowShortensOrHidesTheToolBar) {
    frmVendaro& main = load();
    const QString language = sLanguage;
    const QString order = main.Toolbar1->Buttons()(10).Caption();
    // The language decides what is tried first. In English the tool bar is hidden at once with its
    // captions untouched; in German some captions are shortened, and the bar stays hidden because
    // even those do not fit into 3000 twips.
    sLanguage = QStringLiteral("en");
    main.SetClientSizeTwips(3000, 8000);
    main.picResize_Resize();
    EXPECT_FALSE(modGlobal::bToolbar);
    EXPECT_FALSE(main.Toolbar1->Visible());
    EXPECT_EQ(main.Toolbar1->Buttons()(10).Caption(), order);

    sLanguage = QStringLiteral("de");
    main.picResize_Resize();
    EXPECT_EQ(main.Toolbar1->Buttons()(10).Caption(), QStringLiteral("Bestellen Int."));
    EXPECT_EQ(main.Toolbar1->Buttons()(14).Caption(), QStringLiteral("Wiederherst."));
    EXPECT_EQ(main.Toolbar1->Buttons()(1).Caption(), sVendaro_toolQuickstart_Caption);
    EXPECT_FALSE(modGlobal::bToolbar); // still too narrow

    // Room again: back by itself, the short captions kept.
    main.SetClientSizeTwips(60000, 8000);
    main.picResize_Resize();
    EXPECT_TRUE(modGlobal::bToolbar);
    EXPECT_TRUE(main.Toolbar1->Visible());
    EXPECT_EQ(main.Toolbar1->Buttons()(10).Caption(), QStringLiteral("Bestellen Int."));

    // Not wanted: left alone whatever the width.
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Toolbar"), QStringLiteral("False"));
    main.Toolbar1->SetVisible(false);
    main.picResize_Resize();
    EXPECT_FALSE(main.Toolbar1->Visible());
    // The language is a global shared with the other tests and is put back.
    sLanguage = language;
}

TEST_F(FrmVendaroWindowTest, AutoThumbnailsFollowTheCellSize) {
    frmVendaro& main = load();
    bAuto = true;
    // At 15 twips per pixel the pane is 360 x 240 pixels. Cells of 120 pixels then give 3 columns
    // and 2 rows.
    main.IkThumb1->MoveTwips(0, 0, 5400, 3600);
    main.optPage(0).Move(0, 0, 120, 120); // pixels of the sheet
    main.ArrangeThumbs();
    EXPECT_EQ(main.ThumbCols(), 3);
    EXPECT_EQ(main.ThumbRows(), 2);
    // A pane narrower and lower than one cell keeps one column and one row.
    main.IkThumb1->MoveTwips(0, 0, 600, 450);
    main.ArrangeThumbs();
    EXPECT_EQ(main.ThumbCols(), 1);
    EXPECT_EQ(main.ThumbRows(), 1);
    // With the automatic count off, the number set by hand has to survive the arrangement, even
    // though the pane has room for far fewer columns.
    bAuto = false;
    main.SetThumbCols(7);
    main.ArrangeThumbs();
    EXPECT_EQ(main.ThumbCols(), 7);
    bAuto = true;
}

TEST_F(FrmVendaroWindowTest, TheShownWindowHasMenusToolBarAndPanes) {
    frmVendaro& main = load();
    // A desktop-sized window: an English tool bar needs about 1100 pixels for its twelve buttons. The
    // window opens maximised on the test's small screen.
    main.SetWindowState(platform::vbNormal);
    main.SetClientSizeTwips(21600, 12000);
    main.Show();
    main.Form_Resize();
    // Showing and laying out go partly through the event queue, so events must run before the
    // window is grabbed and measured.
    RunEventsFor(100);
    const QPixmap shot = main.widget()->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 0);

    QMenuBar* bar = main.MenuBar();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    // Hidden entries are skipped, which keeps the pop-up menus out of the list of titles.
    for (QAction* a : bar->actions())
        if (a->isVisible()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                                   QStringLiteral("&Help")}));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);

    QToolBar* tools = main.Toolbar1->bar();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    int buttons = 0;
    for (QAction* a : tools->actions())
        if (!a->isSeparator()) ++buttons;
    EXPECT_EQ(buttons, 12);

    // The element type is spelt out because the panes are of different control classes and only
    // their common base fits one list.
    for (platform::Control* pane : std::initializer_list<platform::Control*>{
             main.TabStrip1, main.TabStrip2, main.picResize, main.picThumb, main.picPages, main.picStyles}) {
        SCOPED_TRACE(pane->Name().toStdString());
        EXPECT_TRUE(pane->widget()->isVisible());
        EXPECT_GT(pane->widget()->width(), 0);
        EXPECT_GT(pane->widget()->height(), 0);
        EXPECT_TRUE(shot.rect().intersects(pane->widget()->geometry()));
    }
}

} // namespace

// --- tool bar, scroll bars, splitters --------------------------------------------------------------

namespace {

using testsupport::Dialogs;

TEST_F(FrmVendaroWindowTest, ToolBarButtonsRunTheCommandsOfTheirMenuItems) {
    frmVendaro& main = load();
    // Turns what a command does into a list of texts: modal windows first, then dialogs as kind
    // and prompt, then errors as location and number. The three records are emptied beforehand, so
    // two commands can be compared by their outcome without knowing how each is wired.
    const auto outcome = [&](const std::function<void()>& act) {
        Dialogs().Reset();
        testsupport::ModalShown().clear();
        errors.clear();
        act();
        QStringList seen = testsupport::ModalShown();
        for (const auto& d : Dialogs().shown) seen << d.kind + u':' + d.prompt;
        for (const auto& e : errors) seen << e.location + u':' + QString::number(e.number);
        return seen;
    };
    // Calls the handler with the button's key directly, so buttons that are disabled at the start
    // can be tried as well.
    const auto click = [&](int index) { main.Toolbar1->ButtonClick(QStringLiteral("tool%1").arg(index)); };

    EXPECT_EQ(outcome([&] { click(8); }), QStringList{QStringLiteral("frmSettings")});
    const QStringList open = outcome([&] { click(3); });
    // Stops the test here if nothing was shown, since the next line reads the first element.
    ASSERT_FALSE(open.isEmpty());
    EXPECT_TRUE(open[0].startsWith(QStringLiteral("File:")));
    EXPECT_EQ(open, outcome([&] { main.Menu(QStringLiteral("mnuOpen"))->Click(); }));
    EXPECT_EQ(outcome([&] { click(10); }), outcome([&] { main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click(); }));
    EXPECT_EQ(outcome([&] { click(11); }), outcome([&] { main.Menu(QStringLiteral("mnuSubOrder(1)"))->Click(); }));
    for (int separator : {5, 9, 12, 15}) EXPECT_TRUE(outcome([&] { click(separator); }).isEmpty()) << separator;
}

TEST_F(FrmVendaroWindowTest, TheScrollBarsPanOnlyTheShownPageOrCoverPart) {
    frmVendaro& main = load();
    main.TabStrip1->Click = nullptr; // only the selected key matters here, not the view switch
    // Both indices are globals and are restored at the end of the test.
    const int page = iCurPage, cover = iCurCover;
    main.frmPage.Load(1);
    main.frmCvr.Load(1);
    main.TabStrip1->Tabs().Add(0, QStringLiteral("tab3"), QStringLiteral("Front"));
    iCurPage = 1;
    iCurCover = 1;
    // The range must reach past the largest value used below, 120, or the bar would hold the value
    // back and the expected offsets would not come out.
    for (platform::ScrollBar* bar : std::initializer_list<platform::ScrollBar*>{main.HScroll1, main.VScroll1}) bar->SetMax(300);

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    main.HScroll1->SetValue(50);
    // The bar's value did change to 50, so it is the selected tab that keeps the canvas in place.
    EXPECT_EQ(main.frmPage(1).Left(), 0) << "the overview does not pan";

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    main.HScroll1->SetValue(40);
    main.VScroll1->SetValue(70);
    // The canvas moves against the bar: a value of 40 puts its left edge at -40, which brings the
    // content further right into view.
    EXPECT_EQ(main.frmPage(1).Left(), -40);
    EXPECT_EQ(main.frmPage(1).Top(), -70);
    // Dragging the thumb moves the canvas with it.
    main.HScroll1->SetValue(90);
    main.HScroll1->Scroll();
    EXPECT_EQ(main.frmPage(1).Left(), -90);

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    main.VScroll1->SetValue(120);
    EXPECT_EQ(main.frmCvr(1).Top(), -120);
    // The page keeps the -70 from before while the cover goes to -120: one bar serves both, and
    // the selected tab picks which one moves.
    EXPECT_EQ(main.frmPage(1).Top(), -70);
    EXPECT_TRUE(errors.empty());
    iCurPage = page;
    iCurCover = cover;
}

// Drags a splitter: the pointer moves by `by` pixels while the button is held, then is released.
void Drag(frmVendaro& main, void (frmVendaro::*mouseDown)(), QPoint by, bool& draggingSeen) {
    QWidget* target = main.picResize->widget();
    // The pointer events are queued before the handler is called, because the handler keeps
    // running its own event loop until the button is released. Called the other way round, it
    // would wait for a release that nobody sends. The flag and the window are captured by
    // reference and must live until the timer has fired, which they do as the handler returns only
    // after the release.
    QTimer::singleShot(0, [&main, target, by, &draggingSeen] {
        // Positions are global and relative to where the pointer is now, since the drag is
        // measured from there. The local position of the events stays (0, 0).
        const QPoint start = QCursor::pos();
        // Read in the middle of the drag; once the handler has returned the flag is down again.
        draggingSeen = main.bSplitterDrag;
        QMouseEvent half(QEvent::MouseMove, QPointF(0, 0), QPointF(start + by / 2), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(target, &half);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(start + by), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(target, &up);
    });
    (main.*mouseDown)();
}

TEST_F(FrmVendaroWindowTest, TheSplittersResizeTheFolderBoxAndTheLayoutFollows) {
    frmVendaro& main = load();
    main.SetWindowState(platform::vbNormal);
    main.SetClientSizeTwips(18000, 10000);
    main.Form_Resize();
    const double px = platform::TwipsPerPixelX(), py = platform::TwipsPerPixelY();
    const double width = main.picResize->WidthTwips(), height = main.picResize->HeightTwips();
    // Start values are taken after the layout has run, as the checks below are on the difference
    // made by each drag.
    const double editorLeft = main.TabStrip1->LeftTwips();

    // Left column: the lower splitter divides the folder box from the thumbnails.
    bool dragging = false;
    // Dragging 30 pixels down adds 30 * py twips, or 450 at 15 twips per pixel, to the folder box.
    // The thumbnails begin 100 twips below the top of the splitter, its thickness.
    Drag(main, &frmVendaro::lblResizeH_MouseDown, QPoint(0, 30), dragging);
    EXPECT_TRUE(dragging);
    EXPECT_FALSE(main.bSplitterDrag);
    EXPECT_EQ(main.picResize->HeightTwips(), height + 30 * py);
    EXPECT_EQ(main.picThumb->TopTwips(), main.picResizeH->TopTwips() + 100);
    const auto ratio = [&](const char* key) {
        return RatioFromText(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QString::fromLatin1(key))).value_or(0);
    };
    // A drag also stores the new ratio, so the next layout keeps the position the user chose.
    EXPECT_NEAR(ratio("HeightRatio"), (height + 30 * py) / main.ScaleHeight(), 1e-4);

    // The other one sets the width of the whole column, and the editor moves with it.
    Drag(main, &frmVendaro::lblResizeV_MouseDown, QPoint(40, 0), dragging);
    EXPECT_FALSE(dragging) << "the outer splitter lays everything out";
    EXPECT_EQ(main.picResize->WidthTwips(), width + 40 * px);
    EXPECT_EQ(main.TabStrip1->LeftTwips(), editorLeft + 40 * px);
    EXPECT_NEAR(ratio("WidthRatio"), (width + 40 * px) / main.ScaleWidth(), 1e-4);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroWindowTest, AFolderBoxHeldAtItsMinimumStillLetsThePanesFollowTheWindow) {
    frmVendaro& main = load();
    main.SetWindowState(platform::vbNormal);
    // One hundredth of 18000 x 10000 would be 180 x 100 twips, below the minimum both ways, so the
    // width is raised to 1500.
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("WidthRatio"), QStringLiteral("0.01"));
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("HeightRatio"), QStringLiteral("0.01"));
    main.SetClientSizeTwips(18000, 10000);
    main.Form_Resize();
    EXPECT_EQ(main.picResize->WidthTwips(), 1500);
    main.SetClientSizeTwips(15000, 9000);
    main.Form_Resize();
    // After the window has shrunk, the editor's right edge must meet the new width within a pixel.
    // Holding the box at its minimum must not end the layout before the other panes are placed.
    EXPECT_NEAR(main.TabStrip1->LeftTwips() + main.TabStrip1->WidthTwips(), main.ScaleWidth(), 15);
}

} // namespace
