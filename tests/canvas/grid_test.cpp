// The snapping grid: its lattice in twips of the canvas (step from size and zoom, a node on the rounded
// centre, dots, dashes and pluses), the snap onto the same nodes, the ink from the back colour, and the
// redraw on the canvas of the part a side shows, the window showing it busy meanwhile.
#include "canvas/grid.h"

#include "app/startup_state.h"

#include "canvas/canvas_side.h"
#include "platform/strings.h"
#include "platform/ui/form.h"
#include "platform/ui/surface.h"

#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using namespace modGlobal;

// The pixels the grid drew, and their colour.
std::set<std::pair<int, int>> drawn(platform::DrawingSurface& c, QColor* ink = nullptr) {
    std::set<std::pair<int, int>> points;
    const QImage& layer = c.Layer();
    const QWidget* w = c.SurfaceWidget();
    for (int y = 0; y < w->height(); ++y)
        for (int x = 0; x < w->width(); ++x)
            if (layer.pixelColor(x, y).alpha() != 0) {
                points.insert({x, y});
                if (ink) *ink = layer.pixelColor(x, y);
            }
    return points;
}

using gridgeometry::Axis;
using gridgeometry::AxisOf;
using gridgeometry::Mark;

TEST(GridGeometryTest, TheLatticeRunsThroughTheRoundedCentre) {
    const struct {
        double w, h;
        int size;
        float zoom;
        float step, x0, y0;
        int columns, rows;
        float emphasisedX[3], emphasisedY[3];
    } cases[] = {
        {10000, 7000, 10, 1.0f, 150, 50, 50, 66, 46, {2450, 5000, 7400}, {1700, 3500, 5150}},
        // step 337.5, rounded 338 for the origin and the counts; the middle column 16.5 left of the centre
        {22500, 7000, 10, 2.25f, 337.5f, 96, 120, 66, 20, {96 + 16 * 337.5f, 96 + 33 * 337.5f, 96 + 49 * 337.5f}, {}},
        {10001, 7000, 10, 1.0f, 150, 50, 50, 66, 46, {}, {}}, // half 5000.5 rounds to 5000
        {10003, 7000, 10, 1.0f, 150, 52, 50, 66, 46, {}, {}}, // half 5001.5 rounds to 5002
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " size " << c.size << " zoom " << c.zoom);
        const Axis ax = AxisOf(c.size, 15, c.zoom, c.w), ay = AxisOf(c.size, 15, c.zoom, c.h);
        EXPECT_EQ(ax.step, c.step);
        EXPECT_EQ(ax.origin, c.x0);
        EXPECT_EQ(ay.origin, c.y0);
        const auto nodes = gridgeometry::NodesOf(c.w, c.h, ax, ay);
        ASSERT_EQ(nodes.size(), size_t(c.columns + 1) * size_t(c.rows + 1));
        if (c.emphasisedX[1] == 0) continue;
        const auto at = [&](int column, int row) { return nodes[size_t(row) * (c.columns + 1) + column]; };
        const int ex[] = {c.columns / 4, c.columns / 2, c.columns * 3 / 4};
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(at(ex[k], 0).x, c.emphasisedX[k]) << k;
        EXPECT_EQ(at(ex[1], 0).mark, Mark::VerticalDash);
        EXPECT_EQ(at(0, 0).mark, Mark::Dot);
        if (c.emphasisedY[1] == 0) continue;
        const int ey[] = {c.rows / 4, c.rows / 2, c.rows * 3 / 4};
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(at(0, ey[k]).y, c.emphasisedY[k]) << k;
        EXPECT_EQ(at(0, ey[0]).mark, Mark::HorizontalDash);
        const auto centre = at(ex[1], ey[1]);
        EXPECT_EQ(centre.mark, Mark::Plus);
        EXPECT_EQ(centre.x, 5000);
        EXPECT_EQ(centre.y, 3500);
    }
    // Narrower than a step: one column on the rounded centre, its three emphasised indexes all 0.
    const auto narrow = gridgeometry::NodesOf(100, 7000, AxisOf(10, 15, 1, 100), AxisOf(10, 15, 1, 7000));
    ASSERT_EQ(narrow.size(), 47u);
    EXPECT_EQ(narrow[0].x, 50);
    EXPECT_EQ(narrow[0].mark, Mark::VerticalDash);
    EXPECT_EQ(narrow[11].mark, Mark::Plus);
    // No lattice without a size, or beyond the 16-bit twips of a step.
    EXPECT_FALSE(AxisOf(0, 15, 1, 10000).valid());
    EXPECT_FALSE(AxisOf(-3, 15, 1, 10000).valid());
    EXPECT_FALSE(AxisOf(2200, 15, 1, 10000).valid());
    EXPECT_TRUE(gridgeometry::NodesOf(10000, 7000, AxisOf(0, 15, 1, 10000), AxisOf(0, 15, 1, 7000)).empty());
}

