#pragma once
// The current settings for the whole run: the main window loads them from the settings store at
// start-up, the settings dialog changes and stores them.

#include <QString>

#include <algorithm>

namespace modGlobal {

inline QString sAlbumsRoot;    // the albums root folder, ending with "\"
inline bool bSnap2Grid = false;
inline int iGridSize = 10;
inline int iDPI = 200;         // working picture resolution (the album specification sets it too)
// A stored resolution kept to what the pictures and the JPEG writer can take.
inline int BoundedDPI(int stored) { return std::clamp(stored, 50, 300); }
inline int iJPG = 75;          // JPEG quality
inline int iSort = 1;          // thumbnails by name (1) or date (2)
inline bool bAuto = true;      // thumbnail layout follows the pane
inline bool bThumbnails = true; // the picture browser is shown
inline bool bStyles = true;     // the layout strip is shown
inline bool bToolbar = true;    // the tool bar is shown now (the pane layout hides it when it cannot fit)

} // namespace modGlobal
