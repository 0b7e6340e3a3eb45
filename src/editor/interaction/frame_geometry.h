#pragma once
// The frame rules on the controls and elements of the main window: thin wrappers that read a frame's
// rectangle and its page's or cover part's measures, apply the pure rules of
// canvas/frame_clamps.h and canvas/grid.h, and write the result back. Silent: a
// frame that breaks a rule is simply put right.
//
// Callers: a frame dropped, resized, turned or inserted (CheckFramePage, CheckFrameCover, or
// CheckFrame when the selection frame decides the side), a text turned from its menu (CheckXMLPage,
// CheckXMLCover), the end of an edit of the held object (Snap2Grid when snapping is on).

#include "app/main_window_link.h"

#include <QString>

namespace platform {
class Control;
}
class CanvasSide;
struct SelectionFrame;
namespace pugi {
class xml_node;
}

namespace framegeometry {

// What the selection frame's Tag names: side "P" or "C", the kind ("TE" text, "PI" picture, "RP"
// turned picture, "CL" clip-art) and the control index; side 0 for an empty or unreadable Tag.
struct HeldObject {
    char side = 0;
    QString kind;
    int index = 0;
};
HeldObject HeldObjectOf(const QString& tag);

// The page or cover rules for ctl: by `frame`'s Tag when byTag is set (nothing when the Tag is
// empty), else by the view `shown` (nothing on the overview).
void CheckFrame(const SelectionFrame& frame, CanvasSide& pages, CanvasSide& covers, modGlobal::View shown,
                platform::Control& ctl, bool byTag);
// ctl, a frame control on the canvas of the part `side` shows (or `frame`'s picDyn holding an object
// of that side), kept inside the page by the product's bleed and safety margins, inside a cover
// part by its own rules.
void CheckFrameOn(const SelectionFrame& frame, CanvasSide& side, platform::Control& ctl);
// The object held in `frame` put onto the nearest grid node of its side's canvas; texts and picture
// frames without a picture also get whole grid steps as their size.
void Snap2Grid(SelectionFrame& frame, CanvasSide& pages, CanvasSide& covers);

} // namespace framegeometry

namespace modVendaroExtra {

// A frame element of page iCurPage (LEFT, TOP, WIDTH, HEIGHT in layout units) brought back inside the
// page; only the attributes that change are written. An attribute that does not read as a number is
// reported and gets the number its rule writes.
void CheckXMLPage(pugi::xml_node elem);
// The same in cover part iCurCover, kept inside the part only.
void CheckXMLCover(pugi::xml_node elem);
} // namespace modVendaroExtra
