// The grid generator's fields, its fit check and the frames it lays out, in millimetres of a canvas
// of 20 twips per millimetre.
#include "layouts/grid_layout.h"

#include <gtest/gtest.h>

namespace {

using gridlayout::Canvas;
using gridlayout::Frame;
using gridlayout::Grid;

// Canvas units in one millimetre. Page multiplies by it and InMM divides by it, so expected values
// can be written in millimetres while the generator works in canvas units.
constexpr double kPerMM = 20;

// An A4 page of 301 x 214 mm, bleed included.
Canvas Page(double marginMM = 0, bool marginLeft = false) {
    // The size goes in twice, in canvas units (301 x 20 = 6020 by 214 x 20 = 4280) and in
    // millimetres. Both pairs must describe the same page.
    return {301 * kPerMM, 214 * kPerMM, 301, 214, marginMM, marginLeft};
}

std::vector<Frame> InMM(const std::vector<Frame>& frames) {
    std::vector<Frame> mm;
    for (const Frame& f : frames) mm.push_back({f.left / kPerMM, f.top / kPerMM, f.width / kPerMM, f.height / kPerMM});
    return mm;
}

// The checks on the optional and on the two sizes come before the dereference and the indexing
// that rely on them. A fatal failure in here leaves this helper but not the calling test, which
// carries on.
void ExpectFrames(const std::optional<std::vector<Frame>>& frames, const std::vector<Frame>& expectedMM) {
    ASSERT_TRUE(frames);
    const std::vector<Frame> mm = InMM(*frames);
    ASSERT_EQ(mm.size(), expectedMM.size());
    for (size_t i = 0; i < mm.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mm[i].left, expectedMM[i].left, 0.005);
        EXPECT_NEAR(mm[i].top, expectedMM[i].top, 0.005);
        EXPECT_NEAR(mm[i].width, expectedMM[i].width, 0.005);
        EXPECT_NEAR(mm[i].height, expectedMM[i].height, 0.005);
    }
}

TEST(GridLayout, TheFieldsMustBeNumbersInRange) {
    struct Case {
        gridlayout::Fields fields;
        bool taken;
    };
    const Case cases[] = {
        {{"1", "1", "0", "0"}, true},
        {{"2", "3", "10", "5"}, true},
        {{"abc", "1", "0", "0"}, false},
        {{"1", "", "0", "0"}, false},
        {{"0", "1", "0", "0"}, false},
        {{"1", "-2", "0", "0"}, false},
        {{"1", "1", "-1", "0"}, false},
        {{"1", "1", "0", "-0.5"}, false},
        // Frames are sized and counted by whole rows and columns.
        {{"1.5", "1", "0", "0"}, false},
        {{"1", "2.5", "0", "0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.rows.toStdString() + " " + c.fields.columns.toStdString() + " " + c.fields.fromSide.toStdString() +
                     " " + c.fields.betweenFrames.toStdString());
        EXPECT_EQ(gridlayout::ReadFields(c.fields).has_value(), c.taken);
    }
    const std::optional<Grid> g = gridlayout::ReadFields({"2", "3", "10", "5"});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rows, 2);
    EXPECT_EQ(g->columns, 3);
    EXPECT_EQ(g->fromSideMM, 10);
    EXPECT_EQ(g->betweenMM, 5);
}

TEST(GridLayout, TheDefaultsGiveOneFrameOverTheWholeCanvas) {
    ExpectFrames(gridlayout::Frames(Grid{}, Page(), 32), {{0, 0, 301, 214}});
}

TEST(GridLayout, RowsAndColumnsShareTheRoomLeftByTheDistances) {
    // A width is what the sides and gaps leave, shared by the columns: (301 - 2 x 10 - 2 x 5) / 3
    // = 90.33. Heights follow likewise: (214 - 2 x 10 - 5) / 2 = 94.5, so the second row starts at
    // 10 + 94.5 + 5 = 109.5.
    const double w = 271.0 / 3, l2 = 10 + w + 5, l3 = 10 + 2 * (w + 5);
    // The order matters, as frames are compared by index: row by row, each from left to right.
    ExpectFrames(gridlayout::Frames(Grid{2, 3, 10, 5}, Page(), 32),
                 {{10, 10, w, 94.5}, {l2, 10, w, 94.5}, {l3, 10, w, 94.5}, {10, 109.5, w, 94.5}, {l2, 109.5, w, 94.5}, {l3, 109.5, w, 94.5}});
    EXPECT_NEAR(w, 90.33, 0.005);
    EXPECT_NEAR(l2, 105.33, 0.005);
    EXPECT_NEAR(l3, 200.67, 0.005);
}

