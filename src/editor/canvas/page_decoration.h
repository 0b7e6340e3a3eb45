#pragma once
// Setting the look of pages and cover parts: the seven look attributes written in one order, for one
// page or cover part, all pages, the recto or the verso pages, and the views brought up to date.
//
// Every kind writes the same seven attributes (its own filled, the others emptied) through one
// write, and every scope walks the pages through one walk with the pages it passes over. A page
// being edited is updated in place; every other written page is rebuilt for the overview and
// flattened into its page bitmap. The album is marked changed once, at the end; the caller takes
// the undo snapshot.

#include <QString>

#include <cstdint>

#include <pugixml.hpp>

namespace platform {
class Guard;
}

namespace modGlobal {

// A page that is not being edited, after its look or frames changed: built again for the overview
// and flattened into its page bitmap.
void RebuildOverviewPage(platform::Guard& g, const pugi::xml_node& page);

// The seven look attributes of an element, in the order they are written.
struct PageLook {
    QString background, transparency, paperColor, gradient1, gradient2, gradient, pattern;
};
// Writes all seven (an attribute the element lacks is added; none is removed).
void WriteLook(pugi::xml_node element, const PageLook& look);

enum class LookKind { Picture, Pattern, PaperColor, Gradient };
enum class LookScope { All, Recto, Verso };

// Whether the all-pages scope of a kind leaves page `nr` as it is: pages 1 and 22 of "11A7", the
// agenda pages that are not editable, and (pictures and patterns) page 1 of a 13-page "KALP" or
// "KALA3P" calendar.
bool PassedOverByAll(LookKind kind, int nr);
// Whether a one-page setter refuses page `page`: "11A7" pages 1 and 22 and the agenda pages that are
// not editable; a cover part shown is never refused.
bool RefusedPage(int page, bool coverShown);

// Picture backgrounds: sFile from the page's backgrounds folder (one page), the product's (all and
// recto pages) or its verso folder (verso pages), faded toward white by iTransparency percent.
void SetBackground(const QString& sFile, int16_t iPage, int16_t iTransparency);
void SetAllBackgrounds(const QString& sFile, int16_t iPage, int16_t iTransparency);
void SetAllRectoBackgrounds(const QString& sFile, int16_t iPage, int16_t iTransparency);
void SetAllVersoBackgrounds(const QString& sFile, int16_t iPage, int16_t iTransparency);

// Paper colours: one page (or the shown cover part), all pages, the recto or the verso pages.
void SetPaperColor(const QString& sColor, int16_t iPage);
void SetAllPaperColors(const QString& sColor, int16_t iPage);
void SetAllRectoPaperColors(const QString& sColor, int16_t iPage);
void SetAllVersoPaperColors(const QString& sColor, int16_t iPage);

// Patterns: the tile sFile of the data folder's Patterns folder.
void SetPattern(const QString& sFile, int16_t iPage);
void SetAllPatterns(const QString& sFile, int16_t iPage);
void SetAllRectoPatterns(const QString& sFile, int16_t iPage);
void SetAllVersoPatterns(const QString& sFile, int16_t iPage);

// Gradients: colour 1 at the left ("H") or top ("V") edge running to colour 2.
void SetGradient(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage);
void SetAllGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage);
void SetAllRectoGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage);
void SetAllVersoGradients(const QString& sColor1, const QString& sColor2, const QString& sDirection, int16_t iPage);

} // namespace modGlobal
