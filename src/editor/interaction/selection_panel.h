#pragma once
// What sits inside the selection frame besides the held object: the coordinate panel (six boxes in
// millimetres and the ratio, each with a small drawn icon) and the eight grab handles. The panel's
// places are a pure function, below; SelectionFrame (selection_frame.h) creates the controls.

#include <QRectF>

#include <array>

namespace selectionpanel {

// The cells in the order width, height, ratio (the left column) and left, right, top, bottom (the
// right column), each an icon with its box beside it.
enum Cell { Width, Height, Ratio, Left, Right, Top, Bottom, CellCount };
struct Place {
    QRectF icon, box;
};

// In twips of the frame, below and right of its top-left grab handle (`handle` twips square), with
// `gap` twips between any two of them; rows as high as the taller of icon and box.
std::array<Place, CellCount> Layout(double handle, double icon, double boxWidth, double boxHeight, double gap);

// The panel (`bounds`, its shown cells in twips of the frame) fits a frame of `size` when it keeps
// the same margin on the right and below as on the left and above.
bool FitsInside(const QSizeF& size, const QRectF& bounds);
// Where the panel's top-left corner goes on the canvas when the frame is too small for it: below the
// frame, above it when there is no room below, kept inside the canvas; `gap` twips from the frame.
QPointF OutsideOrigin(const QRectF& frame, const QSizeF& panel, const QSizeF& canvas, double gap);

} // namespace selectionpanel
