// The picture frame commands' arithmetic without a window.
#include "editor/interaction/picture_frame_command_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace framecommands;

// Slots count from 1 and run on across pages, so the page is derived from the index and the slots
// per page, the third argument. The moves are {from, to} pairs compared in order: each target must
// be empty before it is filled, as in 2 to 1, then 3 to 2.
TEST(PictureFrameCommandRules, RemovalMovesTheFramesBehindDownOneSlot) {
    struct Case {
        int index, count;
        std::vector<SlotMove> moves;
        int vacated;
    };
    const Case cases[] = {
        {1, 1, {}, 1},                        // the only frame
        {3, 3, {}, 3},                        // the last of three
        {1, 3, {{2, 1}, {3, 2}}, 3},          // the first of three
        {42, 3, {{43, 42}, {44, 43}}, 44},    // page 2 of 41 slots each: slot 1 there
        {43, 3, {{44, 43}}, 44},
    };
    for (const Case& c : cases) {
        const Removal r = RemovalOf(c.index, c.count, 41);
        EXPECT_EQ(r.moves, c.moves) << c.index << " of " << c.count;
        EXPECT_EQ(r.vacated, c.vacated) << c.index << " of " << c.count;
    }
}

// Part p of n slots covers (p - 1) * n + 1 to p * n: with 3 slots each, part 2 covers 4 to 6 and
// part 3 starts at 7. Part 0 has no slots, so it yields nothing.
TEST(PictureFrameCommandRules, TheFirstFreeSlotIsSearchedOnThePartOnly) {
    std::set<int> loaded = {1, 2, 4, 5, 6};
    const auto isLoaded = [&](int i) { return loaded.count(i) > 0; };
    EXPECT_EQ(FirstFreeSlot(1, 3, isLoaded), 3);
    EXPECT_EQ(FirstFreeSlot(2, 3, isLoaded), std::nullopt) << "4 to 6 taken: a full page";
    EXPECT_EQ(FirstFreeSlot(3, 3, isLoaded), 7);
    EXPECT_EQ(FirstFreeSlot(0, 3, isLoaded), std::nullopt);
}

TEST(PictureFrameCommandRules, AThemedPageKeepsItsShapeAndFadeWhenCleared) {
    EXPECT_EQ(ClearedAttributes(true), (QStringList{"FILE", "SOURCE", "DPI", "JPG"}));
    EXPECT_EQ(ClearedAttributes(false), (QStringList{"FILE", "SOURCE", "DPI", "JPG", "ELLIPSE", "TRANSPARENCY"}));
}

// Halves round to the even neighbour, so 45.5 gives 46 and 44.5 gives 44. Whole turns drop out:
// 99999 - 277 * 360 = 279.
TEST(PictureFrameCommandRules, TypedAnglesComeIntoTheCircleAndHugeOnesAreRefused) {
    const std::pair<double, std::optional<int32_t>> cases[] = {
        {90, 90},   {-90, 270}, {-30, 330}, {360, 0},   {405, 45},  {45.5, 46}, {44.5, 44},
        {0, 0},     {-360, 0},  {99999, 279},
        // Beyond 32 bits: refused, not turned to 0.
        {1e10, std::nullopt}, {-1e10, std::nullopt}, {1e300, std::nullopt},
    };
    for (const auto& [typed, angle] : cases) EXPECT_EQ(AngleOf(typed), angle) << typed;
}

// The width is w * |cos| + h * |sin| and the height w * |sin| + h * |cos|, rounded. For 400 x 300
// at 30 degrees that is 346.4 + 150 = 496 by 200 + 259.8 = 460.
TEST(PictureFrameCommandRules, TheTurnedBoxEnclosesThePicture) {
    const struct {
        int32_t w, h, angle;
        Size32 box;
    } cases[] = {
        {400, 300, 0, {400, 300}},   {400, 300, 90, {300, 400}},  {400, 300, 180, {400, 300}},
        {400, 300, 270, {300, 400}}, {400, 300, 30, {496, 460}},  {400, 300, 120, {460, 496}},
        {400, 300, 330, {496, 460}}, {100, 100, 45, {141, 141}},
        // Wall art: sides near 74000 units turn without overflow.
        {74000, 50000, 45, {87681, 87681}},
    };
    for (const auto& c : cases) EXPECT_EQ(TurnedBox(c.w, c.h, c.angle), c.box) << c.w << "x" << c.h << " at " << c.angle;
}

