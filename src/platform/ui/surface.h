#pragma once
// A drawing surface: what forms and picture boxes share. It has a back colour, an optional picture
// shown at its top-left corner, a persistent layer that run-time drawing goes to (what Cls clears),
// and a scale (twips, pixels, or a user scale) in which drawing coordinates and the positions of the
// controls inside it are given.

#include <QImage>
#include <QString>

class QPainter;
class QWidget;

namespace platform {

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual QWidget* SurfaceWidget() const = 0;

    int BackColorValue() const { return m_backColor; }
    void SetSurfaceBackColor(int color);

    // The picture (background) of the surface; a null image means none.
    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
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

    // Clears what was drawn at run time; the picture stays. CurrentX and CurrentY go to 0.
    void Cls();
    // The drawn layer, the size of the client area (transparent where nothing was drawn).
    QImage& Layer();
    // The picture as the surface shows it now: back colour, picture and drawn layer flattened.
    QImage Image() const;

    double CurrentX = 0;
    double CurrentY = 0;
    int ForeColorValue = 0;
    int DrawWidth = 1;

    // Paints back colour, picture and layer; the widgets call it from their paint event.
    void paintSurface(QPainter& p) const;

protected:
    // Keeps the layer the size of the widget.
    void syncLayerSize() const;
    virtual void pictureChanged() {}

    double m_scaleLeft = 0, m_scaleTop = 0, m_userWidth = 0, m_userHeight = 0;

private:
    int m_backColor = 0xF0F0F0; // the system's button face
    QImage m_picture;
    mutable QImage m_layer;
    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int m_scaleMode = 1;
};

// Loads a picture file for a picture property: raises 53 when missing, 481 when unreadable.
QImage LoadPicture(const QString& path);

} // namespace platform
