/*
 * Computes a zoomed alignment grid, snaps positions and lengths to it and draws its marks on a
 * canvas. AxisOf describes one direction by step and origin, and both the snapping functions and
 * NodesOf work from that description, so frames and marks share one lattice. DrawGrid draws on the
 * side's shown canvas, and DrawGridOn writes the pixels into the canvas's layer.
 */
#include "canvas/grid.h"

#include "app/startup_state.h"
#include "canvas/canvas_side.h"
#include "platform/strings.h"
#include "platform/ui/control.h"
#include "platform/ui/surface.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <limits>

namespace gridgeometry {

using platform::RoundEven;

Axis AxisOf(int gridSize, int twipsPerPixel, float zoom, double extentTwips) {
    const int twips = gridSize * twipsPerPixel;
    // Writing the test as !(zoom > 0) turns away NaN as well as zero and negative zooms.
    if (gridSize < 1 || twips > std::numeric_limits<int16_t>::max() || !(zoom > 0)) return {};
    Axis a;
    a.step = float(twips) * zoom;
    a.roundedStep = RoundEven(a.step);
    // Has to come before the remainder below, which divides by roundedStep.
    if (!a.valid()) return {};
    // Places a node on the middle of the extent when the step is whole: size 10 at 15 twips and
    // zoom 0.5 steps by 75, and 5000 % 75 puts the origin of a 10000 wide canvas at 50.
    a.origin = float(RoundEven(extentTwips / 2) % a.roundedStep);
    return a;
}

float SnapEdge(double edge, const Axis& a) {
    if (!a.valid()) return float(edge);
    // With origin 50 and step 75, an edge at 120 moves to 125.
    return float(a.origin + double(a.step) * RoundEven((edge - a.origin) / a.step));
}

float SnapExtent(double extent, const Axis& a) {
    if (!a.valid()) return float(extent);
    // A length has no origin: 190 becomes 225 with step 75, and anything under half a step becomes
    // 0.
    return a.step * float(RoundEven(float(extent) / a.step));
}

std::vector<Node> NodesOf(double scaleWidth, double scaleHeight, const Axis& x, const Axis& y) {
    std::vector<Node> nodes;
    if (!x.valid() || !y.valid()) return nodes;
    const int columns = int16_t(RoundEven(scaleWidth) / x.roundedStep);
    const int rows = int16_t(RoundEven(scaleHeight) / y.roundedStep);
    // A count too large for 16 bits can wrap to a negative one, which yields no nodes.
    if (columns < 0 || rows < 0) return nodes;
    const auto emphasised = [](int i, int count) { return i == count / 4 || i == count / 2 || i == count * 3 / 4; };
    nodes.reserve(size_t(columns + 1) * size_t(rows + 1));
    // Positions summed step by step, as the lattice has always been drawn.
    float py = y.origin;
    for (int i = 0; i <= rows; ++i, py += y.step) {
        float px = x.origin;
        for (int j = 0; j <= columns; ++j, px += x.step) {
            const bool column = emphasised(j, columns), row = emphasised(i, rows);
            const Mark mark = column && row ? Mark::Plus : column ? Mark::VerticalDash : row ? Mark::HorizontalDash : Mark::Dot;
            nodes.push_back({px, py, mark});
        }
    }
    return nodes;
}

bool WhiteMarksOn(int backColor) {
    const int r = backColor & 0xFF, g = (backColor >> 8) & 0xFF, b = (backColor >> 16) & 0xFF;
    // All three channels must be dark; pure blue still gets black marks.
    return r < 0x50 && g < 0x50 && b < 0x50;
}

} // namespace gridgeometry

namespace modVendaroExtra {

void DrawGrid(CanvasSide& side, int16_t size) {
    if (size < 1 || !side.canvas.Exists(side.shown)) return;
    if (side.window.setBusy) side.window.setBusy(true);
    DrawGridOn(side.canvas(side.shown), size, side.zoom);
    if (side.window.repaintShown) side.window.repaintShown();
    if (side.window.setBusy) side.window.setBusy(false);
}

void DrawGridOn(platform::DrawingSurface& canvas, int16_t size, double zoom) {
    using namespace gridgeometry;
    QWidget* w = canvas.SurfaceWidget();
    if (size < 1 || !w || w->width() <= 0 || w->height() <= 0) return;
    const int tx = modGlobal::iTwipsPerPixelX, ty = modGlobal::iTwipsPerPixelY;
    const double sw = canvas.ScaleWidth(), sh = canvas.ScaleHeight();
    const Axis ax = AxisOf(size, tx, float(zoom), sw), ay = AxisOf(size, ty, float(zoom), sh);
    const QRgb ink = WhiteMarksOn(canvas.BackColorValue()) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    QImage& layer = canvas.Layer();
    const QPoint origin = canvas.LayerOrigin();
    const int width = w->width(), height = w->height();
    // Each mark's pixels go where a point set at those twips goes: the canvas's own mapping, so that
    // the nodes and the frames snapped to them meet on the same pixels.
    const auto plot = [&](double x, double y) {
        const long px = std::lround(canvas.UnitsToPixelsX(x, true)), py = std::lround(canvas.UnitsToPixelsY(y, true));
        // The last nodes can lie past the edge, and the layer need not start at the widget's
        // corner, so both bounds are tested before writing.
        if (px >= 0 && py >= 0 && px < width && py < height && layer.valid(int(px) - origin.x(), int(py) - origin.y()))
            layer.setPixel(int(px) - origin.x(), int(py) - origin.y(), ink);
    };
    for (const Node& n : NodesOf(sw, sh, ax, ay)) {
        plot(n.x, n.y);
        if (n.mark == Mark::Plus || n.mark == Mark::HorizontalDash) {
            // One pixel in twips to either side makes a dash three pixels long.
            plot(n.x - tx, n.y);
            plot(n.x + tx, n.y);
        }
        if (n.mark == Mark::Plus || n.mark == Mark::VerticalDash) {
            plot(n.x, n.y - ty);
            plot(n.x, n.y + ty);
        }
    }
    w->update();
}

} // namespace modVendaroExtra
