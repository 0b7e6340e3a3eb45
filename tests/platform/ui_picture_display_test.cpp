// The picture display: the fit view and what it draws, picture <-> display mapping in fit and zoom
// mode, the view kept over a change of picture, the selection drawn, moved and resized with the
// mouse (with and without a proportion lock, held to the picture), the selection set by the program,
// and the order of the release events.
#include "platform/ui/controls.h"

#include "ui_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace platform;

struct DispForm : FormOf<DispForm> {
    DispForm() : FormOf("frmDisp") {}
    PictureDisplay* disp = nullptr;
    void CreateControls() override {
        Create(disp, "IkDisp1");
        // Fixes the display at 200 x 150 pixels, the size all the expected numbers in this file
        // start from unless a test resizes it.
        disp->MoveTwips(0, 0, 200 * TwipsPerPixelX(), 150 * TwipsPerPixelY());
    }
};

// Each picture pixel holds its own coordinates, so a shown pixel tells where it came from.
QImage Gradient(int w, int h) {
    // Red holds x and green holds y, both modulo 256. In a 400 pixel wide picture x = 300 reads as
    // 44, so pixel checks have to keep to coordinates below 256.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 0));
    return img;
}

QImage Solid(int w, int h, QRgb colour = qRgb(10, 200, 30)) {
    QImage img(w, h, QImage::Format_RGB32);
    // One colour throughout lets a test find where the picture ends, whatever the scaling does
    // inside it.
    img.fill(colour);
    return img;
}

// The order is left, top, right, bottom in picture pixels, so the third and fourth numbers are
// edges and not a width and height.
PictureSelection Sel(int l, int t, int r, int b) { return {l, t, r, b}; }

class PictureDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        DispForm::Get().SetClientSizeTwips(300 * TwipsPerPixelX(), 300 * TwipsPerPixelY());
        DispForm::Get().Show();
        d = DispForm::Get().disp;
        w = d->widget();
    }
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    // A 400 x 300 picture in the 200 x 150 display: fit scale 0.5, no offsets.
    void HalfScale() {
        d->SetPicture(Gradient(400, 300));
        // Without this switch the mouse does not touch the selection, and the drags in the tests
        // would have no effect.
        d->SetMouseSelection(true);
    }
    // Goes by way of the midpoint, so that a selection is updated more than once during a drag and
    // the result has to depend on the last position alone.
    void drag(QPoint from, QPoint to) {
        uitest::mouse(w, QEvent::MouseButtonPress, from);
        uitest::mouse(w, QEvent::MouseMove, (from + to) / 2);
        uitest::mouse(w, QEvent::MouseMove, to);
        uitest::mouse(w, QEvent::MouseButtonRelease, to);
    }
    // Grabbing renders the widget at the time of the call, so the image shows the current state
    // without waiting for a paint event.
    QImage shown() const { return w->grab().toImage(); }
    PictureDisplay* d = nullptr;
    QWidget* w = nullptr;
};

