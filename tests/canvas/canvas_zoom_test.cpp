// Zooming the shown page or cover part with the page buttons: the zoom takes exactly 1, 1.5 and
// 2.25, the scroll bars follow the viewport, every control stands where a fresh build at that zoom
// puts it, every frame keeps the outline a fresh build gives it, and nothing drifts on the way back to 1.
#include "canvas/relayout_fixture.h"

#include "canvas/handle_text.h"
#include "dialogs/look_writers.h"
#include "canvas/grid.h"
#include "../platform/ui_test_util.h"
#include "platform/strings.h"

#include <QRegion>

#include <cmath>
#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace relayouttest;

// Every element kind of a page: plain, bordered, turned, shadowed and rounded picture frames,
// clip-art, a straight text, a turned text and a framed text without background (a ring).
const QByteArray kEveryKind = kMixedPage +
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" LEFT=\"7000\" TOP=\"500\" WIDTH=\"2000\" "
                              "HEIGHT=\"600\">Turned</TEXT>"
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"5000\" TOP=\"6000\" WIDTH=\"3000\" "
                              "HEIGHT=\"800\" BORDERWIDTH=\"1\" BORDERCOLOR=\"FF0000\">Ringed words that wrap</TEXT>";

// A red-to-blue gradient over the whole canvas as shown now, not only over its size before a zoom.
bool RedToBlueAcross(platform::PictureBox& canvas) {
    // Reads the drawing layer of the canvas, not its picture, and samples two points of the middle
    // row.
    const QImage& drawn = canvas.Layer();
    // One sample lies just inside each side edge. If the gradient were still drawn at the size of
    // zoom 1, it would end at two thirds of the width after a step to 1.5, and the right sample
    // would miss the blue end.
    const int right = canvas.SurfaceWidget()->width() - 2, middle = canvas.SurfaceWidget()->height() / 2;
    return drawn.pixelColor(1, middle).red() > 200 && drawn.pixelColor(right, middle).blue() > 200;
}

class CanvasZoomTest : public CanvasRelayoutTest {
protected:
    void TearDown() override {
        // The grid test switches this global on. It is reset here so that a failed assertion in
        // that test cannot leave it set for the next one.
        bSnap2Grid = false;
        CanvasRelayoutTest::TearDown();
    }
    // An empty page zoomed in once, in its viewport.
    frmVendaro& zoomedEmptyPage() {
        // Button 7 zooms in one step and button 8 out one step, as the steps table below shows.
        // The page has no elements, so tests of scroll bars are not disturbed by frames.
        frmVendaro& main = openAlbum("");
        showPage(main);
        main.cmdPage_Click(7);
        return main;
    }
};

