/*
 * Turns a handle and the pointer's travel into a rectangle, shapes it by ratio or grid, judges the
 * resulting size and inverts the box of a turned frame. MovesOf reduces an edge to four flags, so
 * the proposal, the corner test and the shaping agree on which sides are dragged. Nothing is
 * stored here: the held ratio and the last accepted rectangle belong to the caller and are updated
 * through the references passed to AdjustSizingRect and Settle. Dragging works in pixels, judging
 * and settling in twips, so the caller converts between the two.
 */
#include "editor/interaction/sizing_rules.h"

#include "platform/files.h"
#include "platform/strings.h"

#include <algorithm>
#include <cmath>

namespace sizingrules {

using platform::RoundEven;

namespace {

// At most one of left and right is set, and at most one of top and bottom; the code below relies
// on the opposite side standing still.
struct Moves {
    bool left = false, top = false, right = false, bottom = false;
};

Moves MovesOf(Edge e) {
    switch (e) {
    case Edge::Left: return {true, false, false, false};
    case Edge::Right: return {false, false, true, false};
    case Edge::Top: return {false, true, false, false};
    case Edge::Bottom: return {false, false, false, true};
    case Edge::TopLeft: return {true, true, false, false};
    case Edge::TopRight: return {false, true, true, false};
    case Edge::BottomLeft: return {true, false, false, true};
    case Edge::BottomRight: return {false, false, true, true};
    }
    return {};
}

// The lattice is in twips, so the pixel edge goes there and back: at 15 twips per pixel, edge 47
// is 705, and a nearest line at 600 gives pixel 40.
int32_t SnapPixel(int32_t edge, const gridgeometry::Axis& axis, int twipsPerPixel) {
    if (!axis.valid() || twipsPerPixel <= 0) return edge;
    return RoundEven(gridgeometry::SnapEdge(double(edge) * twipsPerPixel, axis) / twipsPerPixel);
}

} // namespace

std::optional<Edge> EdgeOfHandle(int handle) {
    // This order differs from the one in Edge, so a handle number cannot simply be cast to an
    // Edge.
    static constexpr Edge kClockwise[] = {Edge::TopLeft,     Edge::Top,    Edge::TopRight,   Edge::Right,
                                          Edge::BottomRight, Edge::Bottom, Edge::BottomLeft, Edge::Left};
    if (handle < 0 || handle > 7) return std::nullopt;
    return kClockwise[handle];
}

bool IsCorner(Edge e) {
    const Moves m = MovesOf(e);
    return (m.left || m.right) && (m.top || m.bottom);
}

PixelRect ProposedRect(Edge e, const PixelRect& atPress, int32_t dx, int32_t dy) {
    const Moves m = MovesOf(e);
    PixelRect r = atPress;
    // Travel counts from the press, so errors do not add up over moves. With left 100, right 300
    // and dx 250 the edge stops at 300, leaving width 0.
    if (m.left) r.left = std::min(atPress.left + dx, atPress.right);
    if (m.right) r.right = std::max(atPress.right + dx, atPress.left);
    if (m.top) r.top = std::min(atPress.top + dy, atPress.bottom);
    if (m.bottom) r.bottom = std::max(atPress.bottom + dy, atPress.top);
    return r;
}

PixelRect AdjustSizingRect(Edge e, PixelRect r, KeepRatio& ratio, const SizingGrid& grid) {
    // Both sizes are those of the proposal; the derived edges below use them, not the changed
    // rectangle.
    const int32_t w = r.Width(), h = r.Height();
    const bool corner = IsCorner(e);
    // The ratio of this proposal, taken before anything moves.
    if (h != 0 && (corner ? ratio.value == 0 : !grid.on)) ratio.value = float(double(w) / h);
    const Moves m = MovesOf(e);
    if (grid.on) {
        if (m.top) r.top = SnapPixel(r.top, grid.y, grid.twipsPerPixelY);
        if (m.bottom) r.bottom = SnapPixel(r.bottom, grid.y, grid.twipsPerPixelY);
        if (m.left) r.left = SnapPixel(r.left, grid.x, grid.twipsPerPixelX);
        if (m.right) r.right = SnapPixel(r.right, grid.x, grid.twipsPerPixelX);
        return r;
    }
    if (!corner) return r;
    const double k = ratio.value;
    if (m.top) {
        // The height follows the pointer; the width is derived.
        if (m.left) r.left = RoundEven(r.right - k * h);
        else r.right = RoundEven(r.left + k * h);
    } else if (k != 0) {
        // With k 1.5 and a width of 300 the bottom lands 200 below the top. k is still 0 if the
        // proposal had no width or height to form a ratio from, and the proposed bottom then
        // stays.
        r.bottom = RoundEven(r.top + w / k);
    }
    return r;
}

std::optional<double> PrintResolution(int32_t pixels, double twips, const PrintAxis& axis) {
    // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
    if (pixels <= 0 || !(axis.zoom > 0) || !(axis.viewTwips > 0)) return std::nullopt;
    // 2000 twips at zoom 0.5 on a view of 8000 twips that prints 200 mm wide come to 100 mm.
    const double mm = axis.millimetres * twips / axis.zoom / axis.viewTwips;
    if (!(mm > 0) || !std::isfinite(mm)) return std::nullopt;
    // Negating around floor rounds up: 1001 pixels over 100 mm are 254.254 dpi and count as 255.
    return -std::floor(-(pixels / mm) * 25.4);
}

Verdict ProposeRect(const SizeProposal& p) {
    // The limit itself is refused: at 15 twips per pixel a width of exactly 150 fails.
    if (!(p.width > 10.0 * p.twipsPerPixelX && p.height > 10.0 * p.twipsPerPixelY)) return Verdict::Refuse;
    if (p.picture && p.picture->pixels) {
        const PictureFloor& f = *p.picture;
        // Only growth lowers the resolution: a picture already below the floor may still be made
        // smaller, and an axis that keeps its size is not held to it. The hold lies on whole pixels
        // and may round one taller or wider than the frame it holds: that pixel is no growth.
        const auto keeps = [&](int32_t pixels, double size, double previous, double pixel, const PrintAxis& axis) {
            if (size <= previous + pixel) return true;
            const std::optional<double> dpi = PrintResolution(pixels, size, axis);
            // A resolution that cannot be formed does not block the resize.
            return !dpi || *dpi >= f.dpi;
        };
        if (!keeps(f.pixels->width, p.width, f.previousWidth, p.twipsPerPixelX, f.across) ||
            !keeps(f.pixels->height, p.height, f.previousHeight, p.twipsPerPixelY, f.down))
            return Verdict::Refuse;
    }
    return p.text ? Verdict::FitText : Verdict::Accept;
}

frameclamps::Rect Settle(bool accepted, const frameclamps::Rect& proposed, AcceptedRect& last) {
    if (accepted) {
        // Only the record is rounded: a width of 1500.5 is returned as it is but recorded as 1500,
        // which a later refusal gives back.
        last = {RoundEven(proposed.left), RoundEven(proposed.top), RoundEven(proposed.width), RoundEven(proposed.height)};
        return proposed;
    }
    return {double(last.left), double(last.top), double(last.width), double(last.height)};
}

UnturnedSize UnturnedSizeOf(double angle, double W, double H, const TurnedBefore& before, Typed typed) {
    UnturnedSize u;
    if (!std::isfinite(angle)) return u;
    const int32_t n = RoundEven(angle);
    const double x = angle;
    if (n % 180 == 0) return {RoundEven(W), RoundEven(H)};
    // Multiples of 180 have already returned, so this catches the odd quarter turns, where width
    // and height trade places.
    if (n % 90 == 0) return {RoundEven(H), RoundEven(W)};
    const double fw = before.frameWidth, fh = before.frameHeight;
    if (n % 45 == 0) {
        // The box of a diagonal turn is square whatever the frame's proportions: keep them.
        if (typed == Typed::Width) {
            // A frame of 1000 by 600 whose box goes from 1200 to a typed 1500 becomes 1250 by 750.
            if (before.boxWidth != 0) u.width = RoundEven(fw * W / before.boxWidth);
            if (fw != 0) u.height = RoundEven(fh * u.width / fw);
        } else if (typed == Typed::Height) {
            if (before.boxHeight != 0) u.height = RoundEven(fh * H / before.boxHeight);
            if (fh != 0) u.width = RoundEven(fw * u.height / fh);
        } else if (std::sqrt(2.0) * W - fh > 0) {
            // The box side is (w + h) / sqrt 2, so taking the old height from sqrt 2 * W leaves a
            // width: W 1200 and height 600 give 1097.
            u.width = RoundEven(std::sqrt(2.0) * W - fh);
            if (fw != 0) u.height = RoundEven(fh * u.width / fw);
        }
        return u;
    }
    // The box relation W = w cos + h sin, H = w sin + h cos inverted (w and h change roles in the
    // second and fourth quadrants).
    const double theta = std::abs((n % 90) * 3.14159265358979 / 180);
    const double t = std::tan(theta), s = std::sin(theta), c = std::cos(theta);
    // d is the first unknown times sin, so p and q are the two sides. At 30 degrees a box of 1116
    // by 933 gives d about 500, p about 1000 and q about 500. The early returns keep both divisors
    // from being 0.
    const double d = (W / t - H) / (1 / (t * t) - 1);
    const double p = d / s, q = (H - d) / c;
    const bool firstOrThird = (0 < x && x < 90) || (180 < x && x < 270);
    const bool secondOrFourth = (90 < x && x < 180) || (270 < x && x < 360);
    if (firstOrThird) {
        if (p > 0) u.width = RoundEven(p);
        if (q > 0) u.height = RoundEven(q);
    } else if (secondOrFourth) {
        if (q > 0) u.width = RoundEven(q);
        if (p > 0) u.height = RoundEven(p);
    }
    return u;
}

std::optional<QString> PicturePathOf(const QString& albumFolder, const QString& entry) {
    // The part before the first bar, or the whole entry when it has none.
    const QString file = entry.section(u'|', 0, 0);
    const QString path = platform::ConfinedPath(albumFolder, file);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

} // namespace sizingrules
