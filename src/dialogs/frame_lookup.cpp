/*
 * Both lookups turn what the main window shows into a node: one goes from a control index to a
 * frame, the other from the current page or cover part to its element and first index.
 */
#include "dialogs/frame_lookup.h"

#include "dialogs/decoration_rules.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"

namespace framelookup {

using namespace modGlobal;

pugi::xml_node FrameElementOf(View view, int index, const char* kind, int16_t perPart) {
    const std::optional<transparency::FrameAt> at = transparency::FrameOf(view, sCover, iPages, index, perPart);
    if (!at) return {};
    const platform::XmlDocument& doc = at->document == transparency::Document::Album ? domAlbum : domCover;
    return NthChildNamed(ChildAt(doc.documentElement(), at->position), kind, at->slot);
}

ShownPart ShownPartOf(const Canvases& window, bool cover, int16_t perPart) {
    // Pages and parts count from 1, children from 0: with 4 slots, page 3 is child 2 and its first
    // index is 2 * 4 + 1 = 9.
    if (!cover) return {ChildAt(domAlbum.documentElement(), iCurPage - 1), (iCurPage - 1) * perPart + 1};
    const int part = window.CurrentCoverPart();
    const pugi::xml_node e = sCover == QLatin1String("SP") ? ChildAt(domAlbum.documentElement(), iPages)
                                                           : ChildAt(domCover.documentElement(), part - 1);
    return {e, (part - 1) * perPart + 1};
}

} // namespace framelookup
