#pragma once
// The rules of resizing the held object from its grab handles, as pure functions, so that the
// selection frame's handlers only read controls, call these and apply the result.
//
// One pointer move of a handle drag runs, in this order:
//   ProposedRect      the rectangle with the edges opposite the handle fixed;
//   AdjustSizingRect  corners keep the frame's proportions, or the dragged edges go to the grid;
//   ProposeRect       the held object accepts the size or refuses it (minimum size, a picture's
//                     print resolution; a text's fit is then asked by the caller);
//   Settle            what the selection frame shows: the new rectangle, recorded as the last
//                     accepted one, or the last accepted one put back, position included.
// Typed sizes and the popup's size commands enter at ProposeRect. A turned picture frame is checked
// on its unturned size (UnturnedSizeOf) rather than on its box.
//
// Units: the drag works in whole pixels of the canvas the frame stands on (its twips divided by the
// twips per pixel of the axis), as the pointer does; the grid is the lattice drawn on that canvas
// (gridgeometry, twips), so a dragged edge lands on a drawn node. Sizes checked by ProposeRect and
// the accepted rectangle are twips.

#include "canvas/frame_clamps.h"
#include "canvas/grid.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace sizingrules {

// The edge or corner a handle drag moves.
enum class Edge { Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// Handles 0 to 7 run clockwise from the top-left corner (corners at even indices); none outside.
std::optional<Edge> EdgeOfHandle(int handle);
bool IsCorner(Edge e);

// A rectangle of whole canvas pixels.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// The rectangle at the press with the dragged edges moved by the pointer's travel since the press
// and the opposite edges fixed. A dragged edge stops at the fixed one: the frame never turns inside
// out (the minimum size refuses such a rectangle anyway).
PixelRect ProposedRect(Edge e, const PixelRect& atPress, int32_t dx, int32_t dy);

// Width over height that corner drags hold; 0 holds none. Cleared at every pick-up; kept across the
// drags of one hold.
struct KeepRatio {
    float value = 0;
};

// Grid snapping for sizing: on when the user ticked it; x and y are the lattice of the canvas being
// edited (AxisOf with its grid size, zoom and extent). An invalid lattice (grid size 0) leaves every
// edge where it was proposed.
struct SizingGrid {
    bool on = false;
    gridgeometry::Axis x{}, y{};
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// The proposal shaped for the drag of e. Grid off: a side drag keeps its rectangle and records its
// proportions for later corner drags; a corner drag holds the recorded ratio (recording its own
// proposal's when none is held): the width follows from the height at the top corners, the height
// from the width at the bottom ones. Grid on: the dragged edges go to the nearest grid line, and
// only a corner drag with no ratio held records one. New edges are rounded half to even.
PixelRect AdjustSizingRect(Edge e, PixelRect proposed, KeepRatio& ratio, const SizingGrid& grid);

// One axis of the printed product on screen: its size in millimetres (bleed included), the side's
// zoom and the shown extent at zoom 1 in twips.
struct PrintAxis {
    double millimetres = 0, zoom = 0, viewTwips = 0;
};

// Dots per inch of `pixels` printed over `twips` of the screen, rounded up; none when the size on
// print cannot be formed (no pixels, no extent, a zoom or view of 0).
std::optional<double> PrintResolution(int32_t pixels, double twips, const PrintAxis& axis);

struct PixelSize {
    int32_t width = 0, height = 0;
};

// What a frame holding a picture needs for its resolution floor. `pixels` is the picture's size from
// its file header, none when the header could not be read (which never blocks a resize); `previous`
// is the frame's size before this change (twips), so that a size which does not enlarge an axis is
// not held to the floor on that axis.
struct PictureFloor {
    std::optional<PixelSize> pixels;
    PrintAxis across, down;
    int dpi = 0;
    double previousWidth = 0, previousHeight = 0;
};

// A new size of the held object, twips: the selection frame's inner size, or a turned frame's
// unturned size. `text` when the held object is a text with a fit check (not an empty text).
struct SizeProposal {
    double width = 0, height = 0;
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    std::optional<PictureFloor> picture{};
    bool text = false;
};

enum class Verdict {
    Refuse,  // put the last accepted rectangle back
    Accept,  // give the held controls the new size and record it
    FitText, // the size passed; accept it when the text's fit check passes, else refuse
};

// More than ten pixels each way; for a frame with a picture, on each axis a print resolution of at
// least the floor or no growth on that axis. A text passes on to its fit check only after the minimum,
// so a refused size never reaches (and resizes) the text.
Verdict ProposeRect(const SizeProposal& p);

// The last accepted rectangle of the selection frame, whole twips.
struct AcceptedRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const AcceptedRect&) const = default;
};
// The selection frame's rectangle after a verdict: an accepted proposal is recorded (each value
// rounded half to even) and stays; a refused one gives the last accepted rectangle back, its left and
// top too, so a handle drag that moved the frame's corner springs back whole.
frameclamps::Rect Settle(bool accepted, const frameclamps::Rect& proposed, AcceptedRect& last);

// A turned frame whose box (the selection frame, W x H twips) was resized: the unturned size that
// draws as that box, 0 on an axis with no positive answer (the caller's minimum then refuses it).
// `angle` is the frame's turn in degrees. At the diagonal turns, where the square box cannot be
// inverted, the frame keeps its proportions: from a typed width or height its growth against the box
// before the change, else (a drag) from the box width against the frame's height before the change.
enum class Typed { None, Width, Height };
struct TurnedBefore {
    double frameWidth = 0, frameHeight = 0; // the unturned frame before this change, twips
    double boxWidth = 0, boxHeight = 0;     // its box before this change
};
struct UnturnedSize {
    int32_t width = 0, height = 0;
    bool operator==(const UnturnedSize&) const = default;
};
UnturnedSize UnturnedSizeOf(double angle, double boxWidth, double boxHeight, const TurnedBefore& before, Typed typed);

// The album-folder path of a frame's picture entry ("file|source"), for its header: none for an empty
// entry or a file part that would leave the folder.
std::optional<QString> PicturePathOf(const QString& albumFolder, const QString& entry);

} // namespace sizingrules
