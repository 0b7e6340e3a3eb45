#include "editor/canvas/canvas_side.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/canvas/vendaro_extra.h"

using namespace modGlobal;

pugi::xml_node CanvasSide::Element(int part) const {
    if (!cover) return modVendaroExtra::ChildAt(domAlbum.documentElement(), part - 1);
    if (sCover == QStringLiteral("SP")) return modVendaroExtra::ChildAt(domAlbum.documentElement(), iPages);
    return modVendaroExtra::ChildAt(domCover.documentElement(), part - 1);
}
