#include "imaging/fade_picture.h"

#include "imaging/raster.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"

#include <QWidget>

#include <cmath>

namespace modFadePicture {

uint8_t FadeAlpha(int percent) {
    const double a = platform::RoundHalfEven(percent * 2.55);
    if (a < 0 || a > 255) platform::Raise(platform::errOverflow);
    return static_cast<uint8_t>(a);
}

namespace {

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define VENDARO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define VENDARO_WIDE_VECTORS
#endif

// One row, byte by byte (alpha included: 255 and 255 give 255) in 16-bit arithmetic, so that the
// loop vectorises; (x + 1 + (x >> 8)) >> 8 is x / 255 rounded down for every sum that can occur.
VENDARO_WIDE_VECTORS
void blendRow(uint8_t* __restrict out, const uint8_t* __restrict in, int bytes, uint16_t alpha, uint16_t rest) {
    for (int i = 0; i < bytes; ++i) {
        const uint16_t x = uint16_t(uint16_t(in[i] * alpha) + uint16_t(out[i] * rest) + 127);
        out[i] = uint8_t(uint16_t(x + 1 + (x >> 8)) >> 8);
    }
}

// The same into a third buffer (the persistent layer), which saves a copy of the whole picture.
VENDARO_WIDE_VECTORS
void blendRowTo(uint8_t* __restrict out, const uint8_t* __restrict in, const uint8_t* __restrict under, int bytes,
                uint16_t alpha, uint16_t rest) {
    for (int i = 0; i < bytes; ++i) {
        const uint16_t x = uint16_t(uint16_t(in[i] * alpha) + uint16_t(under[i] * rest) + 127);
        out[i] = uint8_t(uint16_t(x + 1 + (x >> 8)) >> 8);
    }
}

// Memory bound: beyond a couple of cores the bands only wait for each other.
constexpr int kBlendThreads = 2;

} // namespace

void BlendInto(QImage& dst, const QImage& src, uint8_t alpha) {
    if (dst.isNull() || src.isNull()) return;
    if (dst.format() != QImage::Format_RGB32) dst = dst.convertToFormat(QImage::Format_RGB32);
    const QImage from = (src.size() == dst.size() ? src : src.scaled(dst.size())).convertToFormat(QImage::Format_RGB32);
    const int bytes = dst.width() * 4;
    uchar* bits = dst.bits();
    const qsizetype bpl = dst.bytesPerLine();
    const uchar* source = from.constBits();
    const qsizetype sourceBpl = from.bytesPerLine();
    imaging::ForEachBand(dst.height(), 128, [=](int y0, int y1) {
        for (int y = y0; y < y1; ++y) blendRow(bits + y * bpl, source + y * sourceBpl, bytes, alpha, uint16_t(255 - alpha));
    }, kBlendThreads);
}

QImage Faded(const QImage& picture, const QImage& towards, uint8_t alpha) {
    if (picture.isNull() || towards.isNull()) return picture;
    const QImage under = picture.convertToFormat(QImage::Format_RGB32);
    const QImage src =
        (towards.size() == under.size() ? towards : towards.scaled(under.size())).convertToFormat(QImage::Format_RGB32);
    QImage out(under.size(), QImage::Format_RGB32);
    out.setDotsPerMeterX(under.dotsPerMeterX());
    out.setDotsPerMeterY(under.dotsPerMeterY());
    uchar* bits = out.bits();
    const qsizetype bpl = out.bytesPerLine();
    const int bytes = under.width() * 4;
    const uchar *in = src.constBits(), *below = under.constBits();
    const qsizetype inBpl = src.bytesPerLine(), belowBpl = under.bytesPerLine();
    imaging::ForEachBand(under.height(), 128, [=](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            blendRowTo(bits + y * bpl, in + y * inBpl, below + y * belowBpl, bytes, alpha, uint16_t(255 - alpha));
    }, kBlendThreads);
    return out;
}

void FadePicture(platform::DrawingSurface& picDst, const platform::DrawingSurface& picSrc, int percent) {
    const uint8_t alpha = FadeAlpha(percent);
    // A box of size 0 blends nothing; the destination is still refreshed.
    const QWidget* dw = picDst.SurfaceWidget();
    const QWidget* sw = picSrc.SurfaceWidget();
    if (alpha != 0 && dw && sw && dw->width() > 0 && dw->height() > 0 && sw->width() > 0 && sw->height() > 0) {
        const QImage under = imaging::SurfaceImage(picDst);
        QImage src = imaging::SurfaceImage(picSrc);
        if (src.size() != sw->size()) src = src.copy(0, 0, sw->width(), sw->height());
        if (src.size() != dw->size()) src = src.scaled(dw->size());
        // Straight into the persistent layer: an opaque pixel is the same word in its format.
        // Only the part of the box its layer keeps (all of it, unless the box is far larger than its container).
        QImage& layer = picDst.Layer();
        const QPoint origin = picDst.LayerOrigin();
        const QRect part = QRect(origin, layer.size()) & dw->rect();
        const qsizetype outBpl = layer.bytesPerLine(), inBpl = src.bytesPerLine(), belowBpl = under.bytesPerLine();
        const int bytes = part.width() * 4;
        uchar* out = layer.bits() + (part.top() - origin.y()) * outBpl + qsizetype(part.left() - origin.x()) * 4;
        const uchar* in = src.constBits() + part.top() * inBpl + qsizetype(part.left()) * 4;
        const uchar* below = under.constBits() + part.top() * belowBpl + qsizetype(part.left()) * 4;
        if (!part.isEmpty()) imaging::ForEachBand(part.height(), 128, [=](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                blendRowTo(out + y * outBpl, in + y * inBpl, below + y * belowBpl, bytes, alpha, uint16_t(255 - alpha));
        }, kBlendThreads);
    }
    if (QWidget* w = picDst.SurfaceWidget()) w->repaint();
}

} // namespace modFadePicture
