/*
 * Exercises the check for empty pages at three levels: a single page, the last pages of an album,
 * and the whole check before ordering. The album lives in globals, so the fixture sets them before
 * each test and Open() builds a small XML album from a product code, a cover and a set of empty
 * pages. A test then chooses the tab, the answers or the cover document where it needs them, runs
 * the check and compares the result and the globals. Questions, page copies and errors are
 * recorded, and the records pile up for the whole test, so entries of an earlier case show up in a
 * later one unless they are cleared in between.
 */
#include "document/empty_pages.h"

#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/page_copy.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

// The picture's FILE is what fills this page; the empty TEXT adds nothing.
constexpr const char* kFilled = "<PICTURE FILE=\"p.jpg\"/><TEXT/>";
// The fixed text is there on purpose: it does not count as content, so a page that carries just a
// title is still empty.
constexpr const char* kEmpty = "<PICTURE FILE=\"\"/><TEXT/><FIXED_TEXT>Title</FIXED_TEXT>";

// An open album whose pages are filled except those listed, shown on a recording main window, with
// the real UI texts and recorded questions.
class EmptyPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(root.isValid());
        savedSpec = currentAlbumSpec;
        // The editor's copy within the album, recorded: which page went onto which.
        InstallPageCopy([this](int16_t from, int16_t to) { copied.push_back({from, to}); });
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        Dialogs().Reset();
        sAlbumsRoot = root.path() + u'\\';
        sAlbumName = QStringLiteral("Trip");
        sPage = QStringLiteral("Page");
        sChanged = QStringLiteral("*");
        bTheme = false;
        bRectoOnly = false;
        // Lets the check remove trailing sheets. Tests of products with a fixed page count, and
        // most card tests, turn it off before they open their album.
        bChangePages = true;
        sFormat = QStringLiteral("A4");
        iStyleCount = 0;
        iMaxPic = 1;
        iCurPage = 1;
        // "tab1" is the overview, where trailing empty sheets are removed; "tab2" is the page
        // view, where they stay. Tests that need the page view set the key before the check.
        window.window.tabKey = QStringLiteral("tab1");
        ResetStack();
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        currentAlbumSpec = savedSpec; // a test that sets a product leaves the next one its own
        // The page copy and the error handler hold lambdas that capture this fixture. Both must be
        // replaced before it is destroyed, or a later call would reach a dead object.
        InstallPageCopy({});
        ResetStack();
        platform::SetErrorHandler({});
        platform::SetAppPath({});
        Dialogs().Reset();
    }

    AlbumSpec savedSpec;

    // The product code and cover with the facts the catalogue derives from them.
    static void SetProduct(const QString& pageType, const QString& cover = QStringLiteral("HC")) {
        // Starts from a copy of the current spec, so whatever a test has put there takes part in
        // the derivation together with the two values given here.
        AlbumSpec choices = currentAlbumSpec;
        choices.sPageType = pageType;
        choices.sCover = cover;
        const AlbumSpec derived = DeriveAlbumSpec(choices).album;
        sPageType = pageType;
        sCover = cover;
        bCard = derived.bCard;
        iCardCopyPages = derived.iCardCopyPages;
        bPagesAlwaysFilled = derived.bPagesAlwaysFilled;
    }

    // Builds and loads an album with pages numbered from 1; the numbers in 'empty' get kEmpty, the
    // others kFilled. The product is set first, so the globals agree with the attributes in the
    // XML. It loads domAlbum and leaves domCover alone, so a test that needs cover parts loads
    // them itself.
    void Open(const QString& pageType, const QString& cover, int pages, const QSet<int>& empty) {
        SetProduct(pageType, cover);
        QString xml = QStringLiteral("<ALBUM PAGETYPE=\"%1\" COVER=\"%2\">").arg(pageType, cover);
        for (int i = 1; i <= pages; ++i)
            xml += QStringLiteral("<PAGE NR=\"%1\">%2</PAGE>").arg(i).arg(QLatin1String(empty.contains(i) ? kEmpty : kFilled));
        // A spread cover is part of the album document, as COVER number 0, and is empty here. The
        // other photo covers have their parts in domCover.
        if (cover == QLatin1String("SP")) xml += QStringLiteral("<COVER NR=\"0\">%1</COVER>").arg(QLatin1String(kEmpty));
        ASSERT_TRUE(domAlbum.LoadXML(xml + QStringLiteral("</ALBUM>")));
        iPages = static_cast<int16_t>(pages);
        // One entry more than there are pictures, so that a picture number counted from 1 is a
        // valid index: 24 pages with iMaxPic 1 give 25 entries, and 24 is the last index.
        arrPic = QStringList(pages * iMaxPic + 1);
    }
    // Both ends are included; a 'first' above 'last' gives an empty set.
    static QSet<int> Range(int first, int last) {
        QSet<int> s;
        for (int i = first; i <= last; ++i) s.insert(i);
        return s;
    }
    // The sheets 'first' to 'last' of a two-sided album.
    static QSet<int> Sheets(int first, int last) { return Range(2 * first - 1, 2 * last); }

    // Each question as title, bar and prompt, in the order shown, so one comparison covers the
    // wording, the number and the order of the questions.
    QStringList Questions() const {
        QStringList out;
        for (const auto& d : Dialogs().shown) out << d.title + u'|' + d.prompt;
        return out;
    }
    // The pages copied onto others, one entry per run of copies from one page.
    QStringList Copies() const {
        QStringList out;
        // A new entry starts where the source page differs from the one before. Copies 5 to 3, 5
        // to 1 and 6 to 4 give two entries, while sources 7, 8, 7, 8 give four, so a repeated
        // round stays visible.
        for (std::size_t i = 0; i < copied.size(); ++i)
            if (i == 0 || copied[i].first != copied[i - 1].first)
                out << QStringLiteral("CopyPageToAll(%1)").arg(copied[i].first);
        return out;
    }
    // Keeps the order of the calls and joins separate runs from the same page into one list.
    QList<int> TargetsOf(int from) const {
        QList<int> out;
        for (const auto& [f, t] : copied)
            if (f == from) out << t;
        return out;
    }
    // Source and target of each copy, in call order, appended by the function that SetUp installs.
    std::vector<std::pair<int, int>> copied;

    QTemporaryDir root;
    testsupport::ScopedMainWindow window;
    QStringList errors;
    // The pages of the copy on top of the undo stack; -1 when the stack is empty.
    static int PagesOnStack() {
        if (iStack < 1) return -1;
        return static_cast<int>(arrStack[iStack]->documentElement().select_nodes("PAGE").size());
    }
};

