#pragma once
// What the calendar cells' commands keep between events; the cells themselves are built on the page
// side (canvas/calendar_cells.h).

#include "canvas/calendar_cells.h"

#include <cstdint>

namespace calendar {

// The cell and the fixed text pressed last (control indices, 0: none); the cells' commands and the
// text colour dialog act on them.
inline int16_t iSelFixedPic = 0;
inline int16_t iSelFixedTxt = 0;

} // namespace calendar
