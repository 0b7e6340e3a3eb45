// Resizing the held object from its grab handles: which edges a handle moves, the proportions held at
// the corners and the grid at the dragged edges, the minimum size, the resolution floor of a picture,
// the spring-back of a refused size, and the unturned size of a turned frame from its box.
#include "editor/interaction/sizing_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace sizingrules;

TEST(SizingRulesTest, AHandleMovesItsEdgesAndTheOppositeOnesStay) {
    const PixelRect start{100, 100, 200, 200};
    const struct {
        int handle;
        int32_t dx, dy;
        std::optional<PixelRect> expected;
    } cases[] = {
        {0, -10, -20, PixelRect{90, 80, 200, 200}},   // top-left: bottom-right corner stays
        {1, -10, -20, PixelRect{100, 80, 200, 200}},  // top middle: only the top
        {2, 10, -20, PixelRect{100, 80, 210, 200}},
        {3, 15, 40, PixelRect{100, 100, 215, 200}},   // right middle: only the right edge
        {4, 15, 40, PixelRect{100, 100, 215, 240}},
        {5, 15, 40, PixelRect{100, 100, 200, 240}},
        {6, -5, 5, PixelRect{95, 100, 200, 205}},
        {7, -5, 5, PixelRect{95, 100, 200, 200}},
        {3, -250, 0, PixelRect{100, 100, 100, 200}},  // the dragged edge stops at the fixed one
        {0, 300, 300, PixelRect{200, 200, 200, 200}},
        {-1, 5, 5, std::nullopt},
        {8, 5, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "handle " << c.handle << " by " << c.dx << ", " << c.dy);
        const std::optional<Edge> e = EdgeOfHandle(c.handle);
        ASSERT_EQ(e.has_value(), c.expected.has_value());
        if (!e) continue;
        EXPECT_EQ(IsCorner(*e), c.handle % 2 == 0);
        EXPECT_EQ(ProposedRect(*e, start, c.dx, c.dy), *c.expected);
    }
}

// Rectangles as left, top, right, bottom; each row runs on the ratio the row before left.
TEST(SizingRulesTest, CornersHoldTheRatioThatSideDragsRecord) {
    const struct {
        const char* what;
        bool fresh; // a new pick-up: no ratio held
        bool grid;
        Edge edge;
        PixelRect proposed, expected;
        float ratioAfter;
    } steps[] = {
        {"side records", true, false, Edge::Right, {0, 0, 260, 100}, {0, 0, 260, 100}, 2.6f},
        {"bottom corner derives the height", false, false, Edge::BottomRight, {0, 500, 300, 620}, {0, 500, 300, 615}, 2.6f},
        {"a later side drag records afresh", false, false, Edge::Bottom, {1000, 400, 1220, 510}, {1000, 400, 1220, 510}, 2.0f},
        {"top corner derives the width", false, false, Edge::TopLeft, {700, 400, 1000, 510}, {780, 400, 1000, 510}, 2.0f},
        {"top-right too", false, false, Edge::TopRight, {0, 400, 5, 510}, {0, 400, 220, 510}, 2.0f},
        {"first corner step records its own proposal", true, false, Edge::TopLeft, {797, 0, 1000, 101}, {797, 0, 1000, 101}, float(203.0 / 101.0)},
        {"flat corner, no ratio: top-left collapses", true, false, Edge::TopLeft, {10, 50, 90, 50}, {90, 50, 90, 50}, 0},
        {"flat corner, no ratio: top-right collapses", true, false, Edge::TopRight, {10, 50, 90, 50}, {10, 50, 10, 50}, 0},
        {"flat corner, no ratio: bottom passes", true, false, Edge::BottomLeft, {10, 50, 90, 50}, {10, 50, 90, 50}, 0},
        {"grid on, size 0: side records nothing", true, true, Edge::Right, {0, 0, 260, 100}, {0, 0, 260, 100}, 0},
        {"grid on, size 0: corner still records", false, true, Edge::BottomRight, {0, 0, 300, 100}, {0, 0, 300, 100}, 3.0f},
        {"grid on, size 0: a held ratio stays", false, true, Edge::TopLeft, {0, 0, 100, 100}, {0, 0, 100, 100}, 3.0f},
    };
    KeepRatio ratio;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.fresh) ratio = {};
        const SizingGrid grid{.on = s.grid}; // no lattice: a grid size of 0
        EXPECT_EQ(AdjustSizingRect(s.edge, s.proposed, ratio, grid), s.expected);
        EXPECT_EQ(ratio.value, s.ratioAfter);
    }
}

