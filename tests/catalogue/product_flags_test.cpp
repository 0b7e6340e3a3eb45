// Feature flags, layout type and the product menus of the main window, per product.

#include "app/error_recorder.h"
#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "app/main_window_link.h"
#include "support/recording_main_window.h"

#include <gtest/gtest.h>

using namespace modGlobal;

namespace {

// Inputs for one product. The format is given separately because it need not follow from the code:
// CRD3 appears with CRD3_ and KAL with A5. The two switches default to false, so ordinary albums
// need only three strings.
struct Product {
    const char* code;
    const char* cover;
    const char* format;
    bool recto = false;
    bool theme = false;
};

// Sets only the inputs; the results change when SetProductFlagsAndMenus runs afterwards. All five
// globals are written, so a row without recto or theme does not inherit them from the row before.
void Open(const Product& p) {
    sPageType = QString::fromLatin1(p.code);
    sCover = QString::fromLatin1(p.cover);
    sFormat = QString::fromLatin1(p.format);
    bRectoOnly = p.recto;
    bTheme = p.theme;
}

// The exact set of menus whose visibility SetProductFlagsAndMenus may touch.
// ProductMenusFollowTheProduct compares against it, so a further product menu needs an entry here
// as well as a field in Menus.
const char* const kProductMenus[] = {"mnuChangePages",   "mnuChangePrinting",    "mnuChangeCover", "mnuChangeBinding",
                                     "mnuEditSep2",      "mnuChangeBackgrounds", "mnuChangeBorders"};

// The product, the flags and the caption texts are globals that outlive a test, so the fixture
// sets the inputs before each one and empties the texts after it.
class ProductFlagsTest : public ErrorRecordingTest {
protected:
    void SetUp() override {
        ErrorRecordingTest::SetUp();
        Open({"", "", ""});
        // The page and spread texts differ in every pair, so a caption shows which of the two was
        // chosen. The captions test builds its expected strings from these same words, so both
        // have to change together.
        sVendaro_mnuEditPage_Caption = "Edit Page";
        sVendaro_mnuEditPage_Caption_Spread = "Edit Spread";
        sVendaro_mnuDeletePage_Caption = "Clear Page";
        sVendaro_mnuDeletePage_Caption_Spread = "Clear Spread";
        sVendaro_mnuCopyPages_Caption = "Copy Pages";
        sVendaro_mnuCopyPages_Caption_Spread = "Copy Spreads";
        sVendaro_mnuChangePages_Caption = "Change Pages";
        sVendaro_mnuChangePages_Caption_Spread = "Change Spreads";
    }
    // Undoes SetUp in reverse order: the texts are emptied first and the base class finishes last.
    void TearDown() override {
        for (QString* t : {&sVendaro_mnuEditPage_Caption, &sVendaro_mnuEditPage_Caption_Spread,
                           &sVendaro_mnuDeletePage_Caption, &sVendaro_mnuDeletePage_Caption_Spread,
                           &sVendaro_mnuCopyPages_Caption, &sVendaro_mnuCopyPages_Caption_Spread,
                           &sVendaro_mnuChangePages_Caption, &sVendaro_mnuChangePages_Caption_Spread})
            t->clear();
        ErrorRecordingTest::TearDown();
    }
};

// ----- flags and layout type -----

struct Flags {
    // The rows below fill these by position, so a new flag belongs at the end, or the meaning of
    // the existing rows shifts.
    bool facing = false, holes = false, background = false, panorama = false, changePages = false;
};

struct FlagCase {
    const char* what;
    Product product;
    Flags expected;
    const char* styleType;
};

// The layout type is usually the format plus a binding letter, and the letter depends on the
// format: H gives A4B but A5W, just as H has the 22 mm margin of B on an A4 and the 10 mm margin
// of W on an A5. Calendars, agendas and CRD10 use the product code instead, so KAL stays KAL
// although its format is A5. Album cards put CRD_ before the format.
const FlagCase kFlagCases[] = {
    {"A4 book, cover W", {"20A4", "W", "A4"}, {true, true, true, true, true}, "A4W"},
    {"A4 book with a theme", {"20A4", "W", "A4", false, true}, {true, true, false, false, true}, "A4W"},
    {"one-sided A4 book", {"20A4R", "B", "A4", true}, {true, true, true, false, true}, "A4B"},
    {"A4 with H binds like B", {"20A4", "H", "A4"}, {true, true, true, true, true}, "A4B"},
    {"A4 with P", {"20A4", "P", "A4"}, {true, true, true, true, true}, "A4B"},
    {"A4 with SP has no binding word", {"20A4", "SP", "A4"}, {true, false, true, true, true}, "A4"},
    {"A5 with H binds like W", {"20A5", "H", "A5"}, {true, true, true, true, true}, "A5W"},
    {"A5 with WP", {"20A5", "WP", "A5"}, {true, true, true, true, true}, "A5W"},
    {"A5 with BP", {"20A5", "BP", "A5"}, {true, true, true, true, true}, "A5B"},
    {"A3 with WP", {"20A3", "WP", "A3"}, {true, true, true, true, true}, "A3W"},
    {"A3 with BP", {"20A3", "BP", "A3"}, {true, true, true, true, true}, "A3B"},
    {"A3 without cover", {"20A3", "", "A3"}, {true, true, true, true, true}, "A3"},
    {"PRO book", {"20A4PRO", "W", "A4"}, {true, true, true, true, true}, "A4W"},
    {"PS edition", {"20PSA4", "W", "PSA4"}, {false, true, true, false, true}, "PSA4"},
    {"spread album B4_2, cover SP", {"15B4_2", "SP", "B4_2"}, {false, false, true, false, true}, "B4_2"},
    {"single pages B4, cover SP", {"15B4", "SP", "B4"}, {true, false, true, true, true}, "B4"},
    {"B4 without photo cover", {"15B4", "", "B4"}, {false, true, true, true, false}, "B4"},
    {"15B6, cover SP: fixed page count", {"15B6", "SP", "B6"}, {true, false, true, true, false}, "B6"},
    {"15B6_2, cover SP: fixed page count", {"15B6_2", "SP", "B6_2"}, {false, false, true, false, false}, "B6_2"},
    {"16B6, cover SP", {"16B6", "SP", "B6"}, {true, false, true, true, true}, "B6"},
    {"LUX with B", {"20LUX", "B", "LUX"}, {true, true, true, true, true}, "LUXB"},
    {"LUX2 with N", {"4LUX2", "N", "LUX2"}, {false, false, true, true, true}, "LUX2N"},
    {"LUX2 with W", {"20LUX2", "W", "LUX2"}, {true, true, true, true, true}, "LUX2"},
    {"LUX3_2 with SP", {"15LUX3_2", "SP", "LUX3_2"}, {false, false, true, false, true}, "LUX3_2"},
    {"mini book A7, cover W", {"11A7", "W", "A7"}, {true, true, true, true, false}, "A7W"},
    {"mini book A7, cover WP", {"11A7", "WP", "A7"}, {false, true, true, true, false}, "A7B"},
    {"one-sided mini book", {"20A7R", "B", "A7", true}, {false, true, true, false, false}, "A7B"},
    {"calendar KAL", {"KAL", "", "A5"}, {false, true, true, false, false}, "KAL"},
    {"calendar KALP", {"KALP", "", "A4P", true}, {false, true, false, false, false}, "KALP"},
    {"calendar KALA3P", {"KALA3P", "", "A3P", true}, {false, true, false, false, false}, "KALA3P"},
    {"agenda AGA5", {"AGA5", "W", "A5P"}, {true, true, true, false, false}, "AGA5"},
    {"agenda AGA4_", {"AGA4_", "B", "A4P"}, {true, true, true, false, false}, "AGA4_"},
    {"album card A4", {"10A4R", "CRD", "A4", true}, {false, false, true, false, true}, "CRD_A4"},
    {"album card LUX2", {"10LUX2R", "CRD", "LUX2", true}, {false, false, true, false, true}, "CRD_LUX2"},
    {"card CRD10", {"CRD10", "", "A3"}, {true, false, true, false, false}, "CRD10"},
    {"card CRD3", {"CRD3", "", "CRD3_"}, {false, false, true, false, false}, "CRD3_"},
    {"poster", {"POSTER", "", "POSTER", true}, {false, false, true, false, false}, "POSTER"},
    {"place mat", {"PLACE", "", "PLACE", true}, {false, false, true, false, false}, "PLACE"},
    {"canvas portrait", {"CV60X40", "", "CV60X40_", true}, {false, false, true, false, false}, "CV60X40_"},
    {"plexi", {"PX90X30", "", "PX90X30", true}, {false, false, true, false, false}, "PX90X30"},
    {"nothing known", {"", "", ""}, {false, true, true, true, false}, ""},
    {"lower-case cover is no W", {"20A4", "w", "A4"}, {true, true, true, true, true}, "A4"},
};

// Runs without a main window, so only the values are looked at. The rows share one test and
// nothing is reset in between, so each row starts from the flags of the one before.
TEST_F(ProductFlagsTest, FlagsAndLayoutTypeFollowTheProduct) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.what);
        Open(c.product);
        SetProductFlagsAndMenus();
        EXPECT_EQ(bFacingPages, c.expected.facing);
        EXPECT_EQ(bHoles, c.expected.holes);
        EXPECT_EQ(bAddBackground, c.expected.background);
        EXPECT_EQ(bPanorama, c.expected.panorama);
        EXPECT_EQ(bChangePages, c.expected.changePages);
        EXPECT_EQ(sStyleType, QString::fromLatin1(c.styleType));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProductFlagsTest, EveryFlagIsSetOnEveryRun) {
    // An unknown product after one that allows everything, and after one that allows nothing.
    Open({"20A4", "W", "A4"});
    SetProductFlagsAndMenus();
    Open({"XYZ", "", "XYZ"});
    SetProductFlagsAndMenus();
    EXPECT_FALSE(bFacingPages);
    EXPECT_TRUE(bHoles);
    EXPECT_FALSE(bChangePages);
    EXPECT_EQ(sStyleType, "XYZ");

    // The first half checks that bFacingPages and bChangePages drop from true to false for an
    // unknown product. This half goes the other way: POSTER leaves bHoles and bPanorama false, and
    // XYZ must raise both again.
    Open({"POSTER", "", "POSTER", true});
    SetProductFlagsAndMenus();
    Open({"XYZ", "", "XYZ"});
    SetProductFlagsAndMenus();
    EXPECT_TRUE(bHoles);
    EXPECT_TRUE(bPanorama);
    EXPECT_TRUE(bAddBackground);
}

