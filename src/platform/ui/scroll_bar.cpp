#include "platform/ui/scroll_bar.h"

#include "platform/errors.h"

#include <QScrollBar>

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void invalidValue() { Raise(380, QStringLiteral("Invalid property value")); }
}

ScrollBar::ScrollBar(Container* parent, QString name, Qt::Orientation orientation)
    : Control(parent, std::move(name), new QScrollBar(orientation)) {
    QScrollBar* b = bar();
    applyRange();
    b->setSingleStep(m_smallChange);
    b->setPageStep(m_largeChange);
    QObject::connect(b, &QScrollBar::valueChanged, [this](int v) {
        if (m_updating || v == m_value) return;
        m_value = v;
        if (bar()->isSliderDown()) Fire("Scroll", Scroll);
        else Fire("Change", Change);
    });
    QObject::connect(b, &QScrollBar::sliderPressed, [this] { m_valueAtPress = m_value; });
    QObject::connect(b, &QScrollBar::sliderReleased, [this] {
        if (m_value != m_valueAtPress) Fire("Change", Change);
    });
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void ScrollBar::applyRange() {
    const int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    const int old = m_value;
    m_value = std::clamp(m_value, lo, hi);
    if (QScrollBar* b = bar()) {
        m_updating = true;
        b->setRange(lo, hi);
        // Reversed: Qt's minimum (our Max) at the far end.
        b->setInvertedAppearance(m_min > m_max);
        b->setInvertedControls(m_min > m_max);
        b->setValue(m_value);
        m_updating = false;
    }
    if (m_value != old) Fire("Change", Change);
}

void ScrollBar::SetMin(int v) {
    m_min = v;
    applyRange();
}

void ScrollBar::SetMax(int v) {
    m_max = v;
    applyRange();
}

void ScrollBar::SetValue(int v) {
    if (v < std::min(m_min, m_max) || v > std::max(m_min, m_max)) invalidValue();
    if (v == m_value) return;
    m_value = v;
    if (QScrollBar* b = bar()) {
        m_updating = true;
        b->setValue(v);
        m_updating = false;
    }
    Fire("Change", Change);
}

void ScrollBar::SetSmallChange(int v) {
    if (v < 1) invalidValue();
    m_smallChange = v;
    if (bar()) bar()->setSingleStep(v);
}

void ScrollBar::SetLargeChange(int v) {
    if (v < 1) invalidValue();
    m_largeChange = v;
    if (bar()) bar()->setPageStep(v);
}

void ScrollBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ScrollBar&>(other);
    m_min = o.m_min;
    m_max = o.m_max;
    m_value = o.m_value;
    applyRange();
    SetSmallChange(o.m_smallChange);
    SetLargeChange(o.m_largeChange);
}

void ScrollBar::Disposing() {
    Change = nullptr;
    Scroll = nullptr;
    Control::Disposing();
}

} // namespace platform
