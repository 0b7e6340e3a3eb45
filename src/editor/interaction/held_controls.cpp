/*
 * Refits the controls of a held picture or text to a changed container, reading the margins from
 * where the controls stand now and taking them off on both sides. The moves run as steps of the
 * caller's guard. The sizing state at the end is a single object shared by all holds, which is why
 * a new hold has to clear it.
 */
#include "editor/interaction/held_controls.h"

#include "app/startup_state.h"
#include "canvas/canvas_side.h"
#include "platform/errors.h"

using namespace modGlobal;

namespace helds {

// The picture and border of a frame container refitted to its size.
void FitFrameContents(platform::Guard& g, CanvasSide& s, int i) {
    platform::PictureBox& frame = s.frmPic(i);
    const bool placed = g.Value(false, [&] { return !s.pictureFiles.value(i).isEmpty(); });
    if (placed && s.pic.Exists(i))
        g.Step([&] {
            platform::Image& pic = s.pic(i);
            // With an inner frame loaded the margin is that control's offset, while the picture
            // keeps its own Left and Top; otherwise the picture's own offset serves as the margin.
            // A frame 3000 wide with an inset of 150 leaves a picture 2700 wide.
            const bool inner = s.framePic.Exists(i);
            const double insetX = inner ? s.framePic(i).Left() : pic.Left();
            const double insetY = inner ? s.framePic(i).Top() : pic.Top();
            pic.Move(pic.Left(), pic.Top(), frame.Width() - 2 * insetX, frame.Height() - 2 * insetY);
        });
    // The border keeps its margin on every side (none, or an oval's pixel outside the box).
    g.Step([&] {
        platform::Shape& border = s.shpPic(i);
        // A negative offset enlarges the border: at -15 it becomes 30 twips wider than the frame.
        border.Move(border.Left(), border.Top(), frame.Width() - 2 * border.Left(), frame.Height() - 2 * border.Top());
    });
}

platform::Control* TextOf(CanvasSide& s, int index) {
    if (s.txt.Exists(index)) return &s.txt(index);
    return s.txtRot.Exists(index) ? &s.txtRot(index) : nullptr;
}

void FitHeldText(platform::Guard& g, CanvasSide& s, int index, const platform::PictureBox& dyn) {
    const double w = dyn.ScaleWidth(), h = dyn.ScaleHeight();
    const bool framed = s.frmTxt.Exists(index);
    if (framed) g.Step([&] { s.frmTxt(index).Move(0, 0, w, h); });
    const bool ring = framed && g.Value(false, [&] { (void)s.frmTxt(index); return s.TextAt(index).ring; });
    platform::Control* text = TextOf(s, index);
    // In a frame that is not a ring only the container is resized, and the text inside is left as
    // it stands.
    if (!text || (framed && !ring)) return;
    g.Step([&] {
        // Border widths are pixels, so 2 at 15 twips per pixel insets the text by 30 and narrows
        // it by 60. A hidden or unloaded border counts as 0.
        const int b = ring && s.shpTxt.Exists(index) && s.shpTxt(index).Visible() ? s.shpTxt(index).BorderWidth() : 0;
        const double bx = double(b) * iTwipsPerPixelX, by = double(b) * iTwipsPerPixelY;
        text->Move(bx, by, w - 2 * bx, h - 2 * by);
    });
}

} // namespace helds

namespace modResizeKeepRatio {

namespace {
sizingrules::KeepRatio ratio;
} // namespace

void Hook(platform::PictureBox&) { ratio = {}; }
void Unhook(platform::PictureBox&) {}
// Hands out a reference, so what a caller changes stays for the next drag until Hook runs again.
sizingrules::KeepRatio& Ratio() { return ratio; }

} // namespace modResizeKeepRatio