// ----- menus -----

struct Menus {
    // The first five menus are hidden by default and the last two shown. A row with five values
    // therefore expects backgrounds and borders to be visible, and only themed products spell out
    // all seven.
    bool changePages = false, printing = false, cover = false, binding = false, separator = false;
    bool backgrounds = true, borders = true;
};

struct MenuCase {
    const char* what;
    Product product;
    Menus expected;
};

// The separator depends on printing, cover and binding, not on the page menu: 15B4_2 with SP can
// change its pages yet has no separator. One of the three is enough, as the agenda with W shows. A
// theme hides the separator even when all three are visible.
const MenuCase kMenuCases[] = {
    {"A4 book, cover W", {"20A4", "W", "A4"}, {true, true, true, true, true}},
    {"themed A4 book: no backgrounds, borders or separator", {"20A4", "W", "A4", false, true},
     {true, true, true, true, false, false, false}},
    {"cover H offers no cover change", {"20A4", "H", "A4"}, {true, true, false, true, true}},
    {"PRO book offers no binding change", {"20A4PRO", "W", "A4"}, {true, true, true, false, true}},
    {"PS book offers no binding change", {"20PSA4", "W", "PSA4"}, {true, true, true, false, true}},
    {"LUX2 offers no binding change", {"20LUX2", "W", "LUX2"}, {true, true, true, false, true}},
    {"LUX2 with N", {"4LUX2", "N", "LUX2"}, {true, false, false, false, false}},
    {"spread album B4_2, cover SP", {"15B4_2", "SP", "B4_2"}, {true, false, false, false, false}},
    {"15B6, cover SP", {"15B6", "SP", "B6"}, {false, false, false, false, false}},
    {"15B6_2, cover SP", {"15B6_2", "SP", "B6_2"}, {false, false, false, false, false}},
    {"agenda with W", {"AGA5", "W", "A5P"}, {false, false, true, false, true}},
    {"agenda with H", {"AGA5", "H", "A5P"}, {false, false, true, false, true}},
    // The photo-cover rule makes even an agenda's page count changeable.
    {"agenda with SP", {"AGA5", "SP", "A5P"}, {true, false, false, false, false}},
    {"themed agenda", {"AGA6", "W", "A6P", false, true}, {false, false, true, false, false, false, false}},
    {"album card A4", {"10A4R", "CRD", "A4", true}, {true, false, false, false, false}},
    {"calendar KALP", {"KALP", "", "A4P", true}, {false, false, false, false, false}},
    {"poster", {"POSTER", "", "POSTER", true}, {false, false, false, false, false}},
    {"B book without photo cover", {"15B4", "", "B4"}, {false, false, false, false, false}},
};

