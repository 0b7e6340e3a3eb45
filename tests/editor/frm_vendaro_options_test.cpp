// The album-wide commands of the main window: the printing-mode switch with its code rule, limits and
// frame moves, the view toggles and the pane position, the background command's views, the web pages.
#include "main_window_fixture.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/pages/page_margins.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"

#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;
using Refusal = frmVendaro::PrintingRefusal;

// --- the code rule and the limits, alone ---------------------------------------------------------

TEST(PrintingPageTypeTest, TheCodeForTheOtherModeFollowsItsFamily) {
    // A trailing R, placed before PRO if there is one, marks a code whose count is in pages;
    // without it the count is in sheets of two pages. So 40A4R loses its R and halves to 20A4, and
    // 20A4PRO doubles and gains one to become 40A4RPRO. Halves below ten are padded: 12 gives 06.
    const struct {
        const char* code;
        bool toRectoOnly;
        const char* expected; // nullptr: the code has no form for the other mode
    } cases[] = {
        // no PRO: the count, the rest of the code, the trailing R
        {"40A4R", false, "20A4"},
        {"20A4", true, "40A4R"},
        {"25A4", true, "50A4R"},
        {"40A4PR", false, "20A4P"},
        // PRO families
        {"20A4PRO", true, "40A4RPRO"},
        {"40A4RPRO", false, "20A4PRO"},
        {"60A3PRO", true, "120A3RPRO"},
        {"120A3RPRO", false, "60A3PRO"},
        {"100LUXRPRO", false, "50LUXPRO"},
        {"75LUXPRO", true, "150LUXRPRO"},
        // a three-digit count is read whole in every family
        {"120A4RPRO", false, "60A4PRO"},
        {"100A4R", false, "50A4"},
        // short double-sided counts keep two digits, and are read back
        {"12A4R", false, "06A4"},
        {"06A4", true, "12A4R"},
        {"6A4", true, "12A4R"},
        // nothing to convert
        {"20C4PRO", true, nullptr},
        {"40C4RPRO", false, nullptr},
        {"A4R", false, nullptr},
        {"15A4R", false, nullptr}, // an odd count has no half
        {"20A4", false, nullptr},  // no trailing R to take off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<QString> got = frmVendaro::PrintingPageType(QString::fromLatin1(c.code), c.toRectoOnly);
        if (c.expected) {
            // The result is dereferenced on the next line, which an empty optional does not allow,
            // so a missing code ends the test here.
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, QString::fromLatin1(c.expected));
        } else {
            // The streamed text is evaluated only when the check fails, and then the optional
            // holds a value, so the dereference is valid.
            EXPECT_FALSE(got.has_value()) << got->toStdString();
        }
    }
}

TEST(PrintingLimitTest, PagesThatCannotTakeTheOtherModeAreRefused) {
    // The first flag is the album's present mode. One-sided albums need an even page count other
    // than 10 to change. Two-sided ones meet a page maximum, tested on both sides of the limit: 50
    // and 52 for A4, 80 and 82 for A4 PRO, 150 and 152 for LUX, 40 and 42 for A5. The cover
    // matters too: 42 pages of A4 pass with H but not with P, and 42 of A4P pass with WP but not
    // with H.
    const struct {
        bool rectoOnly;
        int pages;
        const char* code;
        const char* format;
        const char* cover;
        Refusal expected;
    } cases[] = {
        {true, 11, "11A4R", "A4", "WP", Refusal::OddPages},
        {true, 10, "10A4R", "A4", "WP", Refusal::TenPages},
        {true, 12, "12A4R", "A4", "WP", Refusal::None},
        {true, 200, "200A3RPRO", "A3", "WP", Refusal::None},
        {false, 50, "25A4", "A4", "WP", Refusal::None},
        {false, 52, "26A4", "A4", "WP", Refusal::TooManyPages},
        {false, 80, "40A4PRO", "A4", "WP", Refusal::None},
        {false, 82, "41A4PRO", "A4", "WP", Refusal::TooManyPages},
        {false, 150, "75LUXPRO", "LUX", "WP", Refusal::None},
        {false, 152, "76LUXPRO", "LUX", "WP", Refusal::TooManyPages},
        {false, 40, "20A5", "A5", "WP", Refusal::None},
        {false, 42, "21A5", "A5", "WP", Refusal::TooManyPages},
        {false, 42, "21A4", "A4", "P", Refusal::TooManyPages},
        {false, 42, "21A4P", "A4P", "H", Refusal::TooManyPages},
        {false, 42, "21A4P", "A4P", "WP", Refusal::None},
        {false, 42, "21A4", "A4", "H", Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.pages));
        EXPECT_EQ(frmVendaro::PrintingLimit(c.rectoOnly, c.pages, QString::fromLatin1(c.code), QString::fromLatin1(c.format),
                                            QString::fromLatin1(c.cover)),
                  c.expected);
    }
}

