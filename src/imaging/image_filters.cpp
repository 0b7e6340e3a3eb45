#include "imaging/image_filters.h"

#include "imaging/raster.h"
#include "platform/strings.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace imagefilters {

namespace {

constexpr int kBandRows = 32;
constexpr QRgb kOpaqueWhite = 0xFFFFFFFFu;

uint8_t byteOf(double v) { return uint8_t(std::clamp(platform::RoundEven(v), 0, 255)); }

// out(x, y) = pixel(x, y) for every pixel, in bands.
template <class F>
QImage mapPixels(const QImage& src, F&& pixel) {
    QImage out(src.size(), src.format());
    if (out.isNull()) return out;
    imaging::ForEachBand(src.height(), kBandRows, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < src.width(); ++x) line[x] = pixel(x, y);
        }
    });
    return out;
}

QRgb at(const QImage& src, int x, int y) {
    x = std::clamp(x, 0, src.width() - 1);
    y = std::clamp(y, 0, src.height() - 1);
    return reinterpret_cast<const QRgb*>(src.constScanLine(y))[x];
}

// Bilinear between the four pixels around (x, y), pixel centres at whole numbers, edges repeated.
QRgb sampled(const QImage& src, double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = int(fx), y0 = int(fy);
    const double ax = x - fx, ay = y - fy;
    const QRgb p[4] = {at(src, x0, y0), at(src, x0 + 1, y0), at(src, x0, y0 + 1), at(src, x0 + 1, y0 + 1)};
    const double w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    double c[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        c[0] += w[i] * qRed(p[i]);
        c[1] += w[i] * qGreen(p[i]);
        c[2] += w[i] * qBlue(p[i]);
        c[3] += w[i] * qAlpha(p[i]);
    }
    return qRgba(byteOf(c[0]), byteOf(c[1]), byteOf(c[2]), byteOf(c[3]));
}

// The rounded mean of n pixels given by pick(k).
template <class F>
QRgb meanOf(int n, F&& pick) {
    int s[4] = {0, 0, 0, 0};
    for (int k = 0; k < n; ++k) {
        const QRgb p = pick(k);
        s[0] += qRed(p);
        s[1] += qGreen(p);
        s[2] += qBlue(p);
        s[3] += qAlpha(p);
    }
    const auto m = [&](int v) { return (v + n / 2) / n; };
    return qRgba(m(s[0]), m(s[1]), m(s[2]), m(s[3]));
}

QImage whiteCanvas(QSize size, QImage::Format format) {
    QImage out(size, format);
    if (!out.isNull()) out.fill(kOpaqueWhite);
    return out;
}

// The taps of a Lanczos-3 resampling along one axis: for each output pixel the first source pixel
// and the weights of those that follow, in 1/2^kWeightBits; each list sums to exactly one.
constexpr int kWeightBits = 14;
// The horizontal pass keeps this many bits below the byte, so that the result is rounded once.
constexpr int kBetweenBits = 5;

struct Taps {
    std::vector<int> first, count;
    std::vector<int32_t> weights; // width per output pixel
    int width = 0;
};

