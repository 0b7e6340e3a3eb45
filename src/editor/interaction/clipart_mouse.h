#pragma once
// The rules behind the clip-art's mouse handlers (editor/frm_vendaro_clipart_mouse.cpp): what its pop-up shows, where
// a released clip-art is written, and which element a control index names. They touch no window.

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace clipartmouse {

// The items of the shared figure pop-up for a clip-art, each shown or hidden: move, delete (with
// the clip-art's caption), to front and to back, and cut while the cut buffer is empty.
std::vector<std::pair<const char*, bool>> ClipartMenu(bool cutEmpty);

// Twips of the view at `zoom` as layout units, halves to the even neighbour, in full 32 bits.
int32_t LayoutUnits(double twips, double resz, double zoom);

// The CLIPART element of control index `index`: in part (index - 1) \ max + 1 (1-based, as
// `partOf` finds it), the ((index - 1) mod max) + 1-th CLIPART; null when there is none.
pugi::xml_node ClipartOf(const std::function<pugi::xml_node(int part)>& partOf, int index, int max);

} // namespace clipartmouse
