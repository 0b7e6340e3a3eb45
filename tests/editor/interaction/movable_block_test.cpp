// The desk calendar's text block under the mouse: it follows the pointer axis by axis and stops short
// of the page's edges, stores the corner of its coloured inner area in layout units at any zoom, opens
// its pop-up on the right button, takes a new fill colour, and does nothing on a page without one.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/interaction/movable_block.h"
#include "editor/pages/calendar_cells.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "platform/ui_test_util.h"
#include "support/color_picker_driver.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Step treats one axis on its own. The near edge plus the step must stay above 0, and the far edge
// below the page's extent, both strictly. From 1000 with size 500 on a page of 2000, a step of 499
// puts the far edge at 1999 and is taken; 500 puts it at 2000 and is refused whole, not shortened.
TEST(MovableBlockStepTest, AnAxisMovesOnlyWhileTheBlockStaysStrictlyInsideThePage) {
    const struct {
        float nearEdge, size, delta, page;
        // Empty means that the axis stays where it is. That differs from a step of 0 inside the
        // page, which still returns the unchanged edge, 100 in the last plain case.
        std::optional<float> moved;
        const char* what;
    } cases[] = {
        {100, 500, 50, 2000, 150.0f, "inside"},
        {100, 500, -99, 2000, 1.0f, "one twip from the near edge"},
        {100, 500, -100, 2000, std::nullopt, "the near edge at 0"},
        {100, 500, -400, 2000, std::nullopt, "past the near edge: not pushed to it"},
        {1000, 500, 499, 2000, 1499.0f, "one twip short of the far edge"},
        {1000, 500, 500, 2000, std::nullopt, "the far edge on the page's edge"},
        {1000, 500, 3000, 2000, std::nullopt, "far past the far edge"},
        {100, 2500, 10, 2000, std::nullopt, "a block larger than the page never moves"},
        {100, 500, 0, 2000, 100.0f, "no step"},
        // 499.99997 + 1500 is 1999.99997 in double but 2000 in single precision.
        {499.99997f, 1500, 0, 2000, std::nullopt, "single precision reaches the edge"},
    };
    // The optionals are compared exactly, without a tolerance; the moved positions are whole
    // numbers that a float holds precisely.
    for (const auto& c : cases) EXPECT_EQ(movableblock::Step(c.nearEdge, c.size, c.delta, c.page), c.moved) << c.what;
}

// The stored value is outer plus offset, divided by the display scale and by the zoom, then
// rounded. 1455 + 45 = 1500 twips at scale 1.5 gives 1000; 5062.5 at scale 1.5 and zoom 2.25 is
// 5062.5 / 3.375 = 1500.
TEST(MovableBlockStepTest, TheStoredPositionIsTheInnerCornerInLayoutUnitsHalvesToEven) {
    const struct {
        float outer, offset, resz, zoom;
        // Empty stands for a position that cannot be stored: a scale or zoom of 0 would divide by
        // zero, and 3e9 exceeds the largest 32-bit integer, 2147483647.
        std::optional<int32_t> stored;
        const char* what;
    } cases[] = {
        {1500, 0, 1.5f, 1, 1000, "plain"},
        {1455, 45, 1.5f, 1, 1000, "the inner area's offset counts"},
        {2250, 0, 1.5f, 1.5f, 1000, "zoomed: the same place on the page"},
        {5062.5f, 0, 1.5f, 2.25f, 1500, "zoomed twice"},
        {2.5f, 0, 1, 1, 2, "half down to even"},
        {3.5f, 0, 1, 1, 4, "half up to even"},
        {-2.5f, 0, 1, 1, -2, "negative half to even"},
        {1000, 0, 0, 1, std::nullopt, "no display scale yet"},
        {1000, 0, 1, 0, std::nullopt, "no zoom"},
        {1500, 0, 0.5f, 1.5f, 2000, "inner box 1500 twips in at zoom 1.5"},
        {3e9f, 0, 1, 1, std::nullopt, "beyond 32 bits"},
    };
    for (const auto& c : cases) EXPECT_EQ(movableblock::StoredPosition(c.outer, c.offset, c.resz, c.zoom), c.stored) << c.what;
}


