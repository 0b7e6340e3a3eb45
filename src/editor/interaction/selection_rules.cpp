/*
 * Converts canvas measures to layout units and answers the small questions of putting an object
 * back. Input without a usable answer gives nullopt, a zero SlotPlace or Relayout::None.
 */
#include "editor/interaction/selection_rules.h"

#include "platform/strings.h"

#include <cmath>
#include <limits>

namespace selectionrules {

std::optional<int32_t> ToUnits(double twips, double fResz, double zoom) {
    if (fResz == 0 || zoom == 0) return std::nullopt;
    const double units = twips / fResz / zoom;
    // Tested before rounding, so that NaN, infinity and values beyond 32 bits never reach the
    // conversion.
    if (!std::isfinite(units) || std::fabs(units) > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return platform::RoundEven(units);
}

std::optional<UnitRect> ToUnits(double left, double top, double width, double height, double fResz, double zoom) {
    const auto l = ToUnits(left, fResz, zoom), t = ToUnits(top, fResz, zoom);
    const auto w = ToUnits(width, fResz, zoom), h = ToUnits(height, fResz, zoom);
    // One failing measure voids the whole rectangle.
    if (!l || !t || !w || !h) return std::nullopt;
    return UnitRect{*l, *t, *w, *h};
}

SlotPlace PlaceOfSlot(int index, int perPart) {
    if (perPart <= 0 || index <= 0) return {};
    // With 4 per part, slot 6 gives part 5 / 4 + 1 = 2 and rank 5 % 4 + 1 = 2.
    return {(index - 1) / perPart + 1, (index - 1) % perPart + 1};
}

Relayout RelayoutOf(const QString& rotation, int32_t storedWidth, int32_t storedHeight, int32_t width, int32_t height) {
    // Angles are compared as text, so 90.0 matches nothing and gives None.
    if (rotation == QLatin1String("0")) return storedWidth != width ? Relayout::Upright : Relayout::None;
    if (rotation == QLatin1String("180") || rotation == QLatin1String("-180"))
        return storedWidth != width ? Relayout::Turned : Relayout::None;
    for (const char* quarter : {"90", "-90", "270", "-270"})
        if (rotation == QLatin1String(quarter)) return storedHeight != height ? Relayout::Turned : Relayout::None;
    return Relayout::None;
}

TwipsRect InsideBorder(const TwipsRect& r, int b, int tx, int ty) {
    return {r.left + b * tx, r.top + b * ty, r.width - 2.0 * b * tx, r.height - 2.0 * b * ty};
}

} // namespace selectionrules
