#pragma once
// Small routines on controls and windows that the view builders of every area call.

#include "platform/errors.h"
#include "platform/ui/control_array.h"

#include <cstdint>

namespace platform {
class ColumnHeader;
class Control;
class Form;
class ImageList;
class ListView;
class Toolbar;
} // namespace platform

namespace modGlobal {

// Hides the control, moves it (and sizes it unless width and height are both 0), and shows it again
// if it was visible, so that it is not redrawn at each step. Failing steps are skipped.
void MoveControl(platform::Control& control, int32_t left, int32_t top, int32_t width, int32_t height);
void MoveControl(platform::Form& form, int32_t left, int32_t top, int32_t width, int32_t height);

// Unloads a window or a control-array element; every error (already unloaded, design-time element)
// is ignored.
void UnloadObject(platform::Form& form);
template <class T>
void UnloadObject(platform::ControlArray<T>& array, int index) {
    platform::Ignore([&] { array.Unload(index); });
}

// Sorts a list view by the clicked column; clicking the column sorted last reverses the order. The
// last and current sort keys are kept for the whole run, shared by all list views.
void ColumnSort(platform::ListView& listView, const platform::ColumnHeader& columnHeader);

// Gives the main tool bar its flat look and its pictures: element 0 of the image lists for normal
// buttons, 1 under the mouse, 2 disabled. Failing steps are skipped.
void SetFlatToolbar(platform::Toolbar& toolbar, platform::ControlArray<platform::ImageList>& imageLists);

} // namespace modGlobal
