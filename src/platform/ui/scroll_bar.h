#pragma once
// Scroll bars. Min may exceed Max: the bar then runs from Min at its left (top) end down to Max.
// Change fires after the value changed (by code, a click, the wheel, or at the end of a drag);
// Scroll fires while the thumb is dragged. Each notch of the wheel moves by the small change, down
// towards Max; a container hands its wheel to a bar with Container::SetWheelScrollBar.

#include "platform/ui/control.h"

class QScrollBar;

namespace platform {

class ScrollBar : public Control {
public:
    int Min() const { return m_min; }
    void SetMin(int v);
    int Max() const { return m_max; }
    void SetMax(int v);
    int Value() const { return m_value; }
    // A value outside Min..Max raises 380.
    void SetValue(int v);
    int SmallChange() const { return m_smallChange; }
    void SetSmallChange(int v);
    int LargeChange() const { return m_largeChange; }
    void SetLargeChange(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

protected:
    ScrollBar(Container* parent, QString name, Qt::Orientation orientation);

private:
    QScrollBar* bar() const;
    // down in eighths of a degree, positive towards Max.
    void wheelTurned(int down);
    static constexpr int kWheelNotch = 120;
    int m_wheelRest = 0;
    // Range, direction and value to the widget; a value outside a new range is pulled in (Change).
    void applyRange();
    int m_min = 0, m_max = 32767, m_value = 0;
    int m_smallChange = 1, m_largeChange = 1;
    int m_valueAtPress = 0;
    bool m_updating = false;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Container* parent, QString name) : ScrollBar(parent, std::move(name), Qt::Horizontal) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Container* parent, QString name) : ScrollBar(parent, std::move(name), Qt::Vertical) {}
};

} // namespace platform
