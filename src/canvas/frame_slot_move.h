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

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <pugixml.hpp>

#include <cstdint>

class CanvasSide;

namespace modVendaroExtra {

// The move on a side: on a themed album's page side only the picture and its unturned twin travel.
// `shown` is the tab shown, which the outlines of rounded frames need to be a page or cover part.
void MovePictureSlot(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, modGlobal::View shown, int16_t iFrom, int16_t iTo,
                     int16_t iOffsetX, pugi::xml_node picElem = {});

// The editor defines these over its page and cover sides.

} // namespace modVendaroExtra
