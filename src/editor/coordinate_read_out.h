#pragma once
// The selection frame's coordinate boxes on the window: the read-out that writes the held frame's
// size and place in millimetres of the printed product into them, and the side it reads them on.
// It and the typed values' handlers (frm_vendaro_typed_coordinates.cpp) keep out of each other's way
// through bSettingSize and bTypingSize (interaction/interaction_state.h); the arithmetic is
// typedcoords' (interaction/typed_coordinates.h).

#include <optional>

namespace selectionframe {

// The side the tab shown edits: false the page, true a cover part, none on the overview.
std::optional<bool> CoverShown();

} // namespace selectionframe

namespace modVendaroExtra {

// The held frame's width, height, ratio and four edge distances written into the coordinate boxes,
// page or cover by the tab shown; nothing while a typed value is applied or on the overview.
void GetWidthHeight();

} // namespace modVendaroExtra