// Tests drive the block with mouse events and compare three things: where the controls stand, what
// the MOVABLE_TEXT node holds, and the undo counter iStack together with the bSaved mark. Screen
// positions are in twips, stored ones in layout units, with fResz between them at zoom 1.
class MovableBlockTest : public MainWindowTest {
protected:
    void TearDown() override {
        // The hooks set by the tests capture their local lists by reference, so they must be gone
        // once a test body has ended. Doing it here covers a test that an ASSERT cut short as
        // well.
        platform::SetPopupMenuHook({});
        testsupport::InstallRecordingDialogs();
        MainWindowTest::TearDown();
    }

    // A desk calendar: page 1 with a plain block, page 2 with a bordered one, page 3 without.
    frmVendaro& openCalendar() {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Desk"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // LEFT and TOP name the corner of the coloured inner area, not of the border around it, so
        // both blocks carry the same 2000 and 1500 although only the second has a border.
        QByteArray xml = "<ALBUM PAGETYPE=\"KALBUR\" COVER=\"W\" VERSION=\"3.7v\">"
                         "<PAGE NR=\"1\"><MOVABLE_TEXT LEFT=\"2000\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                         "FILLCOLOR=\"FFFF00\" BORDERWIDTH=\"0.0\"/>"
                         "<FIXED_TEXT LEFT=\"100\" TOP=\"100\" WIDTH=\"2800\" HEIGHT=\"600\">March</FIXED_TEXT></PAGE>"
                         "<PAGE NR=\"2\"><MOVABLE_TEXT LEFT=\"2000\" TOP=\"1500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                         "FILLCOLOR=\"FFFFFF\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\"/></PAGE>"
                         "<PAGE NR=\"3\"><FIXED_TEXT LEFT=\"100\" TOP=\"100\" WIDTH=\"2800\" HEIGHT=\"600\">May</FIXED_TEXT></PAGE>";
        // Pages 4 to 13 are empty and only fill the calendar up to thirteen pages.
        for (int nr = 4; nr <= 13; ++nr) xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"/>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        EXPECT_EQ(sPageType, QStringLiteral("KALBUR"));
        bTheme = false;
        // Whatever opening the album reported is dropped, so that a later check for no errors
        // speaks of the test's own actions.
        errors.clear();
        return main;
    }
    // The page number changes between the two tab selections, so the switch to the second tab
    // already finds the new one. Going through the first tab also lets a test show the same page
    // again after editing its attributes. The saved mark is set last; a false value later is then
    // the work of the action under test.
    static void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = nr;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        bSaved = true;
    }
    // Looked up afresh at each call and not kept, so a check after an undo or a rebuild reads the
    // document as it then is.
    static pugi::xml_node page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }
    static pugi::xml_node block(int nr) { return page(nr).child("MOVABLE_TEXT"); }
    // A missing or non-numeric value reads as 0, which none of the positions expected here equals.
    static int attr(int nr, const char* name) { return platform::Attr(block(nr), name).toInt(); }
    // The old controls go before the page is created from its node again. A position read
    // afterwards therefore comes from the stored attributes and not from where the drag left the
    // controls.
    static void rebuild(frmVendaro& main) {
        main.UnloadPage(int16_t(iCurPage));
        modVendaroExtra::CreatePage(page(iCurPage), false);
    }

    // Real mouse input on the pressed frame, the pointer given in pixels of the page canvas: the
    // platform sends every event of a press to the pressed widget.
    struct Pointer {
        QWidget* pressed;
        QWidget* canvas;
        // Kept relative to the canvas because the pressed widget itself moves during a drag.
        // Grabbed at 10, 10 in the block and moved by 40, 25, the event carries the local point
        // 50, 35; once the block has followed, the same canvas point is 10, 10 again.
        QPoint at; // in pixels of the canvas
        QPoint local() const { return pressed->mapFromGlobal(canvas->mapToGlobal(at)); }
        void press(Qt::MouseButton b = Qt::LeftButton) { uitest::mouse(pressed, QEvent::MouseButtonPress, local(), b); }
        void moveBy(int dx, int dy) {
            // The point adds up without limit and may leave the page, which is how the tests push
            // the block against an edge.
            at += QPoint(dx, dy);
            uitest::mouse(pressed, QEvent::MouseMove, local());
        }
        void release(Qt::MouseButton b = Qt::LeftButton) { uitest::mouse(pressed, QEvent::MouseButtonRelease, local(), b); }
    };
    // Only computes the starting point and sends no event. The result holds plain widget pointers
    // it does not own, and the canvas of the page current at this moment, so a new one is taken
    // after a page change or a zoom.
    static Pointer grab(frmVendaro& main, platform::Control& frame, QPoint inFrame = {10, 10}) {
        QWidget* canvas = main.frmPage(iCurPage).widget();
        return {frame.widget(), canvas, canvas->mapFromGlobal(frame.widget()->mapToGlobal(inFrame))};
    }
    // Where the block's inner area stands, in twips of the page.
    static QPointF innerCorner(frmVendaro& main) {
        // A visible inner shape marks a bordered block, and its place counts from the outer frame,
        // hence the sum. Without a border the frame itself is the coloured area, and the hidden
        // shape's position must not be added.
        const bool bordered = main.shpMovable->Visible();
        return {main.frmMovable->Left() + (bordered ? main.shpMovable->Left() : 0),
                main.frmMovable->Top() + (bordered ? main.shpMovable->Top() : 0)};
    }
};

