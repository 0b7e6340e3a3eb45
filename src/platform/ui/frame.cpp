#include "platform/ui/frame.h"

#include "platform/errors.h"

#include <QGroupBox>

namespace platform {

Frame::Frame(Container* parent, QString name) : Control(parent, std::move(name), new QGroupBox) {
    setDefaultColors(vbButtonFace, vbButtonText);
}

QGroupBox* Frame::box() const { return static_cast<QGroupBox*>(widget()); }

void Frame::SetCaption(const QString& caption) {
    m_caption = caption;
    if (box()) box()->setTitle(m_borderStyle ? caption : QString());
}

void Frame::SetBorderStyle(int style) {
    if (style != 0 && style != 1) Raise(380, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    if (!box()) return;
    box()->setFlat(style == 0);
    box()->setStyleSheet(style == 0 ? QStringLiteral("QGroupBox { border: none; }") : QString());
    SetCaption(m_caption);
}

void Frame::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Frame&>(other);
    m_caption = o.m_caption;
    SetBorderStyle(o.m_borderStyle);
}

} // namespace platform
