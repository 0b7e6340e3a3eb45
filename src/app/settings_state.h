#pragma once
// The current settings for the whole run: the main window loads them from the settings store at
// start-up, the settings dialog changes and stores them and announces it (document_changes.h), and
// the views that show them follow.

#include <QString>

#include <algorithm>

namespace modGlobal {

inline QString sAlbumsRoot;    // the albums root folder, ending with "\"
inline bool bSnap2Grid = false;
inline int iGridSize = 10;
inline int iDPI = 200;         // working picture resolution (the album specification sets it too)
inline int iJPG = 75;          // JPEG quality
inline int iSort = 1;          // thumbnails by name (1) or date (2)
inline bool bAuto = true;      // thumbnail layout follows the pane
inline bool bShowFileNames = true; // the file names under the thumbnails
// The manual thumbnail layout as last confirmed: rows, columns, thumbnail size (0: none confirmed).
inline int iThumbRows = 0, iThumbCols = 0, iThumbSize = 0;
inline bool bThumbnails = true; // the picture browser is shown
inline bool bStyles = true;     // the layout strip is shown
inline bool bToolbar = true;    // the tool bar is shown now (the pane layout hides it when it cannot fit)

// What the numeric settings are held to when they are read from the store.
struct SettingRange {
    int lo, hi;
};
inline constexpr SettingRange kDPIRange{50, 300};       // what the pictures and the JPEG writer can take
inline constexpr SettingRange kJPGRange{1, 100};        // JPEG quality in per cent
inline constexpr SettingRange kGridSizeRange{3, 30};    // the grid steps the settings dialog offers
inline constexpr SettingRange kThumbCountRange{1, 99};  // thumbnail rows or columns of the manual layout
inline constexpr SettingRange kThumbSizeRange{16, 512}; // thumbnail size of the manual layout

} // namespace modGlobal