TEST_F(PictureDisplayTest, FitViewFollowsTheRuleAndIsWhatThePaintShows) {
    struct Case {
        const char* what;
        int areaW, areaH, picW, picH;
        float s, ox, oy;
    };
    // The scale is the smallest of areaW/picW, areaH/picH and 1, and the space left over is halved
    // on both sides. For 400 x 100 in 200 x 150 that is 0.5, a drawn height of 50 and a top offset
    // of (150 - 50) / 2 = 50.
    const Case cases[] = {
        {"smaller: own size, centred", 200, 150, 100, 50, 1, 50, 50},
        {"the same size", 200, 150, 200, 150, 1, 0, 0},
        {"wider", 200, 150, 400, 100, 0.5f, 0, 50},
        {"taller", 200, 150, 100, 300, 0.5f, 75, 0},
        {"the area's shape, larger", 200, 150, 400, 300, 0.5f, 0, 0},
        {"one pixel too wide", 200, 150, 201, 100, 200.0f / 201, 0, (150 - 100 * (200.0f / 201)) / 2},
        {"square in a wide area", 200, 150, 300, 300, 0.5f, 25, 0},
    };
    // Made opaque, since a pixel of the grabbed image is compared with its alpha byte included.
    const QRgb back = ToQColor(d->BackColor()).rgb() | 0xFF000000u;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule is checked first as a plain function. The display, given the same sizes, must
        // then report the same scale and offsets.
        const FitView f = FitPicture(float(c.areaW), float(c.areaH), c.picW, c.picH);
        EXPECT_FLOAT_EQ(f.Scale, c.s);
        EXPECT_FLOAT_EQ(f.OffsetX, c.ox);
        EXPECT_FLOAT_EQ(f.OffsetY, c.oy);

        d->MoveTwips(0, 0, c.areaW * TwipsPerPixelX(), c.areaH * TwipsPerPixelY());
        d->SetPicture(Solid(c.picW, c.picH));
        EXPECT_TRUE(d->IsFitMode());
        EXPECT_FLOAT_EQ(float(d->Zoom()), c.s);
        // The picture's origin lands on the offset, and its far corner on offset plus scaled size.
        EXPECT_EQ(d->ToDisplay({0, 0}), QPointF(c.ox, c.oy));
        const QPointF end = d->ToDisplay(QPointF(c.picW, c.picH));
        EXPECT_NEAR(end.x(), c.ox + c.picW * c.s, 1e-3);
        EXPECT_NEAR(end.y(), c.oy + c.picH * c.s, 1e-3);

        const QImage img = shown();
        // Takes the first and last pixels that the picture covers wholly, because edges between
        // pixels may be blended. In the 201 x 100 case the picture runs from 25.25 to about 124.75
        // down, so rows 26 and 123 are tested.
        const int x1 = int(std::ceil(c.ox)), y1 = int(std::ceil(c.oy));
        const int x2 = int(std::floor(end.x())) - 1, y2 = int(std::floor(end.y())) - 1;
        EXPECT_EQ(img.pixel(x1, y1), qRgb(10, 200, 30));
        EXPECT_EQ(img.pixel(x2, y2), qRgb(10, 200, 30));
        // Two pixels out skips the blended one. Where the picture reaches the edge of the area
        // there is no background to look at, so the check is left out.
        if (x1 >= 2) {
            EXPECT_EQ(img.pixel(x1 - 2, y1), back);
        }
        if (y1 >= 2) {
            EXPECT_EQ(img.pixel(x1, y1 - 2), back);
        }
        if (x2 + 2 < c.areaW) {
            EXPECT_EQ(img.pixel(x2 + 2, y2), back);
        }
        if (y2 + 2 < c.areaH) {
            EXPECT_EQ(img.pixel(x2, y2 + 2), back);
        }
    }
}

TEST_F(PictureDisplayTest, MappingRoundTripsInFitAndZoomMode) {
    d->SetPicture(Gradient(400, 300));
    const QPoint points[] = {{0, 0}, {17, 33}, {120, 77}, {199, 149}};
    // Starts from display points, maps to the picture and back. The tight tolerance means that
    // ToPicture must return fractions, not whole pixels.
    const auto roundTrips = [&](const char* mode) {
        SCOPED_TRACE(mode);
        for (QPoint p : points) {
            const QPointF back = d->ToDisplay(d->ToPicture(p));
            EXPECT_NEAR(back.x(), p.x(), 1e-9);
            EXPECT_NEAR(back.y(), p.y(), 1e-9);
        }
    };
    roundTrips("fit");
    // Half scale without offsets: 100 / 0.5 = 200 and 75 / 0.5 = 150.
    EXPECT_EQ(d->ToPicture({100, 75}), QPointF(200, 150));
    // The order counts: the zoom first, then the zoomed view, and the scroll position last,
    // because it stays at 0, 0 until that view is on. At zoom 3 the picture is 1200 x 900, which
    // leaves enough to scroll.
    d->SetZoom(3);
    d->SetZoomedView(true);
    d->SetScrollPosition({100, 50});
    roundTrips("zoomed and scrolled");
}

