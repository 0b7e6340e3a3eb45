#include "imaging/gradient.h"

#include "platform/ui/surface.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace modGradient {

namespace {

int colourValue(int r, int g, int b) {
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    return byte(r) + 256 * byte(g) + 65536 * byte(b);
}

void drawGradient(platform::DrawingSurface& canvas, bool horizontal, int16_t r1, int16_t g1, int16_t b1, int16_t r2,
                  int16_t g2, int16_t b2) {
    QWidget* w = canvas.SurfaceWidget();
    if (!w) return;
    const int extent = horizontal ? w->width() : w->height();
    const int across = horizontal ? w->height() : w->width();
    if (extent <= 0 || across <= 0) return;
    for (int i = 0; i < extent; ++i) {
        const int color = colourValue(GradientChannel(r1, r2, i, extent), GradientChannel(g1, g2, i, extent),
                                      GradientChannel(b1, b2, i, extent));
        // A filled box one pixel thick: the solid brush of the line's colour.
        if (horizontal) {
            const double x = canvas.PixelsToUnitsX(i, true);
            const double top = canvas.PixelsToUnitsY(0, true), bottom = canvas.PixelsToUnitsY(across - 1, true);
            canvas.Line(x, top, x, bottom, color, true, true);
        } else {
            const double y = canvas.PixelsToUnitsY(i, true);
            const double left = canvas.PixelsToUnitsX(0, true), right = canvas.PixelsToUnitsX(across - 1, true);
            canvas.Line(left, y, right, y, color, true, true);
        }
    }
    w->repaint();
}

} // namespace

int16_t GradientChannel(int16_t first, int16_t second, int offset, int extent) {
    if (extent <= 0) return first;
    const double v = first + double(second - first) * offset / extent;
    // The default rounding mode: half to even, as the platform's integer conversion.
    return static_cast<int16_t>(std::nearbyint(v));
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
