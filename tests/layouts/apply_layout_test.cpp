// A layout applied to a page: the pages that take none, the new frames' attributes, the binding
// shift and the theme mirror, the picture slots, and the month's cells of the calendars.
#include "layouts/apply_layout.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/pages.h"
#include "layouts/calendar_month.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/xml.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;
using platform::Attr;

// Records the pages announced as changed.
struct PageRecorder : DocumentObserver {
    // The page numbers in the order they were announced, repeats included. The list grows until a
    // test clears it, so a test that sets up several cases empties it just before the call it
    // looks at.
    std::vector<int> pages;
    void PartChanged(platform::Guard&, const PartPlace& part) override { pages.push_back(part.number); }
};

// The code under test reads and writes variables shared by the whole program, so a test works in a
// fixed order: Product fills the album and its slots, single product values are then overridden,
// Library loads the layouts, and SetStyleOnPage is called. The result is read back from domAlbum,
// arrPic, the recorder and the error list. Overrides come after Product because it replaces
// currentAlbumSpec as a whole.
class ApplyLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are stored under the brand name, so a name of its own keeps this test's
        // settings apart. They are deleted here as well as in TearDown, since a run that broke off
        // may have left a font behind.
        sBrandName = QStringLiteral("Apply Layout Test");
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        Product("24A4", "W");
        AddDocumentObserver(&recorder);
        // An error reaches the test as one string of number and place, such as "13
        // modGlobal:SetStyleOnPage". The handler holds a pointer to this fixture, so TearDown has
        // to take it out before the fixture is gone.
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        // The observer was registered by its address, which is that of a member of this fixture,
        // and must not stay registered after the test.
        RemoveDocumentObserver(&recorder);
        // This has to come before sBrandName is cleared, because the name is the key under which
        // the settings are found.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        sBrandName.clear();
        currentAlbumSpec = {};
        domAlbum.Clear();
        domStyles.Clear();
        arrPic.clear();
        iMaxPic = iMaxTxt = 0;
    }

    // The product values as the catalogue derives them, with their slot maxima; `pages` pages of
    // the album, each with a filled picture frame.
    void Product(const char* code, const char* cover, int pages = 4) {
        AlbumSpec choices;
        choices.sPageType = QString::fromLatin1(code);
        choices.sCover = QString::fromLatin1(cover);
        currentAlbumSpec = DeriveAlbumSpec(choices).album;
        // Assigned after the specification, so that the number of pages a test asks for is the one
        // that counts, whatever the catalogue derives.
        iPages = int16_t(pages);
        SetFrameMaxima();
        QString xml = QStringLiteral("<ALBUM BORDERCOLOR=\"FF0000\" BORDERWIDTH=\"0.5\">");
        for (int p = 1; p <= pages; ++p)
            xml += QStringLiteral("<PAGE NR=\"%1\" BACKGROUND=\"b.jpg\"><PICTURE FILE=\"_%1.jpg\" SOURCE=\"C:\\%1.jpg\"/></PAGE>").arg(p);
        // The album's border colour and width stand on the root element. Frames of an ordinary
        // layout are expected to take them over as FF0000 and 0.5.
        ASSERT_TRUE(domAlbum.LoadXML(xml + QStringLiteral("</ALBUM>")));
        // Slot k of page p is entry (p - 1) * iMaxPic + k, and entry 0 belongs to no page. Four
        // pages of 32 slots make 129 entries, with page 2 at 33 to 64. The size depends on
        // iMaxPic, so SetFrameMaxima has to run first. The "x" marks a slot as taken, which lets
        // EmptySlots tell the slots a layout has emptied.
        arrPic = QStringList(pages * iMaxPic + 1, QStringLiteral("x"));
    }
    // A failed ASSERT in a helper leaves the helper alone: the failure is recorded, but the
    // calling test goes on with whatever domStyles then holds.
    void Library(const QString& xml) { ASSERT_TRUE(domStyles.LoadXML(xml)); }
    // Entries and pages are counted from 1 as in the program, while ChildAt counts from 0.
    static pugi::xml_node Entry(int k) { return ChildAt(domStyles.documentElement(), k - 1); }
    static pugi::xml_node Page(int p) { return ChildAt(domAlbum.documentElement(), p - 1); }
    static QString PageXml(int p) {
        // The page is copied under a root X in a document of its own, so the text covers its
        // attributes, their order and its frames. Comparing two such texts shows a change anywhere
        // in the page, and the album itself is not touched.
        platform::XmlDocument d;
        d.ResetWithRoot("X").append_copy(Page(p));
        return d.xml();
    }
    // The LEFT values of the page's frames, in order.
    static QStringList Lefts(int p) {
        QStringList out;
        for (pugi::xml_node f : Page(p).children()) out << Attr(f, "LEFT");
        return out;
    }
    static QStringList Attrs(int p, const char* name) {
        // A frame without the attribute adds an empty string and is not skipped, so the k-th value
        // belongs to the k-th frame whatever its kind.
        QStringList out;
        for (pugi::xml_node f : Page(p).children()) out << Attr(f, name);
        return out;
    }
    int EmptySlots(int page) const {
        int n = 0;
        // Each empty slot adds 1. With 32 slots, page 2 is counted over entries 33 to 64, so a
        // slot cleared on a neighbouring page does not show here and needs its own check.
        for (int k = 1; k <= iMaxPic; ++k) n += arrPic[(page - 1) * iMaxPic + k].isEmpty();
        return n;
    }

    PageRecorder recorder;
    QStringList errors;
};

