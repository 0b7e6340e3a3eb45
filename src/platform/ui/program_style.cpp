/*
 * Puts a proxy over the application's style that answers requests for the two tool bar extension
 * icons with an icon that holds back the real lookup until something draws or measures it. The
 * proxy gives the icon's engine its base style, the icon wanted and a layout direction. The engine
 * asks that style once and forwards the picture requests to the icon it got. Requests for other
 * standard icons go straight through to the base style.
 */
#include "platform/ui/program_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

// A style's standard icon, asked of the style at the first use of its pictures.
class StandardIconWhenDrawn : public QIconEngine {
public:
    StandardIconWhenDrawn(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which) {
        m_option.direction = direction;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return icon().pixmap(size, mode, state); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return icon().availableSizes(mode, state); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("StandardIconWhenDrawn"); }
    // A copy takes over an icon already fetched; if none was fetched yet, each copy asks the style
    // for itself.
    QIconEngine* clone() const override { return new StandardIconWhenDrawn(*this); }

private:
    const QIcon& icon() {
        if (!m_asked) {
            // Set before the lookup, so that a style without such an icon is not asked again at
            // the next paint.
            m_asked = true;
            if (m_style) m_icon = m_style->standardIcon(m_which, &m_option);
        }
        return m_icon;
    }

    // Becomes null when the style is destroyed; an icon that outlives its style then draws as an
    // empty one.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QStyleOption m_option; // the direction alone: the bar asking may be gone when the icon is drawn
    bool m_asked = false;
    QIcon m_icon;
};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new StandardIconWhenDrawn(baseStyle(), which,
                                                   option ? option->direction : QGuiApplication::layoutDirection()));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

} // namespace platform
