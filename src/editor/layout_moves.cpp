/*
 * Edits the user's layout file as an XML tree and has the strip built again from the saved result.
 * StyleDragDrop turns two strip buttons into positions in the file and hands MoveEntry to
 * EditUserStyles as the edit; EditUserStyles wraps it in load, save and rebuild. The tree is
 * loaded anew for each edit, so an edit that fails or is refused is dropped with it.
 */
#include "editor/layout_moves.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/xml_access.h"
#include "editor/frm_vendaro.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// Comments and text nodes are skipped, so they don't shift the positions callers use.
std::vector<pugi::xml_node> Elements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node e : parent.children())
        if (e.type() == pugi::node_element) children.push_back(e);
    return children;
}

} // namespace

namespace layoutmoves {

bool MoveEntry(pugi::xml_node root, int from, int to) {
    const std::vector<pugi::xml_node> entries = Elements(root);
    const int n = int(entries.size());
    if (from == to || from < 0 || to < 0 || from >= n || to >= n) return false;
    const pugi::xml_node moved = entries[size_t(from)], target = entries[size_t(to)];
    // Either way the entry ends at index `to`: in A B C D, moving 0 to 2 gives B C A D, and moving
    // 2 to 0 gives C A B D.
    return from < to ? bool(root.insert_move_after(moved, target)) : bool(root.insert_move_before(moved, target));
}

bool EditUserStyles(const std::vector<int>& positions,
                    const std::function<bool(pugi::xml_node root, const std::vector<pugi::xml_node>& entries)>& edit,
                    Rebuild rebuild) {
    platform::XmlDocument doc;
    const QString file = modGlobal::UserStylesFile();
    if (!modGlobal::DOMLoad(doc, file)) return false;
    const pugi::xml_node root = doc.documentElement();
    if (!root) return false;
    const std::vector<pugi::xml_node> all = Elements(root);
    std::vector<pugi::xml_node> entries;
    // One handle per position, in the caller's order; a null one keeps the later ones in place.
    for (int p : positions) entries.push_back(p >= 0 && p < int(all.size()) ? all[size_t(p)] : pugi::xml_node());
    if (!edit(root, entries)) return false;
    if (!modGlobal::DOMSave(doc, file)) return false;
    frmVendaro& w = frmVendaro::Instance();
    // Without a widget there is nothing to queue the call on, so the rebuild runs at once.
    if (rebuild == Rebuild::Now || !w.widget()) {
        w.RebuildStyles();
        return true;
    }
    // Queued on the window's widget, so that a window unloaded (or loaded anew) meanwhile takes
    // no rebuild of a strip it no longer shows.
    const QPointer<QWidget> shown = w.widget();
    QMetaObject::invokeMethod(
        w.widget(),
        [shown] {
            frmVendaro& main = frmVendaro::Instance();
            // The QPointer becomes null once its widget is destroyed, and the comparison rejects a
            // newer widget.
            if (main.IsLoaded() && shown && main.widget() == shown) main.RebuildStyles();
        },
        Qt::QueuedConnection);
    // Tells of the save only; the queued rebuild may still be skipped.
    return true;
}

} // namespace layoutmoves

namespace modVendaroExtra {

void StyleDragDrop(int16_t from, int16_t to) {
    platform::Guard g(QStringLiteral("modVendaroExtra:StyleDragDrop"));
    const std::optional<int> source = modGlobal::UserStylePositionOfButton(from), target = modGlobal::UserStylePositionOfButton(to);
    // A button without a position in the user's file ends the drop before the file is loaded.
    if (from == to || !source || !target) return;
    // Capturing by reference is sound because the edit runs before EditUserStyles returns; only
    // the rebuild is deferred.
    g.Step([&] {
        // The user's entries keep the strip's order in the file, so the side follows from the places.
        layoutmoves::EditUserStyles(
            {}, [&](pugi::xml_node root, const std::vector<pugi::xml_node>&) { return layoutmoves::MoveEntry(root, *source, *target); },
            layoutmoves::Rebuild::AfterEvent);
    });
}

} // namespace modVendaroExtra
