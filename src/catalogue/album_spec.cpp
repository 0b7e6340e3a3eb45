/*
 * Turns a product code such as "20A4R" into a page format, a background folder, a page count and a
 * one-sided flag by looking it up in ordered constant tables. GetAlbumInitialVars loads the root
 * attributes into currentAlbumSpec; SetAlbumSpecs then hands that to DeriveAlbumSpec, which works
 * on its own copy, and stores the result in one assignment. Within the derivation a "CRD" cover
 * goes to the album card table and other covers to the product rules, where the first matching row
 * decides. Faults are collected on the way, so one bad value does not stop the later steps.
 */
#include "catalogue/album_spec.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/product_codes.h"
#include "catalogue/derivation_rules.h"
#include "catalogue/theme_variants.h"
#include "catalogue/wall_art.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <algorithm>

namespace modGlobal {

namespace {

// Shared by the guard and by the collected faults, so an error raised inside the derivation is
// reported under the routine that asked for it.
const QString kSpecsLocation = QStringLiteral("modGlobal:SetAlbumSpecs");

// An absent attribute raises, while one that is present but empty comes back as an empty string.
QString RequiredAttr(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute a = platform::Require(node).attribute(name);
    if (!a) platform::Raise(platform::errInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return QString::fromUtf8(a.value());
}

// The result is relative and ends in a separator: "A4B" gives "Backgrounds\A4B\".
QString Backgrounds(const QString& folder) { return QStringLiteral("Backgrounds\\") + folder + u'\\'; }

// Case-sensitive, and the text may stand anywhere in the code, so "A4" is found in "20A4P" and in
// "AGA4_" too. This is why the order of the table rows matters.
bool Has(const AlbumSpec& a, const QString& text) { return a.sPageType.contains(text); }

// Sheet counts: the leading two digits, or three when all three are digits (A3 and LUX books).
// A count that is not a number raises, so the page count keeps its value.
int16_t S2(const AlbumSpec& a) { return platform::CInt(platform::Left(a.sPageType, 2)); }
// "100A3" gives 100 because its first three characters are digits; for "40A3" they are "40A", so
// S2 reads the 40.
int16_t S3(const AlbumSpec& a) {
    const QString three = platform::Left(a.sPageType, 3);
    return IsDigit(three) ? platform::CInt(three) : S2(a);
}
bool EndsInR(const AlbumSpec& a) { return a.sPageType.endsWith(u'R'); }
// "20A4RPRO" is one-sided although it ends in "O", hence the second test; "20A4PRO" has no "R"
// before "PRO" and stays two-sided.
bool EndsInROrRPro(const AlbumSpec& a) { return EndsInR(a) || a.sPageType.endsWith(QLatin1String("RPRO")); }

// ----- album cards (cover "CRD"): the first format text the code contains -----

struct AlbumCardFormat {
    const char* text;
    const char* format;
    const char* folder;
};

// Longer texts stand before the texts they contain: with "A4" above "A4P", the code "20A4P" would
// get format A4.
const AlbumCardFormat kAlbumCardFormats[] = {
    {"LUX2", "LUX2", "CRD_LUX2"},
    {"LUX", "LUX", "CRD_LUX"},
    {"A3P", "A3P", "CRD_A3P"},
    {"A3", "A3", "CRD_A3"},
    {"A4P", "A4P", "CRD_A4P"},
    {"A4", "A4", "CRD_A4"},
    {"A5P", "A5P", "CRD_A5P"},
    {"A5", "A5", "CRD_A5"},
};

const AlbumCardFormat* FindAlbumCardFormat(const AlbumSpec& a) {
    for (const AlbumCardFormat& f : kAlbumCardFormats)
        if (Has(a, QLatin1String(f.text))) return &f;
    return nullptr;
}

// A code without a known format text keeps the format and folder it came with, but still gets its
// count and flag. The count is not doubled: "20A4" has 20 pages under a "CRD" cover, where the
// product rules would make it 40.
void ApplyAlbumCardRules(AlbumSpec& a, Faults& g) {
    if (const AlbumCardFormat* f = FindAlbumCardFormat(a)) {
        a.sFormat = QLatin1String(f->format);
        a.sBGFolder = Backgrounds(QLatin1String(f->folder));
    }
    g.Step([&] { a.iPages = S2(a); });
    a.bRectoOnly = true;
}

// ----- every other cover type -----

enum class Match {
    // Is and Contains compare with the row's text. The other kinds bring their own test and their
    // own Apply function, so the remaining columns of such a row are not read.
    Is,
    Contains,
    IsCard,             // one of the cards table
    ContainsWallArt,    // the prefix of a wall-art material
    ContainsBookFormat, // one of the B, C and LUX3 to LUX7 format texts
    ContainsLux,        // "LUX", settled by the LUX book rules
};
enum class Unless { Nothing, Is, Contains };
enum class WCover { No, ContainsW, ContainsWOrIsH }; // when the row's "W" folder applies
enum class Count { Fixed, S2, S3 };                  // S2, S3: that count one-sided, twice it two-sided
enum class OneSided { Never, Always, EndsInR, EndsInROrRPro };

// pages is read for Count::Fixed only. A row that sets wCover must also set wFolder, and psFormat
// replaces both format and folder.
struct ProductRule {
    Match match;
    const char* text = nullptr;
    Unless unless = Unless::Nothing;
    const char* unlessText = nullptr;
    const char* format = nullptr;
    const char* psFormat = nullptr; // format and folder when the code also contains "PS"
    const char* folder = nullptr;
    WCover wCover = WCover::No;
    const char* wFolder = nullptr;
    const char* versoFolder = nullptr;
    Count count = Count::Fixed;
    int16_t pages = 0;
    OneSided oneSided = OneSided::Never;
};

// In test order; the first row that takes the code decides.
const ProductRule kProductRules[] = {
    {.match = Match::Is, .text = "AGA5", .format = "A5P", .folder = "AGA5", .pages = 136},
    {.match = Match::Is, .text = "AGA6", .format = "A6P", .folder = "AGA6", .pages = 136},
    {.match = Match::Is, .text = "AGA4_", .format = "A4P", .folder = "AGA4_", .pages = 116},
    {.match = Match::Is, .text = "AGA5_", .format = "A5P", .folder = "AGA5_", .pages = 116},
    {.match = Match::Contains, .text = "A3", .unless = Unless::Is, .unlessText = "KALA3P", .format = "A3",
     .folder = "A3B", .wCover = WCover::ContainsW, .wFolder = "A3W", .count = Count::S3,
     .oneSided = OneSided::EndsInROrRPro},
    {.match = Match::Contains, .text = "A4P", .unless = Unless::Contains, .unlessText = "PRO", .format = "A4P",
     .folder = "A4P", .count = Count::S2, .oneSided = OneSided::EndsInR},
    {.match = Match::Contains, .text = "A4", .format = "A4", .psFormat = "PSA4", .folder = "A4B",
     .wCover = WCover::ContainsW, .wFolder = "A4W", .count = Count::S2, .oneSided = OneSided::EndsInROrRPro},
    {.match = Match::Contains, .text = "A5", .unless = Unless::Contains, .unlessText = "A5P", .format = "A5",
     .folder = "A5B", .wCover = WCover::ContainsWOrIsH, .wFolder = "A5W", .count = Count::S2,
     .oneSided = OneSided::EndsInR},
    {.match = Match::Contains, .text = "A5P", .format = "A5P", .psFormat = "PSA5P", .folder = "A5P",
     .count = Count::S2, .oneSided = OneSided::EndsInR},
    {.match = Match::Is, .text = "11A7", .format = "A7", .folder = "A7W", .pages = 22},
    {.match = Match::Is, .text = "10A7", .format = "A7", .folder = "A7W", .pages = 20},
    {.match = Match::Is, .text = "20A7R", .format = "A7", .folder = "A7B", .pages = 20, .oneSided = OneSided::Always},
    {.match = Match::IsCard},
    {.match = Match::ContainsWallArt},
    {.match = Match::Is, .text = "KAL", .format = "A5", .folder = "KAL", .versoFolder = "Versos\\KAL\\", .pages = 24},
    {.match = Match::Is, .text = "KALBUR", .format = "A5", .folder = "KALBUR", .pages = 13,
     .oneSided = OneSided::Always},
    {.match = Match::Is, .text = "KALP", .format = "A4P", .folder = "KALP", .pages = 13, .oneSided = OneSided::Always},
    {.match = Match::Is, .text = "KALA3P", .format = "A3P", .folder = "KALA3P", .pages = 13,
     .oneSided = OneSided::Always},
    {.match = Match::ContainsBookFormat},
    {.match = Match::ContainsLux},
    {.match = Match::Is, .text = "PLACE", .format = "PLACE", .folder = "PLACE", .pages = 1,
     .oneSided = OneSided::Always},
    {.match = Match::Is, .text = "POSTER", .format = "POSTER", .folder = "POSTER", .pages = 1,
     .oneSided = OneSided::Always},
    {.match = Match::Is, .text = "POSTERP", .format = "POSTERP", .folder = "POSTERP", .pages = 1,
     .oneSided = OneSided::Always},
    {.match = Match::Is, .text = "SAMPLE", .format = "A5", .folder = "A5B", .pages = 10},
};

// Cards: printed on both sides; the fold tells how the strips and captions pair their pages. A card
// with an orientation rule has a second format (and folder) for that orientation.
struct CardRule {
    const char* code;
    CardFold fold;
    const char* format;
    const char* folder;
    int16_t pages;
    int16_t copied; // the pages one design is copied as onto the other cards
    const char* orientation = nullptr;
    const char* orientedFormat = nullptr;
    const char* orientedFolder = nullptr;
};

// CRD13 has the underscore in its first format and loses it for "H", the reverse of CRD1 and CRD3,
// where the orientation adds it. In every row pages is a multiple of copied, so the copies of one
// design fill the set exactly: 40 / 2 = 20 for CRD1, 40 / 4 = 10 for CRD7.
const CardRule kCards[] = {
    {"CRD1", CardFold::RectoVerso, "CRD1", "CRD1", 40, 2, "V", "CRD1_", "CRD1_"},
    {"CRD2", CardFold::RectoVerso, "CRD2", "CRD2", 40, 2},
    {"CRD3", CardFold::RectoVerso, "CRD3", "CRD3", 40, 2, "H", "CRD3_", "CRD3_"},
    {"CRD4", CardFold::FourPanels, "CRD4", "CRD4", 80, 4},
    {"CRD5", CardFold::FourPanels, "CRD5", "CRD5", 80, 4},
    {"CRD6", CardFold::FourPanels, "CRD6", "CRD6", 80, 4},
    {"CRD7", CardFold::OutsideInside, "CRD7", "CRD7", 40, 4},
    {"CRD8", CardFold::OutsideInside, "CRD8", "CRD8", 40, 4},
    {"CRD9", CardFold::OutsideInside, "CRD9", "CRD9", 40, 4},
    {"CRD10", CardFold::A3Sheet, "A3", "CRD10", 2, 2},
    {"CRD11", CardFold::OutsideInside, "CRD11", "CRD11", 40, 2},
    {"CRD12", CardFold::RectoVerso, "CRD12", "CRD12", 40, 2},
    {"CRD13", CardFold::RectoVerso, "CRD13_", "CRD13_", 40, 2, "H", "CRD13", "CRD13"},
};

// Compares the whole code, since a contains test would let the CRD1 row take "CRD10" to "CRD13" as
// well. The pointer leads into the constant table and stays valid.
const CardRule* FindCard(const QString& pageType) {
    for (const CardRule& c : kCards)
        if (pageType == QLatin1String(c.code)) return &c;
    return nullptr;
}
const CardRule* FindCard(const AlbumSpec& a) { return FindCard(a.sPageType); }

// An empty or unexpected orientation falls back to the first format. "CRD1" with orientation "V"
// gets format "CRD1_" and folder "Backgrounds\CRD1_\"; with any other orientation both use "CRD1".
void ApplyCard(AlbumSpec& a, const CardRule& c) {
    const bool oriented = c.orientation && a.sOrientation == QLatin1String(c.orientation);
    a.sFormat = QLatin1String(oriented ? c.orientedFormat : c.format);
    a.sBGFolder = Backgrounds(QLatin1String(oriented ? c.orientedFolder : c.folder));
    a.iPages = c.pages;
    a.bRectoOnly = false;
}

// Wall art: every material has the same sizes; the 4:3 and 3:2 sizes have a portrait variant ("_").

struct WallArtSize {
    const char* size;
    bool portraitVariant;
};

// caption.cpp has its own table of the same sizes. A size added here needs a row there too, or
// UpdateCaption finds no label and leaves the window title as it was.
const WallArtSize kWallArtSizes[] = {
    // square
    {"30X30", false}, {"40X40", false}, {"50X50", false}, {"60X60", false}, {"80X80", false}, {"100X100", false},
    // 4:3
    {"40X30", true}, {"60X45", true}, {"80X60", true}, {"100X75", true}, {"120X90", true},
    // 3:2
    {"45X30", true}, {"60X40", true}, {"75X50", true}, {"90X60", true}, {"120X80", true}, {"150X100", true},
    // 2:1 and 3:1
    {"100X50", false}, {"150X75", false}, {"200X100", false}, {"90X30", false}, {"120X40", false}, {"150X50", false},
};


// The code must be exactly prefix plus size; null means either no wall art at all or a material in
// a size that is not listed.
const WallArtSize* FindWallArtSize(const AlbumSpec& a) {
    const WallArtMaterial* m = FindWallArtMaterial(a.sPageType);
    if (!m) return nullptr;
    for (const WallArtSize& s : kWallArtSizes)
        if (a.sPageType == QLatin1String(m->prefix) + QLatin1String(s.size)) return &s;
    return nullptr;
}

void ApplyWallArt(AlbumSpec& a) {
    a.sFormat = a.sPageType;
    a.iPages = 1;
    a.bRectoOnly = true;
    const WallArtSize* s = FindWallArtSize(a);
    if (!s) return; // a size the catalogue does not have keeps the folder
    // The underscore goes on the format and folder, not on sPageType, so FindWallArtSize still
    // recognises the code at the next derivation. For "V", a code ending in "40X30" gets a format
    // ending in "40X30_"; a square size ignores the orientation.
    if (s->portraitVariant && a.sOrientation == u"V") {
        a.sFormat += u'_';
        a.sBGFolder = Backgrounds(a.sPageType + u'_');
    } else {
        a.sBGFolder = Backgrounds(a.sPageType);
    }
}

// B, C and LUX3 to LUX7 books: a "_2" or "P" text before the shorter text it contains.
const char* const kBookFormats[] = {
    "C6_2",  "C4P_2", "C4P",   "C4_2", "C4",     "C3_2", "C3",     "B6_2", "B6",     "B5P_2", "B5P",
    "C5P_2", "C5_2",  "C5P",   "C5",   "B4P_2",  "B4P",  "B4_2",   "B4",   "B3_2",   "B3",    "LUX3_2",
    "LUX3",  "LUX4_2", "LUX4", "LUX5_2", "LUX5", "LUX6_2", "LUX6", "LUX7_2", "LUX7",
};

const char* FindBookFormat(const AlbumSpec& a) {
    for (const char* f : kBookFormats)
        if (Has(a, QLatin1String(f))) return f;
    return nullptr;
}

// The "_2" test reads the format set at the top, so that assignment must come first. "20C4_2"
// gives 20 pages and "20C4" gives 40; both are two-sided.
void ApplyBookFormat(AlbumSpec& a, const char* format, Faults& g) {
    a.sFormat = QLatin1String(format);
    a.sBGFolder = Backgrounds(a.sFormat);
    g.Step([&] { a.iPages = a.sFormat.contains(QLatin1String("_2")) ? S2(a) : static_cast<int16_t>(2 * S2(a)); });
    a.bRectoOnly = false;
}

// "PS" is tested before "LUX2", and "LUX2" before plain "LUX", which it contains. The cover
// changes the folder but not the format. S3 allows three-digit counts: "100LUX" gives 200 pages,
// "30LUXR" gives 30 one-sided.
void ApplyLux(AlbumSpec& a, Faults& g) {
    if (Has(a, QStringLiteral("PS"))) {
        a.sFormat = QStringLiteral("PSLUX");
        a.sBGFolder = Backgrounds(QStringLiteral("PSLUX"));
    } else if (Has(a, QStringLiteral("LUX2"))) {
        a.sFormat = QStringLiteral("LUX2");
        a.sBGFolder = Backgrounds(a.sCover == u"N" ? QStringLiteral("LUX2N") : QStringLiteral("LUX2"));
    } else {
        a.sFormat = QStringLiteral("LUX");
        a.sBGFolder = Backgrounds(a.sCover.contains(u'B') ? QStringLiteral("LUXB") : QStringLiteral("LUX"));
    }
    if (EndsInROrRPro(a)) {
        g.Step([&] { a.iPages = S3(a); });
        a.bRectoOnly = true;
    } else {
        a.bRectoOnly = false;
        // Cover "N" codes carry the page count divided by four.
        if (a.sCover == u"N")
            g.Step([&] { a.iPages = static_cast<int16_t>(4 * platform::CInt(platform::Left(a.sPageType, 1)) + 4); });
        else
            g.Step([&] { a.iPages = static_cast<int16_t>(2 * S3(a)); });
    }
}

// Calendars, by product code.
struct CalendarRule {
    const char* code;
    CalendarKind kind;
};

// These flags have to agree with the counts in kProductRules: KAL has 24 pages, a front and a
// printed verso for 12 months, while KALP and KALA3P have 13, a title page and 12 months.
const CalendarRule kCalendars[] = {
    // code     templates titlePage deskBlock monthVersos
    {"KAL",    {false,    false,    false,    true}},
    {"KALBUR", {true,     false,    true,     false}},
    {"KALP",   {true,     true,     false,    false}},
    {"KALA3P", {true,     true,     false,    false}},
};

// Calendars, posters, place mats and agendas, by a text their codes contain.
const char* const kAlwaysFilledParts[] = {"KAL", "POSTER", "PLACE", "AG"};

// text is null in the rows that bring their own test; QLatin1String turns that into an empty
// string, and those cases return without using it.
bool Takes(const AlbumSpec& a, const ProductRule& r) {
    const QString text = QLatin1String(r.text);
    switch (r.match) {
    case Match::IsCard: return FindCard(a) != nullptr;
    case Match::ContainsWallArt: return FindWallArtMaterial(a.sPageType) != nullptr;
    case Match::ContainsBookFormat: return FindBookFormat(a) != nullptr;
    case Match::ContainsLux: return Has(a, QStringLiteral("LUX"));
    case Match::Is:
        if (a.sPageType != text) return false;
        break;
    case Match::Contains:
        if (!Has(a, text)) return false;
        break;
    }
    // Reached once the text has matched. "20A4PRO" contains "A4P" merely because "PRO" follows
    // "A4", so the A4P row turns it down and the A4 row takes it. In the same way "KALA3P" passes
    // by the A3 row and reaches its own.
    switch (r.unless) {
    case Unless::Nothing: return true;
    case Unless::Is: return a.sPageType != QLatin1String(r.unlessText);
    case Unless::Contains: return !Has(a, QLatin1String(r.unlessText));
    }
    return true;
}

// The exact agenda rows come first because "AGA4_" contains "A4" and would otherwise be counted as
// a book. Book formats precede the LUX row because "LUX3" contains "LUX". Null means that no row
// takes the code.
const ProductRule* FindProductRule(const AlbumSpec& a) {
    for (const ProductRule& r : kProductRules)
        if (Takes(a, r)) return &r;
    return nullptr;
}

bool IsOneSided(const AlbumSpec& a, OneSided rule) {
    switch (rule) {
    case OneSided::Never: return false;
    case OneSided::Always: return true;
    case OneSided::EndsInR: return EndsInR(a);
    case OneSided::EndsInROrRPro: return EndsInROrRPro(a);
    }
    return false;
}

// r must be the row FindProductRule returned for this same album: the card and book cases use the
// result of their lookup without a null test, relying on Takes having found it.
void ApplyProductRule(AlbumSpec& a, const ProductRule& r, Faults& g) {
    switch (r.match) {
    case Match::IsCard: ApplyCard(a, *FindCard(a)); return;
    case Match::ContainsWallArt: ApplyWallArt(a); return;
    case Match::ContainsBookFormat: ApplyBookFormat(a, FindBookFormat(a), g); return;
    case Match::ContainsLux: ApplyLux(a, g); return;
    case Match::Is:
    case Match::Contains: break;
    }
    // "PS" outranks the cover: "20PSA4" with cover "W" gets the folder PSA4, not A4W.
    const bool ps = r.psFormat && Has(a, QStringLiteral("PS"));
    const bool wCover = (r.wCover == WCover::ContainsW && a.sCover.contains(u'W')) ||
                        (r.wCover == WCover::ContainsWOrIsH && (a.sCover.contains(u'W') || a.sCover == u"H"));
    a.sFormat = QLatin1String(ps ? r.psFormat : r.format);
    a.sBGFolder = Backgrounds(QLatin1String(ps ? r.psFormat : (wCover ? r.wFolder : r.folder)));
    if (r.versoFolder) a.sVersoFolder = QLatin1String(r.versoFolder);
    const bool oneSided = IsOneSided(a, r.oneSided);
    // S2 and S3 may raise, so only the count runs in the step; format, folder and the one-sided
    // flag are set whether or not it succeeds. "30A5R" gives 30 pages, "30A5" gives 60.
    g.Step([&] {
        switch (r.count) {
        case Count::Fixed: a.iPages = r.pages; break;
        case Count::S2: a.iPages = oneSided ? S2(a) : static_cast<int16_t>(2 * S2(a)); break;
        case Count::S3: a.iPages = oneSided ? S3(a) : static_cast<int16_t>(2 * S3(a)); break;
        }
    });
    a.bRectoOnly = oneSided;
}

// Wall art takes the resolution of its material and ignores the user's setting. iDPI is shared and
// keeps its value until the next call, so this has to run again when the product changes.
void SetWorkingResolution(platform::Guard& g) {
    if (const WallArtMaterial* m = FindWallArtMaterial(sPageType)) {
        iDPI = m->dpi;
    } else {
        // Read on every call, so that a book opened after wall art gets the user's resolution back.
        g.Step([] {
            iDPI = platform::GetSettingInRange(sBrandName, QStringLiteral("Settings"), QStringLiteral("DPI"), 200,
                                               kDPIRange.lo, kDPIRange.hi);
        });
        // A setting that could not be read leaves the previous value, in range too.
        iDPI = std::clamp(iDPI, kDPIRange.lo, kDPIRange.hi);
    }
}

} // namespace

// The wall-art row accepts a code on its material alone, so the size needs this extra check. As in
// DeriveAlbumSpec, a "CRD" cover bypasses the product rules.
bool IsCatalogueProduct(const AlbumSpec& a) {
    if (a.sCover == u"CRD") return FindAlbumCardFormat(a) != nullptr;
    const ProductRule* r = FindProductRule(a);
    if (!r) return false;
    return r->match != Match::ContainsWallArt || FindWallArtSize(a) != nullptr;
}

bool IsCatalogueProduct() { return IsCatalogueProduct(currentAlbumSpec); }

// Has to run before SetAlbumSpecs, which derives from these values. Optional attributes that are
// absent are cleared explicitly, because currentAlbumSpec may still hold those of an earlier
// album.
void GetAlbumInitialVars() {
    platform::Guard g(QStringLiteral("modGlobal:GetAlbumInitialVars"));
    const pugi::xml_node root = domAlbum.documentElement();
    AlbumSpec& a = currentAlbumSpec;

    g.Step([&] { a.sPageType = RequiredAttr(root, "PAGETYPE"); });

    // A failed presence test counts as an absent attribute.
    if (g.Cond([&] { return !platform::HasAttr(platform::Require(root), "COVER"); }))
        a.sCover.clear();
    else
        a.sCover = platform::Attr(root, "COVER");

    // For cover "SP" the class is the NR of the root's last element. If that cannot be read, the
    // step leaves the previous class in place.
    if (a.sCover == u"SP")
        g.Step([&] { a.iSpineClass = platform::CInt(RequiredAttr(platform::LastElement(platform::Require(root)), "NR")); });
    else
        a.iSpineClass = 0;

    // bTheme records that the attribute is present, not that it has a value: an empty THEME gives
    // true with an empty sTheme.
    if (g.Cond([&] { return !platform::HasAttr(platform::Require(root), "THEME"); })) {
        a.bTheme = false;
        a.sTheme.clear();
    } else {
        a.bTheme = true;
        a.sTheme = platform::Attr(root, "THEME");
    }

    if (g.Cond([&] { return !platform::HasAttr(platform::Require(root), "ORIENTATION"); }))
        a.sOrientation.clear();
    else
        a.sOrientation = platform::Attr(root, "ORIENTATION");
}

// a and g both write into d, so the result carries the values and the faults together while the
// caller's album stays unchanged.
AlbumSpecDerivation DeriveAlbumSpec(const AlbumSpec& from) {
    AlbumSpecDerivation d{from, {}};
    AlbumSpec& a = d.album;
    Faults g(d.faults);

    // Of the product rules only the KAL row names a verso folder; without this clear, another
    // product would inherit it.
    a.sVersoFolder.clear();
    if (a.sCover == u"CRD") {
        ApplyAlbumCardRules(a, g);
    } else if (const ProductRule* r = FindProductRule(a)) {
        ApplyProductRule(a, *r, g);
    }

    a.bFourPanelCard = CardFoldOf(a.sPageType) == CardFold::FourPanels;
    // The deskBlock column is not copied into the album here; it is available through
    // CalendarKindOf.
    const CalendarKind calendar = CalendarKindOf(a.sPageType);
    a.bCalendarTemplates = calendar.templates;
    a.bCalendarTitlePage = calendar.titlePage;
    a.bMonthVersos = calendar.monthVersos;
    // Set from a product code such as "CRD1", not from the cover type "CRD", which marks album
    // cards.
    a.bCard = FindCard(a.sPageType) != nullptr;
    a.iCardCopyPages = CardCopyPagesOf(a.sPageType);
    a.bPagesAlwaysFilled = PagesAlwaysFilledOf(a.sPageType);
    a.arrOpenPages = OpenPagesOf(a.sPageType);

    // The second stage reads the format and the one-sided flag set above.
    g.Step([&] { DerivePageDimensions(a); });
    // Each stage has its own step, so a fault in the page dimensions does not keep the flags or
    // the cover sizes from being derived.
    g.Step([&] { DeriveProductFlags(a); });
    g.Step([&] { DeriveCoverDimensions(a); });
    // An album file may name a variant of its theme drawn for another page; with none drawn for its
    // own, the album goes without its theme.
    const QString fitted = FittingThemeKey(a);
    // Must be tested before sTheme is overwritten, since it compares the old key with the fitted
    // one. An album whose key was already empty keeps its bTheme.
    if (fitted.isEmpty() && !a.sTheme.isEmpty()) a.bTheme = false;
    a.sTheme = fitted;
    return d;
}

void SetAlbumSpecs() {
    platform::Guard g(kSpecsLocation);

    SetWorkingResolution(g);
    AlbumSpecDerivation d = DeriveAlbumSpec(currentAlbumSpec);
    // The derivation only collects its faults; reporting them here lets other callers derive an
    // album without messages.
    for (const platform::ErrObject& e : d.faults) platform::ReportError(e, kSpecsLocation);
    currentAlbumSpec = std::move(d.album);
    g.Step([] { SetProductMenus(); });
}

CardFold CardFoldOf(const QString& pageType) {
    const CardRule* c = FindCard(pageType);
    return c ? c->fold : CardFold::None;
}

int16_t CardCopyPagesOf(const QString& pageType) {
    const CardRule* c = FindCard(pageType);
    return c ? c->copied : int16_t(0);
}

CalendarKind CalendarKindOf(const QString& pageType) {
    for (const CalendarRule& c : kCalendars)
        if (pageType == QLatin1String(c.code)) return c.kind;
    return {};
}

// Matches part of the code, unlike the exact card and calendar lookups, so "KALBUR", "POSTERP" and
// "AGA4_" all qualify.
bool PagesAlwaysFilledOf(const QString& pageType) {
    for (const char* part : kAlwaysFilledParts)
        if (pageType.contains(QLatin1String(part))) return true;
    return false;
}

// Looks at the material only, so a size the catalogue lacks still counts as wall art here, though
// IsCatalogueProduct refuses it.
bool IsWallArt() { return FindWallArtMaterial(sPageType) != nullptr; }

} // namespace modGlobal
