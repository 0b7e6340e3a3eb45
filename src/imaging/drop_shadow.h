#pragma once
// The soft drop shadow of a picture frame, 2.5 mm deep at the scale its page or cover part is shown
// at. An upright frame's lives inside the frame's own box: drawing grows the box by the depth to the
// right and downwards and paints the two new strips with the canvas that lay under them, darkened
// towards the picture; removing shrinks the box back. A turned frame's lies on its turned set (see
// DrawTurnedDropShadow). Nothing records that a shadow is drawn: callers pair every draw with one
// removal (a second draw grows the box again).

#include <QStringList>

#include <cstdint>

namespace platform {
class Control;
class PictureBox;
}

namespace modDropShadow {

// The depth in pixels last computed; every operation computes it afresh.
inline int16_t iShadowDepth = 0;

// The page or cover part the frame lies on, as its caller knows it: its height in millimetres and
// its picture-file list (one entry per frame index, empty for a frame without a picture).
struct ShadowPart {
    int16_t heightMM = 0;
    const QStringList& pictureFiles;
};

void DrawDropShadow(platform::PictureBox& pic, const ShadowPart& part);
// The shadow of a turned frame, which its turned holder and drawing carry (imaging/rotate_picture.h):
// both grow by the depth to the right and downwards, and the holder's outline moved by the depth
// right and down, less the outline itself, shows the canvas under it darkened as across an upright
// frame's strips (15 per pixel from the shadow's outer edge, 15 x depth next to the picture). The
// upright frame box is left alone. Turning the frame again (RotatePicture) takes the shadow off.
void DrawTurnedDropShadow(platform::Control& holder, platform::PictureBox& drawing, const ShadowPart& part);
// zoom: how much the container's height changed since the shadow was drawn (1 when it did not).
// A frame without a placed picture (its entry iIndex of the part's list is empty) is cleared to its
// back colour. Raises 9 for an index outside the list.
void RemoveDropShadow(platform::PictureBox& pic, int16_t iIndex, float zoom, const ShadowPart& part);

// The container's height in pixels x 2.5 / the part's height in mm / zoom, rounded half to even. A
// height of 0 mm raises 6.
int16_t GetShadowDepth(const platform::Control& pic, float zoom, int16_t heightMM);
// Each channel c becomes c - c x a / 255 rounded, 0 when negative; a = 255 is black.
int32_t DarkenColor(int32_t a, int32_t colour);

} // namespace modDropShadow
