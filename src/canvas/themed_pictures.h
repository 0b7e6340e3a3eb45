#pragma once
// Pages of themed albums. A picture there is a bare pic(i) of the page side on the page, at the slot
// the theme's layout fixed, with a hidden twin imgOri(i) that keeps it unturned and its angle held
// apart; it is moved, turned and sized inside its slot, and WriteBack writes what the controls show
// back into its PICTURE element. The twelve adjustment icons imgInterface(1..12) wait on the page
// built last; the theme's foreground lies above the page's pictures, in gifFG(NR), or in edit mode
// as the page's own picture.

#include "document/album_spec.h"

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

class CanvasSide;

namespace theme {

// The themed pictures of page nr on the page side, at fScale (overview) or fResz x the side's zoom;
// errors reported at location.
void BuildThemedPictures(CanvasSide& side, pugi::xml_node page, int nr, bool overview, const QString& location);
// The adjustment icons onto page nr and the page's FOREGROUND.
void BuildThemeExtras(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, bool overview,
                      const QString& location);
// The page's FOREGROUND alone (a page the strip shows from its stored bitmap).
void ShowForeground(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, bool overview,
                    const QString& location);
// The twelve adjustment icons of the side show their normal pictures.
void LoadInterfaceIcons(CanvasSide& side);
// Writes the placement of the themed picture at control index `index` of the side back into its
// PICTURE element, one undo step, and marks the album changed; errors reported at location.
void WriteBack(CanvasSide& side, int index, const QString& location);

// The folder of the album's theme variant below the program folder ("" when sTheme would leave
// Foregrounds\), and a foreground file in it or in its thumbnail twin (variant & "T").
QString VariantFolder();
QString ForegroundFile(const QString& name, bool thumbnail);
// The name a foreground has in the thumbnail folder: every "jpg" becomes "gif".
QString ThumbnailForegroundName(const QString& name);
// Whether page nr's foreground is shown mirrored (a left page of a two-sided product).
bool MirrorForeground(int nr);
bool MirrorForeground(const modGlobal::AlbumSpec& albumSpec, int nr);

// A length in twips of the page view in whole layout units (halves to even).
int32_t TwipsToUnits(double twips);
// The in-frame angle of the themed page picture at control index (0 for none), kept by the side;
// the build sets it from ROTATION, the turn icons change it.
int16_t InFrameAngle(const CanvasSide& side, int index);
void SetInFrameAngle(CanvasSide& side, int index, int16_t angle);
// An in-frame angle as ROTATION stores it, brought into 0..359.
int16_t StoredRotation(int angle);

} // namespace theme
