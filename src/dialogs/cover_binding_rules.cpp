/*
 * Works out, from the product code, the format and the cover code, what the two cover dialogs show
 * and what their OK changes. Fixed tables give the margins, the disabled bindings and the
 * preselected one. Both OK functions start from an unchanged Change, replace it with SetTo where
 * the choice calls for it, and pass it through Complete, which fills in the derived fields.
 * Nothing is stored between calls, so a caller must hand over the current cover code each time.
 */
#include "dialogs/cover_binding_rules.h"


namespace coverbinding {

namespace {

bool Agenda(const QString& pageType) { return pageType.contains(QLatin1String("AG")); }

// The sheet counts whose product codes begin with "50" or "45" bind their covers otherwise.
bool FiftyOrFortyFive(const QString& pageType) {
    const QString head = pageType.left(2);
    return head == QLatin1String("50") || head == QLatin1String("45");
}

// --- binding margins and layout types ---

// One column per binding letter; "P" takes the values the catalogue derives for it (like "B" on
// "A4" and "A5", like "H" on "LUX"). None where the binding is not offered.
struct BindingRow {
    const char* format;
    std::optional<BindingSpec> w, b, h, p;
};

// Formats are compared whole, so "A4P" never falls into the "A4" row. Each entry holds the margin
// in millimetres, the margin in units and the layout type.
const BindingRow kBindingRows[] = {
    {"A3", BindingSpec{10, 186, "A3W"}, BindingSpec{22, 409, "A3B"}, std::nullopt, std::nullopt},
    {"A4", BindingSpec{10, 262, "A4W"}, BindingSpec{22, 577, "A4B"}, std::nullopt, BindingSpec{22, 577, "A4B"}},
    {"A4P", BindingSpec{10, 262, "A4P"}, std::nullopt, BindingSpec{10, 262, "A4P"}, BindingSpec{10, 262, "A4P"}},
    {"A5", BindingSpec{10, 368, "A5W"}, BindingSpec{22, 811, "A5B"}, BindingSpec{10, 368, "A5W"},
     BindingSpec{22, 811, "A5B"}},
    {"A5P", BindingSpec{10, 370, "A5P"}, std::nullopt, std::nullopt, BindingSpec{10, 370, "A5P"}},
    {"LUX", std::nullopt, BindingSpec{22, 811, "LUXB"}, BindingSpec{10, 369, "LUX"}, BindingSpec{10, 369, "LUX"}},
};

// --- the binding dialog's tables ---

struct DisableRow {
    // All conditions given in a row must hold together; a null coverContains or a false
    // fiftyOrFortyFive sets no condition.
    Binding option;
    const char* format;
    const char* coverContains = nullptr; // and only then, when given
    bool fiftyOrFortyFive = false;       // and only for product codes beginning "50" or "45"
};

// "H" on "A4P" goes only when the cover code contains "W" and the product code begins with "50" or
// "45"; the other rows depend on the format alone.
const DisableRow kDisableRows[] = {
    {Binding::H, "A3"},
    {Binding::H, "A4"},
    {Binding::H, "A5P"},
    {Binding::H, "A4P", "W", true},
    {Binding::B, "A4P"},
    {Binding::B, "A5P"},
    {Binding::W, "LUX"},
};

enum class Match { Contains, Is, Anything };

// The order of the rows matters: an Anything row accepts every cover code of its format, so it
// must come after the narrower rows. On "A4", "WP" stops at the "W" row, while "H" falls through
// to B.
struct PreselectRow {
    const char* format;
    Match match;
    const char* cover;
    Binding option;
};

// The first row that matches decides; none: option 0 as designed.
const PreselectRow kPreselectRows[] = {
    {"A3", Match::Contains, "W", Binding::W},  {"A3", Match::Contains, "B", Binding::B},
    {"A4P", Match::Contains, "W", Binding::W}, {"A4P", Match::Is, "H", Binding::H},
    {"A4", Match::Contains, "W", Binding::W},  {"A4", Match::Anything, "", Binding::B},
    {"A5P", Match::Anything, "", Binding::W},  {"A5", Match::Contains, "W", Binding::W},
    {"A5", Match::Is, "H", Binding::H},        {"A5", Match::Anything, "", Binding::B},
    {"LUX", Match::Is, "H", Binding::H},       {"LUX", Match::Anything, "", Binding::B},
};

bool Matches(const PreselectRow& r, const QString& format, const QString& cover) {
    if (format != QLatin1String(r.format)) return false;
    switch (r.match) {
    case Match::Contains: return cover.contains(QLatin1String(r.cover));
    case Match::Is: return cover == QLatin1String(r.cover);
    case Match::Anything: return true;
    }
    return false;
}

// The change's derived half: tabs, binding values before and after, the layout type.
Change Complete(Change c, const QString& pageType, const QString& format) {
    // Needs the final coverAfter, so it runs last in CoverOk and BindingOk; a code changed after
    // it would leave tabs and binding values of the old one.
    c.coverTabs = CoverTabsOf(c.coverAfter);
    c.before = BindingSpecOf(pageType, format, c.coverBefore);
    c.after = BindingSpecOf(pageType, format, c.coverAfter);
    // With both bindings known the layout types are compared: "W" to "B" on "A4" goes from "A4W"
    // to "A4B", a change. If just one is known it counts as a change, if neither is, it does not.
    // For an agenda both types are the product code, so the same step changes the margin from 10
    // to 22 but not the layout type.
    if (c.before && c.after) c.layoutTypeChanges = c.before->styleType != c.after->styleType;
    else c.layoutTypeChanges = c.before.has_value() != c.after.has_value();
    return c;
}

// albumDerived stays false and newCoverParts 0, which tells Apply to leave the product values and
// the cover document alone.
Change Unchanged(const QString& cover, bool coverDoc) {
    Change c;
    c.coverBefore = c.coverAfter = cover;
    c.coverDocAfter = coverDoc;
    return c;
}

// Sets albumDerived even when both codes are equal, as when "P" is chosen on a "P" cover, so the
// product values are derived again.
Change SetTo(const QString& before, const QString& after, bool coverDoc, int newParts) {
    Change c;
    c.coverBefore = before;
    c.coverAfter = after;
    c.albumDerived = true;
    c.coverDocAfter = coverDoc;
    c.newCoverParts = newParts;
    return c;
}

} // namespace

namespace {

std::optional<BindingSpec> FromTable(const QString& format, const QString& cover) {
    // The first row with the format decides, and a cover code without a column gives none. The
    // photo variants share the columns of their plain codes.
    for (const BindingRow& r : kBindingRows) {
        if (format != QLatin1String(r.format)) continue;
        if (cover == QLatin1String("W") || cover == QLatin1String("WP")) return r.w;
        if (cover == QLatin1String("B") || cover == QLatin1String("BP")) return r.b;
        if (cover == QLatin1String("H")) return r.h;
        if (cover == QLatin1String("P")) return r.p;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<BindingSpec> BindingSpecOf(const QString& pageType, const QString& format, const QString& cover) {
    std::optional<BindingSpec> binding = FromTable(format, cover);
    // Replaces only the layout type; the margins stay those of the table. A binding that is not
    // offered stays empty for an agenda too.
    if (binding && Agenda(pageType)) binding->styleType = pageType;
    return binding;
}

QStringList CoverTabsOf(const QString& cover) {
    // The number of tabs matches the parts CoverOk and BindingOk ask for: four for "WP", two for
    // "BP". Change them together.
    if (cover == QLatin1String("WP")) return {"tab3", "tab4", "tab5", "tab6"};
    if (cover == QLatin1String("BP")) return {"tab3", "tab4"};
    return {};
}

CoverDialog CoverDialogFor(const QString& pageType, const QString& format, const QString& cover, bool coverDoc) {
    CoverDialog d;
    if (!cover.contains(QLatin1String("B"))) d.plainCaptionKey = QStringLiteral("optChangeCover(0).Caption");
    else d.plainCaptionKey = pageType.contains(QLatin1String("PRO")) ? QStringLiteral("Lux") : QStringLiteral("Other");

    if (Agenda(pageType)) {
        // Agenda codes the rule does not name keep the option as designed.
        d.coverPShown = !(pageType == QLatin1String("AGA4_") || pageType == QLatin1String("AGA5_"));
    } else {
        const bool formatOffers = (format == QLatin1String("A4") && !pageType.contains(QLatin1String("PRO"))) ||
                                  format == QLatin1String("A5");
        // Every condition must hold. "B" on "A5" shows the option, but not with a product code
        // beginning with "50", and "WP" hides it because it contains "W".
        d.coverPShown = !cover.contains(QLatin1String("W")) && cover != QLatin1String("H") &&
                        !FiftyOrFortyFive(pageType) && formatOffers;
    }

    // "P" is tested before the cover document flag, so it wins even when coverDoc is true.
    if (cover == QLatin1String("P")) d.preselected = CoverChoice::CoverP;
    else if (coverDoc) d.preselected = CoverChoice::Photo;
    else d.preselected = CoverChoice::Plain;
    return d;
}

Change CoverOk(const QString& pageType, const QString& format, const QString& cover, bool coverDoc,
               CoverChoice choice) {
    Change c = Unchanged(cover, coverDoc);
    switch (choice) {
    case CoverChoice::Plain:
        // These codes are plain already; leaving the switch here keeps the change empty, so
        // nothing is derived again.
        if (cover == QLatin1String("W") || cover == QLatin1String("B") || cover == QLatin1String("H")) break;
        // The whole || expression is the condition: "WP" or any agenda gives "W", and what
        // remains, such as "BP" or "P", gives "B". Zero parts means no new cover document.
        c = SetTo(cover, cover == QLatin1String("WP") || Agenda(pageType) ? "W" : "B", false, 0);
        break;
    case CoverChoice::Photo: {
        // An album that already has a cover document keeps it, so OK without a real change does
        // not replace it with an empty one.
        if (coverDoc) break;
        // Only "W" and agendas become "WP" with four parts; an "H" cover of another product
        // becomes "BP" with two.
        const bool wire = cover == QLatin1String("W") || Agenda(pageType);
        c = SetTo(cover, wire ? "WP" : "BP", true, wire ? 4 : 2);
        break;
    }
    case CoverChoice::CoverP: c = SetTo(cover, "P", false, 0); break;
    }
    return Complete(c, pageType, format);
}

BindingDialog BindingDialogFor(const QString& pageType, const QString& format, const QString& cover) {
    BindingDialog d;
    // All rows are read, since one format can lose several bindings: "A5P" loses both H and B. The
    // preselection below stops at its first match instead.
    for (const DisableRow& r : kDisableRows) {
        if (format != QLatin1String(r.format)) continue;
        if (r.coverContains && !cover.contains(QLatin1String(r.coverContains))) continue;
        if (r.fiftyOrFortyFive && !FiftyOrFortyFive(pageType)) continue;
        // The values of Binding serve as indices into enabled, so they must stay 0 to 2.
        d.enabled[size_t(r.option)] = false;
    }
    for (const PreselectRow& r : kPreselectRows) {
        if (!Matches(r, format, cover)) continue;
        d.preselected = r.option;
        break;
    }
    return d;
}

Change BindingOk(const QString& pageType, const QString& format, const QString& cover, Binding choice) {
    // The photo state is read from the cover code, as no flag is passed in; an unchanged result
    // carries it on as coverDocAfter.
    const bool photo = cover == QLatin1String("WP") || cover == QLatin1String("BP");
    Change c = Unchanged(cover, photo);
    switch (choice) {
    case Binding::W:
        // Matches "W" and "WP", so choosing the present binding again makes no new cover document.
        if (cover.contains(QLatin1String("W"))) break;
        if (cover == QLatin1String("BP")) c = SetTo(cover, "WP", true, 4);
        else c = SetTo(cover, "W", false, 0);
        break;
    case Binding::B:
        // "P" already binds like "B" here, so it stays. An "H" cover passes this test and becomes
        // a plain "B".
        if (cover == QLatin1String("P") || cover.contains(QLatin1String("B"))) break;
        if (cover == QLatin1String("WP")) c = SetTo(cover, "BP", true, 2);
        else c = SetTo(cover, "B", false, 0);
        break;
    case Binding::H:
        if (cover.contains(QLatin1String("H"))) break;
        c = SetTo(cover, "H", false, 0);
        break;
    }
    return Complete(c, pageType, format);
}

} // namespace coverbinding