// The dragged edges go to the lattice drawn on the canvas. The grid lines of 10 pixels at 15 twips per
// pixel lie 7 pixels past a multiple of 10 on a canvas 8010 twips wide (its centre half 4005 falls
// 105 twips past a step), 12 at zoom 1.5. On a canvas 8000 wide the drawn lines lie at 6.67 pixels
// past; an edge goes to the drawn line, not to one rounded to whole pixels first.
TEST(SizingRulesTest, GridSnapsTheDraggedEdgesToTheDrawnLattice) {
    const struct {
        double extent;
        float zoom;
        int32_t edge, expected;
    } cases[] = {
        {8010, 1.0f, 52, 47}, // 4.5 steps: half to even
        {8010, 1.0f, 62, 67}, // 5.5 steps
        {8010, 1.0f, 56, 57},
        {8010, 1.0f, 2, 7},   // -0.5 steps
        {8010, 1.0f, 1, -3},  // -0.6 steps
        {8010, 1.5f, 52, 57},
        {8000, 1.0f, 52, 57}, // the drawn line at 850 twips (56.67 pixels), not 47
        {8000, 1.0f, 61, 57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.extent << " twips, zoom " << c.zoom << ", edge " << c.edge);
        const gridgeometry::Axis axis = gridgeometry::AxisOf(10, 15, c.zoom, c.extent);
        const SizingGrid grid{.on = true, .x = axis, .y = axis};
        KeepRatio ratio{2.0f};
        EXPECT_EQ(AdjustSizingRect(Edge::Right, {0, 0, c.edge, 30}, ratio, grid), (PixelRect{0, 0, c.expected, 30}));
        // A corner snaps both its edges and holds no ratio.
        EXPECT_EQ(AdjustSizingRect(Edge::BottomRight, {0, 0, c.edge, c.edge}, ratio, grid),
                  (PixelRect{0, 0, c.expected, c.expected}));
        EXPECT_EQ(ratio.value, 2.0f);
    }
    // Each axis takes its own lattice and twips per pixel; a lattice that cannot be formed leaves the edge.
    const SizingGrid mixed{.on = true, .x = gridgeometry::AxisOf(10, 15, 1, 8010), .y = gridgeometry::AxisOf(10, 12, 1, 6000),
                           .twipsPerPixelX = 15, .twipsPerPixelY = 12};
    KeepRatio none;
    EXPECT_EQ(AdjustSizingRect(Edge::TopLeft, {52, 52, 100, 100}, none, mixed), (PixelRect{47, 50, 100, 100}));
    const SizingGrid broken{.on = true, .x = gridgeometry::AxisOf(10, 15, 0, 8010), .y = {}};
    EXPECT_EQ(AdjustSizingRect(Edge::BottomRight, {0, 0, 52, 52}, none, broken), (PixelRect{0, 0, 52, 52}));
}

TEST(SizingRulesTest, PrintResolutionIsRoundedUpAndNeedsAScale) {
    const PrintAxis tenInches{254, 1, 15000}; // 15000 twips on screen print 10 inches at zoom 1
    EXPECT_EQ(PrintResolution(2000, 15000, tenInches), 200);
    EXPECT_EQ(PrintResolution(2000, 15075, tenInches), 200); // 199.005 rounds up
    EXPECT_EQ(PrintResolution(2000, 15076, tenInches), 199);
    EXPECT_EQ(PrintResolution(2000, 30000, PrintAxis{254, 2, 15000}), 200); // twice the zoom, same print
    EXPECT_EQ(PrintResolution(0, 15000, tenInches), std::nullopt);
    EXPECT_EQ(PrintResolution(2000, 0, tenInches), std::nullopt);
    EXPECT_EQ(PrintResolution(2000, 15000, PrintAxis{254, 0, 15000}), std::nullopt);
    EXPECT_EQ(PrintResolution(2000, 15000, PrintAxis{254, 1, 0}), std::nullopt);
    EXPECT_EQ(PrintResolution(2000, 15000, PrintAxis{0, 1, 15000}), std::nullopt);
}