TEST_F(CanvasZoomTest, APageZoomedInTwiceAndOutTwiceMatchesAFreshBuildAtEveryLevel) {
    frmVendaro& main = openAlbum(kEveryKind);
    showPage(main);
    ASSERT_TRUE(main.txtPageRot.Exists(2) || main.txtPage.Exists(2)) << "the turned text is built";
    // Taken at zoom 1 before the first click, as the measure for drift after four steps.
    const Geometry start = geometry(main);
    const struct {
        // Each step multiplies by 1.5 or by two thirds: 1 to 1.5 to 2.25, then back through 1.5 to
        // 1. Level 1.5 is thus reached once from below and once from above.
        int button;
        float zoom;
    } steps[] = {{7, 1.5f}, {7, 2.25f}, {8, 1.5f}, {8, 1.0f}};
    for (const auto& s : steps) {
        // The addresses are taken again in each round, because the rebuild at its end may have
        // replaced the controls.
        const platform::PictureBox* frame = &main.frmPicPage(1);
        const platform::PictureBox* clip = &main.gifClipart(1);
        main.cmdPage_Click(int16_t(s.button));
        // 1, 1.5 and 2.25 can be held exactly in a float, so a plain comparison is right here. It
        // stops the test on failure, since geometry at another zoom could not be compared.
        ASSERT_EQ(fZoom, s.zoom) << "exactly";
        EXPECT_EQ(&main.frmPicPage(1), frame) << "frames are scaled in place, not built again";
        EXPECT_EQ(&main.gifClipart(1), clip);
        // A new zoom starts at the upper left corner: both bars stand at 0 after each step,
        // whichever way it went.
        EXPECT_EQ(main.HScroll1->Value(), 0);
        EXPECT_EQ(main.VScroll1->Value(), 0);
        // The scaled controls have to be measured before the rebuild, which puts the page up anew
        // from the document at the current zoom.
        const Geometry zoomed = geometry(main);
        rebuild(main);
        expectSame(geometry(main), zoomed, "zoomed page against a fresh build");
    }
    expectSame(geometry(main), start, "back at zoom 1");
    // At zoom 1 the page fills the slide area again, to within one unit of rounding.
    EXPECT_NEAR(main.frmPage(1).Width(), main.picSlidePage->ScaleWidth(), 1);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasZoomTest, ATextBreaksItsLinesWhereThePrintDoesAtEveryZoom) {
    frmVendaro& main = openAlbum("<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"1500\" "
                                 "HEIGHT=\"1500\">A few words that need several lines in a narrow frame</TEXT>");
    showPage(main);
    ASSERT_TRUE(main.txtPage.Exists(1));
    // This is the layout of the text handled last, so it is read directly after the page was built
    // and before anything else lays out text. The album holds a single text, so there is no doubt
    // whose it is.
    const QString breaks = modHandleText::LastPrintLayout().softReturnPositions;
    // Without a soft return in the text the comparisons below would compare empty lists and prove
    // nothing.
    ASSERT_FALSE(breaks.isEmpty()) << "the text wraps";
    const double width = main.txtPage(1).Width();
    for (int button : {7, 7, 8, 8}) {
        main.cmdPage_Click(int16_t(button));
        EXPECT_EQ(modHandleText::LastPrintLayout().softReturnPositions, breaks) << fZoom;
        // The label grows with the zoom while its line breaks stay. One pixel, expressed in twips,
        // is allowed for rounding.
        EXPECT_NEAR(main.txtPage(1).Width(), width * fZoom, iTwipsPerPixelX) << fZoom;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasZoomTest, TheZoomedPageDrawsItsBackgroundAtTheNewSizeAndItsBordersScale) {
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\" GRADIENT=\"H\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\">"
                                     "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" "
                                     "BORDERWIDTH=\"0.5\"/></PAGE><PAGE NR=\"2\"/>");
    showPage(main);
    ASSERT_TRUE(main.shpPicPage.Exists(1));
    // The width at zoom 1 is the lower bound for each step and the value to return to at the end.
    const int border = main.shpPicPage(1).BorderWidth();
    platform::PictureBox& canvas = main.frmPage(1);
    for (int button : {7, 7, 8, 8}) {
        main.cmdPage_Click(int16_t(button));
        EXPECT_TRUE(RedToBlueAcross(canvas)) << fZoom;
        // Border widths are whole numbers of at least 1. Rounding may move them a little, but none
        // of these zoom levels may make one thinner than at zoom 1.
        EXPECT_GE(main.shpPicPage(1).BorderWidth(), border) << "a border never vanishes";
    }
    // The last click led back to zoom 1, where the border must be as wide as before and not one
    // off through repeated rounding.
    EXPECT_EQ(main.shpPicPage(1).BorderWidth(), border);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasZoomTest, AMissingBackgroundFileShowsThePlainPageAtEveryZoom) {
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\" BACKGROUND=\"Red.png\"/><PAGE NR=\"2\" BACKGROUND=\"Gone.jpg\"/>");
    // Set after the album is open and before the page is shown, since the backgrounds are looked
    // up in this folder when a page is drawn.
    sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
    showPage(main);
    // Page 1 with its background is shown first, so a picture has been loaded when page 2 with its
    // missing file comes up. That is the picture that must not turn up on page 2.
    main.NextPage();
    ASSERT_EQ(iCurPage, 2);
    main.cmdPage_Click(7);
    EXPECT_TRUE(main.frmPage(2).Picture().isNull()) << "never the picture loaded last";
    main.cmdPage_Click(8);
    EXPECT_TRUE(main.frmPage(2).Picture().isNull());
    errors.clear();
}

