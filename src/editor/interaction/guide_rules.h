#pragma once
// The guide lines of a drag, as pure functions: while an object moves or is resized, four lines follow
// its edges across the page or cover part and light up where an edge lies within two pixels of an
// edge of another object; on the release of a direct drag with "Autosnap" ticked the object jumps
// onto those edges (the caller clamps it afterwards, and the clamp has the last word).
//
// At the press the caller collects the other objects' edges once (CollectEdges); every move asks
// FindHits and GuideLinesOf; the release asks SnapToHits. Rectangles are twips of the canvas the
// objects stand on; edges are compared in whole pixels.

#include "canvas/frame_clamps.h"

#include <array>
#include <cstdint>
#include <vector>

namespace guiderules {

// An object of the shown page or cover part that may give edges. The held object itself gives none:
// it lies inside the selection frame, whose own edges are the ones that move.
struct Candidate {
    frameclamps::Rect rect;
    bool visible = true;
    bool held = false;
};

// Pixel edges of the collected objects, one entry per object in every list, in visiting order.
struct Edges {
    std::vector<int32_t> left, top, right, bottom;
};
Edges CollectEdges(const std::vector<Candidate>& objects, int twipsPerPixelX, int twipsPerPixelY);

// The entry each edge of the moving rectangle matched in each list, 0 for none. Within a list the
// first entry within the tolerance wins, not the nearest; one at 0 or below ends the search as no hit.
struct Hits {
    int32_t topTop = 0, bottomTop = 0, leftLeft = 0, rightLeft = 0;
    int32_t topBottom = 0, bottomBottom = 0, leftRight = 0, rightRight = 0;
    bool operator==(const Hits&) const = default;
};
inline constexpr int kGuideTolerance = 2; // pixels
Hits FindHits(const frameclamps::Rect& r, const Edges& edges, int twipsPerPixelX, int twipsPerPixelY,
              int tolerance = kGuideTolerance);

// The two colours (0xBBGGRR) of the lines on a back colour: red, or blue on a pure red page, for a
// line without a hit; green, or blue on a pure green page, for a line with one.
struct GuideColors {
    int32_t normal = 0, hit = 0;
    bool operator==(const GuideColors&) const = default;
};
GuideColors GuideColorsOn(int32_t backColor);

// The four lines, always shown: top, bottom, left, right. A horizontal line's position is its top, a
// vertical one's its left, twips; the bottom and right lines lie on the last pixel inside the object.
struct GuideLine {
    double position = 0;
    int32_t color = 0;
    bool operator==(const GuideLine&) const = default;
};
std::array<GuideLine, 4> GuideLinesOf(const frameclamps::Rect& r, const Hits& hits, const GuideColors& colors,
                                      int twipsPerPixelX, int twipsPerPixelY);

// The rectangle moved onto its hits, its size kept; unchanged with Autosnap off. One hit per axis
// decides, the first of: its bottom on a bottom, its top on a bottom, its bottom on a top, its top on
// a top (across: right on a right, left on a right, right on a left, left on a left). So an object
// whose top meets one bottom and whose bottom meets another's top snaps by its top.
frameclamps::Rect SnapToHits(const frameclamps::Rect& r, const Hits& hits, bool autosnap, int twipsPerPixelX,
                             int twipsPerPixelY);

} // namespace guiderules
