/*
 * Shows a range control as a horizontal QSlider whose ticks are respaced for each range applied.
 */
#include "platform/ui/slider.h"

#include <QSlider>

#include <algorithm>

namespace platform {

Slider::Slider(Container* parent, QString name) : RangeControl(parent, std::move(name), new QSlider(Qt::Horizontal), 10) {
    static_cast<QSlider*>(widget())->setTickPosition(QSlider::TicksBelow);
    applyRange();
}

void Slider::rangeApplied(QAbstractSlider& widget, int lo, int hi) {
    // 0 to 50 gives a tick every 5; ranges under 20 give 1.
    static_cast<QSlider&>(widget).setTickInterval(std::max(1, (hi - lo) / 10));
}

} // namespace platform
