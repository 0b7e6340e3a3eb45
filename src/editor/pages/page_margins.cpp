#include "editor/pages/page_margins.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <pugixml.hpp>

using namespace modGlobal;

namespace {

pugi::xml_node PageAt(int position) {
    int i = 0;
    for (pugi::xml_node child : platform::Require(domAlbum.documentElement()).children())
        if (child.type() == pugi::node_element && ++i == position) return child;
    return {};
}

int32_t Number(const pugi::xml_node& e, const char* name) { return platform::CLng(platform::Attr(e, name)); }

// True as soon as one child element of page iPage passes the test; a failing test counts as passed.
template <class Test>
bool AnyElement(const QString& location, int16_t iPage, Test&& inMargin) {
    platform::Guard g(location);
    pugi::xml_node page;
    if (g.Cond([&] {
            page = platform::Require(PageAt(iPage));
            return false;
        }))
        return true;
    for (pugi::xml_node e : page.children()) {
        if (e.type() != pugi::node_element) continue;
        if (g.Cond([&] { return inMargin(e); })) return true;
    }
    return false;
}

} // namespace

namespace modVendaroExtra {

bool InMargin(int16_t iPage) {
    if (!sVersoFolder.isEmpty() || bRectoOnly) return false;
    return AnyElement(QStringLiteral("modVendaroExtra:InMargin"), iPage, [&](const pugi::xml_node& e) {
        if (iPage % 2 != 0) return Number(e, "LEFT") < lBindingMargin;
        return int64_t(Number(e, "LEFT")) + Number(e, "WIDTH") > int64_t(lPageWidth) - lBindingMargin;
    });
}

bool InRectoMargin(int16_t iPage) {
    return AnyElement(QStringLiteral("modVendaroExtra:InRectoMargin"), iPage,
                      [](const pugi::xml_node& e) { return Number(e, "LEFT") < lBindingMargin; });
}

} // namespace modVendaroExtra