TEST(GridGeometryTest, EdgesGoToTheNearestNodeAndSizesToWholeSteps) {
    const Axis a = AxisOf(10, 15, 1.0f, 11835); // step 150, origin 5918 mod 150 = 68
    ASSERT_EQ(a.origin, 68);
    const struct {
        double edge;
        float snapped;
    } edges[] = {{1000, 968}, {30, 68}, {-100, -82}, {443, 368}, {593, 668}};
    for (const auto& e : edges) EXPECT_EQ(gridgeometry::SnapEdge(e.edge, a), e.snapped) << e.edge;
    const struct {
        double extent;
        float snapped;
    } sizes[] = {{1000, 1050}, {225, 300}, {375, 300}, {76, 150}, {75, 0}};
    for (const auto& s : sizes) EXPECT_EQ(gridgeometry::SnapExtent(s.extent, a), s.snapped) << s.extent;
    EXPECT_EQ(gridgeometry::SnapExtent(1000, AxisOf(10, 15, 1.5f, 11835)), 900);
    // Step 101.25 (rounded 101) on 20000 twips: origin 10000 mod 101 = 1.
    const Axis fine = AxisOf(3, 15, 2.25f, 20000);
    EXPECT_EQ(fine.origin, 1);
    EXPECT_EQ(gridgeometry::SnapEdge(10000, fine), 10024.75f);
    EXPECT_EQ(gridgeometry::SnapEdge(1234, Axis{}), 1234) << "no lattice, no snap";
}

TEST(GridGeometryTest, MarksAreWhiteOnlyOnDarkBackColours) {
    const struct {
        int back;
        bool white;
    } cases[] = {{0x4F4F4F, true}, {0x000050, false}, {0x000000, true}, {0xFFFFFF, false}, {0xA00000, false}};
    for (const auto& c : cases) EXPECT_EQ(gridgeometry::WhiteMarksOn(c.back), c.white) << std::hex << c.back;
}

// A page side and a cover side on a form of their own; what the grid asks of the window showing
// them is recorded.
class GridForm : public platform::Form {
public:
    GridForm() : platform::Form(QStringLiteral("frmGridTest")) {
        for (CanvasSide* side : {&pages, &covers})
            side->window.setBusy = [this](bool busy) { busyCalls << QStringLiteral("SetBusy(%1)").arg(int(busy)); };
        pages.window.repaintShown = [this] { calls << QStringLiteral("RefreshPage"); };
        covers.window.repaintShown = [this] { calls << QStringLiteral("RefreshCover"); };
    }
    CanvasSide pages{false}, covers{true};
    QStringList calls, busyCalls;

    // Canvas n of the side, w x h pixels, without a border.
    platform::PictureBox& canvas(CanvasSide& side, int n, int w, int h) {
        if (!side.canvas.Exists(n)) side.canvas.Load(n);
        platform::PictureBox& c = side.canvas(n);
        c.SetBorderStyle(0);
        c.Move(0, 0, w, h);
        c.Cls();
        return c;
    }

protected:
    void CreateControls() override {
        SetClientSizeTwips(30000, 30000);
        SetScaleMode(platform::vbPixels);
        pages.CreateCanvas(*this, nullptr, {});
        covers.CreateCanvas(*this, nullptr, {});
    }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Load();
        form.pages.shown = 2;
        form.covers.shown = 1;
        form.pages.zoom = form.covers.zoom = 1.0f;
    }
    void TearDown() override {
        if (form.IsLoaded()) form.Unload();
    }
    GridForm form;
};

