#pragma once
// The borders of picture and text frames, of every frame of the album or of one: colour and width,
// a picture frame's rounded corners and drop shadow, a text frame's fill; the frames built again.
//
// A width text is an entry of the dialogs' list, "0.5 mm (...)", "1.0 mm (...)", "2.0 mm (...)" or a
// stored width the list kept (the width before " mm (" is stored, borders::WidthOf), or sNone, no
// border. ROUNDRECT and SHADOW take 0 or 1; -1 leaves them as they are, and a
// turned or elliptic picture frame keeps them whatever is passed. The caller takes the undo
// snapshot; the album is marked changed once.

#include "editor/canvas/page_decoration.h"

#include <QString>

#include <cstdint>

class CanvasSide;

namespace modGlobal {

// The setters on a window's sides: `side` is the side of the tab shown for the one-frame setters
// (the cover side on a cover tab, else the page side), the page side for the all-frames setters.
void SetAllBorders(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                   int16_t iRoundRect, int16_t iShadow);
void SetBorder(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
               int16_t iIndex, int16_t iRoundRect, int16_t iShadow, bool bToFront);
void SetAllBordersTxt(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                      const QString& sBackColor);
void SetBorderTxt(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                  const QString& sBackColor, int16_t iIndex);

// The editor defines these over its sides.

// Every picture frame of the album's pages, and the album's defaults on its root.
void SetAllBorders(int32_t lColor, const QString& sWidth, int16_t iRoundRect, int16_t iShadow);
// Picture frame iIndex of the page or cover part shown.
void SetBorder(int32_t lColor, const QString& sWidth, int16_t iIndex, int16_t iRoundRect, int16_t iShadow, bool bToFront);
// Every text frame of the album's pages; sBackColor is a platform colour value as decimal text, ""
// for no fill (no border clears the fill too).
void SetAllBordersTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor);
// Text frame iIndex of the page or cover part shown; it keeps the fill passed even without a border.
void SetBorderTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor, int16_t iIndex);

} // namespace modGlobal
