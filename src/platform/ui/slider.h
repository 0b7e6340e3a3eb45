#pragma once
// A horizontal slider with ticks: a RangeControl.

#include "platform/ui/range_control.h"

namespace platform {

class Slider : public RangeControl {
public:
    Slider(Container* parent, QString name);

protected:
    void rangeApplied(QAbstractSlider& widget, int lo, int hi) override;
};

} // namespace platform