TEST_F(ProductFlagsTest, ProductMenusFollowTheProduct) {
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedMainWindow main;
        // The previous album left every product menu in the other state.
        main.window.visible["mnuChangePages"] = !c.expected.changePages;
        // Starting from the opposite of the expected state means that a menu the function forgets
        // to set fails its check, whether it should be shown or hidden.
        main.window.visible["mnuChangePrinting"] = !c.expected.printing;
        main.window.visible["mnuChangeCover"] = !c.expected.cover;
        main.window.visible["mnuChangeBinding"] = !c.expected.binding;
        main.window.visible["mnuEditSep2"] = !c.expected.separator;
        main.window.visible["mnuChangeBackgrounds"] = !c.expected.backgrounds;
        main.window.visible["mnuChangeBorders"] = !c.expected.borders;
        Open(c.product);
        SetProductFlagsAndMenus();
        const auto& v = main.window.visible;
        EXPECT_EQ(v.value("mnuChangePages"), c.expected.changePages);
        EXPECT_EQ(v.value("mnuChangePrinting"), c.expected.printing);
        EXPECT_EQ(v.value("mnuChangeCover"), c.expected.cover);
        EXPECT_EQ(v.value("mnuChangeBinding"), c.expected.binding);
        EXPECT_EQ(v.value("mnuEditSep2"), c.expected.separator);
        EXPECT_EQ(v.value("mnuChangeBackgrounds"), c.expected.backgrounds);
        EXPECT_EQ(v.value("mnuChangeBorders"), c.expected.borders);
        // The window owns every other menu property.
        QStringList touched = v.keys();
        // List comparison depends on order, so both lists are sorted first.
        touched.sort();
        QStringList product;
        for (const char* m : kProductMenus) product << QString::fromLatin1(m);
        product.sort();
        // The seeding above already entered all seven names, so this check catches additional
        // ones: setting the visibility of another menu would add a key.
        EXPECT_EQ(touched, product);
    }
    EXPECT_TRUE(errors.empty());
}

