/*
 * Draws pictures, figures and straight lines by giving one small widget class a paint function
 * that it calls on each paint event. The functions read their control's fields at paint time, so a
 * setter mostly has to store the value, after any range check, and ask for a repaint. Image and
 * Line can also move or resize the widget through MoveTwips, because their bounds follow the
 * picture or the end points. Positions are handled in twips and rounded to whole pixels for
 * painting.
 */
#include "platform/ui/graphics.h"

#include "platform/errors.h"
#include "platform/ui/surface.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {
[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

// A widget that paints through a function of its control.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(bool mouseTransparent) {
        if (mouseTransparent) setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Empty until the control's constructor body assigns it. The functions assigned below capture
    // the control itself, so it must be alive whenever the widget paints.
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!painter) return;
        QPainter p(this);
        painter(p);
    }
};

PaintedWidget* painted(QWidget* w) { return static_cast<PaintedWidget*>(w); }

// A style without a case here, such as vbBSInsideSolid, keeps the solid line the pen starts with.
QPen borderPen(int color, int width, int style) {
    QPen pen(ToQColor(color), std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dashes and dots only for thin lines, as on the platform.
    if (width <= 1) {
        switch (style) {
        case vbBSDash: pen.setStyle(Qt::DashLine); break;
        case vbBSDot: pen.setStyle(Qt::DotLine); break;
        case vbBSDashDot: pen.setStyle(Qt::DashDotLine); break;
        case vbBSDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    // Outside the width test, so a transparent border disappears at any width, while a dashed one
    // of width 3 comes out solid.
    if (style == vbBSTransparent) pen.setStyle(Qt::NoPen);
    return pen;
}

int pixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
} // namespace

// --- Image -------------------------------------------------------------------------------------

Image::Image(Container* parent, QString name) : Control(parent, std::move(name), new PaintedWidget(false)) {
    setClickFromMouseRelease(true);
    painted(widget())->painter = [this](QPainter& p) {
        const QRect all = widget()->rect();
        const QRect inner = m_borderStyle ? all.adjusted(1, 1, -1, -1) : all;
        if (!m_picture.isNull()) {
            if (m_stretch) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(inner, m_picture);
            } else {
                p.drawImage(inner.topLeft(), m_picture);
            }
        }
        if (m_borderStyle) {
            p.setPen(ToQColor(vbWindowFrame));
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
            // height, hence the -1. It follows the picture so that an oversized one cannot cover
            // the border.
            p.drawRect(all.adjusted(0, 0, -1, -1));
        }
    };
    restack(true);
}

void Image::SetPicture(const QImage& picture) {
    m_picture = picture;
    fitToPicture();
    if (widget()) widget()->update();
}

void Image::LoadPictureFile(const QString& path) { SetPicture(LoadPicture(path)); }

void Image::SetStretch(bool on) {
    m_stretch = on;
    fitToPicture();
    if (widget()) widget()->update();
}

void Image::SetBorderStyle(int style) {
    if (style != 0 && style != 1) invalidValue();
    m_borderStyle = style;
    fitToPicture();
    if (widget()) widget()->update();
}

// Keeps the top left corner and adds the border's pixel on each side: a 32 x 16 picture with a
// border makes the control 34 x 18 pixels. With Stretch on or no picture, the size stays as it
// was.
void Image::fitToPicture() {
    if (m_stretch || m_picture.isNull()) return;
    const int border = m_borderStyle ? 2 : 0;
    MoveTwips(LeftTwips(), TopTwips(), (m_picture.width() + border) * TwipsPerPixelX(),
              (m_picture.height() + border) * TwipsPerPixelY());
}

// The border and Stretch must be in place before SetPicture, whose fit reads both. The cast is
// unchecked, so other must be an Image.
void Image::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Image&>(other);
    m_borderStyle = o.m_borderStyle;
    m_stretch = o.m_stretch;
    SetPicture(o.m_picture);
}

// --- Shape -------------------------------------------------------------------------------------

Shape::Shape(Container* parent, QString name) : Control(parent, std::move(name), new PaintedWidget(true)) {
    setDefaultColors(vbWindowBackground, 0);
    painted(widget())->painter = [this](QPainter& p) { paint(p, widget()->width(), widget()->height()); };
    restack(true);
}

