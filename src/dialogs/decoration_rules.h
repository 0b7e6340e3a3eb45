#pragma once
// What the fixed-text colour and transparency dialogs work out before they touch a document or a
// control: where the element behind a control index lies, the scroll bar's position for a stored
// percentage, and the captions. Pure functions, checked without a window.

#include "app/main_window_link.h"
#include "document/album_documents.h"

#include <QString>

#include <cstdint>
#include <optional>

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