// Laid out as Questions() returns it, with the title before the bar. It is compared in full with
// the text from the resources, so a change of wording or of a line break there has to be made here
// too.
const QString kSheetsText = QStringLiteral(
    "Empty sheets|Your album has %1 sheets without pictures and texts.\r\nEmpty sheets are printed blank.\r\n"
    "Do you want to order the album as it is?");

// ---- One page ----

struct PageCase {
    const char* children;
    bool empty;
};

TEST_F(EmptyPagesTest, APageIsFilledByAPictureWithAFileOrATextWithContent) {
    // Each row is the inner XML of one page. Fixed text, movable text, backgrounds and foregrounds
    // leave a page empty, while a picture, clipart or fixed picture fills it once FILE has a
    // value. One filling element is enough, whatever stands beside it, as the last row shows.
    const PageCase cases[] = {
        {"", true},
        {"<PICTURE FILE=\"\"/><TEXT/>", true},
        {"<PICTURE/>", true},                                      // a missing FILE reads as ""
        {"<PICTURE FILE=\"a.jpg\"/>", false},
        {"<CLIPART FILE=\"c.gif\"/>", false},
        {"<FIXED_PICTURE FILE=\"f.jpg\"/>", false},
        {"<TEXT>&lt;br&gt;</TEXT>", false},                        // a lone line break fills it
        {"<TEXT>Hello</TEXT>", false},
        {"<FIXED_TEXT>Title</FIXED_TEXT><MOVABLE_TEXT>x</MOVABLE_TEXT><BACKGROUND FILE=\"b.jpg\"/>"
         "<FOREGROUND FILE=\"fg.gif\"/>", true},
        {"<FIXED_TEXT>Title</FIXED_TEXT><PICTURE FILE=\"\"/><CLIPART FILE=\"x.gif\"/>", false},
    };
    // The product has to be an ordinary album, because for some products no page counts as empty.
    SetProduct(QStringLiteral("12A4"));
    for (const PageCase& c : cases) {
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PAGE NR=\"7\">%1</PAGE>").arg(QLatin1String(c.children))));
        // Reset for each case, since a filled page writes its number here and an empty one leaves
        // the value alone. Without it the 7 of an earlier row would still be there for the next
        // empty one.
        iLastFilledPage = 0;
        EXPECT_EQ(CheckEmptyPage(doc.documentElement()), c.empty) << c.children;
        EXPECT_EQ(iLastFilledPage, c.empty ? 0 : 7) << c.children;
    }
    // A text of blanks fills it too.
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PAGE NR=\"3\"><TEXT/></PAGE>")));
    // Set in the tree and not written in the XML, because pugixml by default drops text that
    // consists of blanks alone while parsing.
    doc.documentElement().child("TEXT").text().set("   ");
    EXPECT_FALSE(CheckEmptyPage(doc.documentElement()));
    EXPECT_FALSE(CheckEmptyPage(pugi::xml_node()));   // nothing is no empty page
}

