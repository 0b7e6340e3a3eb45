#pragma once
// Scroll bars, RangeControls. Min may exceed Max: the bar then runs from Min at its left (top) end
// down to Max. The wheel changes the value too. Each notch of the wheel moves by the small change, down
// towards Max; a container hands its wheel to a bar with Container::SetWheelScrollBar.

#include "platform/ui/range_control.h"

class QScrollBar;

namespace platform {

class ScrollBar : public RangeControl {
public:
    int SmallChange() const { return m_smallChange; }
    void SetSmallChange(int v);
    int LargeChange() const { return m_largeChange; }
    void SetLargeChange(int v);

    void CopyPropertiesFrom(const Control& other) override;

protected:
    ScrollBar(Container* parent, QString name, Qt::Orientation orientation);
    // Reversed when Min exceeds Max.
    void rangeApplied(QAbstractSlider& widget, int lo, int hi) override;

private:
    QScrollBar* bar() const;
    // down in eighths of a degree, positive towards Max.
    void wheelTurned(int down);
    static constexpr int kWheelNotch = 120;
    int m_wheelRest = 0;
    int m_smallChange = 1, m_largeChange = 1;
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
