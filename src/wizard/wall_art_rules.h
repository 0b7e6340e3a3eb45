#pragma once
// The rules of the wizard's wall-art road, without windows: the four materials (one size step and one
// orientation step each, told apart by the material's prefix), the five shapes with their sizes, and
// the product, price and picture names made from them. The windows (frm_new2wall, frm_new3wall)
// apply them.

#include <QString>
#include <QStringList>

#include <span>

namespace wizard::wall_art {

// A material: its windows are named after its prefix ("frmNew2PT", "frmNew3PT").
inline constexpr const char* kPrefixes[] = {"PT", "CV", "DB", "PX"};
inline constexpr int kMaterialCount = 4;

struct Shape {
    char letter;
    std::span<const char* const> sizes; // as listed, the first selected at set-up
    bool orientation;                   // Next goes on to the orientation step
};
// By the index of optNewFormat and cmbSize, top to bottom.
std::span<const Shape> Shapes();
inline constexpr int kPresetShape = 0; // S
inline constexpr int kShapeTops[] = {0, 360, 720, 1080, 1440};

QStringList Sizes(int shape);
// The product code: the prefix and the listed size without its unit, in capitals ("PT" and
// "100x75cm" give "PT100X75").
QString ProductCode(const QString& prefix, const QString& size);
// The price code of a shape: the prefix and the shape's letter ("PTR").
QString PriceCode(const QString& prefix, int shape);
// Its picture in the Images folder ("PTR.jpg").
QString Picture(const QString& prefix, int shape);
// Every product code the steps can give, material by material, shape by shape, size by size.
QStringList AllProductCodes();

// The orientation step's options: option 0 landscape "H", option 1 portrait "V".
inline constexpr const char* kOrientations[] = {"H", "V"};
inline constexpr int kOrientationTops[] = {0, 360};

} // namespace wizard::wall_art
