#pragma once
// The page operations on album documents, apart from the window: what a copy of one page onto
// another writes, the pages a copy command reaches, the content and binding-margin tests, clearing a
// page and moving one. They read only what they are given, so that the copy into another album and
// the tests run them on any document.

#include <pugixml.hpp>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace pagecopy {

// The product values the copies and tests read.
struct Product {
    QString pageType, cover, versoFolder;
    int32_t pageWidth = 0, bindingMargin = 0;
    bool theme = false, rectoOnly = false, facingPages = false;
    double scale = 1.0;
    // The open album's.
    static Product Open();
};

// Where the files of a copy come from and go: dstFolder empty for a copy within the album.
struct Folders {
    QString src, dst;
};

// What a copy left for the caller: a stock background to draw within the open album, and the
// album files that could not be copied (their frames then name no file).
struct CopyResult {
    QString stockBackground;
    int16_t transparency = 0;
    QStringList missing;
};

// Album folder names: a processed picture "_<digits>.jpg", the user's own clip-art "_<digits>.gif",
// a background kept in the album folder "<digits>.<ext>" (the user's own "0<digits>.jpg"). Only
// such names are album files; nothing else in a document ever names a path to copy.
bool IsPictureName(const QString& name);
bool IsOwnClipartName(const QString& name);
bool IsAlbumBackgroundName(const QString& name);

// The first name at or above `name`'s own number that `folder` does not hold, in the name's own
// form; empty when none is free within a wide bound.
QString FreePictureName(const QString& folder, const QString& name);
QString FreeBackgroundName(const QString& folder, const QString& name);

// Gives dst the look of src and replaces its pictures, clip-art and texts by copies of src's:
// mirrored between pages of both parities of a themed album (not cards, not recto-only), otherwise
// moved by the binding margin as the sign of shift says. Into another album (folders.dst set) the
// album files that the copies name are copied there under free names.
CopyResult ElemCopy(const pugi::xml_node& src, pugi::xml_node dst, int shift, const Product& product,
                    const Folders& folders);

// The sign of the binding-margin move of a copy from page `from` to page `to`: positive from a left
// page onto a right one, negative the other way, 0 when the source uses its margin.
int16_t ShiftFor(int from, int to, const Product& product, bool sourceInMargin);

// Pages that never take part in a copy: the fixed first and last pages of "11A7" and the printed
// pages of agendas (`editable` answers the agenda's own pages).
bool CopyAllowed(const Product& product, int page, const std::function<bool(int)>& editable);

// Pages of one item of the product, so that a page is copied onto the same face of the others.
int CopyStep(const Product& product);
enum class Command { Next, Several, Ten, All };
// The targets of a copy command from page `current` of `pages`, in the order they are copied;
// `count` is the typed count of Several (0 copies nothing).
std::vector<int> CopyTargets(Command command, int current, int pages, int step, int count = 0);
// The typed count of "copy to several pages": digits only, held to the album's page count; -1 when
// the answer is no count.
int ParseCount(const QString& answer);

// Content: a picture, clip-art or (pages only) fixed picture with a file, or a text with text.
bool HasContent(const pugi::xml_node& page, bool cover);
// Whether an object of the page reaches into its binding margin (its side by `pageNr`), or begins
// in the left margin strip. A LEFT or WIDTH that is no number counts as in the margin, and sets
// `unreadable` for the caller to report.
bool InMargin(const pugi::xml_node& page, int pageNr, const Product& product, bool* unreadable = nullptr);
bool InRectoMargin(const pugi::xml_node& page, const Product& product, bool* unreadable = nullptr);

// Removes the page's pictures, clip-art and texts; the look and the calendar cells stay. Answers
// how many went.
int ClearFrames(pugi::xml_node page);

// Moves page `from`'s content to page `to`; the pages between shift one place towards `from`. The
// PAGE elements and their NR stay; a temporary page after the last holds the moved content meanwhile
// (before the spread cover of "SP" albums). `copy(from, to)` copies one page; the copies are made in
// an order that reads every page before it is overwritten. Answers the pages that changed.
std::vector<int> MovePage(pugi::xml_node root, int pages, int from, int to, const Product& product,
                          const std::function<void(int, int)>& copy);

} // namespace pagecopy

namespace modGlobal {

// The copy commands on the open album. The copy of one page onto another within it (the element
// copied, a stock background taken into the album, the page built again) is the editor's, which
// installs it at start-up: the background and the page's canvas are its own. Until then a command
// takes its undo step and copies nothing.
void InstallPageCopy(std::function<void(int16_t from, int16_t to)> copy);
// Page `from` copied by `command` onto its targets, in their order: one undo step, busy meanwhile,
// the album changed; nothing when there is no target. `count` as for CopyTargets.
void CopyPage(const QString& location, int from, pagecopy::Command command, int count);
// Page `page` (it becomes the current one) onto the same face of every other card or page.
void CopyPageToAll(int page);

} // namespace modGlobal
