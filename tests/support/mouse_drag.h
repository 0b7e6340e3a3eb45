#pragma once
// Real mouse input for drag tests: a press on a control, then moves and the release while the
// button is held. As the platform's mouse capture does, every event after the press goes to the
// widget that was pressed, with the global position of the point over the other control.

#include "platform/ui/control.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace dragtest {

inline QPoint centre(const platform::Control& c) { return c.widget()->rect().center(); }

inline void send(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers mods = {}) {
    QMouseEvent e(type, QPointF(to->mapFromGlobal(global)), QPointF(global), button, held, mods);
    QCoreApplication::sendEvent(to, &e);
}

// A press at pos (pixels of the control's widget; its centre when none).
inline void press(platform::Control& c, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> pos = {},
                  Qt::KeyboardModifiers mods = {}) {
    QWidget* w = c.widget();
    send(w, QEvent::MouseButtonPress, w->mapToGlobal(pos.value_or(centre(c))), button, button, mods);
}

// The pointer, with the button held since a press on `pressed`, moves to pos of `over`.
inline void moveOver(platform::Control& pressed, const platform::Control& over, std::optional<QPoint> pos = {},
                     Qt::MouseButton held = Qt::LeftButton) {
    send(pressed.widget(), QEvent::MouseMove, over.widget()->mapToGlobal(pos.value_or(centre(over))), Qt::NoButton, held);
}

// The button is released over pos of `over`.
inline void releaseOver(platform::Control& pressed, const platform::Control& over, std::optional<QPoint> pos = {},
                        Qt::MouseButton button = Qt::LeftButton) {
    send(pressed.widget(), QEvent::MouseButtonRelease, over.widget()->mapToGlobal(pos.value_or(centre(over))), button,
         Qt::NoButton);
}

// Press on `from`, one move to `to`, release there: a whole drag (or, from == to, a click).
inline void dragTo(platform::Control& from, const platform::Control& to, std::optional<QPoint> pos = {}) {
    press(from);
    moveOver(from, to, pos);
    releaseOver(from, to, pos);
}

} // namespace dragtest
