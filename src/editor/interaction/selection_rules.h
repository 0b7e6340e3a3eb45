#pragma once
// The arithmetic of putting a held object back: layout units from canvas twips, where the held
// object's element lies, and whether a text must be laid out again. Pure, so tests check it alone.

#include <QString>

#include <cstdint>
#include <optional>

namespace selectionrules {

// A twips measure in layout units: divided by fResz, then by the side's zoom, rounded once (halves
// to even). None when either scale is 0.
std::optional<int32_t> ToUnits(double twips, double fResz, double zoom);

struct UnitRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const UnitRect&) const = default;
};
std::optional<UnitRect> ToUnits(double left, double top, double width, double height, double fResz, double zoom);

// Slot i of `perPart` per page or cover part: the part (from 1) and the rank among its elements of
// the kind (from 1).
struct SlotPlace {
    int part = 0, rank = 0;
};
SlotPlace PlaceOfSlot(int index, int perPart);

// Whether a committed text is laid out again: at 0 and half turns when its width changed, at
// quarter turns when its height changed; never for any other ROTATION (a missing one included).
enum class Relayout { None, Upright, Turned };
Relayout RelayoutOf(const QString& rotation, int32_t storedWidth, int32_t storedHeight, int32_t width, int32_t height);

// A rectangle less a border of b pixels on every side (twips per pixel tx, ty).
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};
TwipsRect InsideBorder(const TwipsRect& r, int b, int tx, int ty);

} // namespace selectionrules
