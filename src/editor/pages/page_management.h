#pragma once
// Page management on the open album: whether a page or cover part holds anything the user made,
// copying one page onto another with its screen work, and moving a page. The document work is
// pagecopy's (page_copy.h); these add the window's controls, picture lists and page bitmaps.

#include "document/page_copy.h"

#include <cstdint>

namespace modVendaroExtra {

// True when page `page` (the root's child at that position) holds a picture, clip-art or fixed
// picture with a file, or a text with any text; also when there is no such page.
bool PageChanged(int16_t page);
// The same for cover part `cover` (pictures, clip-art and texts only); in spread albums the COVER
// after the last page, whatever `cover` is.
bool CoverChanged(int16_t cover);

// Copies page `from` onto page `to` of the open album: the strip button's and canvas's state, the
// look and frames, the picture list, the overview controls and the page bitmap. Pages the product
// keeps out of copies are skipped. No undo snapshot, no busy state, no changed mark: the callers.
void PageCopy(int16_t from, int16_t to);

// Moves page `from` to position `to` (both 1-based, different); the pages between shift one place
// towards `from`. The PAGE elements and their NR stay; their content moves. One undo snapshot, the
// busy state around it, the overview canvases and picture lists of the moved range rebuilt. The
// album is not marked changed: the caller does that.
void PageDragDrop(int16_t from, int16_t to);

} // namespace modVendaroExtra