double lanczos3(double x) {
    x = std::abs(x);
    if (x < 1e-12) return 1;
    if (x >= 3) return 0;
    const double px = std::numbers::pi * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

Taps lanczosTaps(int from, int to) {
    const double scale = double(from) / to;
    const double widen = std::max(1.0, scale);
    const double support = 3 * widen;
    Taps t;
    t.width = std::min(from, int(std::ceil(2 * support)) + 1);
    t.first.resize(size_t(to));
    t.count.resize(size_t(to));
    t.weights.assign(size_t(to) * size_t(t.width), 0);
    std::vector<double> w(size_t(t.width));
    for (int i = 0; i < to; ++i) {
        // Pixel j covers [j, j + 1): output pixel i's centre lies at (i + 0.5) * scale.
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min({from, int(std::ceil(centre + support)), lo + t.width});
        double sum = 0;
        for (int j = lo; j < hi; ++j) sum += w[size_t(j - lo)] = lanczos3((j + 0.5 - centre) / widen);
        int32_t* out = t.weights.data() + size_t(i) * size_t(t.width);
        int32_t total = 0, largest = 0;
        for (int j = lo; j < hi; ++j) {
            out[j - lo] = int32_t(std::lround(w[size_t(j - lo)] / sum * (1 << kWeightBits)));
            total += out[j - lo];
            if (out[j - lo] > out[largest]) largest = j - lo;
        }
        out[largest] += (1 << kWeightBits) - total;
        t.first[size_t(i)] = lo;
        t.count[size_t(i)] = hi - lo;
    }
    return t;
}

// The horizontal pass's taps in pairs of 16-bit weights over a window of the same even length for
// every output pixel, moved left where it would reach past the row (the weights moved with it), so
// that two source pixels at a time go through one multiply-add. Empty where the row is shorter than
// the window or a weight does not fit; the pass then takes the taps one by one.
struct PairedTaps {
    std::vector<int> first;
    std::vector<int32_t> pairs; // span / 2 per output pixel: the even tap's weight low, the odd one's high
    int span = 0;
};

PairedTaps pairedAcross(const Taps& t, int from) {
    PairedTaps p;
    const int span = (t.width + 1) & ~1;
    if (span > from) return p;
    const size_t to = t.first.size();
    p.span = span;
    p.first.resize(to);
    p.pairs.assign(to * size_t(span / 2), 0);
    for (size_t i = 0; i < to; ++i) {
        const int first = std::min(t.first[i], from - span);
        p.first[i] = first;
        for (int k = 0; k < t.count[i]; ++k) {
            const int32_t weight = t.weights[i * size_t(t.width) + size_t(k)];
            if (weight < INT16_MIN || weight > INT16_MAX) return {};
            const int at = t.first[i] + k - first;
            auto& pair = p.pairs[i * size_t(span / 2) + size_t(at / 2)];
            pair |= int32_t(uint32_t(uint16_t(int16_t(weight))) << (at & 1 ? 16 : 0));
        }
    }
    return p;
}

constexpr int kAcrossShift = kWeightBits - kBetweenBits;
constexpr int kDownShift = kWeightBits + kBetweenBits;

// One row across: four channels of each output pixel, kBetweenBits below the byte.
void resampleAcross(const uchar* line, int16_t* out, const Taps& t, const PairedTaps& paired, int w) {
#if defined(__SSE2__)
    if (paired.span > 0) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i round = _mm_set1_epi32(1 << (kAcrossShift - 1));
        const __m128i top = _mm_set1_epi16(255 << kBetweenBits);
        const int halves = paired.span / 2;
        for (int x = 0; x < w; ++x) {
            const uchar* p = line + 4 * paired.first[size_t(x)];
            const int32_t* wt = paired.pairs.data() + size_t(x) * size_t(halves);
            __m128i acc = zero;
            for (int m = 0; m < halves; ++m, p += 8) {
                // Two pixels' channels side by side: b0 b1 g0 g1 r0 r1 a0 a1.
                const __m128i two = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
                const __m128i paired2 = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
                acc = _mm_add_epi32(acc, _mm_madd_epi16(paired2, _mm_set1_epi32(wt[m])));
            }
            acc = _mm_srai_epi32(_mm_add_epi32(acc, round), kAcrossShift);
            const __m128i held = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(acc, acc), zero), top);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), held);
        }
        return;
    }
#endif
    for (int x = 0; x < w; ++x) {
        const int32_t* wt = t.weights.data() + size_t(x) * size_t(t.width);
        const uchar* p = line + 4 * t.first[size_t(x)];
        int32_t acc[4] = {0, 0, 0, 0};
        for (int k = 0; k < t.count[size_t(x)]; ++k, p += 4)
            for (int c = 0; c < 4; ++c) acc[c] += wt[k] * p[c];
        // Held to the range of a byte between the passes: the second pass would otherwise
        // multiply the first one's undershoot by its own negative lobes into faint colour
        // (or opacity) where both neighbours are empty.
        for (int c = 0; c < 4; ++c)
            out[4 * x + c] = int16_t(std::clamp((acc[c] + (1 << (kAcrossShift - 1))) >> kAcrossShift, 0, 255 << kBetweenBits));
    }
}

