#pragma once
// The snapping grid over the page or cover part being edited: its lattice as pure functions of the
// canvas's size in twips, the grid size and the view's zoom, shared by the drawing and the snap, so
// that a held object lands on the nodes the user sees (the canvas's own twips: neither the viewport's
// scroll nor the fit scale enters).

#include <cstdint>
#include <vector>

namespace platform {
class DrawingSurface;
}

namespace gridgeometry {

// One axis of the lattice, twips of the canvas: nodes at origin + k x step for every whole k.
struct Axis {
    float step = 0;   // grid size x twips per pixel x zoom
    float origin = 0; // the rounded half of the canvas's extent modulo the rounded step
    int32_t roundedStep = 0;
    bool valid() const { return roundedStep >= 1; }
};
// No lattice (roundedStep 0) for a grid size below 1 or one whose twips leave the 16-bit range.
Axis AxisOf(int gridSize, int twipsPerPixel, float zoom, double extentTwips);

// An edge moved to the nearest node and an extent rounded to whole steps (half to even either way).
float SnapEdge(double edge, const Axis& a);
float SnapExtent(double extent, const Axis& a);

// The marks of the drawn lattice: a dot at each node, dashes along the columns and rows at about a
// quarter, a half and three quarters of the canvas, a plus where those cross.
enum class Mark { Dot, VerticalDash, HorizontalDash, Plus };
struct Node {
    float x = 0, y = 0;
    Mark mark = Mark::Dot;
};
std::vector<Node> NodesOf(double scaleWidth, double scaleHeight, const Axis& x, const Axis& y);

// True when marks on this back colour (0xBBGGRR) are drawn white: red, green and blue each below 0x50.
bool WhiteMarksOn(int backColor);

} // namespace gridgeometry

class CanvasSide;

namespace modVendaroExtra {

// The grid of size pixels at zoom 1 drawn into the persistent layer of the canvas of the part the
// side shows, at the side's zoom, then shown; the window showing the side is busy meanwhile and
// repaints the part (CanvasSide::window). Nothing for a size below 1 or a part without a canvas. The
// caller clears the canvas when an old grid must go.
void DrawGrid(CanvasSide& side, int16_t size);

// The grid on one canvas at a zoom (what both draw).
void DrawGridOn(platform::DrawingSurface& canvas, int16_t size, double zoom);

} // namespace modVendaroExtra