TEST_F(PictureDisplayTest, ZoomModeMapsThroughTheScrollPositionAndDrawsThePartInView) {
    d->SetPicture(Gradient(400, 300));
    d->SetZoom(2);
    EXPECT_FALSE(d->IsFitMode());
    EXPECT_EQ(d->Zoom(), 2);
    EXPECT_EQ(d->ScrollPosition(), QPoint(0, 0)) << "no scroll bars until the zoomed view is on";
    d->SetZoomedView(true);
    d->SetScrollPosition({100, 40});
    EXPECT_EQ(d->ScrollPosition(), QPoint(100, 40));
    // A display point is the picture point times the zoom less the scroll position: 50 * 2 - 100 =
    // 0 and 20 * 2 - 40 = 0. The other way round, (10 + 100) / 2 = 55 and (10 + 40) / 2 = 25.
    EXPECT_EQ(d->ToDisplay({50, 20}), QPointF(0, 0));
    EXPECT_EQ(d->ToPicture({10, 10}), QPointF(55, 25));
    EXPECT_EQ(shown().pixel(10, 10), qRgb(55, 25, 0));
    // Here the mapping gives 55.5 and 25.5, which still lies in picture pixel 55, 25.
    EXPECT_EQ(shown().pixel(11, 11), qRgb(55, 25, 0)) << "one picture pixel covers two display pixels";

    // An edit of the same picture keeps the view; a new picture goes back to fit mode.
    d->SetPicture(Gradient(400, 300), PictureDisplay::KeepView::Yes);
    EXPECT_FALSE(d->IsFitMode());
    EXPECT_EQ(d->Zoom(), 2);
    EXPECT_TRUE(d->ZoomedView());
    EXPECT_EQ(d->ScrollPosition(), QPoint(100, 40));
    d->SetPicture(Gradient(400, 300));
    EXPECT_TRUE(d->IsFitMode());
    EXPECT_FALSE(d->ZoomedView());
    EXPECT_EQ(d->ScrollPosition(), QPoint(0, 0));
    // In fit mode Zoom reports the fit scale, not the zoom of 2 that was set before.
    EXPECT_EQ(d->Zoom(), 0.5);

    // Zoomed smaller than the area: centred, nothing to scroll.
    d->SetZoom(0.25);
    d->SetZoomedView(true);
    // At 0.25 the picture is 100 x 75, so the margins are (200 - 100) / 2 = 50 and (150 - 75) / 2
    // = 37.5.
    EXPECT_EQ(d->ToDisplay({0, 0}), QPointF(50, 37.5));
    EXPECT_EQ(d->ScrollPosition(), QPoint(0, 0));
}

TEST_F(PictureDisplayTest, BadZoomAndRatioAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // NaN is tried by itself because it compares false with everything, so it can slip through a
    // plain range check.
    for (double z : {0.0, -1.0, nan, inf, PictureDisplay::kMaxZoom * 2}) EXPECT_THROW(d->SetZoom(z), RuntimeError) << z;
    // Zero is not in this list: it is a valid ratio and means that the proportions are free.
    for (double r : {-0.5, nan, inf}) EXPECT_THROW(d->SetSelectionRatio(r), RuntimeError) << r;
    // A refused value must leave the former state as it was, here fit mode and no ratio.
    EXPECT_TRUE(d->IsFitMode());
    EXPECT_EQ(d->SelectionRatio(), 0);
}