TEST_F(CanvasZoomTest, SnappingClearsTheOldGridAndDrawsItAgainAtTheNewZoom) {
    frmVendaro& main = openAlbum("");
    showPage(main);
    // At zoom 1 the nodes lie 20 pixels apart, at 1.5 they lie 30 apart. The point (30, 30) is
    // therefore a node only when zoomed and (20, 20) only at zoom 1, which tells the two grids
    // apart.
    iGridSize = 20;
    platform::PictureBox& canvas = main.frmPage(1);
    const auto ink = [&](int x, int y) {
        const QImage& layer = canvas.Layer();
        // The position is tested first, so that a point outside the layer counts as no ink and is
        // not read.
        return layer.valid(x, y) && layer.pixelColor(x, y) == QColor(Qt::black);
    };
    // The grid runs from the canvas's rounded centre in twips; (x, y) pixels right of and below it.
    const auto fromCentre = [&](int x, int y) {
        // The centre is rounded to even in twips first and then converted to pixels. Converting
        // without that first rounding could miss the node by a pixel.
        const double cx = platform::RoundEven(canvas.ScaleWidth() / 2), cy = platform::RoundEven(canvas.ScaleHeight() / 2);
        return ink(int(std::lround(cx / iTwipsPerPixelX)) + x, int(std::lround(cy / iTwipsPerPixelY)) + y);
    };
    // A single red pixel stands for whatever was drawn before the zoom. If it is still there after
    // a step, the layer was not cleared.
    const auto mark = [&] { canvas.Layer().setPixelColor(3, 3, Qt::red); };
    const auto marked = [&] { return canvas.Layer().pixelColor(3, 3) == QColor(Qt::red); };
    // The grid drawn only when snapping; what was drawn before never stays under the new one.
    for (bool snap : {false, true}) {
        SCOPED_TRACE(snap ? "snapping" : "no snapping");
        bSnap2Grid = snap;
        // The grid of zoom 1 has to be on the canvas before the click, so that the step has an old
        // grid to clear.
        if (snap) modVendaroExtra::DrawGrid(int16_t(iGridSize));
        mark();
        main.cmdPage_Click(7);
        EXPECT_FALSE(marked()) << "the old drawing is cleared";
        // Expected only in the second round: with snapping off the canvas is cleared and no grid
        // may appear.
        EXPECT_EQ(fromCentre(30, 30), snap) << "a node 1.5 x the grid size from the centre";
        EXPECT_FALSE(fromCentre(20, 20)) << "no node of the grid of zoom 1";
        // The zoom step removed the first mark, so a new one is set to watch the step back in the
        // same way.
        mark();
        main.cmdPage_Click(8);
        EXPECT_FALSE(marked());
        EXPECT_EQ(fromCentre(20, 20), snap);
        EXPECT_FALSE(fromCentre(30, 30));
        // Removes the grid or any ink of this round, so that the next one starts on an empty
        // layer.
        canvas.Cls();
    }
    errors.clear();
}

TEST_F(CanvasZoomTest, TheScrollBarsTakeTheirRangesFromTheViewportRoundingHalvesToEven) {
    frmVendaro& main = zoomedEmptyPage();
    platform::PictureBox& canvas = main.frmPage(1);
    platform::PictureBox& viewport = *main.frmZoomWindow;
    // Round sizes make the ranges easy to follow: a viewport of 455 leaves 1200 - 455 = 745 across
    // and 900 - 455 = 445 down.
    canvas.Move(canvas.Left(), canvas.Top(), 1200, 900);
    // The range is what the canvas stands out of the viewport, across and down.
    const struct {
        // The small change is a tenth of the viewport. 455 gives 45.5 and goes up to 46, 445 gives
        // 44.5 and goes down to 44, since halves go to the even neighbour; 450 and 300 divide
        // without a remainder.
        int window, small, maxAcross, maxDown;
    } cases[] = {{455, 46, 745, 445}, {445, 44, 755, 455}, {450, 45, 750, 450}, {300, 30, 900, 600}};
    for (const auto& c : cases) {
        viewport.Move(viewport.Left(), viewport.Top(), c.window, c.window);
        // Moves the bar away from 0 first, so that the check on its value shows that it is reset.
        main.HScroll1->SetValue(5);
        canvasscaling::SetZoomScrollBars(*main.HScroll1, *main.VScroll1, canvas, viewport);
        EXPECT_EQ(main.HScroll1->SmallChange(), c.small) << c.window;
        EXPECT_EQ(main.VScroll1->SmallChange(), c.small) << c.window;
        // The large change is the full viewport, so paging moves by one screen.
        EXPECT_EQ(main.HScroll1->LargeChange(), c.window);
        EXPECT_EQ(main.HScroll1->Value(), 0);
        EXPECT_EQ(main.HScroll1->Max(), c.maxAcross) << c.window;
        EXPECT_EQ(main.VScroll1->Max(), c.maxDown) << c.window;
    }
    errors.clear();
}

