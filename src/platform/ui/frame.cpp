#include "platform/ui/frame.h"

#include "platform/errors.h"

#include <QGroupBox>

namespace platform {

Frame::Frame(Container* parent, QString name) : Control(parent, std::move(name), new QGroupBox) {
    // A frame paints its back colour under its children, as every container does.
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
    applyStyle();
    SetCaption(m_caption);
}

void Frame::SetBackColor(int color) {
    Control::SetBackColor(color);
    applyStyle();
}

void Frame::applyStyle() {
    // A frame paints its back colour under its children, as every container does. The style sheet
    // that takes the border away would paint none, so it names the colour itself.
    if (!box()) return;
    box()->setAutoFillBackground(true);
    box()->setStyleSheet(m_borderStyle == 0 ? QStringLiteral("QGroupBox { border: none; background-color: %1; }")
                                                  .arg(ToQColor(BackColor()).name())
                                            : QString());
}

void Frame::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Frame&>(other);
    m_caption = o.m_caption;
    SetBorderStyle(o.m_borderStyle);
}

} // namespace platform
