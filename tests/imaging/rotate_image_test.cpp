// Turning pictures: the parallelogram copy on the four quarter turns of a 3 x 2 image, the turn
// inside a box of the picture's own size, and independence of the number of threads.
#include "imaging/rotate_image.h"

#include "imaging/raster.h"
#include "imaging_fixture.h"

#include <QTransform>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace imagingtest;

QImage threeByTwo() {
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) img.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 7 * x + 3 * y));
    return img;
}

TEST(ParallelogramCopy, FourQuarterTurnsOfAThreeByTwoImage) {
    // Upper-left, upper-right and lower-left corners of the source go to the three points.
    const struct {
        int degrees; // clockwise on screen
        QSize size;
        QPointF p0, p1, p2;
    } cases[] = {
        {0, {3, 2}, {0, 0}, {3, 0}, {0, 2}},
        {90, {2, 3}, {2, 0}, {2, 3}, {0, 0}},
        {180, {3, 2}, {3, 2}, {0, 2}, {3, 0}},
        {270, {2, 3}, {0, 3}, {0, 0}, {2, 3}},
    };
    const QImage src = threeByTwo();
    for (bool smooth : {false, true}) {
        for (const auto& c : cases) {
            QImage dst = solid(c.size.width(), c.size.height(), qRgb(255, 255, 255));
            imaging::ParallelogramCopy(dst, src, QRectF(0, 0, 3, 2), c.p0, c.p1, c.p2, smooth);
            const QImage want = src.transformed(QTransform().rotate(c.degrees));
            ASSERT_EQ(want.size(), c.size);
            for (int y = 0; y < c.size.height(); ++y)
                for (int x = 0; x < c.size.width(); ++x)
                    EXPECT_EQ(dst.pixel(x, y), want.pixel(x, y)) << c.degrees << (smooth ? " smooth " : " ") << x << "," << y;
        }
    }
}

TEST(ParallelogramCopy, ResultDoesNotDependOnTheNumberOfThreads) {
    QImage src(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) src.setPixel(x, y, qRgb(x % 251, y % 241, (x ^ y) & 255));
    QImage results[2];
    for (int i : {0, 1}) {
        imaging::SetMaxThreads(i == 0 ? 1 : 8);
        results[i] = solid(640, 480, qRgb(0, 0, 0));
        modRotateImage::DrawRotatedPicture(results[i], 0, 0, 15.0f, src);
    }
    imaging::SetMaxThreads(0);
    EXPECT_TRUE(results[0] == results[1]);
}

TEST(DrawRotatedPicture, AngleZeroCopiesAndNoPictureDrawsNothing) {
    QImage src(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) src.setPixel(x, y, qRgb(x * 12, y * 25, 99));
    QImage dst = solid(20, 10, qRgb(0, 0, 0));
    EXPECT_EQ(modRotateImage::DrawRotatedPicture(dst, 0, 0, 0.0f, src), 1);
    EXPECT_TRUE(dst == src);
    QImage untouched = solid(4, 4, qRgb(1, 2, 3));
    EXPECT_EQ(modRotateImage::DrawRotatedPicture(untouched, 0, 0, 30.0f, QImage()), 0);
    EXPECT_TRUE(untouched == solid(4, 4, qRgb(1, 2, 3)));
}

class RotateImageTest : public ::testing::Test {
protected:
    void TearDown() override { UnloadAllForms(); }
    void rotate(const QImage& picture, int angle) {
        form.imgSrc->SetPicture(picture);
        form.picOut->SetBackColor(0x00FF00);
        modRotateImage::RotateImage(&form, *form.imgDst, *form.imgSrc, *form.picWork, *form.picOut, int16_t(angle));
    }
    EffectsForm& form = EffectsForm::Get();
};

TEST_F(RotateImageTest, QuarterTurnOfA200By100PictureIsCentredAndCut) {
    // Red top half, blue bottom half; turned 90 degrees counter-clockwise the red half is on the left.
    QImage img = solid(200, 100, qRgb(0, 0, 255));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    rotate(img, 90);
    const QImage out = form.imgDst->Picture();
    ASSERT_EQ(out.size(), QSize(200, 100));
    EXPECT_TRUE(form.imgDst->Visible());
    const struct {
        QPoint at;
        QRgb expected;
    } cases[] = {
        {{60, 50}, qRgb(255, 0, 0)}, {{60, 2}, qRgb(255, 0, 0)},   {{140, 50}, qRgb(0, 0, 255)},
        {{140, 97}, qRgb(0, 0, 255)}, {{10, 50}, qRgb(0, 255, 0)}, {{190, 50}, qRgb(0, 255, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(out.pixel(c.at), c.expected) << c.at.x() << "," << c.at.y();
}

TEST_F(RotateImageTest, PositiveAngleTurnsCounterClockwiseOnScreen) {
    // A red band across the middle: turned by 5 degrees it rises towards the right.
    QImage img = solid(200, 100, qRgb(0, 0, 255));
    for (int y = 45; y < 55; ++y)
        for (int x = 0; x < 200; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    rotate(img, 5);
    const QImage out = form.imgDst->Picture();
    const int rise = int(std::lround(90 * std::tan(5 * 3.14159 / 180))); // 8 pixels at x = 190
    EXPECT_EQ(out.pixel(190, 50 - rise), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(190, 50 + rise), qRgb(0, 0, 255));
    EXPECT_EQ(out.pixel(10, 50 + rise), qRgb(255, 0, 0));
}

TEST_F(RotateImageTest, MissingPictureLeavesTheClearedBox) {
    // The work box keeps its size without a picture; the output box takes it.
    form.picWork->SetPicture(QImage());
    form.picWork->MoveTwips(0, 0, 15 * 8, 15 * 6);
    rotate(QImage(), 30);
    const QImage out = form.imgDst->Picture();
    ASSERT_EQ(out.size(), QSize(8, 6));
    EXPECT_EQ(out.pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_TRUE(form.imgDst->Visible());
}

} // namespace
