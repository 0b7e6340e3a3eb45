#include "editor/pages/page_management.h"

#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/frm_vendaro.h"
#include "editor/canvas/picture_lists.h"
#include "editor/canvas/picture_reports.h"
#include "editor/canvas/vendaro_extra.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

using namespace modGlobal;

namespace modVendaroExtra {

namespace {

// Any character data inside the element, also below nested elements.
bool HasText(const pugi::xml_node& e) {
    for (const pugi::xml_node n : e.children()) {
        if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) && *n.value()) return true;
        if (n.type() == pugi::node_element && HasText(n)) return true;
    }
    return false;
}

} // namespace

bool PageChanged(int16_t page) {
    platform::Guard g(QStringLiteral("modVendaroExtra:PageChanged"));
    // A page that cannot be read counts as changed: the callers then ask before overwriting it.
    return g.Value(true, [&] {
        const pugi::xml_node e = platform::Require(ChildAt(domAlbum.documentElement(), page - 1));
        for (const pugi::xml_node c : e.children()) {
            if (c.type() != pugi::node_element) continue;
            const char* name = c.name();
            if (IsPictureKind(name)) {
                if (!platform::Attr(c, "FILE").isEmpty()) return true;
            } else if (!std::strcmp(name, xmlel::TEXT) && HasText(c)) {
                return true;
            }
        }
        return false;
    });
}

void PageDragDrop(int16_t from, int16_t to) {
    if (from == to || from < 1 || to < 1) return;
    frmVendaro& w = frmVendaro::Instance();
    platform::Guard g(QStringLiteral("modVendaroExtra:PageDragDrop"));
    pugi::xml_node root = domAlbum.documentElement();
    pugi::xml_node moving = ChildAt(root, from - 1), target = ChildAt(root, to - 1);
    // Both ends must be pages: the spread cover after the last page never moves.
    if (!moving || !target || std::strcmp(moving.name(), "PAGE") || std::strcmp(target.name(), "PAGE")) return;
    const int first = std::min(from, to), last = std::max(from, to);

    g.Step([&] { w.Busy(); });
    g.Step([] { PushStack(); });
    // The PAGE element moves whole, so its look and its frames stay together; the numbers of the
    // range are then written again, so that NR is still the position.
    g.Step([&] {
        if (from < to) root.insert_move_after(moving, target);
        else root.insert_move_before(moving, target);
    });
    for (int p = first; p <= last; ++p)
        g.Step([&] { platform::SetAttr(platform::Require(ChildAt(root, p - 1)), "NR", QString::number(p)); });

    // The strip's tips follow the content: the tip of the moved page goes with it.
    QStringList tips;
    for (int p = first; p <= last; ++p) tips << (w.optPage.Exists(p) ? w.optPage(p).ToolTipText() : QString());
    if (from < to) tips.move(0, tips.size() - 1);
    else tips.move(tips.size() - 1, 0);

    const OnePictureReportPerFile pass;
    for (int p = first; p <= last; ++p) {
        const pugi::xml_node page = ChildAt(root, p - 1);
        g.Step([&] { w.UnloadPage(int16_t(p)); });
        g.Step([&] { FillArrPic(page, false); });
        g.Step([&] { CreatePage(page, true); });
        g.Step([&] { SaveThumb(int16_t(p)); });
        if (w.optPage.Exists(p)) g.Step([&] { w.optPage(p).SetToolTipText(tips[p - first]); });
    }
    g.Step([&] { w.NotBusy(); });
}

} // namespace modVendaroExtra
