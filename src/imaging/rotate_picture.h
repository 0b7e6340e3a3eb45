#pragma once
// A picture frame turned by any whole angle. The frame's own controls (its box, border shape and
// placed picture) stay as they are and supply size, colours, shape and picture; a second pair of the
// slot shows the turned frame: a container (frmPicRot) and inside it a picture box (picRot) that
// holds the turned picture in its persistent image. RotatePicture does the whole job and keeps no
// state: every redraw calls it again with the same five controls.
//
// Positions and sizes of controls are twips, drawing inside picRot pixels; a positive angle turns
// counter-clockwise on screen. What the frame's element states comes as a Turn. A step that fails
// is skipped and the next one runs.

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

// What the turned frame's element states, as its side read it when the frame was built.
struct Turn {
    QString angle;       // ROTATION as written, whole degrees (read as the platform reads a number)
    QString fill;        // FILLCOLOR as written, empty without a fill
    QString borderWidth; // BORDERWIDTH as written: "0.0" none
    QString polygon;     // "P<n>;x,y x,y ... " for a polygon frame, else empty
};

// imgPic is null for a frame without a picture.
void RotatePicture(platform::PictureBox& frmPic, platform::Shape& shpBorder, platform::Control& frmPicRot,
                   platform::PictureBox& picRot, platform::Image* imgPic, const Turn& turn);

// Turns pt about the centre by dAngle radians (each coordinate rounded half to even); pt is turned
// in place and returned.
QPoint RotatePoint(int32_t lCenterX, int32_t lCenterY, QPoint& pt, double dAngle);

// Never below dValue, and one above the ceiling when the fraction rounds up: 3.2 -> 4, 2.5 -> 3,
// 3.7 -> 5, 4.0 -> 4.
int32_t RoundUp(double dValue);

} // namespace modRotatePicture
