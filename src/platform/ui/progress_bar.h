#pragma once
// The progress bar of the common controls: a bar filled from Min to Max as far as Value.

#include "platform/ui/control.h"

class QProgressBar;

namespace platform {

class ProgressBar : public Control {
public:
    ProgressBar(Container* parent, QString name);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    // Min must stay below Max, and Value within them; anything else raises 380. A new range pulls
    // the value into it.
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);

    void CopyPropertiesFrom(const Control& other) override;

private:
    QProgressBar* bar() const;
    void apply();
    int m_min = 0, m_max = 100, m_value = 0;
};

} // namespace platform
