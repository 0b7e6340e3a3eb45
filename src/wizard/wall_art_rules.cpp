/*
 * Makes the wall-art names from one constant table, where a shape's row number is the index passed
 * to Sizes, PriceCode and Picture. Reordering the rows therefore changes what each index means.
 */
#include "wizard/wall_art_rules.h"

namespace wizard::wall_art {

namespace {
// The spans in kShapes take their lengths from these arrays, so an added size reaches Sizes and
// AllProductCodes without further changes.
const char* const kSquare[] = {"30x30cm", "40x40cm", "50x50cm", "60x60cm", "80x80cm", "100x100cm"};
const char* const kFourThree[] = {"40x30cm", "60x45cm", "80x60cm", "100x75cm", "120x90cm"};
const char* const kThreeTwo[] = {"45x30cm", "60x40cm", "75x50cm", "90x60cm", "120x80cm", "150x100cm"};
const char* const kTwoOne[] = {"100x50cm", "150x75cm", "200x100cm"};
const char* const kThreeOne[] = {"90x30cm", "120x40cm", "150x50cm"};

// clang-format off
const Shape kShapes[] = {
    // letter  sizes        orientation
    {'S',      kSquare,     false},  // 1:1
    {'R',      kFourThree,  true},   // 4:3
    {'C',      kThreeTwo,   true},   // 3:2
    {'W',      kTwoOne,     false},  // 2:1
    {'P',      kThreeOne,   false},  // 3:1
};
// clang-format on
} // namespace

std::span<const Shape> Shapes() { return kShapes; }

QStringList Sizes(int shape) {
    QStringList sizes;
    // The index is used as it comes, so shape must be a row of kShapes, 0 to 4.
    for (const char* s : kShapes[shape].sizes) sizes << QString::fromLatin1(s);
    return sizes;
}

// Cuts the two characters of "cm", so each listed size must end in a two-character unit: "CV" and
// "60x45cm" give "CV60X45".
QString ProductCode(const QString& prefix, const QString& size) { return prefix + size.left(size.size() - 2).toUpper(); }

QString PriceCode(const QString& prefix, int shape) { return prefix + QLatin1Char(kShapes[shape].letter); }

QString Picture(const QString& prefix, int shape) { return PriceCode(prefix, shape) + QStringLiteral(".jpg"); }

QStringList AllProductCodes() {
    QStringList codes;
    // Four prefixes times 23 sizes give 92 codes. The shape's letter is not part of a code, so the
    // codes stay distinct only while no size is listed under two shapes.
    for (const char* prefix : kPrefixes)
        for (int shape = 0; shape < static_cast<int>(std::size(kShapes)); ++shape)
            for (const QString& size : Sizes(shape)) codes << ProductCode(QLatin1String(prefix), size);
    return codes;
}

} // namespace wizard::wall_art
