#pragma once
// A drawing surface: what forms and picture boxes share. It has a back colour, an optional picture
// shown at its top-left corner, a persistent layer that run-time drawing goes to (what Cls clears),
// and a scale (twips, pixels, or a user scale) in which drawing coordinates and the positions of the
// controls inside it are given.
//
// Drawing always goes to the persistent layer and schedules a repaint, except inside the Paint event
// of a surface without AutoRedraw: there it goes to a layer of that one paint, as on the platform,
// where what a Paint handler draws is gone at the next paint. That also keeps a handler that draws
// from scheduling paint after paint.
//
// Raster draw modes (xor pen, invert, ...) combine with what the surface shows, back colour and
// picture included: the area they touch is first flattened into the layer.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPen;
class QWidget;

namespace platform {

// Draw modes: how the pen combines with what is below it.
enum DrawModeConstants : int {
    vbBlackness = 1, vbNotMergePen = 2, vbMaskNotPen = 3, vbNotCopyPen = 4, vbMaskPenNot = 5, vbInvert = 6,
    vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbNotXorPen = 10, vbNop = 11, vbMergeNotPen = 12,
    vbCopyPen = 13, vbMergePenNot = 14, vbMergePen = 15, vbWhiteness = 16,
};
// Pen styles (only for a draw width of 1, as on the platform).
enum DrawStyleConstants : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6 };
// Fill styles of boxes and circles (and of shapes).
enum FillStyleConstants : int {
    vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2, vbVerticalLine = 3, vbUpwardDiagonal = 4,
    vbDownwardDiagonal = 5, vbCross = 6, vbDiagonalCross = 7,
};
// Raster operations of PaintPicture.
enum RasterOpConstants : int {
    vbSrcCopy = 0xCC0020, vbSrcPaint = 0xEE0086, vbSrcAnd = 0x8800C6, vbSrcInvert = 0x660046,
    vbSrcErase = 0x440328, vbNotSrcCopy = 0x330008, vbNotSrcErase = 0x1100A6, vbMergePaint = 0xBB0226,
    vbDstInvert = 0x550009,
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual QWidget* SurfaceWidget() const = 0;
    // The font of Print, TextWidth and TextHeight: the widget's.
    virtual QFont SurfaceFont() const;

    int BackColorValue() const { return m_backColor; }
    void SetSurfaceBackColor(int color);

    // The picture (background) of the surface; a null image means none.
    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
    // The same, for a picture of the old one's size that differs from it only within `changed`
    // (surface pixels): only that is painted again.
    void SetPicture(const QImage& picture, const QRect& changed);
    // Loads the picture from a file; raises 53 for a missing file and 481 for one that is no picture.
    void LoadPictureFile(const QString& path);

    bool AutoRedraw() const { return m_autoRedraw; }
    void SetAutoRedraw(bool on) { m_autoRedraw = on; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);

    // The scale of the client area.
    int SurfaceScaleMode() const { return m_scaleMode; }
    void SetScaleMode(int mode);
    // Sets a user scale: the client area spans (left, top) to (left + width, top + height).
    void SetUserScale(double left, double top, double width, double height);
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    // The client area's size in scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleWidth(double w);
    void SetScaleHeight(double h);

    // Scale units to pixels of the client area and back. Positions include the scale's origin.
    double UnitsToPixelsX(double v, bool position) const;
    double UnitsToPixelsY(double v, bool position) const;
    double PixelsToUnitsX(double px, bool position) const;
    double PixelsToUnitsY(double px, bool position) const;

