#include "wizard/card_rules.h"

#include <initializer_list>

namespace wizard::cards {

namespace {

// clang-format off
constexpr CardType kCardTypes[] = {
    // top   code     picture
    {120,  "CRD12", "CRD12.jpg"},
    {600,  "CRD1",  "CRD1.jpg"},
    {960,  "CRD13", "CRD13.jpg"},
    {1320, "CRD2",  "CRD2.jpg"},
    {1680, "CRD3",  "CRD3.jpg"},
    {2160, "CRD11", "CRD11.jpg"},
    {2520, "CRD7",  "CRD7.jpg"},
    {2880, "CRD8",  "CRD8.jpg"},
    {3240, "CRD9",  "CRD9.jpg"},
    {3720, "CRD10", "CRD10.jpg"},
};
// clang-format on

bool IsOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

bool ThemedEdition(const QString& partner, bool themesInstalled) {
    return themesInstalled && partner.compare(u"brenzo", Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const CardType> CardTypes() { return kCardTypes; }

Then AfterCardType(const QString& pageType, const QString& partner, bool themesInstalled) {
    if (IsOneOf(pageType, {"CRD1", "CRD3", "CRD13"})) return Then::Orientation;
    // These three card types have no themes.
    if (ThemedEdition(partner, themesInstalled) && !IsOneOf(pageType, {"CRD10", "CRD11", "CRD12"})) return Then::Theme;
    return Then::AlbumCreated;
}

int PreselectedOrientation(const QString& pageType) {
    if (IsOneOf(pageType, {"CRD1", "CRD13"})) return 0;
    if (pageType == u"CRD3") return 1;
    return -1;
}

Then AfterOrientation(const QString& pageType, const QString& orientation, const QString& partner,
                      bool themesInstalled) {
    // The themes are drawn for each card in its preselected orientation only, and for none of CRD13.
    const bool otherOrientation =
        (pageType == u"CRD1" && orientation == u"V") || (pageType == u"CRD3" && orientation == u"H");
    if (ThemedEdition(partner, themesInstalled) && !otherOrientation && pageType != u"CRD13") return Then::Theme;
    return Then::AlbumCreated;
}

} // namespace wizard::cards

namespace wizard::album_cards {

namespace {

// clang-format off
constexpr Format kFormats[] = {
    // code    picture          price code
    {"A5",   "CRD_A5.jpg",   "A5R"},
    {"A4",   "CRD_A4.jpg",   "A4R"},
    {"A3",   "CRD_A3.jpg",   "A3R"},
    {"LUX2", "CRD_LUX2.jpg", "LUX2R"},
    {"LUX",  "CRD_LUX.jpg",  "LUXR"},
};
// clang-format on

} // namespace

std::span<const Format> Formats() { return kFormats; }

QStringList Counts() {
    QStringList counts;
    for (int count = 10; count <= 50; count += 5) counts << QString::number(count);
    return counts;
}

bool OrientationShown(const QString& format) { return !format.contains(u"LUX"); }

QString PageType(const QString& count, const QString& format, Orientation orientation, const QString& previous) {
    if (!OrientationShown(format) || orientation == Orientation::Landscape) return count + format + u'R';
    if (orientation == Orientation::Portrait) return count + format + QStringLiteral("PR");
    return previous;
}

} // namespace wizard::album_cards

namespace wizard::agendas {

namespace {

constexpr Size kSizes[] = {
    {"AGA6", "AGA6.jpg"},
    {"AGA5", "AGA5.jpg"},
};

// clang-format off
constexpr Cover kCovers[] = {
    // top  cover  picture
    {0,   "W",  "AGW.jpg"},
    {360, "WP", "AGWP.jpg"},
    {720, "P",  "AGP.jpg"},
};
// clang-format on

} // namespace

std::span<const Size> Sizes() { return kSizes; }
std::span<const Cover> Covers() { return kCovers; }

} // namespace wizard::agendas
