#pragma once
// What a released object writes back: its place in layout units, and a side only when the clamp
// changed it. The write is elementedits::SetAttributes: one undo step, only when a value differs
// from its element.

#include "document/element_edits.h"
#include "editor/interaction/picture_frame_rules.h"
#include "platform/ui/controls.h"

#include <pugixml.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace releasedplace {

using Writes = elementedits::Numbers;

// The released control's rectangle at the view's zoom; the caller adds its border or drawing offset.
pictureframes::ReleasedFrame FrameOf(const platform::Control& c, float zoom);
// LEFT and TOP, and a side only when the clamp changed it, so that screen and document agree.
Writes PlaceOf(const pictureframes::LayoutRect& r, bool widthChanged, bool heightChanged);

} // namespace releasedplace