TEST_F(EmptyPagesTest, CalendarsPostersPlaceMatsAndAgendasAreNeverEmpty) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PAGE NR=\"1\"/>")));
    // The same childless page is used for each code. The ordinary album at the end shows that the
    // page itself is empty and that the product makes the difference.
    for (const char* type : {"13KALA4", "POSTERA2", "PLACEA3", "AGA5", "12A4"}) {
        SetProduct(QString::fromLatin1(type));
        EXPECT_EQ(CheckEmptyPage(doc.documentElement()), sPageType == QLatin1String("12A4")) << type;
    }
}

TEST_F(EmptyPagesTest, TheLastPagesAreTestedFromTheEndBackwards) {
    Open(QStringLiteral("12A4"), QStringLiteral("HC"), 24, {22, 24});
    // Looks at page 24 alone, which is empty.
    EXPECT_TRUE(CheckEmptyLast(1));
    // Of the last two pages 24 is empty but 23 is filled, so the answer is no and 23 is left as
    // the last filled page.
    EXPECT_FALSE(CheckEmptyLast(2));
    EXPECT_EQ(iLastFilledPage, 23);
}

// ---- The check before ordering ----

struct SheetsCase {
    const char* name;
    // Gives both the product code and the page count: 12 becomes "12A4" with 24 pages.
    int sheets;
    QSet<int> empty;
    const char* tab;
    int pagesAfter;
    const char* typeAfter;
    int asked;        // the count in the sheets question; 0: none
};

TEST_F(EmptyPagesTest, TrailingEmptySheetsGoOnTheOverviewDownToTheProductMinimum) {
    // In the first row sheets 5, 11 and 12 are empty: 11 and 12 go, which leaves 20 pages, and the
    // question counts sheet 5 alone. The page view removes nothing and counts all 3. Removal stops
    // at a minimum: 120 sheets with 101 to 120 empty go down to 110, so 10 empty ones remain, and
    // albums of 10 or 105 sheets lose none. Page 23 alone leaves its sheet half filled, which is
    // not empty.
    const SheetsCase cases[] = {
        {"overview", 12, Sheets(5, 5) + Sheets(11, 12), "tab1", 20, "10A4", 1},
        {"page view", 12, Sheets(5, 5) + Sheets(11, 12), "tab2", 24, "12A4", 3},
        {"at 10 sheets", 10, Sheets(9, 10), "tab1", 20, "10A4", 2},
        {"at 105 sheets", 105, Sheets(100, 105), "tab1", 210, "105A4", 6},
        {"at 120 sheets", 120, Sheets(101, 120), "tab1", 220, "110A4", 10},
        {"a half-filled sheet", 12, QSet<int>{23}, "tab1", 24, "12A4", 0},
        {"nothing empty", 12, {}, "tab1", 24, "12A4", 0},
    };
    for (const SheetsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs().Reset();
        ResetStack();
        window.window.tabKey = QString::fromLatin1(c.tab);
        Open(QStringLiteral("%1A4").arg(c.sheets), QStringLiteral("HC"), 2 * c.sheets, c.empty);
        // No answer is queued here, and the recorded dialogs then let the order go on, also where
        // a question is asked.
        EXPECT_TRUE(CheckEmptySheets());
        EXPECT_EQ(iPages, c.pagesAfter);
        EXPECT_EQ(sPageType, QString::fromLatin1(c.typeAfter));
        EXPECT_EQ(domAlbum.documentElement().select_nodes("PAGE").size(), static_cast<size_t>(c.pagesAfter));
        EXPECT_EQ(Questions(), c.asked ? QStringList{kSheetsText.arg(c.asked)} : QStringList{});
        // Removing empty sheets takes no undo step.
        EXPECT_EQ(iStack, 0);
        EXPECT_EQ(PagesOnStack(), -1);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    }
}

