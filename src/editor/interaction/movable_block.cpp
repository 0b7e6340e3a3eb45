// The desk calendar's text block's drag arithmetic; the handlers are the window's
// (editor/frm_vendaro_movable_block.cpp).
#include "editor/interaction/movable_block.h"

#include "platform/strings.h"

#include <cmath>
#include <limits>

namespace movableblock {

std::optional<float> Step(float nearEdge, float size, float delta, float pageSize) {
    const float moved = nearEdge + delta;
    const float farEdge = moved + size;
    if (moved > 0.0f && farEdge < pageSize) return moved;
    return std::nullopt;
}

std::optional<int32_t> StoredPosition(float outer, float innerOffset, float resz, float zoom) {
    if (!(resz > 0.0f) || !(zoom > 0.0f)) return std::nullopt;
    const float units = (outer + innerOffset) / resz / zoom;
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = platform::RoundHalfEven(double(units));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(rounded);
}

} // namespace movableblock
