#pragma once
// The preview's own arithmetic, apart from any window: the colours around a page, the trim mask over
// the bleed band, the card's plain frame, and the fold band of a spread cover.
// The rules the preview shares with the editor's page canvas (borders, corners, fades, patterns, the
// fixed texts' size, the mirrored backgrounds) are the canvas's own. Plain functions of the album's
// facts and the box's size, so that the tables of cases check them alone.

#include "document/album_spec.h"

#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>

namespace previewrules {

// A paper colour of a neutral grey no lighter than 0F per channel ("000000", "0A0A0A"; not
// "1F1F1F", "000001" or "").
bool IsNearBlack(const QString& paperColor);

// The colours of the window around the page, of the binding marks and of the bleed mask, 0xRRGGBB
// as the platform's colour values (black 0, white 0xFFFFFF): cards with a plain frame stand on black
// with a white mask; a near-black page on white; every other page on black.
struct SurroundColours {
    int window = 0, holes = 0, bleed = 0;
    bool operator==(const SurroundColours&) const = default;
};
SurroundColours SurroundOf(const QString& pageType, const QString& paperColor);

// The products whose pages sit on a plain frame 5 mm wide instead of a bleed mask, with no binding
// marks.
bool HasCardFrame(const QString& pageType);
// The frame's width in twips around a box `boxWidthTwips` wide showing a page of `pageWidthMM`.
int32_t CardFrameTwips(double boxWidthTwips, int pageWidthMM);

// The bleed band in whole pixels of a box `boxWidthTwips` wide.
int32_t BleedPixels(double boxWidthTwips, int bleedMM, int pageWidthMM, int twipsPerPixelX);

// How the trim line runs, by the first rule that holds.
enum class TrimKind {
    RoundedA7,     // "10A7", "20A7R": rounded on all four corners
    RoundedCover,  // cover "P": rounded on the page's outer side only
    OpenSpread,    // cover "SP" of a format without "_2": the spread's inner edge stays open
    Rectangle,
};
TrimKind TrimKindOf(const modGlobal::AlbumSpec& albumSpec);

// The mask over the bleed band of page `page` on a box of boxWidth x boxHeight twips, in the mask's
// pixels: the whole box less the trim area.
QRegion BleedMask(const modGlobal::AlbumSpec& albumSpec, double boxWidth, double boxHeight, int page, int twipsPerPixelX,
                  int twipsPerPixelY);
// The trim area alone (what the mask leaves open).
QRegion TrimArea(const modGlobal::AlbumSpec& albumSpec, double boxWidth, double boxHeight, int page, int twipsPerPixelX,
                 int twipsPerPixelY);

// The fold band of a spread cover: 6 mm, or the bleed for the formats whose cover edge is the
// bleed; in whole pixels of a box `boxWidthTwips` wide showing the cover's outer width
// (iOuterCoverWidthMM), the same on all four sides. None without an outer width.
int FoldBandMM(const modGlobal::AlbumSpec& albumSpec);
std::optional<int32_t> FoldBandPixels(const modGlobal::AlbumSpec& albumSpec, double boxWidthTwips, int twipsPerPixelX);
// The fold band's mask on a box of boxWidth x boxHeight twips, in the mask's pixels: the whole box
// less the rectangle `band` pixels inside each edge.
QRegion FoldMask(double boxWidth, double boxHeight, int32_t band, int twipsPerPixelX, int twipsPerPixelY);

} // namespace previewrules