// --- the commands on the window ------------------------------------------------------------------

class FrmVendaroOptionsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Snap and grid size are globals that the cover test overwrites; they are kept here and
        // put back in TearDown.
        savedSnap = bSnap2Grid;
        savedGrid = iGridSize;
    }
    void TearDown() override {
        bSnap2Grid = savedSnap;
        iGridSize = savedGrid;
        bAllBackgrounds = false;
        // The toggle test asserts that all three flags start as true, so a test that stopped
        // half-way must not leave one off.
        bThumbnails = bStyles = bToolbar = true;
        sSiteURL.clear();
        // A switched album is changed: closing the window must not stop at the save question.
        bSaved = true;
        MainWindowTest::TearDown();
    }

    // The product values of a code before its album exists, so that frames can be placed against
    // the binding margin.
    static void albumSpecsOf(const char* code, const char* cover) {
        // SetAlbumSpecs takes no arguments and works from these globals, so they are filled first.
        // The tests then read lBindingMargin and lPageWidth to place frames exactly at a limit,
        // before openAlbum writes the album.
        sPageType = QString::fromLatin1(code);
        sCover = QString::fromLatin1(cover);
        sOrientation.clear();
        SetAlbumSpecs();
    }
    static QByteArray el(const char* name, int left, int width = 100) {
        // TEXT, FIXED_TEXT and MOVABLE_TEXT all contain the word and get a body; picture and
        // clipart elements stay empty.
        const QByteArray text = QByteArray(name).contains("TEXT") ? "words" : "";
        return "<" + QByteArray(name) + " LEFT=\"" + QByteArray::number(left) + "\" TOP=\"40\" WIDTH=\"" +
               QByteArray::number(width) + "\" HEIGHT=\"60\">" + text + "</" + name + ">";
    }
    // An album whose pages hold the given children (pages not named are empty).
    frmVendaro& openAlbum(const char* code, const char* cover, int pages, const std::map<int, QByteArray>& children = {}) {
        // The window is loaded before the album is written and opened. Pages are numbered from 1
        // to the given count, and an entry of children beyond that count is not written.
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(code) + "\" COVER=\"" + QByteArray(cover) + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p) {
            const auto it = children.find(p);
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">" + (it == children.end() ? QByteArray() : it->second) + "</PAGE>";
        }
        // The SP cover is an element of the album itself, placed after the last page. Its child
        // index therefore equals the page count, which the paper colour test uses to find it.
        if (QByteArray(cover) == "SP") xml += "<COVER NR=\"1\"/>";
        xml += "</ALBUM>";
        const QString folder = sAlbumsRoot + QStringLiteral("Book");
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + QStringLiteral("/Book.aml")), xml);
        // WP and BP covers live in a document of their own beside the album, with four and two
        // parts; for other covers no such file is written.
        if (const int parts = QByteArray(cover) == "WP" ? 4 : QByteArray(cover) == "BP" ? 2 : 0) {
            QByteArray doc = "<COVER>";
            for (int c = 1; c <= parts; ++c) doc += "<PAGE NR=\"" + QByteArray::number(c) + "\"/>";
            writeFile(platform::NativePath(folder + QStringLiteral("/Book.cml")), doc + "</COVER>");
        }
        EXPECT_TRUE(open(QStringLiteral("Book"), folder + QStringLiteral("/Book.aml")));
        // What opening reported or showed is dropped, so the tests count only the errors and
        // message boxes of their own commands.
        errors.clear();
        Dialogs().Reset();
        return main;
    }
    static pugi::xml_node page(int nr) {
        for (pugi::xml_node p : domAlbum.documentElement().children("PAGE"))
            if (platform::Attr(p, "NR") == QString::number(nr)) return p;
        // An unknown number gives a null node. Its children are an empty range in pugixml, so
        // lefts() then returns an empty list.
        return {};
    }
    // The LEFT of each child of a page, in order.
    static QList<int> lefts(int nr) {
        QList<int> out;
        for (pugi::xml_node e : page(nr).children()) out << platform::Attr(e, "LEFT").toInt();
        return out;
    }
    static QString pageType() { return platform::Attr(domAlbum.documentElement(), "PAGETYPE"); }
    static QList<int> shifted(QList<int> values, int by, int count) {
        // Only the first count values move, so the frames expected to shift must come first on the
        // page. The count must not exceed the list's size, since indexing does not extend it.
        for (int i = 0; i < count; ++i) values[i] += by;
        return values;
    }
    QString setting(const char* key) const {
        return platform::GetSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QString::fromLatin1(key));
    }
    static QString text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }
    static QString strip(frmVendaro& main, int pages) {
        QStringList out;
        for (int n = 1; n <= pages; ++n) out << main.optPage(n).Caption();
        return out.join(u',');
    }

    bool savedSnap = false;
    int savedGrid = 10;
};

