#pragma once
// While a dialog's OK writes: the hourglass over the whole screen and the dialog's inputs off; back
// after, the inputs first. Each step that fails goes to the error handler at `location` and the next
// one runs.

#include <QString>

#include <span>

namespace platform {
class Control;
}

namespace dialogbusy {

void Set(const QString& location, std::span<platform::Control* const> inputs, bool busy);

} // namespace dialogbusy
