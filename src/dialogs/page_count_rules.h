#pragma once
// The page count dialog's rules: the product family with its steps and limits, and which steps a
// page count allows.

#include <QString>

#include <array>

namespace pagecount {

enum class Kind { OneSide, BothSides, Booklet, Spread, FixedCoverSpread };

struct Family {
    Kind kind = Kind::BothSides;
    int options = 4;
    std::array<int, 4> steps{};        // pages; positive adds, negative removes
    std::array<QString, 4> captionKeys; // section frmPages
    int min = 0, max = 0;
};

// The first family whose test holds, in the dialog's order. A spread album's maximum stops at the
// last spine class the catalogue sizes a cover for.
Family FamilyOf(bool rectoOnly, const QString& cover, const QString& format, const QString& pageType);

struct Options {
    std::array<bool, 4> enabled{};
    int set = 0;
};
// Removals below the minimum and additions above the maximum are disabled (a spread album above its
// maximum only comes down); the spine's smallest class keeps the large spread formats at 26 pages
// (13 spreads).
Options OptionsFor(const Family& family, const QString& format, int pages);

} // namespace pagecount
