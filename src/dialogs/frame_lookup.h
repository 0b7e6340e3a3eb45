#pragma once
// Where the decoration dialogs find a frame's element and the part shown in the album's documents.

#include "app/main_window_link.h"

#include <pugixml.hpp>

#include <cstdint>

namespace framelookup {

// The element of `kind` behind frame control `index` on the view shown (`perPart` slots a page or
// cover part); null for none.
pugi::xml_node FrameElementOf(modGlobal::View view, int index, const char* kind, int16_t perPart);

// The page or cover part shown and the first control index of its frames of `perPart` slots.
struct ShownPart {
    pugi::xml_node element;
    int firstIndex = 0;
};
ShownPart ShownPartOf(const modGlobal::Canvases& window, bool cover, int16_t perPart);

} // namespace framelookup
