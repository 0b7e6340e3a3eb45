// The editor's views of an opened album: overview, page and cover parts, the page navigation, the
// page buttons with the zoom steps, new text frames and the grid.
#include "main_window_fixture.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/frm_pages.h"
#include "document/album_documents.h"
#include "document/file_commands.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "layouts/layout_library.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTextEdit>
#include <QTimer>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;

// Shared steps for the view tests: open a written album in a sized window, switch tabs by key and
// read back the page tab, the menus and the button row in a form that is easy to compare.
class FrmVendaroViewsTest : public MainWindowTest {
protected:
    // Errors and dialogs are cleared after the opening, so a test counts just what its own steps
    // cause. The check is an EXPECT because an ASSERT needs a function that returns void, and this
    // one returns the window.
    frmVendaro& openBook(int pages = 12, const char* cover = "WP") {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(open(QStringLiteral("Trip"), writeAlbum(QStringLiteral("Trip"), QStringLiteral("24A4"),
                                                           QString::fromLatin1(cover), pages)));
        errors.clear();
        Dialogs().Reset();
        return main;
    }
    // Goes through the tab strip's selection, as a click would, so the window's own handler does
    // the switch. Tabs are looked up by key here and by their position, counted from 1, in
    // pageTab.
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    static QString pageTab(frmVendaro& main) { return main.TabStrip1->Tabs()(2).Caption(); }
    static bool enabled(frmVendaro& main, const char* menu) { return main.Menu(QString::fromLatin1(menu))->Enabled(); }
    // Gives one character per button, its digit when shown and a dot when hidden. "012....78" thus
    // means that buttons 3 to 6 are hidden and the other five are shown.
    static QString buttonsShown(frmVendaro& main) {
        QString shown;
        for (int k = 0; k <= 8; ++k) shown += main.cmdPage(k).Visible() ? QChar(u'0' + k) : u'.';
        return shown;
    }
};

TEST_F(FrmVendaroViewsTest, AnOpenedAlbumShowsItsOverviewWithItsTabs) {
    frmVendaro& main = openBook();
    EXPECT_EQ(iPages, 12);
    EXPECT_EQ(iCurPage, 1);
    EXPECT_EQ(main.PagesShown(), 12);
    QStringList keys;
    for (int i = 1; i <= main.TabStrip1->Tabs().Count(); ++i) keys << main.TabStrip1->Tabs()(i).Key();
    EXPECT_EQ(keys, (QStringList{"tab1", "tab2", "tab3", "tab4", "tab5", "tab6"}));
    EXPECT_EQ(main.TabStrip1->Tabs()(3).Caption(), QStringLiteral("Front outside"));
    EXPECT_EQ(main.SelectedTabKey(), QStringLiteral("tab1"));
    for (const char* menu : {"mnuSave", "mnuSaveAs", "mnuClose", "mnuOrder", "mnuPrintPreview"}) EXPECT_TRUE(enabled(main, menu)) << menu;
    EXPECT_TRUE(main.Toolbar1->Buttons()(4).Enabled());
    EXPECT_EQ(buttonsShown(main), QStringLiteral("........."));
    // The overview grid holds every page's button, left to right.
    EXPECT_LT(main.optPage(1).Left(), main.optPage(2).Left());
    // The fourth cover part exists although the overview is showing, so the cover canvases are
    // built with the album and not on the first visit to their tab.
    EXPECT_TRUE(main.frmCvr.Exists(4));
    EXPECT_TRUE(errors.empty());
}

