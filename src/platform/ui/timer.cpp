/*
 * Runs a control without a widget on a QTimer it owns; a change of interval, of the enabled state
 * or by copying another timer ends in restart, which stops the count and begins a new one only if
 * the timer may tick.
 */
#include "platform/ui/timer.h"

#include "platform/errors.h"

#include <QTimer>

namespace platform {

Timer::Timer(Container* parent, QString name) : Control(parent, std::move(name), nullptr), m_timer(std::make_unique<QTimer>()) {
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (m_inHandler) return;
        m_inHandler = true;
        Fire("Timer", TimerEvent);
        m_inHandler = false;
    });
}

Timer::~Timer() = default;

void Timer::restart() {
    if (!m_timer) return;
    m_timer->stop();
    // A QTimer with an interval of 0 would fire on each pass of the event loop, so 0 has to mean
    // stopped here.
    if (Enabled() && m_interval > 0 && !IsDisposed()) m_timer->start(m_interval);
}

void Timer::SetInterval(int ms) {
    if (ms < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_interval = ms;
    restart();
}

void Timer::SetEnabled(bool on) {
    Control::SetEnabled(on);
    restart();
}

bool Timer::IsRunning() const { return m_timer && m_timer->isActive(); }

void Timer::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    m_interval = static_cast<const Timer&>(other).m_interval;
    restart();
}

void Timer::Disposing() {
    TimerEvent = nullptr;
    Control::Disposing();
    if (m_timer) m_timer->stop();
}

} // namespace platform
