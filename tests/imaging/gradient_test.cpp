// Linear gradients: the channel of each line by the two-step division, and the painted lines on a
// small canvas in any scale.
#include "imaging/gradient.h"

#include "imaging_fixture.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace imagingtest;

struct TestCanvas : platform::DrawingSurface {
    TestCanvas(int w, int h) { widget.resize(w, h); }
    QWidget* SurfaceWidget() const override { return &widget; }
    mutable QWidget widget;
};

TEST(Gradient, ChannelOfEachLineFollowsTheTwoStepDivisionRoundedHalfToEven) {
    const struct {
        int16_t first, second;
        int offset, extent;
        int16_t expected;
    } cases[] = {
        {0, 255, 0, 100, 0},    // the first line is colour 1
        {0, 255, 99, 100, 252}, // the last visible line stops short of colour 2 (252.45)
        {0, 255, 100, 100, 255}, // colour 2 falls on the line past the area
        {0, 1, 1, 2, 0},        // 0.5 to the even 0
        {1, 2, 1, 2, 2},        // 1.5 to the even 2
        {0, 66, 11, 12, 61},    // 66 / (12 / 11) is 60.50000000000001
        {200, 100, 1, 3, 167},  // a darker colour 2 runs the same way
        {50, 50, 7, 9, 50},     // equal colours
        {255, 0, 0, 0, 255},    // an empty area divides by nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(modGradient::GradientChannel(c.first, c.second, c.offset, c.extent), c.expected)
            << c.first << "->" << c.second << " at " << c.offset << "/" << c.extent;
    EXPECT_EQ(modGradient::SafeDivide(5, 0), 0);
}

TEST(Gradient, SixteenByEightCanvasShowsOneUniformLinePerPixel) {
    for (bool horizontal : {true, false}) {
        for (bool userScale : {false, true}) {
            TestCanvas canvas(16, 8);
            if (userScale) canvas.SetUserScale(-5, -5, 1000, 700); // the scale plays no part
            if (horizontal) modGradient::DrawGradientH(canvas, 0, 66, 255, 255, 0, 0);
            else modGradient::DrawGradientV(canvas, 0, 66, 255, 255, 0, 0);
            const QImage img = canvas.Image();
            const int extent = horizontal ? 16 : 8, across = horizontal ? 8 : 16;
            for (int i = 0; i < extent; ++i) {
                // Worked values: red 255 * i / n, green 66 - 66 / (n / i), blue 255 - 255 / (n / i).
                const QRgb want = qRgb(modGradient::GradientChannel(0, 255, i, extent),
                                       modGradient::GradientChannel(66, 0, i, extent),
                                       modGradient::GradientChannel(255, 0, i, extent));
                for (int j = 0; j < across; ++j) {
                    const QRgb got = horizontal ? img.pixel(i, j) : img.pixel(j, i);
                    ASSERT_EQ(got, want) << (horizontal ? "H " : "V ") << i << "," << j;
                }
            }
            // Spot values across 16 columns: 255 * 8 / 16 = 127.5 goes to 128, 255 * 15 / 16 = 239.06.
            if (horizontal) {
                EXPECT_EQ(qRed(img.pixel(8, 0)), 128);
                EXPECT_EQ(qRed(img.pixel(15, 0)), 239);
                EXPECT_EQ(qGreen(img.pixel(15, 0)), 4); // 66 - 61.875
            } else {
                EXPECT_EQ(qRed(img.pixel(0, 4)), 128);
                EXPECT_EQ(qRed(img.pixel(0, 7)), 223); // 223.125
            }
        }
    }
}

TEST(Gradient, DegenerateCanvases) {
    // One pixel across the direction of change shows colour 1 only; an empty area stays as it was.
    TestCanvas thin(1, 5);
    modGradient::DrawGradientH(thin, 10, 20, 30, 200, 200, 200);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(thin.Image().pixel(0, y), qRgb(10, 20, 30));
    TestCanvas empty(0, 5);
    EXPECT_NO_THROW(modGradient::DrawGradientV(empty, 1, 2, 3, 4, 5, 6));
}

TEST(Gradient, PaintsAPictureBoxsPersistentImageInsideItsBorder) {
    auto& form = EffectsForm::Get();
    PictureBox& box = *form.picOut;
    box.SetBorderStyle(1);
    sizePixels(box, 0, 0, 24, 14); // a 20 x 10 client inside a two-pixel border
    modGradient::DrawGradientH(box, 0, 0, 0, 200, 200, 200);
    const QImage img = box.Image();
    ASSERT_EQ(img.width(), 20);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(19, 9), qRgb(190, 190, 190));
    UnloadAllForms();
}

} // namespace
