#pragma once
// What the product wizard's steps hand on to each other and to the album's creation. The product
// code, cover type and theme live with the album's product choices (catalogue/album_spec.h).

#include <QString>

namespace modGlobal {

inline QString sNewAlbumName;     // the new album's name
inline QString sNewFormat;        // the format code; later steps change it for some finishes
inline QString sNewFormatCaption; // the chosen format's caption, shown in the finish step's title
// What the price link of the step on screen asks for.
inline QString sPriceCode;
inline QString sPriceCover;
// The caption of the theme whose example pages are shown.
inline QString sThemeCaption;

} // namespace modGlobal
