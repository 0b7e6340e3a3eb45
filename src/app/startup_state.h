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
// The upload server that orders go to: the main window sets the deployment's host before the
// splash runs, and the probe sets it again when that server greets.
inline QString sFTPServer;
// The scale of the layout strip's previews: the start-up sets 1, an album's previews another value.
inline float fScale = 0.0f;
// The background name of a page that has none of its own.
inline QString sDefaultBackground;

} // namespace modGlobal
