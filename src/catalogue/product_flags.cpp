// What the product allows: facing pages, binding holes, backgrounds and panoramas from the picture
// browser, a changeable page count, the layout type, and the product commands of the main window's
// Edit and pop-up menus. Every value and every menu property here is set on every run, whatever the
// product, so nothing is inherited from the previous album.

#include "catalogue/album_spec.h"

#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/ui_texts.h"
#include "catalogue/derivation_rules.h"
#include "catalogue/wall_art.h"
#include "platform/errors.h"

#include <vector>

namespace modGlobal {

namespace {

// One test on the product: a text compared with the code, cover or format, or a flag already set.
struct Clause {
    enum Subject { Code, Cover, Format, RectoOnly, Theme, ChangePages, WallArt } subject;
    enum Relation { Is, Contains, IsNot, LacksText, IsTrue, IsFalse } relation;
    const char* text = nullptr;

    bool Holds(const AlbumSpec& a) const {
        switch (subject) {
        case WallArt: return (FindWallArtMaterial(a.sPageType) != nullptr) == (relation == IsTrue);
        case RectoOnly: return a.bRectoOnly == (relation == IsTrue);
        case Theme: return a.bTheme == (relation == IsTrue);
        case ChangePages: return a.bChangePages == (relation == IsTrue);
        case Code:
        case Cover:
        case Format: break;
        }
        const QString& value = subject == Code ? a.sPageType : subject == Cover ? a.sCover : a.sFormat;
        const QLatin1String t(text);
        switch (relation) {
        case Is: return value == t;
        case Contains: return value.contains(t);
        case IsNot: return value != t;
        case LacksText: return !value.contains(t);
        case IsTrue:
        case IsFalse: break;
        }
        return false;
    }
};

Clause CodeIs(const char* t) { return {Clause::Code, Clause::Is, t}; }
Clause CodeIsNot(const char* t) { return {Clause::Code, Clause::IsNot, t}; }
Clause CodeContains(const char* t) { return {Clause::Code, Clause::Contains, t}; }
Clause CodeLacks(const char* t) { return {Clause::Code, Clause::LacksText, t}; }
Clause CoverIs(const char* t) { return {Clause::Cover, Clause::Is, t}; }
Clause CoverIsNot(const char* t) { return {Clause::Cover, Clause::IsNot, t}; }
Clause CoverContains(const char* t) { return {Clause::Cover, Clause::Contains, t}; }
Clause FormatIs(const char* t) { return {Clause::Format, Clause::Is, t}; }
Clause FormatContains(const char* t) { return {Clause::Format, Clause::Contains, t}; }
Clause FormatLacks(const char* t) { return {Clause::Format, Clause::LacksText, t}; }
const Clause kRectoOnly{Clause::RectoOnly, Clause::IsTrue};
const Clause kTheme{Clause::Theme, Clause::IsTrue};
const Clause kChangePages{Clause::ChangePages, Clause::IsTrue};
const Clause kFixedPages{Clause::ChangePages, Clause::IsFalse};
const Clause kWallArt{Clause::WallArt, Clause::IsTrue};

// Clauses that must all hold.
using AllOf = std::vector<Clause>;

bool AllHold(const AlbumSpec& a, const AllOf& clauses) {
    for (const Clause& c : clauses)
        if (!c.Holds(a)) return false;
    return true;
}

bool AnyHolds(const AlbumSpec& a, const std::vector<AllOf>& alternatives) {
    for (const AllOf& alt : alternatives)
        if (AllHold(a, alt)) return true;
    return false;
}

// True when at least one of `anyOf` holds (or it is empty) and none of `noneOf` does.
struct Rule {
    std::vector<AllOf> anyOf = {};
    std::vector<AllOf> noneOf = {};