// Spread wording needs both a double-width format and the cover SP. 15B4_2 without a cover
// therefore keeps the page wording, and so does 15B4 with SP.
TEST_F(ProductFlagsTest, CaptionsTakeTheSpreadWordingOnlyForSpreadAlbums) {
    struct Case {
        Product product;
        bool spread;
    };
    const Case cases[] = {
        {{"15B4_2", "SP", "B4_2"}, true},
        {{"15LUX3_2", "SP", "LUX3_2"}, true},
        {{"15B4", "SP", "B4"}, false},
        {{"15B4_2", "", "B4_2"}, false}, // double-width pages without photo cover
        {{"20A4", "W", "A4"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.code + std::string(" ") + c.product.cover);
        testsupport::ScopedMainWindow main;
        Open(c.product);
        SetProductFlagsAndMenus();
        const QString word = c.spread ? "Spread" : "Page";
        const QString words = c.spread ? "Spreads" : "Pages";
        // Four texts feed six menu items: the clear text goes to mnuDelPage and mnuDeletePage, the
        // change text to mnuChangePages and mnuChangePages2.
        const QHash<QString, QString> expected = {
            {"mnuEditPage", "Edit " + word},        {"mnuDelPage", "Clear " + word},
            {"mnuDeletePage", "Clear " + word},     {"mnuCopyPages", "Copy " + words},
            {"mnuChangePages", "Change " + words},  {"mnuChangePages2", "Change " + words},
        };
        // Comparing the whole table also fails on a caption that is missing or set on some other
        // menu.
        EXPECT_EQ(main.window.captions, expected);
    }
}

// A window that keeps the printing, cover and binding commands hidden whatever it is told.
class StubbornWindow : public testsupport::RecordingMainWindow {
public:
    // The base class records the altered value, so a later MenuVisible call answers with what the
    // window really shows and not with what was asked for.
    void SetMenuVisible(const QString& name, bool v) override {
        if (name == "mnuChangePrinting" || name == "mnuChangeCover" || name == "mnuChangeBinding") v = false;
        RecordingMainWindow::SetMenuVisible(name, v);
    }
};

// By its product rules this album shows the separator, as the first row of kMenuCases expects.
// Here it must stay hidden, which proves that the decision reads the menus back from the window.
TEST_F(ProductFlagsTest, SeparatorFollowsWhatTheWindowShows) {
    StubbornWindow window;
    SetMainWindow(&window);
    Open({"20A4", "W", "A4"});
    SetProductFlagsAndMenus();
    // The window is a local object, so it is detached before it goes out of scope. Doing this
    // ahead of the checks also covers an ASSERT that leaves the test early.
    SetMainWindow(nullptr);
    EXPECT_FALSE(window.visible.value("mnuEditSep2"));
    EXPECT_TRUE(window.visible.value("mnuChangeBackgrounds"));
}

// A window whose menu calls fail for one item.
class FailingWindow : public testsupport::RecordingMainWindow {
public:
    // Name of the one menu whose calls fail. A test that leaves it unset gets a window where
    // setting menus works normally.
    QString failing;
    bool failReadBack = false;
    void SetMenuVisible(const QString& name, bool v) override {
        // Raised before the base class is called, so the failing menu leaves no entry in visible.
        // The test below relies on that when it checks that the key is absent.
        if (name == failing) platform::Raise(platform::errControlArrayElement);
        RecordingMainWindow::SetMenuVisible(name, v);
    }
    void SetMenuCaption(const QString& name, const QString& c) override {
        if (name == failing) platform::Raise(platform::errControlArrayElement);
        RecordingMainWindow::SetMenuCaption(name, c);
    }
    bool MenuVisible(const QString& name) const override {
        // Fails for whichever menu is asked about, so the separator decision cannot get an answer
        // from any of them.
        if (failReadBack) platform::Raise(platform::errObjectNotSet);
        return RecordingMainWindow::MenuVisible(name);
    }
};

// The failure is caught per menu: one report for mnuChangeCover, while the binding menu, the
// separator, the captions and the layout type still get their values. Printing and binding remain
// visible, and that is enough for the separator.
TEST_F(ProductFlagsTest, AFailingMenuIsReportedAndTheRestIsStillSet) {
    FailingWindow window;
    window.failing = "mnuChangeCover";
    SetMainWindow(&window);
    Open({"20A4", "W", "A4"});
    SetProductFlagsAndMenus();
    SetMainWindow(nullptr);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, platform::errControlArrayElement);
    // The report carries the name SetAlbumSpecs although the test calls SetProductFlagsAndMenus.
    EXPECT_EQ(errors[0].location, "modGlobal:SetAlbumSpecs");
    EXPECT_FALSE(window.visible.contains("mnuChangeCover"));
    EXPECT_TRUE(window.visible.value("mnuChangeBinding"));
    EXPECT_TRUE(window.visible.value("mnuEditSep2"));
    // All six captions arrive because mnuChangeCover is not among the items that get one.
    EXPECT_EQ(window.captions.size(), 6);
    EXPECT_EQ(sStyleType, "A4W");
}

// With a working window this album hides the separator, as its row in kMenuCases says. When the
// menus cannot be read the answer falls to visible, and the failure is reported once, not once per
// menu.
TEST_F(ProductFlagsTest, AFailedReadBackShowsTheSeparator) {
    FailingWindow window;
    window.failReadBack = true;
    SetMainWindow(&window);
    Open({"15B4_2", "SP", "B4_2"}); // nothing under the separator
    SetProductFlagsAndMenus();
    SetMainWindow(nullptr);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, "modGlobal:SetAlbumSpecs");
    EXPECT_TRUE(window.visible.value("mnuEditSep2"));
}

TEST_F(ProductFlagsTest, WithoutMainWindowOnlyTheValuesAreSet) {
    // A precondition: a window still attached by an earlier test would make the rest of this one
    // meaningless.
    ASSERT_EQ(MainWindow(), nullptr);
    Open({"15B4_2", "SP", "B4_2"});
    // Starts at the opposite of the expected value, so the check shows that the flag is written
    // even though there is no window to update.
    bChangePages = false;
    SetProductFlagsAndMenus();
    EXPECT_TRUE(bChangePages);
    EXPECT_EQ(sStyleType, "B4_2");
    EXPECT_TRUE(errors.empty());
}

} // namespace
