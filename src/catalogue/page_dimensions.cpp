// Page sizes, bleed and binding margins per format. The values are the product's and are taken as
// they stand: unit values are not computed from the millimetres (equal millimetres do not always
// have equal units).

#include "catalogue/album_spec.h"

#include "catalogue/product_codes.h"
#include "catalogue/derivation_rules.h"
#include "catalogue/wall_art.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace modGlobal {

namespace {

// A test on the cover type or the product code.
struct Clause {
    enum Subject { Cover, Code } subject;
    enum Relation { Is, Contains } relation;
    const char* text;

    bool Holds(const AlbumSpec& a) const {
        const QString& value = subject == Cover ? a.sCover : a.sPageType;
        return relation == Is ? value == QLatin1String(text) : value.contains(QLatin1String(text));
    }
};

Clause CoverIs(const char* t) { return {Clause::Cover, Clause::Is, t}; }
Clause CoverContains(const char* t) { return {Clause::Cover, Clause::Contains, t}; }
Clause CodeIs(const char* t) { return {Clause::Code, Clause::Is, t}; }
Clause CodeContains(const char* t) { return {Clause::Code, Clause::Contains, t}; }

// Holds when any of its clauses holds; a margin without clauses always holds.
struct Margin {
    std::vector<Clause> when;
    int16_t mm;
    int32_t units;

