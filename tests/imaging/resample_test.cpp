// The Lanczos-3 resampler behind Resize: exact sizes, flat colours, edges without wrap-round or
// shift, transparency without dark fringes, the same result on any number of threads.
#include "imaging/image_filters.h"
#include "imaging/raster.h"

#include "image_kit_fixture.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using imagefilters::ResampleLanczos3;
using imagekittest::Noise;

// QRgb is a plain unsigned int, so fill takes it as the raw pixel value. That equals the colour
// only in 32-bit formats such as the two used here.
QImage Filled(QSize size, QRgb colour, QImage::Format format) {
    QImage img(size, format);
    img.fill(colour);
    return img;
}

// Black on the left half, white on the right (or the same from top to bottom).
QImage Edge(int length, bool across) {
    // The picture is six pixels thick the other way and constant in that direction, so one row or
    // column stands for them all. Callers pass an even length, which puts the edge exactly in the
    // middle.
    QImage img(across ? length : 6, across ? 6 : length, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, ((across ? x : y) < length / 2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

TEST(Resample, GivesExactlyTheSizeAndKeepsTheFormat) {
    const struct {
        // The pairs mix directions: 1000x10 to 3x997 shrinks across while it enlarges down, {3, 2}
        // to {3, 200} leaves the width alone, and the one-pixel sources leave the kernel a single
        // sample to draw on.
        QSize from, to;
    } cases[] = {{{1000, 10}, {3, 997}}, {{1, 1}, {50, 7}}, {{50, 1}, {1, 30}}, {{7, 9}, {1, 1}},
                 {{40, 30}, {1417, 1063}}, {{3, 2}, {3, 200}}, {{2, 3}, {200, 3}}};
    for (const auto& c : cases)
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const QImage out = ResampleLanczos3(Noise(c.from.width(), c.from.height()).convertToFormat(format), c.to);
            EXPECT_EQ(out.size(), c.to) << c.from.width() << "x" << c.from.height() << " to " << c.to.width() << "x" << c.to.height();
            EXPECT_EQ(out.format(), format);
        }
    // An empty target gives a null image, not a failure.
    EXPECT_TRUE(ResampleLanczos3(Noise(9, 9), QSize(0, 4)).isNull());
    EXPECT_EQ(ResampleLanczos3(Noise(9, 7), QSize(9, 7)), Noise(9, 7)) << "the same size changes nothing";
}

// A flat picture stays exact only if the weights for each output pixel sum to one after rounding,
// also where the window is cut off at a border. One level of drift fails the test.
TEST(Resample, FlatColourStaysExactlyFlat) {
    const struct {
        QRgb colour;
        QImage::Format format;
    } colours[] = {{qRgb(200, 117, 3), QImage::Format_RGB32}, {qRgba(255, 255, 255, 255), QImage::Format_ARGB32},
                   {qRgba(0, 0, 0, 0), QImage::Format_ARGB32}, {qRgba(90, 180, 30, 255), QImage::Format_ARGB32}};
    for (const auto& c : colours)
        for (const QSize to : {QSize(13, 71), QSize(240, 3), QSize(1, 1)}) {
            // 37x29 divides evenly into neither 13x71 nor 240x3, so the window falls at many
            // different fractions of a source pixel. 1x1 draws the whole picture into one pixel.
            const QImage out = ResampleLanczos3(Filled({37, 29}, c.colour, c.format), to);
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x)
                    ASSERT_EQ(out.pixel(x, y), c.colour) << std::hex << c.colour << std::dec << " at " << x << "," << y;
        }
}

TEST(Resample, EdgeStaysInRangeCentredAndSymmetricBothWays) {
    for (const bool across : {true, false})
        for (const int to : {17, 40 / 3, 97, 400}) {
            const QImage out = ResampleLanczos3(Edge(40, across), across ? QSize(to, 6) : QSize(6, to));
            const auto level = [&](int i) { return qRed(across ? out.pixel(i, 2) : out.pixel(2, i)); };
            const double edge = to / 2.0; // where the source's edge lands
            // When shrinking, the kernel widens with the scale. At 400 the scale is 0.1 and the
            // reach stays at 3 source pixels; at 17 the scale is about 2.35 and the reach about
            // 7.06.
            const double scale = 40.0 / to, reach = 3 * std::max(1.0, scale); // in source pixels
            for (int i = 0; i < to; ++i) {
                const int v = level(i), mirrored = level(to - 1 - i);
                SCOPED_TRACE(testing::Message() << (across ? "across " : "down ") << to << " at " << i);
                // Ringing is clamped, not wrapped round: each side keeps to its half of the range,
                // and beyond the kernel's reach the levels are the source's own.
                if (i + 0.5 < edge) {
                    EXPECT_LT(v, 128);
                } else {
                    EXPECT_GT(v, 127);
                }
                // One output pixel of margin is added to the reach. At 400 the limit is 3.1 source
                // pixels, so pixels 0 to 168 must be exactly black and 231 to 399 exactly white.
                if (std::abs(i + 0.5 - edge) * scale > reach + scale) {
                    EXPECT_EQ(v, i + 0.5 < edge ? 0 : 255);
                }
                // Pixels at equal distance from the edge must add up to white. A picture shifted
                // by part of a pixel breaks this even where both halves pass the range checks; the
                // tolerance of 1 covers rounding.
                EXPECT_NEAR(v + mirrored, 255, 1) << "not symmetric about the edge";
            }
            EXPECT_EQ(level(0), 0);
            EXPECT_EQ(level(to - 1), 255);
        }
}

TEST(Resample, TransparencyLendsNoColourToTheEdge) {
    QImage img(40, 10, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, x < 20 ? qRgba(255, 40, 0, 255) : qRgba(0, 0, 0, 0));
    // The first size resamples across only, as the height stays 10; the second enlarges both ways.
    for (const QSize to : {QSize(23, 10), QSize(97, 31)}) {
        const QImage out = ResampleLanczos3(img, to);
        ASSERT_EQ(out.format(), QImage::Format_ARGB32);
        int partial = 0;
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, 3);
            // At alpha 0 the colour is invisible, so nothing is asked of it.
            if (qAlpha(p) == 0) continue;
            partial += qAlpha(p) < 255;
            // Filtered without premultiplying, transparent black would pull red to about half.
            EXPECT_GE(qRed(p), 250) << to.width() << " at " << x << " alpha " << qAlpha(p);
            // Green is checked only from alpha 64 because eight-bit premultiplied values are
            // coarse at low alpha: at 16, green 40 becomes 2.5, and rounding that to 3 gives back
            // 48. Red is full, so it equals alpha when premultiplied and survives at low alpha
            // too.
            if (qAlpha(p) >= 64) {
                EXPECT_NEAR(qGreen(p), 40, 8) << to.width() << " at " << x << " alpha " << qAlpha(p);
            }
        }
        // Without a partly transparent pixel, the colour checks above would have seen only opaque
        // ones and proved nothing about the fringe.
        EXPECT_GT(partial, 0) << "the edge is soft";
        EXPECT_EQ(qAlpha(out.pixel(out.width() - 1, 3)), 0);
    }
}

