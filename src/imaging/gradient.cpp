#include "imaging/gradient.h"

#include "platform/strings.h"
#include "platform/ui/surface.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace modGradient {

namespace {

QRgb lineColour(int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2, int16_t b2, int offset, int extent) {
    // A channel outside a byte keeps only its low byte, as a colour value built from it would.
    const auto byte = [](int v) { return v & 0xFF; };
    return qRgb(byte(GradientChannel(r1, r2, offset, extent)), byte(GradientChannel(g1, g2, offset, extent)),
                byte(GradientChannel(b1, b2, offset, extent)));
}

void drawGradient(platform::DrawingSurface& canvas, bool horizontal, int16_t r1, int16_t g1, int16_t b1, int16_t r2,
                  int16_t g2, int16_t b2) {
    QWidget* w = canvas.SurfaceWidget();
    if (!w) return;
    const int width = w->width(), height = w->height();
    if (width > 0 && height > 0) {
        // Only the part of the canvas its layer keeps (all of it, unless the canvas is far larger than its container).
        QImage& layer = canvas.Layer();
        const QPoint origin = canvas.LayerOrigin();
        const QRect part = QRect(origin, layer.size()) & w->rect();
        const auto line = [&](int y) { return reinterpret_cast<QRgb*>(layer.scanLine(y - origin.y())) + (part.left() - origin.x()); };
        // The line just past the area (colour 2) leaves no trace in it, so it is not painted.
        if (part.isEmpty()) {
            // nothing of the canvas is kept
        } else if (horizontal) {
            std::vector<QRgb> row(size_t(part.width()));
            for (int x = part.left(); x <= part.right(); ++x) row[size_t(x - part.left())] = lineColour(r1, g1, b1, r2, g2, b2, x, width);
            for (int y = part.top(); y <= part.bottom(); ++y) std::copy(row.begin(), row.end(), line(y));
        } else {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const QRgb c = lineColour(r1, g1, b1, r2, g2, b2, y, height);
                std::fill(line(y), line(y) + part.width(), c);
            }
        }
    }
    w->repaint();
}

} // namespace

double SafeDivide(double numerator, double denominator) { return denominator == 0 ? 0 : numerator / denominator; }

int16_t GradientChannel(int16_t first, int16_t second, int offset, int extent) {
    const int16_t d = static_cast<int16_t>(second - first);
    // Two divisions, not one: the values next to a half depend on it (66 / (12 / 11) rounds up).
    const double v = first + SafeDivide(d, SafeDivide(extent, offset));
    return static_cast<int16_t>(platform::RoundHalfEven(v));
}

void DrawGradientH(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2) {
    drawGradient(canvas, true, r1, g1, b1, r2, g2, b2);
}

void DrawGradientV(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2) {
    drawGradient(canvas, false, r1, g1, b1, r2, g2, b2);
}

} // namespace modGradient
