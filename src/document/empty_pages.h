#pragma once
// The check for pages without content before an album is ordered: the user is asked about the empty
// units; when the answers let the order go on, trailing empty sheets are removed (no undo step) where
// the overview is shown and the product's page count may change, and a card set with a single
// designed card gets that card copied onto the others. An answer No leaves the album as it was.

#include "platform/xml.h"

#include <cstdint>

namespace modGlobal {

// The NR of the page that CheckEmptyPage last found filled.
inline int16_t iLastFilledPage = 0;

// True when the order may go on; false when the user chose to go back to the album.
bool CheckEmptySheets();
// True when the page (or cover part) holds no picture with a file and no text; false for a filled
// page, for nothing, and for every page of calendars, posters, place mats and agendas.
bool CheckEmptyPage(const pugi::xml_node& oPage);
// True when each of the last nPages children of the album root is empty.
bool CheckEmptyLast(int16_t nPages);

} // namespace modGlobal
