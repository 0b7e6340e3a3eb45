#pragma once
// The commands of the layout strip that change the user's layout file "Styles2.xml": reordering,
// deleting and mirroring one layout. Each acts on the entry of the file that the pressed button
// shows (modGlobal::arrStyleSource), not on the n-th entry of the layout type, because the strip
// also lists untyped and installed entries; layouts that are not in the user's file (a theme's,
// or installed ones not yet saved there) are left alone. The strip is built again only after the
// file was saved; a failed load or save has been reported by the document layer and the strip stays.

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace modVendaroExtra {

// Layout `from` of the strip goes after layout `to` (from < to) or before it (from > to).
void StyleDragDrop(int16_t from, int16_t to);

} // namespace modVendaroExtra

namespace layoutmoves {

// Element `from` of root (position among its element children, from 0) taken out and put in again
// after element `to` when from < to, before it when from > to. False, and nothing moved, when either
// is missing or they are the same.
bool MoveEntry(pugi::xml_node root, int from, int to);

// A frame's turn mirrored either way: 360 - r, within 0..359 (0 stays 0). The box's position is
// mirrored on its own, so 180 - r for top to bottom would turn the picture upside down.
int MirroredRotation(int rotation, bool leftToRight);
// Every frame of the layout entry mirrored within a page of width x height layout units: the box's
// LEFT (or TOP) and the ROTATION; turned pictures get their offsets again.
void MirrorEntry(pugi::xml_node entry, bool leftToRight, int32_t width, int32_t height);

// Loads the user's file, runs `edit` on its root and on the elements at the given positions
// (null when missing), and when `edit` answers true saves the file and builds the layout strip of
// the main window again. True when the file was saved.
bool EditUserStyles(const std::vector<int>& positions,
                    const std::function<bool(pugi::xml_node root, const std::vector<pugi::xml_node>& entries)>& edit);

} // namespace layoutmoves