TEST_F(MovableBlockTest, TheBlockShowsTheWindowsOwnTipAndTheFourWayPointer) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    ASSERT_TRUE(main.frmMovable->Visible());
    EXPECT_EQ(main.frmMovable->ToolTipText(), QStringLiteral("Click and drag to move, or right-click for options"));
    EXPECT_EQ(main.frmMovable->MousePointer(), platform::vbSizeAll);
    EXPECT_EQ(main.shpMovable->MousePointer(), platform::vbSizeAll);
    // The property alone could be right while the screen shows an arrow; this looks at the cursor
    // the Qt widget really has.
    EXPECT_EQ(main.frmMovable->widget()->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(MovableBlockTest, TheBlockFollowsTheMouseAndStopsPerAxisShortOfThePageEdges) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    platform::PictureBox& block = *main.frmMovable;
    const platform::PictureBox& canvas = main.frmPage(1);
    // With the canvas as its parent, the block's Left and Top are page coordinates and can be held
    // against 0 and the canvas size below.
    ASSERT_EQ(block.Parent(), &canvas);
    ASSERT_FALSE(main.shpMovable->Visible());
    const double left0 = block.Left(), top0 = block.Top();
    Pointer p = grab(main, block);
    p.press();
    EXPECT_TRUE(main.bDragging);
    p.moveBy(40, 25);
    EXPECT_DOUBLE_EQ(block.Left(), left0 + 40 * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(block.Top(), top0 + 25 * iTwipsPerPixelY);

    // Towards the top left in steps of 7 pixels left and 3 up: the left edge stops first, short of
    // 0, while the block goes on rising, until the top edge stops too.
    bool heldWhileRising = false;
    // 400 steps make 2800 pixels to the left and 1200 up, enough to run into both edges. Refused
    // steps leave the block alone while the pointer goes on.
    for (int i = 0; i < 400; ++i) {
        const double left = block.Left(), top = block.Top();
        p.moveBy(-7, -3);
        // Remembers whether some step moved the block up while its left edge stood still, the
        // proof that one stopped axis does not hold the other.
        heldWhileRising |= block.Left() == left && block.Top() < top;
        ASSERT_GT(block.Left(), 0);
        ASSERT_GT(block.Top(), 0);
        // With exactly three pixels left, the next step would put the top at 0 and is refused, so
        // the full step is demanded only above that.
        if (top > 3 * iTwipsPerPixelY) {
            ASSERT_DOUBLE_EQ(block.Top(), top - 3 * iTwipsPerPixelY) << "the other axis follows";
        }
    }
    EXPECT_TRUE(heldWhileRising);
    // A step of seven pixels is refused once it would reach 0 or pass it, so the gap that remains
    // is at most one step, not necessarily nothing.
    EXPECT_LE(block.Left(), 7 * iTwipsPerPixelX);
    EXPECT_LE(block.Top(), 3 * iTwipsPerPixelY);

    // And to the bottom right: the right and bottom edges stay inside the page.
    for (int i = 0; i < 400; ++i) {
        p.moveBy(9, 5);
        ASSERT_LT(block.Left() + block.Width(), canvas.WidthTwips());
        ASSERT_LT(block.Top() + block.Height(), canvas.HeightTwips());
    }
    // The same bound at the far side: the step of nine pixels is refused as soon as the right edge
    // would touch the page's edge, leaving a gap of nine pixels or less.
    EXPECT_GE(block.Left() + block.Width(), canvas.WidthTwips() - 9 * iTwipsPerPixelX);
    EXPECT_GE(block.Top() + block.Height(), canvas.HeightTwips() - 5 * iTwipsPerPixelY);

    // Pulled back from both edges first, so the drop happens at an ordinary place, and the corner
    // is read before the release that stores it.
    p.moveBy(-30, -20);
    const QPointF dropped = innerCorner(main);
    p.release();
    EXPECT_FALSE(main.bDragging);
    // nearbyint rounds halves to even in the default rounding mode, as StoredPosition does;
    // std::round would differ on an exact half.
    EXPECT_EQ(attr(1, "LEFT"), int(std::nearbyint(dropped.x() / fResz)));
    EXPECT_EQ(attr(1, "TOP"), int(std::nearbyint(dropped.y() / fResz)));
    EXPECT_FALSE(bSaved);
    rebuild(main);
    // Storing rounds to whole layout units, so the rebuilt block may stand slightly off; one pixel
    // is allowed for that.
    EXPECT_NEAR(innerCorner(main).x(), dropped.x(), iTwipsPerPixelX) << "built again where it was dropped";
    EXPECT_NEAR(innerCorner(main).y(), dropped.y(), iTwipsPerPixelY);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, AClickWritesThePositionOnlyWhenTheDocumentSaidOtherwise) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    const QPointF shown = innerCorner(main);
    // The document says otherwise than the screen, so the write shows.
    platform::SetAttr(block(1), "LEFT", QStringLiteral("7"));
    // Only the attributes change here; the block is not rebuilt and stays at its old place. A
    // click without a move must then bring the document back to what is shown.
    platform::SetAttr(block(1), "TOP", QStringLiteral("9"));
    const int16_t stack = iStack;
    Pointer p = grab(main, *main.frmMovable);
    p.press();
    p.release();
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_EQ(attr(1, "LEFT"), int(std::nearbyint(shown.x() / fResz)));
    EXPECT_EQ(attr(1, "TOP"), int(std::nearbyint(shown.y() / fResz)));
    // The original 2000 went to twips on the screen and back, which may cost one unit.
    EXPECT_NEAR(attr(1, "LEFT"), 2000, 1);
    EXPECT_NEAR(attr(1, "TOP"), 1500, 1);
    EXPECT_FALSE(bSaved);
    EXPECT_DOUBLE_EQ(innerCorner(main).x(), shown.x());

    // Now that the document agrees, a click changes nothing and spends no undo step.
    bSaved = true;
    // This click meets a document that already holds the shown position. It must not add an undo
    // step that would undo nothing, nor mark the album as changed.
    Pointer again = grab(main, *main.frmMovable);
    again.press();
    again.release();
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(bSaved);
}

