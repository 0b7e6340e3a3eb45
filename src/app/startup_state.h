#pragma once
// Process-wide state of the start-up, shared by the main window and the splash window.

#include <QString>

namespace modGlobal {

// True while the main window is starting.
inline bool bStarting = false;
// Set when the update check answers that an update is required; the program then ends.
inline bool bUpdateRequired = false;
// The first three digits of the platform version, kept by the main window.
inline int iWinVersion = 0;

} // namespace modGlobal
