/*
 * Works out how many pages an album may gain or lose at a time. FamilyOf picks the steps, caption
 * keys and limits from the product's codes, and OptionsFor then tests each step against the
 * current page count. Both are plain calculations without stored state. Formats whose code
 * contains "_2" are counted in spreads, so their steps and limits are about half those of their
 * counterparts counted in pages.
 */
#include "dialogs/page_count_rules.h"

#include "catalogue/spine_classes.h"

#include <algorithm>

namespace pagecount {

namespace {

bool OneOf(const QString& s, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (s == QLatin1String(c)) return true;
    return false;
}

int AlbumMax(const QString& cover, const QString& format, const QString& pageType, std::array<int, 4> maxima) {
    // The first test that holds wins: an A5 format takes the first maximum even when the page type
    // contains "PRO".
    if (format.contains(QLatin1String("A5")) || cover == u"P" || (format == u"A4P" && cover == u"H")) return maxima[0];
    if (pageType.contains(QLatin1String("PRO")) && pageType.contains(QLatin1String("A4"))) return maxima[1];
    if (pageType.contains(QLatin1String("PRO"))) return maxima[2];
    return maxima[3];
}

std::array<QString, 4> Keys(const char* stem, int n) {
    std::array<QString, 4> keys;
    // Gives keys such as "optChangePages(0).Caption"; entries from n on stay empty.
    for (int i = 0; i < n; ++i) keys[i] = QString::fromLatin1(stem) + u'(' + QString::number(i) + QStringLiteral(").Caption");
    return keys;
}

} // namespace

Family FamilyOf(bool rectoOnly, const QString& cover, const QString& format, const QString& pageType) {
    Family f;
    // Tested before the cover, so a recto-only album ignores what its cover would select, except
    // in the maximum.
    if (rectoOnly) {
        f = {Kind::OneSide, 4, {5, -5, 1, -1}, Keys("optChangePages", 4), 10, AlbumMax(cover, format, pageType, {40, 80, 150, 50})};
    } else if (cover == u"N") {
        f = {Kind::Booklet, 2, {4, -4}, Keys("optChangePages4", 2), 12, 36};
    } else if (cover == u"SP") {
        // Set first because the assignments below replace the whole family and pass f.kind back
        // in.
        f.kind = format == u"C6_2" ? Kind::FixedCoverSpread : Kind::Spread;
        if (OneOf(format, {"LUX4", "B5P"})) f = {f.kind, 2, {8, -8}, Keys("optChangePages8", 2), 20, 36};
        else if (OneOf(format, {"LUX4_2", "B5P_2"})) f = {f.kind, 2, {4, -4}, Keys("optChangePages8", 2), 10, 18};
        else if (format.contains(QLatin1String("_2"))) f = {f.kind, 4, {1, -1, 5, -5}, Keys("optChangePages2", 4), 13, 65};
        else f = {f.kind, 4, {2, -2, 10, -10}, Keys("optChangePages2", 4), 26, 130};
        // Replaces the general limits just set: "C6_2" goes from 13 to 65 down to 10 to 39.
        if (format == u"C6_2") f.min = 10, f.max = 39;
        else if (format == u"B3_2") f.min = 13, f.max = 50;
        else if (OneOf(format, {"LUX6_2", "LUX7_2", "C4_2", "C4P_2", "C3_2"})) f.min = 12, f.max = 50;
        else if (OneOf(format, {"B3", "LUX6", "LUX7", "C4", "C4P", "C3"})) f.min = 24, f.max = 100;
        // No further than the catalogue can size the cover for: beyond it no width or spine is known.
        if (const int spreads = spine::SizedSpreadsOf(format))
            f.max = std::min(f.max, format.contains(QLatin1String("_2")) ? spreads : 2 * spreads);
    } else {
        f = {Kind::BothSides, 4, {10, -10, 2, -2}, Keys("optChangePages", 4), 20, AlbumMax(cover, format, pageType, {80, 160, 300, 100})};
    }
    return f;
}

Options OptionsFor(const Family& family, const QString& format, int pages) {
    Options o;
    // The minimum alone would not stop these: "B3" at 26 pages could go to 24, which equals its
    // minimum.
    const bool smallestSpine = (pages == 26 && OneOf(format, {"B3", "LUX6", "LUX7", "C4", "C4P", "C3"})) ||
                               (pages == 13 && OneOf(format, {"LUX6_2", "LUX7_2", "C4_2", "C4P_2", "C3_2"}));
    for (int i = 0; i < family.options; ++i) {
        const int step = family.steps[i];
        // Outside the Spread kind, an addition is refused only when it crosses the maximum: with a
        // maximum of 80, 78 + 2 is allowed and 80 + 2 is not.
        if (step < 0) o.enabled[i] = pages + step >= family.min && !smallestSpine;
        // A spread album above its maximum (an album stored so) only comes down: no step may take it
        // further from the spreads its cover is sized for.
        else if (family.kind == Kind::Spread) o.enabled[i] = pages + step <= family.max;
        else o.enabled[i] = !(pages <= family.max && pages + step > family.max);
    }
    // In each family option 0 adds and option 1 removes the same number, so the preset falls back
    // to removing when adding is disabled.
    o.set = o.enabled[0] ? 0 : 1;
    return o;
}

} // namespace pagecount
