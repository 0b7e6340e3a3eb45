#pragma once
// The writers of the look of pages and cover parts: the seven look attributes written in one order,
// for one page or cover part, all pages (the album default with them), the recto or the verso
// pages. Each page is written through the entry point (elementedits::EditLook), which marks the
// album changed and announces the look: the views follow. One call is one undo step at most; a
// caller that took the step itself writes within elementedits::OneStep(true).
//
// The background dialog and the main window's commands call them alike.

#include <QString>

#include <cstdint>

#include <pugixml.hpp>

namespace modGlobal {

// A background chosen: which look, onto which pages.
struct BackgroundWrite {
    enum class Look { Picture, PaperColour, Gradient, Pattern };
    // One page or cover part; all pages; all rectos or all versos (odd and even pages).
    enum class Scope { One, All, AllRectos, AllVersos };
    Look look = Look::Picture;
    Scope scope = Scope::One;
    QString file;          // a picture's or a pattern's file name
    int16_t transparency = 0;
    QString colour1, colour2; // the paper colour, or the gradient's two, RRGGBB
    QString direction;     // the gradient's: "H" or "V"
    int16_t page = 0;      // the writers' page argument
    QString folder;        // one page's picture: the background folder of that page or cover part
};

// The writer of the look and scope (the setters below).
void WriteBackground(const BackgroundWrite& write);

// The seven look attributes of an element, in the order they are written.
struct PageLook {
    QString background, transparency, paperColor, gradient1, gradient2, gradient, pattern;
};
// Writes all seven (an attribute the element lacks is added; none is removed).
void WriteLook(pugi::xml_node element, const PageLook& look);

enum class LookKind { Picture, Pattern, PaperColor, Gradient };

// Whether the all-pages scope of a kind leaves page `nr` as it is: pages 1 and 22 of "11A7", the
// agenda pages that are not editable, and (pictures and patterns) page 1 of a 13-page "KALP" or
// "KALA3P" calendar.
bool PassedOverByAll(LookKind kind, int nr);
// Whether a one-page setter refuses page `page`: "11A7" pages 1 and 22 and the agenda pages that are
// not editable; a cover part shown is never refused.
bool RefusedPage(int page, bool coverShown);

// The setters. The one-page setters write page iPage, or on a cover tab cover part iPage; the
// scopes the album default (not for the verso pages) and the pages in scope.

// Picture backgrounds: sFile from `folder` (one page: the page's or cover part's backgrounds
// folder), the product's backgrounds folder (all and recto pages) or its verso folder (verso
// pages), faded toward white by iTransparency percent. The user's own numbered pictures are copied
// into the album folder.
void SetBackground(const QString& sFile, int16_t iPage, int16_t iTransparency, const QString& folder);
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