TEST(SizingRulesTest, ASizeIsAcceptedAboveTheMinimumAndTheResolutionFloor) {
    const PrintAxis tenInches{254, 1, 15000};
    // 2000 x 4000 pixels over frames of 15000 twips print at 200 x 400 dpi.
    const auto sharp = [&](double previousWidth, double previousHeight) {
        return PictureFloor{PixelSize{2000, 4000}, tenInches, tenInches, 200, previousWidth, previousHeight};
    };
    // 1000 pixels across print at 100 dpi over 15000 twips: already below the floor.
    const auto soft = [&](double previousWidth, double previousHeight) {
        return PictureFloor{PixelSize{1000, 4000}, tenInches, tenInches, 200, previousWidth, previousHeight};
    };
    const struct {
        const char* what;
        SizeProposal proposal;
        Verdict expected;
    } cases[] = {
        {"10 pixels wide", {150, 165}, Verdict::Refuse},
        {"10 pixels high", {165, 150}, Verdict::Refuse},
        {"11 pixels each way", {165, 165}, Verdict::Accept},
        {"one twip over 10 pixels each way", {151, 151}, Verdict::Accept},
        {"nothing", {0, 0}, Verdict::Refuse},
        {"each axis its own pixel", {151, 200, 15, 20}, Verdict::Refuse},
        {"each axis its own pixel, over", {151, 201, 15, 20}, Verdict::Accept},
        {"a text below the minimum never asks its fit", {150, 3000, 15, 15, std::nullopt, true}, Verdict::Refuse},
        {"a text above it asks", {165, 165, 15, 15, std::nullopt, true}, Verdict::FitText},
        {"enlarging to the last size at the floor", {15075, 15000, 15, 15, sharp(12000, 15000)}, Verdict::Accept},
        {"enlarging one twip further", {15076, 15000, 15, 15, sharp(12000, 15000)}, Verdict::Refuse},
        {"enlarging down, far from the floor", {12000, 30000, 15, 15, sharp(12000, 15000)}, Verdict::Accept},
        {"enlarging down past the floor", {12000, 30500, 15, 15, sharp(12000, 15000)}, Verdict::Refuse},
        {"shrinking a sharp picture", {3000, 3000, 15, 15, sharp(12000, 15000)}, Verdict::Accept},
        {"shrinking below the minimum", {150, 3000, 15, 15, sharp(12000, 15000)}, Verdict::Refuse},
        {"shrinking a picture below the floor", {14000, 14000, 15, 15, soft(15000, 15000)}, Verdict::Accept},
        {"growing only the axis that keeps the floor", {14000, 16000, 15, 15, soft(15000, 15000)}, Verdict::Accept},
        {"growing the axis below the floor", {15100, 15000, 15, 15, soft(15000, 15000)}, Verdict::Refuse},
        {"an unreadable header does not block",
         {90000, 90000, 15, 15, PictureFloor{std::nullopt, tenInches, tenInches, 200, 1000, 1000}}, Verdict::Accept},
        {"nor does a header of no pixels",
         {90000, 90000, 15, 15, PictureFloor{PixelSize{0, 0}, tenInches, tenInches, 200, 1000, 1000}}, Verdict::Accept},
        {"nor a view without a scale",
         {90000, 90000, 15, 15, PictureFloor{PixelSize{10, 10}, {254, 0, 15000}, {254, 0, 15000}, 200, 1000, 1000}}, Verdict::Accept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProposeRect(c.proposal), c.expected);
    }
}

