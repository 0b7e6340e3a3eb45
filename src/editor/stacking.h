#pragma once
// The slots a restack moved, shown again on the window's side of the part: the window's own
// stacking commands and the side's follower of a restack made elsewhere (a border dialog's "to the
// front") build them alike. The rules themselves are the document's (document/stacking_rules.h).

#include "document/stacking_rules.h"

#include <pugixml.hpp>

class frmVendaro;
namespace platform {
class Guard;
}

namespace stacking {

// The frames of `kind` (PICTURE, CLIPART or TEXT) of part `part` (its element `element`) on the page
// or cover side: the slots of `moved` built again from their elements (all clip-art or all texts of
// the part for those; a themed page's bare pictures together), the part's pictures stacked in
// document order and the part restacked. With nothing moved only the stacking is put right.
void ShowRestacked(platform::Guard& g, frmVendaro& w, bool cover, int part, pugi::xml_node element, const char* kind, Moved moved);

} // namespace stacking
