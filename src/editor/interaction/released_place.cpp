#include "editor/interaction/released_place.h"

#include "document/save_album.h"
#include "document/undo_stack.h"
#include "platform/xml.h"

#include <QString>

namespace releasedplace {

bool Write(platform::Guard& g, pugi::xml_node elem, const Writes& writes) {
    bool changed = false;
    for (const auto& [name, value] : writes) changed = changed || platform::Attr(elem, name) != QString::number(value);
    if (!changed) return false;
    g.Step([] { modGlobal::PushStack(); });
    for (const auto& [name, value] : writes) g.Step([&] { platform::SetAttr(elem, name, QString::number(value)); });
    g.Step([] { modGlobal::DOMChanged(); });
    return true;
}

} // namespace releasedplace
