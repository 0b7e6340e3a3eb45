#pragma once
// The controls of a held object as the selection frame sizes them, shared by the pick-up, the
// frame's resize and the commit.

#include "editor/interaction/sizing_rules.h"

struct CanvasSide;

namespace platform {
class Guard;
class PictureBox;
} // namespace platform

namespace helds {

// A picture frame's picture and border refitted to the frame container's size: the picture keeps
// its inset on every side, the border follows the frame less its own width.
void FitFrameContents(platform::Guard& g, CanvasSide& s, int index);

// A held text's controls laid inside the selection frame: its frame container filling it, the text
// of a ring frame inset by the shown border, a text without frame filling it.
void FitHeldText(platform::Guard& g, CanvasSide& s, int index, const platform::PictureBox& dyn);

} // namespace helds

namespace modResizeKeepRatio {

// The selection frame's sizing is switched on for a hold and off when it ends; Unhook without a
// Hook does nothing. A hold starts with no ratio kept; the corner drags of the hold share one.
void Hook(platform::PictureBox& dyn);
void Unhook(platform::PictureBox& dyn);
bool IsHooked();
sizingrules::KeepRatio& Ratio();

} // namespace modResizeKeepRatio
