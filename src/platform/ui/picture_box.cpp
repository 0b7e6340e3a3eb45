#include "platform/ui/picture_box.h"

#include "platform/errors.h"
#include "platform/ui/twips.h"

#include <QFrame>
#include <QPainter>

namespace platform {

namespace {
// The client area: it paints the surface and leaves its mouse events to the picture box's frame,
// whose event filter reports them.
class PictureClient : public QWidget {
public:
    PictureClient(PictureBox* box, QWidget* parent) : QWidget(parent), m_box(box) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Without a Paint handler no paint layer is made: animated controls repaint often.
        if (m_box->AutoRedraw() || !m_box->Paint) m_box->paintSurface(p);
        else m_box->paintSurface(p, [this] { m_box->firePaint(); });
    }

private:
    PictureBox* m_box;
};
} // namespace

PictureBox::PictureBox(Container* parent, QString name) : Control(parent, std::move(name), new QFrame) {
    setDefaultColors(vbButtonFace, vbButtonText);
    m_client = new PictureClient(this, frame());
    m_client->show();
    SetBorderStyle(1);
}

QFrame* PictureBox::frame() const { return static_cast<QFrame*>(widget()); }

QWidget* PictureBox::ClientWidget() const { return widget() ? m_client : nullptr; }

void PictureBox::SetBorderStyle(int style) {
    if (style != 0 && style != 1) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    if (!frame()) return;
    frame()->setFrameStyle(style ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    frame()->setLineWidth(style ? 2 : 0);
    geometryApplied();
}

void PictureBox::SetEnabled(bool v) {
    Control::SetEnabled(v);
    if (frame()) frame()->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
}

void PictureBox::SetBackColor(int color) {
    SetSurfaceBackColor(color);
    Cls();
    groundChanged();
}

void PictureBox::geometryApplied() {
    if (!frame() || !m_client) return;
    m_client->setGeometry(frame()->contentsRect());
    regionApplied();
    ArrangeAligned();
    if (m_client->size() != m_lastSize) {
        m_lastSize = m_client->size();
        Fire("Resize", Resize);
    }
}

// The client takes the frame's window region too. Qt counts an opaque child whole when it decides
// what a sibling below it needs to repaint, whatever the mask of its parent: a guide overlay cut to
// its lines would otherwise keep the frames under it from being painted again.
void PictureBox::regionApplied() {
    if (!frame() || !m_client) return;
    if (frame()->mask().isEmpty()) m_client->clearMask();
    else m_client->setMask(frame()->mask().translated(-m_client->pos()));
}

void PictureBox::pictureChanged() {
    if (!AutoSize() || Picture().isNull() || !frame()) return;
    const int border = 2 * frame()->frameWidth();
    MoveTwips(LeftTwips(), TopTwips(), (Picture().width() + border) * TwipsPerPixelX(),
              (Picture().height() + border) * TwipsPerPixelY());
}

double PictureBox::MouseUnitsX(double pixels) const {
    return PixelsToUnitsX(pixels - (m_client ? m_client->x() : 0), true);
}

double PictureBox::MouseUnitsY(double pixels) const {
    return PixelsToUnitsY(pixels - (m_client ? m_client->y() : 0), true);
}

void PictureBox::Refresh() {
    if (m_client && widget()) m_client->repaint();
}

void PictureBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const PictureBox&>(other);
    SetBorderStyle(o.m_borderStyle);
    SetSurfaceBackColor(o.BackColorValue());
    ForeColorValue = o.ForeColorValue;
    SetAutoRedraw(o.AutoRedraw());
    if (o.SurfaceScaleMode() == vbUser) SetUserScale(o.ScaleLeft(), o.ScaleTop(), o.ScaleWidth(), o.ScaleHeight());
    else SetScaleMode(o.SurfaceScaleMode());
    DrawWidth = o.DrawWidth;
    DrawMode = o.DrawMode;
    DrawStyle = o.DrawStyle;
    FillColor = o.FillColor;
    FillStyle = o.FillStyle;
    FontTransparent = o.FontTransparent;
    SmoothStretch = o.SmoothStretch;
    SetPicture(o.Picture());
    SetAutoSize(o.AutoSize());
}

void PictureBox::Disposing() {
    Paint = nullptr;
    Resize = nullptr;
    Control::Disposing();
}

} // namespace platform