TEST(GridLayout, TheBindingMarginStaysFreeOnItsSide) {
    // Page 3: the grid starts 22 mm further right; page 4: the free margin is at the right.
    ExpectFrames(gridlayout::Frames(Grid{1, 2, 10, 5}, Page(22, true), 32), {{32, 10, 127, 194}, {164, 10, 127, 194}});
    // The margin narrows the frames equally on either side: (301 - 22 - 2 x 10 - 5) / 2 = 127.
    // Here the second frame ends at 142 + 127 = 269, which leaves the 10 mm distance and the 22 mm
    // margin free.
    ExpectFrames(gridlayout::Frames(Grid{1, 2, 10, 5}, Page(22, false), 32), {{10, 10, 127, 194}, {142, 10, 127, 194}});
    EXPECT_TRUE(gridlayout::MarginAtLeft(3));
    EXPECT_FALSE(gridlayout::MarginAtLeft(4));
    EXPECT_TRUE(gridlayout::MarginAtLeft(1));
    EXPECT_FALSE(gridlayout::MarginAtLeft(2));
}

TEST(GridLayout, AGridThatDoesNotFitGivesNoFrames) {
    struct Case {
        const char* what;
        Grid grid;
        Canvas canvas;
        int maxFrames;
        bool fits;
    };
    // The room left for frames must be more than zero. 62 columns have 61 gaps, 305 mm on a page
    // of 301; 61 columns have 60 gaps, 300 mm, and share 1 mm. With the margin, 280 + 22 = 302
    // overruns the page and 279 + 22 = 301 leaves nothing.
    const Case cases[] = {
        {"6 x 6 frames on a page of 32 slots", {6, 6, 0, 0}, Page(), 32, false},
        {"4 x 8 frames fill the 32 slots", {4, 8, 0, 0}, Page(), 32, true},
        {"the distance from the side half the height", {1, 1, 107, 0}, Page(), 32, false},
        {"just less than half the height", {1, 1, 106.9, 0}, Page(), 32, true},
        {"the gaps fill the width", {1, 62, 0, 5}, Page(), 64, false},
        {"the gaps leave 1 mm", {1, 61, 0, 5}, Page(), 64, true},
        {"no canvas (the overview)", {1, 1, 0, 0}, Canvas{}, 32, false},
        // The margin takes room too: counted after the check, these frames would have a negative width.
        {"a margin wider than the room left", {1, 2, 0, 280}, Page(22, true), 32, false},
        {"the same without the margin", {1, 2, 0, 280}, Page(), 32, true},
        {"the margin filling what is left", {1, 2, 0, 279}, Page(22, false), 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::vector<Frame>> frames = gridlayout::Frames(c.grid, c.canvas, c.maxFrames);
        EXPECT_EQ(frames.has_value(), c.fits);
        if (frames) {
            for (const Frame& f : *frames) EXPECT_GT(f.width, 0);
        }
    }
}

TEST(GridLayout, ADistanceTooSmallForThePrintIsRaised) {
    struct Case {
        double mm;
        bool cover, spread;
        int bleed;
        std::optional<int> raised;
    };
    // Zero means no distance and stays. The raised value can lie above the smallest accepted one:
    // on a single page 3 passes but 2.5 becomes 6, and on a single cover 6 passes but 5 becomes
    // 12. On spreads the raised values, 10 and 20, are themselves accepted.
    const Case cases[] = {
        {1, false, false, 3, 6},  {3, false, false, 3, {}}, {0, false, false, 3, {}}, {5, false, true, 3, 10},
        {10, false, true, 3, {}}, {5, true, false, 3, 12},  {6, true, false, 3, {}},  {15, true, true, 3, 20},
        {20, true, true, 3, {}},  {0, true, true, 3, {}},   {2.5, false, false, 3, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridlayout::RaisedDistance(c.mm, c.cover, c.spread, c.bleed), c.raised)
            << c.mm << (c.cover ? " cover" : " page") << (c.spread ? " spread" : "");
}

TEST(GridLayout, TheMarginIsOfferedForAlbumsWithBindingHoles) {
    // The type alone does not decide: "BP" is offered the margin with the first argument false and
    // refused it with true. With the last argument false even "B" gets none.
    EXPECT_TRUE(gridlayout::MarginOffered(false, QStringLiteral("B"), true));
    EXPECT_TRUE(gridlayout::MarginOffered(true, QStringLiteral("WP"), true));
    EXPECT_TRUE(gridlayout::MarginOffered(false, QStringLiteral("BP"), true));
    EXPECT_FALSE(gridlayout::MarginOffered(true, QStringLiteral("BP"), true));
    EXPECT_FALSE(gridlayout::MarginOffered(false, QStringLiteral("B"), false));
}

} // namespace
