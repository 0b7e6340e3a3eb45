/*
 * Holds the photo book rules as constant tables and functions that depend only on their arguments,
 * so they can be used without a window. The finish part finds the row for a format and option and
 * says where headings and options stand. The pages part lists the page counts and composes the
 * product code and the cover type; pages_n does the same for the booklet's counts and code. Format
 * strings are matched by their parts, such as "PRO", "LUX" or a leading "PS", so a new format name
 * can fall under several rules at once.
 */
#include "wizard/photo_book_rules.h"

namespace wizard::finish {

namespace {

constexpr const char* kClassic = "CLASSIC:";
constexpr const char* kPro = "PRO:";
constexpr const char* kBooklet = "BOOKLET:";
constexpr const char* kPresentation = "PRESENTATION:";

using enum Then;

// clang-format off
constexpr Row kTable[] = {
    // format  i  heading        sNewFormat  cover  sPageType  then          picture                  price    price cover
    {"A3",    0, kClassic,      nullptr,    "W",   nullptr,   PageCount,    "A3W.jpg",               "A3",    "h_spiral"},
    {"A3",    1, kClassic,      nullptr,    "B",   nullptr,   PageCount,    "A3B.jpg",               "A3",    "h_bolts"},
    {"A3",    2, kPro,          "A3PRO",    "B",   nullptr,   PageCount,    "A3PRO.jpg",             "A3PRO", "h_bolts"},
    {"A4",    0, kClassic,      nullptr,    "W",   nullptr,   PageCount,    "A4W.jpg",               "A4",    "h_spiral"},
    {"A4",    1, kClassic,      nullptr,    "B",   nullptr,   PageCount,    "A4B.jpg",               "A4",    "h_bolts"},
    {"A4",    2, kClassic,      nullptr,    "P",   nullptr,   PageCount,    "A4P.jpg",               "A4",    "p_bolts"},
    {"A4",    3, kPro,          "A4PRO",    "B",   nullptr,   PageCount,    "A4PRO.jpg",             "A4PRO", "h_bolts"},
    {"A4",    4, kPresentation, "PSA4",     "H",   nullptr,   PageCount,    "PSA4.jpg",              "A4",    "h_ispiral"},
    {"A4P",   0, nullptr,       nullptr,    "W",   nullptr,   PageCount,    "A4SW.jpg",              "A4",    "h_spiral"},
    {"A4P",   1, nullptr,       nullptr,    "H",   nullptr,   PageCount,    "A4SH.jpg",              "A4",    "h_ispiral"},
    {"A5",    0, nullptr,       nullptr,    "W",   nullptr,   PageCount,    "A5W.jpg",               "A5",    "h_spiral"},
    {"A5",    1, nullptr,       nullptr,    "B",   nullptr,   PageCount,    "A5B.jpg",               "A5",    "h_bolts"},
    {"A5",    2, nullptr,       nullptr,    "P",   nullptr,   PageCount,    "A5P.jpg",               "A5",    "p_bolts"},
    {"A5",    3, nullptr,       nullptr,    "H",   nullptr,   PageCount,    "A5H.jpg",               "A5",    "h_ispiral"},
    {"A5P",   0, kClassic,      nullptr,    "W",   nullptr,   PageCount,    "A5SW.jpg",              "A5",    "h_spiral"},
    {"A5P",   1, kPresentation, "PSA5P",    "H",   nullptr,   PageCount,    "PSA5P.jpg",             "A5",    "h_ispiral"},
    {"A7",    0, nullptr,       nullptr,    "W",   "10A7",    AlbumCreated, "A7W.jpg",               "10A7",  "h_spiral"},
    {"A7",    1, nullptr,       nullptr,    "B",   "20A7R",   AlbumCreated, "A7B.jpg",               "20A7R", "h_bolts"},
    {"LUX",   0, kClassic,      nullptr,    "H",   nullptr,   PageCount,    "LUX.jpg",               "LUX",   "h_ispiral"},
    {"LUX",   1, kClassic,      nullptr,    "B",   nullptr,   PageCount,    "LUXB.jpg",              "LUX",   "h_bolts"},
    {"LUX",   2, kPro,          "LUXPRO",   "B",   nullptr,   PageCount,    "LUXPRO.jpg",            "LUXPRO","h_bolts"},
    {"LUX",   3, kPresentation, "PSLUX",    "H",   nullptr,   PageCount,    "PSLUX.jpg",             "LUX",   "h_ispiral"},
    {"LUX2",  0, kClassic,      nullptr,    "B",   nullptr,   PageCount,    "LUX2.jpg",              "LUX2",  "h_bolts"},
    {"LUX2",  1, kBooklet,      nullptr,    "N",   nullptr,   PageCountN,   "LUX2N.jpg",             "LUX2",  "n"},
};

// Tops of the headings CLASSIC, PRO, BOOKLET and PRESENTATION, then of options 0 to 4.
struct FormatLayout {
    // A top of -1 marks a heading or option the format does not have. An option stands 240 below
    // its heading and 480 below the option before it, and the next heading follows 720 below the
    // last option.
    const char* format;
    Layout layout;
};
constexpr FormatLayout kLayouts[] = {
    {"A3",   {0, 1440, -1, -1,   {240, 720, 1680, -1, -1}}},
    {"A4",   {0, 1920, -1, 2880, {240, 720, 1200, 2160, 3120}}},
    {"A5P",  {0, -1, -1, 960,    {240, 1200, -1, -1, -1}}},
    {"LUX",  {0, 1440, -1, 2400, {240, 720, 1680, 2640, -1}}},
    {"LUX2", {0, -1, 960, -1,    {240, 1200, -1, -1, -1}}},
};
// For the formats whose rows in the table have no heading (A4P, A5 and A7): the options are spaced
// evenly, 840 apart.
constexpr Layout kPlainLayout = {-1, -1, -1, -1, {0, 840, 1680, 2520, 3360}};
// clang-format on

} // namespace

std::span<const Row> Table() { return kTable; }

// The format must match exactly, including letter case. The result points into the constant table,
// so it stays valid and is not to be freed; null means there is no such finish.
const Row* Find(const QString& format, int index) {
    for (const Row& row : kTable)
        if (row.index == index && format == QLatin1String(row.format)) return &row;
    return nullptr;
}

// Works on its own copy of the name: "A4PRO" gives "A4", and "PSA5P" gives "A5P".
QString PlainFormat(QString format) {
    format.remove(QStringLiteral("PRO"));
    if (format.startsWith(QLatin1String("PS"))) format.remove(0, 2);
    return format;
}

// Option 2 of format A4 has the key "optNewFinishA4(2).Caption".
QString CaptionKey(const QString& format, int index) {
    return QStringLiteral("optNewFinish") + format + u'(' + QString::number(index) + QStringLiteral(").Caption");
}

bool Offered(const QString& format, int index, const QString& caption) {
    // A caption alone does not make a finish: Next and the picture need its row.
    return !caption.isEmpty() && Find(format, index) != nullptr;
}

QString Title(const QString& captionText, const QString& formatCaption) {
    QString title = captionText;
    // Puts the format before the colon: "PRO:" with the caption "A4" becomes "PRO A4:". Each colon
    // in the text is replaced, and a text without one stays as it is.
    return title.replace(u':', u' ' + formatCaption + u':');
}

int SelectionAfterActivation(const std::array<bool, kOptions>& selected, const std::array<bool, kOptions>& offered) {
    // Only the first selected option counts. If it is not offered for the format, the choice falls
    // back to option 0; -1 means that nothing was selected.
    for (int i = 0; i < kOptions; ++i)
        if (selected[i]) return offered[i] ? i : 0;
    return -1;
}

Layout LayoutFor(const QString& format) {
    for (const FormatLayout& l : kLayouts)
        if (format == QLatin1String(l.format)) return l.layout;
    return kPlainLayout;
}

} // namespace wizard::finish

