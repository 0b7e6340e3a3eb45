#pragma once
// Deriving the album specification (document/album_spec.h) from the open album's product code,
// cover type, orientation, spine class and theme.
//
// GetAlbumInitialVars copies the album document's root attributes into the current album specification.
// DeriveAlbumSpec is the pure rule: it computes the format, folders and page count
// (first stage), then page sizes, feature flags and layout type, and cover sizes (second stage),
// starting from the album specification it is given, so a value that no rule of the product sets keeps
// what it held. SetAlbumSpecs sets the working resolution, assigns the derivation to the current
// album specification, reports what it raised and shows the product's menu commands.

#include "document/album_spec.h"
#include "platform/errors.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace modGlobal {

struct AlbumSpecDerivation {
    AlbumSpec album;
    std::vector<platform::ErrObject> faults; // what the rules raised, in order; the values they set stay
};

AlbumSpecDerivation DeriveAlbumSpec(const AlbumSpec& from);

// How a card's pages pair up: four panels of one card, a recto and its verso, an outside and its
// inside. The A3 card is one sheet: its captions name an outside and an inside, while the strips
// treat it as no card.
enum class CardFold { None, FourPanels, RectoVerso, OutsideInside, A3Sheet };
// The card column of a product code; None for every product that is no card.
CardFold CardFoldOf(const QString& pageType);
// The card column of the pages a card's one design is copied as onto the other cards (two, or the
// four of a whole card); 0 for every product that is no card.
int16_t CardCopyPagesOf(const QString& pageType);

// The calendar columns of a product code; all false for every product that is no calendar.
struct CalendarKind {
    bool templates = false;   // its layouts include a template page, left out of the count
    bool titlePage = false;   // 13 pages: the first is a title page
    bool deskBlock = false;   // the desk calendar's movable text block
    bool monthVersos = false; // every month has a printed verso
};
CalendarKind CalendarKindOf(const QString& pageType);

// Calendars, posters, place mats and agendas: a code that contains one of their texts has no page
// that counts as empty.
bool PagesAlwaysFilledOf(const QString& pageType);

// Wall art: the open album's product code names a wall-art material (wall_art.h).
bool IsWallArt();

// An album made of spreads: a photo cover whose pages are double width. Its windows, menus and
// messages say spread where the others say page.
bool IsSpreadAlbum(const AlbumSpec& album);
// A UI text in the open album's wording: in a spread album the key followed by "Spread" where the
// text file has one, else the key's own text.
QString SpreadWording(const QString& section, const QString& key);

void GetAlbumInitialVars();
void SetAlbumSpecs();

// The steps of the second stage on the current album specification, in the order the derivation runs them.
void SetPageDimensions();
void SetProductFlagsAndMenus();
void SetCoverDimensions();

// The spread-cover formats whose edges are measured by the bleed instead of a fixed width: the
// margins of their cover and the fold band the preview masks.
bool HasBleedEdgeCover(const QString& format);

// The size of cover part `part`: the outer cover for parts 1 and 4, the inner for 2 and 3; none for
// any other number.
struct CoverPartSize {
    int16_t widthMM = 0, heightMM = 0;
    int32_t width = 0, height = 0; // layout units
};
std::optional<CoverPartSize> CoverPartSizeOf(const AlbumSpec& albumSpec, int part);

// Spine width of the open album in whole millimetres.
int16_t GetSpineWidth();

// A spread album stored with a spine class its cover sheet has no width for is shown with the nearest
// sized class (the last one above the table); this reports it. Called once when an album is opened,
// not by the derivations that undo and redo run again.
void ReportUnsizedSpineClass();

} // namespace modGlobal
