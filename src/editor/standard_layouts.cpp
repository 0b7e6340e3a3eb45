#include "editor/standard_layouts.h"

#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "document/element_edits.h"
#include "editor/pages/page_management.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/xml.h"

namespace modGlobal {

namespace {

void ApplyToShare(standardpages::Share share, int16_t iStyle, const QString& location) {
    platform::Guard g(location);
    // One undo step for the pages laid out, taken by the first.
    const elementedits::OneStep step;
    pugi::xml_node layout;
    g.Step([&] { layout = platform::Require(StyleOfButton(iStyle)); });
    if (!layout) return;
    // A page with a picture or a text keeps its frames; one that cannot be read counts as filled.
    bool laidOut = false;
    for (const int page : standardpages::PagesOf(share, currentAlbumSpec)) {
        if (g.Value(true, [&] { return modVendaroExtra::PageChanged(int16_t(page)); })) continue;
        const pugi::xml_node element = ChildAt(domAlbum.documentElement(), page - 1);
        laidOut = elementedits::Edit(g, element, [&](platform::Guard& g, pugi::xml_node) {
            g.Step([&] { SetStyleOnPage(layout, int16_t(page), false); });
        }) || laidOut;
    }
    // Offered to full pages only, the command is still one step and a change.
    if (!laidOut) elementedits::NothingWritten(g);
}

} // namespace

void SetStandardStyle(int16_t iStyle) {
    ApplyToShare(standardpages::Share::All, iStyle, QStringLiteral("modGlobal:SetStandardStyle"));
}
void SetStandardRStyle(int16_t iStyle) {
    ApplyToShare(standardpages::Share::Recto, iStyle, QStringLiteral("modGlobal:SetStandardRStyle"));
}
void SetStandardLeftStyle(int16_t iStyle) {
    ApplyToShare(standardpages::Share::Left, iStyle, QStringLiteral("modGlobal:SetStandardLeftStyle"));
}
void SetStandardRightStyle(int16_t iStyle) {
    ApplyToShare(standardpages::Share::Right, iStyle, QStringLiteral("modGlobal:SetStandardRightStyle"));
}
void SetStandardVStyle(int16_t iStyle) {
    ApplyToShare(standardpages::Share::Verso, iStyle, QStringLiteral("modGlobal:SetStandardVStyle"));
}

} // namespace modGlobal
