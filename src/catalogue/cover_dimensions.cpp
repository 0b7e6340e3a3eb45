// Cover part sizes of the photo covers ("WP", "BP", "SP") and the spine width. A spread cover ("SP")
// is one sheet with front, spine and back, so its width grows with the spine class.

#include "app/edition.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"

#include "catalogue/product_codes.h"
#include "catalogue/derivation_rules.h"
#include "catalogue/spine_classes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <algorithm>
#include <vector>

namespace modGlobal {

namespace {

struct Size {
    int16_t widthMM, heightMM;
    int32_t width, height;
};

void SetOuter(AlbumSpec& a, const Size& s) {
    a.iOuterCoverWidthMM = s.widthMM;
    a.iOuterCoverHeightMM = s.heightMM;
    a.lOuterCoverWidth = s.width;
    a.lOuterCoverHeight = s.height;
}

void SetInner(AlbumSpec& a, const Size& s) {
    a.iInnerCoverWidthMM = s.widthMM;
    a.iInnerCoverHeightMM = s.heightMM;
    a.lInnerCoverWidth = s.width;
    a.lInnerCoverHeight = s.height;
}

const Size kNoSize = {0, 0, 0, 0};

// A product of the catalogue must not inherit the previous album's cover; an unknown code keeps it.
// Known products reach this in normal use, so the gap is not reported.
void MendMissingCover(AlbumSpec& a) {
    if (!IsCatalogueProduct(a)) return;
    SetOuter(a, kNoSize);
    if (a.sCover != u"SP") SetInner(a, kNoSize);
}

// ----- "WP" and "BP": outer and inner parts by format -----

enum class Pro { Any, Yes, No }; // whether the product code contains "PRO"

struct PhotoCoverRow {
    const char* format;
    Pro pro;
    Size outer;
    Size inner;
};

const PhotoCoverRow kWrapCovers[] = { // "WP"
    {"A3", Pro::Any, {425, 307, 15663, 11314}, {415, 297, 15295, 10946}},
    {"A4P", Pro::Any, {215, 307, 7924, 11314}, {205, 297, 7555, 10946}},
    {"A4", Pro::Any, {302, 220, 11130, 8108}, {292, 210, 10762, 7739}},
    {"A5P", Pro::Any, {153, 220, 5639, 8108}, {143, 210, 5270, 7739}},
    {"A5", Pro::Any, {215, 158, 7924, 5823}, {205, 148, 7555, 5455}},
    {"A6P", Pro::Any, {110, 158, 4054, 5823}, {100, 148, 3686, 5455}},
};

const PhotoCoverRow kBoundCovers[] = { // "BP"
    {"A3", Pro::Yes, {925, 314, 34087, 11571}, {911, 300, 33571, 11055}},
    {"A3", Pro::No, {887, 310, 32690, 11425}, {877, 300, 32322, 11057}},
    {"A4", Pro::Yes, {668, 224, 24616, 8254}, {654, 210, 24100, 7739}},
    {"A4", Pro::No, {647, 220, 23845, 8108}, {637, 210, 23477, 7739}},
    {"A5", Pro::Any, {475, 156, 17506, 5749}, {465, 146, 17138, 5381}},
    {"LUX", Pro::Yes, {685, 314, 25243, 11571}, {671, 300, 24727, 11055}},
    {"LUX", Pro::No, {647, 310, 23842, 11424}, {637, 300, 23474, 11055}},
    {"LUX2", Pro::Any, {467, 220, 17209, 8107}, {457, 210, 16841, 7739}},
};

template <size_t N>
void SetPhotoCover(AlbumSpec& a, const PhotoCoverRow (&rows)[N]) {
    const bool pro = a.sPageType.contains(QLatin1String("PRO"));
    for (const PhotoCoverRow& r : rows) {
        if (a.sFormat != QLatin1String(r.format)) continue;
        if ((r.pro == Pro::Yes && !pro) || (r.pro == Pro::No && pro)) continue;
        SetOuter(a, r.outer);
        SetInner(a, r.inner);
        return;
    }
    MendMissingCover(a);
}

// ----- "SP": the cover sheet by format family and spine class -----

// The catalogue gives some widths in tenths of a millimetre; the width is held in whole millimetres,
// a half going to the even neighbour. The units are the catalogue's, not derived from the millimetres.
struct SheetWidth {
    double mm;
    int32_t units;
};

struct SpreadCoverFamily {
    const char* single;
    const char* spread;       // the "_2" code of the family, if any
    int16_t heightMM;
    int32_t height;
    bool everyClass;          // one width whatever the spine class
    std::vector<SheetWidth> widths; // by spine class from 1
};

const std::vector<SpreadCoverFamily> kSpreadCovers = {
    {"B6", "B6_2", 107, 3943, true, {{276.5, 10190}}},
    {"C6_2", nullptr, 102, 3759, true, {{300, 11055}}},
    {"B5P", "B5P_2", 201, 7407, false, {{274.5, 10115}, {276.5, 10189}, {278.5, 10263}}},
    {"B4", "B4_2", 206, 7591, false,
     {{598.4, 22051}, {599.8, 22103}, {600.4, 22125}, {601.1, 22151}, {602.1, 22188}, {603.4, 22235},
      {604.4, 22272}, {605.4, 22309}, {606.7, 22357}, {607.4, 22383}, {608, 22405},   {609.1, 22446},
      {609.8, 22471}, {610.5, 22497}, {611.2, 22523}, {611.9, 22549}, {612.6, 22575}, {613.3, 22600}}},
    {"C4", "C4_2", 214, 7886, false,
     {{613, 22589}, {615, 22663}, {617, 22737}, {619, 22810}, {622, 22921}, {624, 22995}, {626, 23068},
      {628, 23142}}},
    {"C5", "C5_2", 165, 6080, false,
     {{435.6, 16052}, {437.6, 16126}, {439.6, 16199}, {441.6, 16273}, {443.6, 16347}, {445.6, 16421},
      {447.6, 16494}, {449.6, 16568}, {451.6, 16642}, {453.6, 16715}}},
    {"C5P", "C5P_2", 232, 8549, false,
     {{343.4, 12654}, {344.8, 12706}, {345.4, 12728}, {346.1, 12754}, {347.1, 12791}, {348.4, 12839},
      {349.4, 12876}, {350.4, 12912}, {351.4, 12949}, {352.4, 12986}, {353, 13008},   {353.5, 13027},
      {354.2, 13052}, {354.9, 13078}, {355.6, 13104}, {356.3, 13130}, {357, 13156},   {357.7, 13181}}},
    {"B4P", "B4P_2", 288, 10613, false,
     {{458.5, 16896}, {459.8, 16944}, {461.5, 17006}, {462.5, 17043}, {463.5, 17080}, {464.4, 17113},
      {465.4, 17150}, {466.4, 17187}, {467.4, 17224}, {468.1, 17250}, {469.1, 17287}, {469.8, 17312},
      {470.5, 17338}, {471.2, 17364}, {471.9, 17390}, {472.6, 17415}, {473.3, 17441}}},
    {"C4P", "C4P_2", 316, 11645, false,
     {{477, 17578}, {479, 17651}, {481, 17725}, {483, 17799}, {486, 17909}, {488, 17983}, {490, 18057},
      {492, 18130}}},
    {"B3", "B3_2", 288, 10613, false,
     {{879, 32391}, {880.3, 32439}, {882, 32502}, {883, 32539}, {883.9, 32572}, {884.9, 32609},
      {885.9, 32646}, {886.9, 32683}, {887.9, 32719}, {888.6, 32745}, {889.6, 32782}, {890.3, 32808}}},
    {"C3", "C3_2", 316, 11645, false,
     {{909, 33497}, {911, 33571}, {913, 33644}, {915, 33718}, {918, 33829}, {920, 33902}, {922, 33976},
      {924, 34050}}},
    {"LUX3", "LUX3_2", 288, 10613, false,
     {{578.5, 21318}, {579.8, 21366}, {581.5, 21429}, {582.5, 21465}, {583.4, 21499}, {584.4, 21535},
      {585.4, 21572}, {586.4, 21609}, {587.4, 21646}, {588.1, 21672}, {589.1, 21709}, {589.8, 21734},
      {590.5, 21760}, {591.2, 21786}, {591.9, 21812}, {592.6, 21838}, {593.3, 21863}}},
    {"LUX4", "LUX4_2", 194, 7149, false, {{386.5, 14243}, {388.5, 14317}, {390.5, 14391}}},
    {"LUX5", "LUX5_2", 206, 7591, false,
     {{414.4, 15271}, {415.8, 15323}, {416.4, 15345}, {417.1, 15371}, {418.1, 15408}, {419.4, 15455},
      {420.4, 15492}, {421.4, 15529}, {422.4, 15577}, {423.4, 15602}, {424, 15625},   {425.1, 15665},
      {425.8, 15691}, {426.5, 15717}, {427.2, 15742}, {427.9, 15768}, {428.6, 15794}, {429.3, 15820}}},
    {"LUX6", "LUX6_2", 316, 11645, false,
     {{639, 23547}, {641, 23621}, {643, 23695}, {645, 23769}, {648, 23879}, {650, 23953}, {652, 24026},
      {654, 24100}}},
    {"LUX7", "LUX7_2", 214, 7886, false,
     {{433, 15956}, {435, 16030}, {437, 16104}, {439, 16177}, {442, 16288}, {444, 16362}, {446, 16435},
      {448, 16509}}},
};

const SpreadCoverFamily* SpreadCoverFamilyOf(const QString& format) {
    for (const SpreadCoverFamily& f : kSpreadCovers)
        if (format == QLatin1String(f.single) || (f.spread && format == QLatin1String(f.spread))) return &f;
    return nullptr;
}

// The class a family's sheet is sized by. An album may be stored with a class the catalogue has no
// width for (the class tables go on to 41-50 spreads where the sheets stop at 40): it takes the last
// sized class, a broken class below 1 the first, so that no spread cover is ever left without a size.
int16_t SizedClass(const SpreadCoverFamily& f, int16_t spineClass) {
    if (f.everyClass) return spineClass;
    return std::clamp<int16_t>(spineClass, 1, static_cast<int16_t>(f.widths.size()));
}

const SheetWidth& SpreadCoverWidth(const SpreadCoverFamily& f, int16_t spineClass) {
    return f.everyClass ? f.widths.front() : f.widths[SizedClass(f, spineClass) - 1];
}

void SetSpreadCover(AlbumSpec& a) {
    if (const SpreadCoverFamily* f = SpreadCoverFamilyOf(a.sFormat)) {
        const SheetWidth& w = SpreadCoverWidth(*f, a.iSpineClass);
        SetOuter(a, {platform::CInt(w.mm), f->heightMM, w.units, f->height});
        return;
    }
    MendMissingCover(a);
}

// ----- spine width of "SP" albums -----

// Width = step x class + base for classes 1 to maxClass, or the listed width of the class;
// maxClass 0: base for every class.
struct SpineRule {
    std::vector<const char*> formats;
    int16_t maxClass;
    int16_t step;
    int16_t base;
    std::vector<int16_t> listed = {};
};

const std::vector<SpineRule> kSpineRules = {
    {{"B6", "B6_2"}, 0, 0, 6},
    {{"C6_2"}, 0, 0, 0},
    {{"B5P", "B5P_2", "LUX4", "LUX4_2"}, 3, 0, 0, {4, 6, 8}},
    {{"B4", "B4_2", "C5P", "C5P_2", "LUX5", "LUX5_2"}, 18, 1, 10},
    {{"B4P", "B4P_2", "LUX3", "LUX3_2"}, 17, 1, 10},
    {{"B3", "B3_2"}, 12, 1, 10},
    {{"C5", "C5_2"}, 10, 2, 10},
    {{"C4", "C4_2", "C4P", "C4P_2", "C3", "C3_2", "LUX6", "LUX6_2", "LUX7", "LUX7_2"}, 8, 0, 0,
     {11, 13, 15, 17, 20, 22, 24, 26}},
};

int16_t SpreadSpineWidth(const AlbumSpec& a) {
    for (const SpineRule& r : kSpineRules) {
        bool named = false;
        for (const char* f : r.formats) named = named || a.sFormat == QLatin1String(f);
        if (!named) continue;
        if (r.maxClass == 0) return r.base;
        // The spine of the class the cover sheet is sized by (SizedClass).
        const int16_t c = std::clamp<int16_t>(a.iSpineClass, 1, r.maxClass);
        if (!r.listed.empty()) return r.listed[c - 1];
        return static_cast<int16_t>(r.step * c + r.base);
    }
    return 0;
}

// The edge distance of a spread cover's margins: the bleed for the small formats, 9 mm for the rest.
const char* const kBleedEdgeCoverFormats[] = {"C6_2", "B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"};
constexpr int16_t kSpreadCoverEdgeMM = 9;

int16_t SpreadCoverEdgeMM(const AlbumSpec& a) { return HasBleedEdgeCover(a.sFormat) ? a.iBleed : kSpreadCoverEdgeMM; }

} // namespace

bool HasBleedEdgeCover(const QString& format) {
    for (const char* f : kBleedEdgeCoverFormats)
        if (format == QLatin1String(f)) return true;
    return false;
}

std::optional<CoverPartSize> CoverPartSizeOf(const AlbumSpec& a, int part) {
    if (part == 1 || part == 4) return CoverPartSize{a.iOuterCoverWidthMM, a.iOuterCoverHeightMM, a.lOuterCoverWidth, a.lOuterCoverHeight};
    if (part == 2 || part == 3) return CoverPartSize{a.iInnerCoverWidthMM, a.iInnerCoverHeightMM, a.lInnerCoverWidth, a.lInnerCoverHeight};
    return std::nullopt;
}

void DeriveCoverDimensions(AlbumSpec& a) {
    a.iCoverEdgeMM = a.sCover == u"SP" ? SpreadCoverEdgeMM(a) : 0;
    if (a.sCover == u"WP") {
        a.bCoverDoc = true;
        SetPhotoCover(a, kWrapCovers);
    } else if (a.sCover == u"BP") {
        a.bCoverDoc = true;
        SetPhotoCover(a, kBoundCovers);
    } else if (a.sCover == u"SP") {
        a.bCoverDoc = false;
        SetInner(a, kNoSize);
        SetSpreadCover(a);
    } else {
        a.bCoverDoc = false;
        SetOuter(a, kNoSize);
        SetInner(a, kNoSize);
    }
}

void SetCoverDimensions() { DeriveCoverDimensions(currentAlbumSpec); }

int16_t GetSpineWidth() {
    const AlbumSpec& a = currentAlbumSpec;
    int16_t width = 0;
    platform::Guard g(QStringLiteral("modGlobal:GetSpineWidth"));
    g.Step([&] {
        if (a.sCover.contains(u'B')) {
            if (a.sPageType.contains(QLatin1String("PRO")))
                width = a.sPageType.contains(QLatin1String("A4")) ? 36 : 53;
            else
                width = 19;
        } else if (a.sCover == u"SP") {
            width = SpreadSpineWidth(a);
        }
    });
    return width;
}

void ReportUnsizedSpineClass() {
    const AlbumSpec& a = currentAlbumSpec;
    if (a.sCover != u"SP") return;
    const SpreadCoverFamily* f = SpreadCoverFamilyOf(a.sFormat);
    if (!f) return;
    const int16_t sized = SizedClass(*f, a.iSpineClass);
    if (sized == a.iSpineClass) return;
    // The user has to act before ordering (fewer spreads), so the box shows also when the report
    // goes silently to the print service. A class below 1 is only a broken document.
    if (a.iSpineClass > sized)
        platform::MsgBox(GetFromINI(QStringLiteral("modGlobal"), QStringLiteral("sCoverUnsized"))
                             .replace(QStringLiteral("%1"), QString::number(spine::SizedSpreadsOf(a.sFormat))),
                         platform::vbExclamation, sBrandName);
    platform::ReportError({platform::errSubscript, QStringLiteral("The spine class %1 of a %2 album has no cover size; the cover of class %3 is shown")
                                                        .arg(a.iSpineClass)
                                                        .arg(a.sFormat)
                                                        .arg(sized)},
                          QStringLiteral("modGlobal:SetCoverDimensions"));
}

} // namespace modGlobal

namespace spine {

bool OuterWidthOf(const QString& format, int16_t spineClass, int16_t& mm, int32_t& units) {
    const modGlobal::SpreadCoverFamily* f = modGlobal::SpreadCoverFamilyOf(format);
    if (!f) return false;
    const modGlobal::SheetWidth& w = modGlobal::SpreadCoverWidth(*f, spineClass);
    mm = platform::CInt(w.mm);
    units = w.units;
    return true;
}

int16_t LastSizedClassOf(const QString& format) {
    const modGlobal::SpreadCoverFamily* f = modGlobal::SpreadCoverFamilyOf(format);
    return f && !f->everyClass ? static_cast<int16_t>(f->widths.size()) : 0;
}

} // namespace spine