TEST_F(MovableBlockTest, ADragIsOneUndoStep) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    const int left = attr(1, "LEFT"), top = attr(1, "TOP");
    const int16_t stack = iStack;
    Pointer p = grab(main, *main.frmMovable);
    p.press();
    p.moveBy(20, 10);
    p.release();
    // Press, move and release together count once; the snapshot must hold the state before the
    // drag for the undo below to bring both attributes back in one go.
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_NE(attr(1, "LEFT"), left);
    EXPECT_NE(attr(1, "TOP"), top);
    modGlobal::mnuUndo_Click();
    EXPECT_EQ(attr(1, "LEFT"), left);
    EXPECT_EQ(attr(1, "TOP"), top);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, TheRightButtonOpensThePopUpWithAllThreeItemsAndMovesNothing) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    QStringList popups;
    std::vector<bool> visible;
    // Called in place of showing the menu, so the item states are recorded at the moment of
    // opening, when the press handler has already set them.
    platform::SetPopupMenuHook([&](platform::MenuItem& m) {
        popups << m.Name();
        for (const char* item : {"mnuChangeColor", "mnuChangeFillColor", "mnuChangeBorderMovable"})
            visible.push_back(main.Menu(QString::fromLatin1(item))->Visible());
    });
    // Both are hidden beforehand, so finding them visible in the hook can only come from the right
    // press.
    ASSERT_FALSE(main.Menu(QStringLiteral("mnuChangeFillColor"))->Visible()) << "hidden at start";
    ASSERT_FALSE(main.Menu(QStringLiteral("mnuChangeBorderMovable"))->Visible());
    const double left0 = main.frmMovable->Left(), top0 = main.frmMovable->Top();
    const int16_t stack = iStack;
    Pointer p = grab(main, *main.frmMovable);
    p.press(Qt::RightButton);
    // The pointer travels after a right press too; without a drag in progress the block must
    // ignore it.
    p.moveBy(30, 30);
    p.release(Qt::RightButton);
    EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupfText")});
    EXPECT_EQ(visible, (std::vector<bool>{true, true, true}));
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), left0);
    EXPECT_DOUBLE_EQ(main.frmMovable->Top(), top0);
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved) << "a right click changes nothing";
    EXPECT_EQ(attr(1, "LEFT"), 2000);
}

