#pragma once
// What the fixed-text colour, transparency and border dialogs work out before they touch a document or a
// control: where the element behind a control index lies, the scroll bar's position for a stored
// percentage, the captions, and the border width list. Pure functions, checked without a window.

#include "app/main_window_link.h"
#include "document/album_documents.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include <pugixml.hpp>

namespace textcolour {

// Fixed texts per page: the stride of the label indices.
inline constexpr int32_t kTextsPerPage = 45;

// The fixed text behind label `label`: the page's position among the album root's children and the
// text's rank among that page's FIXED_TEXT children, both from 0. None below 1.
std::optional<modGlobal::ControlSlot> TextOf(int32_t label);
// The label of the k-th fixed text (from 1) of page `page` (from 1).
int32_t LabelOf(int32_t page, int32_t k);

} // namespace textcolour

namespace transparency {

enum class Document { Album, Cover };

// A PICTURE element's place: the document, the position of its parent among the root's children
// and its rank among the parent's PICTURE children, both from 0.
struct FrameAt {
    Document document = Document::Album;
    int32_t position = 0;
    int32_t slot = 0;

    bool operator==(const FrameAt&) const = default;
};

// The frame behind control index `index` on the view shown: on the page view a page of the album; on
// a cover part, for a one-piece cover ("SP") the album's element after its `pages` pages, for other
// covers a part of the cover document. None on the overview, before the slot maximum is known, or
// for an index below 1.
std::optional<FrameAt> FrameOf(modGlobal::View view, const QString& cover, int32_t pages, int32_t index, int16_t perPage);

// The bar's position (0 to 10) for a stored TRANSPARENCY: a tenth of the whole percentage, halves to
// the even neighbour ("25" gives 2, "35" 4). 0 for an empty, unreadable or out-of-range value.
int BarOf(const QString& stored);
// The percentage the bar stands for, as the document stores it ("0" ... "100").
QString PercentOf(int bar);
// The group's caption: its text and the percentage, "Transparency (30%)".
QString CaptionOf(const QString& text, int bar);

} // namespace transparency

namespace borders {

// The border dialogs' width list: `none` (no border), then "0.5 mm (<thickness>)", "1.0 mm (...)"
// and "2.0 mm (...)".
QStringList WidthEntries(const QString& none, const QString& thickness);
// The entry a stored BORDERWIDTH is shown as: `none` for "0.0" or empty, else the width followed by
// " mm (", the thickness text and ")". A width the list does not offer gives an entry of its own.
QString EntryOf(const QString& storedWidth, const QString& none, const QString& thickness);
// The entry a remembered list text selects when the dialog opens: `none` for itself, an entry of
// another language's list by its width, nothing ("") for a text that names no width.
QString EntryOfRemembered(const QString& remembered, const QString& none, const QString& thickness);
// The BORDERWIDTH an entry other than `none` stores: the text before " mm (" ("1.0 mm (...)" gives
// "1.0", a kept "1.25 mm (...)" "1.25"), else its first three characters.
QString WidthOf(const QString& entry);
// Whether a picture frame takes neither rounded corners nor a shadow: an elliptic or a turned one.
bool KeepsCorners(const pugi::xml_node& picture);

} // namespace borders
