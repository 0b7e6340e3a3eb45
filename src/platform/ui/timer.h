#pragma once
// Timers: no widget. The Timer event (TimerEvent here: C++ keeps the class's name for the class)
// fires every Interval milliseconds while Enabled; Interval 0 stops it. A tick that comes while the
// previous one's handler still runs is skipped, and a timer stops for good when its window unloads.

#include "platform/ui/control.h"

#include <memory>

class QTimer;

namespace platform {

class Timer : public Control {
public:
    Timer(Container* parent, QString name);
    ~Timer() override;

    int Interval() const { return m_interval; }
    // Milliseconds; negative raises 380. Restarts the count.
    void SetInterval(int ms);
    void SetEnabled(bool on) override;
    // Whether ticks are coming.
    bool IsRunning() const;

    std::function<void()> TimerEvent;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

private:
    void restart();
    std::unique_ptr<QTimer> m_timer;
    int m_interval = 0;
    bool m_inHandler = false;
};

} // namespace platform
