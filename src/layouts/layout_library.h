#pragma once
// The layouts of the open product: the entries of the layout files whose TYPE is the product's layout
// type, collected into domStyles.

#include "platform/xml.h"

#include <cstdint>

namespace modGlobal {

inline platform::XmlDocument domStyles;
inline int16_t iStyleCount = 0;

// Builds domStyles from the theme's "Layouts.xml", or from "Styles.xml" and "Styles2.xml" of the data
// folder, and sets iStyleCount.
void GetStyles();
// Replaces the frames of a page of domAlbum by the layout's frames.
void SetStyleOnPage(const pugi::xml_node& style, int16_t page, bool newAlbum);

} // namespace modGlobal
