/*
 * Draws and removes a slot's shadow by first asking ShowsTurned which set of controls shows the
 * frame. The overloads without a part fetch the shown one and pass it on, so both ways share one
 * body.
 */
#include "canvas/frame_shadow.h"

#include "canvas/canvas_side.h"
#include "canvas/frame_shapes.h"
#include "canvas/shown_shadow.h"
#include "imaging/rotate_picture.h"

namespace modDropShadow {

// Both controls must be there, since the turned branches index both; with only one loaded the slot
// counts as upright.
bool ShowsTurned(const CanvasSide& side, int index) { return side.frmPicRot.Exists(index) && side.picRot.Exists(index); }

void DrawFrameShadow(CanvasSide& side, int index) { DrawFrameShadow(side, index, ShownShadowPart()); }

void DrawFrameShadow(CanvasSide& side, int index, const ShadowPart& part) {
    if (ShowsTurned(side, index)) DrawTurnedDropShadow(side.frmPicRot(index), side.picRot(index), part);
    else DrawDropShadow(side.frmPic(index), part);
}

void RemoveFrameShadow(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int index, float zoom) {
    RemoveFrameShadow(side, albumSpec, index, zoom, ShownShadowPart());
}

void RemoveFrameShadow(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int index, float zoom, const ShadowPart& part) {
    if (!ShowsTurned(side, index)) {
        RemoveDropShadow(side.frmPic(index), int16_t(index), zoom, part);
        return;
    }
    // The turned set is laid out from the upright controls alone: turning it again leaves no shadow.
    platform::Image* pic = side.pic.Exists(index) ? &side.pic(index) : nullptr;
    // Neither zoom nor part matters on this path. A slot without an image control hands over null
    // and skips the fade below.
    modRotatePicture::RotatePicture(side.frmPic(index), side.shpPic(index), side.frmPicRot(index), side.picRot(index), pic,
                                    side.TurnAt(index));
    // Must follow the turning, which has just redrawn the picture without its fade.
    if (pic && !side.PictureAt(index).fade.isEmpty()) modGlobal::DrawFadePicture(side, albumSpec, int16_t(index));
}

} // namespace modDropShadow
