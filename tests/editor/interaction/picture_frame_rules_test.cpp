// The rules of a picture frame under the mouse: the pop-up's items per frame, the tip texts and the
// released frame's place in layout units.
#include "editor/interaction/picture_frame_rules.h"

#include "platform/strings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace pictureframes;

// Collects the item and visibility pairs of FigureMenu into a map. The tests look items up with
// at(), which throws for a name the rules don't list, so a renamed or dropped item fails the test
// instead of reading as hidden. The cut buffer counts as empty unless a test says otherwise.
std::map<std::string, bool> menuOf(MenuCase c, bool cutEmpty = true) {
    std::map<std::string, bool> out;
    for (const auto& [item, shown] : FigureMenu(c, cutEmpty)) out[item] = shown;
    return out;
}

// The turn is decided first, then whether there is a picture, then the Tag. An empty frame tells
// only R and S apart from the rest, so an empty ellipse or polygon lands in EmptyOther.
TEST(PictureFrameRules, TheShapeCodeAndPictureChooseTheMenuCase) {
    struct Case {
        bool rotated, picture;
        const char* tag;
        MenuCase expected;
    } cases[] = {
        {false, true, "E", MenuCase::PictureEllipse},
        {false, true, "R", MenuCase::PictureRoundedOrShadowed},
        {false, true, "S", MenuCase::PictureRoundedOrShadowed},
        {false, true, "P10,10,20,20", MenuCase::PicturePolygon},
        {false, true, "", MenuCase::PictureOther},
        {false, true, "RS", MenuCase::PictureOther}, // the whole Tag is compared
        {false, false, "S", MenuCase::EmptyRoundedOrShadowed},
        {false, false, "E", MenuCase::EmptyOther},
        {false, false, "P1,2", MenuCase::EmptyOther},
        {true, false, "R", MenuCase::RotatedEmpty}, // a turned frame's Tag is not read
        {true, true, "E", MenuCase::RotatedPicture},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuCaseOf(c.rotated, c.picture, QString::fromLatin1(c.tag)), c.expected) << c.tag << " " << c.picture << c.rotated;
}

TEST(PictureFrameRules, EachCaseOffersWhatItsFrameCanDo) {
    const auto polygon = menuOf(MenuCase::PicturePolygon);
    for (const char* hidden : {"mnuEdtFigure", "mnuChangeBorder", "mnuChooseFillColor", "mnuPopupFigureSep3"})
        EXPECT_FALSE(polygon.at(hidden)) << hidden;
    EXPECT_TRUE(polygon.at("mnuChangeTransparency"));
    EXPECT_TRUE(polygon.at("mnuFig2Back"));

    // An empty rounded or shadowed frame: no turn or mirror, no separator before the order items.
    const auto emptyRounded = menuOf(MenuCase::EmptyRoundedOrShadowed);
    for (const char* hidden : {"mnuRotFig", "mnuMirFigHor", "mnuMirFigVer", "mnuPopupFigureSep2", "mnuDelFigure", "mnuEdtFigure"})
        EXPECT_FALSE(emptyRounded.at(hidden)) << hidden;
    EXPECT_TRUE(emptyRounded.at("mnuChooseFillColor"));

    // The ellipse loses its turn item only while it holds a picture; without one it falls under
    // EmptyOther, where the item is shown.
    const auto ellipse = menuOf(MenuCase::PictureEllipse);
    EXPECT_FALSE(ellipse.at("mnuEdtFigure"));
    EXPECT_FALSE(ellipse.at("mnuRotFig"));
    EXPECT_TRUE(menuOf(MenuCase::EmptyOther).at("mnuRotFig")) << "an empty ellipse turns";

    for (MenuCase c : {MenuCase::RotatedEmpty, MenuCase::RotatedPicture}) {
        const auto rotated = menuOf(c);
        for (const char* shown : {"mnuRotFig", "mnuChangeBorder", "mnuCopyPictureBox", "mnuDelPicturebox", "mnuPopupFigureSep2",
                                  "mnuPopupFigureSep3", "mnuMoveFigure"})
            EXPECT_TRUE(rotated.at(shown)) << shown;
    }
    EXPECT_FALSE(menuOf(MenuCase::RotatedEmpty).at("mnuMirFigHor"));
    EXPECT_TRUE(menuOf(MenuCase::RotatedPicture).at("mnuEdtFigure"));
}

TEST(PictureFrameRules, AFullCutBufferHidesTheCutInEveryCase) {
    // Walks the enum by number, so it relies on the cases running without gaps from 0 and on
    // RotatedPicture staying last. A case added after it would go unchecked here.
    for (int c = 0; c <= int(MenuCase::RotatedPicture); ++c) {
        const auto full = menuOf(MenuCase(c), false), empty = menuOf(MenuCase(c), true);
        EXPECT_FALSE(full.at("mnuCutFigure")) << c;
        EXPECT_FALSE(full.at("mnuPopupFigureSep4")) << c;
        EXPECT_TRUE(empty.at("mnuCutFigure")) << c;
        // The map folds equal names together, so this count also fails if one item is listed twice
        // in place of another.
        EXPECT_EQ(full.size(), size_t(kFigureMenuItems));
    }
}

const TipTexts kTexts{QStringLiteral("source"), QStringLiteral("pixels"), QStringLiteral("Double-click to edit"),
                      QStringLiteral("Needs"), QStringLiteral("pixels at least")};

