#pragma once
// Whether a page or cover part of the open album holds anything the user made. Copying a page onto
// another with its screen work and moving a page are the window's (editor/page_moves.h).

#include "document/page_copy.h"

#include <cstdint>

namespace modVendaroExtra {

// True when page `page` (the root's child at that position) holds a picture, clip-art or fixed
// picture with a file, or a text with any text; also when there is no such page.
bool PageChanged(int16_t page);
// The same for cover part `cover` (pictures, clip-art and texts only); in spread albums the COVER
// after the last page, whatever `cover` is.
bool CoverChanged(int16_t cover);

} // namespace modVendaroExtra
