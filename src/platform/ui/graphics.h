#pragma once
// The graphical controls that show a picture or a figure: Image, Shape and Line. They lie below the
// windowed controls of their container. Shapes and lines are transparent to the mouse: a click goes
// to whatever is below them.
//
// Forms and picture boxes have methods named Image and Line (their drawing); inside a window class
// name these controls platform::Image and platform::Line.

#include "platform/ui/control.h"

#include <QImage>

class QPainter;

namespace platform {

class Image : public Control {
public:
    Image(Container* parent, QString name);

    const QImage& Picture() const { return m_picture; }
    // Without Stretch the control takes the picture's size.
    void SetPicture(const QImage& picture);
    // Raises 53 for a missing file and 481 for one that is no picture.
    void LoadPictureFile(const QString& path);
    // Stretch scales the picture to the control.
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    bool IsGraphical() const override { return true; }
    void CopyPropertiesFrom(const Control& other) override;

private:
    void fitToPicture();
    QImage m_picture;
    bool m_stretch = false;
    int m_borderStyle = 0;
};

enum ShapeConstants : int {
    vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3, vbShapeRoundedRectangle = 4,
    vbShapeRoundedSquare = 5,
};
// Border styles of shapes and lines.
enum BorderStyleLineConstants : int {
    vbBSTransparent = 0, vbBSSolid = 1, vbBSDash = 2, vbBSDot = 3, vbBSDashDot = 4, vbBSDashDotDot = 5,
    vbBSInsideSolid = 6,
};

class Shape : public Control {
public:
    Shape(Container* parent, QString name);

    // The figure (the platform calls it Shape): vbShapeRectangle .. vbShapeRoundedSquare. Squares
    // and circles take the shorter side and sit in the middle.
    int ShapeType() const { return m_shape; }
    void SetShapeType(int shape);
    int BorderColor() const { return m_borderColor; }
    void SetBorderColor(int color);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    int FillColor() const { return m_fillColor; }
    void SetFillColor(int color);
    int FillStyle() const { return m_fillStyle; }
    void SetFillStyle(int style);
    // Transparent by default: the container shows through unless BackStyle is opaque.
    int BackStyle() const { return m_backStyle; }
    void SetBackStyle(int style);
    void SetBackColor(int color) override;
    // Rounded figures: the width and height of the corner ellipse in pixels; 0 takes a third of the
    // shorter side.
    int CornerSize() const { return m_cornerSize; }
    void SetCornerSize(int pixels);

    bool IsGraphical() const override { return true; }
    void CopyPropertiesFrom(const Control& other) override;

    // Paints the figure into a w x h pixel area (the widget's paint event uses it).
    void paint(QPainter& p, int w, int h) const;

private:
    int m_shape = vbShapeRectangle;
    int m_borderColor = 0;
    int m_borderWidth = 1;
    int m_borderStyle = vbBSSolid;
    int m_fillColor = 0;
    int m_fillStyle = 1;
    int m_backStyle = 0;
    int m_cornerSize = 0;
};

class Line : public Control {
public:
    Line(Container* parent, QString name);

    // The end points, in the container's units.
    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void SetX1(double v);
    void SetY1(double v);
    void SetX2(double v);
    void SetY2(double v);
    // Both end points at once.
    void SetPoints(double x1, double y1, double x2, double y2);
    int BorderColor() const { return m_borderColor; }
    void SetBorderColor(int color);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    bool IsGraphical() const override { return true; }
    void CopyPropertiesFrom(const Control& other) override;

    void paint(QPainter& p) const;

private:
    // Places the widget over the line's bounding box, widened by the pen.
    void placeWidget();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0; // twips
    int m_borderColor = 0;
    int m_borderWidth = 1;
    int m_borderStyle = vbBSSolid;
};

} // namespace platform
