/*
 * Answers whether a page or cover part holds content by finding its node and leaving the judgement
 * to pagecopy::HasContent. A missing node raises inside the guard, and the answer is then true.
 */
#include "editor/pages/page_management.h"

#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace modVendaroExtra {

namespace {

pugi::xml_node PageNode(int page) { return ChildAt(domAlbum.documentElement(), page - 1); }

pugi::xml_node CoverPart(int cover) {
    // In a spread album the cover is a child of the album document itself, at index iPages, just
    // behind the pages, so the cover number plays no part.
    if (sCover == QStringLiteral("SP")) return ChildAt(domAlbum.documentElement(), iPages);
    return ChildAt(domCover.documentElement(), cover - 1);
}

} // namespace

bool PageChanged(int16_t page) {
    platform::Guard g(QStringLiteral("modVendaroExtra:PageChanged"));
    // A page that cannot be read counts as changed: the callers then ask before overwriting it.
    return g.Value(true, [&] { return pagecopy::HasContent(platform::Require(PageNode(page)), false); });
}

bool CoverChanged(int16_t cover) {
    platform::Guard g(QStringLiteral("modVendaroExtra:CoverChanged"));
    return g.Value(true, [&] { return pagecopy::HasContent(platform::Require(CoverPart(cover)), true); });
}

} // namespace modVendaroExtra
