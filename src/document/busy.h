#pragma once
// The main window's busy state (hourglass, menus and tool buttons off) around the document store's
// longer steps. The main window installs its handler; until then, and in tests that do not install
// one, Busy and NotBusy do nothing.

#include <functional>

namespace modGlobal {

inline std::function<void(bool busy)>& BusyHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

inline void Busy() { if (BusyHandler()) BusyHandler()(true); }
inline void NotBusy() { if (BusyHandler()) BusyHandler()(false); }

} // namespace modGlobal
