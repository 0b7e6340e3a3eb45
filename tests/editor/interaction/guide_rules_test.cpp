// The guide lines of a drag: the other objects' edges in pixels, the hits within two pixels, the four
// lines and their colours, and the snap onto the hits on release, with the clamp after it.
#include "editor/interaction/guide_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace guiderules;
using frameclamps::Rect;

TEST(GuideRulesTest, EdgesComeFromTheOtherVisibleObjectsInPixels) {
    const std::vector<Candidate> objects = {
        {Rect{337.5, 352.5, 1500, 600}},          // 22.5 pixels to 22, 23.5 to 24
        {Rect{3000, 1500, 1500, 1500}, false},    // hidden
        {Rect{0, 0, 900, 450}, true, true},       // the held object, inside the selection frame at 0, 0
        {Rect{4500, 750, 750, 300}},
    };
    const Edges e = CollectEdges(objects, 15, 15);
    EXPECT_EQ(e.left, (std::vector<int32_t>{22, 300}));
    EXPECT_EQ(e.top, (std::vector<int32_t>{24, 50}));
    EXPECT_EQ(e.right, (std::vector<int32_t>{122, 350}));
    EXPECT_EQ(e.bottom, (std::vector<int32_t>{64, 70}));
    // Each axis by its own twips per pixel.
    EXPECT_EQ(CollectEdges({{Rect{300, 300, 300, 300}}}, 15, 12).bottom, (std::vector<int32_t>{50}));
    EXPECT_TRUE(CollectEdges({}, 15, 15).left.empty());
}

TEST(GuideRulesTest, AnEdgeWithinTwoPixelsHitsAndTheFirstMatchWins) {
    Edges e;
    e.left = {100, 0, 205, 203};
    e.top = {-1, 2, 51};
    e.right = {52};
    e.bottom = {300};
    const struct {
        const char* what;
        Rect moving; // 15 twips per pixel
        Hits expected;
    } cases[] = {
        {"2 pixels off is a hit", Rect{102 * 15, 500 * 15, 150, 150}, Hits{.leftLeft = 100}},
        {"3 pixels off is none", Rect{103 * 15, 500 * 15, 150, 150}, Hits{}},
        {"the first within reach, not the nearest", Rect{190 * 15, 500 * 15, 13 * 15, 150}, Hits{.rightLeft = 205}},
        {"a first match at 0 or less is none, though a later one matches", Rect{1 * 15, 1 * 15, 150, 150},
         Hits{}},
        {"every edge against every list", Rect{51 * 15, 51 * 15, 152 * 15, 249 * 15},
         Hits{.topTop = 51, .rightLeft = 205, .bottomBottom = 300, .leftRight = 52}},
        {"edges rounded half to even", Rect{97.5 * 15, 500 * 15, 150, 150}, Hits{.leftLeft = 100}},
        {"half a pixel further", Rect{96.5 * 15, 500 * 15, 150, 150}, Hits{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindHits(c.moving, e, 15, 15), c.expected);
    }
    EXPECT_EQ(FindHits(Rect{1500, 1500, 1500, 1500}, Edges{}, 15, 15), Hits{});
}

TEST(GuideRulesTest, AllFourLinesShowAndAHitLightsItsLine) {
    const struct {
        int32_t back;
        GuideColors expected;
    } colours[] = {
        {0x0000FF, {0xFF0000, 0x00FF00}}, // a pure red page: blue lines, green hits
        {0x00FF00, {0x0000FF, 0xFF0000}}, // pure green: red lines, blue hits
        {0x0000FE, {0x0000FF, 0x00FF00}}, // anything else: red and green
        {0xFFFFFF, {0x0000FF, 0x00FF00}},
    };
    for (const auto& c : colours) EXPECT_EQ(GuideColorsOn(c.back), c.expected) << std::hex << c.back;

    const GuideColors rg = GuideColorsOn(0xFFFFFF);
    const Rect r{1500, 3000, 600, 450};
    // The bottom and right lines on the last pixel inside the object.
    const auto lines = GuideLinesOf(r, Hits{.bottomTop = 230, .leftRight = 100}, rg, 15, 12);
    EXPECT_EQ(lines[0], (GuideLine{3000, rg.normal}));
    EXPECT_EQ(lines[1], (GuideLine{3438, rg.hit}));
    EXPECT_EQ(lines[2], (GuideLine{1500, rg.hit}));
    EXPECT_EQ(lines[3], (GuideLine{2085, rg.normal}));
    for (const GuideLine& l : GuideLinesOf(r, Hits{}, rg, 15, 15)) EXPECT_EQ(l.color, rg.normal);
}

TEST(GuideRulesTest, TheReleaseSnapsOntoTheHitsWhenAutosnapIsTicked) {
    const Rect r{1530, 3030, 600, 450}; // 15 twips per pixel
    const struct {
        const char* what;
        Hits hits;
        bool autosnap;
        Rect expected;
    } cases[] = {
        {"Autosnap off does not move", Hits{.topTop = 200, .leftLeft = 100}, false, r},
        {"no hits", Hits{}, true, r},
        {"top and left", Hits{.topTop = 200, .leftLeft = 100}, true, Rect{1500, 3000, 600, 450}},
        {"bottom and right keep the size", Hits{.bottomTop = 233, .rightRight = 143}, true, Rect{1545, 3045, 600, 450}},
        {"top on a bottom beats bottom on a top", Hits{.bottomTop = 232, .topBottom = 199}, true, Rect{1530, 2985, 600, 450}},
        {"bottom on a bottom beats top on a bottom", Hits{.topBottom = 199, .bottomBottom = 230}, true, Rect{1530, 3000, 600, 450}},
        {"left on a right beats right on a left", Hits{.rightLeft = 142, .leftRight = 101}, true, Rect{1515, 3030, 600, 450}},
        // With the pairs above, every two neighbours in each axis's order are pinned.
        {"bottom on a top beats top on a top", Hits{.topTop = 201, .bottomTop = 233}, true, Rect{1530, 3045, 600, 450}},
        {"right on a left beats left on a left", Hits{.leftLeft = 101, .rightLeft = 143}, true, Rect{1545, 3030, 600, 450}},
        {"right on a right beats left on a right", Hits{.leftRight = 101, .rightRight = 143}, true, Rect{1545, 3030, 600, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SnapToHits(r, c.hits, c.autosnap, 15, 15), c.expected);
    }
}

TEST(GuideRulesTest, TheClampAfterTheSnapHasTheLastWord) {
    // A neighbour that runs past the page's right edge pulls the object's right edge past it too.
    Edges e = CollectEdges({{Rect{3015, 0, 600, 600}}}, 15, 15);
    const Rect dropped{2700, 1500, 300, 300};
    const Rect snapped = SnapToHits(dropped, FindHits(dropped, e, 15, 15), true, 15, 15);
    EXPECT_EQ(snapped, (Rect{2715, 1500, 300, 300}));
    const frameclamps::FrameMeasures page = frameclamps::MeasuresOf(3000, 3000, 3000, 3000, frameclamps::Margins{});
    const Rect clamped = frameclamps::ClampFrame(snapped, frameclamps::FrameKind::Picture, page);
    EXPECT_EQ(clamped, (Rect{2700, 1500, 300, 300}));
}

} // namespace