// Output row y down from the rows of the first pass, which begin at source row firstRow; acc holds
// rowLength values for the taps taken one by one. With opaque, every pixel's alpha is set to 255.
void resampleDown(const int16_t* between, int firstRow, size_t rowLength, const Taps& t, int y, int32_t* acc, uchar* line,
                  bool opaque) {
    const int32_t* wt = t.weights.data() + size_t(y) * size_t(t.width);
    const int first = t.first[size_t(y)], count = t.count[size_t(y)];
    const auto row = [&](int k) { return between + size_t(first + k - firstRow) * rowLength; };
#if defined(__SSE2__)
    bool fits = true;
    for (int k = 0; k < count; ++k) fits = fits && wt[k] >= INT16_MIN && wt[k] <= INT16_MAX;
    if (fits) {
        // Two rows at a time through one multiply-add; an odd last row is paired with itself at
        // weight 0. Eight values (two pixels) a step, and the last pixel of an odd width alone.
        constexpr int kPairs = 32; // shrinking by more than about ten goes tap by tap
        const int pairs = (count + 1) / 2;
        if (pairs <= kPairs) {
            const int16_t* rows[2 * kPairs];
            __m128i weights[kPairs];
            for (int m = 0; m < pairs; ++m) {
                const int k0 = 2 * m, k1 = std::min(2 * m + 1, count - 1);
                rows[k0] = row(k0);
                rows[k0 + 1] = row(k1);
                const int32_t w1 = 2 * m + 1 < count ? wt[k1] : 0;
                weights[m] = _mm_set1_epi32(int32_t(uint32_t(uint16_t(int16_t(wt[k0]))) | uint32_t(uint16_t(int16_t(w1))) << 16));
            }
            const __m128i round = _mm_set1_epi32(1 << (kDownShift - 1));
            const __m128i alphaBits = _mm_set1_epi32(opaque ? int32_t(0xFF000000u) : 0);
            size_t i = 0;
            for (; i + 8 <= rowLength; i += 8) {
                __m128i lo = round, hi = round;
                for (int m = 0; m < pairs; ++m) {
                    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2 * m] + i));
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2 * m + 1] + i));
                    lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights[m]));
                    hi = _mm_add_epi32(hi, _mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights[m]));
                }
                const __m128i words = _mm_packs_epi32(_mm_srai_epi32(lo, kDownShift), _mm_srai_epi32(hi, kDownShift));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(line + i), _mm_or_si128(_mm_packus_epi16(words, words), alphaBits));
            }
            if (i < rowLength) {
                __m128i lo = round;
                for (int m = 0; m < pairs; ++m) {
                    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows[2 * m] + i));
                    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows[2 * m + 1] + i));
                    lo = _mm_add_epi32(lo, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights[m]));
                }
                const __m128i words = _mm_packs_epi32(_mm_srai_epi32(lo, kDownShift), lo);
                const __m128i bytes = _mm_or_si128(_mm_packus_epi16(words, words), alphaBits);
                const int32_t pixel = _mm_cvtsi128_si32(bytes);
                std::memcpy(line + i, &pixel, 4);
            }
            return;
        }
    }
#endif
    std::fill(acc, acc + rowLength, 1 << (kDownShift - 1));
    for (int k = 0; k < count; ++k) {
        const int16_t* r = row(k);
        const int32_t f = wt[k];
        for (size_t i = 0; i < rowLength; ++i) acc[i] += f * r[i];
    }
    for (size_t i = 0; i < rowLength; ++i) line[i] = uchar(std::clamp(acc[i] >> kDownShift, 0, 255));
    if (opaque) {
        auto* px = reinterpret_cast<QRgb*>(line);
        for (size_t x = 0; x < rowLength / 4; ++x) px[x] |= 0xFF000000u;
    }
}

} // namespace

Levels ToneCurve(const std::vector<QPoint>& points) {
    Levels levels{};
    for (int i = 0; i < 256; ++i) {
        double v = i;
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            const QPoint a = points[k], b = points[k + 1];
            if (i >= a.x() && i <= b.x() && b.x() > a.x()) {
                v = a.y() + double(b.y() - a.y()) * (i - a.x()) / (b.x() - a.x());
                break;
            }
        }
        levels[size_t(i)] = byteOf(v);
    }
    return levels;
}

QImage ApplyLevels(const QImage& src, const Levels& l) {
    return mapPixels(src, [&](int x, int y) {
        const QRgb p = at(src, x, y);
        return qRgba(l[size_t(qRed(p))], l[size_t(qGreen(p))], l[size_t(qBlue(p))], qAlpha(p));
    });
}

