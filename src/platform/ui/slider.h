#pragma once
// A horizontal slider. Change fires after the value changed (by code, a click, a key, or at the end
// of a drag); Scroll fires while the thumb is dragged.

#include "platform/ui/control.h"

class QSlider;

namespace platform {

class Slider : public Control {
public:
    Slider(Container* parent, QString name);

    int Min() const { return m_min; }
    void SetMin(int v);
    int Max() const { return m_max; }
    void SetMax(int v);
    int Value() const { return m_value; }
    // A value outside Min..Max raises 380.
    void SetValue(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

    void Disposing() override;

private:
    QSlider* slider() const;
    // Range and value to the widget; a value outside a new range is pulled in (Change).
    void applyRange();
    int m_min = 0, m_max = 10, m_value = 0;
    int m_valueAtPress = 0;
    bool m_updating = false;
};

} // namespace platform