void Shape::paint(QPainter& p, int w, int h) const {
    QRectF r(0, 0, w, h);
    if (m_shape == vbShapeSquare || m_shape == vbShapeCircle || m_shape == vbShapeRoundedSquare) {
        const double side = std::min(w, h);
        r = QRectF((w - side) / 2.0, (h - side) / 2.0, side, side);
    }
    // The border lies inside the figure's bounds.
    const double pen = m_borderStyle == vbBSTransparent ? 0 : std::max(1, m_borderWidth);
    // A pen is centred on the outline, with half of it falling outside. At width 4 the outline
    // moves in by 2 on each side, so the stroke's outer edge meets the bounds.
    const QRectF figure = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const bool oval = m_shape == vbShapeOval || m_shape == vbShapeCircle;
    const bool rounded = m_shape == vbShapeRoundedRectangle || m_shape == vbShapeRoundedSquare;
    // The corner size is a diameter: 20 gives a radius of 10. With 0, a 60 x 30 area gives 30 / 6
    // = 5, so the corners are 10 pixels across.
    const double radius = m_cornerSize > 0 ? m_cornerSize / 2.0 : std::min(r.width(), r.height()) / 6.0;
    const auto drawFigure = [&] {
        if (oval) p.drawEllipse(figure);
        else if (rounded) p.drawRoundedRect(figure, radius, radius);
        else p.drawRect(figure);
    };
    p.setRenderHint(QPainter::Antialiasing, oval || rounded);
    p.setPen(Qt::NoPen);
    // The back colour goes down first and without an outline, because the hatch brushes and
    // NoBrush leave it visible in the second pass.
    if (m_backStyle == vbOpaque) {
        p.setBrush(ToQColor(BackColor()));
        drawFigure();
    }
    // Indexed directly by m_fillStyle, so the order must follow the fill style values and
    // SetFillStyle must not let through more than these eight. The default 1 picks NoBrush.
    static const Qt::BrushStyle fills[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                           Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    p.setBrush(QBrush(ToQColor(m_fillColor), fills[m_fillStyle]));
    p.setPen(borderPen(m_borderColor, m_borderWidth, m_borderStyle));
    drawFigure();
}

void Shape::SetShapeType(int shape) {
    if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare) invalidValue();
    m_shape = shape;
    if (widget()) widget()->update();
}

void Shape::SetBorderColor(int color) {
    m_borderColor = color;
    if (widget()) widget()->update();
}

void Shape::SetBorderWidth(int width) {
    if (width < 1) invalidValue();
    m_borderWidth = width;
    if (widget()) widget()->update();
}

void Shape::SetBorderStyle(int style) {
    if (style < vbBSTransparent || style > vbBSInsideSolid) invalidValue();
    m_borderStyle = style;
    if (widget()) widget()->update();
}

void Shape::SetFillColor(int color) {
    m_fillColor = color;
    if (widget()) widget()->update();
}

void Shape::SetFillStyle(int style) {
    if (style < vbFSSolid || style > vbDiagonalCross) invalidValue();
    m_fillStyle = style;
    if (widget()) widget()->update();
}

void Shape::SetBackStyle(int style) {
    if (style != 0 && style != 1) invalidValue();
    m_backStyle = style;
    if (widget()) widget()->update();
}

void Shape::SetBackColor(int color) {
    Control::SetBackColor(color);
    if (widget()) widget()->update();
}

void Shape::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Shape&>(other);
    m_shape = o.m_shape;
    m_borderColor = o.m_borderColor;
    m_borderWidth = o.m_borderWidth;
    m_borderStyle = o.m_borderStyle;
    m_fillColor = o.m_fillColor;
    m_fillStyle = o.m_fillStyle;
    m_backStyle = o.m_backStyle;
    m_cornerSize = o.m_cornerSize;
    if (widget()) widget()->update();
}

void Shape::SetCornerSize(int pixels) {
    if (pixels < 0) invalidValue();
    m_cornerSize = pixels;
    if (widget()) widget()->update();
}

// --- Line --------------------------------------------------------------------------------------

