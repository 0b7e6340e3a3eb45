#pragma once
// A picture frame turned by any whole angle. The frame's own controls (its box, border shape and
// placed picture) stay as they are and supply size, colours, shape and picture; a second pair of the
// slot shows the turned frame: a container (frmPicRot) and inside it a picture box (picRot) that
// holds the turned picture in its persistent image. RotatePicture does the whole job and keeps no
// state: every redraw calls it again with the same five controls.
//
// Positions and sizes of controls are twips, drawing inside picRot pixels; a positive angle turns
// counter-clockwise on screen. picRot's tag holds the angle, frmPicRot's the fill colour text,
// shpBorder's the border width text ("0.0" = none) and frmPic's the shape tag ("P<n>;x,y x,y ... "
// for a polygon). A step that fails is skipped and the next one runs.

#include <QPoint>
#include <QString>

#include <cstdint>

namespace platform {
class Control;
class Image;
class PictureBox;
class Shape;
} // namespace platform

namespace modRotatePicture {

// imgPic is null for a frame without a picture.
void RotatePicture(platform::PictureBox& frmPic, platform::Shape& shpBorder, platform::Control& frmPicRot,
                   platform::PictureBox& picRot, platform::Image* imgPic);
// The same with the shape tag given: a shadowed polygon's container says "S" in its own.
void RotatePicture(platform::PictureBox& frmPic, platform::Shape& shpBorder, platform::Control& frmPicRot,
                   platform::PictureBox& picRot, platform::Image* imgPic, const QString& shapeTag);

// Turns pt about the centre by dAngle radians (each coordinate rounded half to even); pt is turned
// in place and returned.
QPoint RotatePoint(int32_t lCenterX, int32_t lCenterY, QPoint& pt, double dAngle);

// Never below dValue, and one above the ceiling when the fraction rounds up: 3.2 -> 4, 2.5 -> 3,
// 3.7 -> 5, 4.0 -> 4.
int32_t RoundUp(double dValue);

} // namespace modRotatePicture