    bool Holds(const AlbumSpec& a) const {
        if (when.empty()) return true;
        for (const Clause& c : when)
            if (c.Holds(a)) return true;
        return false;
    }
};

// The margins are tried in order; when none holds the row sets no margin.
struct PageRow {
    std::vector<const char*> formats; // exact codes; empty: any other code that contains "LUX"
    int16_t widthMM, heightMM;
    int32_t width, height;
    std::vector<Margin> margins;
    int16_t bleed = 2;
};

const std::vector<Margin> kNoMargin = {{{}, 0, 0}};
const std::vector<Margin> kBookMargin = {{{}, 3, 111}};

// Formats in the fixed layout space.
const std::vector<PageRow> kFixedLayoutRows = {
    {{"A3"}, 424, 301, 7886, 5620, {{{CoverContains("W")}, 10, 186}, {{CoverContains("B")}, 22, 409}}},
    {{"A3P"}, 301, 424, 5620, 7886, {{{CodeIs("KALA3P")}, 10, 186}}},
    {{"A4", "PSA4"}, 301, 214, 7886, 5620,
     {{{CodeContains("PS")}, 10, 262},
      {{CoverContains("W")}, 10, 262},
      {{CoverContains("B"), CoverIs("H"), CoverIs("P")}, 22, 577}}},
    {{"A4P"}, 214, 301, 5620, 7886, {{{}, 10, 262}}},
    {{"A5"}, 214, 152, 7886, 5620,
     {{{CodeIs("KAL"), CodeIs("KALBUR")}, 10, 370},
      {{CoverContains("W"), CoverIs("H")}, 10, 368},
      {{CoverContains("B"), CoverIs("P")}, 22, 811}}},
    {{"A5P"}, 152, 214, 5620, 7886, {{{}, 10, 370}}},
    {{"A6P"}, 109, 152, 5620, 7886, {{{}, 10, 516}}},
    {{"A7"}, 109, 78, 7886, 5620, {{{CoverIs("W")}, 10, 723}, {{}, 0, 0}}},
    {{"PLACE"}, 424, 301, 7886, 5620, kNoMargin},
    {{"POSTER"}, 424, 301, 7886, 5620, kNoMargin},
    {{"POSTERP"}, 301, 424, 5620, 7886, kNoMargin},
    {{"PSA5P"}, 152, 214, 5620, 7886, {{{}, 10, 368}}},
};

const std::vector<PageRow> kCardRows = {
    {{"CRD1"}, 214, 104, 7886, 3832, kNoMargin},
    {{"CRD1_"}, 104, 214, 3832, 7886, kNoMargin},
    {{"CRD2"}, 124, 124, 4570, 4570, kNoMargin},
    {{"CRD3"}, 94, 184, 3464, 6781, kNoMargin},
    {{"CRD3_"}, 184, 94, 6781, 3464, kNoMargin},
    {{"CRD4"}, 140, 90, 5160, 3317, kNoMargin},
    {{"CRD5"}, 200, 90, 7371, 3317, kNoMargin},
    {{"CRD6"}, 110, 110, 4054, 4054, kNoMargin},
    {{"CRD7"}, 304, 104, 11203, 3832, kNoMargin},
    {{"CRD8"}, 424, 104, 15625, 3832, kNoMargin},
    {{"CRD9"}, 244, 124, 8991, 4569, kNoMargin},
    {{"CRD11"}, 204, 154, 7517, 5675, kNoMargin},
    {{"CRD12"}, 89, 59, 3280, 2174, kNoMargin},
    {{"CRD13"}, 154, 104, 5675, 3832, kNoMargin},
    {{"CRD13_"}, 104, 154, 3832, 5675, kNoMargin},
};

// Photo books of the B, C and LUX families: single pages bound with 3 mm, "_2" spreads unbound.
const std::vector<PageRow> kPhotoBookRows = {
    {{"B6"}, 135, 107, 4975, 3943, kBookMargin, 3},
    {{"B6_2"}, 270, 107, 9950, 3943, kNoMargin, 3},
    {{"C6_2"}, 300, 102, 11055, 3759, kNoMargin, 3},
    {{"B5P"}, 135, 201, 4975, 7407, kBookMargin, 3},
    {{"B5P_2"}, 270, 201, 9950, 7407, kNoMargin, 3},
    {{"C5"}, 202, 150, 7444, 5528, kBookMargin, 3},
    {{"C5P"}, 151, 203, 5564, 7481, kBookMargin, 3},
    {{"C5_2"}, 404, 150, 14888, 5528, kNoMargin, 3},
    {{"C5P_2"}, 302, 203, 11129, 7481, kNoMargin, 3},
    {{"B4"}, 283, 194, 10429, 7149, kBookMargin, 3},
    {{"B4_2"}, 566, 194, 20858, 7149, kNoMargin, 3},
    {{"B4P"}, 213, 276, 7849, 10171, kBookMargin, 3},
    {{"B4P_2"}, 426, 276, 15698, 10171, kNoMargin, 3},
    {{"B3"}, 423, 276, 15588, 10171, kBookMargin, 3},
    {{"B3_2"}, 846, 276, 31176, 10171, kNoMargin, 3},
    {{"C4"}, 283, 194, 10429, 7149, kBookMargin, 3},
    {{"C4_2"}, 566, 194, 20857, 7149, kNoMargin, 3},
    {{"C4P"}, 215, 296, 7923, 10908, kBookMargin, 3},
    {{"C4P_2"}, 430, 296, 15846, 10908, kNoMargin, 3},
    {{"C3"}, 429, 296, 15809, 10908, kBookMargin, 3},
    {{"C3_2"}, 858, 296, 31618, 10908, kNoMargin, 3},
    {{"LUX3"}, 273, 276, 10060, 10171, kBookMargin, 3},
    {{"LUX3_2"}, 546, 276, 20120, 10171, kNoMargin, 3},
    {{"LUX4"}, 191, 194, 7039, 7149, kBookMargin, 3},
    {{"LUX4_2"}, 382, 194, 14078, 7149, kNoMargin, 3},
    {{"LUX5"}, 191, 194, 7039, 7149, kBookMargin, 3},
    {{"LUX5_2"}, 382, 194, 14078, 7149, kNoMargin, 3},
    {{"LUX6"}, 293, 296, 10797, 10908, kBookMargin, 3},
    {{"LUX6_2"}, 586, 296, 21594, 10908, kNoMargin, 3},
    {{"LUX7"}, 191, 194, 7038, 7149, kBookMargin, 3},
    {{"LUX7_2"}, 382, 194, 14077, 7149, kNoMargin, 3},
    {{"LUX2"}, 214, 214, 7887, 7887, {{{CoverIs("N")}, 0, 0}, {{}, 22, 811}}, 2},
    {{}, 304, 304, 11204, 11204, {{{CoverContains("B")}, 22, 811}, {{}, 10, 369}}, 2},
};

// Wall art: the same sizes in each material (wall_art.h); no binding margin.
// Nominal width x height in centimetres; a standing code ends in "_" and swaps them.
struct WallArtSize {
    int16_t widthCM, heightCM;
    bool standing;
};
const WallArtSize kWallArtSizes[] = {
    {30, 30, false}, {40, 40, false}, {50, 50, false}, {60, 60, false}, {80, 80, false}, {100, 100, false},
    {40, 30, false}, {40, 30, true}, {60, 45, false}, {60, 45, true}, {80, 60, false}, {80, 60, true},
    {100, 75, false}, {100, 75, true}, {120, 90, false}, {120, 90, true},
    {45, 30, false}, {45, 30, true}, {60, 40, false}, {60, 40, true}, {75, 50, false}, {75, 50, true},
    {90, 60, false}, {90, 60, true}, {120, 80, false}, {120, 80, true}, {150, 100, false}, {150, 100, true},
    {100, 50, false}, {150, 75, false}, {200, 100, false}, {90, 30, false}, {120, 40, false}, {150, 50, false},
};

int32_t WallArtUnits(const WallArtMaterial& m, int16_t mm) {
    for (const UnitSize& u : m.units)
        if (u.mm == mm) return u.units;
    return 0; // every catalogued size is in the tables
}

QString WallArtCode(const WallArtMaterial& m, const WallArtSize& s) {
    return QLatin1String(m.prefix) + QStringLiteral("%1X%2").arg(s.widthCM).arg(s.heightCM) +
           (s.standing ? QStringLiteral("_") : QString());
}

void SetWallArtPage(AlbumSpec& a) {
    for (const WallArtMaterial& m : WallArtMaterials()) {
        for (const WallArtSize& s : kWallArtSizes) {
            if (a.sFormat != WallArtCode(m, s)) continue;
            const auto w = static_cast<int16_t>(10 * s.widthCM + 2 * m.bleed);
            const auto h = static_cast<int16_t>(10 * s.heightCM + 2 * m.bleed);
            a.iBleed = m.bleed;
            a.iPageWidthMM = s.standing ? h : w;
            a.iPageHeightMM = s.standing ? w : h;
            a.lPageWidth = WallArtUnits(m, a.iPageWidthMM);
            a.lPageHeight = WallArtUnits(m, a.iPageHeightMM);
            a.iBindingMarginMM = 0;
            a.lBindingMargin = 0;
            return;
        }
    }
}

bool Names(const AlbumSpec& a, const PageRow& row) {
    if (row.formats.empty()) return a.sFormat.contains(QLatin1String("LUX"));
    for (const char* f : row.formats)
        if (a.sFormat == QLatin1String(f)) return true;
    return false;
}

const PageRow* FindPageRow(const AlbumSpec& a) {
    for (const auto* table : {&kFixedLayoutRows, &kCardRows, &kPhotoBookRows})
        for (const PageRow& row : *table)
            if (Names(a, row)) return &row;
    return nullptr;
}

void ApplyPageRow(AlbumSpec& a, const PageRow& row) {
    a.iPageWidthMM = row.widthMM;
    a.iPageHeightMM = row.heightMM;
    a.lPageWidth = row.width;
    a.lPageHeight = row.height;
    a.iBleed = row.bleed;
    for (const Margin& m : row.margins) {
        if (!m.Holds(a)) continue;
        a.iBindingMarginMM = m.mm;
        a.lBindingMargin = m.units;
        return;
    }
    // No margin for this cover: a product of the catalogue must not inherit the previous album's
    // margin. Products such as the A3 card reach this in normal use, so it is no fault to report.
    if (a.sCover == u"CRD" || !IsCatalogueProduct(a)) return;
    a.iBindingMarginMM = 0;
    a.lBindingMargin = 0;
}

} // namespace

void DerivePageDimensions(AlbumSpec& a) {
    a.iBleed = 2;
    if (const PageRow* row = FindPageRow(a))
        ApplyPageRow(a, *row);
    else
        SetWallArtPage(a);
    if (a.sCover == u"CRD") {
        a.iBindingMarginMM = 0;
        a.lBindingMargin = 0;
    }
}

void SetPageDimensions() { DerivePageDimensions(currentAlbumSpec); }

} // namespace modGlobal
