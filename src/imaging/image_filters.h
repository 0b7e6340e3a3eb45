#pragma once
// The pixel work behind modImageKit's operations, as pure functions of an image (RGB32 or ARGB32;
// the result has the same format). Long loops run in row bands on the thread pool; every pixel
// depends only on the source, so a result is the same on any number of cores. Alpha is kept.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

namespace imagefilters {

// A level table of 256 entries applied alike to red, green and blue.
using Levels = std::array<uint8_t, 256>;

// The piecewise linear curve through the points (input ascending), held to 0..255 only when
// looked up; points may lie outside 0..255.
Levels ToneCurve(const std::vector<QPoint>& points);
QImage ApplyLevels(const QImage& src, const Levels& levels);
// Each channel shifted by its own amount and held to 0..255.
QImage ShiftLevels(const QImage& src, int red, int green, int blue);
// Saturation -100: every pixel its luma (ITU-R 601 weights).
QImage Grey(const QImage& src);

// A tent blur: two box passes of the radius each way, edges repeated.
QImage Blur(const QImage& src, int radius);
// The mean of `length` samples along a line at `degrees` through each pixel, edges repeated.
QImage MotionBlur(const QImage& src, int length, double degrees);
// Each pixel taken from a place moved by sine waves: x by amplitude x sin(2 pi y / wavelength), y
// likewise by x.
QImage Waves(const QImage& src, double amplitude, double wavelength);
// Rings around the centre: each pixel taken from a place moved along its radius.
QImage Ripple(const QImage& src, double wavelength, double amplitude);
// A woven canvas: levels raised and lowered by up to `depth` in a pattern of threads `spacing`
// pixels apart.
QImage CanvasTexture(const QImage& src, int spacing, int depth);
// Red pupils inside the ellipse inscribed in `area` darkened to the mean of green and blue.
QImage RedEye(const QImage& src, const QRect& area);

// src resampled to exactly `size` by a separable Lanczos-3 filter (widened by the reduction when
// shrinking, never when enlarging; edges renormalised). A picture with alpha is filtered
// premultiplied, so transparent pixels lend it no colour, and comes back as ARGB32; an opaque one
// as RGB32. A null image for a size without area.
QImage ResampleLanczos3(const QImage& src, QSize size);

// The rectangle `area` of src, exactly its size; pixels beyond the picture white. A cut inside the
// picture that keeps at least half of it reads src's own rows (src is held while the cut lives, and
// a write into the cut copies it first); a smaller one is a copy, so that it holds no more than it
// shows.
QImage CutRect(const QImage& src, const QRect& area);
// The same with every pixel outside the ellipse inscribed in the rectangle white.
QImage CutEllipse(const QImage& src, const QRect& area);
// The polygon's bounding rectangle (width max x - min x, height max y - min y) with every pixel
// outside the polygon white.
QImage CutPolygon(const QImage& src, const std::vector<QPoint>& points);

// The rectangle of src replaced by what effect makes of a copy of it; outside untouched.
template <class F>
QImage InsideRect(const QImage& src, const QRect& area, F&& effect) {
    const QRect r = area.intersected(src.rect());
    if (r.isEmpty()) return src;
    const QImage part = effect(src.copy(r));
    QImage out = src.copy();
    for (int y = 0; y < r.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(part.constScanLine(y)), r.width(),
                    reinterpret_cast<QRgb*>(out.scanLine(r.y() + y)) + r.x());
    return out;
}

} // namespace imagefilters
