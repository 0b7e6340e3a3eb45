#pragma once
// Moving a picture frame's controls from one slot to another without building it again from the
// document. The commands that reorder or delete frames call it once per frame whose slot changed,
// always into a slot that is free or that they prepared as a spare (a loaded container and border; on
// themed pages a loaded picture and unturned twin), and restack afterwards.
//
// What the controls hold travels (box, colours, tags, visibility, pictures, faded surfaces); what
// cannot be copied (outlines, the turned drawing, the drop shadow) is made again from the copied
// tags. The source slot is unloaded unless bUnloadSource is false (themed pages: always); its picture
// entry is left for the caller to empty. The page move needs the page tab selected, the cover move a
// cover tab, since the outline and shadow routines pick their side by the tab.

#include <pugixml.hpp>

#include <cstdint>

namespace modVendaroExtra {

// picElem is the moved frame's own PICTURE element; only a rounded frame without border or picture
// reads it (its FILLCOLOR decides whether the inner surface travels). Commands that change the order
// of the elements before their moves pass it; without it the element at slot iFrom in the document
// as it stands is taken, which is the moved frame's only while the document is unchanged.
void picPageCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem = {});
void picCvrCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem = {});

} // namespace modVendaroExtra
