#include "app/control_routines.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace modGlobal {

namespace {

// The four steps, on anything with Visible, a way to hide and show it, and Move.
template <class C, class Hide, class Show>
void moveHidden(C& c, int32_t left, int32_t top, int32_t width, int32_t height, Hide hide, Show show) {
    bool visible = false;
    platform::Ignore([&] { visible = c.Visible(); });
    if (visible) platform::Ignore([&] { hide(); });
    platform::Ignore([&] {
        // A width of 0 with a height is applied as width 0; both 0 keep the size.
        if (width != 0 || height != 0) c.Move(left, top, width, height);
        else c.Move(left, top);
    });
    if (visible) platform::Ignore([&] { show(); });
}

} // namespace

void MoveControl(platform::Control& control, int32_t left, int32_t top, int32_t width, int32_t height) {
    moveHidden(control, left, top, width, height, [&] { control.SetVisible(false); }, [&] { control.SetVisible(true); });
}

void MoveControl(platform::Form& form, int32_t left, int32_t top, int32_t width, int32_t height) {
    moveHidden(form, left, top, width, height, [&] { form.Hide(); }, [&] { form.Show(); });
}

void UnloadObject(platform::Form& form) {
    platform::Ignore([&] { form.Unload(); });
}

} // namespace modGlobal