TEST_F(MovableBlockTest, AZoomedDragStoresWhatTheSameDragAtZoomOneStores) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    Pointer p = grab(main, *main.frmMovable);
    p.press();
    p.moveBy(20, 10);
    p.release();
    const int left1 = attr(1, "LEFT"), top1 = attr(1, "TOP");
    EXPECT_GT(left1, 2000);

    // The first drag's result is overwritten and the page shown again, so that both drags start
    // from the same stored place.
    platform::SetAttr(block(1), "LEFT", QStringLiteral("2000"));
    platform::SetAttr(block(1), "TOP", QStringLiteral("1500"));
    showPage(main, 1);     // the block back where it started
    main.cmdPage_Click(7); // zoom in: the block scales with the page
    ASSERT_FLOAT_EQ(fZoom, 1.5f);
    ASSERT_EQ(main.frmMovable->Parent(), &main.frmPage(1));
    Pointer z = grab(main, *main.frmMovable);
    z.press();
    // At zoom 1.5 these 30 and 15 pixels cover the same stretch of the page as 20 and 10 at zoom
    // 1, so both drags should store the same position, give or take a unit of rounding.
    z.moveBy(30, 15);
    z.release();
    EXPECT_NEAR(attr(1, "LEFT"), left1, 1);
    EXPECT_NEAR(attr(1, "TOP"), top1, 1);
    // The zoom is a global value and would otherwise carry over to whatever runs next.
    main.cmdPage_Click(8);
    EXPECT_FLOAT_EQ(fZoom, 1.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, ABorderedBlockDraggedByItsInnerAreaStoresThatAreasCorner) {
    frmVendaro& main = openCalendar();
    showPage(main, 2);
    ASSERT_TRUE(main.shpMovable->Visible());
    // A wider offset is needed for the test to tell the two corners apart: storing the outer
    // corner would then miss the expected value by more than rounding can explain.
    ASSERT_GT(main.shpMovable->Left(), iTwipsPerPixelX) << "a border of more than a pixel shows a wrong offset";
    const double outer0 = main.frmMovable->Left();
    // The press goes to the inner shape, a different widget from the one the plain block is
    // dragged by, yet it must move the outer frame.
    Pointer p = grab(main, *main.shpMovable);
    p.press();
    p.moveBy(30, 20);
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), outer0 + 30 * iTwipsPerPixelX) << "the outer frame moves, the inner with it";
    const QPointF dropped = innerCorner(main);
    p.release();
    EXPECT_EQ(attr(2, "LEFT"), int(std::nearbyint(dropped.x() / fResz)));
    EXPECT_EQ(attr(2, "TOP"), int(std::nearbyint(dropped.y() / fResz)));
    // If the border's offset were left out when storing or when building, the inner area would
    // shift by it here.
    rebuild(main);
    ASSERT_TRUE(main.shpMovable->Visible());
    EXPECT_NEAR(innerCorner(main).x(), dropped.x(), iTwipsPerPixelX);
    EXPECT_NEAR(innerCorner(main).y(), dropped.y(), iTwipsPerPixelY);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, AClipArtDragKeepsTheBlockStill) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    const double left0 = main.frmMovable->Left();
    Pointer p = grab(main, *main.frmMovable);
    p.press();
    // Set only after the press, when the block's own drag has begun, so the flag alone has to keep
    // the block from following the move.
    main.bDraggingClipart = true;
    p.moveBy(20, 20);
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), left0);
    // The flag belongs to the window and not to the drag, so it is cleared by hand before the
    // release.
    main.bDraggingClipart = false;
    p.release();
}

