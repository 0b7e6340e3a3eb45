#pragma once
// Whether the open album names a product of the catalogue. The size and cover steps use it to tell a
// known product whose rule leaves a value unset (mended to 0 and reported) from an unknown code,
// which keeps the previous album's values.

namespace modGlobal {

// True when a format rule takes sPageType with sCover (wall art only with one of its sizes).
bool IsCatalogueProduct();

} // namespace modGlobal
