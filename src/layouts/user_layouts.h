#pragma once
// The user's own layouts as the layout commands write them into "Styles2.xml": a page taken as a new
// layout, and a layout mirrored in place. These only edit the nodes they are given; loading and
// saving the file and rebuilding the strip are the commands' (editor/layout_moves.h).
//
// A layout of a product with facing pages is drawn for the room beside the binding margin: saving
// shifts the page's frames into that room, mirroring mirrors within it, and applying the layout to
// a page shifts them back out.

#include "document/album_spec.h"

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

namespace userlayouts {

// How far every LEFT moves when page `page` (from 1) is stored as a layout. `overhang`: some frame
// of the page ends right of the binding margin line (only even pages are tested for it).
int32_t SaveShift(const modGlobal::AlbumSpec& albumSpec, int page, bool overhang);
// Whether a frame of `pageNode` ends right of lPageWidth - lBindingMargin; false on odd pages.
bool Overhangs(const modGlobal::AlbumSpec& albumSpec, const pugi::xml_node& pageNode, int page);

// Appends to `parent` a STYLE of the product's layout type holding the page's picture and text
// frames in their order: their attributes only (no text), without those of the picture or the look,
// LEFT shifted by SaveShift. Calendar cells, clip-art and movable texts are not taken. Returns it.
// Appended, not put first: new albums and added pages take layouts by number, so a saved layout
// must not renumber those before it.
pugi::xml_node TakePage(pugi::xml_node parent, const pugi::xml_node& pageNode, int page, const modGlobal::AlbumSpec& albumSpec);

enum class Mirror { LeftToRight, TopToBottom };
// A picture's turn mirrored either way: 360 - r, within 0..359 (0 stays 0). The box's position is
// mirrored on its own, so 180 - r for top to bottom would turn the picture upside down.
int MirroredPictureRotation(int rotation);
// A text's turn mirrored: left to right a quarter turn goes the other way (90 and -90, 270 and
// -270 swap); top to bottom a text upside down stands upright. Anything else stays, so that a text
// is never shown in mirror writing.
QString MirroredTextRotation(const QString& rotation, Mirror mirror);
// The picture and text frames of the layout mirrored within the page: left to right within the room
// beside the binding margin (with facing pages), top to bottom within the page's height; their turns
// as above, and a turned picture's offsets in its box written again for the new turn.
void MirrorLayout(pugi::xml_node entry, Mirror mirror, const modGlobal::AlbumSpec& albumSpec);

} // namespace userlayouts
