#pragma once
// A picture slot's drop shadow on a canvas side, whichever way its frame shows: an upright frame's
// inside its frame box, a turned frame's under its turned outline, carried by the turned holder and
// drawing, its frame box staying hidden. Without a part given, the part is the one the editor works
// on (shown_shadow.h).

#include "document/album_spec.h"
#include "imaging/drop_shadow.h"

class CanvasSide;

namespace modDropShadow {

// Whether slot `index` of the side shows through its turned holder and drawing.
bool ShowsTurned(const CanvasSide& side, int index);

void DrawFrameShadow(CanvasSide& side, int index);
void DrawFrameShadow(CanvasSide& side, int index, const ShadowPart& part);
// Takes the shadow off again: an upright frame's box shrinks by the depth drawn (zoom as for
// RemoveDropShadow); a turned frame is turned again, and faded again when its picture is faded,
// which leaves it without its shadow at any zoom.
void RemoveFrameShadow(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int index, float zoom);
void RemoveFrameShadow(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int index, float zoom, const ShadowPart& part);

} // namespace modDropShadow