TEST_F(ApplyLayoutTest, PagesThatThePrintShopDesignsTakeNoLayout) {
    // Whether a page is refused depends on the product, the page and the number of pages. With
    // 11A7 it is the first and the last page, 1 and 22. KALP refuses page 1 when it has 13 pages
    // and takes a layout there when it has 12.
    const struct {
        const char* code;
        int pages, page;
        bool laidOut;
    } cases[] = {
        {"11A7", 22, 1, false},  {"11A7", 22, 22, false}, {"11A7", 22, 2, true},  {"11A7", 22, 21, true},
        {"AGA5", 140, 3, false}, {"AGA5", 140, 16, false}, {"AGA5", 140, 5, true}, {"AGA5", 140, 137, true},
        {"KALP", 13, 1, false},  {"KALA3P", 13, 1, false}, {"KALP", 13, 2, true},  {"KALP", 12, 1, true},
        {"24A4", 24, 1, true},
    };
    for (const auto& c : cases) {
        Product(c.code, "", c.pages);
        // The layout is a single TEXT while the page starts with a PICTURE, so a layout that is
        // applied is sure to change the page's XML. The empty FIXED_STYLE is for the calendar
        // rows: a month page whose library has no template ends in an error instead of a layout.
        Library(QStringLiteral("<STYLES><STYLE><TEXT LEFT=\"1\" TOP=\"1\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE>"
                               "<FIXED_STYLE/></STYLES>"));
        const QString before = PageXml(c.page);
        recorder.pages.clear();
        SetStyleOnPage(Entry(1), int16_t(c.page), false);
        const bool changed = PageXml(c.page) != before;
        EXPECT_EQ(changed, c.laidOut) << c.code << " page " << c.page;
        EXPECT_TRUE(recorder.pages.empty()) << "the caller's edit of the page announces it: " << c.code << " page " << c.page;
        if (!c.laidOut) {
            EXPECT_EQ(EmptySlots(c.page), 0) << "the picture slots stay: " << c.code << " page " << c.page;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutTest, TheLayoutReplacesEverythingOnThePageByEmptyFramesWithTheAlbumsDefaults) {
    // The font for new texts is read from the settings, so it is saved before the layout is
    // applied and shows up below as FONT="Arial".
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Font"), QStringLiteral("Arial"));
    // Page 2 gets frames of three kinds besides its first picture, so that a kind left behind by
    // the replacement would show in the comparison.
    Page(2).append_child("PICTURE").append_attribute("FILE") = "_9.jpg";
    Page(2).append_child("CLIPART").append_attribute("FILE") = "star.gif";
    Page(2).append_child("TEXT").text() = "Hello";
    Library(QStringLiteral(
        "<STYLES><STYLE>"
        "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" ELLIPSE=\"1\" SHADOW=\"1\" BORDERCOLOR=\"00FF00\"/>"
        "<PICTURE LEFT=\"100\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" ROTATION=\"30\"/>"
        "<TEXT LEFT=\"0\" TOP=\"200\" WIDTH=\"200\" HEIGHT=\"50\" COLOR=\"123456\">Caption</TEXT>"
        "<CLIPART LEFT=\"5\"/>"
        "<PICTURE LEFT=\"200\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\"/>"
        "</STYLE></STYLES>"));
    SetStyleOnPage(Entry(1), 2, false);

    // Attributes the layout already has keep their place and others follow behind. So the first
    // picture has ELLIPSE, SHADOW and BORDERCOLOR right after HEIGHT, but with 0, 0 and the
    // album's FF0000 instead of the layout's 1, 1 and 00FF00. The text loses its colour and its
    // caption, the layout's CLIPART makes no frame, and a picture without a turn gets no ROTATION
    // while a text gets 0.
    EXPECT_EQ(PageXml(2).toStdString(),
              "<X><PAGE NR=\"2\" BACKGROUND=\"b.jpg\">"
              "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" ELLIPSE=\"0\" SHADOW=\"0\" BORDERCOLOR=\"FF0000\""
              " FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\" BORDERWIDTH=\"0.5\" ROUNDRECT=\"0\" FILLCOLOR=\"\" TRANSPARENCY=\"\"/>"
              "<PICTURE LEFT=\"100\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" ROTATION=\"30\" FILE=\"\" SOURCE=\"\" DPI=\"\""
              " JPG=\"\" BORDERCOLOR=\"FF0000\" BORDERWIDTH=\"0.5\" ELLIPSE=\"0\" ROUNDRECT=\"0\" FILLCOLOR=\"\" SHADOW=\"0\""
              " TRANSPARENCY=\"\"/>"
              "<TEXT LEFT=\"0\" TOP=\"200\" WIDTH=\"200\" HEIGHT=\"50\" COLOR=\"\" SIZE=\"12pt\" FONT=\"Arial\" EMPH=\"\""
              " UNDERLINE=\"\" HALIGN=\"CENTER\" ROTATION=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"
              "<PICTURE LEFT=\"200\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\""
              " BORDERCOLOR=\"FF0000\" BORDERWIDTH=\"0.5\" ELLIPSE=\"0\" ROUNDRECT=\"0\" FILLCOLOR=\"\" SHADOW=\"0\""
              " TRANSPARENCY=\"\"/></PAGE></X>");
    // The entries checked next are the first slots of the pages on either side, 1 and 65 with 32
    // slots, where clearing one page too far would show.
    EXPECT_EQ(EmptySlots(2), iMaxPic) << "every picture slot of the page is empty";
    EXPECT_EQ(arrPic[1], QStringLiteral("x")) << "page 1's slots stay";
    EXPECT_EQ(arrPic[2 * iMaxPic + 1], QStringLiteral("x")) << "page 3's slots stay";
    EXPECT_TRUE(recorder.pages.empty()) << "the caller's edit of the page announces it";
    EXPECT_TRUE(Entry(1).child("TEXT").text().as_string() == std::string("Caption")) << "the layout is left alone";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutTest, ANewAlbumsPageChangesAloneWithoutSlotsOrViews) {
    Library(QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"1\" TOP=\"2\" WIDTH=\"3\" HEIGHT=\"4\"/></STYLE></STYLES>"));
    SetStyleOnPage(Entry(1), 1, false);
    const QString laidOut = PageXml(1);
    // The first call has replaced the page's frames and emptied its slots. Setting the product up
    // again restores both, so the second call starts from the same page and its XML can be
    // compared with the first result.
    Product("24A4", "W");
    Library(QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"1\" TOP=\"2\" WIDTH=\"3\" HEIGHT=\"4\"/></STYLE></STYLES>"));
    recorder.pages.clear();
    SetStyleOnPage(Entry(1), 1, true);
    EXPECT_EQ(PageXml(1), laidOut);
    EXPECT_EQ(EmptySlots(1), 0) << "the slots keep their entries";
    EXPECT_TRUE(recorder.pages.empty()) << "no view is built and no page bitmap written";
}