TEST_F(FrmVendaroOptionsTest, ToOneSidedTheEvenPagesWithAClearMarginMoveTheirFramesRight) {
    // 12A4 counts sheets, so the album has 24 pages and becomes 24A4R. Even pages have their
    // binding margin at the right edge while both sides are printed and at the left edge
    // afterwards, hence the move by one margin width.
    albumSpecsOf("12A4", "WP");
    const int m = lBindingMargin, W = lPageWidth;
    // With a margin of 0 a moved frame and an unmoved one would have the same LEFT, and the checks
    // below would prove nothing.
    ASSERT_GT(m, 0);
    // The three movable kinds come first because shifted(page2, m, 3) expects just the first three
    // to move. MOVABLE_TEXT belongs to the group that stays, whatever its name suggests.
    const QByteArray movable = el("PICTURE", 100) + el("CLIPART", 200) + el("TEXT", 300);
    const QByteArray fixed = el("FIXED_PICTURE", m + 10) + el("FIXED_TEXT", m + 20) + el("MOVABLE_TEXT", m + 30);
    frmVendaro& main = openAlbum("12A4", "WP", 24,
                                 {{1, el("PICTURE", 5)},
                                  {2, movable + fixed},
                                  {4, el("PICTURE", W - m - 100 + 1)},   // ends one unit inside the margin
                                  {6, el("TEXT", W - m - 100)}});        // ends exactly at it
    ASSERT_FALSE(bRectoOnly);
    // The positions are read back after opening, so the later checks compare with what the loaded
    // album holds and not with the text written to the file.
    const QList<int> page2 = lefts(2), page4 = lefts(4), page6 = lefts(6);
    Dialogs().msgBoxAnswers = {platform::vbYes};

    main.Menu(QStringLiteral("mnuChangePrinting"))->Click();

    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].prompt, text("ChangePrinting1") + platform::vbCrLf + text("ChangePrinting1b"));
    EXPECT_EQ(Dialogs().shown[0].style, platform::vbYesNo);
    EXPECT_EQ(Dialogs().shown[0].title, sBrandName);
    EXPECT_TRUE(bRectoOnly);
    EXPECT_EQ(sPageType, QStringLiteral("24A4R"));
    EXPECT_EQ(pageType(), QStringLiteral("24A4R"));
    EXPECT_EQ(iPages, 24);
    // Odd pages have their binding at the left in both modes, so the frame stays even though it
    // stands at 5.
    EXPECT_EQ(lefts(1), QList<int>{5});
    EXPECT_EQ(lefts(2), shifted(page2, m, 3)) << "the fixed objects stay";
    // The picture's right edge is at W - m + 1, one unit past the limit, so the whole page is left
    // alone. On page 6 the edge is exactly W - m, which still counts as clear.
    EXPECT_EQ(lefts(4), page4);
    EXPECT_EQ(lefts(6), shifted(page6, m, 1));
    EXPECT_EQ(platform::Attr(page(2).first_child(), "WIDTH"), QStringLiteral("100"));
    EXPECT_EQ(platform::Attr(page(2).first_child(), "TOP"), QStringLiteral("40"));
    // With one side printed, the strip's captions count the unprinted backs as well: the second
    // page shows as Page 3, the third as Page 5.
    EXPECT_EQ(strip(main, 4), QStringLiteral("Page 1,Page 3,Page 5,Page 7"));
    // Code, mode and frame moves share a single undo entry, which is why one undo is enough to
    // take them all back.
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());

    // Undo brings back the code, the mode and the frames in one step.
    main.mnuUndo_Click();
    EXPECT_EQ(pageType(), QStringLiteral("12A4"));
    EXPECT_FALSE(bRectoOnly);
    EXPECT_EQ(lefts(2), page2);
    EXPECT_EQ(lefts(6), page6);
}

