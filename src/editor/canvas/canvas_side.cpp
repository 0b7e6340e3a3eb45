#include "editor/canvas/canvas_side.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/canvas/vendaro_extra.h"

using namespace modGlobal;

pugi::xml_node CanvasSide::Element(int part) const {
    if (!cover) return modGlobal::ChildAt(domAlbum.documentElement(), part - 1);
    if (sCover == QStringLiteral("SP")) return modGlobal::ChildAt(domAlbum.documentElement(), iPages);
    return modGlobal::ChildAt(domCover.documentElement(), part - 1);
}
