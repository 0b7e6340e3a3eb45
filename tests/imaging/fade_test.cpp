// Fading towards white: the constant alpha of a percentage, and the blend of a known colour.
#include "imaging/fade_picture.h"

#include "imaging_fixture.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

using namespace imagingtest;

TEST(Fade, AlphaOfAPercentageRoundsTheDoubleProductHalfToEven) {
    const struct {
        int percent;
        int alpha;
    } cases[] = {{0, 0}, {10, 26}, {20, 51}, {25, 64}, {30, 76}, {50, 127}, {70, 178}, {75, 191}, {90, 229}, {100, 255}};
    for (const auto& c : cases) EXPECT_EQ(modFadePicture::FadeAlpha(c.percent), c.alpha) << c.percent;
    // 101 x 2.55 is 257.55, past 255. The try block is used instead of EXPECT_THROW because the
    // error's number is checked too.
    try {
        modFadePicture::FadeAlpha(101);
        FAIL() << "101 percent fits no byte";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::errOverflow);
    }
}

// The boxes belong to the shared form. It is unloaded after each test, and the next test's fixture
// fetches it again through Get().
class FadeTest : public ::testing::Test {
protected:
    void TearDown() override { UnloadAllForms(); }
    EffectsForm& form = EffectsForm::Get();
    PictureBox& dst = *form.picOut;
    PictureBox& white = *form.picWhite;
};

TEST_F(FadeTest, KnownColourMovesTowardsWhiteByTheAlpha) {
    // (200, 100, 0) faded: each channel c + (255 - c) x alpha / 255.
    const struct {
        int percent;
        QRgb expected;
    } cases[] = {
        {0, qRgb(200, 100, 0)},
        {50, qRgb(227, 177, 127)}, // alpha 127: 200 + 55 x 127 / 255 = 227.4, 100 + 155 x 127 / 255 = 177.2
        {90, qRgb(249, 239, 229)},
        {100, qRgb(255, 255, 255)},
    };
    sizePixels(white, 0, 0, 4, 4);
    // The box is filled afresh for each percentage, because the fade blends into what the box
    // already holds.
    for (const auto& c : cases) {
        sizePixels(dst, 0, 0, 6, 3);
        dst.SetAutoRedraw(true);
        dst.SetBackColor(0x0064C8); // red 200, green 100, blue 0
        modFadePicture::FadePicture(dst, white, c.percent);
        const QImage img = dst.Image();
        for (QPoint p : {QPoint(0, 0), QPoint(5, 2), QPoint(3, 1)})
            EXPECT_EQ(img.pixel(p), c.expected) << c.percent << "% at " << p.x() << "," << p.y();
    }
}

TEST_F(FadeTest, SourceIsStretchedOverTheWholeDestination) {
    // A 2 x 1 source, black then white, over an 8 x 2 destination of grey 100: the left half goes
    // towards black, the right half towards white.
    PictureBox& src = *form.picWork;
    // With pixel scale and no automatic sizing, the two PSet calls below address exactly the two
    // pixels of the source.
    src.SetAutoSize(false);
    src.SetScaleMode(vbPixels);
    sizePixels(src, 0, 0, 2, 1);
    src.SetAutoRedraw(true);
    src.PSet(0, 0, 0x000000);
    src.PSet(1, 0, 0xFFFFFF);
    sizePixels(dst, 0, 0, 8, 2);
    dst.SetAutoRedraw(true);
    dst.SetBackColor(0x646464);
    // 50 percent is alpha 127, which leaves the destination a weight of 128. Columns 3 and 4 lie
    // on either side of the seam, so smoothing between the two source pixels would show there.
    modFadePicture::FadePicture(dst, src, 50);
    const QImage img = dst.Image();
    EXPECT_EQ(img.pixel(0, 0), qRgb(50, 50, 50));   // 100 x 128 / 255
    EXPECT_EQ(img.pixel(3, 1), qRgb(50, 50, 50));
    EXPECT_EQ(img.pixel(4, 0), qRgb(177, 177, 177)); // 127 + 100 x 128 / 255
    EXPECT_EQ(img.pixel(7, 1), qRgb(177, 177, 177));
}

TEST_F(FadeTest, PercentAboveHundredDrawsNothing) {
    sizePixels(white, 0, 0, 4, 4);
    sizePixels(dst, 0, 0, 4, 4);
    dst.SetAutoRedraw(true);
    dst.SetBackColor(0x000080);
    // The percentage must be refused before any pixel is written: the box still shows its own red
    // 128 afterwards.
    EXPECT_THROW(modFadePicture::FadePicture(dst, white, 150), platform::RuntimeError);
    EXPECT_EQ(dst.Image().pixel(1, 1), qRgb(128, 0, 0));
}

TEST(FadeBlend, ResultDoesNotDependOnTheBandsOrCores) {
    // Large enough to be spread over threads; each pixel must equal the one-pixel formula.
    QImage dst(301, 517, QImage::Format_RGB32);
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) dst.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    // BlendInto overwrites dst, so the expected values need a copy of the original pixels.
    const QImage before = dst.copy();
    const QImage faded = modFadePicture::Faded(before, solid(301, 517, qRgb(255, 255, 255)), 76);
    modFadePicture::BlendInto(dst, solid(301, 517, qRgb(255, 255, 255)), 76);
    EXPECT_TRUE(faded == dst);
    for (int y = 0; y < dst.height(); y += 7)
        for (int x = 0; x < dst.width(); x += 5) {
            const QRgb b = before.pixel(x, y);
            // Adding 127 before the division rounds to the nearest level: d = 200 gives (19380 +
            // 35800 + 127) / 255 = 216.
            const auto ch = [](int d) { return (255 * 76 + d * (255 - 76) + 127) / 255; };
            ASSERT_EQ(dst.pixel(x, y), qRgb(ch(qRed(b)), ch(qGreen(b)), ch(qBlue(b)))) << x << "," << y;
        }
}

} // namespace
