/*
 * Lays one library entry over those pages of the current album that hold nothing yet. The five
 * public commands differ only in the share and the location text they pass on;
 * ApplyToUnchangedPages does the work and takes its page numbers from StandardPages. It reads the
 * shared domStyles and currentAlbumSpec and changes domAlbum, so all three must be filled
 * beforehand.
 */
#include "layouts/standard_layouts.h"

#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/page_copy.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/xml.h"

namespace modGlobal {

namespace {

// A sequence first, first + step, ... up to the page count less `short`.
struct Sequence {
    int first, step, shortOfEnd;
};
struct ShareRow {
    StandardShare share;
    Sequence fourPanelCards; // "CRD4", "CRD5", "CRD6": four pages per card
    Sequence others;
};
// The last number of a sequence holds back a group that is not complete: {1, 4, 3} gives pages 1
// and 5 for 8 pages, and the same for 10, as 9 is past 10 - 3.
constexpr ShareRow kShares[] = {
    // share                   four-panel cards   every other product
    {StandardShare::Standard, {1, 4, 3},         {1, 1, 0}},
    {StandardShare::Recto,    {1, 4, 3},         {1, 2, 1}},
    {StandardShare::Left,     {2, 4, 2},         {2, 4, 2}},
    {StandardShare::Right,    {3, 4, 1},         {3, 4, 1}},
    {StandardShare::Verso,    {4, 4, 0},         {2, 2, 0}},
};
// The calendar with printed versos takes its standard layout on the month pages only.
constexpr Sequence kVersoFolderStandard = {1, 2, 1};

std::vector<int> Pages(const Sequence& s, int pages) {
    std::vector<int> out;
    for (int p = s.first; p <= pages - s.shortOfEnd; p += s.step) out.push_back(p);
    return out;
}

void ApplyToUnchangedPages(StandardShare share, int16_t iStyle, const QString& location) {
    platform::Guard g(location);
    // Comes before the first page is touched, so that undoing leads back to the album as it was.
    g.Step([] { PushStack(); });
    pugi::xml_node layout;
    // iStyle and the page numbers count from 1, ChildAt from 0. Without a layout no page is
    // visited.
    g.Step([&] { layout = platform::Require(ChildAt(domStyles.documentElement(), iStyle - 1)); });
    if (layout)
        for (int p : StandardPages(share, currentAlbumSpec)) {
            // A page that cannot be read counts as changed and is left alone.
            const bool changed = g.Value(true, [&] {
                return pagecopy::HasContent(platform::Require(ChildAt(domAlbum.documentElement(), p - 1)), false);
            });
            // The false says that the album is not a new one, so the page's picture slots are
            // emptied too.
            if (!changed) g.Step([&] { SetStyleOnPage(layout, int16_t(p), false); });
        }
    g.Step([] { DOMChanged(); });
}

} // namespace

std::vector<int> StandardPages(StandardShare share, const AlbumSpec& a) {
    // Printed versos override the table for this share alone, even on four-panel cards: 8 pages
    // give 1, 3, 5 and 7.
    if (share == StandardShare::Standard && !a.sVersoFolder.isEmpty()) return Pages(kVersoFolderStandard, a.iPages);
    for (const ShareRow& r : kShares)
        if (r.share == share) return Pages(a.bFourPanelCard ? r.fourPanelCards : r.others, a.iPages);
    return {};
}

void SetStandardStyle(int16_t iStyle) {
    ApplyToUnchangedPages(StandardShare::Standard, iStyle, QStringLiteral("modGlobal:SetStandardStyle"));
}
void SetStandardRStyle(int16_t iStyle) {
    ApplyToUnchangedPages(StandardShare::Recto, iStyle, QStringLiteral("modGlobal:SetStandardRStyle"));
}
void SetStandardLeftStyle(int16_t iStyle) {
    ApplyToUnchangedPages(StandardShare::Left, iStyle, QStringLiteral("modGlobal:SetStandardLeftStyle"));
}
void SetStandardRightStyle(int16_t iStyle) {
    ApplyToUnchangedPages(StandardShare::Right, iStyle, QStringLiteral("modGlobal:SetStandardRightStyle"));
}
void SetStandardVStyle(int16_t iStyle) {
    ApplyToUnchangedPages(StandardShare::Verso, iStyle, QStringLiteral("modGlobal:SetStandardVStyle"));
}

} // namespace modGlobal