TEST_F(GridTest, InkIsWhiteOnlyOnDarkBackColours) {
    const struct {
        int back;
        QRgb ink;
    } cases[] = {
        {0x000000, qRgb(255, 255, 255)}, {0x4F4F4F, qRgb(255, 255, 255)}, {0x504F4F, qRgb(0, 0, 0)},
        {0x4F504F, qRgb(0, 0, 0)},       {0x4F4F50, qRgb(0, 0, 0)},       {0xFFFFFF, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        platform::PictureBox& page = form.canvas(form.pages, 2, 20, 20);
        page.SetBackColor(c.back);
        modVendaroExtra::DrawGrid(form.pages, 5);
        QColor ink;
        ASSERT_TRUE(drawn(page, &ink).count({10, 10})) << std::hex << c.back;
        EXPECT_EQ(ink.rgb(), c.ink) << std::hex << c.back;
    }
}

TEST_F(GridTest, TheCoverSideDrawsOnItsCanvasAtItsZoom) {
    platform::PictureBox& page = form.canvas(form.pages, 2, 40, 30);
    platform::PictureBox& cover = form.canvas(form.covers, 1, 40, 30);
    form.pages.zoom = 1.0f;
    form.covers.zoom = 1.5f;
    modVendaroExtra::DrawGrid(form.covers, 10);
    EXPECT_TRUE(drawn(page).empty());
    // 600 x 450 twips, step 225: origin 300 mod 225 = 75 and 225 mod 225 = 0; nodes at pixels 5, 20, 35
    // and 0, 15, 30; two steps each way, so the first two columns and rows carry the pluses.
    EXPECT_TRUE(drawn(cover).count({20, 15}) && drawn(cover).count({19, 15}) && drawn(cover).count({20, 14}));
    EXPECT_TRUE(drawn(cover).count({5, 0}) && drawn(cover).count({34, 15})) << "a plus and a dash";
    EXPECT_FALSE(drawn(cover).count({35, 14})) << "the last column is no emphasised one";
    EXPECT_FALSE(drawn(cover).count({10, 10}));
    EXPECT_EQ(form.busyCalls, QStringList({"SetBusy(1)", "SetBusy(0)"}));
    EXPECT_EQ(form.calls, QStringList({"RefreshCover"}));
}

// What the snap gives lands on an inked pixel of what was drawn, at zoom 1 and 1.5.
TEST_F(GridTest, SnappedEdgesLandOnDrawnNodes) {
    for (const float zoom : {1.0f, 1.5f}) {
        platform::PictureBox& page = form.canvas(form.pages, 2, 601, 451);
        form.pages.zoom = zoom;
        modVendaroExtra::DrawGrid(form.pages, 10);
        const auto ink = drawn(page);
        const Axis ax = AxisOf(10, iTwipsPerPixelX, zoom, page.ScaleWidth());
        const Axis ay = AxisOf(10, iTwipsPerPixelY, zoom, page.ScaleHeight());
        for (const double edge : {100.0, 437.0, 1000.0, 4508.0, 7777.0}) {
            const float x = gridgeometry::SnapEdge(edge, ax), y = gridgeometry::SnapEdge(edge * 0.7, ay);
            EXPECT_TRUE(ink.count({int(std::lround(x / iTwipsPerPixelX)), int(std::lround(y / iTwipsPerPixelY))}))
                << "zoom " << zoom << " edge " << edge << " at " << x << ", " << y;
        }
        // and the centre of the canvas in twips is a node
        EXPECT_TRUE(ink.count({int(std::lround(platform::RoundEven(page.ScaleWidth() / 2) / iTwipsPerPixelX)),
                               int(std::lround(platform::RoundEven(page.ScaleHeight() / 2) / iTwipsPerPixelY))}));
    }
}

TEST_F(GridTest, NothingForASizeBelowOneOrWithoutACanvas) {
    platform::PictureBox& page = form.canvas(form.pages, 2, 40, 30);
    modVendaroExtra::DrawGrid(form.pages, 0);
    modVendaroExtra::DrawGrid(form.pages, -5);
    EXPECT_TRUE(drawn(page).empty());
    EXPECT_TRUE(form.calls.isEmpty() && form.busyCalls.isEmpty()) << "not even busy";
    form.pages.shown = 7; // no canvas
    form.covers.shown = 3;
    modVendaroExtra::DrawGrid(form.pages, 10);
    modVendaroExtra::DrawGrid(form.covers, 10);
    EXPECT_TRUE(drawn(page).empty());
    EXPECT_TRUE(form.calls.isEmpty() && form.busyCalls.isEmpty());
}

} // namespace
