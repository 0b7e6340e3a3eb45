#include "platform/ui/scroll_bar.h"

#include "platform/errors.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

// The wheel goes to the control, which moves by its small change as the arrows do.
class BarWidget : public QScrollBar {
public:
    BarWidget(Qt::Orientation orientation, std::function<void(int)> turned)
        : QScrollBar(orientation), m_turned(std::move(turned)) {}

protected:
    void wheelEvent(QWheelEvent* e) override {
        const QPoint angle = e->angleDelta();
        // Down (or a swipe to the left) is towards Max.
        const int down = -(angle.y() != 0 ? angle.y() : angle.x());
        e->accept();
        if (down != 0 && m_turned) m_turned(down);
    }

private:
    std::function<void(int)> m_turned;
};
} // namespace

ScrollBar::ScrollBar(Container* parent, QString name, Qt::Orientation orientation)
    : Control(parent, std::move(name), new BarWidget(orientation, [this](int down) { wheelTurned(down); })) {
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

void ScrollBar::wheelTurned(int down) {
    if (!Enabled()) return;
    // A touch pad sends parts of a notch: they add up, until the direction turns.
    if ((m_wheelRest < 0) != (down < 0)) m_wheelRest = 0;
    m_wheelRest += down;
    const int notches = m_wheelRest / kWheelNotch;
    if (notches == 0) return;
    m_wheelRest -= notches * kWheelNotch;
    const int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    const long long towardsMax = m_min <= m_max ? 1 : -1;
    const long long target = m_value + towardsMax * notches * m_smallChange;
    SetValue(int(std::clamp<long long>(target, lo, hi)));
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
