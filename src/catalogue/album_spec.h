#pragma once
// The album specification: the process-wide values that the product catalogue derives from the open
// album's product code, cover type, orientation and theme, read by nearly every other area.
//
// GetAlbumInitialVars copies the album document's root attributes in; SetAlbumSpecs derives the rest
// in a fixed order: resolution and format (first stage), then page sizes, feature flags and menus,
// and cover sizes (second stage). There is no reset: a run overwrites only what its rules set.

#include <QString>
#include <cstdint>

namespace modGlobal {

// Product choices (from the album document, or set by the product wizard before CreateAlbum).
inline QString sPageType;     // product code, PAGETYPE
inline QString sCover;        // cover type, COVER; empty when none
inline int16_t iSpineClass = 0;
inline bool bTheme = false;
inline QString sTheme;
inline QString sOrientation;  // "H", "V" or empty
inline int16_t iStartMonth = 0; // calendars
inline int16_t iStartYear = 0;

// First stage.
inline QString sFormat;
inline QString sBGFolder;     // "Backgrounds\<folder>\", relative to the data folder
inline QString sVersoFolder;  // "Versos\KAL\" for KAL, else empty
inline int16_t iPages = 0;
inline bool bRectoOnly = false;

// Page dimensions.
inline int16_t iBleed = 0;
inline int16_t iPageWidthMM = 0;
inline int16_t iPageHeightMM = 0;
inline int32_t lPageWidth = 0;
inline int32_t lPageHeight = 0;
inline int16_t iBindingMarginMM = 0;
inline int32_t lBindingMargin = 0;

// Cover dimensions.
inline bool bCoverDoc = false;
inline int16_t iOuterCoverWidthMM = 0;
inline int16_t iOuterCoverHeightMM = 0;
inline int32_t lOuterCoverWidth = 0;
inline int32_t lOuterCoverHeight = 0;
inline int16_t iInnerCoverWidthMM = 0;
inline int16_t iInnerCoverHeightMM = 0;
inline int32_t lInnerCoverWidth = 0;
inline int32_t lInnerCoverHeight = 0;

// Feature flags and layout type.
inline bool bFacingPages = false;
inline bool bHoles = false;
inline bool bChangePages = false;
inline bool bAddBackground = false;
inline bool bPanorama = false;
inline QString sStyleType;

// Wall art: the product code names one of the four materials (canvas, dibond, plexiglass, poster).
bool IsWallArt();

void GetAlbumInitialVars();
void SetAlbumSpecs();

// The steps of SetAlbumSpecs after the first stage, in the order it runs them.
void SetPageDimensions();
void SetProductFlagsAndMenus();
void SetCoverDimensions();

// Spine width of the open album in whole millimetres.
int16_t GetSpineWidth();

} // namespace modGlobal
