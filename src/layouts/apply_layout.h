#pragma once
// Applying a layout to a page (SetStyleOnPage, declared in layout_library.h): the rules it follows,
// apart from any document. A page takes a layout's frames as new, empty frames with the album's
// defaults; a themed layout is drawn for a right-hand page and mirrored onto left-hand ones, a
// library layout belongs to one side of the binding and moves by the binding margin onto the other.
//
// The layout is built on a copy of the page and swapped in only when every step succeeded, so a
// layout that cannot be read leaves the page as it was (reported).

#include "document/album_spec.h"

#include <cstdint>
#include <optional>

namespace modGlobal {

// Pages the product prints with its own design: "11A7" pages 1 and 22, an agenda's pages outside its
// open set, the title page of a 13-page wall calendar.
bool TakesNoLayout(const AlbumSpec& album, int page);

// Whether a library layout's frames use the binding side: one starts left of the binding margin
// (spread albums, cover type "SP") or left of 0 (other covers). Never on albums without facing pages.
bool BindingFlagOf(const AlbumSpec& album, int32_t leftmost);

// The move of a library layout's LEFT values on page `page`: -margin, 0 or +margin.
int32_t BindingShift(const AlbumSpec& album, int page, bool bindingFlag);

// Themed layouts on left-hand pages (even, two-sided, not a card): mirrored about the page's middle.
bool MirrorsThemeLayout(const AlbumSpec& album, int page);
int32_t MirroredLeft(int32_t pageWidth, int32_t left, int32_t width);
// A picture's turn mirrored: r becomes -r.
double MirroredPictureRotation(double rotation);
// A text's quarter turns change direction (90 gives -90); 0 and 180 stay.
double MirroredTextRotation(double rotation);
// A picture's turn held to [0, 360): 400 gives 40, -45 gives 315, 360 gives 0.
double NormalisedRotation(double rotation);

} // namespace modGlobal
