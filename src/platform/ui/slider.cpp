#include "platform/ui/slider.h"

#include "platform/errors.h"

#include <QSlider>

#include <algorithm>

namespace platform {

Slider::Slider(Container* parent, QString name) : Control(parent, std::move(name), new QSlider(Qt::Horizontal)) {
    QSlider* s = slider();
    s->setTickPosition(QSlider::TicksBelow);
    applyRange();
    QObject::connect(s, &QSlider::valueChanged, [this](int v) {
        if (m_updating || v == m_value) return;
        m_value = v;
        if (slider()->isSliderDown()) Fire("Scroll", Scroll);
        else Fire("Change", Change);
    });
    QObject::connect(s, &QSlider::sliderPressed, [this] { m_valueAtPress = m_value; });
    QObject::connect(s, &QSlider::sliderReleased, [this] {
        if (m_value != m_valueAtPress) Fire("Change", Change);
    });
}

QSlider* Slider::slider() const { return static_cast<QSlider*>(widget()); }

void Slider::applyRange() {
    const int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    const int old = m_value;
    m_value = std::clamp(m_value, lo, hi);
    if (QSlider* s = slider()) {
        m_updating = true;
        s->setRange(lo, hi);
        s->setTickInterval(std::max(1, (hi - lo) / 10));
        s->setValue(m_value);
        m_updating = false;
    }
    if (m_value != old) Fire("Change", Change);
}

void Slider::SetMin(int v) {
    m_min = v;
    applyRange();
}

void Slider::SetMax(int v) {
    m_max = v;
    applyRange();
}

void Slider::SetValue(int v) {
    if (v < std::min(m_min, m_max) || v > std::max(m_min, m_max))
        Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    if (v == m_value) return;
    m_value = v;
    if (QSlider* s = slider()) {
        m_updating = true;
        s->setValue(v);
        m_updating = false;
    }
    Fire("Change", Change);
}

void Slider::Disposing() {
    Change = nullptr;
    Scroll = nullptr;
    Control::Disposing();
}

} // namespace platform