// No goes back to the album as it was: the trailing sheets the overview would lose stay, with the
// product code, and nothing is marked changed; Yes removes them.
TEST_F(EmptyPagesTest, AnsweringNoGoesBackToTheAlbumAsItWas) {
    for (const int answer : {platform::vbNo, platform::vbYes}) {
        SCOPED_TRACE(answer == platform::vbNo ? "No" : "Yes");
        Dialogs().Reset();
        Open(QStringLiteral("12A4"), QStringLiteral("HC"), 24, Sheets(5, 5) + Sheets(11, 12));
        const QString before = domAlbum.xml();
        // Set after opening and before the check, so that a change made by the check can be seen.
        bSaved = true;
        Dialogs().msgBoxAnswers = {answer};
        EXPECT_EQ(CheckEmptySheets(), answer == platform::vbYes);
        // The count is 1 for both answers, although 3 sheets are empty at that moment: the
        // question already leaves out the trailing sheets that Yes would remove.
        EXPECT_EQ(Questions(), QStringList{kSheetsText.arg(1)});
        if (answer == platform::vbNo) {
            EXPECT_EQ(iPages, 24) << "the trailing sheets stay when the user goes back to the album";
            EXPECT_EQ(sPageType, QStringLiteral("12A4"));
            EXPECT_EQ(domAlbum.xml(), before) << "going back to the album leaves it as it was";
            EXPECT_TRUE(bSaved) << "going back to the album marks nothing changed";
        } else {
            EXPECT_EQ(iPages, 20);
            EXPECT_EQ(sPageType, QStringLiteral("10A4"));
            EXPECT_EQ(domAlbum.documentElement().select_nodes("PAGE").size(), 20u);
            EXPECT_FALSE(bSaved);
        }
        EXPECT_EQ(iStack, 0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// A card set whose only card would be copied onto the others keeps its empty cards when the user
// goes back to the album at the cover question.
TEST_F(EmptyPagesTest, NoCardIsCopiedWhenTheUserGoesBackAtTheCoverQuestion) {
    bChangePages = false;
    window.window.tabKey = QStringLiteral("tab2");
    Open(QStringLiteral("CRD7"), QStringLiteral("BP"), 40, Range(1, 40) - QSet<int>{5, 6});
    // Two childless parts make the cover empty, which brings up the question that is answered with
    // No.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\"/></COVER>")));
    Dialogs().msgBoxAnswers = {platform::vbNo};
    EXPECT_FALSE(CheckEmptySheets());
    ASSERT_EQ(Questions().size(), 1);
    EXPECT_TRUE(Questions()[0].startsWith(QStringLiteral("Empty cover|"))) << Questions()[0].toStdString();
    // Copying has to wait until the last question is answered; a copy made earlier would be
    // recorded here.
    EXPECT_TRUE(Copies().isEmpty()) << "no card is copied for an order the user stopped";
}

TEST_F(EmptyPagesTest, ProductsWithAFixedPageCountKeepTheirSheets) {
    bChangePages = false;
    Open(QStringLiteral("12A4"), QStringLiteral("HC"), 24, Sheets(11, 12));
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_EQ(iPages, 24);
    // The overview is open, yet sheets 11 and 12 stay and both are counted.
    EXPECT_EQ(Questions(), QStringList{kSheetsText.arg(2)});
}

TEST_F(EmptyPagesTest, RectoOnlyAlbumsLoseTrailingPagesOneByOne) {
    bRectoOnly = true;
    // Here a sheet is a single page. Pages 12 and 13 go, which an even page count would not allow,
    // and the empty page 4 is left for the question.
    Open(QStringLiteral("13A4R"), QStringLiteral("HC"), 13, {4, 12, 13});
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_EQ(iPages, 11);
    EXPECT_EQ(sPageType, QStringLiteral("11A4R"));
    EXPECT_EQ(Questions(), QStringList{kSheetsText.arg(1)});
}

TEST_F(EmptyPagesTest, ABookletIsNotChecked) {
    // All 8 pages are empty, so a check that did run would ask or remove something.
    Open(QStringLiteral("2A5"), QStringLiteral("N"), 8, Range(1, 8));
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_EQ(iPages, 8);
}

TEST_F(EmptyPagesTest, ASingleDesignedCardIsCopiedOntoTheOthers) {
    bChangePages = false;
    window.window.tabKey = QStringLiteral("tab2");
    // 20 cards of two pages; only card 3 (pages 5 and 6) is designed.
    Open(QStringLiteral("CRD7"), QStringLiteral("HC"), 40, Range(1, 40) - QSet<int>{5, 6});
    EXPECT_TRUE(CheckEmptySheets());
    // Pages 7 and 8 are sources as well, although Open() left them empty: for this product a
    // second round of copies follows the designed card.
    EXPECT_EQ(Copies(), (QStringList{"CopyPageToAll(5)", "CopyPageToAll(6)",
                                     "CopyPageToAll(7)", "CopyPageToAll(8)"}));
    // Each onto the same face of every other card, those before it first.
    QList<int> faces = {3, 1};
    // Odd pages are the front faces. With 3 and 1 before them, 7 to 39 make 19 targets, one for
    // each of the 20 cards except the designed one.
    for (int p = 7; p <= 39; p += 2) faces << p;
    EXPECT_EQ(TargetsOf(5), faces);
    EXPECT_FALSE(bSaved) << "the copies are a change of the album";
    EXPECT_TRUE(Questions().isEmpty());
}

TEST_F(EmptyPagesTest, ExtraCardCopiesFollowThePagePositionOnTheCard) {
    struct CopyCase {
        const char* type;
        int filled;       // the later page of the designed card
        QStringList copies;
    };
    // Where the second round starts depends on the last filled page modulo 4. Page 8 gives 0, and
    // the round repeats 7 and 8; page 6, as in the test above, gives 2, and the round takes the
    // next two pages, again 7 and 8.
    const CopyCase cases[] = {
        {"CRD3", 6, {"CopyPageToAll(5)", "CopyPageToAll(6)"}},   // last digit 3: no more
        {"CRD7", 8, {"CopyPageToAll(7)", "CopyPageToAll(8)",
                     "CopyPageToAll(7)", "CopyPageToAll(8)"}},   // p = 8: 8 mod 4 = 0
    };
    bChangePages = false;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Copies() reads all that was recorded since the test began, so the first row's copies
        // would be counted with the second's.
        copied.clear();
        // Only the later page is filled, so it is the last filled one.
        Open(QString::fromLatin1(c.type), QStringLiteral("HC"), 40, Range(1, 40) - QSet<int>{c.filled});
        EXPECT_TRUE(CheckEmptySheets());
        EXPECT_EQ(Copies(), c.copies);
    }
}

TEST_F(EmptyPagesTest, CardsWithSeveralEmptyCardsAreAskedAbout) {
    bChangePages = false;
    // Pages 1 to 4 are filled, which makes two designed cards. The other 36 pages are the 18 empty
    // cards of the question, and with more than one design nothing is copied.
    Open(QStringLiteral("CRD7"), QStringLiteral("HC"), 40, Range(5, 40));
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_EQ(Questions(), QStringList{QStringLiteral(
                               "Empty cards|Your order has 18 cards without pictures and texts.\r\n"
                               "Empty cards are printed blank.\r\nDo you want to order the cards as they are?")});
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(EmptyPagesTest, FourPageCardsCountWholeCards) {
    AlbumSpec card;
    card.sPageType = QStringLiteral("CRD4");
    card.sCover = QStringLiteral("HC");
    // Has to come before Open(), which derives the product from the current spec. TearDown puts
    // the saved spec back.
    currentAlbumSpec = DeriveAlbumSpec(card).album;
    bChangePages = false;
    // Five cards of four pages: card 2 wholly empty, card 3 with one filled page.
    Open(QStringLiteral("CRD4"), QStringLiteral("HC"), 20, Range(5, 8) + QSet<int>{9, 10, 12});
    EXPECT_TRUE(CheckEmptySheets());
    ASSERT_EQ(Dialogs().shown.size(), 1);
    // Page 11 keeps card 3 from being empty, so card 2 alone counts. Counting by two pages would
    // give 3: pages 5 and 6, 7 and 8, 9 and 10.
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QStringLiteral("Your order has 1 cards"))) << Dialogs().shown[0].prompt.toStdString();
}

TEST_F(EmptyPagesTest, AlbumCardsCopyTheirOnlyFilledPage) {
    bRectoOnly = true;
    window.window.tabKey = QStringLiteral("tab2");
    Open(QStringLiteral("12A6R"), QStringLiteral("CRD"), 12, Range(1, 12) - QSet<int>{4});
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_EQ(Copies(), QStringList{"CopyPageToAll(4)"});
    // The check also makes the copied page the current one.
    EXPECT_EQ(iCurPage, 4);
    EXPECT_TRUE(Questions().isEmpty());

    // On the overview the two trailing pages go first, then page 4 goes onto the 10 that remain.
    window.window.tabKey = QStringLiteral("tab1");
    copied.clear();
    Open(QStringLiteral("12A6R"), QStringLiteral("CRD"), 12, Range(1, 12) - QSet<int>{4});
    EXPECT_TRUE(CheckEmptySheets());
    // Pages 5 to 12 are all empty, but removal stops at the minimum of 10.
    EXPECT_EQ(iPages, 10);
    EXPECT_EQ(sPageType, QStringLiteral("10A6R"));
    EXPECT_EQ(Copies(), QStringList{"CopyPageToAll(4)"});
    EXPECT_TRUE(Questions().isEmpty());
}

TEST_F(EmptyPagesTest, SpreadCoverAlbumsAskAboutTheCoverThenTheSpreads) {
    // Each page is one spread, so the three empty pages are the 3 in the second question. The
    // cover that Open() adds for "SP" is empty and brings up the first.
    Open(QStringLiteral("15B6_2"), QStringLiteral("SP"), 15, {2, 7, 15});
    EXPECT_TRUE(CheckEmptySheets());
    EXPECT_EQ(Questions(), (QStringList{
                               "Empty cover|The cover of your album has no pictures and no texts yet.\r\n"
                               "Do you want to order the album as it is?",
                               "Empty spreads|Your album has 3 spreads without pictures and texts.\r\n"
                               "Do you want to order the album as it is?"}));
    EXPECT_EQ(iPages, 15);   // spreads are never removed here

    Dialogs().Reset();
    Dialogs().msgBoxAnswers = {platform::vbNo};
    EXPECT_FALSE(CheckEmptySheets());
    // No at the cover question ends the check, so the question about the spreads is not reached.
    EXPECT_EQ(Dialogs().shown.size(), 1);
}

TEST_F(EmptyPagesTest, PhotoCoversAreAskedAboutWhenEveryPartIsEmpty) {
    struct CoverCase {
        const char* pageType;
        const char* cover;
        int parts;
        // The number of the one part that gets a picture; part numbers start at 1, so 0 matches
        // none.
        int filledPart;   // 0: none
        bool asked;
    };
    // One filled part out of four is enough to keep the cover question away.
    const CoverCase cases[] = {
        {"12A4", "WP", 4, 0, true},
        {"12A4", "WP", 4, 3, false},
        {"12A4", "BP", 2, 0, true},
        {"13KALA4", "WP", 4, 0, false},   // calendar parts count as filled
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.cover + " " + std::to_string(c.filledPart));
        Dialogs().Reset();
        // Sheet 5 is empty in each case, so an ordinary album always brings up the sheets question
        // too and the order of the two can be tested.
        Open(QString::fromLatin1(c.pageType), QString::fromLatin1(c.cover), 24, Sheets(5, 5));
        QString xml = QStringLiteral("<COVER>");
        for (int i = 1; i <= c.parts; ++i)
            xml += QStringLiteral("<PAGE NR=\"%1\">%2</PAGE>").arg(i).arg(QLatin1String(i == c.filledPart ? kFilled : kEmpty));
        ASSERT_TRUE(domCover.LoadXML(xml + QStringLiteral("</COVER>")));
        EXPECT_TRUE(CheckEmptySheets());
        const QStringList q = Questions();
        const bool calendar = QString::fromLatin1(c.pageType).contains(QLatin1String("KAL"));
        // The sheets question (not for calendars) comes first, the cover question last.
        ASSERT_EQ(q.size(), (calendar ? 0 : 1) + (c.asked ? 1 : 0));
        if (c.asked) { EXPECT_TRUE(q.last().startsWith(QStringLiteral("Empty cover|"))) << q.last().toStdString(); }
    }
}

} // namespace
