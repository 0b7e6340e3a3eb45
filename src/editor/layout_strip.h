#pragma once
// The layout chooser beside the page strip: one button per layout of the product's library.

#include <QString>

class frmVendaro;

namespace layoutstrip {

// Which apply items the layout pop-up shows for the product, and the captions of its recto and verso
// items (None: the item is hidden).
enum class Caption { None, R, V, Out, In };
struct ApplyItems {
    bool standard = true;
    Caption rectoCaption = Caption::None;
    bool leftRight = false;
    Caption versoCaption = Caption::None;
};
ApplyItems ApplyItemsFor(const QString& pageType, const QString& versoFolder);

} // namespace layoutstrip

namespace modGlobal {

// The library of the album's product, the thumbnail scale fScale and the slot maxima iMaxPic and
// iMaxTxt, and one layout button optStyle(i) per layout (caption sStyle and i). Every page build
// needs what it sets, so it runs before any page is built.
void CreateStyleThumbs(frmVendaro& frm);
// Removes every layout button of the strip; the template, element 0, stays.
void UnloadStyles(frmVendaro& frm);

} // namespace modGlobal
