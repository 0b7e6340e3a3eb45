#pragma once
// Adding and removing pages of the open album: the PAGE elements of domAlbum, the sheet count at the
// head of the product code, the page bitmaps that would now show another page, and the page overview
// of the views, which observe the announcements of document/document_changes.h.
//
// Neither operation checks limits, asks anything or takes an undo copy: callers that want undo push a
// copy first. With viewOnly set (undo and redo, after a copy with another page count was restored) the
// document stays as it is and only the view follows it.

#include "document/album_documents.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace modGlobal {

// The picture files of the page overview, iMaxPic slots per page: the slots of page p are its
// control indices, SlotRangeOf(p, iMaxPic); slot 0 is unused.
inline QStringList arrPic;
// The picture files of the cover parts, by the same rule.
inline QStringList arrPicCvr;

// Where pages go in and out.
enum class PageKind { Booklet, SpreadCover, Other };
PageKind PageKindOf(const QString& cover);

// True when the count at the head of the product code counts pages (recto-only and spread albums)
// rather than sheets of two pages, or folded sheets of four for a one-digit count.
bool CountsPagesPerSheet(bool rectoOnly, const QString& cover, const QString& format);

// The product code with its leading count raised (add) or lowered by the sheets that nPages pages
// make. Raises 13 when the count is not a number and 6 when the result leaves the 16-bit range.
QString RewritePageCount(const QString& pageType, int16_t nPages, bool add, bool onePerSheet);

// A new page's strip button: its placeholder picture in the program folder, and its caption
// ("Page 41" for page 21 of a recto-only album, "Spread 16", "Page 22").
QString StripPicture();
QString StripCaption(int page);

// The committed page bitmap of page n in the album folder.
QString PageBitmapPath(int nr);

// The pages of an opened album whose NR cannot be right (no whole number from 1 to the album's count
// of pages: -7, 2147483648, "x"), each given the lowest number no other page has, in the album's
// order. Returns their numbers as stored, in that order; nothing is written when all are right.
QStringList RenumberStrayPages(pugi::xml_node albumRoot);

// The same once per open, told to the user with the numbers as the file gave them; true when a page
// was renumbered (the album then differs from its file).
bool RenumberOpenedPages();

void AddPages(int16_t nPages, bool bViewOnly);
void DeletePages(int16_t nPages, bool bViewOnly);

} // namespace modGlobal
