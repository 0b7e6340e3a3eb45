/*
 * Turns a format and its page count into spreads, a spine class and a cover width. A format
 * belongs to at most one family: the four-spread formats with three fixed counts, or one of three
 * ascending tables of class tops. SpineUpdate compares the spreads before and after a page change
 * and fills in an Update for the caller to apply.
 */
#include "catalogue/spine_classes.h"

#include <algorithm>
#include <vector>

namespace spine {

namespace {

bool Is(const QString& format, std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) {
        return format == QLatin1String(c) || format == QLatin1String(c) + QStringLiteral("_2");
    });
}

bool FourSpread(const QString& f) { return Is(f, {"LUX4", "B5P"}); }

// The last spread count of every class but the last.
const std::vector<int> kTopsT10 = {15, 21, 27, 33, 39, 45, 51, 57, 63};
const std::vector<int> kTopsT18 = {16, 20, 22, 24, 27, 31, 34, 37, 40, 43, 46, 48, 51, 54, 57, 60, 63};
const std::vector<int> kTopsT17 = {16, 20, 25, 28, 31, 34, 37, 40, 43, 45, 48, 51, 54, 57, 60, 63};

const std::vector<int>* TopsOf(const QString& f) {
    if (Is(f, {"C5"})) return &kTopsT10;
    if (Is(f, {"C5P", "B4", "LUX5"})) return &kTopsT18;
    if (Is(f, {"B3", "B4P", "LUX3", "C4", "C4P", "C3", "LUX6", "LUX7"})) return &kTopsT17;
    return nullptr;
}

} // namespace

int SpreadsOf(const QString& format, int pages) { return format.contains(QLatin1String("_2")) ? pages : pages / 2; }

int16_t SpineClassOf(const QString& format, int spreads) {
    if (FourSpread(format)) return spreads == 10 ? 1 : spreads == 14 ? 2 : spreads == 18 ? 3 : 0;
    const std::vector<int>* tops = TopsOf(format);
    if (!tops) return 0;
    // The first top not below the count names the class: for "C5", 21 spreads give class 2, 22
    // give class 3, and 64, past the last top, gives 10.
    const auto above = std::lower_bound(tops->begin(), tops->end(), spreads);
    return int16_t(above - tops->begin() + 1);
}

int SizedSpreadsOf(const QString& format) {
    const std::vector<int>* tops = TopsOf(format);
    const int16_t last = LastSizedClassOf(format);
    if (!tops || last < 1 || last > static_cast<int>(tops->size())) return 0;
    return (*tops)[last - 1];
}

Update SpineUpdate(const QString& format, int pagesBefore, int pagesAfter) {
    Update u;
    if (FourSpread(format)) {
        u.message = true;
        u.writeClass = true;
        u.spineClass = SpineClassOf(format, SpreadsOf(format, pagesAfter));
    } else {
        const std::vector<int>* tops = TopsOf(format);
        if (!tops) return u;
        const int s0 = SpreadsOf(format, pagesBefore), s1 = SpreadsOf(format, pagesAfter);
        const bool isTop0 = std::binary_search(tops->begin(), tops->end(), s0);
        const bool isTop1 = std::binary_search(tops->begin(), tops->end(), s1);
        // Growing from a top or shrinking onto one crosses a class border: "C5" from 21 to 22
        // spreads, or back. A step of exactly 5 spreads counts wherever it starts.
        const bool changed = std::abs(s1 - s0) == 5 || (s1 < s0 && isTop1) || (s1 > s0 && isTop0);
        if (!changed) return u;
        u.message = true;
        u.writeClass = true;
        u.spineClass = SpineClassOf(format, s1);
    }
    // Class 0 has no width to look up; width then stays false.
    if (u.spineClass > 0) u.width = OuterWidthOf(format, u.spineClass, u.widthMM, u.widthUnits);
    return u;
}

} // namespace spine
