#pragma once
// The layout chooser beside the page strip: one button per layout of the product's library.

class frmVendaro;

namespace modGlobal {

// The library of the album's product, the thumbnail scale fScale and the slot maxima iMaxPic and
// iMaxTxt, and one layout button optStyle(i) per layout (caption sStyle and i). Every page build
// needs what it sets, so it runs before any page is built.
void CreateStyleThumbs(frmVendaro& frm);

} // namespace modGlobal
