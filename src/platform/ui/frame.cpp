#include "platform/ui/frame.h"

#include "platform/errors.h"
#include "platform/ui/label.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
// Left of the caption, in pixels from the frame's outer corner.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
} // namespace

// The frame as the windows' layouts expect it: an etched border whose top line runs through the
// middle of the caption's first line, the caption a little in from the left on the back colour.
// The border takes no room: children stand where their twips put them.
class FrameWidget : public QWidget {
public:
    FrameWidget() { setAutoFillBackground(true); }
    QString caption;
    bool border = true;

    QRect captionRect() const {
        if (!border || caption.isEmpty()) return {};
        const QFontMetrics fm = fontMetrics();
        return {kCaptionLeft, 0, fm.horizontalAdvance(StripMnemonic(caption)) + 2 * kCaptionPadding, fm.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!border) return;
        QPainter p(this);
        const int top = fontMetrics().height() / 2;
        const QRect r = rect().adjusted(0, top, -1, -1);
        const QColor shadow = palette().color(QPalette::Mid), light = palette().color(QPalette::Light);
        p.setPen(shadow);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(light);
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        const QRect c = captionRect();
        if (c.isEmpty()) return;
        p.fillRect(c, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(c, Qt::AlignCenter | Qt::TextSingleLine, StripMnemonic(caption));
    }
};

Frame::Frame(Container* parent, QString name) : Control(parent, std::move(name), new FrameWidget) {
    // A frame paints its back colour under its children, as every container does.
    setDefaultColors(vbButtonFace, vbButtonText);
}

FrameWidget* Frame::box() const { return static_cast<FrameWidget*>(widget()); }

QRect Frame::CaptionRect() const { return box() ? box()->captionRect() : QRect(); }

void Frame::SetCaption(const QString& caption) {
    m_caption = caption;
    if (!box()) return;
    box()->caption = caption;
    box()->update();
}

void Frame::SetBorderStyle(int style) {
    if (style != 0 && style != 1) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    if (!box()) return;
    box()->border = style == 1;
    box()->update();
}

void Frame::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Frame&>(other);
    SetCaption(o.m_caption);
    SetBorderStyle(o.m_borderStyle);
}

} // namespace platform
