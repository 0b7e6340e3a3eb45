#pragma once
// Pieces shared by the new album document and the new cover document: millimetres in layout units,
// and the empty picture frame that both start with.

#include <pugixml.hpp>

#include <cstdint>

namespace modGlobal::newalbum {

// x millimetres along a side of sizeMM millimetres and size layout units, in layout units, computed
// in the order x / sizeMM * size. A side of 0 mm raises division by zero.
double MmToUnits(double x, int32_t size, int16_t sizeMM);

// The attributes of an empty picture frame that follow its geometry, all empty, in the order the
// documents keep them, as one step of the caller's procedure (location).
void AppendEmptyPictureAttributes(pugi::xml_node picture, const char* location);

} // namespace modGlobal::newalbum