TEST_F(MovableBlockTest, OnAPageWithoutABlockNothingHappens) {
    frmVendaro& main = openCalendar();
    showPage(main, 3);
    ASSERT_FALSE(main.frmMovable->Visible()) << "no block of another page is left on this one";
    QStringList popups;
    platform::SetPopupMenuHook([&](platform::MenuItem& m) { popups << m.Name(); });
    // The page's own attributes are written out as one string, so that a LEFT or TOP put on the
    // page element for lack of a block would show.
    const QString before = [] {
        QString s;
        for (pugi::xml_attribute a : page(3).attributes()) s += QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
        return s;
    }();
    const int16_t stack = iStack;
    const double left0 = main.frmMovable->Left();
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        // The frame is hidden here, but the events are addressed to its widget directly and still
        // reach its handlers.
        Pointer p = grab(main, *main.frmMovable);
        p.press(b);
        p.moveBy(20, 20);
        p.release(b);
    }
    EXPECT_EQ(iStack, stack) << "no undo snapshot";
    EXPECT_TRUE(bSaved) << "no changed mark";
    EXPECT_FALSE(main.bDragging);
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), left0);
    // pugixml returns an empty node for a missing child, and that converts to false.
    EXPECT_FALSE(block(3)) << "no block written";
    QString after;
    for (pugi::xml_attribute a : page(3).attributes()) after += QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
    EXPECT_EQ(after, before);
    // The block's colour command finds no block either.
    testsupport::PickersShown();
    main.Menu(QStringLiteral("mnuChangeFillColor"))->Click();
    EXPECT_EQ(testsupport::PickersShown(), 0) << "no colour asked";
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, ANewFillColourIsStoredAndTheBlockBuiltAgainInIt) {
    frmVendaro& main = openCalendar();
    const struct {
        int page;
        // A pointer to the member that holds the control, resolved through main.pageSide below.
        // Without a border the fill colour sits on the outer frame, with one on the inner shape.
        platform::PictureBox* CanvasSide::*area; // the block's coloured inner area
    } cases[] = {{1, &CanvasSide::frmMovable}, {2, &CanvasSide::shpMovable}};
    for (const auto& c : cases) {
        showPage(main, c.page);
        const QString fill = platform::Attr(block(c.page), "FILLCOLOR");
        // Cancelled, or the colour offered: nothing changes.
        for (const bool cancel : {true, false}) {
            // The answer is set up before the command runs, because the command asks for the
            // colour and waits for it within the one call.
            cancel ? testsupport::AnswerPickerWithEscape() : testsupport::AnswerPickerWithCell(63);
            const int16_t stack = iStack;
            main.mnuChangeFillColor_Click();
            EXPECT_EQ(oColorPicker().InitialColor(), RGB2VB(fill)) << "the inner colour is offered, page " << c.page;
            EXPECT_EQ(iStack, stack);
            EXPECT_TRUE(bSaved);
            EXPECT_EQ(platform::Attr(block(c.page), "FILLCOLOR"), fill);
        }
        // Red 0x12, green 0x80, blue 0xFE, from the colour dialog behind the picker.
        const int32_t picked = 0x12 + 0x80 * 256 + 0xFE * 65536;
        testsupport::AnswerPickerThroughDialog(picked);
        const int16_t stack = iStack;
        // Taken before the command, since it builds the page again; the two overlays must come out
        // of that with unchanged geometry.
        const QRect guides = main.frmLines->widget()->geometry(), holes = main.frmHoles->widget()->geometry();
        main.mnuChangeFillColor_Click();
        // The picked number has red in its lowest byte, 0xFE8012 as a whole, while the document
        // writes red first: 12, 80, FE. Swapped bytes would give FE8012 here.
        EXPECT_EQ(platform::Attr(block(c.page), "FILLCOLOR"), QStringLiteral("1280FE")) << "page " << c.page;
        EXPECT_EQ(iStack, stack + 1);
        EXPECT_FALSE(bSaved);
        EXPECT_FALSE(main.IsBusy());
        EXPECT_EQ((main.pageSide.*c.area)->BackColor(), picked) << "built again, page " << c.page;
        EXPECT_TRUE(main.frmMovable->Visible());
        EXPECT_EQ(main.frmMovable->Parent(), &main.frmPage(c.page));
        EXPECT_EQ(main.frmLines->widget()->geometry(), guides) << "the guides stand over the rebuilt page";
        EXPECT_EQ(main.frmHoles->widget()->geometry(), holes);
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// The month grid's fixed texts: on the desk calendar they stand in the block and a left drag on one
// moves the whole block; elsewhere a press only records the text, and the pop-up offers its colour.
TEST_F(MovableBlockTest, ALeftDragOnAFixedTextOfTheDeskCalendarMovesTheBlock) {
    frmVendaro& main = openCalendar();
    showPage(main, 1);
    ASSERT_TRUE(main.ftxtPage.Exists(1));
    platform::Label& label = main.ftxtPage(1);
    // As children of the block the texts travel with it, so a drag on one only has to move the
    // block.
    ASSERT_EQ(label.Parent(), main.frmMovable) << "the texts stand in the block";
    const double left0 = main.frmMovable->Left(), top0 = main.frmMovable->Top();
    const int16_t stack = iStack;
    Pointer p = grab(main, label);
    p.press();
    EXPECT_EQ(calendar::iSelFixedTxt, 1);
    EXPECT_TRUE(main.bDragging);
    // Two moves show that steps add up from the last position: 20 + 20 pixels across, 10 + 5 down.
    // Measuring each from the press while the block already moved would overshoot.
    p.moveBy(20, 10);
    p.moveBy(20, 5);
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), left0 + 40 * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(main.frmMovable->Top(), top0 + 15 * iTwipsPerPixelY);
    // Towards the left edge: that axis stops short of it, the other still follows.
    for (int i = 0; i < 200; ++i) p.moveBy(-9, 0);
    EXPECT_GT(main.frmMovable->Left(), 0);
    const double stopped = main.frmMovable->Left();
    // The left step is refused again, the four pixels down are taken: 15 + 4 makes the 19 checked
    // below.
    p.moveBy(-9, 4);
    EXPECT_DOUBLE_EQ(main.frmMovable->Left(), stopped);
    EXPECT_DOUBLE_EQ(main.frmMovable->Top(), top0 + 19 * iTwipsPerPixelY);
    const QPointF dropped = innerCorner(main);
    p.release();
    EXPECT_FALSE(main.bDragging);
    // The position is stored for the block, not for the text that was pressed.
    EXPECT_EQ(attr(1, "LEFT"), int(std::nearbyint(dropped.x() / fResz)));
    EXPECT_EQ(attr(1, "TOP"), int(std::nearbyint(dropped.y() / fResz)));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MovableBlockTest, AFixedTextsPopUpOffersTheBlocksItemsOnlyOnTheDeskCalendar) {
    frmVendaro& main = openCalendar();
    std::vector<bool> visible;
    QStringList popups;
    platform::SetPopupMenuHook([&](platform::MenuItem& m) {
        popups << m.Name();
        for (const char* item : {"mnuChangeColor", "mnuChangeFillColor", "mnuChangeBorderMovable"})
            visible.push_back(main.Menu(QString::fromLatin1(item))->Visible());
    });
    showPage(main, 1);
    Pointer p = grab(main, main.ftxtPage(1));
    p.press(Qt::RightButton);
    p.release(Qt::RightButton);
    EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupfText")});
    EXPECT_EQ(visible, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(bSaved);

    // A wall calendar: the colour item alone; a left press records the text and writes nothing.
    const QString name = QStringLiteral("Wall"), folder = sAlbumsRoot + name;
    QDir().mkpath(platform::NativePath(folder));
    // The page type decides: these pages have fixed texts as well but no movable block, and the
    // album is not a desk calendar.
    QByteArray xml = "<ALBUM PAGETYPE=\"KALP\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2024\">";
    for (int nr = 1; nr <= 12; ++nr)
        xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"><FIXED_TEXT LEFT=\"100\" TOP=\"100\" WIDTH=\"2800\" HEIGHT=\"600\">Mo</FIXED_TEXT></PAGE>";
    writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml + "</ALBUM>");
    ASSERT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
    showPage(main, 1); // from the overview, which the opened album shows first
    showPage(main, 2);
    // The only text of page 2 has index 46, because the first 45 indices belong to page 1 even
    // though it holds a single text.
    const int index = 45 + 1;
    ASSERT_TRUE(main.ftxtPage.Exists(index));
    popups.clear();
    visible.clear();
    Pointer r = grab(main, main.ftxtPage(index));
    r.press(Qt::RightButton);
    r.release(Qt::RightButton);
    // The desk calendar's pop-up has just made the two block items visible, so they must be
    // actively hidden for this one, not merely left alone.
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false}));
    // The whole document is compared as text, so a change on another page or in an unexpected
    // attribute is noticed too.
    const std::string before = domAlbum.xml().toStdString();
    const int16_t stack = iStack;
    // Reset because the right press above may already have recorded the text; only then does 46
    // show that the left press does it.
    calendar::iSelFixedTxt = 0;
    Pointer l = grab(main, main.ftxtPage(index));
    l.press();
    EXPECT_EQ(calendar::iSelFixedTxt, index);
    EXPECT_FALSE(main.bDragging);
    l.moveBy(20, 20);
    l.release();
    EXPECT_EQ(domAlbum.xml().toStdString(), before);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
}

} // namespace