TEST_F(ApplyLayoutTest, AThemeLayoutIsMirroredOnLeftHandPagesAndKeepsItsOwnLook) {
    const QString library = QStringLiteral(
        "<LAYOUTS><LAYOUT THEME=\"Sea_1\" FOREGROUND=\"wave.png\">"
        "<PICTURE LEFT=\"500\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"900\" ROTATION=\"30\" BORDERCOLOR=\"00FF00\" SHADOW=\"1\"/>"
        "<TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"886\" HEIGHT=\"10\" ROTATION=\"90\" BORDERWIDTH=\"2\"/>"
        "<TEXT LEFT=\"100\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"10\" ROTATION=\"180\"/>"
        "</LAYOUT></LAYOUTS>");
    // A mirrored frame starts at page width - LEFT - WIDTH: 7886 - 500 - 2000 = 5386, 7886 - 0 -
    // 886 = 7000 and 7886 - 100 - 100 = 7686. The picture's 30 degrees become 330 and the text's
    // 90 become -90. Page 3 is not mirrored, nor is page 2 when the album has right-hand pages
    // only or the product is CRD4.
    const struct {
        const char* code;
        bool rectoOnly;
        int page;
        QStringList lefts, rotations;
    } cases[] = {
        {"24A4", false, 2, {"5386", "7000", "7686"}, {"330", "-90", "180"}},
        {"24A4", false, 3, {"500", "0", "100"}, {"30", "90", "180"}},
        {"24A4", true, 2, {"500", "0", "100"}, {"30", "90", "180"}},
        {"CRD4", false, 2, {"500", "0", "100"}, {"30", "90", "180"}},
    };
    for (const auto& c : cases) {
        Product(c.code, "W");
        bTheme = true;
        sTheme = QStringLiteral("Sea_1");
        bRectoOnly = c.rectoOnly;
        lPageWidth = 7886;
        Library(library);
        SetStyleOnPage(Entry(1), int16_t(c.page), false);
        EXPECT_EQ(Lefts(c.page), c.lefts) << c.code << " page " << c.page;
        EXPECT_EQ(Attrs(c.page, "ROTATION"), c.rotations) << c.code << " page " << c.page;
        EXPECT_EQ(Attr(Page(c.page), "FOREGROUND"), QStringLiteral("wave.png"));
        // The theme's own look, not the album's.
        EXPECT_EQ(Attrs(c.page, "BORDERCOLOR"), (QStringList{"00FF00", "", ""}));
        // An ordinary layout would have its shadow set to 0 and its border replaced by the
        // album's. A theme keeps both, and an attribute the theme does not give stays empty.
        EXPECT_EQ(Attr(Page(c.page).first_child(), "SHADOW"), QStringLiteral("1"));
        EXPECT_EQ(Attrs(c.page, "BORDERWIDTH"), (QStringList{"", "2", ""}));
        EXPECT_EQ(Attr(Page(c.page).first_child(), "FILE"), QString());
    }
    // Wall art beyond 16 bits: 74000 - 40000 - 30000.
    Product("24A4", "W");
    bTheme = true;
    lPageWidth = 74000;
    Library(QStringLiteral("<LAYOUTS><LAYOUT><PICTURE LEFT=\"40000\" TOP=\"0\" WIDTH=\"30000\" HEIGHT=\"40000\"/></LAYOUT></LAYOUTS>"));
    SetStyleOnPage(Entry(1), 2, false);
    EXPECT_EQ(Lefts(2), QStringList{"4000"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutTest, APicturesTurnIsHeldBetweenZeroAnd360) {
    // Whole turns are added or taken off until the value lies from 0 up to but not including 360,
    // so 400 gives 40 and -45 gives 315. On a mirrored page the result is then taken from 360: -45
    // becomes 315 and then 45, 400 becomes 40 and then 320. A turn of 720 ends as 0, not 360. Page
    // 3 is not mirrored, so -400 gives 320 there, and an empty turn stays empty.
    const struct {
        const char* rotation;
        bool theme;
        int page;
        const char* expected;
    } cases[] = {
        {"400", false, 1, "40"},  {"-45", false, 1, "315"}, {"360", false, 1, "0"}, {"12.5", false, 1, "12.5"},
        {"0", false, 1, "0"},     {"", false, 1, ""},        {"5", false, 1, "5"},
        {"-45", true, 2, "45"},   {"400", true, 2, "320"},   {"-400", true, 3, "320"}, {"720", true, 2, "0"},
    };
    for (const auto& c : cases) {
        Product("24A4", "W");
        bTheme = c.theme;
        lPageWidth = 5620;
        // The element's name has to fit the product: frames are taken from a LAYOUT for a theme
        // and from a STYLE otherwise. With the wrong one the page would end up empty and have no
        // picture to look at.
        Library(QStringLiteral("<L><%1><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" ROTATION=\"%2\"/></%1></L>")
                    .arg(c.theme ? QStringLiteral("LAYOUT") : QStringLiteral("STYLE"), QLatin1String(c.rotation)));
        SetStyleOnPage(Entry(1), int16_t(c.page), false);
        EXPECT_EQ(Attr(Page(c.page).first_child(), "ROTATION"), QLatin1String(c.expected)) << c.rotation << " theme " << c.theme;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// A text's turn only changes its sign and is not brought into the range 0 to 360 as a picture's
// is: 270 becomes -270, not 90. An empty turn comes out as 0, the default of a text, while a
// picture's stays empty.
TEST_F(ApplyLayoutTest, ATextsQuarterTurnChangesDirectionOnALeftHandPage) {
    // Each quarter turn reads the other way round once mirrored; half turns and none stay.
    const struct {
        const char* rotation;
        int page;
        const char* expected;
    } cases[] = {
        {"90", 2, "-90"},  {"-90", 2, "90"},    {"270", 2, "-270"}, {"-270", 2, "270"}, {"180", 2, "180"},
        {"-180", 2, "-180"}, {"0", 2, "0"},     {"", 2, "0"},       {"270", 3, "270"},  {"-270", 3, "-270"},
    };
    for (const auto& c : cases) {
        Product("24A4", "W");
        bTheme = true;
        lPageWidth = 5620;
        Library(QStringLiteral("<L><LAYOUT><TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"100\" ROTATION=\"%1\"/></LAYOUT></L>")
                    .arg(QLatin1String(c.rotation)));
        SetStyleOnPage(Entry(1), int16_t(c.page), false);
        EXPECT_EQ(Attr(Page(c.page).first_child(), "ROTATION"), QLatin1String(c.expected)) << c.rotation << " page " << c.page;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutTest, ALibraryLayoutMovesByTheBindingMarginOntoTheOtherSide) {
    // Margin 262. A layout "in the margin" has a frame left of 0 (bound albums) or left of the margin
    // (spreads); its frames all start at LEFT 300 otherwise, the marked one at -20 or 100.
    const struct {
        // Bound albums move right on page 3, 300 + 262 = 562, and spreads move left on page 4, 300
        // - 262 = 38. A frame in the margin decides for the whole layout: with facing pages the
        // bound one then moves on both sides, -20 + 262 = 242, and the spread stays put. With
        // right-hand pages only, page 4 moves like page 3. Without facing pages the bound layout
        // stays, but the spread still moves on page 4, 100 - 262 = -162.
        const char* cover;
        bool facing, rectoOnly, inMargin;
        int page;
        QStringList lefts;
    } cases[] = {
        {"B", true, false, false, 3, {"562", "562"}},
        {"B", true, false, false, 4, {"300", "300"}},
        {"B", true, false, true, 4, {"242", "562"}},
        {"B", true, false, true, 3, {"242", "562"}},
        {"B", true, true, false, 4, {"562", "562"}},
        {"B", false, false, true, 3, {"-20", "300"}},
        {"SP", true, false, false, 3, {"300", "300"}},
        {"SP", true, false, false, 4, {"38", "38"}},
        {"SP", true, false, true, 4, {"100", "300"}},
        {"SP", false, false, true, 4, {"-162", "38"}},
    };
    for (const auto& c : cases) {
        Product("24A4", c.cover);
        bFacingPages = c.facing;
        bRectoOnly = c.rectoOnly;
        lBindingMargin = 262;
        // The cover is wrapped in a QByteArray to compare its text; with plain character pointers
        // the == would compare addresses.
        const char* first = !c.inMargin ? "300" : QByteArray(c.cover) == "SP" ? "100" : "-20";
        Library(QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"%1\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/>"
                               "<TEXT LEFT=\"300\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE></STYLES>")
                    .arg(QLatin1String(first)));
        SetStyleOnPage(Entry(1), int16_t(c.page), false);
        EXPECT_EQ(Lefts(c.page), c.lefts) << c.cover << " facing " << c.facing << " recto " << c.rectoOnly << " margin "
                                          << c.inMargin << " page " << c.page;
    }
    // Wall-art sizes move in 32 bits.
    Product("24A4", "B");
    bFacingPages = true;
    lBindingMargin = 262;
    Library(QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"40000\" TOP=\"0\" WIDTH=\"30000\" HEIGHT=\"9\"/></STYLE></STYLES>"));
    SetStyleOnPage(Entry(1), 1, false);
    // 40000 + 262, more than the 32767 a signed 16-bit number can hold.
    EXPECT_EQ(Lefts(1), QStringList{"40262"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(ApplyLayoutTest, PicturesBeyondThePagesSlotsAreLeftOut) {
    ASSERT_EQ(iMaxPic, 32);
    // Without facing pages the layout is not shifted by the binding margin, so each LEFT is still
    // the picture's number from the loop below and tells which pictures were kept.
    bFacingPages = false;
    QString layout = QStringLiteral("<STYLES><STYLE>");
    for (int k = 1; k <= 34; ++k) layout += QStringLiteral("<PICTURE LEFT=\"%1\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/>").arg(k);
    Library(layout + QStringLiteral("<TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE></STYLES>"));
    SetStyleOnPage(Entry(1), 1, false);
    EXPECT_EQ(Page(1).select_nodes("PICTURE").size(), 32u);
    // The last child is the text, so the frame before it is the last picture placed. Its LEFT of
    // 32 shows that the first 32 pictures were kept and that 33 and 34 were dropped.
    EXPECT_EQ(Attr(Page(1).last_child().previous_sibling(), "LEFT"), QStringLiteral("32"));
    EXPECT_EQ(Page(1).select_nodes("TEXT").size(), 1u) << "the texts after them still come";
    EXPECT_EQ(EmptySlots(1), 32);
    // Entry 33 is (2 - 1) * 32 + 1. A 33rd picture entered for page 1 would land there and
    // overwrite a slot of the next page.
    EXPECT_EQ(arrPic[33], QStringLiteral("x")) << "page 2's first slot is not written";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// A layout is applied as a whole or not at all. An error on the way must leave the frames, the
// page's attributes and the picture slots as they were, and must be reported once.
TEST_F(ApplyLayoutTest, ALayoutThatCannotBeReadLeavesThePageAsItWas) {
    const struct {
        const char* what;
        bool theme;
        const char* frame;
    } cases[] = {
        {"a LEFT that is no number, to be moved", false, "<PICTURE LEFT=\"left\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/>"},
        {"a WIDTH that is no number, to be mirrored", true, "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"wide\" HEIGHT=\"9\"/>"},
        {"a turn that is no number", false, "<PICTURE LEFT=\"300\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\" ROTATION=\"x\"/>"},
    };
    for (const auto& c : cases) {
        Product("24A4", "B");
        bFacingPages = true;
        lBindingMargin = 262;
        bTheme = c.theme;
        lPageWidth = 5620;
        const char* entry = c.theme ? "LAYOUT" : "STYLE";
        // The unreadable frame comes second, behind a good one. Code that changed the page frame
        // by frame would have replaced the old picture before it met the error, and the comparison
        // would show it. The FOREGROUND does the same for the page's own attributes.
        Library(QStringLiteral("<L><%1 FOREGROUND=\"f.png\"><PICTURE LEFT=\"300\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/>%2</%1></L>")
                    .arg(QLatin1String(entry), QLatin1String(c.frame)));
        const QString before = PageXml(2);
        errors.clear();
        recorder.pages.clear();
        SetStyleOnPage(Entry(1), 2, false);
        EXPECT_EQ(PageXml(2), before) << c.what;
        EXPECT_EQ(EmptySlots(2), 0) << c.what;
        EXPECT_TRUE(recorder.pages.empty()) << c.what;
        // The whole list is compared, so a second report of the same error would fail too. That is
        // why the list is cleared for each case.
        EXPECT_EQ(errors, QStringList{"13 modGlobal:SetStyleOnPage"}) << c.what;
    }
}

// No theme is chosen here, so a LAYOUT entry offers no frames to place. The old picture is removed
// all the same, and this is not treated as an error.
TEST_F(ApplyLayoutTest, AnEntryOfAnotherKindEmptiesThePage) {
    Library(QStringLiteral("<L><LAYOUT><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/></LAYOUT></L>"));
    SetStyleOnPage(Entry(1), 1, false);
    EXPECT_FALSE(Page(1).first_child());
    EXPECT_EQ(Attr(Page(1), "BACKGROUND"), QStringLiteral("b.jpg")) << "the page's own look stays";
}

// ----- the calendars' cells -----

CalendarNames Names() {
    // The names are counted from 1, as months and weekdays are. Long and short day names differ,
    // "Day1" and "D1", so a grid that took the wrong set would show in the tests.
    CalendarNames n;
    for (int m = 1; m <= 12; ++m) n.months[m] = QStringLiteral("M%1").arg(m);
    for (int d = 1; d <= 7; ++d) {
        n.days[d] = QStringLiteral("Day%1").arg(d);
        n.shortDays[d] = QStringLiteral("D%1").arg(d);
    }
    return n;
}

// The wall grid's 45 texts as "text" or "text*" for another month's day.
QStringList WallGrid(MonthYear shown) {
    QStringList out;
    // The loop runs one past the last text, so that the final "-" shows that a number beyond the
    // grid gives no cell.
    for (int n = 1; n <= 46; ++n) {
        const std::optional<CellText> t = CalendarCellText(CalendarGrid::Wall, n, shown, Names());
        out << (t ? t->text + (t->otherMonth ? QStringLiteral("*") : QString()) : QStringLiteral("-"));
    }
    return out;
}

QStringList Days(int from, int to, const char* mark = "") {
    QStringList out;
    for (int d = from; d <= to; ++d) out << QString::number(d) + QLatin1String(mark);
    return out;
}

// Cells 1 to 7 are the day names, 8 to 44 the days and 45 the month's title. The 37 day cells are
// just enough for a month of 31 days that starts on the seventh weekday, 6 + 31. March 2023 has 2
// days before it and so 37 - 2 - 31 = 4 after it; February 2021 has none before and 37 - 28 = 9
// after.
TEST(CalendarCellsTest, TheWallGridShowsTheMonthWithTheNeighboursDaysInGrey) {
    const QStringList dayNames{"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7"};
    // March 2023 starts on a Wednesday, after a February of 28 days.
    EXPECT_EQ(WallGrid({3, 2023}), dayNames + Days(27, 28, "*") + Days(1, 31) + Days(1, 4, "*") + QStringList({"M3 2023", "-"}));
    // February 2021 starts on a Monday: no day of January.
    EXPECT_EQ(WallGrid({2, 2021}), dayNames + Days(1, 28) + Days(1, 9, "*") + QStringList({"M2 2021", "-"}));
    // January 2022 (a Saturday) counts December back from 31.
    EXPECT_EQ(WallGrid({1, 2022}), dayNames + Days(27, 31, "*") + Days(1, 31) + Days(1, 1, "*") + QStringList({"M1 2022", "-"}));
}

// Cell 1 is the title, 2 to 8 are the short day names, and day d stands in cell 7 + first weekday
// + d. March 2023 starts on weekday 3, so day 1 is in cell 11 and day 31 in cell 41. The cells
// before and after stay without text, where the wall grid would show a neighbouring month.
TEST(CalendarCellsTest, TheDeskGridShowsTheMonthsDaysOnly) {
    const auto desk = [](int n) {
        const std::optional<CellText> t = CalendarCellText(CalendarGrid::Desk, n, {3, 2023}, Names());
        return t ? t->text : QStringLiteral("-");
    };
    EXPECT_EQ(desk(1), QStringLiteral("M3 2023"));
    EXPECT_EQ(desk(2), QStringLiteral("D1"));
    EXPECT_EQ(desk(8), QStringLiteral("D7"));
    EXPECT_EQ(desk(10), QStringLiteral("-"));
    EXPECT_EQ(desk(11), QStringLiteral("1"));
    EXPECT_EQ(desk(41), QStringLiteral("31"));
    EXPECT_EQ(desk(42), QStringLiteral("-"));
}

TEST(CalendarCellsTest, MonthsAndTheirLengths) {
    // Of the full centuries only those divisible by 400 are leap years, so 2000 has a 29 February
    // and 2100 has none.
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(2, 2100), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 2023), 28);
    // Weekdays count from Monday as 1, so this is a Wednesday.
    EXPECT_EQ(FirstWeekday(3, 2023), 3);
    // A 12-page calendar from November 2021: page 3 shows January 2022.
    EXPECT_EQ(MonthShownOnPage(12, 3, 11, 2021), (MonthYear{1, 2022}));
    // A 13-page calendar from May 2024: its title page shows none, page 2 May, page 13 April 2025.
    EXPECT_EQ(MonthShownOnPage(13, 1, 5, 2024), std::nullopt);
    // With a title page the month is start + page - 2, without one it is start + page - 1. Page 13
    // from May gives 5 + 11 = 16, which is month 4 of the next year.
    EXPECT_EQ(MonthShownOnPage(13, 2, 5, 2024), (MonthYear{5, 2024}));
    EXPECT_EQ(MonthShownOnPage(13, 13, 5, 2024), (MonthYear{4, 2025}));
}

// SetStyleOnPage takes the calendar's names from shared arrays, not from a CalendarNames passed in
// by the test. They are filled here after the basic set-up and emptied again before the basic
// clean-up, so that later tests do not find them.
class CalendarPageTest : public ApplyLayoutTest {
protected:
    void SetUp() override {
        ApplyLayoutTest::SetUp();
        // The month title on a page is expected from row 2 of arrMonth. "Month3" differs from the
        // "M3" of Names(), so the two sources cannot be confused.
        for (int m = 1; m <= 12; ++m) arrMonth[2][m] = QStringLiteral("Month%1").arg(m);
        for (int d = 1; d <= 7; ++d) arrDay[d] = arrDayShort[d] = QStringLiteral("D%1").arg(d);
    }
    void TearDown() override {
        for (int m = 1; m <= 12; ++m) arrMonth[2][m].clear();
        for (int d = 1; d <= 7; ++d) arrDay[d].clear(), arrDayShort[d].clear();
        ApplyLayoutTest::TearDown();
    }
    // One layout, then the template: a day picture, 46 texts in grey-free black, a movable block.
    void CalendarLibrary() {
        // Several parts of the template are there to be changed or dropped by the copy: the
        // picture's FILE and its child X, the texts' "t", the block's rounded corners and its
        // text, and the element OTHER. There are 46 texts, one more than the wall grid fills.
        QString xml = QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE>"
                                     "<FIXED_STYLE><FIXED_PICTURE LEFT=\"1\" FILE=\"old.jpg\"><X/></FIXED_PICTURE>");
        for (int n = 1; n <= 46; ++n) xml += QStringLiteral("<FIXED_TEXT LEFT=\"%1\" COLOR=\"000000\">t</FIXED_TEXT>").arg(n);
        Library(xml + QStringLiteral("<MOVABLE_TEXT LEFT=\"7\" ROUNDRECT=\"1\">block</MOVABLE_TEXT><OTHER/></FIXED_STYLE></STYLES>"));
    }
    static QString CellText(int p, int n) {
        // Cells are numbered from 1 and the node set from 0. The page must have at least n cells,
        // so a test makes sure of that first. The grey BFBFBF of a neighbouring month's day is
        // shown as a star, the same way WallGrid marks it.
        const pugi::xml_node cell = Page(p).select_nodes("FIXED_TEXT")[size_t(n - 1)].node();
        return QString::fromUtf8(cell.text().as_string()) + (Attr(cell, "COLOR") == u"BFBFBF" ? QStringLiteral("*") : QString());
    }
};

TEST_F(CalendarPageTest, AWallCalendarsMonthPageGetsTheCellsBelowTheLayoutsFrames) {
    Product("KALP", "", 12);
    iStartMonth = 3;
    iStartYear = 2023;
    CalendarLibrary();
    SetStyleOnPage(Entry(1), 1, false);
    const pugi::xml_node page = Page(1);
    std::vector<std::string> kinds;
    for (pugi::xml_node f : page.children()) kinds.push_back(f.name());
    // One picture, 46 texts and the movable block from the template, then the layout's own
    // picture: 1 + 46 + 1 + 1 = 49. OTHER is not copied. Frames later in the page lie above
    // earlier ones, so this order puts the layout on top.
    ASSERT_EQ(kinds.size(), 49u);
    EXPECT_EQ(kinds.front(), "FIXED_PICTURE");
    EXPECT_EQ(kinds[47], "MOVABLE_TEXT");
    EXPECT_EQ(kinds.back(), "PICTURE") << "the layout's frames lie above the cells";
    EXPECT_EQ(Attr(page.first_child(), "FILE"), QString());
    EXPECT_FALSE(page.first_child().first_child()) << "copies carry no children";
    EXPECT_EQ(CellText(1, 1), QStringLiteral("D1"));
    // March 2023 starts on a Wednesday, so cells 8 and 9 hold 27 and 28 February and cell 10 holds
    // the first of March. Cell 44, the last day cell, is 4 April.
    EXPECT_EQ(CellText(1, 8), QStringLiteral("27*"));
    EXPECT_EQ(CellText(1, 10), QStringLiteral("1"));
    EXPECT_EQ(Attr(page.select_nodes("FIXED_TEXT")[9].node(), "COLOR"), QStringLiteral("000000")) << "the template's colour";
    EXPECT_EQ(CellText(1, 44), QStringLiteral("4*"));
    EXPECT_EQ(CellText(1, 45), QStringLiteral("Month3 2023"));
    EXPECT_EQ(CellText(1, 46), QString()) << "a cell beyond the grid is copied without text";
    const pugi::xml_node block = page.child("MOVABLE_TEXT");
    // The template's block has neither border nor fill, so these values are given to it on the
    // page. Its ROUNDRECT of 1 is overwritten with 0.
    EXPECT_EQ(Attr(block, "BORDERWIDTH"), QStringLiteral("1.0"));
    EXPECT_EQ(Attr(block, "BORDERCOLOR"), QStringLiteral("000000"));
    EXPECT_EQ(Attr(block, "FILLCOLOR"), QStringLiteral("FFFFFF"));
    EXPECT_EQ(Attr(block, "ROUNDRECT"), QStringLiteral("0"));
    EXPECT_EQ(QString::fromUtf8(block.text().as_string()), QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(CalendarPageTest, TheMonthFollowsThePageAndATitlePageGetsNone) {
    // A desk calendar of 13 pages from November 2021: its title page takes the layout without cells,
    // page 4 shows January 2022.
    Product("KALBUR", "", 13);
    iStartMonth = 11;
    iStartYear = 2021;
    CalendarLibrary();
    SetStyleOnPage(Entry(1), 1, false);
    EXPECT_EQ(Page(1).select_nodes("FIXED_TEXT").size(), 0u);
    EXPECT_EQ(Page(1).select_nodes("PICTURE").size(), 1u);
    SetStyleOnPage(Entry(1), 4, false);
    EXPECT_EQ(CellText(4, 1), QStringLiteral("Month1 2022"));
    EXPECT_EQ(CellText(4, 2), QStringLiteral("D1"));
    // Saturday is weekday 6, so the first day stands in cell 7 + 6 + 1 = 14.
    EXPECT_EQ(CellText(4, 14), QStringLiteral("1")) << "1 January 2022 is a Saturday";
    // Not a calendar of 12 or 13 pages: no cells.
    iPages = 14;
    // Only iPages was changed; the album still has its 13 pages, so page 5 exists and the missing
    // cells are due to the page count alone.
    SetStyleOnPage(Entry(1), 5, false);
    EXPECT_EQ(Page(5).select_nodes("FIXED_TEXT").size(), 0u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(CalendarPageTest, ALibraryWithoutItsTemplateIsReportedAndThePageStays) {
    Product("KALP", "", 12);
    iStartMonth = 1;
    iStartYear = 2024;
    // There is a usable layout but no FIXED_STYLE beside it. The page must not end up with the
    // layout's frames and no calendar cells, so it stays as it was and the error is reported.
    Library(QStringLiteral("<STYLES><STYLE><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"9\" HEIGHT=\"9\"/></STYLE></STYLES>"));
    const QString before = PageXml(2);
    SetStyleOnPage(Entry(1), 2, false);
    EXPECT_EQ(PageXml(2), before);
    EXPECT_EQ(errors, QStringList{"91 modGlobal:SetStyleOnPage"});
}

} // namespace
