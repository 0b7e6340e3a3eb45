#pragma once
// Which pages a standard layout command visits: every page, or a product's share of them (the odd or
// the even pages, or one given page of every folded card). Only the pages of the share that have no
// content yet take the layout (editor/standard_layouts.h).

#include "document/album_spec.h"

#include <vector>

namespace standardpages {

// All: the standard command (and the dialog); Recto, Left, Right, Verso: the layout pop-up's items
// for the front, inside left, inside right and back pages.
enum class Share { All, Recto, Left, Right, Verso };

// The pages of the share in ascending order, none beyond the album's page count.
std::vector<int> PagesOf(Share share, const modGlobal::AlbumSpec& album);

} // namespace standardpages