    bool Holds(const AlbumSpec& a) const { return (anyOf.empty() || AnyHolds(a, anyOf)) && !AnyHolds(a, noneOf); }
};

struct FlagRule {
    bool AlbumSpec::*flag;
    Rule rule;
};

// In the order they are set; bChangePages is set before the menus that read it.
const std::vector<FlagRule>& FlagRules() {
    static const std::vector<FlagRule> rules = {
        {&AlbumSpec::bFacingPages,
         {.anyOf = {{FormatContains("A3")},
                    {FormatContains("A4")},
                    {FormatContains("A5")},
                    {FormatContains("A6")},
                    {FormatContains("A7"), CoverIs("W")},
                    {FormatContains("LUX"), FormatLacks("_2")},
                    {CoverIs("SP"), FormatLacks("_2")}},
          .noneOf = {{CodeContains("KAL")}, {CodeContains("PS")}, {CoverIs("CRD")}, {CoverIs("N")}}}},
        {&AlbumSpec::bHoles,
         {.noneOf = {{FormatContains("POSTER")},
                     {FormatContains("PLACE")},
                     {CodeContains("CRD")},
                     {kWallArt},
                     {CoverIs("CRD")},
                     {CoverIs("N")},
                     {CoverIs("SP")}}}},
        {&AlbumSpec::bAddBackground, {.noneOf = {{CodeIs("KALP")}, {CodeIs("KALA3P")}, {kTheme}}}},
        {&AlbumSpec::bPanorama,
         {.noneOf = {{kRectoOnly},
                     {CodeContains("AG")},
                     {CodeContains("CRD")},
                     {CodeContains("KAL")},
                     {CodeContains("PLACE")},
                     {CodeContains("POSTER")},
                     {CodeContains("PS")},
                     {CoverIs("CRD")},
                     {kTheme},
                     {CoverIs("SP"), FormatContains("_2")}}}},
        // The A3, A4 and A5 tests look at the product code: agendas have an A-series format.
        {&AlbumSpec::bChangePages,
         {.anyOf = {{CodeContains("A3"), CodeIsNot("KALA3P")},
                    {CodeContains("A4"), CodeLacks("AG")},
                    {CodeContains("A5"), CodeLacks("AG")},
                    {FormatContains("LUX")},
                    {CoverIs("SP"), CodeIsNot("15B6"), CodeIsNot("15B6_2")}}}},
    };
    return rules;
}

// Covers whose albums have no printing, cover or binding choice.
const AllOf kCoverOffersChanges = {CoverIsNot("CRD"), CoverIsNot("N"), CoverIsNot("SP")};

AllOf With(AllOf clauses, const AllOf& more) {
    clauses.insert(clauses.end(), more.begin(), more.end());
    return clauses;
}

struct MenuRule {
    const char* menu;
    Rule shown;
};

// The Edit menu's product commands, in the order they are set.
const std::vector<MenuRule>& MenuRules() {
    static const std::vector<MenuRule> rules = {
        {"mnuChangePages", {.anyOf = {{kChangePages}}}},
        {"mnuChangePrinting", {.anyOf = {With({kChangePages}, kCoverOffersChanges)}}},
        {"mnuChangeCover",
         {.anyOf = {With({CoverIsNot("H"), kChangePages}, kCoverOffersChanges),
                    With({CodeContains("AG")}, kCoverOffersChanges)}}},
        {"mnuChangeBinding",
         {.noneOf = {{CodeContains("LUX2")},
                     {kFixedPages},
                     {CodeContains("PS")},
                     {CoverIs("CRD")},
                     {CodeContains("PRO")},
                     {CoverIs("SP")}}}},
    };
    return rules;
}

// The separator stands over the printing, cover and binding commands.
const char* const kSeparatedMenus[] = {"mnuChangePrinting", "mnuChangeCover", "mnuChangeBinding"};

// Hidden for themed albums, whose backgrounds and borders come with the theme.
const char* const kThemeHiddenMenus[] = {"mnuChangeBackgrounds", "mnuChangeBorders"};

struct MenuCaption {
    const char* menu;
    const QString* page;
    const QString* spread;
};

const MenuCaption kMenuCaptions[] = {
    {"mnuEditPage", &sVendaro_mnuEditPage_Caption, &sVendaro_mnuEditPage_Caption_Spread},
    {"mnuDelPage", &sVendaro_mnuDeletePage_Caption, &sVendaro_mnuDeletePage_Caption_Spread},
    {"mnuDeletePage", &sVendaro_mnuDeletePage_Caption, &sVendaro_mnuDeletePage_Caption_Spread},
    {"mnuCopyPages", &sVendaro_mnuCopyPages_Caption, &sVendaro_mnuCopyPages_Caption_Spread},
    {"mnuChangePages", &sVendaro_mnuChangePages_Caption, &sVendaro_mnuChangePages_Caption_Spread},
    {"mnuChangePages2", &sVendaro_mnuChangePages_Caption, &sVendaro_mnuChangePages_Caption_Spread},
};

void SetMenus(const AlbumSpec& a, MenusAndTitle& window, platform::Guard& g) {
    for (const MenuRule& m : MenuRules()) {
        const bool shown = m.shown.Holds(a);
        g.Step([&] { window.SetMenuVisible(QLatin1String(m.menu), shown); });
    }

    // Read back from the window: the separator follows what the menu really shows.
    const bool anyShown = g.Cond([&] {
        for (const char* name : kSeparatedMenus)
            if (window.MenuVisible(QLatin1String(name))) return true;
        return false;
    });
    g.Step([&] { window.SetMenuVisible(QStringLiteral("mnuEditSep2"), anyShown); });

    for (const char* name : kThemeHiddenMenus)
        g.Step([&] { window.SetMenuVisible(QLatin1String(name), !a.bTheme); });
    if (a.bTheme) g.Step([&] { window.SetMenuVisible(QStringLiteral("mnuEditSep2"), false); });

    const bool spread = IsSpreadAlbum(a);
    for (const MenuCaption& c : kMenuCaptions)
        g.Step([&] { window.SetMenuCaption(QLatin1String(c.menu), spread ? *c.spread : *c.page); });
}

// ----- layout type -----

enum class StyleType {
    ProductCode,    // sPageType
    CardFormat,     // "CRD_" + sFormat
    A3ByCover,      // "A3" + the first character of sCover
    Literal,
    Format,         // sFormat
};

struct StyleRule {
    std::vector<AllOf> when; // any of them; empty: always
    StyleType type;
    const char* literal = nullptr;
};

// The first rule that holds decides.
const std::vector<StyleRule>& StyleRules() {
    static const std::vector<StyleRule> rules = {
        {{{CodeContains("KAL")}, {CodeContains("POSTER")}, {CodeContains("PLACE")}, {CodeContains("AG")},
          {CodeIs("CRD10")}},
         StyleType::ProductCode},
        {{{CoverIs("CRD")}}, StyleType::CardFormat},
        {{{FormatIs("A3")}}, StyleType::A3ByCover},
        {{{FormatIs("A4"), CoverContains("W")}}, StyleType::Literal, "A4W"},
        // "H" binds an A4 like "B"; an A5 like "W" (their binding margins agree).
        {{{FormatIs("A4"), CoverContains("B")}, {FormatIs("A4"), CoverIs("H")}, {FormatIs("A4"), CoverIs("P")}},
         StyleType::Literal,
         "A4B"},
        {{{FormatIs("A5"), CoverContains("W")}, {FormatIs("A5"), CoverIs("H")}}, StyleType::Literal, "A5W"},
        {{{FormatIs("A5"), CoverContains("B")}, {FormatIs("A5"), CoverIs("P")}}, StyleType::Literal, "A5B"},
        {{{FormatIs("A7"), CoverIs("W")}}, StyleType::Literal, "A7W"},
        {{{FormatIs("A7")}}, StyleType::Literal, "A7B"},
        {{{FormatIs("LUX"), CoverContains("B")}}, StyleType::Literal, "LUXB"},
        {{{FormatIs("LUX2"), CoverIs("N")}}, StyleType::Literal, "LUX2N"},
        {{}, StyleType::Format},
    };
    return rules;
}

QString StyleTypeOf(const AlbumSpec& a, const StyleRule& r) {
    switch (r.type) {
    case StyleType::ProductCode: return a.sPageType;
    case StyleType::CardFormat: return QStringLiteral("CRD_") + a.sFormat;
    case StyleType::A3ByCover: return QStringLiteral("A3") + a.sCover.left(1);
    case StyleType::Literal: return QLatin1String(r.literal);
    case StyleType::Format: return a.sFormat;
    }
    return a.sFormat;
}

void SetStyleType(AlbumSpec& a) {
    for (const StyleRule& r : StyleRules()) {
        if (r.when.empty() || AnyHolds(a, r.when)) {
            a.sStyleType = StyleTypeOf(a, r);
            return;
        }
    }
}

} // namespace

void DeriveProductFlags(AlbumSpec& a) {
    for (const FlagRule& f : FlagRules()) a.*f.flag = f.rule.Holds(a);
    SetStyleType(a);
}

void SetProductMenus() {
    platform::Guard g(QStringLiteral("modGlobal:SetAlbumSpecs"));
    if (MenusAndTitle* window = WindowMenus()) SetMenus(currentAlbumSpec, *window, g);
}

// The menus read none of what the layout type sets.
void SetProductFlagsAndMenus() {
    DeriveProductFlags(currentAlbumSpec);
    SetProductMenus();
}

bool IsSpreadAlbum(const AlbumSpec& a) { return a.sCover == u"SP" && a.sFormat.contains(QLatin1String("_2")); }

QString SpreadWording(const QString& section, const QString& key) {
    if (IsSpreadAlbum(currentAlbumSpec)) {
        const QString spread = GetFromINI(section, key + QStringLiteral("Spread"));
        if (!spread.isEmpty()) return spread;
    }
    return GetFromINI(section, key);
}

} // namespace modGlobal
