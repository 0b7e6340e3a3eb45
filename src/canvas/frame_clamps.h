#pragma once
// Where a frame may stand on a page or cover part so that the printed product comes out right: the
// rules as pure functions of a rectangle and the measures of its page or part. The canvas's callers
// (insertions) and the interaction's wrappers (drops, the selection frame's commit, turned texts) all
// come here, so pages and cover parts share one rule engine and differ only in their measures.
//
// Two coordinate spaces: frames on screen in twips of their canvas (at any zoom: the margins are
// taken from the part's present size), elements of the documents in layout units.

#include "document/album_spec.h"

#include <cstdint>
#include <optional>

namespace frameclamps {

// A frame on its canvas, twips.
struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Texts keep clear of the trim; pictures are pulled onto an edge or pushed clear of it; turned
// pictures only move, their size is never stepped.
enum class FrameKind { Text, Picture, RotatedPicture };

// Which margin rules a page or cover part gets, in millimetres of the product.
struct Margins {
    bool apply = false;              // false: the frame is only kept inside
    int16_t edgeMM = 0;              // the edge distance (the bleed on pages)
    int16_t widthMM = 0, heightMM = 0; // the page or part, bleed included
    bool openLeft = false, openRight = false; // a spread album's edges that run on to the facing page
};

// Page n of an album: folded cards are only kept inside; in spread albums of single-width formats the
// left edge of an even page and the right edge of an odd page are open.
Margins PageMargins(const modGlobal::AlbumSpec& album, int page);
// A cover part of widthMM x heightMM: only spread covers get margins, at their edge distance iCoverEdgeMM.
Margins CoverMargins(const modGlobal::AlbumSpec& album, int16_t widthMM, int16_t heightMM);

// The measures of a canvas: inner size (sw, sh), outer size (ow, oh), and the k-fold edge distance
// in twips for k = 1 to 4 (bx[k], by[k]; multiples formed on the millimetres first).
struct FrameMeasures {
    double sw = 0, sh = 0, ow = 0, oh = 0;
    bool margins = false;
    bool openLeft = false, openRight = false;
    double bx[5] = {}, by[5] = {};
};
FrameMeasures MeasuresOf(double sw, double sh, double ow, double oh, const Margins& m);

// The frame where the rules put it; always inside the page or part (a frame larger than it is
// scaled down with its proportions kept, as elements are).
Rect ClampFrame(Rect r, FrameKind kind, const FrameMeasures& m);

// An element of a document, layout units.
struct ElementRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ElementRect&) const = default;
};

// The page or cover part in layout units and its edge distance (bw[k], bh[k] for k = 1, 2).
struct ElementMeasures {
    int32_t width = 0, height = 0;
    bool margins = false;
    bool openLeft = false, openRight = false;
    double bw[3] = {}, bh[3] = {};
};
ElementMeasures ElementMeasuresOf(int32_t width, int32_t height, const Margins& m);

// The element where the rules put it, in whole layout units: scaled down with its aspect kept when it
// is larger than the page, then kept inside, then (with margins) a text kept clear of the trim and
// anything else pulled onto or pushed clear of the edges.
ElementRect ClampElement(ElementRect r, bool text, const ElementMeasures& m);

// An element as its attributes read: an empty one did not read as a 32-bit whole number.
struct ElementReading {
    std::optional<int32_t> left, top, width, height;
};
// The same rules where a test cannot read its attribute: it runs the rule it guards, as if it had
// held. An unreadable WIDTH becomes the page's width and an unreadable HEIGHT its height, the other
// size divided by the last ratio taken (none yet: left as it is); an unreadable LEFT or TOP becomes 0.
// Every value of the result is a number to write.
ElementRect ClampElementAsRead(const ElementReading& in, bool text, const ElementMeasures& m);

// The measures of the current album's page iCurPage or cover part iCurCover drawn at twipsPerUnit
// (the fit scale times the zoom): the part's layout size at that scale, not its canvas, which
// takes whole pixels and so ends up to a pixel inside or beyond the part's edge.
FrameMeasures CurrentPageMeasures(double twipsPerUnit);
FrameMeasures CurrentCoverMeasures(double twipsPerUnit);

} // namespace frameclamps