// The window answers the store's close: the title names no album, the album's commands are off
// and the two picture commands of the browser hidden.
TEST_F(FrmVendaroViewsTest, ClosingTheAlbumTurnsItsCommandsOff) {
    frmVendaro& main = openBook();
    // A real change followed by PushStack turns Undo on. Without that the check after the close
    // could pass on a menu that had been off from the start.
    platform::SetAttr(ChildAt(domAlbum.documentElement(), 0), "PAPERCOLOR", QStringLiteral("FF0000"));
    PushStack();
    ASSERT_TRUE(enabled(main, "mnuUndo"));
    // Shown by hand first, so that finding it hidden later is the work of the close.
    main.Menu(QStringLiteral("mnuAddBackground"))->SetVisible(true);
    // Marks the edit above as saved, so the close does not meet an album with unsaved changes; no
    // answer to a question is prepared here.
    bSaved = true;
    main.Menu(QStringLiteral("mnuClose"))->Click();
    EXPECT_EQ(main.Caption(), sBrandName);
    for (const char* menu : {"mnuCopyPages", "mnuChangePages", "mnuChangeBackgrounds", "mnuChangeBorders",
                             "mnuChangeBordersTxt", "mnuChangePrinting", "mnuChangeCover", "mnuChangeBinding",
                             "mnuStandardStyle", "mnuSave", "mnuSaveAs", "mnuClose", "mnuOrder", "mnuBatch1",
                             "mnuBatch2", "mnuPrintPreview", "mnuUndo", "mnuRedo"})
        EXPECT_FALSE(enabled(main, menu)) << menu;
    for (int button : {4, 6, 7, 10, 11, 13, 14, 16}) EXPECT_FALSE(main.Toolbar1->Buttons()(button).Enabled()) << button;
    EXPECT_FALSE(main.MenuVisible(QStringLiteral("mnuAddBackground")));
    EXPECT_FALSE(main.MenuVisible(QStringLiteral("mnuAddPanoramPic")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, TheViewsFollowTheTabsWithTheirFlagsMenusAndButtons) {
    frmVendaro& main = openBook();
    // The rows build on each other, since a cover part keeps the flag of the view it was opened
    // from: tab3 after tab2 leaves bPageShown set, tab5 after tab1 leaves bOverviewShown set. Code
    // that asks which view is on screen must therefore look at bCoverShown first. Reordering the
    // rows changes the expected flags.
    const struct {
        const char* key;
        bool overview, page, cover;
        const char* buttons;
        bool copyPages, bordersTxt;
    } steps[] = {
        {"tab2", false, true, false, "012345678", false, true},
        {"tab3", false, true, true, "012....78", false, false},
        {"tab2", false, true, false, "012345678", false, true},
        {"tab1", true, false, false, ".........", true, true},
        {"tab5", true, false, true, "012....78", false, false},
        {"tab2", false, true, false, "012345678", false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        select(main, s.key);
        EXPECT_EQ(main.SelectedTabKey(), QString::fromLatin1(s.key));
        EXPECT_EQ(main.bOverviewShown, s.overview);
        EXPECT_EQ(main.bPageShown, s.page);
        EXPECT_EQ(main.bCoverShown, s.cover);
        EXPECT_EQ(buttonsShown(main), QString::fromLatin1(s.buttons));
        EXPECT_EQ(enabled(main, "mnuCopyPages"), s.copyPages);
        EXPECT_EQ(enabled(main, "mnuChangeBordersTxt"), s.bordersTxt);
        EXPECT_EQ(StackUpperBound(), 0) << "every switch empties the undo stack";
        EXPECT_FALSE(main.IsBusy());
    }
    // The last row ends in the page view, where the tab carries the page number and the count.
    EXPECT_EQ(pageTab(main), sPage + QStringLiteral(" 1/12"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, TheViewQueriesAnswerForEveryTab) {
    frmVendaro& main = openBook();
    // The keys tab3 to tab6 stand for cover parts 1 to 4, and 0 means that no cover part is shown.
    // The overview comes a second time at the end to prove that the answer falls back to 0 after a
    // cover part.
    const struct {
        const char* key;
        View view;
        int coverPart;
    } tabs[] = {
        {"tab1", View::Overview, 0}, {"tab2", View::Page, 0},      {"tab3", View::CoverPart, 1},
        {"tab4", View::CoverPart, 2}, {"tab5", View::CoverPart, 3}, {"tab6", View::CoverPart, 4},
        {"tab1", View::Overview, 0},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.key);
        select(main, t.key);
        EXPECT_EQ(main.ShownView(), t.view);
        EXPECT_EQ(main.ShownCoverPart(), t.coverPart);
        // iCurCover is compared just for the cover tabs; this test makes no statement about its
        // value in the other views.
        if (t.coverPart > 0) { EXPECT_EQ(iCurCover, t.coverPart); }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, TheBrowserShowsPicturesOnItsFirstTabOnly) {
    frmVendaro& main = openBook();
    const struct {
        // The second tab comes first, so that the row for the first tab tests a real return to it
        // and not merely the state after loading.
        int tab;
        bool pictures;
    } tabs[] = {{2, false}, {1, true}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        main.TabStrip2->SetSelectedItem(main.TabStrip2->Tabs()(t.tab));
        EXPECT_EQ(main.BrowserShowsPictures(), t.pictures);
    }
}

TEST_F(FrmVendaroViewsTest, CoverPartsTakeTheOuterOrInnerSize) {
    frmVendaro& main = openBook();
    // tab4 is cover part 2 and takes the inner width; tab6 is part 4 and takes the outer one.
    // lCoverWidth follows the part on show, so a value read before a switch does not hold after
    // it.
    select(main, "tab4");
    EXPECT_EQ(iCurCover, 2);
    EXPECT_EQ(lCoverWidth, lInnerCoverWidth);
    select(main, "tab6");
    EXPECT_EQ(iCurCover, 4);
    EXPECT_EQ(lCoverWidth, lOuterCoverWidth);
    EXPECT_TRUE(main.frmCvr(4).Visible());
    EXPECT_GT(fResz, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, ThePageTabNamesThePageInTheProductsCounting) {
    frmVendaro& main = openBook(12);
    select(main, "tab2");
    main.NextPage();
    main.NextPage();
    EXPECT_EQ(pageTab(main), sPage + QStringLiteral(" 3/12"));
    // The globals are changed behind the window's back, and the next navigation step has to read
    // them anew for the caption. With bRectoOnly each page counts as two: page 12 of 12 becomes 2
    // * 12 - 1 = 23 of 2 * 12 = 24.
    bRectoOnly = true;
    main.LastPage();
    EXPECT_EQ(pageTab(main), sPage + QStringLiteral(" 23/24"));
    bRectoOnly = false;
    // With these two values the tab says "Spread" and counts singly again: one step back from 12
    // gives 11/12.
    sCover = QStringLiteral("SP");
    sFormat = QStringLiteral("30x30_2");
    main.PreviousPage();
    EXPECT_EQ(pageTab(main), QStringLiteral("Spread 11/12"));
}

// Edit > Add or Remove Spreads on a spread album: the page tab keeps the product's word.
TEST_F(FrmVendaroViewsTest, ASpreadAlbumsTabStaysSpreadAfterThePageCountChanges) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Spread"), writeAlbum(QStringLiteral("Spread"), QStringLiteral("15C5_2"), QStringLiteral("SP"), 15)));
    // In the overview the tab shows the bare word without a number. This is the starting point the
    // two changes below must come back to.
    ASSERT_EQ(pageTab(main), QStringLiteral("Spread"));
    for (int option : {0, 1}) { // one spread more, then one fewer
        // The answer has to be in place before the click, because the dialog is modal and the
        // click returns only after it has closed. The cast lets other modal forms pass untouched.
        // The option is captured by value, as it belongs to the loop.
        testsupport::AnswerModal([option](platform::Form& f) {
            if (auto* pages = dynamic_cast<frmPages*>(&f)) {
                pages->optChangePages(option).SetValue(true);
                pages->cmdOK_Click();
            }
        });
        main.Menu(QStringLiteral("mnuChangePages"))->Click();
        // An empty answer takes the handler out again, so it cannot act on a later dialog.
        testsupport::AnswerModal({});
        EXPECT_EQ(iPages, option == 0 ? 16 : 15);
        EXPECT_EQ(pageTab(main), QStringLiteral("Spread")) << option;
    }
}

// Edit > Add or Remove Pages in the overview: each new page shows its look (the album's gradient)
// at once, as the pages built when the album opened do.
TEST_F(FrmVendaroViewsTest, NewPagesShowTheirLookInTheOverviewRightAfterTheDialog) {
    frmVendaro& main = loadSized();
    // Both gradient colours are the same red, so the page is red at whatever point is sampled and
    // one pixel is enough to tell whether the look was painted.
    ASSERT_TRUE(openDocument(QStringLiteral("Look"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" GRADIENT=\"H\" "
                                                     "GRADIENT1=\"FF0000\" GRADIENT2=\"FF0000\"><PAGE NR=\"1\" GRADIENT=\"H\" "
                                                     "GRADIENT1=\"FF0000\" GRADIENT2=\"FF0000\"/><PAGE NR=\"2\" GRADIENT=\"H\" "
                                                     "GRADIENT1=\"FF0000\" GRADIENT2=\"FF0000\"/></ALBUM>"));
    ASSERT_EQ(iStyleCount, 0) << "no layout set: nothing else builds the new pages";
    // Reads the middle pixel of the page's rendered widget, so it tests what is painted and not
    // what the album's XML says.
    const auto centre = [&main](int page) {
        const QImage shot = main.frmPage(page).widget()->grab().toImage();
        return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
    };
    // The baseline: a page built when the album opened must be red, or the comparison with the new
    // pages would mean nothing.
    ASSERT_EQ(centre(1), QColor(Qt::red));
    testsupport::AnswerModal([](platform::Form& f) {
        // OK is pressed without choosing an option, so the dialog's preset choice applies. The
        // test relies on it adding pages but not on how many, hence the check that there are more
        // than 2.
        if (auto* pages = dynamic_cast<frmPages*>(&f)) pages->cmdOK_Click();
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_GT(iPages, 2);
    for (int p = 3; p <= iPages; ++p) EXPECT_EQ(centre(p), QColor(Qt::red)) << p;

    // With a layout set the new pages show their layout's frames as well.
    ASSERT_TRUE(domStyles.LoadXML(QStringLiteral(R"(<STYLES><STYLE><PICTURE LEFT="1" TOP="1" WIDTH="3000" HEIGHT="3000"/></STYLE></STYLES>)")));
    // iStyleCount is a global kept apart from domStyles, so it is set by hand to match the one
    // STYLE loaded above. The old value is kept and put back at the end, because later tests share
    // it.
    const int16_t styles = iStyleCount;
    iStyleCount = 1;
    const int before = iPages;
    testsupport::AnswerModal([](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) pages->cmdOK_Click();
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    testsupport::AnswerModal({});
    ASSERT_GT(iPages, before);
    for (int p = before + 1; p <= iPages; ++p) {
        // The frame covers the corner and does not reach the middle, so the gradient must still
        // show there.
        EXPECT_EQ(centre(p), QColor(Qt::red)) << p;
        // Inside the frame on either side of the binding (right-hand pages move it by the margin).
        const QImage shot = main.frmPage(p).widget()->grab().toImage();
        // Converts the point 1000, 1000 from page units to pixels of the grabbed image. If the
        // image were 400 pixels wide and lPageWidth 12000, x would be 1000 * 400 / 12000 = 33. The
        // point lies well inside a frame that runs from 1 to about 3000.
        const int x = 1000 * shot.width() / lPageWidth, y = 1000 * shot.height() / lPageHeight;
        EXPECT_NE(QColor(shot.pixel(x, y)), QColor(Qt::red)) << "the frame in the corner " << p;
    }
    iStyleCount = styles;
    domStyles.Clear();
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, NavigationStopsAtTheEndsAndOnlySelectsOutsideThePageView) {
    frmVendaro& main = openBook(3);
    main.NextPage();
    EXPECT_EQ(iCurPage, 1) << "the overview only selects the next page's button";
    EXPECT_TRUE(main.optPage(2).Value());

    select(main, "tab2");
    // Walks three pages and runs into both ends. Previous and First on page 1 stay on 1, and Next
    // and Last on page 3 stay on 3. A command at its end must leave the caption right as well.
    const struct {
        void (frmVendaro::*command)();
        int page;
    } steps[] = {
        {&frmVendaro::PreviousPage, 1}, {&frmVendaro::FirstPage, 1}, {&frmVendaro::NextPage, 2}, {&frmVendaro::LastPage, 3},
        {&frmVendaro::NextPage, 3},     {&frmVendaro::LastPage, 3},  {&frmVendaro::PreviousPage, 2}, {&frmVendaro::FirstPage, 1},
    };
    // Read after the switch to the page view, so the first step is compared with the page that
    // view really opened.
    int before = iCurPage;
    for (const auto& s : steps) {
        (main.*s.command)();
        EXPECT_EQ(iCurPage, s.page);
        // The page's option button is checked only after a real move. In the second step, for
        // example, both values are 1 and the check is skipped.
        if (s.page != before) { EXPECT_TRUE(main.optPage(s.page).Value()); }
        before = s.page;
        EXPECT_EQ(pageTab(main), sPage + QStringLiteral(" %1/3").arg(s.page));
    }
    // The page left behind is back in its overview cell.
    EXPECT_NE(main.frmPage(3).Left(), 0);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, ZoomStepsThroughOneAndAHalfToTwoAndAQuarterAndBack) {
    frmVendaro& main = openBook();
    select(main, "tab2");
    // The unzoomed width, taken before the first step, to prove that zooming in and out again
    // leaves no change of size behind.
    const double width = main.frmPage(1).Width();
    const struct {
        int button;
        float zoom;
        bool viewport;
    } steps[] = {{7, 1.5f, true}, {7, 2.25f, true}, {7, 2.25f, true}, {8, 1.5f, true}, {8, 1.0f, false}, {8, 1.0f, false}};
    for (const auto& s : steps) {
        main.cmdPage_Click(int16_t(s.button));
        EXPECT_EQ(fZoom, s.zoom);
        EXPECT_EQ(main.frmZoomWindow->Visible(), s.viewport);
        EXPECT_EQ(main.HScroll1->Visible(), s.viewport);
        // While zoomed, the page is a child of frmZoomWindow, which clips it; at 1.0 it leaves
        // that window. Code that positions a page must therefore ask for its parent first, since
        // Left and Top are relative to it.
        EXPECT_EQ(main.frmPage(1).Parent() == main.frmZoomWindow, s.viewport);
    }
    // Two units of tolerance, because the size is calculated anew at each step and may be rounded
    // on the way.
    EXPECT_NEAR(main.frmPage(1).Width(), width, 2);

    // A zoomed page keeps its zoom while a cover part is shown; the page view takes it back.
    main.cmdPage_Click(7);
    // The scroll range is the part of the page that does not fit. A page 1500 wide in a window
    // 1000 wide can be moved by 500.
    EXPECT_EQ(main.HScroll1->Max(), platform::RoundEven(main.frmPage(1).Width() - main.frmZoomWindow->Width()));
    select(main, "tab3");
    // fZoom keeps 1.5 although nothing on screen is zoomed, so it cannot be used by itself to tell
    // whether the zoom window is showing.
    EXPECT_EQ(fZoom, 1.5f);
    EXPECT_FALSE(main.HScroll1->Visible());
    select(main, "tab2");
    EXPECT_EQ(fZoom, 1.0f);
    EXPECT_FALSE(main.frmZoomWindow->Visible());
    EXPECT_EQ(main.frmPage(1).Parent(), static_cast<platform::Container*>(main.picSlidePage));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, ANewTextFrameTakesTheFirstFreeSlotAndSitsCentred) {
    frmVendaro& main = openBook(3);
    select(main, "tab2");
    main.NextPage();
    main.NextPage(); // page 3
    // Text slots are numbered through the whole album, iMaxTxt to a page, so page p starts at (p -
    // 1) * iMaxTxt + 1. If iMaxTxt were 10, page 3 would own slots 21 to 30.
    const int first = 2 * iMaxTxt + 1;
    ASSERT_TRUE(main.txtPage.Exists(first)) << "slot 1 holds the page's own text";
    // Leaves a gap at slot 3. A search that took the number of used slots plus one would land on
    // slot 4, which is taken; only a search for the first free slot finds first + 2.
    for (int i : {first + 1, first + 3}) main.txtPage.Load(i); // slots 2 and 4 in use too
    main.cmdPage_Click(0);
    EXPECT_TRUE(main.frmTxtPage.Exists(first + 2));
    EXPECT_EQ(StackUpperBound(), 1);
    const pugi::xml_node page = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", "3");
    // The new frame is appended behind the page's own text, so it is the last child.
    const pugi::xml_node text = page.last_child();
    EXPECT_STREQ(text.name(), "TEXT");
    EXPECT_EQ(platform::Attr(text, "SIZE"), QStringLiteral("12pt"));
    EXPECT_EQ(platform::Attr(text, "FONT"), QStringLiteral("Times New Roman"));
    EXPECT_EQ(platform::Attr(text, "HALIGN"), QStringLiteral("CENTER"));
    const double left = platform::CDbl(platform::Attr(text, "LEFT")), width = platform::CDbl(platform::Attr(text, "WIDTH"));
    // A left edge at a quarter and a width of a half leave a quarter on the right, which is what
    // centred means here. The tolerance is one hundredth of the page width.
    EXPECT_NEAR(left, lPageWidth / 4.0, lPageWidth / 100.0);
    EXPECT_NEAR(width, lPageWidth / 2.0, lPageWidth / 100.0);
    EXPECT_FALSE(bSaved);

    // A full page says so and adds nothing.
    for (int i = first; i < first + iMaxTxt; ++i)
        if (!main.txtPage.Exists(i) && !main.frmTxtPage.Exists(i)) main.txtPage.Load(i);
    // The page was filled by loading controls, without adding TEXT nodes, so a text page counts as
    // full by its slots. The number of nodes is noted here to show that the refused click adds
    // none.
    const auto children = std::distance(page.children().begin(), page.children().end());
    main.cmdPage_Click(0);
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.endsWith(QStringLiteral(" %1 text boxes.").arg(iMaxTxt)))
        << Dialogs().shown[0].prompt.toStdString();
    EXPECT_EQ(std::distance(page.children().begin(), page.children().end()), children);
    // Still the one step of the first frame: a refused click must not leave an undo step that
    // would undo nothing.
    EXPECT_EQ(StackUpperBound(), 1);
}

TEST_F(FrmVendaroViewsTest, TheGridButtonTogglesAndStoresTheSetting) {
    frmVendaro& main = openBook(2);
    select(main, "tab2");
    // Set to a known value, since the setting may have been loaded with either one.
    bSnap2Grid = false;
    main.cmdPage_Click(2);
    EXPECT_TRUE(bSnap2Grid);
    // The setting is stored as the text True or False, and it is written at the click, not when
    // the window closes.
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("Snap2Grid")),
              QStringLiteral("True"));
    main.cmdPage_Click(2);
    EXPECT_FALSE(bSnap2Grid);
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("Snap2Grid")),
              QStringLiteral("False"));
    // The grid is a setting of the editor and no change to the album, so it must not appear in the
    // undo stack.
    EXPECT_EQ(StackUpperBound(), 0);
}

TEST_F(FrmVendaroViewsTest, WithoutAnAlbumTheTabsDoNothing) {
    frmVendaro& main = loadSized();
    select(main, "tab2");
    // The flags stay those of the overview even though another tab was selected. The switch has to
    // give up before it touches any view state, and it must not leave the busy state on.
    EXPECT_TRUE(main.bOverviewShown);
    EXPECT_FALSE(main.bPageShown);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

TEST_F(FrmVendaroViewsTest, UndoAndRedoAfterAddingPagesRebuildTheOverview) {
    frmVendaro& main = openBook(4);
    // The state with four pages goes on the stack before the change, as this is what Undo returns
    // to. AddPages is called directly here, without the menu.
    PushStack();
    AddPages(2, false);
    EXPECT_EQ(iPages, 6);
    // iPages belongs to the album and PagesShown() to the window. Checking both after each step
    // catches a strip that was not rebuilt with the document.
    EXPECT_EQ(main.PagesShown(), 6);
    EXPECT_TRUE(main.optPage.Exists(6));
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuUndo"))->Enabled());

    main.mnuUndo_Click();
    EXPECT_EQ(iPages, 4);
    EXPECT_EQ(main.PagesShown(), 4);
    EXPECT_FALSE(main.optPage.Exists(5));
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuRedo"))->Enabled());

    main.mnuRedo_Click();
    EXPECT_EQ(iPages, 6);
    EXPECT_EQ(main.PagesShown(), 6);
    // Page 6 was removed by the undo, so its button is a new one and must have been given its
    // caption again.
    EXPECT_EQ(main.optPage(6).Caption(), sPage + QStringLiteral(" 6"));
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// What a person sees of each view: the window grabbed as on screen.
TEST_F(FrmVendaroViewsTest, EachViewShowsWhatItShouldOnScreen) {
    frmVendaro& main = openBook(6);
    main.Show();
    // Events run for a moment first, so that pending layout and paint work is done before the
    // window is grabbed.
    const auto shot = [&] {
        startuptest::RunEventsFor(50);
        return main.widget()->grab().toImage();
    };
    // Returns the share of pure white in a rectangle, sampling each third pixel both ways: 90 by
    // 60 pixels give 30 * 20 = 600 samples. QRect's right and bottom are the last pixels inside,
    // hence the <=. An empty rectangle gives 0 instead of a division by zero.
    const auto whiteIn = [](const QImage& image, const QRect& r) {
        int white = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3) {
                ++all;
                if (image.pixel(x, y) == qRgb(255, 255, 255)) ++white;
            }
        return all ? double(white) / all : 0.0;
    };
    // The grabbed image starts at the window's corner, while a control's position is relative to
    // its parent, so the corner is mapped through the parents first.
    const auto onWindow = [&](const platform::Control& c) {
        return QRect(c.widget()->mapTo(main.widget(), QPoint(0, 0)), c.widget()->size());
    };

    // The overview: one cell per page, each with its paper.
    QImage image = shot();
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(main.frmPage(n).widget()->isVisible());
        // Half is enough here, as a small cell also holds the page's content; the large page and
        // the cover part below have to reach 0.8.
        EXPECT_GT(whiteIn(image, onWindow(main.frmPage(n))), 0.5);
    }

    // The page view: the page fills the area above its button row.
    select(main, "tab2");
    image = shot();
    const QRect page = onWindow(main.frmPage(1));
    EXPECT_GT(page.width(), onWindow(*main.picPages).width() / 2);
    EXPECT_GT(whiteIn(image, page), 0.8);
    for (int k = 0; k <= 8; ++k) EXPECT_TRUE(main.cmdPage(k).widget()->isVisible()) << k;
    // Strictly below the page's last pixel row, so the buttons do not cover any of the page.
    EXPECT_GT(onWindow(main.cmdPage(0)).top(), page.bottom());

    // A cover part: its own canvas, no navigation buttons.
    select(main, "tab3");
    image = shot();
    EXPECT_TRUE(main.frmCvr(1).widget()->isVisible());
    EXPECT_GT(whiteIn(image, onWindow(main.frmCvr(1))), 0.8);
    EXPECT_FALSE(main.cmdPage(3).widget()->isVisible());
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

TEST_F(FrmVendaroViewsTest, ThePictureButtonAddsAnEmptyFrameUntilThePageIsFull) {
    frmVendaro& main = openBook(2);
    select(main, "tab2");
    main.cmdPage_Click(1);
    pugi::xml_node page = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", "1");
    const pugi::xml_node frame = page.child("PICTURE");
    ASSERT_TRUE(frame);
    // Reads the frame's attributes afresh on each call. The node is a handle into domAlbum and
    // holds good as long as the album's tree is not loaded anew.
    const auto value = [&](const char* name) { return platform::CDbl(platform::Attr(frame, name)); };
    EXPECT_NEAR(value("WIDTH"), lPageWidth / 2.0, lPageWidth / 50.0);
    EXPECT_NEAR(value("LEFT"), lPageWidth / 4.0, lPageWidth / 50.0);
    EXPECT_NEAR(value("HEIGHT"), lPageHeight / 2.0, lPageHeight / 50.0);
    // The frame starts without a picture; only its place and size are known.
    EXPECT_TRUE(platform::Attr(frame, "FILE").isEmpty());
    EXPECT_EQ(StackUpperBound(), 1);
    EXPECT_FALSE(bSaved);

    {
        // The new frame is built in the page's first slot at editing scale.
        ASSERT_TRUE(main.frmPicPage.Exists(1));
        EXPECT_TRUE(main.frmPicPage(1).Visible());
        // Album units times fResz give the size on screen. Two units are allowed for rounding.
        EXPECT_NEAR(main.frmPicPage(1).Width(), value("WIDTH") * fResz, 2);
    }
    // The count starts at 1 because the click above already added one frame, so the page ends with
    // exactly iMaxPic. Here the nodes alone make the page full, with no controls loaded, unlike
    // the text frames, whose slots count.
    for (int i = 1; i < iMaxPic; ++i) page.append_child("PICTURE");
    main.cmdPage_Click(1);
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.endsWith(QStringLiteral(" %1 picture frames.").arg(iMaxPic)));
    EXPECT_EQ(int(page.select_nodes("PICTURE").size()), int(iMaxPic));
    // As with the text frames, the refusal leaves no undo step behind.
    EXPECT_EQ(StackUpperBound(), 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// The window as the busy state leaves it: nothing counted, the File menu usable.
bool Free(frmVendaro& main) { return main.BusyDepth() == 0 && main.Menu(QStringLiteral("mnuFile"))->Enabled(); }

TEST_F(FrmVendaroViewsTest, ABookletsPageChangesLeaveTheWindowFree) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Booklet"), writeAlbum(QStringLiteral("Booklet"), QStringLiteral("4LUX2"), QStringLiteral("N"), 16)));
    errors.clear();
    ASSERT_EQ(iPages, 16);
    // The window must be free before the first change, or a count left over from the opening would
    // be blamed on AddPages.
    ASSERT_TRUE(Free(main));

    AddPages(4, false);
    EXPECT_EQ(iPages, 20);
    EXPECT_EQ(main.PagesShown(), 20);
    // Checked after each change and not just at the end, because a busy count left too high by one
    // call could be hidden by a later one.
    EXPECT_TRUE(Free(main));

    DeletePages(4, false);
    EXPECT_EQ(iPages, 16);
    EXPECT_EQ(main.PagesShown(), 16);
    EXPECT_TRUE(Free(main));

    // Undo runs the same rebuild in view-only mode.
    PushStack();
    AddPages(4, false);
    main.mnuUndo_Click();
    EXPECT_EQ(iPages, 16);
    EXPECT_TRUE(Free(main));
    EXPECT_TRUE(errors.empty());
}

// The window follows the store's announcements: new pages get their strip button, caption and the
// next layout of the set by page number; the strip ends on its first page; removed pages leave.
TEST_F(FrmVendaroViewsTest, AddedAndRemovedPagesFollowOnTheStrip) {
    frmVendaro& main = openBook(12, "HC");
    ASSERT_TRUE(domStyles.LoadXML(QStringLiteral(
        R"(<STYLES><STYLE><PICTURE LEFT="1" TOP="1" WIDTH="100" HEIGHT="100"/></STYLE>)"
        R"(<STYLE><TEXT LEFT="1" TOP="1" WIDTH="100" HEIGHT="100"/></STYLE><STYLE><CLIPART/></STYLE></STYLES>)")));
    const int16_t styles = iStyleCount;
    // Must match the three STYLE entries loaded above, as the layout is chosen by remainder: (14 -
    // 1) % 3 = 1 picks the second one, which holds a TEXT.
    iStyleCount = 3;
    // Selects a page away from the start, so that finding page 1 selected afterwards proves the
    // strip moved there by itself.
    main.optPage(5).SetValue(true);

    AddPages(2, false);
    const pugi::xml_node albumRoot = domAlbum.documentElement();
    EXPECT_EQ(iPages, 14);
    EXPECT_EQ(main.PagesShown(), 14);
    EXPECT_EQ(main.optPage(13).Caption(), sPage + QStringLiteral(" 13"));
    EXPECT_EQ(main.optPage(14).Caption(), sPage + QStringLiteral(" 14"));
    EXPECT_EQ(main.optPage(14).ToolTipText(), sVendaro_optPage_ToolTipText2);
    EXPECT_TRUE(main.optPage(1).Value());
    EXPECT_EQ(pageTab(main), sPage);
    EXPECT_FALSE(albumRoot.find_child_by_attribute("PAGE", "NR", "13").child("PICTURE").empty());   // (13 - 1) % 3
    EXPECT_FALSE(albumRoot.find_child_by_attribute("PAGE", "NR", "14").child("TEXT").empty());
    EXPECT_TRUE(Free(main));

    DeletePages(2, false);
    EXPECT_EQ(iPages, 12);
    EXPECT_EQ(main.PagesShown(), 12);
    // Both parts of a removed page have to go, its button on the strip and its frame; one of the
    // two left behind would collide when a page of that number is added again.
    EXPECT_FALSE(main.optPage.Exists(13));
    EXPECT_FALSE(main.frmPage.Exists(14));
    EXPECT_TRUE(Free(main));
    iStyleCount = styles;
    domStyles.Clear();
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroViewsTest, AStoredResolutionOutOfBoundsIsHeldWhenAnAlbumOpens) {
    // The bounds are 50 and 300: 0 and 20 are raised to 50, 999 is lowered to 300, and 240 lies
    // between them and stays.
    for (const auto& [stored, dpi] : {std::pair{"0", 50}, std::pair{"20", 50}, std::pair{"999", 300}, std::pair{"240", 240}}) {
        SCOPED_TRACE(stored);
        // Stored before the window loads and the album opens, because iDPI is checked straight
        // after that.
        platform::SaveSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("DPI"), QString::fromLatin1(stored));
        frmVendaro& main = openBook(2);
        EXPECT_EQ(iDPI, dpi);
        // The next round has to load the window again with the next stored value.
        main.Unload();
    }
    EXPECT_TRUE(errors.empty());
}

// A 20-sheet book whose pages 5 and 6 and 22 to 40 are empty, ordered from the overview: No at the
// question on the empty sheet goes back to the album as it was; Yes orders it without its trailing
// empty sheets, with no undo step for them.
TEST_F(FrmVendaroViewsTest, OrderingRemovesTrailingEmptySheetsWithoutAnUndoStep) {
    frmVendaro& main = loadSized();
    const QString folder = sAlbumsRoot + QStringLiteral("Book");
    QDir().mkpath(platform::NativePath(folder));
    QByteArray xml = R"(<ALBUM PAGETYPE="20A4" COVER="W" VERSION="3.7v">)";
    for (int p = 1; p <= 40; ++p) {
        xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
        // Pages 5 and 6 are the two sides of sheet 3, an empty sheet in the middle. Page 21 is the
        // last with text and shares sheet 11 with the empty page 22, so sheet 11 stays and sheets
        // 12 to 20 can go.
        if (p <= 21 && p != 5 && p != 6)
            xml += R"(<TEXT COLOR="000000" UNDERLINE="0" ROTATION="0" LEFT="100" TOP="100" WIDTH="800" HEIGHT="200">Page )" + QByteArray::number(p) + "</TEXT>";
        xml += "</PAGE>";
    }
    xml += "</ALBUM>";
    writeFile(platform::NativePath(folder + QStringLiteral("/Book.aml")), xml);
    ASSERT_TRUE(open(QStringLiteral("Book"), folder + QStringLiteral("/Book.aml")));
    errors.clear();
    ASSERT_EQ(main.SelectedTabKey(), QStringLiteral("tab1"));
    ASSERT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled());

    // No has to come first: it leaves the 40 pages in place for the second round, while Yes
    // shortens the album for good.
    for (const int answer : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(answer == platform::vbNo ? "No" : "Yes");
        Dialogs().Reset();
        testsupport::ModalShown().clear();
        Dialogs().msgBoxAnswers = {answer};
        main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
        // One question per order. The trailing sheets are removed without a question of their own.
        ASSERT_EQ(Dialogs().shown.size(), 1);
        // After Yes, 11 sheets of two pages remain, so 22 pages, and the page type changes with
        // them from 20A4 to 11A4.
        const int pages = answer == platform::vbNo ? 40 : 22;
        EXPECT_EQ(iPages, pages);
        EXPECT_EQ(main.PagesShown(), pages);
        EXPECT_EQ(sPageType, answer == platform::vbNo ? QStringLiteral("20A4") : QStringLiteral("11A4"));
        // Page 23 is the first of the removed pages, so its button tells whether the strip was cut
        // at the right place.
        EXPECT_EQ(main.optPage.Exists(23), answer == platform::vbNo);
        EXPECT_EQ(testsupport::ModalShown().isEmpty(), answer == platform::vbNo) << "the order window only for Yes";
        EXPECT_EQ(StackUpperBound(), 0);
        EXPECT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled());
        EXPECT_FALSE(main.Toolbar1->Buttons()(13).Enabled());
        EXPECT_TRUE(bSaved) << "unchanged after No, saved before the order after Yes";
        EXPECT_TRUE(Free(main));
    }
    EXPECT_TRUE(errors.empty());
}

// The right button on a page's text frame: the toolkit's English edit menu never shows.
TEST_F(FrmVendaroViewsTest, ATextFrameShowsNoStockMenuOnTheRightButton) {
    frmVendaro& main = openBook(3);
    main.Show();
    select(main, "tab2");
    ASSERT_TRUE(main.txtPage.Exists(1)) << "page 1's own text";
    auto* editor = qobject_cast<QTextEdit*>(main.txtPage(1).widget());
    ASSERT_NE(editor, nullptr);
    QString shown;
    // A QTextEdit receives its mouse input through its viewport, so a menu could come from either
    // widget and both are tried.
    for (QWidget* at : {static_cast<QWidget*>(editor), editor->viewport()}) {
        // Queued before the event is sent, because a menu run with its own event loop would block
        // sendEvent. The timer then fires inside that loop, notes the menu's class and closes it;
        // without it the test would hang.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup->metaObject()->className();
                popup->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), at->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(at, &e);
        // When no menu opened, the timer is still waiting. It runs here, while the variables it
        // refers to are alive, and does not carry over into the next round.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
}

} // namespace

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// The reports with their descriptions.
class UnreadableColoursTest : public MainWindowTest {
protected:
    // The handler is set after the base class's SetUp, so it is the one in force for the test. It
    // has to go on filling errors itself and keeps the description as well, which the other tests
    // do not look at.
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long) {
            errors.push_back({e.Number, location});
            told << location + QStringLiteral(": ") + e.Description;
        });
    }
    QStringList told;
};

