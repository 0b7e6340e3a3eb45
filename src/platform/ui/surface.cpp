#include "platform/ui/surface.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/control.h"
#include "platform/ui/twips.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace platform {

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    const QString native = NativePath(path);
    if (!QFileInfo(native).isFile()) Raise(errFileNotFound);
    QImageReader reader(native);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) Raise(errInvalidPicture);
    return img;
}

void DrawingSurface::SetSurfaceBackColor(int color) {
    m_backColor = color;
    if (QWidget* w = SurfaceWidget()) w->update();
}

void DrawingSurface::SetPicture(const QImage& picture) {
    m_picture = picture;
    pictureChanged();
    if (QWidget* w = SurfaceWidget()) w->update();
}

void DrawingSurface::LoadPictureFile(const QString& path) { SetPicture(LoadPicture(path)); }

void DrawingSurface::SetAutoSize(bool on) {
    m_autoSize = on;
    pictureChanged();
}

void DrawingSurface::SetScaleMode(int mode) {
    m_scaleMode = mode;
    if (mode != vbUser) {
        m_scaleLeft = m_scaleTop = 0;
    } else if (m_userWidth == 0 || m_userHeight == 0) {
        // Entering the user scale keeps the current extent in twips, as a starting point.
        const QWidget* w = SurfaceWidget();
        m_userWidth = w ? w->width() * TwipsPerPixelX() : 0;
        m_userHeight = w ? w->height() * TwipsPerPixelY() : 0;
    }
}

void DrawingSurface::SetUserScale(double left, double top, double width, double height) {
    m_scaleMode = vbUser;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_userWidth = width;
    m_userHeight = height;
}

static double unitsPerPixel(int mode, bool horizontal) {
    switch (mode) {
    case vbPixels: return 1.0;
    case vbPoints: return (horizontal ? TwipsPerPixelX() : TwipsPerPixelY()) / 20.0;
    case vbInches: return (horizontal ? TwipsPerPixelX() : TwipsPerPixelY()) / 1440.0;
    case vbMillimeters: return (horizontal ? TwipsPerPixelX() : TwipsPerPixelY()) * 25.4 / 1440.0;
    case vbCentimeters: return (horizontal ? TwipsPerPixelX() : TwipsPerPixelY()) * 2.54 / 1440.0;
    default: return horizontal ? TwipsPerPixelX() : TwipsPerPixelY();
    }
}

double DrawingSurface::ScaleWidth() const {
    if (m_scaleMode == vbUser) return m_userWidth;
    const QWidget* w = SurfaceWidget();
    return w ? w->width() * unitsPerPixel(m_scaleMode, true) : 0;
}

double DrawingSurface::ScaleHeight() const {
    if (m_scaleMode == vbUser) return m_userHeight;
    const QWidget* w = SurfaceWidget();
    return w ? w->height() * unitsPerPixel(m_scaleMode, false) : 0;
}

void DrawingSurface::SetScaleWidth(double v) {
    if (m_scaleMode != vbUser) SetUserScale(0, 0, v, ScaleHeight());
    else m_userWidth = v;
}

void DrawingSurface::SetScaleHeight(double v) {
    if (m_scaleMode != vbUser) SetUserScale(0, 0, ScaleWidth(), v);
    else m_userHeight = v;
}

void DrawingSurface::syncLayerSize() const {
    const QWidget* w = SurfaceWidget();
    const QSize size = w ? w->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
    if (m_layer.size() == size) return;
    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!m_layer.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_layer);
    }
    m_layer = grown;
}

QImage& DrawingSurface::Layer() {
    syncLayerSize();
    return m_layer;
}

void DrawingSurface::Cls() {
    syncLayerSize();
    m_layer.fill(Qt::transparent);
    CurrentX = CurrentY = 0;
    if (QWidget* w = SurfaceWidget()) w->update();
}

void DrawingSurface::paintSurface(QPainter& p) const {
    const QWidget* w = SurfaceWidget();
    if (!w) return;
    p.fillRect(w->rect(), ToQColor(m_backColor));
    if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
    syncLayerSize();
    p.drawImage(0, 0, m_layer);
}

QImage DrawingSurface::Image() const {
    const QWidget* w = SurfaceWidget();
    QImage out(w ? w->size().expandedTo(QSize(1, 1)) : QSize(1, 1), QImage::Format_RGB32);
    QPainter p(&out);
    paintSurface(p);
    return out;
}

} // namespace platform
