#pragma once
// Where a turned picture's own top-left corner lies inside its frame's box. The frame's box (WIDTH,
// HEIGHT) encloses the turned picture, WIDTH2 and HEIGHT2 keep the picture's own size; the offset is
// stored in the PICTURE element for the print service, which reads it back. Nothing in the editor
// draws from it.

#include <pugixml.hpp>

namespace modGlobal {

// Writes TRANSLATION_X and TRANSLATION_Y (in themed albums half the picture's size) and, for polygon
// frames, TRANSLATION_X2 and TRANSLATION_Y2 in the polygon's coordinates, from ROTATION, WIDTH2,
// HEIGHT2, WIDTH, HEIGHT, XMAX2 and YMAX2. A statement that fails is reported with its number and the
// rest goes on with the values so far. The caller marks the album changed.
void SetTranslations(pugi::xml_node oPicture);

} // namespace modGlobal