// Colours that cannot be read on three pages (texts, borders, papers, a gradient) are told once,
// naming the album's file, when it opens; leafing through the pages, each built again, tells nothing
// more. Opened again, the album is told again once.
TEST_F(UnreadableColoursTest, AnAlbumsUnreadableColoursAreToldOnceWhenItOpens) {
    frmVendaro& main = loadSized();
    // Each such text carries two unreadable colours, its own and that of its border. Both are six
    // characters long, so a check of the length alone would let them through.
    const QByteArray text = "<TEXT COLOR=\"GG0000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\" "
                            "BORDERWIDTH=\"2.0\" BORDERCOLOR=\"-10000\">Text</TEXT>";
    const QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">"
                           "<PAGE NR=\"1\" PAPERCOLOR=\"ZZ\">" + text + text + "</PAGE>"
                           "<PAGE NR=\"2\" GRADIENT=\"H\" GRADIENT1=\"FF00GG\" GRADIENT2=\"FF 000\">" + text + "</PAGE>"
                           "<PAGE NR=\"3\" PAPERCOLOR=\"ZZ\">" + text + "</PAGE><PAGE NR=\"4\"/></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Colours"), xml));
    const QString file = platform::ShownPath(AlbumPath());
    // Page 1 has its paper and two texts, 1 + 2 * 2 = 5; page 2 two gradient colours and one text,
    // 4; page 3 its paper and one text, 3; together 12. The list names each of the five different
    // values once, in the order in which they are first met.
    const QStringList once{QStringLiteral("modGlobal:RGB2VB: 12 colours of '") + file +
                           QStringLiteral("' cannot be read and show as black: 'ZZ', 'GG0000', '-10000', 'FF00GG', 'FF 000'")};
    EXPECT_EQ(told, once);

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    // Three steps reach page 4, which has no bad colour, and the way back passes the third and the
    // first page again, so pages are shown both for the first time and repeatedly.
    for (int k = 0; k < 3; ++k) main.NextPage();
    main.PreviousPage();
    main.FirstPage();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    EXPECT_EQ(told, once) << "leafing through the pages tells nothing more";

    // Emptied so that the second opening can be compared with the same list. The report is tied to
    // an opening and not to the file name, so closing and opening the same file must bring it
    // again.
    told.clear();
    CloseAlbum();
    ASSERT_TRUE(open(QStringLiteral("Colours"), sAlbumsRoot + QStringLiteral("Colours/Colours.aml")));
    EXPECT_EQ(told, once) << "opened again";
}

} // namespace
