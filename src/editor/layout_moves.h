#pragma once
// The commands of the layout strip that change the user's layout file "Styles2.xml": saving a page
// as a new layout, reordering, deleting and mirroring one layout. Each acts on the entry of the file
// that the pressed button shows (modGlobal::arrStyleSource), not on the n-th entry of the layout
// type, because the strip also lists untyped and installed entries; layouts that are not in the
// user's file (a theme's, or installed ones not yet saved there) are left alone. The strip is built
// again only after the file was saved; a failed load or save has been reported by the document layer
// and the strip stays. None of them is an edit of the album: no undo step, no changed mark.

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace modVendaroExtra {

// Layout `from` of the strip goes after layout `to` (from < to) or before it (from > to). Both
// entries are found before either moves; the strip is built again once the drop event has returned,
// since the buttons it would unload are the drop's own source and target.
void StyleDragDrop(int16_t from, int16_t to);

} // namespace modVendaroExtra

namespace layoutmoves {

// Element `from` of root (position among its element children, from 0) taken out and put in again
// after element `to` when from < to, before it when from > to. False, and nothing moved, when either
// is missing or they are the same.
bool MoveEntry(pugi::xml_node root, int from, int to);

// When the strip is built again after an edit: at once, or once the event being handled has
// returned (from the message loop).
enum class Rebuild { Now, AfterEvent };
// Loads the user's file, runs `edit` on its root and on the elements at the given positions
// (null when missing), and when `edit` answers true saves the file and builds the layout strip of
// the main window again. True when the file was saved.
bool EditUserStyles(const std::vector<int>& positions,
                    const std::function<bool(pugi::xml_node root, const std::vector<pugi::xml_node>& entries)>& edit,
                    Rebuild rebuild = Rebuild::Now);

} // namespace layoutmoves
