// The snapping grid: crosses with a node on the canvas centre, the step from size and zoom, the ink
// from the back colour, and the page and cover twins on the main window's current canvases.
#include "editor/interaction/grid.h"

#include "document/album_state.h"
#include "editor/canvas/view_state.h"
#include "platform/ui/surface.h"
#include "support/recording_main_window.h"

#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace modGlobal;

// A surface backed by a widget of a chosen pixel size. The widget is mutable because the const
// SurfaceWidget must hand out a non-const pointer to it.
struct TestCanvas : platform::DrawingSurface {
    TestCanvas(int w, int h) { widget.resize(w, h); }
    QWidget* SurfaceWidget() const override { return &widget; }
    mutable QWidget widget;
};

// The pixels the grid drew, and their colour.
std::set<std::pair<int, int>> drawn(TestCanvas& c, QColor* ink = nullptr) {
    std::set<std::pair<int, int>> points;
    const QImage& layer = c.Layer();
    for (int y = 0; y < c.widget.height(); ++y)
        for (int x = 0; x < c.widget.width(); ++x)
            if (layer.pixelColor(x, y).alpha() != 0) {
                points.insert({x, y});
                // Overwritten at each inked pixel, so the last one scanned, lowest row and
                // rightmost, gives the colour; with nothing drawn the caller's colour stays
                // untouched.
                if (ink) *ink = layer.pixelColor(x, y);
            }
    return points;
}

// Builds the expected ink: each node with its four direct neighbours, clipped to the canvas.
// Overlapping arms merge in the set. On a canvas 41 wide, a node at x 40 keeps 39 and drops 41.
std::set<std::pair<int, int>> crosses(const std::set<int>& xs, const std::set<int>& ys, int w, int h) {
    std::set<std::pair<int, int>> points;
    for (int x : xs)
        for (int y : ys)
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) points.insert({x + dx, y + dy});
    return points;
}

class GridTest : public ::testing::Test {
protected:
    // The zooms and current page and cover are globals that outlive a test, so they are set here
    // and put back in TearDown. Tests must register their canvases under these same indexes, 2 and
    // 1.
    void SetUp() override {
        fZoom = fZoomCvr = 1.0f;
        iCurPage = 2;
        iCurCover = 1;
    }
    void TearDown() override {
        fZoom = fZoomCvr = 1.0f;
        iCurPage = 0;
        iCurCover = 0;
    }
    testsupport::ScopedMainWindow main;
};

TEST_F(GridTest, NodesStepOutFromTheCentre) {
    // The step is size times zoom, counted from the unrounded centre, and fractions are dropped:
    // 20 + 6.75 gives 26, 20 + 13.5 gives 33. A node on the far edge, such as x 40 on a width of
    // 40, leaves no arm at 39.
    const struct {
        int w, h;
        int16_t size;
        float zoom;
        std::set<int> xs, ys;
    } cases[] = {
        {41, 31, 10, 1.0f, {0, 10, 20, 30, 40}, {5, 15, 25}}, // centre 20.5, 15.5
        {40, 30, 10, 1.0f, {0, 10, 20, 30}, {5, 15, 25}},     // centre 20, 15
        {40, 30, 10, 1.5f, {5, 20, 35}, {0, 15}},             // step 15
        {40, 30, 3, 2.25f, {6, 13, 20, 26, 33}, {1, 8, 15, 21, 28}}, // step 6.75
    };
    for (const auto& c : cases) {
        TestCanvas page(c.w, c.h);
        main.window.pageCanvases[2] = &page;
        fZoom = c.zoom;
        modVendaroExtra::DrawGrid(c.size);
        EXPECT_EQ(drawn(page), crosses(c.xs, c.ys, c.w, c.h))
            << c.w << "x" << c.h << " size " << c.size << " zoom " << c.zoom;
    }
}

TEST_F(GridTest, InkIsWhiteOnlyOnDarkBackColours) {
    // White needs all three channels at 0x4F or less; a single channel at 0x50 turns the ink
    // black.
    const struct {
        int back;
        QRgb ink;
    } cases[] = {
        {0x000000, qRgb(255, 255, 255)}, {0x4F4F4F, qRgb(255, 255, 255)}, {0x504F4F, qRgb(0, 0, 0)},
        {0x4F504F, qRgb(0, 0, 0)},       {0x4F4F50, qRgb(0, 0, 0)},       {0xFFFFFF, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        TestCanvas page(20, 20);
        page.SetSurfaceBackColor(c.back);
        main.window.pageCanvases[2] = &page;
        modVendaroExtra::DrawGrid(5);
        QColor ink;
        ASSERT_TRUE(drawn(page, &ink).count({10, 10})) << std::hex << c.back;
        EXPECT_EQ(ink.rgb(), c.ink) << std::hex << c.back;
    }
}

TEST_F(GridTest, CoverTwinUsesTheCoverCanvasAndZoom) {
    TestCanvas page(40, 30), cover(40, 30);
    main.window.pageCanvases[2] = &page;
    main.window.coverCanvases[1] = &cover;
    fZoom = 1.0f;
    // Both canvases have the same size, so only the zoom tells the grids apart: at the page's 1.0
    // the columns would be 0, 10, 20 and 30.
    fZoomCvr = 1.5f;
    modVendaroExtra::DrawGridCvr(10);
    EXPECT_TRUE(drawn(page).empty());
    EXPECT_EQ(drawn(cover), crosses({5, 20, 35}, {0, 15}, 40, 30));
    EXPECT_EQ(main.window.busy, QStringList({"SetBusy(1)", "SetBusy(0)"}));
}

TEST_F(GridTest, NothingForASizeBelowOneOrWithoutACanvas) {
    TestCanvas page(40, 30);
    main.window.pageCanvases[2] = &page;
    modVendaroExtra::DrawGrid(0);
    modVendaroExtra::DrawGrid(-5);
    EXPECT_TRUE(drawn(page).empty());
    EXPECT_TRUE(main.window.calls.isEmpty()) << "not even busy";
    // The canvas at index 2 stays registered, so drawing on it by mistake would show.
    iCurPage = 7; // no canvas
    modVendaroExtra::DrawGrid(10);
    modVendaroExtra::DrawGridCvr(10);
    EXPECT_TRUE(drawn(page).empty());
}

} // namespace
