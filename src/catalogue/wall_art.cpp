#include "catalogue/wall_art.h"

namespace modGlobal {

namespace {

const UnitSize kCanvasUnits[] = {
    {350, 12898}, {450, 16583}, {500, 18425},  {550, 20268},  {650, 23953},  {800, 29480},
    {850, 31323}, {950, 35008}, {1050, 38693}, {1250, 46063}, {1550, 57118}, {2050, 75543},
};
const UnitSize kPanelUnits[] = {
    {306, 11276}, {406, 14961}, {456, 16804},  {506, 18646},  {606, 22331},  {756, 27859},
    {806, 29701}, {906, 33386}, {1006, 37072}, {1206, 44442}, {1506, 55497}, {2006, 73922},
};

// In the order a code is tested: a code that contains two prefixes is the first one's.
const WallArtMaterial kWallArtMaterials[] = {
    // prefix  caption    dpi  bleed units
    {"CV",     "Canvas",  50,  25,   kCanvasUnits},
    {"DB",     "Dibond",  100, 3,    kPanelUnits},
    {"PX",     "Plexi",   100, 3,    kPanelUnits},
    {"PT",     "Poster",  100, 3,    kPanelUnits},
};

} // namespace

std::span<const WallArtMaterial> WallArtMaterials() { return kWallArtMaterials; }

const WallArtMaterial* FindWallArtMaterial(const QString& code) {
    for (const WallArtMaterial& m : kWallArtMaterials)
        if (code.contains(QLatin1String(m.prefix))) return &m;
    return nullptr;
}

} // namespace modGlobal
