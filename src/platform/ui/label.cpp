/*
 * Shows a caption in a QLabel and, with AutoSize on, keeps the control as large as its text.
 * Setters that affect the text's extent, such as caption, font, wrapping and border, update the
 * QLabel first and then call fitToText, which measures what the QLabel now holds. Colours and back
 * style take a separate path through the palette.
 */
#include "platform/ui/label.h"

#include "platform/errors.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace platform {

// The character after an "&" is copied without being tested itself, so "&File" gives "File" and
// "&&&x" gives "&x".
QString StripMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" shows "x" and "&&" shows "&"; a trailing "&" marks nothing and stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

Label::Label(Container* parent, QString name) : Control(parent, std::move(name), new QLabel) {
    setDefaultColors(vbButtonFace, vbButtonText);
    // Keeps a caption that contains tags from being shown as rich text, which QLabel would
    // otherwise detect by itself.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setClickFromMouseRelease(true);
    applyBackStyle();
    restack(true);
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

QString Label::DisplayText() const { return m_useMnemonic ? StripMnemonic(m_caption) : m_caption; }

void Label::SetCaption(const QString& caption) {
    m_caption = caption;
    if (label()) label()->setText(DisplayText());
    fitToText();
}

void Label::SetUseMnemonic(bool on) {
    m_useMnemonic = on;
    SetCaption(m_caption);
}

void Label::SetAlignment(int alignment) {
    if (alignment < vbLeftJustify || alignment > vbCenter) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_alignment = alignment;
    const Qt::Alignment h = alignment == vbRightJustify ? Qt::AlignRight : alignment == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    if (label()) label()->setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool on) {
    m_autoSize = on;
    fitToText();
}

void Label::SetWordWrap(bool on) {
    m_wordWrap = on;
    if (label()) label()->setWordWrap(on);
    fitToText();
}

void Label::SetBackStyle(int style) {
    if (style != vbTransparent && style != vbOpaque) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_backStyle = style;
    applyBackStyle();
    applyColors();
}

void Label::SetBorderStyle(int style) {
    if (style != vbBSNoBorder && style != vbFixedSingleBorder) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_borderStyle = style;
    if (label()) label()->setFrameStyle(style == vbFixedSingleBorder ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    fitToText();
}

void Label::SetBackColor(int color) {
    Control::SetBackColor(color);
    applyBackStyle();
    applyColors();
}

void Label::SetFont(const QFont& font) {
    Control::SetFont(font);
    fitToText();
}

// A transparent label only stops filling its background, so what lies behind it shows through; the
// palette is changed just for an opaque one.
void Label::applyBackStyle() {
    if (!label()) return;
    const bool opaque = m_backStyle == vbOpaque;
    label()->setAutoFillBackground(opaque);
    if (opaque) {
        QPalette pal = label()->palette();
        pal.setColor(QPalette::Window, ShownBackColor());
        label()->setPalette(pal);
    }
}

void Label::fitToText() {
    if (!m_autoSize || !label()) return;
    const QFontMetrics fm(label()->font());
    const int frame = 2 * label()->frameWidth();
    const QString text = DisplayText();
    QSize size;
    if (m_wordWrap) {
        // Wrapping keeps the width and lets only the height follow the text: a 100 pixel label
        // with a frame width of 1 wraps at 98. The 1 << 20 height stands for no limit, and the
        // minimum of 1 covers a label narrower than its frame.
        const int width = std::max(1, label()->width() - frame);
        const QRect r = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        // An empty caption still gets the height of one line.
        size = QSize(label()->width(), std::max(r.height(), fm.height()) + frame);
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text);
        size = QSize(r.width() + frame, std::max(r.height(), fm.height()) + frame);
    }
    MoveTwips(LeftTwips(), TopTwips(), size.width() * TwipsPerPixelX(), size.height() * TwipsPerPixelY());
}

void Label::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const Label&>(other);
    // Must come before SetCaption, which builds the shown text from it. With AutoSize off, the
    // fitToText calls in the setters below return at once, and the closing SetAutoSize does a
    // single fit if the source has it on.
    m_useMnemonic = o.m_useMnemonic;
    m_autoSize = false; // fit once everything is in place
    SetAlignment(o.m_alignment);
    SetWordWrap(o.m_wordWrap);
    SetBackStyle(o.m_backStyle);
    SetBorderStyle(o.m_borderStyle);
    SetCaption(o.m_caption);
    SetAutoSize(o.m_autoSize);
}

} // namespace platform