TEST_F(PictureDisplayTest, SelectionDrawnWithTheMouseKeepsItsRatioInsideThePicture) {
    HalfScale();
    struct Case {
        const char* what;
        double ratio;
        QPoint from, to; // display pixels; picture pixels are twice these
        PictureSelection expected;
    };
    // The ratio is height over width, and the side that gives the larger rectangle decides. With
    // 0.5, a drag of 20 x 160 picture pixels becomes 160 / 0.5 = 320 wide. What does not fit is
    // shrunk in proportion: with 0.75, a drag of 160 x 160 asks for a width of 213, but there are
    // 200 to the left edge, so it ends as 200 x 150.
    const Case cases[] = {
        {"free", 0, {20, 20}, {60, 50}, Sel(40, 40, 120, 100)},
        {"width decides", 1.5, {20, 20}, {60, 30}, Sel(40, 40, 120, 160)},
        {"height decides", 0.5, {20, 20}, {30, 100}, Sel(40, 40, 360, 200)},
        {"up and left, shrunk to the left edge", 0.75, {100, 100}, {20, 20}, Sel(0, 50, 200, 200)},
        {"past the corner, held to it", 1, {150, 100}, {250, 149}, Sel(300, 200, 400, 300)},
        {"past the bottom, shrunk rather than out", 2, {150, 100}, {250, 149}, Sel(300, 200, 350, 300)},
        {"a ratio that rounds", 0.3, {10, 10}, {77, 12}, Sel(20, 20, 154, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the former selection, since a press inside it or on a handle would move or resize
        // it and not draw a new one.
        d->SetSelection(0, 0, 0, 0);
        d->SetSelectionRatio(c.ratio);
        drag(c.from, c.to);
        const PictureSelection s = d->Selection();
        EXPECT_EQ(s, c.expected);
        EXPECT_GE(s.Left, 0);
        EXPECT_GE(s.Top, 0);
        EXPECT_LE(s.Right, 400);
        EXPECT_LE(s.Bottom, 300);
        if (c.ratio > 0) {
            // Sides are whole pixels, so the ratio cannot be exact. In the 0.3 case a width of 134
            // asks for a height of 40.2 and gets 40.
            const double w = s.Right - s.Left, h = s.Bottom - s.Top;
            // The smaller side follows the larger within a pixel.
            const double off = c.ratio <= 1 ? std::abs(h - w * c.ratio) : std::abs(w - h / c.ratio);
            EXPECT_LE(off, 1.0);
        }
    }
}

TEST_F(PictureDisplayTest, DraggingTheSelectionMovesItAndKeepsItInside) {
    HalfScale();
    struct Case {
        const char* what;
        QPoint to;
        PictureSelection expected;
    };
    // The selection measures 80 x 60 and must keep that size. Moving 5 display pixels shifts it by
    // 10 picture pixels. Pulled beyond an edge it stops there: on the right at 400 - 80 = 320, at
    // the bottom at 300 - 60 = 240.
    const Case cases[] = {
        {"a little", {45, 40}, Sel(50, 50, 130, 110)},
        {"past the top right", {250, -50}, Sel(320, 0, 400, 60)},
        {"past the bottom left", {-90, 400}, Sel(0, 240, 80, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->SetSelection(40, 40, 120, 100);
        // Presses at the middle of the selection, away from the handles, so that the drag moves
        // it.
        drag({40, 35}, c.to);
        EXPECT_EQ(d->Selection(), c.expected);
    }
}

TEST_F(PictureDisplayTest, HandlesResizeTheSelection) {
    HalfScale();
    // The selection 100, 100, 300, 200 lies at 50, 50 to 150, 100 on the display.
    struct Case {
        const char* what;
        double ratio;
        QPoint handle, to;
        Qt::CursorShape pointer;
        PictureSelection expected;
    };
    // With a locked ratio an edge handle changes the other side about its middle. Pulling the
    // right edge to 340 makes the width 240 and the height 120, which lies around y = 150 from 90
    // to 210. A corner handle holds the opposite corner, and crossing it swaps the edges: the
    // right edge pulled to 50, past the left one at 100, gives 50 to 100.
    const Case cases[] = {
        {"bottom right corner, free", 0, {150, 100}, {170, 120}, Qt::SizeFDiagCursor, Sel(100, 100, 340, 240)},
        {"right edge, free", 0, {150, 75}, {120, 90}, Qt::SizeHorCursor, Sel(100, 100, 240, 200)},
        {"right edge, locked: the height follows, centred", 0.5, {150, 75}, {170, 75}, Qt::SizeHorCursor,
         Sel(100, 90, 340, 210)},
        {"bottom edge, locked: the width follows, centred", 0.5, {100, 100}, {100, 140}, Qt::SizeVerCursor,
         Sel(20, 100, 380, 280)},
        {"top left corner, locked, shrunk to the top", 1, {50, 50}, {0, 0}, Qt::SizeFDiagCursor, Sel(100, 0, 300, 200)},
        {"top right corner, free, across the left edge", 0, {150, 50}, {25, 60}, Qt::SizeBDiagCursor,
         Sel(50, 120, 100, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->SetSelection(100, 100, 300, 200);
        d->SetSelectionRatio(c.ratio);
        // A move without a button pressed is enough to set the pointer shape, and it comes before
        // the drag so that the shape belongs to the handle's starting place.
        uitest::mouse(w, QEvent::MouseMove, c.handle);
        EXPECT_EQ(w->cursor().shape(), c.pointer);
        drag(c.handle, c.to);
        EXPECT_EQ(d->Selection(), c.expected);
    }
    d->SetSelection(100, 100, 300, 200);
    // Ten pixels below the top edge and well away from the others, so no handle is hit.
    uitest::mouse(w, QEvent::MouseMove, {75, 60});
    EXPECT_EQ(w->cursor().shape(), Qt::SizeAllCursor) << "inside the selection";
}

TEST_F(PictureDisplayTest, AClickWithoutADragClearsTheSelectionOnlyOutsideIt) {
    HalfScale();
    d->SetSelection(40, 40, 120, 100);
    uitest::click(w, {40, 35});
    EXPECT_EQ(d->Selection(), Sel(40, 40, 120, 100)) << "inside";
    // One pixel each way is still taken as a click, so the result is an empty selection and not a
    // tiny one.
    drag({150, 120}, {151, 121});
    EXPECT_EQ(d->Selection(), Sel(0, 0, 0, 0)) << "outside, moved less than a drag";
    // Without the mouse-selection switch the mouse leaves the selection alone.
    d->SetSelection(40, 40, 120, 100);
    d->SetMouseSelection(false);
    // With the switch on, this drag would draw a new selection and the click after it would clear
    // it.
    drag({150, 120}, {180, 140});
    uitest::click(w, {150, 120});
    EXPECT_EQ(d->Selection(), Sel(40, 40, 120, 100));
}

TEST_F(PictureDisplayTest, SelectionSetByTheProgramIsTakenAsGivenButHeldToThePicture) {
    d->SetPicture(Solid(400, 300));
    d->SetSelectionRatio(1);
    struct Case {
        const char* what;
        PictureSelection set, expected;
    };
    // Edges are put in order and cut to the picture. If no width or height is left, the result is
    // all zeros and not an empty rectangle somewhere. The ratio of 1 is not applied: the first
    // case stays 40 x 280.
    const Case cases[] = {
        {"inside, not forced to the ratio", Sel(10, 20, 50, 300), Sel(10, 20, 50, 300)},
        {"beyond every edge", Sel(-5, -5, 500, 500), Sel(0, 0, 400, 300)},
        {"edges given the other way round", Sel(50, 60, 10, 20), Sel(10, 20, 50, 60)},
        {"wholly outside", Sel(500, 0, 600, 100), Sel(0, 0, 0, 0)},
        {"no width", Sel(30, 10, 30, 90), Sel(0, 0, 0, 0)},
        {"none", Sel(0, 0, 0, 0), Sel(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->SetSelection(c.set.Left, c.set.Top, c.set.Right, c.set.Bottom);
        EXPECT_EQ(d->Selection(), c.expected);
    }
    // A smaller picture holds the selection kept over the change; no picture holds none.
    d->SetSelection(100, 100, 300, 200);
    // Cutting 100, 100, 300, 200 to a picture of 150 x 150 leaves 100, 100, 150, 150.
    d->SetPicture(Solid(150, 150), PictureDisplay::KeepView::Yes);
    EXPECT_EQ(d->Selection(), Sel(100, 100, 150, 150));
    d->ClearPicture();
    EXPECT_FALSE(d->HasPicture());
    EXPECT_EQ(d->Selection(), Sel(0, 0, 0, 0));
    // Without a picture there is nothing to select in, so the call must leave the selection at
    // zeros and not keep it for a later picture.
    d->SetSelection(1, 1, 5, 5);
    EXPECT_EQ(d->Selection(), Sel(0, 0, 0, 0));
}

TEST_F(PictureDisplayTest, ReleaseFiresMouseUpThenMouseUpImageAfterTheSelectionIsUpdated) {
    HalfScale();
    struct Fired {
        QString event;
        int button, x, y;
        // A copy taken while the handler runs, which shows whether the selection was already up to
        // date when the event fired.
        PictureSelection selection;
    };
    std::vector<Fired> fired;
    d->MouseUp = [&](int b, int, double x, double y) {
        fired.push_back({"MouseUp", b, int(std::lround(x)), int(std::lround(y)), d->Selection()});
    };
    d->MouseUpImage = [&](int b, int, int x, int y) { fired.push_back({"MouseUpImage", b, x, y, d->Selection()}); };

    drag({20, 20}, {60, 50});
    // Stops the test here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].event, "MouseUp");
    EXPECT_EQ(fired[0].x, int(std::lround(60 * TwipsPerPixelX()))) << "twips, as every control reports";
    EXPECT_EQ(fired[0].y, int(std::lround(50 * TwipsPerPixelY())));
    EXPECT_EQ(fired[1].event, "MouseUpImage");
    EXPECT_EQ(fired[1].button, vbLeftButton);
    // The release at 60, 50 on the display is 120, 100 in the picture at half scale.
    EXPECT_EQ(fired[1].x, 120) << "picture pixels";
    EXPECT_EQ(fired[1].y, 100);
    for (const Fired& f : fired) EXPECT_EQ(f.selection, Sel(40, 40, 120, 100)) << f.event.toStdString();

    // The click that clears: both already see no selection.
    fired.clear();
    // Lies outside the selection, which covers 20, 20 to 60, 50 on the display, so the click
    // clears it.
    uitest::click(w, {150, 120});
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].selection, Sel(0, 0, 0, 0));
    EXPECT_EQ(fired[1].x, 300);

    // Beside a smaller picture: over the display, not over the picture.
    d->SetPicture(Solid(100, 50));
    fired.clear();
    // The 100 x 50 picture is centred at 50, 50, so 10, 10 is on the background. MouseUp fires,
    // but MouseUpImage does not, having no picture pixel to report.
    uitest::mouse(w, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    uitest::mouse(w, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].event, "MouseUp");
    EXPECT_EQ(fired[0].button, vbRightButton);
    fired.clear();
    uitest::click(w, {50, 50});
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].x, 0) << "the picture's first pixel, at its centred place";
    EXPECT_EQ(fired[1].y, 0);
}

TEST_F(PictureDisplayTest, FitCopyIsMadeOncePerPictureAndSize) {
    d->SetPicture(Gradient(400, 300));
    // Paints once, so that the scaled copy exists before its key is read.
    shown();
    // The cache key changes whenever an image is made anew or altered, so an equal key later
    // proves that the same copy was kept.
    const qint64 made = d->FitCopy().cacheKey();
    ASSERT_EQ(d->FitCopy().size(), QSize(200, 150));
    d->SetMouseSelection(true);
    drag({20, 20}, {60, 50});
    for (int i = 0; i < 5; ++i) uitest::mouse(w, QEvent::MouseMove, {30 + i, 40});
    shown();
    EXPECT_EQ(d->FitCopy().cacheKey(), made) << "paints and mouse moves reuse it";
    // Halving the width makes it the limit: 100 / 400 = 0.25, so the new copy is 100 x 75.
    d->MoveTwips(0, 0, 100 * TwipsPerPixelX(), 150 * TwipsPerPixelY());
    shown();
    EXPECT_EQ(d->FitCopy().size(), QSize(100, 75));
}

TEST_F(PictureDisplayTest, EllipseOutlineIsDrawnInTheSelectionUntilTheNextRefresh) {
    // The picture has the display's own size, so the scale is 1 and selection coordinates are
    // display pixels too. Being white, it adds no black of its own to the search below.
    d->SetPicture(Solid(200, 150, qRgb(255, 255, 255)));
    d->SetSelection(40, 30, 160, 120);
    d->SetEllipseOutline(true);
    // Looks at the 3 x 3 pixels around a point, as the outline may fall a pixel to either side.
    // The points used lie at half height, (30 + 120) / 2 = 75, where the ellipse touches the left
    // and right edges.
    const auto blackNear = [&](QPoint at) {
        const QImage img = shown();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.pixel(at + QPoint(dx, dy)) == qRgb(0, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(blackNear({40, 75})) << "the left end of the ellipse";
    EXPECT_TRUE(blackNear({160, 75}));
    d->Refresh();
    EXPECT_FALSE(d->EllipseOutline());
    EXPECT_FALSE(blackNear({40, 75}));
    d->SetEllipseOutline(true);
    // Sets the same rectangle as before: the call itself removes the outline, even when the
    // selection does not change.
    d->SetSelection(40, 30, 160, 120);
    EXPECT_FALSE(d->EllipseOutline()) << "a new selection takes it away";
    for (const auto& takesItAway : std::vector<std::function<void()>>{
             [&] { d->SetPicture(d->Picture(), PictureDisplay::KeepView::Yes); }, [&] { d->SetFitMode(); }}) {
        // Switched on again for each action, so that one cannot pass on the effect of the one
        // before.
        d->SetEllipseOutline(true);
        takesItAway();
        EXPECT_FALSE(d->EllipseOutline());
    }
}

} // namespace
