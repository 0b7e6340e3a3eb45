#pragma once
// Setting the look of pages and cover parts: the seven look attributes written in one order, for one
// page or cover part, all pages, the recto or the verso pages, and the views brought up to date.
//
// Every kind writes the same seven attributes (its own filled, the others emptied) through one
// write, and every scope walks the pages through one walk with the pages it passes over. A page
// being edited is updated in place; every other written page is rebuilt for the overview and
// flattened into its page bitmap. The album is marked changed once, at the end; the caller takes
// the undo snapshot.

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <QString>

#include <cstdint>
#include <functional>

#include <pugixml.hpp>

class CanvasSide;
namespace platform {
class Control;
class Guard;
}

namespace modGlobal {

// What the look setters ask of the window that shows the sides: the tab it shows, the surface its
// page canvases lie on (a restack repaints while it shows), and its unload of a page's frame
// controls (its canvas stays), which knows its selection and held object.
struct SetterWindow {
    View shown = View::None;
    const platform::Control* surface = nullptr;
    std::function<void(int16_t page)> unloadPage;
};

// A page that is not being edited, after its look or frames changed: emptied, built again for the
// overview and flattened into its page bitmap on the page side. It is emptied first, as an undo in
// the page view leaves the other pages it rebuilt with their controls.
void RebuildOverviewPage(platform::Guard& g, CanvasSide& pages, const std::function<void(int16_t)>& unloadPage,
                         const pugi::xml_node& page);
// The editor defines this over its page side.
void RebuildOverviewPage(platform::Guard& g, const pugi::xml_node& page);

// The look the element of part `part` holds drawn on its canvas, which keeps its controls (the page
// being edited, the cover part shown); the frames' drop shadows take it up. Failing steps go to g.
void ShowLookInPlace(platform::Guard& g, CanvasSide& side, const AlbumSpec& albumSpec, const pugi::xml_node& element, int part);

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

// The setters on a window's sides. `side` is the side the setter shows on: for the one-page setters
// the side of the tab shown (the cover side on a cover tab, else the page side), for the scopes the
// page side.
enum class LookSetterName {
    SetBackground, SetAllBackgrounds, SetAllRectoBackgrounds, SetAllVersoBackgrounds,
    SetPaperColor, SetAllPaperColors, SetAllRectoPaperColors, SetAllVersoPaperColors,
    SetPattern, SetAllPatterns, SetAllRectoPatterns, SetAllVersoPatterns,
    SetGradient, SetAllGradients, SetAllRectoGradients, SetAllVersoGradients
};
// What a setter sets: a file (backgrounds with `transparency`, patterns), a colour, or a gradient's
// two colours and direction.
struct LookValue {
    QString file, colour1, colour2, direction;
    int16_t transparency = 0;
};
void SetLook(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, LookSetterName setter, const LookValue& value,
             int16_t iPage);

// The editor defines the setters below over its sides.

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
