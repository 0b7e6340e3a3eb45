#pragma once
// The selection frame's and the guide lines' routines on the main window (frm_vendaro_selection.cpp):
// each hands the routine of interaction/ the window's selection frame and the side its tab shows.

namespace platform {
class Control;
} // namespace platform

namespace modVendaroExtra {

// The page or cover rules for ctl: by the selection frame's Tag when byTag is set (nothing when the
// Tag is empty), else by the tab shown (nothing on the overview).
void CheckFrame(platform::Control& ctl, bool byTag);
// ctl, a frame control on page iCurPage's canvas (or the selection frame holding a page object),
// kept inside the page by the product's bleed and safety margins.
void CheckFramePage(platform::Control& ctl);
// The same on cover part iCurCover's canvas.
void CheckFrameCover(platform::Control& ctl);
// The held object's corner put onto the nearest grid node of its side's canvas; texts and picture
// frames without a picture also get whole grid steps as their size.
void Snap2Grid();

// The grab handles on the window's selection frame.
void SetGrabHandles();

// The window's guide lines over the side its tab shows.
// An object pressed directly on the canvas: the edges of the others collected, the bottom and right
// lines on the first pixel outside it.
void HelpLinesDown1(platform::Control& ctl);
// The selection frame pressed or filled: the edges of every object but the held one collected, the
// bottom and right lines on its last pixel inside.
void HelpLinesDown2(platform::Control& ctl);
void HelpLinesMove(platform::Control& ctl);
void HelpLinesUp(platform::Control* ctl);

} // namespace modVendaroExtra
