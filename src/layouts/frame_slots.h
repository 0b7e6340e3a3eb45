#pragma once
// The per-page frame slot counts of the open product and the scale of the page thumbnails. The
// layout chooser's build sets them, before any page or frame control of an album is made; the
// control-index rule that depends on them is ControlIndex and SlotOfIndex (document/album_documents.h).

#include "document/album_spec.h"

#include <cstdint>

namespace modGlobal {

// iMaxPic: 64 for formats of large pages (A3, B3, posters, place mats, wall art), 45 for the wall
// calendars with a title page, else 32; iMaxTxt: 93 for the calendar with month versos, else as
// iMaxPic.
void SetFrameMaxima();
// The maxima for a product, without touching the globals.
struct FrameMaxima {
    int16_t pictures = 0, texts = 0;
};
FrameMaxima FrameMaximaFor(const AlbumSpec& album);

// fScale: twips per layout unit at the width of a page thumbnail (pixels). Kept when the page width
// is not known yet.
void SetLayoutScale(int thumbnailWidthPixels);

} // namespace modGlobal
