/*
 * Plots the grid pixel by pixel into a canvas's layer image, then asks the canvas's widget to
 * repaint. The page and cover entry points share one helper, which looks up the current canvas,
 * passes the matching zoom on and holds the busy state around the drawing. Rows and columns come
 * from the same walk outward from the centre, so both axes are spaced by one rule.
 */
#include "editor/interaction/grid.h"

#include "app/main_window_link.h"
#include "document/album_state.h"
#include "editor/canvas/view_state.h"
#include "platform/ui/control.h"
#include "platform/ui/surface.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace modVendaroExtra {

namespace {

// Node positions along one axis: a node on the centre, then every step either way.
template <class F>
void forEachNode(int extent, double step, F&& f) {
    // For an extent of 100 and a step of 30 the centre is 50 and one whole step fits before it, so
    // the nodes fall on 20, 50 and 80.
    const double centre = extent / 2.0;
    const double first = centre - std::floor(centre / step) * step;
    for (long k = 0;; ++k) {
        // Multiplying from the first node, instead of adding the step again and again, keeps
        // rounding errors from piling up along a fractional step.
        const double v = first + k * step;
        if (v >= extent) break;
        f(int(std::floor(v)));
    }
}

void drawOnCurrent(bool cover, int16_t size) {
    if (size < 1) return;
    modGlobal::Canvases* window = modGlobal::WindowCanvases();
    modGlobal::MenusAndTitle* menus = modGlobal::WindowMenus();
    if (!window || !menus) return;
    platform::DrawingSurface* canvas =
        cover ? window->CoverCanvas(modGlobal::iCurCover) : window->PageCanvas(modGlobal::iCurPage);
    if (!canvas) return;
    // The returns above come before this call, so none of them leaves the window busy.
    menus->SetBusy(true);
    DrawGridOn(*canvas, size, cover ? modGlobal::fZoomCvr : modGlobal::fZoom);
    menus->SetBusy(false);
}

} // namespace

void DrawGridOn(platform::DrawingSurface& canvas, int16_t size, double zoom) {
    if (size < 1 || !std::isfinite(zoom) || zoom <= 0) return;
    QWidget* w = canvas.SurfaceWidget();
    if (!w || w->width() <= 0 || w->height() <= 0) return;
    // size x twips per pixel x zoom twips is size x zoom pixels either way; at least a pixel, so that
    // the loops stay bounded.
    const double step = std::max(1.0, size * zoom);
    const QColor back = platform::ToQColor(canvas.BackColorValue());
    const bool dark = back.red() < 0x50 && back.green() < 0x50 && back.blue() < 0x50;
    const QColor ink = dark ? QColor(Qt::white) : QColor(Qt::black);
    const int width = w->width(), height = w->height();
    QImage& layer = canvas.Layer();
    // Drops the arms of a plus that stick out past the widget, such as x - 1 at column 0.
    const auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) layer.setPixelColor(x, y, ink);
    };
    forEachNode(height, step, [&](int y) {
        forEachNode(width, step, [&](int x) {
            plot(x, y);
            plot(x - 1, y);
            plot(x + 1, y);
            plot(x, y - 1);
            plot(x, y + 1);
        });
    });
    w->update();
}

void DrawGrid(int16_t size) { drawOnCurrent(false, size); }
void DrawGridCvr(int16_t size) { drawOnCurrent(true, size); }

} // namespace modVendaroExtra
