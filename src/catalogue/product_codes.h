#pragma once
// Whether an album names a product of the catalogue. The size and cover steps use it to tell a
// known product whose rule leaves a value unset (mended to 0 and reported) from an unknown code,
// which keeps the previous album's values.

#include "document/album_spec.h"

namespace modGlobal {

// True when a format rule takes the code with the cover (wall art only with one of its sizes).
bool IsCatalogueProduct(const AlbumSpec& a);
// The same for the current album specification.
bool IsCatalogueProduct();

} // namespace modGlobal