Line::Line(Container* parent, QString name) : Control(parent, std::move(name), new PaintedWidget(true)) {
    painted(widget())->painter = [this](QPainter& p) { paint(p); };
    restack(true);
    placeWidget();
}

// The end points are stored in twips and converted on each read; without a parent the twips are
// returned as they are.
double Line::X1() const { return Parent() ? Parent()->TwipsToUnitsX(m_x1, true) : m_x1; }
double Line::Y1() const { return Parent() ? Parent()->TwipsToUnitsY(m_y1, true) : m_y1; }
double Line::X2() const { return Parent() ? Parent()->TwipsToUnitsX(m_x2, true) : m_x2; }
double Line::Y2() const { return Parent() ? Parent()->TwipsToUnitsY(m_y2, true) : m_y2; }

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    Container* c = Parent();
    m_x1 = c ? c->UnitsToTwipsX(x1, true) : x1;
    m_y1 = c ? c->UnitsToTwipsY(y1, true) : y1;
    m_x2 = c ? c->UnitsToTwipsX(x2, true) : x2;
    m_y2 = c ? c->UnitsToTwipsY(y2, true) : y2;
    placeWidget();
}

// The other three coordinates make a round trip through the container's units, out by the getters
// and back in SetPoints.
void Line::SetX1(double v) { SetPoints(v, Y1(), X2(), Y2()); }
void Line::SetY1(double v) { SetPoints(X1(), v, X2(), Y2()); }
void Line::SetX2(double v) { SetPoints(X1(), Y1(), v, Y2()); }
void Line::SetY2(double v) { SetPoints(X1(), Y1(), X2(), v); }

void Line::placeWidget() {
    // Room for half the pen and one pixel more, so thick strokes and round caps are not cut off:
    // width 1 gives 1, width 4 gives 3.
    const int pad = std::max(1, m_borderWidth) / 2 + 1;
    const int left = std::min(pixelsX(m_x1), pixelsX(m_x2)) - pad, right = std::max(pixelsX(m_x1), pixelsX(m_x2)) + pad;
    const int top = std::min(pixelsY(m_y1), pixelsY(m_y2)) - pad, bottom = std::max(pixelsY(m_y1), pixelsY(m_y2)) + pad;
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    // The + 1 counts both edge pixels: ends at x = 10 and x = 30 with a pad of 1 run from 9 to 31,
    // which is 23 pixels.
    MoveTwips(left * tx, top * ty, (right - left + 1) * tx, (bottom - top + 1) * ty);
    if (widget()) widget()->update();
}

void Line::paint(QPainter& p) const {
    if (!widget()) return;
    // The end points are relative to the container but the painter to the widget, so the widget's
    // position is subtracted. Using the stored points, and not the widget's corners, preserves
    // which way the line slopes.
    const QPoint origin = widget()->pos();
    const QPoint a(pixelsX(m_x1) - origin.x(), pixelsY(m_y1) - origin.y());
    const QPoint b(pixelsX(m_x2) - origin.x(), pixelsY(m_y2) - origin.y());
    p.setPen(borderPen(m_borderColor, m_borderWidth, m_borderStyle));
    p.drawLine(a, b);
}

void Line::SetBorderColor(int color) {
    m_borderColor = color;
    if (widget()) widget()->update();
}

void Line::SetBorderWidth(int width) {
    if (width < 1) invalidValue();
    m_borderWidth = width;
    // The padding depends on the width, so the widget must be placed again and not just repainted.
    placeWidget();
}

void Line::SetBorderStyle(int style) {
    if (style < vbBSTransparent || style > vbBSInsideSolid) invalidValue();
    m_borderStyle = style;
    if (widget()) widget()->update();
}

// Copies the stored twips, so no unit conversion takes place, then places the widget from the new
// points and width.
void Line::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Line&>(other);
    m_x1 = o.m_x1;
    m_y1 = o.m_y1;
    m_x2 = o.m_x2;
    m_y2 = o.m_y2;
    m_borderColor = o.m_borderColor;
    m_borderWidth = o.m_borderWidth;
    m_borderStyle = o.m_borderStyle;
    placeWidget();
}

} // namespace platform