namespace wizard::pages {

// Only the exact covers W and B qualify, so a cover already completed to "WP" or "BP" does not.
bool CoverFrameShown(const QString& cover) { return cover == u"W" || cover == u"B"; }

QStringList Counts(const QString& format, const QString& cover) {
    QStringList counts;
    int count = 10;
    // The counter is shared between the calls, so each one continues where the last stopped: after
    // 40 the next count is 45, with no duplicate.
    const auto addUpTo = [&](int last) {
        for (; count <= last; count += 5) counts << QString::number(count);
    };
    addUpTo(40);
    // Cover H stops at 40 except for the LUX formats: PSA4 ends at 40, PSLUX at 50. Any A5 format
    // ends at 40 whatever its cover.
    const bool upTo40 = cover == u"P" || (cover == u"H" && !format.contains(u"LUX")) || format.contains(u"A5");
    if (upTo40) return counts;
    addUpTo(50);
    if (!format.contains(u"PRO")) return counts;
    addUpTo(80);
    // Of the PRO formats A4PRO ends at 80, while A3PRO and LUXPRO run on to 150.
    if (format.contains(u"A4")) return counts;
    addUpTo(150);
    return counts;
}

QString StandardCoverCaption(const QString& cover, const QString& format, const CoverTexts& texts) {
    // Tests for the letter B anywhere, so "BP" is treated like "B". PRO matters only for these
    // covers.
    if (!cover.contains(u'B')) return texts.black;
    return format.contains(u"PRO") ? texts.lux : texts.other;
}

// For 20 sheets, both sides give "20A4" or "20A4PRO", and the front only gives "20A4R" or
// "20A4RPRO".
QString PageType(const QString& count, const QString& format, PrintMode mode, const QString& previous) {
    switch (mode) {
    case PrintMode::BothSides:
        return count + format;
    case PrintMode::FrontOnly:
        if (!format.contains(u"PRO")) return count + format + u'R';
        // The recto mark stands before PRO.
        if (format.contains(u"LUX")) return count + QStringLiteral("LUXRPRO");
        if (format.contains(u"A3")) return count + QStringLiteral("A3RPRO");
        if (format.contains(u"A4")) return count + QStringLiteral("A4RPRO");
        // A PRO format outside the three sizes has no front-only code, so the earlier product code
        // is kept.
        return previous;
    case PrintMode::None:
        // Without a print mode there is nothing to compose, and the earlier code is returned
        // unchanged.
        break;
    }
    return previous;
}

QString CoverAfterNext(const QString& cover, bool photoCover) {
    // "W" becomes "WP". Calling it again with "WP" changes nothing, because that cover no longer
    // passes the test.
    if (photoCover && CoverFrameShown(cover)) return cover + u'P';
    return cover;
}

bool ThemeStepFollows(const QString& format, const QString& partner, bool themesInstalled) {
    // These formats skip the theme step whatever the edition and the installed themes.
    if (format.startsWith(u"PS") || format == u"A4P" || format == u"A5P") return false;
    // The partner key in any letter case: editions write it both ways.
    return themesInstalled && partner.compare(u"brenzo", Qt::CaseInsensitive) == 0;
}

} // namespace wizard::pages

namespace wizard::pages_n {

QStringList Counts() {
    QStringList counts;
    // Both ends are included, which gives the seven counts 8, 12, 16, 20, 24, 28 and 32.
    for (int count = 8; count <= 32; count += 4) counts << QString::number(count);
    return counts;
}

// 32 pages in format LUX2 give "8LUX2". A text that is not a number converts to 0 and would give
// "0LUX2", so a count must be selected.
QString PageType(const QString& count, const QString& format) {
    // Every count offered is a multiple of four, so the quarter has no fraction.
    return QString::number(count.toInt() / 4.0) + format;
}

} // namespace wizard::pages_n
