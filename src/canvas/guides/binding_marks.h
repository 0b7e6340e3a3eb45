// The geometry of the binding marks: which hole shapes a product loads, and where its holes, rivets
// and labels lie on a page or a cover part. Plain arithmetic on the album facts and the size of the
// view, so that the layer showing the marks and its tests share one answer.
#pragma once

#include "document/album_spec.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace guides {

// The album facts the binding marks depend on: the album specification, and for a cover part the
// part's size that the main window sets when it opens it.
struct BindingFacts {
    modGlobal::AlbumSpec albumSpec;
    int16_t iCoverWidthMM = 0;
    int16_t iCoverHeightMM = 0;
};

enum class HoleShape { Rectangle, Oval };

// The hole elements a product loads after the template (element 0), in loading order.
struct HoleSet {
    HoleShape shape = HoleShape::Oval;
    std::vector<int> indices;
};

HoleSet LoadHoles(const BindingFacts& facts);

// How a mark joins the holes frame's region.
enum class MarkCut {
    Rectangle,  // its bounds
    Ellipse,    // the ellipse in its bounds, one pixel larger to the right and bottom
    Inset,      // its bounds one pixel smaller on every side (the labels)
};

// A placed mark in twips of the page or cover part: the place is whole twips (halves to even), the
// size keeps the fraction the control holds.
struct Mark {
    int index = 0;  // element of the hole or rivet array; 0 for a label
    int32_t left = 0;
    int32_t top = 0;
    double width = 0;
    double height = 0;
    MarkCut cut = MarkCut::Rectangle;
};

// A region box in pixels, right and bottom exclusive as the region calls take them.
struct PixelBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool ellipse = false;
    bool operator==(const PixelBox&) const = default;
};

PixelBox RegionBox(const Mark& mark, int twipsPerPixelX, int twipsPerPixelY);

enum class CoverLabel { None, Barcode, CoverNumber };

struct BindingMarks {
    bool drawn = false;        // false: the view keeps its marks as they are
    bool frameShown = false;   // the holes frame is shown with the marks' region; else it stays hidden
    std::vector<Mark> holes;   // only the holes a layout places, in placing order
    std::vector<Mark> rivets;
    CoverLabel labelKind = CoverLabel::None;
    std::optional<Mark> label;
};

// The marks of page iPage (from 1) shown in a page box of width W and height H twips.
BindingMarks PageBindingMarks(const BindingFacts& facts, double W, double H, int iPage);

// The marks of cover part iCvr (1 to 4; 0 is none) shown in a box of SW x SH twips. The rivets of a
// riveted cover need the part's millimetres: a part the catalogue gives no size has none.
BindingMarks CoverBindingMarks(const BindingFacts& facts, double SW, double SH, int iCvr);

} // namespace guides
