#pragma once
// What a released object writes back: its place in layout units, and a side only when the clamp
// changed it, as one undo step and only when a value differs from its element.

#include "editor/interaction/picture_frame_rules.h"
#include "platform/errors.h"
#include "platform/ui/controls.h"

#include <pugixml.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace releasedplace {

using Writes = std::vector<std::pair<const char*, int32_t>>;

// The released control's rectangle at the view's zoom; the caller adds its border or drawing offset.
pictureframes::ReleasedFrame FrameOf(const platform::Control& c, float zoom);
// LEFT and TOP, and a side only when the clamp changed it, so that screen and document agree.
Writes PlaceOf(const pictureframes::LayoutRect& r, bool widthChanged, bool heightChanged);

// Writes the values that differ as one undo step and marks the album changed; true when it wrote.
bool Write(platform::Guard& g, pugi::xml_node elem, const Writes& writes);

} // namespace releasedplace
