/*
 * Keeps a slider widget and the fields here in step and decides which event a change fires.
 * Changes by the user arrive through the widget's signals; changes by code go through the setters,
 * which update the field first, then the widget, then fire Change themselves.
 */
#include "platform/ui/range_control.h"

#include "platform/errors.h"

#include <QAbstractSlider>

#include <algorithm>

namespace platform {

RangeControl::RangeControl(Container* parent, QString name, QAbstractSlider* widget, int max)
    : Control(parent, std::move(name), widget), m_max(max) {
    QObject::connect(widget, &QAbstractSlider::valueChanged, [this](int v) {
        // m_updating is set while this class writes to the widget, so that the echo of its own
        // change fires no second event.
        if (m_updating || v == m_value) return;
        m_value = v;
        if (rangeWidget()->isSliderDown()) Fire("Scroll", Scroll);
        else Fire("Change", Change);
    });
    // A drag fires Scroll at its steps and one Change at the release; a drag from 5 to 9 and back
    // to 5 ends without Change.
    QObject::connect(widget, &QAbstractSlider::sliderPressed, [this] { m_valueAtPress = m_value; });
    QObject::connect(widget, &QAbstractSlider::sliderReleased, [this] {
        if (m_value != m_valueAtPress) Fire("Change", Change);
    });
}

QAbstractSlider* RangeControl::rangeWidget() const { return static_cast<QAbstractSlider*>(widget()); }

void RangeControl::applyRange() {
    // The widget gets its bounds in ascending order: Min 100 and Max 0 become 0..100, and
    // rangeApplied() can set the direction.
    const int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    const int old = m_value;
    m_value = std::clamp(m_value, lo, hi);
    if (QAbstractSlider* w = rangeWidget()) {
        m_updating = true;
        w->setRange(lo, hi);
        rangeApplied(*w, lo, hi);
        w->setValue(m_value);
        m_updating = false;
    }
    if (m_value != old) Fire("Change", Change);
}

void RangeControl::SetMin(int v) {
    m_min = v;
    applyRange();
}

void RangeControl::SetMax(int v) {
    m_max = v;
    applyRange();
}

void RangeControl::SetValue(int v) {
    if (v < std::min(m_min, m_max) || v > std::max(m_min, m_max))
        Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    if (v == m_value) return;
    m_value = v;
    if (QAbstractSlider* w = rangeWidget()) {
        m_updating = true;
        w->setValue(v);
        m_updating = false;
    }
    Fire("Change", Change);
}

void RangeControl::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const RangeControl&>(other);
    m_min = o.m_min;
    m_max = o.m_max;
    m_value = o.m_value;
    applyRange();
}

void RangeControl::Disposing() {
    Change = nullptr;
    Scroll = nullptr;
    Control::Disposing();
}

} // namespace platform
