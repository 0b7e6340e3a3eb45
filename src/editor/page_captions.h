#pragma once
// What each button of the page strip says: the page's place in the printed product (page number,
// side of a card, panel, calendar month, spread, cover page) and whether it holds anything.

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

namespace captions {

// The product and texts a caption depends on.
struct Product {
    QString pageType, cover, format, versoFolder;
    int pages = 0;
    bool rectoOnly = false;
    int startMonth = 1, startYear = 0;
};

// The caption of page n from the loaded texts (sPage, sRectoPage … and the month names);
// pageWide tells whether its container is wider than high. A month outside 1 to 12 (a damaged start
// month) raises a subscript error.
QString Caption(int n, const Product& product, bool pageWide);
// The caption rules' product as the open album's product values give it.
Product CurrentProduct();

// Whether page n is one the user cannot design (its tool tip says so).
bool Undesignable(int n, const QString& pageType);

} // namespace captions
