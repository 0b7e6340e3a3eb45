// Drop shadows: the darkening of a colour, the depth of 2.5 mm at the shown scale, and the strips
// painted on a 100 x 80 frame of a 600-pixel canvas showing a 300 mm page (depth 5); a turned
// frame's shadow under its turned outline.
#include "canvas/shown_shadow.h"

#include "catalogue/album_spec.h"
#include "document/pages.h"
#include "canvas/view_state.h"
#include "imaging/rotate_picture.h"
#include "imaging_fixture.h"
#include "platform/errors.h"
#include "support/recording_main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace imagingtest;

TEST(DropShadow, DarkenColorTakesTheShareOfEachChannel) {
    const struct {
        int a, colour, expected;
    } cases[] = {
        {0, 0x326496, 0x326496},
        {15, 0xFFFFFF, 0xF0F0F0},
        {60, 0x3264C8, 0x264C99}, // (200, 100, 50) -> (153, 76, 38)
        {255, 0xFFFFFF, 0},
        {300, 0x808080, 0}, // past black stays black
    };
    for (const auto& c : cases) EXPECT_EQ(modDropShadow::DarkenColor(c.a, c.colour), c.expected) << c.a;
}

class DropShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobal::iPageHeightMM = 300;
        modGlobal::iCoverHeightMM = 100;
        modGlobal::SetMainWindow(&window);
        modGlobal::arrPic = QStringList{QString(), QString(), QStringLiteral("1.jpg|C:\\a.jpg")};
        modGlobal::arrPicCvr = QStringList{QString(), QString()};
        canvas.SetBackColor(0x3264C8); // (200, 100, 50)
        sizePixels(box, 50, 60, 100, 80);
        box.SetBackColor(0x808080);
    }
    void TearDown() override {
        modGlobal::SetMainWindow(nullptr);
        UnloadAllForms();
    }
    QRgb at(int x, int y) { return box.Image().pixel(x, y); }
    static QRgb canvasDarkened(int a) {
        const int c = modDropShadow::DarkenColor(a, 0x3264C8);
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, c >> 16);
    }

    testsupport::RecordingMainWindow window;
    EffectsForm& form = EffectsForm::Get();
    PictureBox& canvas = *form.frmPage;
    PictureBox& box = *form.frmPicPage;
};

TEST_F(DropShadowTest, DepthIsTwoAndAHalfMillimetresOfTheShownHeight) {
    const struct {
        const char* tab;
        int16_t pageMM, coverMM;
        float zoom;
        int16_t depth;
    } cases[] = {
        {"tab2", 300, 100, 1.0f, 5},   // 600 x 2.5 / 300
        {"tab2", 300, 100, 2.0f, 2},   // 2.5 to the even 2
        {"tab2", 100, 300, 1.0f, 15},
        {"tab4", 300, 100, 1.0f, 15},  // a cover tab takes the cover part's height
        {"tab1", 10000, 100, 1.0f, 0},
    };
    for (const auto& c : cases) {
        window.tabKey = QString::fromLatin1(c.tab);
        modGlobal::iPageHeightMM = c.pageMM;
        modGlobal::iCoverHeightMM = c.coverMM;
        EXPECT_EQ(modDropShadow::GetShadowDepth(box, c.zoom), c.depth) << c.tab << " " << c.pageMM << " " << c.zoom;
    }
    modGlobal::iPageHeightMM = 0;
    window.tabKey = QStringLiteral("tab2");
    EXPECT_THROW(modDropShadow::GetShadowDepth(box, 1.0f), platform::RuntimeError);
}

