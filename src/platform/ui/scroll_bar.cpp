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
    : RangeControl(parent, std::move(name), new BarWidget(orientation, [this](int down) { wheelTurned(down); }), 32767) {
    applyRange();
    bar()->setSingleStep(m_smallChange);
    bar()->setPageStep(m_largeChange);
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void ScrollBar::rangeApplied(QAbstractSlider& widget, int, int) {
    // Reversed: Qt's minimum (our Max) at the far end.
    widget.setInvertedAppearance(Min() > Max());
    widget.setInvertedControls(Min() > Max());
}

void ScrollBar::wheelTurned(int down) {
    if (!Enabled()) return;
    // A touch pad sends parts of a notch: they add up, until the direction turns.
    if ((m_wheelRest < 0) != (down < 0)) m_wheelRest = 0;
    m_wheelRest += down;
    const int notches = m_wheelRest / kWheelNotch;
    if (notches == 0) return;
    m_wheelRest -= notches * kWheelNotch;
    const int lo = std::min(Min(), Max()), hi = std::max(Min(), Max());
    const long long towardsMax = Min() <= Max() ? 1 : -1;
    const long long target = Value() + towardsMax * notches * m_smallChange;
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
    RangeControl::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ScrollBar&>(other);
    SetSmallChange(o.m_smallChange);
    SetLargeChange(o.m_largeChange);
}

} // namespace platform
