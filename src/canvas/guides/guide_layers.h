#pragma once
// The two layers that show the guides and the binding marks over a page or cover-part canvas: the
// guide overlay (frmLines with its lines, outlines and the panel captions) and the holes frame with
// its hole, rivet and label controls. Each is cut by its window region to what it shows, so the
// canvas beneath keeps the mouse everywhere else; the main window's guide overlay takes the mouse
// nowhere (guide_overlay.cpp), so that a press or a drop on a line reaches the frame under it.
//
// The layers take their controls as sets, so that every window carrying them (the editor and the
// preview) is served by the same code; a control missing from a set is reported and its steps are
// skipped. The geometry comes from guide_lines.h and binding_marks.h.

#include "canvas/guides/binding_marks.h"
#include "canvas/guides/guide_lines.h"

#include <QRegion>

#include <functional>

namespace platform {
class Container;
class Frame;
class Guard;
class Image;
class Label;
class Line;
class PictureBox;
class Shape;
template <class T> class ControlArray;
} // namespace platform

namespace guides {

struct OverlaySet {
    platform::PictureBox* frmLines = nullptr;
    platform::ControlArray<platform::Line>* linLine = nullptr; // 0 to 8, inside frmLines
    platform::Shape* shpRounded = nullptr;
    platform::Shape* shpCircle = nullptr;
    platform::Label* lblFront = nullptr;
    platform::Label* lblBack = nullptr;
    platform::Label* lblRidge = nullptr;
    platform::Container* captionArea = nullptr; // where the captions go, under the canvas
};

struct MarkSet {
    platform::ControlArray<platform::Shape>* shpHole = nullptr; // 0 is the template
    platform::ControlArray<platform::Shape>* shpRevetten = nullptr;
    platform::Image* imgBarcode = nullptr;
    platform::Image* imgCvrNr = nullptr;
};

// The window region made of a layout's pieces, added and cut in order.
QRegion RegionOf(const std::vector<RegionPiece>& pieces);

// The region of the placed holes, rivets and label, in pixels of the holes frame.
QRegion RegionOf(const BindingMarks& marks, int twipsPerPixelX, int twipsPerPixelY);

// Lays the guide overlay over the canvas as the layout says and places the captions, measured from
// the canvas' corner wherever it lies in the caption area; `text` gives a
// caption key's text. Does nothing at all for a layout that keeps the overlay hidden but the hiding.
void ApplyGuides(OverlaySet& set, platform::PictureBox& canvas, const GuideLayout& layout,
                 const std::function<QString(const QString&)>& text, platform::Guard& g);

// Loads the hole shapes of the product into the holes frame, after the template (element 0) alone
// is loaded.
void LoadHoleShapes(MarkSet& set, platform::Frame& fraHoles, const BindingFacts& facts, platform::Guard& g);

// Shows the marks of a page (cover false) or cover part on the canvas, in the holes frame.
void ApplyMarks(MarkSet& set, platform::PictureBox& canvas, platform::Frame& fraHoles, const BindingMarks& marks,
                bool cover, int twipsPerPixelX, int twipsPerPixelY, platform::Guard& g);

} // namespace guides