TEST_F(DropShadowTest, StripsDarkenTheCanvasTowardsThePicture) {
    modDropShadow::DrawDropShadow(box);
    EXPECT_DOUBLE_EQ(box.WidthTwips(), 105 * 15.0);
    EXPECT_DOUBLE_EQ(box.HeightTwips(), 85 * 15.0);
    const QRgb grey = qRgb(128, 128, 128), canvasColour = qRgb(200, 100, 50);
    const struct {
        int x, y;
        QRgb expected;
        const char* what;
    } cases[] = {
        {99, 40, grey, "the frame itself"},
        {104, 2, canvasColour, "right strip above the shadow: the canvas as it was"},
        {102, 2, canvasColour, ""},
        {104, 40, canvasDarkened(15), "outer column"},
        {100, 40, canvasDarkened(75), "column next to the picture"},
        {101, 40, canvasDarkened(60), "(200, 100, 50) by 60 is (153, 76, 38)"},
        {100, 5, canvasDarkened(15), "ramp at the top: 3k"},
        {100, 8, canvasDarkened(60), "ramp: 12k"},
        {104, 8, canvasDarkened(12), ""},
        {2, 84, canvasColour, "bottom strip left of the shadow"},
        {50, 84, canvasDarkened(15), "bottom row"},
        {50, 80, canvasDarkened(75), "row next to the picture"},
        {6, 80, canvasDarkened(30), "ramp at the left: 3k x 2"},
        {104, 84, canvasDarkened(3), "corner: 3 x kx x ky"},
        {100, 80, canvasDarkened(75), "corner: 15 x the smaller distance"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.expected) << c.what << " " << c.x << "," << c.y;
}

TEST_F(DropShadowTest, DeepShadowTurnsBlackNextToThePicture) {
    modGlobal::iPageHeightMM = 80; // depth 600 x 2.5 / 80 = 18.75 -> 19
    modDropShadow::DrawDropShadow(box);
    EXPECT_EQ(modDropShadow::iShadowDepth, 19);
    EXPECT_EQ(at(100, 40), qRgb(0, 0, 0));
    EXPECT_EQ(at(118, 40), canvasDarkened(15));
}

TEST_F(DropShadowTest, RemovalShrinksTheBoxAndClearsAnEmptyFrame) {
    window.tabKey = QStringLiteral("tab2");
    for (int index : {1, 2}) {
        sizePixels(box, 50, 60, 100, 80);
        box.SetBackColor(0x808080);
        box.SetScaleMode(vbPixels);
        box.PSet(10, 10, 0x0000FF);
        modDropShadow::DrawDropShadow(box);
        modDropShadow::RemoveDropShadow(box, int16_t(index), 1.0f);
        EXPECT_DOUBLE_EQ(box.WidthTwips(), 100 * 15.0);
        EXPECT_DOUBLE_EQ(box.HeightTwips(), 80 * 15.0);
        // Slot 1 has no picture placed: the drawing is cleared; slot 2 keeps it.
        EXPECT_EQ(at(10, 10), index == 1 ? qRgb(128, 128, 128) : qRgb(255, 0, 0)) << index;
    }
    EXPECT_THROW(modDropShadow::RemoveDropShadow(box, 7, 1.0f), platform::RuntimeError);
    // On a cover tab the cover's list is used: slot 2 is outside it.
    window.tabKey = QStringLiteral("tab3");
    EXPECT_THROW(modDropShadow::RemoveDropShadow(box, 2, 1.0f), platform::RuntimeError);
}

TEST_F(DropShadowTest, DrawingTwiceGrowsTwiceAndDepthZeroOnlyRepaints) {
    modDropShadow::DrawDropShadow(box);
    modDropShadow::DrawDropShadow(box);
    EXPECT_DOUBLE_EQ(box.WidthTwips(), 110 * 15.0);
    sizePixels(box, 50, 60, 100, 80);
    modGlobal::iPageHeightMM = 10000;
    modDropShadow::DrawDropShadow(box);
    EXPECT_DOUBLE_EQ(box.WidthTwips(), 100 * 15.0);
    EXPECT_TRUE(box.Visible());
}

// A 1500 x 1000 twip frame turned on the same canvas, its holder at 100,100 pixels; its upright box
// lies hidden at the same corner, as the canvas builder leaves it.
class TurnedShadowTest : public DropShadowTest {
protected:
    void turn(int angle) {
        sizePixels(box, 100, 100, 100, 1000 / 15.0);
        box.SetVisible(false);
        rot.MoveTwips(1500, 1500, 10, 10);
        form.picPage->SetPicture(solid(30, 20, green));
        modRotatePicture::RotatePicture(box, *form.shpPicPage, rot, drawing, form.picPage,
                                        {QString::number(angle), QString(), QStringLiteral("0.0"), QString()});
        modDropShadow::DrawTurnedDropShadow(rot, drawing, {300, modGlobal::arrPic});
        shown = canvas.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // How many fifteens the canvas is darkened by at x, y of the holder: 0 for the canvas itself,
    // -1 for anything that is not the canvas darkened (the picture).
    int shade(int x, int y) const {
        const QRgb p = shown.pixel(100 + x, 100 + y);
        for (int k = 0; k <= 17; ++k)
            if (p == canvasDarkened(15 * k)) return k;
        return -1;
    }
    static constexpr QRgb green = qRgb(0, 200, 0);
    Frame& rot = *form.frmPicPageRot;
    PictureBox& drawing = *form.picPageRot;
    QImage shown;
};

TEST_F(TurnedShadowTest, AQuarterTurnCastsTheUprightStripsOfItsTurnedBox) {
    // Turned by 90 degrees the frame stands 67 x 100 pixels: its strips lie right of and below that.
    turn(90);
    EXPECT_EQ(modDropShadow::iShadowDepth, 5);
    const struct {
        int x, y, k;
        const char* what;
    } cases[] = {
        {30, 50, -1, "the picture"},
        {67, 50, 5, "column next to the picture: 75"},
        {71, 50, 1, "outer column: 15"},
        {69, 50, 3, ""},
        {30, 100, 5, "row next to the picture"},
        {30, 104, 1, "bottom row"},
        {70, 2, 0, "above the shadow's start: the canvas"},
        {2, 102, 0, "left of the shadow's start"},
        {72, 50, 0, "past the shadow"},
        {102, 40, 0, "where the upright box's right strip would lie"},
        {80, 69, 0, "where the upright box's bottom strip would lie"},
    };
    for (const auto& c : cases) EXPECT_EQ(shade(c.x, c.y), c.k) << c.what << " " << c.x << "," << c.y;
    EXPECT_FALSE(box.Visible()) << "the upright box stays hidden";
}

TEST_F(TurnedShadowTest, ThirtyDegreesCastTheShadowUnderTheTurnedOutline) {
    // The outline: P0 (0, 50), P1 (87, 0), P2 (120, 58), P3 (33, 108).
    turn(30);
    const struct {
        int x, y, least, most;
        const char* what;
    } cases[] = {
        {76, 70, -1, -1, "the picture"},
        {76, 93, 0, 0, "below the lower right side, past the shadow"},
        {121, 63, 1, 2, "past the right corner, near the shadow's outer corner"},
        {110, 29, 0, 0, "right of the upper right side, past its thin band"},
        {104, 12, 0, 0, "where the upright box's right strip would lie"},
        {6, 69, 0, 0, "where the upright box's bottom strip would lie, left of the outline"},
        {10, 40, 0, 0, "above the upper left side"},
    };
    for (const auto& c : cases) {
        EXPECT_GE(shade(c.x, c.y), c.least) << c.what << " " << c.x << "," << c.y;
        EXPECT_LE(shade(c.x, c.y), c.most) << c.what << " " << c.x << "," << c.y;
    }
    // Down from the lower right side: darkest next to the picture, lighter outwards, then the canvas.
    std::vector<int> down;
    for (int y = 80; y <= 95; ++y)
        if (shade(76, y) >= 0) down.push_back(shade(76, y));
    ASSERT_GE(down.size(), 3u);
    EXPECT_GE(down.front(), 4);
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend())) << "no lighter pixel nearer the picture";
    EXPECT_EQ(down.back(), 0);
    // Around the picture nothing darker than 15 x the depth, and no pixel of the upright box.
    for (int y = -5; y < 125; ++y)
        for (int x = -5; x < 135; ++x) {
            ASSERT_LE(shade(x, y), 5) << x << "," << y;
            ASSERT_NE(shown.pixel(100 + x, 100 + y), qRgb(128, 128, 128)) << x << "," << y;
        }
}

} // namespace