TEST_F(CanvasZoomTest, TheBarsTheWheelAndThePageKeysScrollTheZoomedCanvas) {
    frmVendaro& main = zoomedEmptyPage();
    platform::PictureBox& canvas = main.frmPage(1);
    // Two notches move two small changes, about a fifth of the large one. The range must be larger
    // than that, or the bar would stop at its end and the wheel check below would fail for the
    // wrong reason.
    ASSERT_GT(main.VScroll1->Max(), main.VScroll1->LargeChange() / 4);
    main.HScroll1->SetValue(7);
    // The canvas moves against the bar: its left edge is the negative value of the bar.
    EXPECT_EQ(canvas.Left(), -7);
    uitest::wheel(canvas.widget(), 2);
    EXPECT_EQ(main.VScroll1->Value(), 2 * main.VScroll1->SmallChange()) << "two notches down";
    EXPECT_EQ(canvas.Top(), -main.VScroll1->Value());
    // Back to the top, so that the sideways notch and the page key below are both counted from 0.
    main.VScroll1->SetValue(0);
    uitest::wheel(canvas.widget(), 1, Qt::ShiftModifier);
    // The notch adds to the 7 set at the start, so the wheel scrolls on from where the bar stands.
    EXPECT_EQ(main.HScroll1->Value(), 7 + main.HScroll1->SmallChange()) << "with Shift, sideways";
    EXPECT_EQ(main.VScroll1->Value(), 0);
    EXPECT_EQ(canvas.Left(), -main.HScroll1->Value());
    int key = platform::vbKeyPageDown;
    main.Form_KeyDown(key, 0);
    // Page Down moves one large change but stops at the end of the range. With a canvas less than
    // one viewport larger than its window, the end comes first.
    const int page = std::min(main.VScroll1->LargeChange(), main.VScroll1->Max());
    EXPECT_EQ(main.VScroll1->Value(), page);
    EXPECT_EQ(canvas.Top(), -page);
    key = platform::vbKeyEnd;
    main.Form_KeyDown(key, 0);
    EXPECT_EQ(main.VScroll1->Value(), main.VScroll1->Max());
    key = platform::vbKeyHome;
    main.Form_KeyDown(key, 0);
    EXPECT_EQ(canvas.Top(), 0);
    // The same keys must not reach the page turning while the canvas is zoomed.
    EXPECT_EQ(iCurPage, 1) << "no page turned while zoomed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasZoomTest, ScaledControlsRoundHalvesToEvenAndComeBack) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/>");
    showPage(main);
    platform::PictureBox& frame = main.frmPicPage(1);
    // 25 x 1.5 = 37.5 goes up to 38 and 35 x 1.5 = 52.5 down to 52, both to the even neighbour. On
    // the way back 38 gives 25.33 and 52 gives 34.67, which round to the 25 and 35 they came from.
    const struct {
        double before;
        float factor;
        double after;
    } cases[] = {{25, 1.5f, 38}, {35, 1.5f, 52}, {38, 2.0f / 3.0f, 25}, {52, 2.0f / 3.0f, 35}, {3000, 1.5f, 4500}};
    for (const auto& c : cases) {
        // Position and size all get the same number, so one expected value serves for both the
        // left edge and the width.
        frame.Move(c.before, c.before, c.before, c.before);
        canvasscaling::ScaleControl(frame, c.factor);
        EXPECT_EQ(frame.Left(), c.after) << c.before << " x " << c.factor;
        EXPECT_EQ(frame.Width(), c.after) << c.before << " x " << c.factor;
    }
    EXPECT_TRUE(errors.empty());
}

class CoverZoomTest : public CoverRelayoutTest {};

TEST_F(CoverZoomTest, ASpreadCoverDrawsItsOwnLookAtEveryZoom) {
    frmVendaro& main = openWith("SP", "<PAGE NR=\"1\"/><PAGE NR=\"2\"/><COVER NR=\"1\" GRADIENT=\"H\" GRADIENT1=\"FF0000\" "
                                      "GRADIENT2=\"0000FF\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" "
                                      "FILE=\"Red.png\"/></COVER>");
    ASSERT_EQ(sCover, QStringLiteral("SP"));
    // The part has to be selected before its canvas can be expected to exist.
    selectPart(main, 1);
    ASSERT_TRUE(main.frmCvr.Exists(1));
    platform::PictureBox& canvas = main.frmCvr(1);
    const Geometry start = geometry(main, true);
    // Two empty geometries would count as equal, so the comparison at the end needs a frame to
    // speak of.
    ASSERT_FALSE(start.empty());
    for (int button : {7, 7, 8, 8}) {
        main.cmdPage_Click(int16_t(button));
        EXPECT_TRUE(RedToBlueAcross(canvas)) << fZoomCvr;
    }
    // The cover has its own zoom factor, apart from the page's fZoom, and it too must return to
    // exactly 1.
    EXPECT_EQ(fZoomCvr, 1.0f);
    expectSame(geometry(main, true), start, "spread cover back at zoom 1");
    EXPECT_TRUE(errors.empty());
}

