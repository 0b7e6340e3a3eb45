#pragma once
// Process-wide state of the start-up, shared by the main window and the splash window.

#include <QString>

#include <cstdint>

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
// Screen twips per pixel, whole numbers, as the start-up found them.
inline int16_t iTwipsPerPixelX = 15;
inline int16_t iTwipsPerPixelY = 15;
// At least one theme folder of the program folder holds layouts.
inline bool bThemes = false;
// The user's number format writes one half as "0.5".
inline bool bDecimalPoint = true;
// Set by the start-up; the picture browser reads it.
inline bool bUnloadSource = false;
// The background name of a page that has none of its own.
inline QString sDefaultBackground;

} // namespace modGlobal