// One handle move from the press to the frame shown: the rules in the order the drag runs them.
TEST(SizingRulesTest, ARefusedSizePutsTheLastAcceptedRectangleBackPositionIncluded) {
    const PixelRect atPress{100, 100, 200, 200}; // 15 twips per pixel
    AcceptedRect last{1500, 1500, 1500, 1500};
    KeepRatio ratio;
    const auto move = [&](int32_t dx, int32_t dy) {
        const PixelRect r = AdjustSizingRect(Edge::TopLeft, ProposedRect(Edge::TopLeft, atPress, dx, dy), ratio, {});
        const frameclamps::Rect twips{r.left * 15.0, r.top * 15.0, r.Width() * 15.0, r.Height() * 15.0};
        return Settle(ProposeRect({twips.width, twips.height}) == Verdict::Accept, twips, last);
    };
    EXPECT_EQ(move(89, 89), (frameclamps::Rect{2835, 2835, 165, 165})); // 11 pixels: accepted
    EXPECT_EQ(last, (AcceptedRect{2835, 2835, 165, 165}));
    EXPECT_EQ(move(90, 90), (frameclamps::Rect{2835, 2835, 165, 165})); // 10 pixels: back where it was
    EXPECT_EQ(last, (AcceptedRect{2835, 2835, 165, 165}));
    EXPECT_EQ(move(-10, -10), (frameclamps::Rect{1350, 1350, 1650, 1650}));

    // The record is rounded half to even.
    Settle(true, {1200.5, 2001.5, 2800.4, 1499.5}, last);
    EXPECT_EQ(last, (AcceptedRect{1200, 2002, 2800, 1500}));
}

TEST(SizingRulesTest, ATurnedFrameTakesTheUnturnedSizeOfItsBox) {
    const TurnedBefore frame{2000, 1000, 2121, 2121};
    const struct {
        double angle, w, h;
        Typed typed;
        UnturnedSize expected;
    } cases[] = {
        {90, 3000, 2000, Typed::None, {2000, 3000}},
        {180, 3000, 2000, Typed::None, {3000, 2000}},
        {360, 3000, 2000, Typed::None, {3000, 2000}},
        {30, 3598, 3232, Typed::None, {3000, 2000}},  // 2999.92 x 1999.99
        {210, 3598, 3232, Typed::None, {3000, 2000}}, // third quadrant as the first
        {120, 3232, 3598, Typed::None, {3000, 2000}}, // the width from the height's inverse
        {300, 3232, 3598, Typed::None, {3000, 2000}},
        {30, 1000, 3000, Typed::None, {0, 4196}},     // no positive width: the minimum refuses it
        {45, 4245, 4245, Typed::None, {5003, 2502}},  // 1.4142 x 4245 - 1000; 2501.5 to even
        {-45, 4245, 4245, Typed::None, {5003, 2502}},
        {405, 4245, 4245, Typed::None, {5003, 2502}},
        {45, 700, 700, Typed::None, {0, 0}},          // the diagonal no longer reaches the frame's height
        {45, 4242, 4242, Typed::Width, {4000, 2000}},
        {135, 4242, 4242, Typed::Height, {4000, 2000}},
        {-30, 3598, 3232, Typed::None, {0, 0}},
        {400, 3598, 3232, Typed::None, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << " degrees, box " << c.w << " x " << c.h);
        EXPECT_EQ(UnturnedSizeOf(c.angle, c.w, c.h, frame, c.typed), c.expected);
    }
    // A typed size against a box of nothing gives nothing.
    EXPECT_EQ(UnturnedSizeOf(45, 4242, 4242, {2000, 1000, 0, 0}, Typed::Width), (UnturnedSize{0, 0}));
}

TEST(SizingRulesTest, APictureHeaderIsReadOnlyFromTheAlbumFolder) {
    const QString folder = QStringLiteral("C:\\Albums\\Trip\\");
    const struct {
        const char* entry;
        std::optional<QString> expected;
    } cases[] = {
        {"_1.jpg|D:\\Photos\\beach.jpg", folder + QStringLiteral("_1.jpg")},
        {"_2.jpg", folder + QStringLiteral("_2.jpg")},
        {"", std::nullopt},
        {"|D:\\Photos\\beach.jpg", std::nullopt},
        {"..\\Other\\_1.jpg|x", std::nullopt},
        {"sub\\..\\..\\_1.jpg|x", std::nullopt},
        {"\\_1.jpg|x", std::nullopt},
        {"D:\\_1.jpg|x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(PicturePathOf(folder, QString::fromUtf8(c.entry)), c.expected);
    }
}

} // namespace
