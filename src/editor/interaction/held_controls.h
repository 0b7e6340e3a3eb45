#pragma once
// The controls of a held object as the selection frame sizes them, shared by the pick-up, the
// frame's resize and the commit.

#include "editor/interaction/sizing_rules.h"

class CanvasSide;

namespace platform {
class Control;
class Guard;
class PictureBox;
} // namespace platform

namespace helds {

// A picture frame's picture and border refitted to the frame container's size: the picture keeps
// its inset on every side, the border follows the frame less its own width.
void FitFrameContents(platform::Guard& g, CanvasSide& s, int index);

// A text slot's text control: its text box when loaded, else its turned text; none for an empty text.
platform::Control* TextOf(CanvasSide& s, int index);

// A held text's controls laid inside the selection frame: its frame container filling it, the text
// of a ring frame inset by the shown border, a text without frame filling it.
void FitHeldText(platform::Guard& g, CanvasSide& s, int index, const platform::PictureBox& dyn);

} // namespace helds

namespace modResizeKeepRatio {

// The selection frame's sizing for a hold: a hold starts with no ratio kept, and the corner drags of
// the hold share one; Unhook ends the hold's sizing (nothing to undo today).
void Hook(platform::PictureBox& dyn);
void Unhook(platform::PictureBox& dyn);
sizingrules::KeepRatio& Ratio();

} // namespace modResizeKeepRatio
