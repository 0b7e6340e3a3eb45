// The in-frame adjustment's rules: the icons' places round the picture's centre, the nudges, the zoom
// step with its ratio rating and its floor, the turn with its range, the pan that keeps the grabbed
// point under the pointer, and the picture's one-line tips.
#include "editor/interaction/themed_adjust.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using themedadjust::Box;

TEST(ThemedAdjustTest, IconsRingTheCentreWithTheTurnsAboveAndTheZoomsBelow) {
    // A picture centred on (1000, 600); icons of 300 x 150 twips.
    const auto at = themedadjust::IconPlaces(Box{400, 300, 1200, 600}, 300, 150);
    const QPointF expected[12] = {
        {550, 375}, {850, 375}, {1150, 375}, {1150, 525}, {1150, 675}, {850, 675},
        {550, 675}, {550, 525}, {699, 225},  {1001, 225}, {699, 825},  {1001, 825},
    };
    for (int i = 0; i < 12; ++i) EXPECT_EQ(at[size_t(i)], expected[i]) << "icon " << i + 1;
    // The turn pair keeps two twips between them on the centre line.
    EXPECT_EQ(at[9].x() - (at[8].x() + 300), 2);
}

TEST(ThemedAdjustTest, ArrowIconsMoveTwoStepsTowardsTheirSide) {
    const Box b{100, 200, 50, 60};
    const struct {
        int icon;
        double left, top;
    } cases[] = {
        {1, 70, 170}, {2, 100, 170}, {3, 130, 170}, {4, 130, 200}, {5, 130, 230},
        {6, 100, 230}, {7, 70, 230},  {8, 70, 200},  {9, 100, 200}, {12, 100, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(themedadjust::Nudged(b, c.icon, 15, 15), (Box{c.left, c.top, 50, 60})) << c.icon;
    EXPECT_EQ(themedadjust::Nudged(b, 4, 12, 20), (Box{124, 200, 50, 60})) << "across by px, down by py";
}

TEST(ThemedAdjustTest, AZoomStepKeepsTheCentreAndTheRatioAsBestItCan) {
    const struct {
        Box box;
        int sign;
        Box zoomed;
        const char* what;
    } cases[] = {
        {{0, 0, 100, 200}, 1, {-0.5, -1, 101, 202}, "tall: the width grows by one step"},
        {{0, 0, 150, 100}, -1, {1, 0.5, 148, 99}, "wide: the height shrinks by one step"},
        {{0, 0, 100, 100}, 1, {-1, -1, 102, 102}, "a square counts as wide and stays square"},
        {{0, 0, 400, 20}, 1, {-1, 0, 402, 20}, "a long strip keeps its height"},
        // The floor: a side never comes below one step.
        {{0, 0, 2, 2}, -1, {0, 0, 2, 2}, "the long side would leave less than a step"},
        {{0, 0, 3, 3}, -1, {1, 1, 1, 1}, "down to one step on both sides"},
        {{0, 0, 40, 1}, -1, {1, 0, 38, 1}, "the short side stays at one step"},
        {{0, 0, 4, 2}, -1, {1, 0.5, 2, 1}, "the two-step candidate would leave no side"},
    };
    for (const auto& c : cases) EXPECT_EQ(themedadjust::ZoomStep(c.box, c.sign, 1, 1), c.zoomed) << c.what;
    // In twips: steps of 15 across and 12 down.
    EXPECT_EQ(themedadjust::ZoomStep(Box{1500, 3000, 1500, 3000}, 1, 15, 12), (Box{1492.5, 2988, 1515, 3024}));
    for (int side = 1; side < 40; ++side) {
        const Box small = themedadjust::ZoomStep(Box{0, 0, double(side), double(side * 3)}, -1, 1, 1);
        EXPECT_GE(small.width, 1) << side;
        EXPECT_GE(small.height, 1) << side;
    }
}

TEST(ThemedAdjustTest, TurnsGoFiveDegreesEitherWayWithinSixteenBits) {
    EXPECT_EQ(themedadjust::TurnedAngle(0, 9), int16_t(5));
    EXPECT_EQ(themedadjust::TurnedAngle(0, 10), int16_t(-5));
    EXPECT_EQ(themedadjust::TurnedAngle(355, 9), int16_t(360)) << "not brought back into 0..359 in memory";
    EXPECT_EQ(themedadjust::TurnedAngle(32765, 9), std::nullopt);
    EXPECT_EQ(themedadjust::TurnedAngle(std::numeric_limits<int16_t>::min(), 10), std::nullopt);
    EXPECT_EQ(themedadjust::TurnedAngle(32760, 9), int16_t(32765));
}

TEST(ThemedAdjustTest, APanKeepsTheGrabbedPointUnderThePointer) {
    // The picture's corner follows each move; the pointer is measured from the moved corner.
    double left = 1000;
    themedadjust::Pan pan;
    double pointer = 1300; // canvas twips
    EXPECT_EQ(pan.Move(pointer - left, 50), std::nullopt) << "the first move only grabs";
    EXPECT_EQ(pan.Move(pointer - left, 50), QPointF(0, 0));
    EXPECT_FALSE(pan.moved) << "the pointer stood still";
    for (int k = 0; k < 10; ++k) {
        pointer += 150; // ten pixels a move
        const auto by = pan.Move(pointer - left, 50);
        ASSERT_TRUE(by);
        left += by->x();
        EXPECT_EQ(by->y(), 0);
    }
    EXPECT_EQ(left, 2500) << "one to one with the pointer's travel";
    EXPECT_EQ(pointer - left, 300) << "the grabbed point stays under the pointer";
    EXPECT_TRUE(pan.moved);
    // A grab at the picture's very corner is a grab all the same.
    themedadjust::Pan corner;
    EXPECT_EQ(corner.Move(0, 0), std::nullopt);
    EXPECT_EQ(corner.Move(15, 30), QPointF(15, 30));
}

TEST(ThemedAdjustTest, TipsTellThePicturesPixelsAndResolution) {
    EXPECT_EQ(themedadjust::PictureTip(QStringLiteral("P1.jpg"), QStringLiteral("\\home\\ann\\photos\\a.jpg"), 3000, 2000, 254, 169.6,
                                       QStringLiteral("Source"), QStringLiteral("pixels")),
              QStringLiteral("P1.jpg  (Source = /home/ann/photos/a.jpg), 3000x2000 pixels, 254x170 mm (300 dpi)"));
    EXPECT_EQ(themedadjust::PictureTip(QStringLiteral("P1.jpg"), {}, 0, 0, 100.5, 50.5, QStringLiteral("S"), QStringLiteral("px")),
              QStringLiteral("P1.jpg  (S = ), 0x0 px, 100x50 mm (0 dpi)"))
        << "an unreadable file; halves of millimetres to even";
    EXPECT_EQ(themedadjust::PictureTip(QStringLiteral("P"), {}, 100, 100, 0, 0, QStringLiteral("S"), QStringLiteral("px")),
              QStringLiteral("P  (S = ), 100x100 px, 0x0 mm (0 dpi)"));
    // An empty picture half the canvas wide of a 200 mm page at 254 dpi needs 1000 pixels across.
    EXPECT_EQ(themedadjust::EmptyPictureTip(200, 100, 1500, 1500, 3000, 3000, 254, QStringLiteral("Needs"), QStringLiteral("px")),
              QStringLiteral("Needs 1000x500 px"));
    EXPECT_EQ(themedadjust::EmptyPictureTip(200, 100, 1499, 1500, 3000, 3000, 254, QStringLiteral("N"), QStringLiteral("px")),
              QStringLiteral("N 999x500 px"))
        << "cut down to the whole pixel";
    EXPECT_EQ(themedadjust::EmptyPictureTip(200, 100, 1500, 1500, 0, 3000, 254, QStringLiteral("N"), QStringLiteral("px")), QString());
}

} // namespace
