#pragma once
// What scroll bars and sliders share: a value between Min and Max (Min may exceed Max), Change after
// the value changed (by code, a click, a key, or at the end of a drag) and Scroll while the thumb is
// dragged.

#include "platform/ui/control.h"

class QAbstractSlider;

namespace platform {

class RangeControl : public Control {
public:
    int Min() const { return m_min; }
    void SetMin(int v);
    int Max() const { return m_max; }
    void SetMax(int v);
    int Value() const { return m_value; }
    // A value outside Min..Max raises 380.
    void SetValue(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

protected:
    RangeControl(Container* parent, QString name, QAbstractSlider* widget, int max);
    QAbstractSlider* rangeWidget() const;
    // Range and value to the widget; a value outside a new range is pulled in (Change). Derived
    // controls call it once from their constructor.
    void applyRange();
    // The widget's own settings for a new range lo..hi (its direction, its ticks).
    virtual void rangeApplied(QAbstractSlider&, int /*lo*/, int /*hi*/) {}

private:
    int m_min = 0, m_max = 0, m_value = 0;
    int m_valueAtPress = 0;
    bool m_updating = false;
};

} // namespace platform
