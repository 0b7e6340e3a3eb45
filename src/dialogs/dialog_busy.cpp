/*
 * Switching on changes the pointer before the inputs and switching off restores it after them, so
 * the hourglass covers both passes over the list.
 */
#include "dialogs/dialog_busy.h"

#include "platform/errors.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace dialogbusy {

void Set(const QString& location, std::span<platform::Control* const> inputs, bool busy) {
    platform::Guard g(location);
    if (busy) g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    for (platform::Control* c : inputs) g.Step([&] { c->SetEnabled(!busy); });
    if (!busy) g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}

} // namespace dialogbusy