QImage ShiftLevels(const QImage& src, int red, int green, int blue) {
    return mapPixels(src, [&](int x, int y) {
        const QRgb p = at(src, x, y);
        return qRgba(std::clamp(qRed(p) + red, 0, 255), std::clamp(qGreen(p) + green, 0, 255),
                     std::clamp(qBlue(p) + blue, 0, 255), qAlpha(p));
    });
}

QImage Grey(const QImage& src) {
    return mapPixels(src, [&](int x, int y) {
        const QRgb p = at(src, x, y);
        const int luma = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
        return qRgba(luma, luma, luma, qAlpha(p));
    });
}

QImage Blur(const QImage& src, int radius) {
    if (radius < 1) return src;
    const int n = 2 * radius + 1;
    QImage img = src;
    for (int pass = 0; pass < 2; ++pass) {
        const QImage across = mapPixels(img, [&](int x, int y) {
            return meanOf(n, [&](int k) { return at(img, x + k - radius, y); });
        });
        img = mapPixels(across, [&](int x, int y) {
            return meanOf(n, [&](int k) { return at(across, x, y + k - radius); });
        });
    }
    return img;
}

QImage MotionBlur(const QImage& src, int length, double degrees) {
    if (length < 2) return src;
    const double rad = degrees * std::numbers::pi / 180.0;
    const double dx = std::cos(rad), dy = -std::sin(rad);
    return mapPixels(src, [&](int x, int y) {
        return meanOf(length, [&](int k) {
            const double t = k - (length - 1) / 2.0;
            return at(src, platform::RoundEven(x + t * dx), platform::RoundEven(y + t * dy));
        });
    });
}

QImage Waves(const QImage& src, double amplitude, double wavelength) {
    if (wavelength <= 0) return src;
    const double k = 2 * std::numbers::pi / wavelength;
    return mapPixels(src, [&](int x, int y) {
        return sampled(src, x + amplitude * std::sin(k * y), y + amplitude * std::sin(k * x));
    });
}

QImage Ripple(const QImage& src, double wavelength, double amplitude) {
    if (wavelength <= 0) return src;
    const double cx = (src.width() - 1) / 2.0, cy = (src.height() - 1) / 2.0;
    const double k = 2 * std::numbers::pi / wavelength;
    return mapPixels(src, [&](int x, int y) {
        const double ox = x - cx, oy = y - cy;
        const double r = std::hypot(ox, oy);
        if (r == 0) return at(src, x, y);
        const double f = (r + amplitude * std::sin(k * r)) / r;
        return sampled(src, cx + ox * f, cy + oy * f);
    });
}

QImage CanvasTexture(const QImage& src, int spacing, int depth) {
    if (spacing < 1 || depth == 0) return src;
    return mapPixels(src, [&](int x, int y) {
        // Threads run across in one cell and down in the next, each raised in its middle.
        const bool across = ((x / spacing + y / spacing) & 1) == 0;
        const double t = double((across ? y : x) % spacing) + 0.5;
        const int d = platform::RoundEven(depth * (std::sin(std::numbers::pi * t / spacing) - 0.5));
        const QRgb p = at(src, x, y);
        return qRgba(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                     std::clamp(qBlue(p) + d, 0, 255), qAlpha(p));
    });
}

QImage RedEye(const QImage& src, const QRect& area) {
    if (area.width() <= 0 || area.height() <= 0) return src;
    const double cx = area.x() + area.width() / 2.0, cy = area.y() + area.height() / 2.0;
    const double rx = area.width() / 2.0, ry = area.height() / 2.0;
    return mapPixels(src, [&](int x, int y) {
        const QRgb p = at(src, x, y);
        const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
        if (nx * nx + ny * ny > 1) return p;
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        // A pupil lit red: red well above both others.
        if (r < 60 || 2 * r < 3 * std::max(g, b)) return p;
        return qRgba((g + b) / 2, g, b, qAlpha(p));
    });
}

