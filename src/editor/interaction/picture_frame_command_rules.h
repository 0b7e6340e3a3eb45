#pragma once
// The arithmetic of the picture frame menu's commands, apart from the window: the slots that move
// down after a removal, the first free slot, the angle typed for a free turn and the turned frame's
// box, the free name of a mirrored picture and a polygon cut mirrored. Pure; nothing throws.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace framecommands {

// After the frame of control index `index` left its part, which held `count` frames (before the
// removal) in gap-free slots of at most perPage each: the frames behind it, each one slot down, in
// increasing order, and the slot left empty at the end.
struct SlotMove {
    int from = 0, to = 0;
    bool operator==(const SlotMove&) const = default;
};
struct Removal {
    std::vector<SlotMove> moves;
    int vacated = 0;
};
Removal RemovalOf(int index, int count, int16_t perPage);

// The first slot of part `part` (1-based) whose frame is not loaded; none when all perPage are.
std::optional<int> FirstFreeSlot(int part, int16_t perPage, const std::function<bool(int)>& loaded);

// The attributes a cleared frame loses: the picture's always; the shape and fade too unless it is
// a themed album's page picture, which keeps the theme's.
QStringList ClearedAttributes(bool themedPage);

// The answer to the turn prompt, already read as a number, as a whole angle 0..359 (halves to even,
// then brought into the circle); none for a value that does not fit 32 bits, which is refused
// rather than taken as 0.
std::optional<int32_t> AngleOf(double answer);

// The axis-parallel box of a w x h picture turned by angle degrees (0..359), whole units.
struct Size32 {
    int32_t width = 0, height = 0;
    bool operator==(const Size32&) const = default;
};
Size32 TurnedBox(int32_t w, int32_t h, int32_t angle);

// The picture's own size inside a frame of width x height units with a border of borderUnits on
// each side (none when the frame is no larger).
Size32 InnerOf(int32_t width, int32_t height, double borderX, double borderY);

// A turned frame after the page clamp made its box boxAfter: the picture's own size scaled with it,
// so that the box still encloses exactly the turned picture.
Size32 ScaledInner(Size32 inner, Size32 boxBefore, Size32 boxAfter);

// A turned polygon's extents: XMAX and YMAX scaled from the picture's size to the box, halves to
// even; products in 64 bits.
Size32 PolygonExtents(int32_t xmax, int32_t ymax, Size32 box, Size32 inner);

// "_" & n & ".jpg" with the smallest n from 1 for which exists() is false; none after `bound` tries.
std::optional<QString> FreePictureName(const std::function<bool(const QString&)>& exists, int bound = 100000);

// A polygon frame's shape code "P<count>;x,y x,y ... " mirrored left to right (each x becomes the
// largest x less x) or top to bottom (the same for y), as POINTS ("x,y " per vertex). None for a
// code that is not a polygon's or whose list holds fewer vertices than it counts.
std::optional<QString> MirroredPoints(const QString& shapeCode, bool leftToRight);

} // namespace framecommands
