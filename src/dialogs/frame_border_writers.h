#pragma once
// The borders of picture and text frames, of every frame of the album or of one: colour and width,
// a picture frame's rounded corners and drop shadow, a text frame's fill. They write through the
// element-edit entry point (document/element_edits.h), so the views follow what they announce; the
// border dialogs and the main window's commands call them alike.
//
// A width text is an entry of the dialogs' list, "0.5 mm (...)", "1.0 mm (...)", "2.0 mm (...)" or a
// stored width the list kept (the width before " mm (" is stored, borders::WidthOf), or sNone, no
// border. ROUNDRECT and SHADOW take 0 or 1; -1 leaves them as they are, and a turned or elliptic
// picture frame keeps them whatever is passed. Each is one undo step, or a part of the caller's
// (elementedits::OneStep); each failing step is reported at the writer's own location and the
// next one runs.

#include <QString>

#include <cstdint>

namespace modGlobal {

// Every picture frame of the album's pages, and the album's defaults on its root: each page's
// picture borders announced as its look.
void SetAllBorders(int32_t lColor, const QString& sWidth, int16_t iRoundRect, int16_t iShadow);
// Picture frame iIndex of the page or cover part shown (a one-piece cover's frames by their slot
// alone); bToFront then makes it the last of the part's pictures, without an undo step of its own.
void SetBorder(int32_t lColor, const QString& sWidth, int16_t iIndex, int16_t iRoundRect, int16_t iShadow, bool bToFront);
// Every text frame of the album's pages; sBackColor is a platform colour value as decimal text, ""
// for no fill (no border clears the fill too).
void SetAllBordersTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor);
// Text frame iIndex of the page or cover part shown; it keeps the fill passed even without a border.
void SetBorderTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor, int16_t iIndex);

} // namespace modGlobal
