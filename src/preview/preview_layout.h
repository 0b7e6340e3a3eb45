#pragma once
// The preview window's arithmetic, apart from any control: the fit-to-screen scale, the views and
// their cycle, the paging steps, the page number typed, the true-size placement with its scroll
// ranges, the two-page arrangement and the panel's place. Plain functions of the album's facts and
// the window's size in twips, so that tables of cases check them alone; the window applies them.

#include "document/album_spec.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <pugixml.hpp>

namespace previewlayout {

// One millimetre on screen, in twips, as the window counts it.
inline constexpr float kTwipsPerMM = 56.692913f;

// The three views. The window holds the view shown in a value of this type; the view button's
// caption names the view a press shows next.
enum class View { FitScreen, TrueSize, TwoPages };

// The view a press of the view button shows after `shown`: fit, two pages (when offered, pages
// only), true size, fit again.
View NextView(View shown, bool cover, bool twoPagesOffered);

// Whether the two-page view is offered for the album's pages.
bool TwoPageViewOffered(const modGlobal::AlbumSpec& albumSpec);
// Whether the view button is enabled on the album's pages (wall art shows the fit view only).
bool ChangeViewEnabled(const modGlobal::AlbumSpec& albumSpec);
// The cards shown on a frame: fitted with 10 mm to spare, paged by groups of four in two pages.
bool IsGroupOfFour(const QString& pageType);

// The fit-to-screen scale, twips per layout unit, of an item `units` (layout units) on a window of
// `window` twips: the item fills the window along its tighter axis; the group-of-four cards keep
// 10 mm to spare (5 mm each side). `cover`: the item is a cover part (never a margin). 0 when a size
// is not positive.
float FitScale(const modGlobal::AlbumSpec& albumSpec, QSizeF window, QSizeF units, bool cover);
// The box of an item `units` at `scale`, centred on the window.
QRectF CentredBox(QSizeF window, QSizeF units, float scale);

// The paging steps. Each gives the number written into the page box, or nothing when it does
// nothing. `twoPages`: the two-page view is on screen.
std::optional<int> FirstPage(int thisPage);
std::optional<int> LastPage(int thisPage, int pages);
std::optional<int> PreviousPage(const modGlobal::AlbumSpec& albumSpec, int thisPage, bool twoPages);
std::optional<int> NextPage(const modGlobal::AlbumSpec& albumSpec, int thisPage, bool twoPages);

// The page number typed into the page box: digits only ("007" is 7), 1 to `pages`; anything else,
// a number beyond the 16-bit range included, is none.
std::optional<int> TypedPage(const QString& text, int pages);

// The true-size view of an item `mm` millimetres and `units` layout units on a window of `window`
// twips, starting from the fit box `fitBox`. Scroll ranges are in twips, 32-bit.
struct ScrollRange {
    bool shown = false;
    QRectF place;                           // in the window, twips
    int32_t max = 0, smallChange = 0, largeChange = 0;
};
struct TrueSizePlacement {
    float zoomX = 0, zoomY = 0;             // twips per layout unit, across and down
    QSizeF box;                             // the page box's size: whole twips in the viewport, the true extent when it fits
    bool viewport = false;                  // the box lies in the viewport (it overflows)
    QRectF viewportPlace;                   // the viewport in the window, when shown
    QRectF boxPlace;                        // the box in the window when it fits; at (0, 0) in the viewport otherwise
    ScrollRange across, down;
};
TrueSizePlacement PlaceTrueSize(QSizeF window, QRectF fitBox, QSize mm, QSizeF units, double barWidth = 255,
                                double barHeight = 255);

// The two-page arrangement of the pair holding page `n`.
enum class PairClass { StackedCalendar, GroupOfFour, OtherCards, Spread, Others };
PairClass PairClassOf(const modGlobal::AlbumSpec& albumSpec);
// Whether page n belongs to the pair shown while `thisPage` is on screen (nothing to render again).
bool SamePair(PairClass pairClass, int thisPage, int n);
struct TwoPages {
    float zoom = 0;                         // twips per layout unit on both axes
    QRectF first, second;                   // the two boxes in the window, twips
    int firstPage = 0, secondPage = 0;      // the page each box shows; 0: the box stays hidden
};
TwoPages ArrangeTwoPages(const modGlobal::AlbumSpec& albumSpec, QSizeF window, int n);

// The panel's place kept in the settings, held so that the whole panel lies on the window.
QPointF ClampPanel(QPointF stored, QSizeF panel, QSizeF window);

// The room a text needs and the room its control has, in twips.
struct TextRoom {
    QSizeF needed, given;
};
// The factors across and down by which the panel grows, its arrangement kept, so that every text has
// the room it needs (1 where all have it already).
QSizeF PanelGrowth(std::initializer_list<TextRoom> rooms);
// Where the panel stands: at `panel` unless that covers the page box, then at the nearest place beside
// the box (left, right, above or below it) that lies on the window; with no such room where it was.
QPointF PanelBesidePage(QRectF panel, QRectF page, QSizeF window);

} // namespace previewlayout
