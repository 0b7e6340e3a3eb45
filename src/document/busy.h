#pragma once
// The main window's busy state (hourglass, menus and tool buttons off) around the document store's
// longer steps; nothing happens while no main window is installed.

#include "app/main_window_link.h"

namespace modGlobal {

inline void Busy() {
    if (MenusAndTitle* w = WindowMenus()) w->SetBusy(true);
}
inline void NotBusy() {
    if (MenusAndTitle* w = WindowMenus()) w->SetBusy(false);
}

} // namespace modGlobal
