#include "editor/standard_layouts.h"

#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/pages/page_management.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/xml.h"

namespace modGlobal {

namespace {

void ApplyToShare(standardpages::Share share, int16_t iStyle, const QString& location) {
    platform::Guard g(location);
    pugi::xml_node layout;
    g.Step([&] { layout = platform::Require(StyleOfButton(iStyle)); });
    // One step even when every page keeps its frames; the pages laid out are announced.
    elementedits::Edit(g, domAlbum.documentElement(), [&](platform::Guard& g, pugi::xml_node) {
        // A page with a picture or a text keeps its frames; one that cannot be read counts as filled.
        if (layout)
            for (const int page : standardpages::PagesOf(share, currentAlbumSpec))
                g.Step([&] {
                    if (!modVendaroExtra::PageChanged(int16_t(page))) SetStyleOnPage(layout, int16_t(page), false);
                });
    });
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