// Noise with alpha varying across and down, some pixels fully transparent.
QImage NoiseWithAlpha(int w, int h) {
    QImage img = Noise(w, h).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One pixel in every five along a row is cleared, the rest follow a ramp that wraps at
            // 256: at y = 0, x = 1 gets alpha 13 and x = 5 gets 0. Being unsigned, the value can
            // be shifted into the top byte without overflowing a signed int.
            const uint32_t a = (x * 7 + y * 3) % 5 == 0 ? 0 : uint32_t((x * 13 + y) & 255);
            // The noise colour stays under the cleared pixels, so a resampler that let hidden
            // colour leak out would change the digest.
            img.setPixel(x, y, (img.pixel(x, y) & 0xFFFFFFu) | a << 24);
        }
    return img;
}

// Hashes row by row, width times 4 bytes, so padding at the end of a scan line never counts. The
// image must have 32 bits per pixel, and the unused byte of an RGB32 pixel is hashed as well.
QByteArray Digest(const QImage& img) {
    QCryptographicHash h(QCryptographicHash::Md5);
    for (int y = 0; y < img.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)), qsizetype(img.width()) * 4));
    return h.result().toHex();
}

// The exact pixels of resamplings that shrink, enlarge, or do both, of odd and even widths, with a
// window that meets the right edge and one wider than the picture: digests of what the resampler
// has always given, so that a faster pass changes no pixel.
TEST(Resample, GivesTheSamePixelsAsAlways) {
    // The digests hang on the noise as much as on the resampler: a change to Noise or
    // NoiseWithAlpha alters them too.
    const struct {
        QSize from, to;
        const char* opaque;
        const char* withAlpha;
    } cases[] = {
        {{13, 17}, {7, 5}, "b854ca5ee45d111fd1db91d516068b4d", "03147a518a33d8200ed391e70e8ed01e"},
        {{64, 48}, {97, 31}, "012b2b0d0c62c47891209725f1f0dbbc", "96751f2c14e3147b6e1cb656a5efac92"},
        {{101, 77}, {23, 10}, "2648cbefcd95c10f3bc22638c6562121", "93aae153b483c21465e7c3dd9ac15c8a"},
        {{600, 500}, {257, 777}, "acf7f9119d5f2f580680003a2ba3ec2d", "3b398c4990bfa994878bff776cee21d2"},
        {{600, 500}, {1300, 211}, "0991799b983d387628ba87a12335cab3", "d2aa8e7436c79ce169c1e607c42784b0"},
        {{1000, 10}, {3, 997}, "daf16a24d21e1846b43de8a73bfefd4c", "9e4d29d7916dafd3abe9a171c95cacca"},
        {{3000, 200}, {2346, 15}, "4833545c9d53435160686dcbed8541a8", "ea533fea649bbbcb8829f6ffef4d67fa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.width() << "x" << c.from.height() << " to " << c.to.width() << "x" << c.to.height());
        EXPECT_EQ(Digest(ResampleLanczos3(Noise(c.from.width(), c.from.height()), c.to)), QByteArray(c.opaque));
        EXPECT_EQ(Digest(ResampleLanczos3(NoiseWithAlpha(c.from.width(), c.from.height()), c.to)), QByteArray(c.withAlpha));
    }
}

TEST(Resample, SameResultOnOneThreadAsOnMany) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage src = Noise(600, 500).convertToFormat(format);
        // Alpha is varied pixel by pixel so that the ARGB32 round has real transparency to weigh.
        if (format == QImage::Format_ARGB32)
            for (int y = 0; y < src.height(); ++y)
                for (int x = 0; x < src.width(); ++x) src.setPixel(x, y, (src.pixel(x, y) & 0xFFFFFFu) | uint32_t((x * 7 + y) & 255) << 24);
        // Neither 777 nor 211 rows divide by eight, so eight threads cannot all get equal shares
        // of the output rows.
        for (const QSize to : {QSize(257, 777), QSize(1300, 211)}) {
            imaging::SetMaxThreads(1);
            const QImage one = ResampleLanczos3(src, to);
            imaging::SetMaxThreads(8);
            const QImage many = ResampleLanczos3(src, to);
            // The limit is a setting outside the call, so it goes back to 0 before the comparison
            // and does not stay at 8 for later tests.
            imaging::SetMaxThreads(0);
            EXPECT_EQ(one, many) << to.width() << "x" << to.height();
        }
    }
}

} // namespace
