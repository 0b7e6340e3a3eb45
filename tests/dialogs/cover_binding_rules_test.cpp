// The cover type and binding dialogs' rules without their windows: the options shown, enabled and
// preselected at opening, and what OK makes of the cover code, the cover document, the cover tabs,
// the binding margin and the layout type.
#include "dialogs/cover_binding_rules.h"
#include "dialogs/cover_change.h"

#include "catalogue/album_spec.h"

#include <gtest/gtest.h>

#include <ostream>

namespace coverbinding {
void PrintTo(const std::optional<BindingSpec>& s, std::ostream* os) {
    if (!s) *os << "none";
    else *os << s->marginMM << " mm, " << s->marginUnits << " units, " << s->styleType.toStdString();
}
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.coverBefore.toStdString() << " -> " << c.coverAfter.toStdString() << (c.albumDerived ? " derived" : "")
        << (c.coverDocAfter ? " coverDoc" : "") << " parts " << c.newCoverParts << " tabs "
        << c.coverTabs.join(',').toStdString() << " before ";
    PrintTo(c.before, os);
    *os << " after ";
    PrintTo(c.after, os);
    *os << (c.layoutTypeChanges ? " layout type changes" : "");
}
void PrintTo(const CoverDialog& d, std::ostream* os) {
    *os << d.plainCaptionKey.toStdString() << (d.coverPShown ? " P shown" : " P hidden") << " preselected "
        << int(d.preselected);
}
void PrintTo(const BindingDialog& d, std::ostream* os) {
    *os << "enabled " << d.enabled[0] << d.enabled[1] << d.enabled[2] << " preselected " << int(d.preselected);
}
} // namespace coverbinding

