#pragma once
// The guide lines of a drag on the window: the press (or the pick-up into the selection frame)
// collects the edges of the other objects of the page or cover part shown and lays four lines,
// HelpLines(1..4), along the moving control's top, bottom, left and right edges; each move carries
// them along and lights a line whose edge comes within two pixels of a collected one; the release
// forgets the edges, snaps the control onto its hits when "Autosnap" is ticked and unloads the lines.
// The rules are guiderules' (guide_rules.h); this file keeps their state between the events.

#include "editor/interaction/guide_rules.h"

#include <cstdint>

namespace platform {
class Control;
class PictureBox;
template <class T>
class ControlArray;
} // namespace platform

namespace modVendaroExtra {

// What a drag keeps from its press to its release: the pixel edges of the other objects (one entry
// per object in each of arrEdges.left, .top, .right, .bottom), the hits of the last move, and the
// line colours without and with a hit. The hits outlive the release, the edges do not.
inline guiderules::Edges arrEdges;
inline guiderules::Hits guideHits;
inline int32_t lGuideColor1 = 0x0000FF;
inline int32_t lGuideColor2 = 0x00FF00;

// An object pressed directly on the canvas: the edges of the others collected, the bottom and right
// lines on the first pixel outside it.
void HelpLinesDown1(platform::Control& ctl);
// The selection frame pressed or filled: the edges of every object but the held one collected, the
// bottom and right lines on its last pixel inside.
void HelpLinesDown2(platform::Control& ctl);
// The lines moved with ctl's edges and coloured by the hits found.
void HelpLinesMove(platform::Control& ctl);
// The edges forgotten and the lines unloaded; ctl (when given) snapped onto its hits first with
// Autosnap ticked, its size kept.
void HelpLinesUp(platform::Control* ctl);

} // namespace modVendaroExtra

namespace helplines {

// Every loaded line but the template unloaded, each tried once: a line that will not go stays, and
// the removal still ends.
void UnloadLines(platform::ControlArray<platform::PictureBox>& lines);

} // namespace helplines