TEST_F(FrmVendaroOptionsTest, ToBothSidesTheEvenPagesWithAClearLeftEdgeMoveTheirFramesLeft) {
    // The reverse direction: 24 one-sided pages become 12 sheets, and even pages give up their
    // left margin. Frames move left by m, so the condition is that none of them begins before m.
    albumSpecsOf("24A4R", "WP");
    const int m = lBindingMargin;
    ASSERT_GT(m, 0);
    frmVendaro& main = openAlbum("24A4R", "WP", 24,
                                 {{2, el("PICTURE", m - 1) + el("TEXT", m + 50)},   // begins inside the margin
                                  {3, el("PICTURE", m + 5)},
                                  {4, el("PICTURE", m) + el("CLIPART", m + 50) + el("FIXED_TEXT", m + 60)}});
    ASSERT_TRUE(bRectoOnly);
    Dialogs().msgBoxAnswers = {platform::vbYes};

    main.mnuChangePrinting_Click();

    ASSERT_FALSE(Dialogs().shown.isEmpty());
    EXPECT_EQ(Dialogs().shown[0].prompt, text("ChangePrinting1") + platform::vbCrLf + text("ChangePrinting1a"));
    EXPECT_FALSE(bRectoOnly);
    EXPECT_EQ(pageType(), QStringLiteral("12A4"));
    // The picture at m - 1 would land at -1, so the page keeps all its frames, including the text
    // at m + 50 that had room to move.
    EXPECT_EQ(lefts(2), (QList<int>{m - 1, m + 50}));
    EXPECT_EQ(lefts(3), QList<int>{m + 5});
    // A frame starting exactly at m is clear and lands on 0, the one at m + 50 on 50; the fixed
    // text keeps its place.
    EXPECT_EQ(lefts(4), (QList<int>{0, 50, m + 60}));
    EXPECT_EQ(strip(main, 3), QStringLiteral("Page 1,Page 2,Page 3"));
    EXPECT_EQ(iStack, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroOptionsTest, SwitchingTwiceRestoresTheCodeTheStripAndTheMovedFrames) {
    albumSpecsOf("12A4R", "WP");
    const int m = lBindingMargin;
    frmVendaro& main = openAlbum("12A4R", "WP", 12, {{2, el("PICTURE", m + 10)}, {4, el("TEXT", m + 300)}});
    const QList<int> page2 = lefts(2), page4 = lefts(4);
    // One answer for each of the two switches, since the command asks its question every time.
    Dialogs().msgBoxAnswers = {platform::vbYes, platform::vbYes};

    main.mnuChangePrinting_Click();
    // Six sheets keep a two-digit count, which the catalogue reads back as twelve pages.
    EXPECT_EQ(pageType(), QStringLiteral("06A4"));
    EXPECT_FALSE(bRectoOnly);
    EXPECT_EQ(iPages, 12);
    // The picture goes from m + 10 to 10. The second switch adds m again, which gives back the
    // starting position.
    EXPECT_EQ(lefts(2), shifted(page2, -m, 1));

    main.mnuChangePrinting_Click();
    EXPECT_EQ(pageType(), QStringLiteral("12A4R"));
    EXPECT_TRUE(bRectoOnly);
    EXPECT_EQ(lefts(2), page2);
    EXPECT_EQ(lefts(4), page4);
    EXPECT_EQ(strip(main, 3), QStringLiteral("Page 1,Page 3,Page 5"));
    // The second switch is a change of its own and adds an entry; it does not take the first one
    // off the stack.
    EXPECT_EQ(iStack, 2);
    // Each recorded error becomes a failure with its location and number, which tells more than a
    // check for an empty list.
    for (const auto& e : errors) ADD_FAILURE() << e.location.toStdString() << " " << e.number;
}

TEST_F(FrmVendaroOptionsTest, NoOrARefusalLeavesTheAlbumAsItWas) {
    const struct {
        const char* code;
        int pages;
        int answer;
        const char* refusal; // the text keys, blank-joined; nullptr: no refusal shown
    } cases[] = {
        {"12A4", 24, platform::vbNo, nullptr},
        {"11A4R", 11, platform::vbYes, "ChangePrinting2a"},
        {"10A4R", 10, platform::vbYes, "ChangePrinting2b"},
        {"26A4", 52, platform::vbYes, "ChangePrinting2c1 ChangePrinting2c2"},
        {"20C4PRO", 40, platform::vbYes, "ChangePrinting3"}, // a PRO family with no other form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        frmVendaro& main = openAlbum(c.code, "WP", c.pages, {{2, el("PICTURE", 20)}});
        // The mode, frames and caption are taken for each row after opening, because the rows
        // differ in code and page count and are compared with their own start.
        const bool recto = bRectoOnly;
        const QList<int> page2 = lefts(2);
        const QString strip2 = main.optPage(2).Caption();
        Dialogs().msgBoxAnswers = {c.answer};

        main.mnuChangePrinting_Click();

        if (c.refusal) {
            // The question comes first even for an album that will be refused; the refusal is the
            // second box. The assertion also guards the index 1 used below.
            ASSERT_EQ(Dialogs().shown.size(), 2);
            QStringList parts;
            for (const QString& key : QString::fromLatin1(c.refusal).split(u' ')) parts << text(key.toLatin1().constData());
            // A refusal can consist of two texts: for 52 pages the prompt is both 2c texts with a
            // blank between them.
            EXPECT_EQ(Dialogs().shown[1].prompt, parts.join(u' '));
            // Two empty texts would be equal as well, so the comparison above needs this line to
            // show that a message was found.
            EXPECT_FALSE(Dialogs().shown[1].prompt.isEmpty());
            EXPECT_EQ(Dialogs().shown[1].style, platform::vbCritical);
            EXPECT_TRUE(Dialogs().shown[1].title.isEmpty());
        } else {
            EXPECT_EQ(Dialogs().shown.size(), 1);
        }
        EXPECT_EQ(pageType(), QString::fromLatin1(c.code));
        EXPECT_EQ(sPageType, QString::fromLatin1(c.code));
        EXPECT_EQ(bRectoOnly, recto);
        EXPECT_EQ(lefts(2), page2);
        EXPECT_EQ(main.optPage(2).Caption(), strip2);
        // A refused switch must leave neither an undo entry nor a changed mark, or closing the
        // window would ask to save an untouched album.
        EXPECT_EQ(iStack, 0);
        EXPECT_TRUE(bSaved);
        EXPECT_TRUE(errors.empty());
        // The window is closed after each row, so the next openAlbum loads it afresh with nothing
        // left from this album.
        main.Unload();
    }
}

// --- the margin queries --------------------------------------------------------------------------

TEST_F(FrmVendaroOptionsTest, TheMarginQueriesLookAtTheBindingSideAndAnswerTrueOnErrors) {
    // Odd pages are tested at the left edge, even pages at the right, each with a frame exactly on
    // the limit and one a unit past it. Page 2 ends at W - m and is clear; page 4 ends at W - m +
    // 1 and is not. The fixed kinds count here, although the printing switch does not move them.
    albumSpecsOf("12A4", "WP");
    const int m = lBindingMargin, W = lPageWidth;
    openAlbum("12A4", "WP", 24,
              {{1, el("PICTURE", m)},
               {3, el("FIXED_TEXT", m - 1)},
               {5, el("PICTURE", -20)},
               {2, el("TEXT", W - m - 100)},
               {4, el("FIXED_PICTURE", W - m - 99)},
               {6, el("PICTURE", 0)},
               {8, "<PICTURE TOP=\"1\" WIDTH=\"10\" HEIGHT=\"10\"/>"},
               {10, "<PICTURE LEFT=\"500\" WIDTH=\"wide\" TOP=\"1\" HEIGHT=\"10\"/>"}});
    // InRectoMargin looks at the left edge on every page, so page 6 with its picture at 0 is in
    // that margin only. Page 10 has an unreadable width, which InMargin needs for the right edge
    // and reports as an error, while InRectoMargin gets by with LEFT. Page 8 lacks LEFT and page
    // 99 does not exist, so both queries fail and answer true. Page 12 is empty and clear.
    const struct {
        int page;
        bool inMargin, inRectoMargin;
        bool error;
    } cases[] = {
        {1, false, false, false}, {3, true, true, false},  {5, true, true, false},   {2, false, false, false},
        {4, true, false, false},  {6, false, true, false}, {8, true, true, true},    {10, true, false, true},
        {12, false, false, false}, {99, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        errors.clear();
        EXPECT_EQ(modVendaroExtra::InMargin(int16_t(c.page)), c.inMargin);
        EXPECT_EQ(modVendaroExtra::InRectoMargin(int16_t(c.page)), c.inRectoMargin);
        // One flag covers both queries: on page 10 the error comes from InMargin alone.
        EXPECT_EQ(!errors.empty(), c.error);
    }
    // Printed on one side there is no binding side to keep clear; the left edge still counts.
    bRectoOnly = true;
    // Page 3 still holds its text at m - 1, so the change from true to false comes from the mode
    // and not from the frames.
    EXPECT_FALSE(modVendaroExtra::InMargin(3));
    EXPECT_TRUE(modVendaroExtra::InRectoMargin(3));
    bRectoOnly = false;
    // The mode is back to two-sided here, so the false answer below is due to the verso folder.
    // The global is emptied afterwards, as the fixture's TearDown does not touch it.
    sVersoFolder = QStringLiteral("Versos\\KAL\\");
    EXPECT_FALSE(modVendaroExtra::InMargin(3));
    sVersoFolder.clear();
}

// --- the window's layout -------------------------------------------------------------------------

TEST_F(FrmVendaroOptionsTest, EachViewToggleIsItsOwnInverseAndStoresItsText) {
    // The window is loaded first because the table takes its pane pointers from it.
    frmVendaro& main = loadSized();
    const struct {
        const char* menu;
        bool* flag;
        const char* key;
        platform::Control* pane;
    } toggles[] = {
        {"mnuThumbnails", &bThumbnails, "Thumbnails", main.picThumb},
        {"mnuStyles", &bStyles, "Styles", main.picStyles},
        {"mnuToolbar", &bToolbar, "Toolbar", main.Toolbar1},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.menu);
        ASSERT_TRUE(*t.flag);
        ASSERT_TRUE(t.pane->Visible());
        main.Menu(QString::fromLatin1(t.menu))->Click();
        // Flag, stored text and pane are checked after both clicks: a toggle that changed the flag
        // without running the layout would leave the pane visible.
        EXPECT_FALSE(*t.flag);
        EXPECT_EQ(setting(t.key), QStringLiteral("False"));
        EXPECT_FALSE(t.pane->Visible()) << "the layout ran";
        EXPECT_FALSE(main.IsBusy());
        main.Menu(QString::fromLatin1(t.menu))->Click();
        EXPECT_TRUE(*t.flag);
        EXPECT_EQ(setting(t.key), QStringLiteral("True"));
        EXPECT_TRUE(t.pane->Visible());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroOptionsTest, TheToolbarToggleGivesItsRowToThePanes) {
    frmVendaro& main = loadSized();
    // The position with the toolbar shown is the reference. Hiding the bar must give a smaller
    // top, and showing it again must give exactly this value, so repeated toggling does not make
    // the panes drift.
    const double top = main.TabStrip2->TopTwips();
    ASSERT_GT(top, 0);
    main.mnuToolbar_Click();
    EXPECT_LT(main.TabStrip2->TopTwips(), top);
    main.mnuToolbar_Click();
    EXPECT_EQ(main.TabStrip2->TopTwips(), top);
}

TEST_F(FrmVendaroOptionsTest, ThePanePositionAlternatesAndSwapsTheSplitterTips) {
    frmVendaro& main = loadSized();
    const QString tipH = sVendaro_lblResizeH_ToolTipText, tipV = sVendaro_lblResizeV_ToolTipText;
    // Equal tips would make the swap invisible, so the test stops if the two texts are the same.
    ASSERT_NE(tipH, tipV);
    ASSERT_EQ(main.iThumbPos, 0);
    const double leftBelow = main.picThumb->LeftTwips();

    main.Menu(QStringLiteral("mnuThumbsPos"))->Click();
    EXPECT_EQ(main.iThumbPos, 1);
    EXPECT_EQ(setting("ThumbPos"), QStringLiteral("1"));
    // With the pane beside the folder box the two splitters exchange their tips, and the second
    // click has to exchange them back.
    EXPECT_EQ(main.lblResizeH->ToolTipText(), tipV);
    EXPECT_EQ(main.lblResizeV->ToolTipText(), tipH);
    EXPECT_GT(main.picThumb->LeftTwips(), leftBelow) << "the pane moved beside the folder box";

    main.mnuThumbsPos_Click();
    EXPECT_EQ(main.iThumbPos, 0);
    EXPECT_EQ(setting("ThumbPos"), QStringLiteral("0"));
    EXPECT_EQ(main.lblResizeH->ToolTipText(), tipH);
    EXPECT_EQ(main.lblResizeV->ToolTipText(), tipV);
    EXPECT_EQ(main.picThumb->LeftTwips(), leftBelow);

    // Another stored value stays, and so do the tips.
    main.iThumbPos = 5;
    // The command alternates between 0 and 1 only. A value such as 5 is written back to the
    // settings unchanged.
    main.mnuThumbsPos_Click();
    EXPECT_EQ(main.iThumbPos, 5);
    EXPECT_EQ(setting("ThumbPos"), QStringLiteral("5"));
    EXPECT_EQ(main.lblResizeH->ToolTipText(), tipH);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

// --- backgrounds, borders, dialogs ---------------------------------------------------------------

TEST_F(FrmVendaroOptionsTest, TheAllAndTheOneBackgroundCommandsSetTheSharedFlag) {
    frmVendaro& main = openAlbum("12A4", "WP", 24);
    main.Menu(QStringLiteral("mnuChangeBackgrounds"))->Click();
    EXPECT_TRUE(bAllBackgrounds);
    main.Menu(QStringLiteral("mnuChngBackground"))->Click();
    EXPECT_FALSE(bAllBackgrounds) << "the page pop-up's item is the one-background command";
    // The command before has already cleared the flag; without setting it again, the next check
    // would pass even if its menu item did nothing.
    bAllBackgrounds = true;
    main.Menu(QStringLiteral("mnuChangeBackground"))->Click();
    EXPECT_FALSE(bAllBackgrounds);
    main.Menu(QStringLiteral("mnuChangeBorders"))->Click();
    EXPECT_TRUE(bAllBorders);
    // Two menu items set this flag, so it is cleared in between to make the second one prove
    // itself.
    bAllBorders = false;
    main.Menu(QStringLiteral("mnuChangeBordersTxt"))->Click();
    EXPECT_TRUE(bAllBorders);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(Dialogs().shown.isEmpty());
}

TEST_F(FrmVendaroOptionsTest, OnASpreadCoverPartTheBackgroundCommandRedrawsTheGridWithoutAnUndoEntry) {
    frmVendaro& main = openAlbum("20C6_2", "SP", 20);
    ASSERT_EQ(sFormat, QStringLiteral("C6_2"));
    // The cover parts are shown by choosing this tab, and iCurCover is read only afterwards, to
    // pick the part's canvas.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_EQ(main.SelectedTabKey(), QStringLiteral("tab3"));
    Dialogs().Reset(); // the cover view's own notes
    ASSERT_TRUE(main.frmCvr.Exists(iCurCover));
    platform::PictureBox& canvas = main.frmCvr(iCurCover);
    // Counts the pixels that differ from the top-left one, which stands for the background. A
    // plain canvas gives 0, and drawn grid marks give more.
    const auto marked = [&] {
        const QImage image = canvas.Image();
        const QRgb back = image.pixel(0, 0);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != back;
        return n;
    };
    const int stack = iStack;
    const QString before = domAlbum.xml();
    iGridSize = 10;

    bSnap2Grid = false;
    // The canvas is wiped first, so that a count of 0 afterwards means the command drew no grid
    // while snapping is off.
    canvas.Cls();
    testsupport::AnswerPickerWithEscape();
    main.mnuChangeBackground_Click();
    EXPECT_EQ(marked(), 0);

    // With snapping on the grid comes back after the picker closes, even though the colour chosen
    // is the one already there.
    bSnap2Grid = true;
    testsupport::AnswerPickerWithCell(63); // the colour offered, the part's own
    main.mnuChangeBackground_Click();
    EXPECT_GT(marked(), 0) << "the grid is drawn again";
    EXPECT_EQ(iStack, stack) << "the colour the part has already leaves no undo entry";
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

// These spreads have no background pictures: the picker sets the part's paper colour.
TEST_F(FrmVendaroOptionsTest, OnASpreadCoverPartTheBackgroundCommandSetsThePaperColourPicked) {
    frmVendaro& main = openAlbum("20C6_2", "SP", 20);
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_TRUE(main.frmCvr.Exists(iCurCover));
    // The colour is read before the command, which replaces it; it is later compared with the one
    // the picker opened with.
    const int32_t offered = main.frmCvr(iCurCover).BackColor();
    const int stack = iStack;
    testsupport::AnswerPickerWithCell(20); // pure green
    main.mnuChangeBackground_Click();
    EXPECT_EQ(oColorPicker().InitialColor(), offered);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    // Children are counted from 0, so the 20 pages take 0 to 19 and index iPages is the cover
    // element behind them.
    const pugi::xml_node cover = ChildAt(domAlbum.documentElement(), iPages);
    EXPECT_EQ(platform::Attr(cover, "PAPERCOLOR"), QStringLiteral("00FF00"));
    // The pixel is taken from the canvas image, so this checks the drawing as well as the
    // attribute in the document.
    EXPECT_EQ(main.frmCvr(iCurCover).Image().pixel(2, 2), qRgb(0, 255, 0)) << "the part shows it";
    main.mnuUndo_Click();
    EXPECT_EQ(domAlbum.xml().contains(QLatin1String("00FF00")), false);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroOptionsTest, TheSettingsAndAboutCommandsShowTheirWindows) {
    frmVendaro& main = loadSized();
    // The list collects the names of shown windows in order; it is emptied so that it holds just
    // the two opened here.
    testsupport::ModalShown().clear();
    main.Menu(QStringLiteral("mnuSettings"))->Click();
    main.Menu(QStringLiteral("mnuAbout"))->Click();
    EXPECT_EQ(testsupport::ModalShown(), (QStringList{QStringLiteral("frmSettings"), QStringLiteral("frmAbout")}));
}

// --- web pages -----------------------------------------------------------------------------------

TEST_F(FrmVendaroOptionsTest, TheWebCommandsOpenOnlyWebAddresses) {
    frmVendaro& main = loadSized();
    QFile file(dir.filePath(QStringLiteral("Text.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray ini = file.readAll();
    file.close();
    // The two addresses are inserted right behind the section's header line. The search text
    // includes its CR LF, so the header has to end that way for the insertion to happen.
    ini.replace("[modGlobal]\r\n", "[modGlobal]\r\nsURLDLStyles=https://dl.example/layouts\r\n"
                                   "sURLDLBackgrounds=file:///etc/passwd\r\n");
    writeTextFile(ini);

    const struct {
        const char* site;
        bool opens;
    } sites[] = {
        {"https://www.brenzo.example/", true},
        {"http://www.brenzo.example/en/", true},
        {"file:///C:/Windows/notepad.exe", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& s : sites) {
        SCOPED_TRACE(s.site);
        // The list of opened pages and the message boxes are emptied for each row; otherwise a
        // refused address would be judged by the page opened before it.
        opened.clear();
        Dialogs().Reset();
        sSiteURL = QString::fromLatin1(s.site);
        main.Menu(QStringLiteral("mnuSite"))->Click();
        EXPECT_EQ(opened, s.opens ? QStringList{sSiteURL} : QStringList{});
        EXPECT_EQ(Dialogs().shown.size(), s.opens ? 0 : 1) << "a refused address is told";
    }

    opened.clear();
    main.Menu(QStringLiteral("mnuDwnldStyles"))->Click();
    main.Menu(QStringLiteral("mnuDwnldBackgrounds"))->Click();
    // Both download commands ran, yet one page was opened: the backgrounds entry is a file address
    // and is refused just as the site addresses of that kind are.
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://dl.example/layouts")});
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuDwnldStyles"))->Visible());
    EXPECT_TRUE(errors.empty());
}

} // namespace