TEST(CanvasZoomRules, BordersOfAZoomStepRoundHalvesToEvenAndNeverVanish) {
    // The step out is two thirds, computed in double and then narrowed to float. The check on the
    // next line pins down that value, because the rounding cases depend on it.
    const float in = 1.5f, out = float(2.0 / 3.0);
    EXPECT_EQ(out, 0.6666667f);
    // 1 x 1.5 = 1.5 goes to 2 and 3 x 1.5 = 4.5 goes to 4, both even. Outwards 2 x 0.67 = 1.33
    // gives 1, and 1 x 0.67 stays 1 where cutting off the fraction would give 0.
    const struct {
        int width;
        float factor;
        int expected;
    } cases[] = {{1, in, 2}, {2, in, 3}, {3, in, 4}, {3, out, 2}, {2, out, 1}, {1, out, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(canvasscaling::ScaledBorderWidth(c.width, c.factor), c.expected) << c.width << " x " << c.factor;
    // 1 -> 2 at 1.5 -> 1 again.
    EXPECT_EQ(canvasscaling::ScaledBorderWidth(canvasscaling::ScaledBorderWidth(1, in), out), 1);
}

// The size grows with the points and with the ratio of label to cell. From 9.2425 in the first
// case, a label 3000 wide instead of 2000 gives 1.5 times as much, 13.8638. With 12 points and a
// label as wide as its cell it is 9.2425 x 1.2 / 2 = 5.5455.
TEST(CanvasZoomRules, ACalendarTextKeepsItsPrintSizeAgainstItsCell) {
    const struct {
        double points, label, cell;
        int pageMM;
        int32_t pageUnits;
        double expected;
    } cases[] = {{10, 2000, 1000, 301, 7886, 9.2425}, {10, 3000, 1000, 301, 7886, 13.8638}, {12, 2000, 2000, 301, 7886, 5.5455}};
    for (const auto& c : cases)
        EXPECT_NEAR(canvasscaling::CalendarFontSize(c.points, c.label, c.cell, c.pageMM, c.pageUnits), c.expected, 0.001)
            << c.points << "pt in " << c.label;
}

TEST_F(CanvasZoomTest, ACalendarPageScalesItsCellsPastAMissingFixedPicture) {
    QByteArray pages = "<PAGE NR=\"1\"><FIXED_PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"700\" HEIGHT=\"500\"/>"
                       "<FIXED_PICTURE LEFT=\"900\" TOP=\"100\" WIDTH=\"700\" HEIGHT=\"500\"/>"
                       "<FIXED_PICTURE LEFT=\"1700\" TOP=\"100\" WIDTH=\"700\" HEIGHT=\"500\"/>"
                       "<FIXED_TEXT LEFT=\"100\" TOP=\"700\" WIDTH=\"700\" HEIGHT=\"300\" SIZE=\"12pt\">Mo</FIXED_TEXT>"
                       "<PICTURE LEFT=\"2000\" TOP=\"2000\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\"/></PAGE>";
    // Pages 2 to 12 are empty and only complete the twelve pages of the album.
    for (int nr = 2; nr <= 12; ++nr) pages += "<PAGE NR=\"" + QByteArray::number(nr) + "\"/>";
    frmVendaro& main = openWith("W", pages);
    // The page type is switched after opening and before the page is built, so that showPage
    // already builds it as a calendar page.
    sPageType = QStringLiteral("KALBUR");
    showPage(main);
    ASSERT_TRUE(main.fpicPage.Exists(3));
    // Measured while all three fixed pictures are there, for the comparison after the rebuild at
    // the end.
    const Geometry start = geometry(main);
    const double font = main.ftxtPage(1).Font().pointSizeF();
    // Leaves a gap between slots 1 and 3. Scaling that stopped at the first missing slot would
    // leave the third picture at its old size.
    main.fpicPage.Unload(2);
    const double third = main.fpicPage(3).Width();
    main.cmdPage_Click(7);
    EXPECT_NEAR(main.fpicPage(3).Width(), third * 1.5, 1) << "the cell after the missing one scales too";
    // The font of a fixed text follows the zoom just as its cell does, here with a small allowance
    // for rounding in points.
    EXPECT_NEAR(main.ftxtPage(1).Font().pointSizeF(), font * 1.5, 0.05);
    main.cmdPage_Click(8);
    // The zoom steps do not bring the unloaded picture back. Only after a rebuild does the page
    // hold the same controls as the geometry taken at the start.
    rebuild(main);
    expectSame(geometry(main), start, "calendar page back at zoom 1");
    errors.clear();
}

TEST_F(CoverZoomTest, ACoverPartZoomedInAndOutMatchesAFreshBuildAndRedrawsItsBackground) {
    const QByteArray frames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"2.0\"/>"
                              "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SHADOW=\"1\"/>"
                              "<CLIPART LEFT=\"6000\" TOP=\"500\" WIDTH=\"900\" HEIGHT=\"900\"/>"
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"3000\" WIDTH=\"3000\" "
                              "HEIGHT=\"500\">First</TEXT>"
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" LEFT=\"4000\" TOP=\"3000\" WIDTH=\"2000\" "
                              "HEIGHT=\"500\">Second</TEXT>"
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"4000\" WIDTH=\"3000\" "
                              "HEIGHT=\"500\">Third</TEXT>";
    frmVendaro& main = showSecondPart(frames);
    // The slot number below is worked out from this limit, so a change of the limit should stop
    // the test here and not further down.
    ASSERT_EQ(iMaxTxt, 32);
    // Part 2 starts after the 32 slots of part 1, so its third text is 32 + 3 = 35.
    const int third = 35; // the third text of part 2
    ASSERT_TRUE(main.txtCvr.Exists(third));
    const Geometry start = geometry(main, true);
    const struct {
        int button;
        float zoom;
    } steps[] = {{7, 1.5f}, {7, 2.25f}, {8, 1.5f}, {8, 1.0f}};
    for (const auto& s : steps) {
        main.cmdPage_Click(int16_t(s.button));
        ASSERT_EQ(fZoomCvr, s.zoom);
        // The canvas lies in the zoom window exactly as long as it is zoomed, and the last step to
        // 1 has to take it out again.
        EXPECT_EQ(main.frmCvr(2).Parent() == main.frmZoomWindowCvr, s.zoom > 1);
        EXPECT_NE(ShownOn(main.frmCvr(2)), Shows::Plain) << "the cover document's part is drawn again";
        // The background must be as wide as the zoomed view in pixels. A picture kept from the
        // step before would be off by a factor of 1.5 or two thirds.
        EXPECT_NEAR(main.frmCvr(2).Picture().width(), s.zoom * lViewWidth / iTwipsPerPixelX, 2);
        EXPECT_TRUE(main.txtCvr(third).Text().startsWith(QStringLiteral("Third")));
        const Geometry zoomed = geometry(main, true);
        // Measured before, rebuilt now: the next comparison sets the scaled controls against newly
        // built ones at the same zoom.
        rebuildSecondPart(main);
        expectSame(geometry(main, true), zoomed, "zoomed cover part against a fresh build");
    }
    expectSame(geometry(main, true), start, "cover part back at zoom 1");
    EXPECT_TRUE(errors.empty());
}

// A turned frame with a shadow: after each zoom step its turned holder and drawing stand, and its
// pixels show, as a fresh build at that zoom gives them, the shadow under the turned outline; its
// upright box stays hidden.
class TurnedShadowZoomTest : public CoverZoomTest {
protected:
    // WIDTH and HEIGHT are the box around the turned frame, WIDTH2 and HEIGHT2 the frame itself.
    // At 30 degrees 3000 x 0.866 + 2000 x 0.5 = 3598 and 3000 x 0.5 + 2000 x 0.866 = 3232.
    static constexpr const char* kFrame = "<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"3598\" HEIGHT=\"3232\" WIDTH2=\"3000\" "
                                          "HEIGHT2=\"2000\" FILE=\"Red.png\" ROTATION=\"30\" SHADOW=\"1\"/>";
    // One check for pages and cover parts: the flag picks the arrays, the part and the slot, and
    // everything after that is the same. It expects the part to be shown already, at zoom 1.
    void check(frmVendaro& main, bool cover) {
        const int part = cover ? 2 : 1;
        // The frame is the first picture of its part: slot 1 on page 1, but iMaxPic + 1 on cover
        // part 2, after all the slots of part 1.
        const int slot = cover ? iMaxPic + 1 : 1;
        auto& upright = cover ? main.frmPicCvr : main.frmPicPage;
        auto& holders = cover ? main.frmPicCvrRot : main.frmPicPageRot;
        auto& canvases = cover ? main.frmCvr : main.frmPage;
        ASSERT_TRUE(holders.Exists(slot));
        // The holder's place is read at each call, so the cut-out follows the frame through zoom
        // and rebuild.
        const auto shown = [&] {
            // The turned box with its shadow and a margin, in pixels of the canvas.
            const platform::Frame& h = holders(slot);
            // A margin of 4 pixels on each side, hence 8 more in width and height. It takes in the
            // shadow where that reaches beyond the turned box.
            const QRect box(int(h.Left() / iTwipsPerPixelX) - 4, int(h.Top() / iTwipsPerPixelY) - 4,
                            int(h.Width() / iTwipsPerPixelX) + 8, int(h.Height() / iTwipsPerPixelY) + 8);
            // grab() paints the canvas with all the controls on it, as seen on the screen. The
            // common RGB32 format makes the pixels comparable as plain numbers.
            return canvases(part).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(box);
        };
        for (const int button : {7, 7, 8, 8}) {
            main.cmdPage_Click(int16_t(button));
            EXPECT_FALSE(upright(slot).Visible()) << button;
            // Geometry and pixels are both taken before the rebuild, since afterwards the scaled
            // controls can no longer be seen.
            const Geometry zoomed = geometry(main, cover);
            const QImage zoomedPixels = shown();
            if (cover) rebuildSecondPart(main);
            else rebuild(main);
            expectSame(geometry(main, cover), zoomed, "zoomed against a fresh build");
            // The scaled holder may stand a pixel off the fresh one (as every control may): a few
            // pixels of the outline differ, never the shadow's place.
            const QImage fresh = shown();
            // The loop below uses the fresh image's size for both images, so a difference in size
            // has to stop the test first.
            ASSERT_EQ(zoomedPixels.size(), fresh.size()) << button;
            int differ = 0;
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x) differ += zoomedPixels.pixel(x, y) != fresh.pixel(x, y);
            // Fewer than one pixel in a thousand may differ: in a cut-out of 400 by 350 that is
            // less than 140. A shadow in another place would change far more.
            EXPECT_LT(differ, fresh.width() * fresh.height() / 1000) << button;
        }
        EXPECT_TRUE(errors.empty());
    }
};

TEST_F(TurnedShadowZoomTest, OnAPage) {
    frmVendaro& main = openAlbum(kFrame);
    showPage(main);
    check(main, false);
}

// Part 2 is used here and not part 1, so that the slots are offset and a mix-up of slot and part
// would show.
TEST_F(TurnedShadowZoomTest, OnACoverPart) { check(showSecondPart(kFrame), true); }

// Shadowed polygon frames, upright and turned, beside an unshadowed polygon and a shadowed
// rectangle of each kind: after a zoom step and after a new paper colour every frame keeps the
// outline a fresh build gives it, and a shadowed one still says "S".
class PolygonOutlineTest : public CanvasZoomTest {
protected:
    // The turned box follows from the frame of 1500 by 1000 at 30 degrees: 1500 x 0.866 + 1000 x
    // 0.5 = 1799 wide and 1500 x 0.5 + 1000 x 0.866 = 1616 high.
    static QByteArray frame(int left, int top, bool turned, const char* extra) {
        const QByteArray box = turned ? "WIDTH=\"1799\" HEIGHT=\"1616\" WIDTH2=\"1500\" HEIGHT2=\"1000\" ROTATION=\"30\""
                                      : "WIDTH=\"1500\" HEIGHT=\"1000\"";
        return "<PICTURE LEFT=\"" + QByteArray::number(left) + "\" TOP=\"" + QByteArray::number(top) + "\" " + box +
               " FILE=\"Red.png\" " + extra + "/>";
    }
    // A triangle with its apex at the middle of the lower side: the box's lower corners lie outside.
    static constexpr const char* kTriangle = "POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \" XMAX=\"200\" YMAX=\"150\"";
    // One frame of the test page. The slot is also its place in the document, counted from 1.
    struct Case {
        const char* what;
        int slot;
        bool turned, shadow, polygon;
    };
    // The rows must stay in the order of their slots, because page() writes them in this order and
    // the builder numbers the pictures as it meets them.
    static constexpr Case kCases[] = {
        {"shadowed polygon", 1, false, true, true},   {"turned shadowed polygon", 2, true, true, true},
        {"polygon", 3, false, false, true},           {"turned polygon", 4, true, false, true},
        {"shadowed rectangle", 5, false, true, false}, {"turned shadowed rectangle", 6, true, true, false},
    };
    static QByteArray page() {
        QByteArray xml;
        // One position per slot, far enough apart that no frame covers another. Slot n uses entry
        // n - 1.
        const int spots[][2] = {{500, 500}, {3000, 500}, {500, 3500}, {3000, 3500}, {6000, 500}, {6000, 3500}};
        for (const Case& c : kCases) {
            const QByteArray extra = QByteArray(c.polygon ? kTriangle : "") + (c.shadow ? " SHADOW=\"1\"" : "");
            xml += frame(spots[c.slot - 1][0], spots[c.slot - 1][1], c.turned, extra.constData());
        }
        return xml;
    }
    // The outline of each slot: the window region of the control that shows the frame.
    static std::map<int, std::optional<QRegion>> outlines(frmVendaro& main) {
        // An entry without a region means that the control shows its whole rectangle. That is a
        // result of its own and is kept apart from an empty region.
        std::map<int, std::optional<QRegion>> out;
        for (const Case& c : kCases)
            out[c.slot] = c.turned ? main.frmPicPageRot(c.slot).WindowRegion() : main.frmPicPage(c.slot).WindowRegion();
        return out;
    }
    // The rectangles of a QRegion do not overlap, so their areas can simply be added up.
    static long area(const QRegion& r) {
        long a = 0;
        for (const QRect& rect : r) a += long(rect.width()) * rect.height();
        return a;
    }
    // Against a fresh build: the same kind of outline, differing at most along its edges.
    static void expectFreshOutlines(frmVendaro& main, const char* after) {
        // The regions are copied before the rebuild replaces them. The shadow flag is likewise
        // read before it, so that it speaks of the frames as the step left them.
        const auto kept = outlines(main);
        for (const Case& c : kCases)
            if (c.shadow) { EXPECT_TRUE(main.pageSide.PictureAt(c.slot).shadow) << after << ": " << c.what; }
        rebuild(main);
        const auto fresh = outlines(main);
        for (const Case& c : kCases) {
            const auto& was = kept.at(c.slot);
            const auto& is = fresh.at(c.slot);
            // A frame that lost its region, or a rectangle that gained one, fails here. Only when
            // both have one are the shapes compared.
            ASSERT_EQ(was.has_value(), is.has_value()) << after << ": " << c.what;
            if (!is) continue;
            // The limit below is a share of this area; with an empty region it would be 0 and no
            // comparison could pass.
            ASSERT_GT(area(*is), 0) << after << ": " << c.what;
            // xored() leaves the points that lie in only one of the two outlines. They may make up
            // less than a twentieth of the fresh area, which allows for rounded edges but not for
            // a lost or unscaled shape.
            EXPECT_LT(area(was->xored(*is)), area(*is) / 20) << after << ": " << c.what;
        }
    }
};

TEST_F(PolygonOutlineTest, EveryFrameKeepsItsOutlineThroughAZoomStepAndANewPaperColour) {
    frmVendaro& main = openAlbum(page());
    showPage(main);
    ASSERT_TRUE(errors.empty());
    // The fresh build itself: the polygons are triangles, the rectangles whole.
    const platform::PictureBox& upright = main.frmPicPage(1);
    // Window regions are measured in pixels and control sizes in twips, so the size is converted
    // before points are tested.
    const int w = int(upright.Width() / iTwipsPerPixelX), h = int(upright.Height() / iTwipsPerPixelY);
    ASSERT_TRUE(upright.WindowRegion().has_value());
    EXPECT_TRUE(upright.WindowRegion()->contains(QPoint(w / 2, h / 2)));
    // At nine tenths of the height the triangle spans only 0.45 to 0.55 of the width, so a point
    // at one tenth lies outside. The centre, tested above, lies well inside.
    EXPECT_FALSE(upright.WindowRegion()->contains(QPoint(w / 10, h * 9 / 10)));
    EXPECT_FALSE(main.frmPicPage(5).WindowRegion().has_value());

    main.cmdPage_Click(7);
    ASSERT_EQ(fZoom, 1.5f);
    expectFreshOutlines(main, "zoomed in");
    // The check before ended with a rebuild, so the new colour meets freshly built frames and a
    // fault found next belongs to this step alone.
    SetAllPaperColors(QStringLiteral("00FF00"), 1);
    expectFreshOutlines(main, "new paper colour");
    // The step out starts from a rebuild too, this time at zoom 1.5 and with the new paper colour.
    main.cmdPage_Click(8);
    ASSERT_EQ(fZoom, 1.0f);
    expectFreshOutlines(main, "zoomed out");
    EXPECT_TRUE(errors.empty());
}

} // namespace
