#pragma once
// The layouts of the open product: the entries of the layout files whose TYPE is the product's layout
// type, collected into domStyles.

#include "platform/xml.h"

#include <cstdint>

namespace modGlobal {

inline platform::XmlDocument domStyles;
inline int16_t iStyleCount = 0;

// Builds domStyles from the theme's "Layouts.xml" (entries of its variant), or from the user's
// "Styles2.xml" of the data folder followed by the installed "Styles.xml" entries of the product's
// layout type that the user's file lacks; those move into "Styles2.xml" (and leave "Styles.xml"
// once they are saved there). Sets iStyleCount.
void GetStyles();
// Two elements are equal when they, and each of their children, have the same names and the same
// attributes in the same order; texts and deeper levels do not count. Missing elements are unequal.
bool CompareElements(const pugi::xml_node& a, const pugi::xml_node& b);
// Replaces the frames of a page of domAlbum by the layout's frames.
void SetStyleOnPage(const pugi::xml_node& style, int16_t page, bool newAlbum);

} // namespace modGlobal
