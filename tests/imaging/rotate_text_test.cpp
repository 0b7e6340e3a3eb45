// Turned text: lines laid out across the reading direction, a turned rendering that matches the
// unturned one turned, and the window region cut to the glyph pixels.
#include "imaging/rotate_text.h"

#include "imaging_fixture.h"

#include <QTransform>
#include <gtest/gtest.h>

namespace {

using namespace imagingtest;

class RotateTextTest : public ::testing::Test {
protected:
    void TearDown() override { UnloadAllForms(); }
    // A white box w x h pixels with black 12-point text, ready to print into.
    PictureBox& box(int w, int h, double points = 12) {
        PictureBox& pic = *form.picOut;
        pic.SetWindowRegion(std::nullopt);
        sizePixels(pic, 0, 0, w, h);
        pic.SetScaleMode(vbPixels);
        pic.SetAutoRedraw(true);
        pic.SetBackColor(0xFFFFFF);
        pic.ForeColorValue = 0;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setStyleStrategy(QFont::NoAntialias);
        pic.SetFont(f);
        return pic;
    }
    QImage print(int w, int h, const QString& text, int angle, const QString& align, double points = 12) {
        PictureBox& pic = box(w, h, points);
        modRotateText::RotateText(pic, text, int16_t(angle), align);
        return pic.Image();
    }
    EffectsForm& form = EffectsForm::Get();
};

// The share of dark pixels of a that are dark in b too (one pixel of slack for hinting).
double overlap(const QImage& a, const QImage& b) {
    int dark = 0, matched = 0;
    const auto isDark = [](const QImage& img, int x, int y) { return img.valid(x, y) && qGray(img.pixel(x, y)) < 128; };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!isDark(a, x, y)) continue;
            ++dark;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = isDark(b, x + dx, y + dy);
            matched += near;
        }
    return dark ? double(matched) / dark : 0;
}

TEST_F(RotateTextTest, TurnedTextIsTheUnturnedTextTurned) {
    const QString text = QStringLiteral("Ninety\r\nturned text");
    const QImage flat = print(140, 60, text, 0, QStringLiteral("LEFT"));
    const struct {
        int angle;
        int qtTurn; // clockwise degrees that bring the unturned box onto the turned one
        QSize size;
    } cases[] = {{90, -90, {60, 140}}, {180, 180, {140, 60}}, {270, 90, {60, 140}}, {-90, 90, {60, 140}}};
    for (const auto& c : cases) {
        const QImage turned = print(c.size.width(), c.size.height(), text, c.angle, QStringLiteral("LEFT"));
        const QImage want = flat.transformed(QTransform().rotate(c.qtTurn));
        ASSERT_EQ(want.size(), turned.size());
        EXPECT_GT(overlap(want, turned), 0.9) << c.angle;
        EXPECT_GT(overlap(turned, want), 0.9) << c.angle;
    }
}

TEST_F(RotateTextTest, WindowRegionHoldsExactlyTheGlyphPixels) {
    for (int angle : {0, 90}) {
        const bool across = angle == 90;
        PictureBox& pic = box(across ? 50 : 120, across ? 120 : 50);
        modRotateText::RotateText(pic, QStringLiteral("Cut to glyphs"), int16_t(angle), QStringLiteral("CENTER"));
        ASSERT_TRUE(pic.WindowRegion().has_value()) << angle;
        const QImage img = pic.Image();
        const QRgb background = img.pixel(0, 0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_EQ(pic.WindowRegion()->contains(QPoint(x, y)), img.pixel(x, y) != background)
                    << angle << " at " << x << "," << y;
        EXPECT_EQ(pic.BorderStyle(), 0);
        EXPECT_EQ(pic.SurfaceScaleMode(), vbPixels);
    }
}

TEST_F(RotateTextTest, LeavesTheBoxAloneForOddAnglesAndTextEndingInABreak) {
    PictureBox& pic = box(100, 40);
    const QImage before = pic.Image();
    modRotateText::RotateText(pic, QStringLiteral("skewed"), 45, QStringLiteral("LEFT"));
    EXPECT_TRUE(pic.Image() == before);
    EXPECT_FALSE(pic.WindowRegion().has_value());
    // The lines are printed, but an empty last line leaves the window whole.
    modRotateText::RotateText(pic, QStringLiteral("one\r\ntwo\r\n"), 0, QStringLiteral("LEFT"));
    EXPECT_FALSE(pic.Image() == before);
    EXPECT_FALSE(pic.WindowRegion().has_value());
}

TEST_F(RotateTextTest, JustifyIsLaidOutAsLeft) {
    const QString text = QStringLiteral("several words that need to wrap inside the box");
    EXPECT_TRUE(print(90, 120, text, 0, QStringLiteral("JUSTIFY")) == print(90, 120, text, 0, QStringLiteral("LEFT")));
    EXPECT_FALSE(print(90, 120, text, 0, QStringLiteral("RIGHT")) == print(90, 120, text, 0, QStringLiteral("LEFT")));
}

TEST_F(RotateTextTest, LinesBreakAtBlanksAndALongWordOverflows) {
    PictureBox& pic = box(60, 100);
    const QFontMetricsF fm([&] {
        QFont f = pic.Font();
        f.setPixelSize(16); // 12 points at 96 dpi
        return f;
    }());
    modRotateText::RotateText(pic, QStringLiteral("ab overflowingwordhere cd"), 0, QStringLiteral("LEFT"));
    // Three lines: "ab", the long word on its own (wider than the box), "cd".
    EXPECT_EQ(modRotateText::iTextBottom, int(std::lround(2 * std::lround(fm.lineSpacing()) + fm.lineSpacing())));
    EXPECT_EQ(modRotateText::iTextRight, int(std::lround(fm.horizontalAdvance(QStringLiteral("overflowingwordhere")))));
    EXPECT_GT(modRotateText::iTextRight, 60);
}

TEST_F(RotateTextTest, TurnedLinesStartOrEndAtTheTopEdge) {
    // 90 degrees right-aligned: each line ends at the top edge; 270 left-aligned: each starts there.
    for (const auto& [angle, align] : {std::pair{90, "RIGHT"}, std::pair{270, "LEFT"}}) {
        PictureBox& pic = box(60, 200);
        modRotateText::RotateText(pic, QStringLiteral("short\r\na longer line"), int16_t(angle), QString::fromLatin1(align));
        EXPECT_EQ(modRotateText::iTextTop, 0) << angle;
        const QImage img = pic.Image();
        int topmost = img.height();
        for (int y = 0; y < img.height() && topmost == img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) topmost = y;
        EXPECT_LE(topmost, 3) << angle;
    }
}

TEST_F(RotateTextTest, FontSizeIsRoundedToWholePointsHalfToEven) {
    const QString text = QStringLiteral("Size");
    EXPECT_TRUE(print(100, 40, text, 0, QStringLiteral("LEFT"), 10.5) == print(100, 40, text, 0, QStringLiteral("LEFT"), 10));
    EXPECT_TRUE(print(100, 40, text, 0, QStringLiteral("LEFT"), 11.5) == print(100, 40, text, 0, QStringLiteral("LEFT"), 12));
}

} // namespace
