#pragma once
// What each button of the page strip says: the page's place in the printed product (page number,
// side of a card, panel, calendar month, spread, cover page) and whether it holds anything.

#include "document/album_spec.h"

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

namespace captions {

// The caption of page n of the album from the loaded texts (sPage, sRectoPage … and the month
// names); it depends on the product code, cover, format, month versos, page count, recto-only and
// start month and year. pageWide tells whether its container is wider than high. A month outside 1 to
// 12 (a damaged start month) raises a subscript error.
QString Caption(int n, const modGlobal::AlbumSpec& album, bool pageWide);

// Whether page n is one the user cannot design (its tool tip says so).
bool Undesignable(int n, const QString& pageType);

} // namespace captions

namespace modVendaroExtra {

// Captions and tips of the main window's strip buttons.
void SetOverviewCaptions();

} // namespace modVendaroExtra
