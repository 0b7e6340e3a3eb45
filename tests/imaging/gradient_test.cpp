// Linear gradients: the channel rule (half to even), one uniform pixel line at a time, whatever the
// canvas's scale.
#include "imaging/gradient.h"

#include "platform/ui/surface.h"

#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TestCanvas : platform::DrawingSurface {
    TestCanvas(int w, int h) { widget.resize(w, h); }
    QWidget* SurfaceWidget() const override { return &widget; }
    mutable QWidget widget;
};

TEST(Gradient, ChannelIsFirstPlusTheShareOfTheDifferenceRoundedHalfToEven) {
    const struct {
        int16_t first, second;
        int offset, extent;
        int16_t expected;
    } cases[] = {
        {0, 255, 0, 40, 0},      {0, 255, 20, 40, 128},  {0, 255, 39, 40, 249}, // 127.5, 248.625
        {0, 5, 2, 4, 2},         {0, 7, 2, 4, 4},        {10, 0, 1, 4, 8},      // 2.5, 3.5, 7.5
        {200, 100, 1, 3, 167},   {50, 50, 7, 9, 50},     {255, 0, 0, 0, 255},   // a zero extent: the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(modGradient::GradientChannel(c.first, c.second, c.offset, c.extent), c.expected)
            << c.first << "->" << c.second << " at " << c.offset << "/" << c.extent;
}

TEST(Gradient, FillsOneUniformLinePerPixel) {
    const struct {
        const char* scale;
        bool horizontal;
    } cases[] = {{"twips", true}, {"twips", false}, {"user", true}, {"user", false}};
    for (const auto& c : cases) {
        TestCanvas canvas(40, 30);
        if (QLatin1String(c.scale) == QLatin1String("user")) canvas.SetUserScale(-5, -5, 1000, 700);
        if (c.horizontal) modGradient::DrawGradientH(canvas, 0, 128, 10, 255, 0, 0);
        else modGradient::DrawGradientV(canvas, 0, 128, 10, 255, 0, 0);
        const QImage img = canvas.Image();
        const int extent = c.horizontal ? 40 : 30, across = c.horizontal ? 30 : 40;
        for (int i : {0, extent / 2, extent - 1}) {
            const QColor want(modGradient::GradientChannel(0, 255, i, extent),
                              modGradient::GradientChannel(128, 0, i, extent),
                              modGradient::GradientChannel(10, 0, i, extent));
            for (int j : {0, across - 1}) {
                const QColor got = c.horizontal ? img.pixelColor(i, j) : img.pixelColor(j, i);
                EXPECT_EQ(got.rgb(), want.rgb()) << c.scale << (c.horizontal ? " H " : " V ") << i << "," << j;
            }
        }
        // The first line is the first colour, the middle one half way.
        EXPECT_EQ(img.pixelColor(0, 0).rgb(), QColor(0, 128, 10).rgb());
        const QColor middle = c.horizontal ? img.pixelColor(20, 5) : img.pixelColor(5, 15);
        EXPECT_EQ(middle.rgb(), QColor(128, 64, 5).rgb()) << c.scale;
    }
}

} // namespace
