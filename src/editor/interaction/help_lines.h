#pragma once
// The guide lines of a drag on the window: the press (or the pick-up into the selection frame)
// collects the edges of the other objects of the page or cover part shown and lays four lines,
// HelpLines(1..4), along the moving control's top, bottom, left and right edges; each move carries
// them along and lights a line whose edge comes within two pixels of a collected one; the release
// forgets the edges, snaps the control onto its hits when "Autosnap" is ticked and unloads the lines.
// A page built again unloads the lines lying on it too (the window's unload tools): a drag whose
// release never comes leaves none on the page or in its bitmap.
// The rules are guiderules' (guide_rules.h); this file keeps their state between the events.

#include "editor/interaction/guide_rules.h"

#include <cstdint>

#include <QString>

namespace platform {
class CheckBox;
class Control;
class PictureBox;
template <class T>
class ControlArray;
} // namespace platform
class CanvasSide;
struct SelectionFrame;

namespace modVendaroExtra {

// What a drag keeps from its press to its release: the pixel edges of the other objects (one entry
// per object in each of arrEdges.left, .top, .right, .bottom), the hits of the last move, and the
// line colours without and with a hit. The hits outlive the release, the edges do not.
inline guiderules::Edges arrEdges;
inline guiderules::Hits guideHits;
inline int32_t lGuideColor1 = 0x0000FF;
inline int32_t lGuideColor2 = 0x00FF00;

} // namespace modVendaroExtra

namespace helplines {

// The press on ctl over part `shown->shown` of side `shown` (none on the overview: the edges are only
// forgotten): the edges of the objects standing on its canvas (or held in `frame`'s picDyn) collected,
// `frame`'s lines laid along ctl's edges; outside: the bottom and right lines on the first pixel past
// ctl rather than its last one inside. `location` names the guard.
void HelpLinesDown(SelectionFrame& frame, CanvasSide* shown, platform::Control& ctl, bool outside,
                   const QString& location);
// The lines moved with ctl's edges and coloured by the hits found.
void HelpLinesMove(SelectionFrame& frame, platform::Control& ctl);
// The edges forgotten and the lines unloaded; ctl (when given) snapped onto its hits first with
// autoSnap ticked, its size kept.
void HelpLinesUp(SelectionFrame& frame, const platform::CheckBox& autoSnap, platform::Control* ctl);
// Every loaded line but the template unloaded, each tried once: a line that will not go stays, and
// the removal still ends.
void UnloadLines(platform::ControlArray<platform::PictureBox>& lines);

} // namespace helplines
