/*
 * Compares rectangle edges as whole pixels and turns the matches into line colours and a snapped
 * position. Data passes through plain values: the collected edges feed the hits, and the hits feed
 * both the lines and the snap. Nothing is kept between calls, so the caller must hold the edges
 * and hits for as long as a drag needs them.
 */
#include "editor/interaction/guide_rules.h"

#include "platform/strings.h"

#include <cstdlib>

namespace guiderules {

using platform::RoundEven;

namespace {

// At 15 twips per pixel, 1000 twips are 66.67 and become pixel 67. A scale of zero or below gives
// 0 instead of a division by it.
int32_t Pixels(double twips, int twipsPerPixel) { return twipsPerPixel > 0 ? RoundEven(twips / twipsPerPixel) : 0; }

// With a tolerance of 2, edge 100 against the list 98, 100 returns 98, although the second entry
// fits exactly; the order of the list therefore matters.
int32_t FirstMatch(int32_t edge, const std::vector<int32_t>& list, int tolerance) {
    for (const int32_t entry : list)
        if (std::abs(edge - entry) <= tolerance) return entry > 0 ? entry : 0;
    return 0;
}

constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

} // namespace

Edges CollectEdges(const std::vector<Candidate>& objects, int tx, int ty) {
    Edges e;
    for (const Candidate& c : objects) {
        // Skipping the whole object, not single edges, keeps the four lists equally long.
        if (!c.visible || c.held) continue;
        e.left.push_back(Pixels(c.rect.left, tx));
        e.top.push_back(Pixels(c.rect.top, ty));
        e.right.push_back(Pixels(c.rect.left + c.rect.width, tx));
        e.bottom.push_back(Pixels(c.rect.top + c.rect.height, ty));
    }
    return e;
}

Hits FindHits(const frameclamps::Rect& r, const Edges& edges, int tx, int ty, int tolerance) {
    const int32_t left = Pixels(r.left, tx), right = Pixels(r.left + r.width, tx);
    const int32_t top = Pixels(r.top, ty), bottom = Pixels(r.top + r.height, ty);
    Hits h;
    h.leftLeft = FirstMatch(left, edges.left, tolerance);
    h.rightLeft = FirstMatch(right, edges.left, tolerance);
    h.topTop = FirstMatch(top, edges.top, tolerance);
    h.bottomTop = FirstMatch(bottom, edges.top, tolerance);
    h.leftRight = FirstMatch(left, edges.right, tolerance);
    h.rightRight = FirstMatch(right, edges.right, tolerance);
    h.topBottom = FirstMatch(top, edges.bottom, tolerance);
    h.bottomBottom = FirstMatch(bottom, edges.bottom, tolerance);
    return h;
}

GuideColors GuideColorsOn(int32_t backColor) {
    return {backColor == kRed ? kBlue : kRed, backColor == kGreen ? kBlue : kGreen};
}

std::array<GuideLine, 4> GuideLinesOf(const frameclamps::Rect& r, const Hits& h, const GuideColors& colors, int tx,
                                      int ty) {
    // Either list is enough to light a line: the top line takes the hit colour for a match with
    // another object's top or with its bottom.
    const auto color = [&](int32_t a, int32_t b) { return a > 0 || b > 0 ? colors.hit : colors.normal; };
    return {{
        {r.top, color(h.topTop, h.topBottom)},
        {r.top + r.height - ty, color(h.bottomTop, h.bottomBottom)},
        {r.left, color(h.leftLeft, h.leftRight)},
        {r.left + r.width - tx, color(h.rightLeft, h.rightRight)},
    }};
}

// Hits are pixels and are turned back into twips here. At 15 twips per pixel, a bottom hit on 100
// with a height of 300 gives a top of 1500 - 300 = 1200.
frameclamps::Rect SnapToHits(const frameclamps::Rect& r, const Hits& h, bool autosnap, int tx, int ty) {
    if (!autosnap) return r;
    frameclamps::Rect s = r;
    // Applied in this order, a later hit on the same axis replacing an earlier one.
    const auto top = [&](int32_t hit, bool byBottom) {
        if (hit > 0) s.top = double(hit) * ty - (byBottom ? s.height : 0);
    };
    const auto left = [&](int32_t hit, bool byRight) {
        if (hit > 0) s.left = double(hit) * tx - (byRight ? s.width : 0);
    };
    // Each call computes the position from its hit and the unchanged size, not from the result of
    // the call before, so hits never add up and reordering these lines changes which one wins.
    top(h.topTop, false);
    top(h.bottomTop, true);
    left(h.leftLeft, false);
    left(h.rightLeft, true);
    top(h.topBottom, false);
    top(h.bottomBottom, true);
    left(h.leftRight, false);
    left(h.rightRight, true);
    return s;
}

} // namespace guiderules
