#pragma once
// A picture turned by any whole angle about its centre inside a box of the unturned picture's size:
// corners that leave the box are cut off, and the box's corners the picture no longer covers keep
// the output box's back colour.

#include <cstdint>

class QImage;

namespace platform {
class DrawingSurface;
class Form;
class Image;
class PictureBox;
} // namespace platform

namespace modRotateImage {

// Turns imgSrc's picture by iAngle degrees (counter-clockwise on screen) into imgDst, through the
// work box picWork and the output box picOut. A failing step is skipped. frm is the window whose
// scale conversions the picture sizes go through; pictures here are in pixels already.
void RotateImage(platform::Form* frm, platform::Image& imgDst, platform::Image& imgSrc, platform::PictureBox& picWork,
                 platform::PictureBox& picOut, int16_t iAngle);

// Draws oPicture turned by fAngle degrees (clockwise on screen) about the centre of the box at
// (lLeft, lTop) that the unturned picture would fill. 0 when nothing was drawn (no picture).
int DrawRotatedPicture(platform::DrawingSurface& dest, int32_t lLeft, int32_t lTop, float fAngle,
                       const QImage& oPicture, platform::Form* frm = nullptr);
// The same onto a plain image.
int DrawRotatedPicture(QImage& dest, int32_t lLeft, int32_t lTop, float fAngle, const QImage& oPicture);

} // namespace modRotateImage
