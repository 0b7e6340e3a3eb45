#pragma once
// The picture control an empty frame gets before the picture editor fills it: a drop loads it, and
// a placement whose page was built again in the meantime loads it once more.

#include <cstdint>

class CanvasSide;

namespace framedrops {

// Loads the frame's picture control inside its border, shown over the frame's inner rectangle.
void GiveEmptyFrameItsPicture(CanvasSide& side, int16_t index);

} // namespace framedrops
