#pragma once
// Outlines and fades of picture frames. An ellipse, rounded or polygon frame is shown by giving its
// controls a window region in their own pixels; a region does not follow a control's size, so every
// caller draws the outline again after each change of size. A faded frame shows its picture painted
// into a surface of its own and blended towards white, the picture control hidden; a turned frame is
// redrawn turned first and faded in its turned drawing. Nothing here keeps state between calls.
//
// The region rules are pure functions in frameshapes, so that they can be checked without a window.

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <QPolygon>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <vector>

class CanvasSide;
namespace platform {
class Guard;
class PictureBox;
class Shape;
} // namespace platform

namespace modGlobal {

// The container clipped to the ellipse of its box; a shown border lends the container its colour.
void DrawEllipse(platform::PictureBox& frmPic, const platform::Shape& shpBorder);
// The container clipped to the polygon of its code "P<n>;x,y x,y ... ", stretched over its box.
void DrawPolygon(platform::PictureBox& frmPic, const QString& polygonCode);
// Rounded corners for picture slot `index` of the side: its container and, when loaded, its shaping
// surface; nothing unless `shown` is a page or a cover part (the overview).
void DrawRoundRect(CanvasSide& side, View shown, int16_t index);
// Rounded corners for a desk calendar's box: the outer frmMovable and the inner shpMovable. The
// preview window passes its own pair.
void DrawRoundRectMovable(platform::PictureBox& frmMovable, platform::PictureBox& shpMovable);
// The side's slot picture faded towards white by the percentage in its picture control's tag. A
// themed album's page pictures have no frame to fade into, and the call does nothing.
void DrawFadePicture(CanvasSide& side, const AlbumSpec& albumSpec, int16_t index);

} // namespace modGlobal

namespace frameshapes {

// The corner ellipse of a box of w x h whole pixels: a tenth of the shorter side.
int32_t CornerSize(int32_t w, int32_t h);

// A rounded-rectangle box in pixels from a size in twips: right and bottom edges (exclusive) and the
// corner ellipse. `extra` is added to the sides before rounding the edges (1 or 0).
struct RoundBox {
    int32_t right, bottom, corner;
};
RoundBox RoundRectBox(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY,
                      float extra);

// The pixels of 0,0 .. right,bottom (right and bottom edges left out) with corners rounded by an
// ellipse of ew x eh; a corner below 2 pixels leaves the rectangle as it is. An ellipse is the
// case of a corner ellipse as big as the box.
QRegion RoundRectRegion(int32_t right, int32_t bottom, int32_t ew, int32_t eh);
QRegion EllipticRegion(int32_t right, int32_t bottom);
// A polygon filled by the winding rule.
QRegion PolygonRegion(const QPolygon& points);

// The polygon's points stretched so that the largest x lies on w and the largest y on h (pixels);
// the origin stays where it is. Empty when the largest x or y is not above 0.
QPolygon ScalePolygon(const std::vector<QPoint>& points, double w, double h);

} // namespace frameshapes
