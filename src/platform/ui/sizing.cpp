/*
 * Runs a nested event loop around an application-wide event filter. The filter sees mouse and key
 * events before their receivers, turns the distance the pointer has gone into a new size through
 * MoveTwips(), and quits the loop on release, Escape or deactivation. Filter and loop both live on
 * the caller's stack, so the filter is taken off again before the function returns.
 */
#include "platform/ui/sizing.h"

#include "platform/ui/control.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

class SizingFilter : public QObject {
public:
    SizingFilter(Control& control, SizingEdge edge, QEventLoop& loop)
        : m_control(control), m_edge(edge), m_loop(loop), m_widget(control.widget()),
          m_start(QCursor::pos()), m_width(control.WidthTwips()), m_height(control.HeightTwips()) {}

protected:
    // Returning true withholds the event from its receiver, so no other widget reacts to clicks,
    // moves or keys while the edge is dragged.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            follow(e->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            follow(e->globalPosition().toPoint());
            m_loop.quit();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::ApplicationDeactivate: // the release may go to another program
            m_loop.quit();
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                if (alive()) m_control.MoveTwips(m_control.LeftTwips(), m_control.TopTwips(), m_width, m_height);
                m_loop.quit();
            }
            return true;
        default:
            return false;
        }
    }

private:
    // Code run during the loop may destroy the control. The QPointer turns null with the widget
    // and is tested first, so m_control is not touched in that case.
    bool alive() const { return m_widget && !m_control.IsDisposed(); }

    // The edge moves as far as the pointer has moved since the loop began.
    void follow(QPoint global) {
        if (!alive()) {
            m_loop.quit();
            return;
        }
        const QPoint moved = global - m_start;
        if (m_edge == SizingEdge::Bottom) {
            // Counted from the starting height, so rounding does not add up over many moves. At 15
            // twips a pixel, 3000 twips and a pointer 20 pixels higher give 3000 - 300 = 2700; one
            // pixel is the least.
            const double height = std::max(TwipsPerPixelY(), m_height + std::lround(moved.y() * TwipsPerPixelY()));
            if (height != m_control.HeightTwips())
                m_control.MoveTwips(m_control.LeftTwips(), m_control.TopTwips(), m_control.WidthTwips(), height);
        } else {
            const double width = std::max(TwipsPerPixelX(), m_width + std::lround(moved.x() * TwipsPerPixelX()));
            if (width != m_control.WidthTwips())
                m_control.MoveTwips(m_control.LeftTwips(), m_control.TopTwips(), width, m_control.HeightTwips());
        }
    }

    Control& m_control;
    SizingEdge m_edge;
    QEventLoop& m_loop;
    QPointer<QWidget> m_widget;
    QPoint m_start;
    double m_width, m_height;
};

} // namespace

void SizeWithMouse(Control& control, SizingEdge edge) {
    if (!control.widget()) return;
    QEventLoop loop;
    SizingFilter filter(control, edge, loop);
    qApp->installEventFilter(&filter);
    // The pointer follows the edge from now on, wherever it goes.
    QApplication::setOverrideCursor(edge == SizingEdge::Bottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    loop.exec();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&filter);
}

} // namespace platform