TEST(PictureFrameCommandRules, TheInnerSizeFollowsTheClampedBox) {
    // The border counts on both sides: 400 - 2 * 10 = 380. A border thicker than the frame gives
    // 0, not a negative size.
    EXPECT_EQ(InnerOf(400, 300, 10, 5), (Size32{380, 290}));
    EXPECT_EQ(InnerOf(10, 10, 10, 10), (Size32{0, 0}));
    EXPECT_EQ(ScaledInner({400, 300}, {496, 460}, {496, 460}), (Size32{400, 300}));
    // The inner size shrinks by clamped box over full box: 1000 x 800 held to 500 x 400 halves 400
    // x 300 to 200 x 150.
    EXPECT_EQ(ScaledInner({400, 300}, {1000, 800}, {500, 400}), (Size32{200, 150}));
}

TEST(PictureFrameCommandRules, PolygonExtentsScaleIn64Bits) {
    // Each extent scales by box over inner size: 40 * 496 / 400 = 49.6, rounded to 50.
    EXPECT_EQ(PolygonExtents(40, 30, {496, 460}, {400, 300}), (Size32{50, 46}));
    // 60000 x 70000 overflows 32 bits.
    EXPECT_EQ(PolygonExtents(60000, 60000, {70000, 70000}, {50000, 50000}), (Size32{84000, 84000}));
    // An inner size of 0 would be the divisor, so the extents come out as 0.
    EXPECT_EQ(PolygonExtents(40, 30, {496, 460}, {0, 0}), (Size32{0, 0}));
}

TEST(PictureFrameCommandRules, TheMirroredPictureTakesTheFirstFreeNumber) {
    const std::set<QString> present = {"_1.jpg", "_3.jpg"};
    EXPECT_EQ(FreePictureName([&](const QString& n) { return present.count(n) > 0; }), QStringLiteral("_2.jpg"));
    EXPECT_EQ(FreePictureName([](const QString&) { return false; }), QStringLiteral("_1.jpg"));
    EXPECT_EQ(FreePictureName([](const QString&) { return true; }, 50), std::nullopt) << "the search ends";
}

TEST(PictureFrameCommandRules, APolygonCutIsMirroredAboutItsLargestCoordinate) {
    // Mirroring replaces x by the largest x minus x, here 40 - x; the flag false does the same
    // with y, here 30 - y.
    EXPECT_EQ(MirroredPoints("P3;0,0 40,10 20,30 ", true), QStringLiteral("40,0 0,10 20,30 "));
    EXPECT_EQ(MirroredPoints("P3;0,0 40,10 20,30 ", false), QStringLiteral("0,30 40,20 20,0 "));
    EXPECT_EQ(MirroredPoints("P3;5,0 40,10 20,30", true), QStringLiteral("35,0 0,10 20,30 ")) << "the axis is the largest x";
    EXPECT_EQ(MirroredPoints("P2;0,0 40,10 20,30 ", true), QStringLiteral("40,0 0,10 ")) << "only the vertices counted";
    // No result comes back for an outline that is no polygon, for fewer points than the count
    // states, or for a pair without its comma.
    EXPECT_EQ(MirroredPoints("E", true), std::nullopt);
    EXPECT_EQ(MirroredPoints("P4;0,0 40,10 20,30 ", true), std::nullopt);
    EXPECT_EQ(MirroredPoints("P3;0,0 40;10 20,30 ", true), std::nullopt);
}

} // namespace
