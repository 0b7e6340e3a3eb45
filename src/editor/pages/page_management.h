#pragma once
// What the page strip asks of page management: whether a page holds anything the user made, and
// moving a page to another place in the album.

#include <cstdint>

namespace modVendaroExtra {

// True when the album root's child at position page - 1 holds a picture, clip-art or fixed picture
// with a file, or a text with any text; also when there is no such page.
bool PageChanged(int16_t page);

// Moves page `from` to position `to` (both 1-based, different); the pages between shift one place
// towards `from`. Each page keeps its look and frames; the NR stays the position. One undo snapshot,
// the busy state around it, the overview canvases and picture lists of the moved range rebuilt. The
// album is not marked changed: the caller does that.
void PageDragDrop(int16_t from, int16_t to);

} // namespace modVendaroExtra