QImage ResampleLanczos3(const QImage& src, QSize size) {
    if (src.isNull() || size.isEmpty()) return {};
    const bool alpha = src.hasAlphaChannel();
    const QImage::Format kept = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (src.size() == size) return src.convertToFormat(kept);
    // Four bytes a pixel, filtered alike; opaque pixels stay opaque since every list of weights
    // sums to exactly one.
    const QImage in = src.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    const Taps across = lanczosTaps(in.width(), w), down = lanczosTaps(in.height(), h);
    const size_t rowLength = size_t(w) * 4;
    const PairedTaps acrossPairs = pairedAcross(across, in.width());
    QImage out(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (out.isNull()) return out;
    // Each band makes the rows of the first pass that its own rows take, and keeps them while they
    // are in the cache; a band of an enlargement is taller, so that bands share fewer of them.
    const int bandRows = kBandRows * std::clamp(h / in.height(), 1, 4);
    imaging::ForEachBand(h, bandRows, [&](int y0, int y1) {
        const int firstRow = down.first[size_t(y0)];
        int endRow = firstRow;
        for (int y = y0; y < y1; ++y) endRow = std::max(endRow, down.first[size_t(y)] + down.count[size_t(y)]);
        const std::unique_ptr<int16_t[]> between(new int16_t[size_t(endRow - firstRow) * rowLength]);
        for (int r = firstRow; r < endRow; ++r)
            resampleAcross(in.constScanLine(r), between.get() + size_t(r - firstRow) * rowLength, across, acrossPairs, w);
        std::vector<int32_t> acc(rowLength);
        for (int y = y0; y < y1; ++y) {
            uchar* line = out.scanLine(y);
            resampleDown(between.get(), firstRow, rowLength, down, y, acc.data(), line, !alpha);
            if (alpha) {
                // Ringing may leave a colour above its alpha, which no premultiplied pixel can hold.
                auto* px = reinterpret_cast<QRgb*>(line);
                for (int x = 0; x < w; ++x) {
                    const int a = qAlpha(px[x]);
                    px[x] = qRgba(std::min(qRed(px[x]), a), std::min(qGreen(px[x]), a), std::min(qBlue(px[x]), a), a);
                }
            }
        }
    });
    return alpha ? out.convertToFormat(QImage::Format_ARGB32) : out;
}

QImage CutRect(const QImage& src, const QRect& area) {
    if (area.width() <= 0 || area.height() <= 0) return {};
    const QRect inside = area.intersected(src.rect());
    // A camera photo's cut is tens of megabytes: copying it costs more in fresh pages than in bytes.
    if (inside == area && 2 * qint64(area.width()) * area.height() >= qint64(src.width()) * src.height()) {
        auto* held = new QImage(src);
        return QImage(held->constScanLine(area.y()) + qsizetype(area.x()) * qsizetype(sizeof(QRgb)), area.width(), area.height(),
                      held->bytesPerLine(), held->format(), [](void* image) { delete static_cast<QImage*>(image); }, held);
    }
    // White only where the area reaches past the picture.
    QImage out = inside == area ? QImage(area.size(), src.format()) : whiteCanvas(area.size(), src.format());
    if (out.isNull()) return out;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(src.constScanLine(y)) + inside.x(), inside.width(),
                    reinterpret_cast<QRgb*>(out.scanLine(y - area.y())) + (inside.x() - area.x()));
    return out;
}

QImage CutEllipse(const QImage& src, const QRect& area) {
    const QImage cut = CutRect(src, area);
    if (cut.isNull()) return cut;
    const double rx = cut.width() / 2.0, ry = cut.height() / 2.0;
    return mapPixels(cut, [&](int x, int y) {
        const double nx = (x + 0.5 - rx) / rx, ny = (y + 0.5 - ry) / ry;
        return nx * nx + ny * ny <= 1 ? at(cut, x, y) : kOpaqueWhite;
    });
}

QImage CutPolygon(const QImage& src, const std::vector<QPoint>& points) {
    if (points.size() < 3) return {};
    QPolygon polygon;
    for (const QPoint& p : points) polygon << p;
    const QRect box(polygon.boundingRect().topLeft(), QSize(polygon.boundingRect().width() - 1,
                                                            polygon.boundingRect().height() - 1));
    const QImage cut = CutRect(src, box);
    if (cut.isNull()) return cut;
    QImage mask(cut.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(polygon.translated(-box.topLeft()), Qt::WindingFill);
    }
    return mapPixels(cut, [&](int x, int y) { return mask.constScanLine(y)[x] ? at(cut, x, y) : kOpaqueWhite; });
}

} // namespace imagefilters
