#pragma once
// The rules of a text frame's pop-up and commands, apart from the window: which items of the pop-up
// follow the slot and the cut buffer, what the text editor is handed, and a frame's quarter turn and
// duplicate in its element.

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <utility>

namespace textframerules {

// The pop-up items that change with the press: the empty command only where there is a text, the
// cut item and its separator only while the cut buffer is empty.
std::array<std::pair<const char*, bool>, 3> TextMenu(bool hasText, bool cutBufferEmpty);

// A TEXT element's angle: 0 without ROTATION or with an empty one, else ROTATION as a 16-bit whole
// number (raises 13 on other text).
int16_t AngleOf(const pugi::xml_node& text);

// What the text editor gets: the text box for a level text, the turned text for a turned one, the
// frame alone (no text control) for an empty text.
enum class Measured { Text, Turned, Frame };
Measured MeasuredFor(bool textEmpty, int16_t angle);
// A size on screen at the view's zoom, in whole twips at zoom 1.
int32_t AtZoomOne(double twips, float zoom);

// The quarter turn of a TEXT element (step -90 or +90): the new angle, the box turned about the
// point that stays for the frame (LEFT and TOP from whole numbers), WIDTH and HEIGHT exchanged as
// stored. Raises 13 when a value is no number.
void TurnQuarter(pugi::xml_node text, int step);

// A deep copy of source, 50 units right of and below it, appended as container's last child.
pugi::xml_node AppendDuplicate(pugi::xml_node container, const pugi::xml_node& source);

} // namespace textframerules
