// Drop shadows: the darkening of a colour, the depth of 2.5 mm at the shown scale, and the strips
// painted on a 100 x 80 frame of a 600-pixel canvas showing a 300 mm page (depth 5).
#include "editor/canvas/shown_shadow.h"

#include "catalogue/album_spec.h"
#include "document/pages.h"
#include "editor/canvas/view_state.h"
#include "imaging_fixture.h"
#include "platform/errors.h"
#include "support/recording_main_window.h"

#include <gtest/gtest.h>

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

} // namespace
