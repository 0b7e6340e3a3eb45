#pragma once
// Copying one page of the open album onto another with its screen work, and moving a page: the
// window's own. The document work is pagecopy's (document/page_copy.h); these add the window's
// strip buttons and overview controls, the busy state, and announce the pages they wrote.

#include <cstdint>

namespace modVendaroExtra {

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
