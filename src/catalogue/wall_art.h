#pragma once
// Wall art: the materials the catalogue prints wall pictures on. A product code names its material
// by a prefix; every material comes in the same sizes (album_spec.cpp, page_dimensions.cpp).

#include <QString>
#include <cstdint>
#include <span>

namespace modGlobal {

// Millimetres (bleed included) to layout units, the same in both directions.
struct UnitSize {
    int16_t mm;
    int32_t units;
};

struct WallArtMaterial {
    const char* prefix;
    const char* caption; // the product part's tab in the editor
    int16_t dpi;         // the working resolution, fixed for the material
    int16_t bleed;
    std::span<const UnitSize> units;
};

std::span<const WallArtMaterial> WallArtMaterials();

// The first material whose prefix the code contains; none for other products.
const WallArtMaterial* FindWallArtMaterial(const QString& code);

} // namespace modGlobal
