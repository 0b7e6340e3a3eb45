/*
 * Wraps a QProgressBar and keeps range and value in its own fields: each setter checks its
 * argument, stores it and calls apply(), which holds the value within the range and passes all
 * three to the widget.
 */
#include "platform/ui/progress_bar.h"

#include "platform/errors.h"

#include <QProgressBar>

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }
}

ProgressBar::ProgressBar(Container* parent, QString name) : Control(parent, std::move(name), new QProgressBar) {
    bar()->setTextVisible(false);
    apply();
}

QProgressBar* ProgressBar::bar() const { return static_cast<QProgressBar*>(widget()); }

void ProgressBar::apply() {
    m_value = std::clamp(m_value, m_min, m_max);
    if (QProgressBar* b = bar()) {
        b->setRange(m_min, m_max);
        b->setValue(m_value);
    }
}

void ProgressBar::SetMin(int v) {
    if (v >= m_max) invalidValue();
    m_min = v;
    apply();
}

void ProgressBar::SetMax(int v) {
    if (v <= m_min) invalidValue();
    m_max = v;
    apply();
}

void ProgressBar::SetValue(int v) {
    if (v < m_min || v > m_max) invalidValue();
    m_value = v;
    apply();
}

void ProgressBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ProgressBar&>(other);
    // Copied to the fields and not through the setters: going from 0..100 to 200..300, SetMin(200)
    // would raise against the old Max of 100.
    m_min = o.m_min;
    m_max = o.m_max;
    m_value = o.m_value;
    apply();
}

} // namespace platform