    // Drawing, in scale units; a colour left out is the fore colour.
    void PSet(double x, double y, std::optional<int> color = {});
    // The colour shown at a point (back colour, picture and drawing); -1 outside the client area. A
    // system back colour reads as the program's own value of it, whatever the desktop shows.
    int Point(double x, double y) const;
    // A line; with box a rectangle of the two corners, filled with the colour when fill is set, else
    // with FillColor as FillStyle says. CurrentX and CurrentY go to the end point.
    void Line(double x1, double y1, double x2, double y2, std::optional<int> color = {}, bool box = false,
              bool fill = false);
    // The same from CurrentX, CurrentY.
    void LineTo(double x2, double y2, std::optional<int> color = {}, bool box = false, bool fill = false);
    // A circle (an ellipse for an aspect other than 1: the ratio of height to width); the radius is
    // in horizontal units. Filled as FillStyle says.
    void Circle(double x, double y, double radius, std::optional<int> color = {}, double aspect = 1.0);
    // Draws a picture at (x, y) in a w x h area (the picture's size when left out); the source part
    // (sx, sy, sw, sh) is in the same units, from the picture's corner. A negative width or height
    // mirrors the picture and extends it to the left of x or above y.
    static constexpr double kWhole = std::numeric_limits<double>::quiet_NaN();
    void PaintPicture(const QImage& picture, double x, double y, double w = kWhole, double h = kWhole,
                      double sx = 0, double sy = 0, double sw = kWhole, double sh = kWhole, int opcode = vbSrcCopy);
    // Prints text at CurrentX, CurrentY (its top). With newLine CurrentY advances by a line and
    // CurrentX returns to the left edge; without it CurrentX advances past the text.
    void Print(const QString& text, bool newLine = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Clears what was drawn at run time; the picture stays. CurrentX and CurrentY go to 0.
    void Cls();
    // The drawn layer (transparent where nothing was drawn): the whole client area, except for a
    // control far larger than what holds it, whose layer keeps only the part its container can show.
    // Its pixel (0, 0) is the client area's pixel LayerOrigin().
    QImage& Layer();
    QPoint LayerOrigin() const;
    // The picture as the surface shows it now: back colour (a system one as the program's own value),
    // picture and drawn layer flattened.
    QImage Image() const;

    double CurrentX = 0;
    double CurrentY = 0;
    int ForeColorValue = 0;
    int DrawWidth = 1;
    int DrawMode = vbCopyPen;
    int DrawStyle = vbSolid;
    int FillColor = 0;
    int FillStyle = vbFSTransparent;
    // false paints the back colour behind printed text.
    bool FontTransparent = true;
    // Stretched pictures are sampled by the nearest pixel, as on the platform, unless this is set.
    bool SmoothStretch = false;

    // Paints back colour, picture and layer; the widgets call it from their paint event. paintEvent,
    // when given, runs the Paint handler with drawing going to this paint only.
    void paintSurface(QPainter& p, const std::function<void()>& paintEvent = {}, bool ground = true) const;

protected:
    // Keeps the layer over what the widget can show (it never shrinks, so that a window made
    // smaller and larger again keeps its drawing).
    void syncLayerSize() const;
    // The part of the client area a layer keeps, in its pixels (see Layer()).
    QRect layerArea() const;
    virtual void pictureChanged() {}
    // Back to the design state: no picture, nothing drawn, twips, default pens.
    void ResetSurface();

    double m_scaleLeft = 0, m_scaleTop = 0, m_userWidth = 0, m_userHeight = 0;

private:
    double unitsPerPixel(bool horizontal) const;
    QImage& target();
    QPoint targetOrigin() const; // the client-area pixel of target()'s pixel (0, 0)
    void changed();
    // Makes the pixels of r (client-area pixels) in the drawing target t, whose pixel (0, 0) is the
    // client area's origin, opaque with what is visible below them.
    void flattenUnder(QImage& t, QPoint origin, const QRect& r) const;
    // Runs paint on the drawing target with the draw mode; affected bounds the pixels it touches.
    void draw(const QRect& affected, bool rasterOp, int compositionMode, const std::function<void(QPainter&)>& paint);
    void drawWithPen(const QRect& affected, int color, const std::function<void(QPainter&)>& paint);
    QPen pen(int color) const;

    int m_backColor = int(0x8000000Fu); // the system's button face
    QImage m_picture;
    mutable QImage m_layer;
    mutable QPoint m_layerOrigin;
    bool m_layerDrawn = false; // handed out for drawing since the last clear; else all transparent
    mutable QImage m_paintLayer;
    mutable QPoint m_paintOrigin;
    mutable bool m_inPaint = false;
    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int m_scaleMode = 1;
};

// Loads a picture file for a picture property: raises 53 when missing, 481 when unreadable or when
// its header declares more than kMaxPicturePixels (refused before decoding). With atLeast, a larger
// picture is decoded at the smallest size that still covers it (proportions kept).
QImage LoadPicture(const QString& path, QSize atLeast = QSize());
// Decodes pictures ahead of their use, on worker threads that share the decode memory budget
// (platform/picture_decode.h); a LoadPicture with the same path and size takes its result once.
// A picture that cannot be read is left for that load to report, without decoding it again.
void PrefetchPictures(const std::vector<std::pair<QString, QSize>>& pictures);
void ForgetPrefetchedPictures();

} // namespace platform
