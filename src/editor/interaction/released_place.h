#pragma once
// What a released object writes back: its place in layout units, and a side only when the clamp
// changed it, as one undo step and only when a value differs from its element.

#include "platform/errors.h"

#include <pugixml.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace releasedplace {

using Writes = std::vector<std::pair<const char*, int32_t>>;

// Writes the values that differ as one undo step and marks the album changed; true when it wrote.
bool Write(platform::Guard& g, pugi::xml_node elem, const Writes& writes);

} // namespace releasedplace
