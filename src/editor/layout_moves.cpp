#include "editor/layout_moves.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/rotated_offsets.h"
#include "document/xml_access.h"
#include "editor/frm_vendaro.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>

namespace {

std::vector<pugi::xml_node> Elements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node e : parent.children())
        if (e.type() == pugi::node_element) children.push_back(e);
    return children;
}

long long Number(const pugi::xml_node& e, const char* name) { return modGlobal::AttrLeadingWhole(e, name); }

} // namespace

namespace layoutmoves {

bool MoveEntry(pugi::xml_node root, int from, int to) {
    const std::vector<pugi::xml_node> entries = Elements(root);
    const int n = int(entries.size());
    if (from == to || from < 0 || to < 0 || from >= n || to >= n) return false;
    const pugi::xml_node moved = entries[size_t(from)], target = entries[size_t(to)];
    return from < to ? bool(root.insert_move_after(moved, target)) : bool(root.insert_move_before(moved, target));
}

int MirroredRotation(int rotation, bool leftToRight) {
    // A box turned by r and mirrored either way is the box turned by -r; 180 - r would give the same
    // box with its picture upside down.
    (void)leftToRight;
    return ((-rotation) % 360 + 360) % 360;
}

void MirrorEntry(pugi::xml_node entry, bool leftToRight, int32_t width, int32_t height) {
    for (pugi::xml_node frame : Elements(entry)) {
        const char* position = leftToRight ? "LEFT" : "TOP";
        const char* size = leftToRight ? "WIDTH" : "HEIGHT";
        if (platform::HasAttr(frame, position) && platform::HasAttr(frame, size)) {
            const long long page = leftToRight ? width : height;
            platform::SetAttr(frame, position, QString::number(page - Number(frame, position) - Number(frame, size)));
        }
        if (!platform::HasAttr(frame, "ROTATION")) continue;
        const int rotation = int(Number(frame, "ROTATION") % 360);
        if (rotation == 0) continue;
        platform::SetAttr(frame, "ROTATION", QString::number(MirroredRotation(rotation, leftToRight)));
        if (std::string_view(frame.name()) == modGlobal::xmlel::PICTURE && platform::HasAttr(frame, "WIDTH2"))
            modGlobal::SetTranslations(frame);
    }
}

bool EditUserStyles(const std::vector<int>& positions,
                    const std::function<bool(pugi::xml_node root, const std::vector<pugi::xml_node>& entries)>& edit) {
    platform::XmlDocument doc;
    const QString file = modGlobal::UserStylesFile();
    if (!modGlobal::DOMLoad(doc, file)) return false;
    const pugi::xml_node root = doc.documentElement();
    if (!root) return false;
    const std::vector<pugi::xml_node> all = Elements(root);
    std::vector<pugi::xml_node> entries;
    for (int p : positions) entries.push_back(p >= 0 && p < int(all.size()) ? all[size_t(p)] : pugi::xml_node());
    if (!edit(root, entries)) return false;
    if (!modGlobal::DOMSave(doc, file)) return false;
    frmVendaro::Instance().RebuildStyles();
    return true;
}

} // namespace layoutmoves

namespace modVendaroExtra {

void StyleDragDrop(int16_t from, int16_t to) {
    platform::Guard g(QStringLiteral("modVendaroExtra:StyleDragDrop"));
    const std::optional<int> source = modGlobal::UserStylePosition(from), target = modGlobal::UserStylePosition(to);
    if (from == to || !source || !target) return;
    g.Step([&] {
        // The user's entries keep the strip's order in the file, so the side follows from the places.
        layoutmoves::EditUserStyles({}, [&](pugi::xml_node root, const std::vector<pugi::xml_node>&) {
            return layoutmoves::MoveEntry(root, *source, *target);
        });
    });
}

} // namespace modVendaroExtra
