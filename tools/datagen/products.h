#pragma once
// The products a user can order, and what the catalogue makes of each: page size, binding margin,
// backgrounds folder and layout type. The catalogue derives everything from product code, cover type
// and orientation, but keeps no list of them, so the list is here.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct Product {
    std::string code;
    std::string cover;       // "" for none
    std::string orientation; // "" for none
};

// Every (product code, cover type, orientation) the wizard composes, and the catalogue's codes it
// does not offer, in a fixed order.
const std::vector<Product>& Products();

struct ProductSpec {
    QString code, cover, orientation;
    QString format;
    QString bgFolder;  // folder name below "Backgrounds", without separators
    QString versoFolder; // below the data folder with "/" separators ("Versos/KAL"), or empty
    QString styleType;
    int32_t width = 0, height = 0; // layout units
    int32_t bindingMargin = 0;
    int16_t bleedMM = 0, widthMM = 0, heightMM = 0;
    bool facingPages = false;
    bool rectoOnly = false;
    bool spreadCover = false; // cover "SP": layouts are drawn for odd pages
    int16_t pages = 0;
    // Agendas: the pages the user does not design, each of which names a printed page picture.
    std::vector<int16_t> printedPages;
};

// Runs the catalogue's own derivation for one product.
ProductSpec DeriveSpec(const Product& p);

} // namespace datagen