namespace {

using namespace coverbinding;

const QStringList kFourTabs = {"tab3", "tab4", "tab5", "tab6"};
const QStringList kTwoTabs = {"tab3", "tab4"};
const QStringList kNoTabs;

const BindingSpec kA4W{10, 262, "A4W"}, kA4B{22, 577, "A4B"};
const BindingSpec kA5W{10, 368, "A5W"}, kA5B{22, 811, "A5B"};
const BindingSpec kA3W{10, 186, "A3W"}, kA3B{22, 409, "A3B"};
const BindingSpec kLuxB{22, 811, "LUXB"}, kLuxH{10, 369, "LUX"};

Change Expect(const char* before, const char* after, bool derived, bool coverDoc, int parts, const QStringList& tabs,
              std::optional<BindingSpec> bindingBefore, std::optional<BindingSpec> bindingAfter, bool layoutChanges) {
    return Change{before, after, derived, coverDoc, parts, tabs, bindingBefore, bindingAfter, layoutChanges};
}

// --- the cover type dialog ---

TEST(CoverBindingCoverTest, OpeningShowsCaptionOptionPAndPreselection) {
    const struct {
        const char* pageType;
        const char* format;
        const char* cover;
        bool coverDoc;
        CoverDialog expected;
    } cases[] = {
        // the first option's text: its own for codes without "B", "Lux" or "Other" for "B" and "BP"
        {"60A4", "A4", "W", false, {"optChangeCover(0).Caption", false, CoverChoice::Plain}},
        {"60A4", "A4", "WP", true, {"optChangeCover(0).Caption", false, CoverChoice::Photo}},
        {"60A4", "A4", "B", false, {"Other", true, CoverChoice::Plain}},
        {"60A4", "A4", "BP", true, {"Other", true, CoverChoice::Photo}},
        {"60A5PRO", "A5", "BP", true, {"Lux", true, CoverChoice::Photo}},
        {"60A5", "A5", "P", false, {"optChangeCover(0).Caption", true, CoverChoice::CoverP}},
        // option "P": hidden for "H", for codes beginning "50" or "45", for "A4" with "PRO", for other formats
        {"60A5", "A5", "H", false, {"optChangeCover(0).Caption", false, CoverChoice::Plain}},
        {"50A4", "A4", "B", false, {"Other", false, CoverChoice::Plain}},
        {"45A5", "A5", "B", false, {"Other", false, CoverChoice::Plain}},
        {"60A4PRO", "A4", "B", false, {"Lux", false, CoverChoice::Plain}},
        {"60A3", "A3", "B", false, {"Other", false, CoverChoice::Plain}},
        {"60LUX", "LUX", "BP", true, {"Other", false, CoverChoice::Photo}},
        // agendas: shown for "AGA5" and "AGA6" whatever the code, hidden for the standing ones
        {"AGA5", "A5P", "W", false, {"optChangeCover(0).Caption", true, CoverChoice::Plain}},
        {"AGA6", "A6P", "WP", true, {"optChangeCover(0).Caption", true, CoverChoice::Photo}},
        {"AGA4_", "A4P", "P", false, {"optChangeCover(0).Caption", false, CoverChoice::CoverP}},
        {"AGA5_", "A5P", "W", false, {"optChangeCover(0).Caption", false, CoverChoice::Plain}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverDialogFor(c.pageType, c.format, c.cover, c.coverDoc), c.expected)
            << c.pageType << " " << c.format << " " << c.cover;
}

TEST(CoverBindingCoverTest, OkTurnsTheCoverCodeAsTheChoiceSays) {
    const struct {
        const char* pageType;
        const char* format;
        const char* cover;
        bool coverDoc;
        CoverChoice choice;
        Change expected;
    } cases[] = {
        // plain: "WP" gives "W", "BP" and "P" give "B"; the cover tabs go
        {"60A4", "A4", "WP", true, CoverChoice::Plain, Expect("WP", "W", true, false, 0, kNoTabs, kA4W, kA4W, false)},
        {"60A4", "A4", "BP", true, CoverChoice::Plain, Expect("BP", "B", true, false, 0, kNoTabs, kA4B, kA4B, false)},
        {"60A5", "A5", "P", false, CoverChoice::Plain, Expect("P", "B", true, false, 0, kNoTabs, kA5B, kA5B, false)},
        // plain on a plain code changes nothing
        {"60A4", "A4", "W", false, CoverChoice::Plain, Expect("W", "W", false, false, 0, kNoTabs, kA4W, kA4W, false)},
        {"60A4", "A4", "B", false, CoverChoice::Plain, Expect("B", "B", false, false, 0, kNoTabs, kA4B, kA4B, false)},
        {"60A5", "A5", "H", false, CoverChoice::Plain, Expect("H", "H", false, false, 0, kNoTabs, kA5W, kA5W, false)},
        // photo: "W" gives "WP" with four new parts, "B", "H" and "P" give "BP" with two
        {"60A4", "A4", "W", false, CoverChoice::Photo, Expect("W", "WP", true, true, 4, kFourTabs, kA4W, kA4W, false)},
        {"60A4", "A4", "B", false, CoverChoice::Photo, Expect("B", "BP", true, true, 2, kTwoTabs, kA4B, kA4B, false)},
        {"60A5", "A5", "P", false, CoverChoice::Photo, Expect("P", "BP", true, true, 2, kTwoTabs, kA5B, kA5B, false)},
        // "H" binds an "A5" like "W", so its photo cover brings the other layout family
        {"60A5", "A5", "H", false, CoverChoice::Photo, Expect("H", "BP", true, true, 2, kTwoTabs, kA5W, kA5B, true)},
        {"60LUX", "LUX", "H", false, CoverChoice::Photo,
         Expect("H", "BP", true, true, 2, kTwoTabs, kLuxH, kLuxB, true)},
        // photo on a photo cover changes nothing and makes no cover document
        {"60A4", "A4", "WP", true, CoverChoice::Photo,
         Expect("WP", "WP", false, true, 0, kFourTabs, kA4W, kA4W, false)},
        {"60A4", "A4", "BP", true, CoverChoice::Photo, Expect("BP", "BP", false, true, 0, kTwoTabs, kA4B, kA4B, false)},
        // "P" is set and derived again, also on a "P" album
        {"60A5", "A5", "P", false, CoverChoice::CoverP, Expect("P", "P", true, false, 0, kNoTabs, kA5B, kA5B, false)},
        {"60A4", "A4", "BP", true, CoverChoice::CoverP, Expect("BP", "P", true, false, 0, kNoTabs, kA4B, kA4B, false)},
        // agendas know only "W" and "WP"; their layout type is the product code
        {"AGA5", "A5P", "WP", true, CoverChoice::Plain,
         Expect("WP", "W", true, false, 0, kNoTabs, BindingSpec{10, 370, "AGA5"}, BindingSpec{10, 370, "AGA5"}, false)},
        {"AGA5", "A5P", "P", false, CoverChoice::Plain,
         Expect("P", "W", true, false, 0, kNoTabs, BindingSpec{10, 370, "AGA5"}, BindingSpec{10, 370, "AGA5"}, false)},
        {"AGA4_", "A4P", "P", false, CoverChoice::Photo,
         Expect("P", "WP", true, true, 4, kFourTabs, BindingSpec{10, 262, "AGA4_"}, BindingSpec{10, 262, "AGA4_"},
                false)},
        {"AGA6", "A6P", "W", false, CoverChoice::Photo,
         Expect("W", "WP", true, true, 4, kFourTabs, std::nullopt, std::nullopt, false)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverOk(c.pageType, c.format, c.cover, c.coverDoc, c.choice), c.expected)
            << c.pageType << " " << c.cover << " option " << int(c.choice);
}

// --- the binding dialog ---

TEST(CoverBindingBindingTest, OpeningEnablesAndPreselectsByFormatAndCode) {
    const struct {
        const char* pageType;
        const char* format;
        const char* cover;
        BindingDialog expected;
    } cases[] = {
        {"60LUX", "LUX", "B", {{false, true, true}, Binding::B}},
        {"60LUX", "LUX", "BP", {{false, true, true}, Binding::B}},
        {"60LUX", "LUX", "H", {{false, true, true}, Binding::H}},
        {"60A5P", "A5P", "B", {{true, false, false}, Binding::W}},
        {"60A5P", "A5P", "W", {{true, false, false}, Binding::W}},
        {"60A4P", "A4P", "W", {{true, false, true}, Binding::W}},
        {"60A4P", "A4P", "H", {{true, false, true}, Binding::H}},
        {"50A4P", "A4P", "WP", {{true, false, false}, Binding::W}},
        {"45A4P", "A4P", "W", {{true, false, false}, Binding::W}},
        {"50A4P", "A4P", "H", {{true, false, true}, Binding::H}},
        {"60A3", "A3", "W", {{true, true, false}, Binding::W}},
        {"60A3", "A3", "BP", {{true, true, false}, Binding::B}},
        {"60A4", "A4", "WP", {{true, true, false}, Binding::W}},
        {"60A4", "A4", "P", {{true, true, false}, Binding::B}},
        {"60A5", "A5", "W", {{true, true, true}, Binding::W}},
        {"60A5", "A5", "H", {{true, true, true}, Binding::H}},
        {"60A5", "A5", "P", {{true, true, true}, Binding::B}},
        // any other format: all enabled, option 0 as designed
        {"20C4", "C4", "B", {{true, true, true}, Binding::W}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BindingDialogFor(c.pageType, c.format, c.cover), c.expected)
            << c.pageType << " " << c.format << " " << c.cover;
}

TEST(CoverBindingBindingTest, OkMovesTheBindingMarginLayoutTypeAndCoverDocument) {
    const struct {
        const char* format;
        const char* cover;
        Binding choice;
        Change expected;
    } cases[] = {
        // "A4" from "W" to "B": 10 mm to 22 mm, "A4W" to "A4B"; and back
        {"A4", "W", Binding::B, Expect("W", "B", true, false, 0, kNoTabs, kA4W, kA4B, true)},
        {"A4", "B", Binding::W, Expect("B", "W", true, false, 0, kNoTabs, kA4B, kA4W, true)},
        // "A5" from "W" to "H" keeps 10 mm and "A5W"; to "B" 22 mm and "A5B"
        {"A5", "W", Binding::H, Expect("W", "H", true, false, 0, kNoTabs, kA5W, kA5W, false)},
        {"A5", "W", Binding::B, Expect("W", "B", true, false, 0, kNoTabs, kA5W, kA5B, true)},
        {"A3", "W", Binding::B, Expect("W", "B", true, false, 0, kNoTabs, kA3W, kA3B, true)},
        // a photo cover keeps its photo variant and gets a new, empty cover document
        {"A4", "WP", Binding::B, Expect("WP", "BP", true, true, 2, kTwoTabs, kA4W, kA4B, true)},
        {"A5", "BP", Binding::W, Expect("BP", "WP", true, true, 4, kFourTabs, kA5B, kA5W, true)},
        // "H" ends a photo cover: the cover tabs go
        {"A5", "WP", Binding::H, Expect("WP", "H", true, false, 0, kNoTabs, kA5W, kA5W, false)},
        {"LUX", "BP", Binding::H, Expect("BP", "H", true, false, 0, kNoTabs, kLuxB, kLuxH, true)},
        // "P": "B" keeps it, "W" and "H" replace it
        {"A5", "P", Binding::B, Expect("P", "P", false, false, 0, kNoTabs, kA5B, kA5B, false)},
        {"A5", "P", Binding::W, Expect("P", "W", true, false, 0, kNoTabs, kA5B, kA5W, true)},
        {"A5", "P", Binding::H, Expect("P", "H", true, false, 0, kNoTabs, kA5B, kA5W, true)},
        // the binding the album already has changes nothing
        {"A4", "WP", Binding::W, Expect("WP", "WP", false, true, 0, kFourTabs, kA4W, kA4W, false)},
        {"A4", "BP", Binding::B, Expect("BP", "BP", false, true, 0, kTwoTabs, kA4B, kA4B, false)},
        {"LUX", "H", Binding::H, Expect("H", "H", false, false, 0, kNoTabs, kLuxH, kLuxH, false)},
        // "H" to "B" on "LUX"; a format outside the table names no margin
        {"LUX", "H", Binding::B, Expect("H", "B", true, false, 0, kNoTabs, kLuxH, kLuxB, true)},
        {"C4", "B", Binding::W, Expect("B", "W", true, false, 0, kNoTabs, std::nullopt, std::nullopt, false)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BindingOk("60" + QString(c.format), c.format, c.cover, c.choice), c.expected)
            << c.format << " " << c.cover << " option " << int(c.choice);
}

// --- the margins named here are the ones the catalogue derives ---

TEST(CoverBindingSpecTest, TheMarginsAndLayoutTypesAgreeWithTheCatalogue) {
    const struct {
        const char* pageType;
        const char* format;
    } products[] = {{"20A3", "A3"}, {"20A4", "A4"}, {"20A4P", "A4P"}, {"20A5", "A5"},
                    {"20A5P", "A5P"}, {"20LUX", "LUX"}, {"AGA5", "A5P"}, {"AGA4_", "A4P"}};
    int compared = 0;
    for (const auto& p : products) {
        for (const char* cover : {"W", "WP", "B", "BP", "H", "P"}) {
            const std::optional<BindingSpec> binding = BindingSpecOf(p.pageType, p.format, cover);
            if (!binding) continue;
            modGlobal::AlbumSpec from;
            from.sPageType = p.pageType;
            from.sCover = cover;
            const modGlobal::AlbumSpec a = modGlobal::DeriveAlbumSpec(from).album;
            ASSERT_EQ(a.sFormat, p.format) << p.pageType;
            EXPECT_EQ(a.iBindingMarginMM, binding->marginMM) << p.pageType << " " << cover;
            EXPECT_EQ(a.lBindingMargin, binding->marginUnits) << p.pageType << " " << cover;
            EXPECT_EQ(a.sStyleType, binding->styleType) << p.pageType << " " << cover;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 33);
}

TEST(CoverBindingWorkTest, OnlyTheUsersPicturesClipArtAndTextsCountAsWorkOnACover) {
    const struct {
        const char* part;
        bool work;
    } cases[] = {
        {"", false},
        {R"(<PICTURE LEFT="1" TOP="1" WIDTH="9" HEIGHT="9" FILE=""/>)", false}, // a new cover's empty frame
        {R"(<PICTURE FILE=" "/>)", false},
        {R"(<PICTURE FILE="Red.png"/>)", true},
        {R"(<CLIPART FILE="star.gif"/>)", true},
        {R"(<TEXT>Hello</TEXT>)", true},
        {R"(<MOVABLE_TEXT/>)", true},
    };
    for (const auto& c : cases) {
        platform::XmlDocument cover;
        ASSERT_TRUE(cover.LoadXML(QStringLiteral("<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\">%1</PAGE></COVER>").arg(QLatin1String(c.part))));
        EXPECT_EQ(HoldsWork(cover), c.work) << c.part;
    }
    EXPECT_FALSE(HoldsWork(platform::XmlDocument())) << "no cover document";
}

} // namespace
