#include "dialogs/cover_change.h"

#include "app/edition.h"
#include "app/main_window_link.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_cover.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace coverbinding {

using namespace modGlobal;

bool HoldsWork(const platform::XmlDocument& cover) {
    const pugi::xml_node root = cover.documentElement();
    if (!root) return false;
    for (const pugi::xml_node part : root.children()) {
        for (const pugi::xml_node e : part.children()) {
            if (e.type() != pugi::node_element) continue;
            const std::string_view kind = e.name();
            if (kind == xmlel::PICTURE && !QString::fromUtf8(e.attribute("FILE").value()).trimmed().isEmpty()) return true;
            if (kind == xmlel::CLIPART || kind == xmlel::TEXT || kind == xmlel::MOVABLE_TEXT) return true;
        }
    }
    return false;
}

bool ConfirmReplacement(const Change& change) {
    if (change.newCoverParts == 0 || !HoldsWork(domCover)) return true;
    return platform::MsgBox(GetFromINI(QStringLiteral("frmCover"), QStringLiteral("ReplaceCover")),
                            platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2, sBrandName) == platform::vbYes;
}

void Apply(platform::Guard& g, const Change& change, bool styles) {
    // Both documents, so that an undo gives back the cover this change hides or replaces.
    g.Step([] { PushStackWithCover(); });
    const QString styleTypeBefore = sStyleType;
    if (change.albumDerived) {
        g.Step([&] {
            sCover = change.coverAfter;
            bCoverDoc = change.coverDocAfter;
        });
        g.Step([] { SetAlbumSpecs(); });
        // After the product values: the new cover's frames take the part sizes of the new code.
        if (change.newCoverParts > 0) g.Step([] { CreateCML(); });
    }
    g.Step([] { platform::SetAttr(platform::Require(domAlbum.documentElement()), "COVER", sCover); });
    Canvases* window = WindowCanvases();
    if (window && (styles || sStyleType != styleTypeBefore)) {
        g.Step([] { Busy(); });
        g.Step([&] { window->RebuildStyles(); });
        g.Step([] { NotBusy(); });
    }
    if (window) g.Step([&] { window->RebuildTabs(); });
    g.Step([] { DOMChanged(); });
}

} // namespace coverbinding
