#pragma once
// Helpers of the window and control tests: an error-handler recorder, synthetic input, and a way to
// let deferred deletions and timers run without ever waiting on a window.

#include "platform/errors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace uitest {

struct Reported {
    int number;
    QString location;
};

// Records what reaches the error handler while it lives.
class ErrorRecorder {
public:
    ErrorRecorder() {
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& location, long) {
            errors.push_back({e.Number, location});
        });
    }
    ~ErrorRecorder() { platform::SetErrorHandler({}); }
    std::vector<Reported> errors;
};

// Runs what deleteLater and posted events left for the event loop.
inline void flushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Processes events until done() holds or the time is up; returns done().
inline bool waitFor(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), which, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

inline void click(QWidget* w, QPoint pos = {2, 2}) {
    mouse(w, QEvent::MouseButtonPress, pos);
    mouse(w, QEvent::MouseButtonRelease, pos);
}

inline void doubleClick(QWidget* w, QPoint pos = {2, 2}) {
    click(w, pos);
    mouse(w, QEvent::MouseButtonDblClick, pos);
    mouse(w, QEvent::MouseButtonRelease, pos);
}

inline void key(QWidget* w, int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &up);
}

// Notches of the wheel (down when notches > 0) at the middle of a widget, as the window system sends them.
inline void wheel(QWidget* w, int notches, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace uitest