// A page of 301 x 214 mm shown at zoom 1 on 602 x 428 pixels of 15 twips.
PictureTipInput tipOf(int32_t w, int32_t h, InnerSize inner) {
    // The source string holds the shown name before the bar and the path after it; the tip prints
    // that path with forward slashes. 9030 and 6420 are the canvas in twips, 602 x 15 and 428 x
    // 15, which makes 30 twips one millimetre both ways.
    return {QStringLiteral("p1.jpg|\\home\\ann\\photos\\a.jpg"), w, h, inner, 301, 214, 1, 9030, 6420};
}

TEST(PictureFrameRules, APictureTipTellsFileSizeAndTheSmallerResolution) {
    // The border is taken off on both sides: 3000 - 2 x 2 x 15 = 2940 and 2250 - 60 = 2190 twips.
    const InnerSize inner = InnerSizeOf(3000, 2250, QStringLiteral("2.0"), 2, 15, 15);
    EXPECT_DOUBLE_EQ(inner.width, 2940);
    EXPECT_DOUBLE_EQ(inner.height, 2190);
    // 2940 and 2190 twips at 30 to the millimetre are 98 x 73 mm. Across, 1181 pixels give 1181 x
    // 25.4 / 98 = 306 dpi; down, 886 give 308, and the lower one is told.
    EXPECT_EQ(PictureTip(tipOf(1181, 886, inner), kTexts),
              QStringLiteral("p1.jpg  (source = /home/ann/photos/a.jpg)\r\n1181x886 pixels, 98x73 mm (306 dpi)\r\nDouble-click to edit"));
    // An unreadable file: no pixels, no resolution.
    EXPECT_EQ(PictureTip(tipOf(0, 0, inner), kTexts).split(QStringLiteral("\r\n")).at(1), QStringLiteral("0x0 pixels, 98x73 mm (0 dpi)"));
    // A frame that is all border has no size line.
    EXPECT_EQ(PictureTip(tipOf(100, 100, InnerSizeOf(60, 60, QString(), 2, 15, 15)), kTexts),
              QStringLiteral("p1.jpg  (source = /home/ann/photos/a.jpg)\r\nDouble-click to edit"));
}

TEST(PictureFrameRules, OnlyTheBorderTagZeroCountsAsNoBorder) {
    EXPECT_DOUBLE_EQ(InnerSizeOf(3000, 2250, QStringLiteral("0.0"), 2, 15, 15).width, 3000);
    EXPECT_DOUBLE_EQ(InnerSizeOf(3000, 2250, QString(), 2, 15, 15).width, 2940);
    // "0" is not "0.0", so the border still counts, and the height uses the vertical twips per
    // pixel: 2250 - 2 x 1 x 12 = 2226.
    EXPECT_DOUBLE_EQ(InnerSizeOf(3000, 2250, QStringLiteral("0"), 1, 15, 12).height, 2226);
}

TEST(PictureFrameRules, AnEmptyFrameTellsThePixelsItNeedsCutDown) {
    const EmptyTipInput in{InnerSizeOf(3000, 2250, QStringLiteral("2.0"), 2, 15, 15), 301, 214, 602, 428, 15, 15, 200};
    // 2940 twips are 196 of 602 pixels, or 98 mm; at 200 dpi that is 771.65 pixels, cut to 771.
    // The height is 73 mm, 574.8 pixels, cut to 574.
    EXPECT_EQ(EmptyFrameTip(in, kTexts), QStringLiteral("Needs 771x574 pixels at least"));
    EmptyTipInput flat = in;
    // The canvas size in pixels is what turns the frame into millimetres, so a zero in either
    // direction gives no tip at all.
    flat.canvasHeightPx = 0;
    EXPECT_FALSE(EmptyFrameTip(flat, kTexts).has_value());
    flat = in;
    flat.canvasWidthPx = 0;
    EXPECT_FALSE(EmptyFrameTip(flat, kTexts).has_value());
}

// Twips are divided by resz and zoom, here 0.5 x 1.5 = 0.75, so 1500 becomes 2000 and 3000 becomes
// 4000.
TEST(PictureFrameRules, AReleasedFrameIsPlacedInLayoutUnitsHalvesToEven) {
    ReleasedFrame f;
    f.left = 1500;
    f.top = 750;
    f.width = 3000;
    f.height = 1500;
    f.borderTag = QStringLiteral("0.0");
    f.borderWidthPx = 2;
    f.resz = 0.5f;
    f.zoom = 1.5f;
    LayoutRect r = LayoutOf(f);
    EXPECT_EQ(r.left, 2000);
    EXPECT_EQ(r.top, 1000);
    EXPECT_EQ(r.width, 4000);
    // Two border pixels are 30 twips: the left edge moves in to 1530 / 0.75 = 2040, and the width
    // loses both sides, 2940 / 0.75 = 3920.
    f.borderTag = QString(); // an empty Tag is a border too
    r = LayoutOf(f);
    EXPECT_EQ(r.left, 2040);
    EXPECT_EQ(r.width, 3920);
    EXPECT_EQ(r.height, 1920);
    // 22.5 and 23.5 layout units.
    ReleasedFrame half;
    half.borderTag = QStringLiteral("0.0");
    half.left = 22.5;
    half.top = 23.5;
    r = LayoutOf(half);
    EXPECT_EQ(r.left, 22);
    EXPECT_EQ(r.top, 24);
    // A turned frame is placed by its drawing inside the holder; the border plays no part.
    ReleasedFrame turned = f;
    // The copy keeps the empty border Tag, so a border wrongly added would show: (1500 + 150) /
    // 0.75 is 2200, while 30 twips more would give 2240.
    turned.rotated = true;
    turned.innerLeft = 150;
    turned.innerTop = 75;
    r = LayoutOf(turned);
    EXPECT_EQ(r.left, 2200);
    EXPECT_EQ(r.top, 1100);
}

} // namespace
