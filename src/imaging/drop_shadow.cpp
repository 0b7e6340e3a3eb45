/*
 * Paints a darkened copy of the container's canvas beside a picture frame, so that the frame seems
 * to cast a shadow. Both draw functions take the depth from GetShadowDepth, copy the canvas before
 * they enlarge any box, and then write the darkened pixels straight into the persistent layer of
 * the box. The upright case works by strips, the turned one by regions and a distance grid.
 * Removal computes the depth again instead of remembering it, so it needs the same part height and
 * a zoom that cancels any resizing since the draw.
 */
#include "imaging/drop_shadow.h"

#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

namespace modDropShadow {

using platform::RoundEven;

namespace {

// The canvas under a frame, as its container draws it (without the child controls), for one area.
QImage canvasPart(const platform::PictureBox& container, const QRect& area) {
    // At least 1 x 1, so an empty area still gives an image that is not null. Black stays wherever
    // the container paints nothing.
    QImage out(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.translate(-area.topLeft());
    container.paintSurface(p);
    return out;
}

// Takes the share a / 255 off each channel: 200 at a = 75 gives 200 - 58.8, rounded to 141.
// Callers pass 15 per step, which passes 255 beyond 17 steps; the floor of 0 then holds the
// channel at black.
QRgb darken(int a, QRgb c) {
    const auto ch = [a](int v) { return std::max(0, RoundEven(v - v * a / 255.0)); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// For every pixel of a grid of `size`: how many steps (in any of the eight directions) it lies
// from the nearest pixel outside `shape`, 1 next to the outside, capped at `cap`. Across an upright
// strip of the shadow this counts 1 at the outer edge up to the depth next to the picture.
std::vector<int> stepsInside(const QRegion& shape, QSize size, int cap) {
    const int w = size.width(), h = size.height();
    std::vector<int> steps(size_t(w) * size_t(h), 0);
    for (const QRect& r : shape.intersected(QRect(QPoint(0, 0), size)))
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(steps.begin() + y * w + r.left(), r.width(), cap);
    // Beyond the grid counts as outside the shape, so a shape pixel on the grid's border gets 1.
    const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : steps[size_t(y) * w + x]; };
    // Two passes of the chessboard distance, each taking the neighbours it has already settled.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = steps[size_t(y) * w + x];
            if (v) v = std::min({v, at(x - 1, y) + 1, at(x - 1, y - 1) + 1, at(x, y - 1) + 1, at(x + 1, y - 1) + 1});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = steps[size_t(y) * w + x];
            if (v) v = std::min({v, at(x + 1, y) + 1, at(x + 1, y + 1) + 1, at(x, y + 1) + 1, at(x - 1, y + 1) + 1});
        }
    return steps;
}

} // namespace

int32_t DarkenColor(int32_t a, int32_t colour) {
    // The colour value keeps red in its low byte and QRgb keeps blue there, hence the unpacking
    // and repacking.
    const QRgb c = darken(a, qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
}

// A client 600 pixels high showing a 300 mm page at zoom 1 gives 600 x 2.5 / 300 = 5 pixels.
// Without a container the height counts as 0, and so does the depth.
int16_t GetShadowDepth(const platform::Control& pic, float zoom, int16_t mm) {
    const platform::Container* container = pic.Parent();
    const QWidget* client = container ? container->ClientWidget() : nullptr;
    const double height = client ? client->height() : 0;
    // A height of 0 mm divides by zero: the overflow of the conversion reports it.
    const double depth = height * (2.5 / double(mm)) / double(zoom);
    if (!std::isfinite(depth)) platform::Raise(platform::errOverflow);
    iShadowDepth = platform::CInt(depth);
    return iShadowDepth;
}

void DrawDropShadow(platform::PictureBox& pic, const ShadowPart& part) {
    // Geometry in pixels of the container; the frame box itself keeps its twips.
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    // Computed before anything changes: if it raises, the box is still visible and has its old
    // size.
    const int d = GetShadowDepth(pic, 1.0f, part.heightMM);
    pic.SetVisible(false);
    const double L = pic.LeftTwips() / tx, T = pic.TopTwips() / ty;
    const double W0 = pic.WidthTwips() / tx, H0 = pic.HeightTwips() / ty;

    QImage bottom, right;
    if (const auto* canvas = dynamic_cast<const platform::PictureBox*>(pic.Parent())) {
        // Both copies reach d past the frame's corner, so each holds the square where the strips
        // meet.
        bottom = canvasPart(*canvas, QRect(RoundEven(L), RoundEven(T + H0), RoundEven(d + W0), d));
        right = canvasPart(*canvas, QRect(RoundEven(L + W0), RoundEven(T), d, RoundEven(d + H0)));
    }

    // The box grows even when the parent is no PictureBox and nothing is painted, so that the
    // shrinking in RemoveDropShadow always has its counterpart.
    pic.MoveTwips(pic.LeftTwips(), pic.TopTwips(), (d + W0) * tx, (d + H0) * ty);
    const double W = pic.WidthTwips() / tx, H = pic.HeightTwips() / ty;

    if (d > 0 && !bottom.isNull() && !right.isNull()) {
        QImage& layer = pic.Layer();
        const QPoint origin = pic.LayerOrigin();
        // Takes box coordinates; the layer may begin elsewhere and hold only part of the box, so
        // pixels outside it are dropped.
        const auto put = [&layer, origin](int x, int y, QRgb c) {
            x -= origin.x();
            y -= origin.y();
            if (x >= 0 && y >= 0 && x < layer.width() && y < layer.height())
                reinterpret_cast<QRgb*>(layer.scanLine(y))[x] = c;
        };
        const auto at = [](const QImage& img, int x, int y) {
            return img.valid(x, y) ? img.pixel(x, y) : qRgb(0, 0, 0);
        };
        // k counts columns inwards from the outer edge. Box column W - k lies over column d - k of
        // the copy, since the copy begins where the old box ended.
        for (int k = 1; k <= d; ++k) {
            const int x = RoundEven(W - k);
            // The shadow starts d below the frame's top, so these rows show the plain canvas.
            for (int t = 0; t <= d - 1; ++t) put(x, t, at(right, d - k, t));
            // Four rows soften the end of the shadow: the factors 3k, 6k, 9k and 12k lead up to
            // the full 15k.
            for (int t = d; t <= d + 3; ++t)
                if (H >= k + t) put(x, t, darken(3 * k * (t - d + 1), at(right, d - k, t)));
            for (int t = d + 4; t <= RoundEven(H - 5); ++t)
                if (H + 1 >= k + t) put(x, t, darken(15 * k, at(right, d - k, t)));
            for (int t = RoundEven(H - 4); t <= RoundEven(H - 1); ++t)
                if (H + 3 >= k + t) put(x, t, darken(RoundEven(3 * k * (H - t)), at(right, d - k, t)));
        }
        // The bottom strip comes second and overwrites the right one where both paint. The tests
        // on k + t split the corner roughly along its diagonal, so that a pixel there is darkened
        // by its distance from the nearer outer edge.
        for (int k = 1; k <= d; ++k) {
            const int y = RoundEven(H - k);
            for (int t = 0; t <= d - 1; ++t) put(t, y, at(bottom, t, d - k));
            for (int t = d; t <= d + 3; ++t) put(t, y, darken(3 * k * (t - d + 1), at(bottom, t, d - k)));
            for (int t = d + 4; t <= RoundEven(W - 4); ++t)
                if (W >= k + t) put(t, y, darken(15 * k, at(bottom, t, d - k)));
        }
    }
    pic.SetVisible(true);
    pic.Refresh();
}

void DrawTurnedDropShadow(platform::Control& holder, platform::PictureBox& drawing, const ShadowPart& part) {
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    const int d = GetShadowDepth(holder, 1.0f, part.heightMM);
    const auto* canvas = dynamic_cast<const platform::PictureBox*>(holder.Parent());
    // Leaves holder and drawing untouched, unlike the upright case, which resizes its box
    // regardless.
    if (d <= 0 || !canvas) return;

    // Pixels of the holder: its box, its outline (the whole box without a region) and the drawing's
    // place in it.
    const QPoint at(RoundEven(holder.LeftTwips() / tx), RoundEven(holder.TopTwips() / ty));
    const QSize box(RoundEven(holder.WidthTwips() / tx), RoundEven(holder.HeightTwips() / ty));
    const QPoint inner(RoundEven(drawing.LeftTwips() / tx), RoundEven(drawing.TopTwips() / ty));
    // Measured before the drawing grows; it later stands for the picture's own area if the drawing
    // has no region.
    const QSize drawn(RoundEven(drawing.WidthTwips() / tx), RoundEven(drawing.HeightTwips() / ty));
    const QRegion outline = holder.WindowRegion().value_or(QRegion(QRect(QPoint(0, 0), box)));
    const QRegion cast = outline.translated(d, d);
    const QRegion shade = cast.subtracted(outline);
    const QSize grown = box + QSize(d, d);
    const QImage under = canvasPart(*canvas, QRect(at, grown));
    // With a plain box 100 wide and d = 5, the cast covers columns 5 to 104 of a grid 105 wide.
    // Halfway down, column 104 gets 1 and column 100, next to the picture, gets 5.
    const std::vector<int> steps = stepsInside(cast, grown, d);

    holder.MoveTwips(holder.LeftTwips(), holder.TopTwips(), holder.WidthTwips() + d * tx, holder.HeightTwips() + d * ty);
    // The drawing must reach the holder's new right and lower edges: a holder grown to 105 with
    // the drawing at 10 makes it 95 wide.
    drawing.MoveTwips(drawing.LeftTwips(), drawing.TopTwips(), (grown.width() - inner.x()) * tx, (grown.height() - inner.y()) * ty);
    QImage& layer = drawing.Layer();
    const QPoint origin = drawing.LayerOrigin();
    for (const QRect& r : shade.intersected(QRect(QPoint(0, 0), grown)))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // From holder to drawing to layer coordinates; steps and under stay indexed by
                // holder pixels.
                const QPoint p = QPoint(x, y) - inner - origin;
                if (!layer.valid(p) || !under.valid(x, y)) continue;
                reinterpret_cast<QRgb*>(layer.scanLine(p.y()))[p.x()] = darken(15 * steps[size_t(y) * grown.width() + x], under.pixel(x, y));
            }
    const QRegion picture = drawing.WindowRegion().value_or(QRegion(QRect(QPoint(0, 0), drawn)));
    // Both regions have to take in the shade, or the new pixels would be clipped away. The
    // drawing's region is in its own coordinates, hence the shift by inner.
    drawing.SetWindowRegion(picture.united(shade.translated(-inner)));
    holder.SetWindowRegion(outline.united(shade));
    drawing.Refresh();
}

void RemoveDropShadow(platform::PictureBox& pic, int16_t iIndex, float zoom, const ShadowPart& part) {
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    // Dividing by zoom restores the depth of the draw: 5 pixels drawn at a container height of 600
    // come out as 5 again at 1200 with zoom 2.
    const int d = GetShadowDepth(pic, zoom, part.heightMM);
    pic.MoveTwips(pic.LeftTwips(), pic.TopTwips(), pic.WidthTwips() - d * tx, pic.HeightTwips() - d * ty);
    const QStringList& files = part.pictureFiles;
    if (iIndex < 0 || iIndex >= files.size()) platform::Raise(platform::errSubscript);
    // An empty frame shows its plain background again.
    if (files.at(iIndex).isEmpty()) pic.SetBackColor(pic.BackColor());
    pic.Refresh();
}

} // namespace modDropShadow
