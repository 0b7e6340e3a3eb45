#pragma once
// Which canvas slots are in use, repainting a page or cover part at once, and the one stacking order
// that the document and the screen share.
//
// A slot is in use exactly when its control-array element is loaded: nothing else records it, so
// the loaded-slot tests ask the arrays themselves. The controls of a kind on page (or cover part) p
// are those of its slot range; element 0 of every array is a template and belongs to no page.
//
// Within a page, frames stack by kind (pictures, clip-art, texts) and, within a kind, in document
// order, the k-th element of a kind being the frame of slot k. Commands that append an element or
// load controls disturb that order for a moment; the regroup (document) and the restack (controls)
// put it back. They are independent, so callers run them in either order. None of them takes an
// undo snapshot or marks the album changed: the calling command does both.

#include "app/main_window_link.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/stacking_rules.h"

#include <pugixml.hpp>

#include <cstdint>
#include <span>

class CanvasSide;
namespace platform {
class Control;
}

// The editor defines these over its window's sides and page surface.
namespace modVendaroExtra {

// Brings the clip-art, fixed texts and desk block (calendars), texts, binding marks and guide lines
// of page iCurPage to the front in that order, then repaints the page. Picture frames keep their place.
void ReOrderPage();
// The same for cover part iCurCover, in any view.
void ReOrderCover();

} // namespace modVendaroExtra

namespace layering {

using modGlobal::SlotRange;
using modGlobal::SlotRangeOf;

// The stacking order of the document (document/stacking_rules.h).
using stacking::CoverKinds;
using stacking::PageKinds;
using stacking::RegroupByKind;

// Repaints the canvas of part `part` of a page side and then its frame controls, kind after kind,
// reported at `location`; nothing while `surface`, what the page canvases lie on, is hidden (none
// there is reported, and nothing is painted).
void RefreshPage(CanvasSide& side, int part, const platform::Control* surface, const QString& location);
// The same for part `part` of a cover side, only while `shown` is a cover part (View::None is
// reported); then the binding marks (spread covers, or covers with holes) and the guide lines come
// to the top.
void RefreshCover(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int part, modGlobal::View shown);

// The restacks of modVendaroExtra::ReOrderPage and ReOrderCover on the side's part, with the repaint
// after them.
void ReOrderPage(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int part, const platform::Control* surface);
void ReOrderCover(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int part, modGlobal::View shown);
// The regroup of the side's part in its document by the side's kinds.
void ReOrderXML(CanvasSide& side, int part);

} // namespace layering

namespace modGlobal {

} // namespace modGlobal
