// The page count dialog's steps and limits with the spine update, and the copy pages dialog's
// checks, within the album and into another album checked by reopening it.
#include "editor/main_window_fixture.h"

#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "dialogs/copy_pages_rules.h"
#include "dialogs/frm_copy_pages.h"
#include "dialogs/frm_pages.h"
#include "dialogs/page_count_rules.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/page_moves.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/modal_windows.h"
#include "support/online_errors.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// Each row goes through FamilyOf and then OptionsFor. Options 0 and 2 step up, 1 and 3 step down.
// A step is offered only when its result stays within the family's range: at "39C4", 78 pages, one
// more spread gives 80 and is allowed, while the larger step up is off.
TEST(PageCountRulesTest, EnablingByFamilyAndCount) {
    struct Case {
        bool recto;
        const char *cover, *format, *type;
        // For the "SP" rows this counts two pages to a spread, except for formats ending in "_2",
        // which count one: "40C4" goes with 80, "40C4_2" with 40.
        int pages;
        std::array<bool, 4> enabled;
        // The index of the option chosen beforehand: 0 in the rows where option 0 is enabled,
        // otherwise 1, so the dialog never starts on a disabled choice here.
        int set;
    } cases[] = {
        {false, "W", "A4", "100A4", 100, {false, true, false, true}, 1},
        {false, "W", "A4", "92A4", 92, {false, true, true, true}, 1},
        {false, "W", "A5", "PRO40A5", 80, {false, true, false, true}, 1},
        {false, "W", "A5", "PRO40A5", 70, {true, true, true, true}, 0},
        {false, "W", "A4", "PROX", 292, {false, true, true, true}, 1},
        {false, "W", "A4", "PROX", 290, {true, true, true, true}, 0},
        {true, "W", "A4", "10A4", 10, {true, false, true, false}, 0},
        {true, "W", "A4", "12A4", 12, {true, false, true, true}, 0},
        {false, "N", "A4", "36A4", 36, {false, true, false, false}, 1},
        {false, "N", "A4", "12A4", 12, {true, false, false, false}, 0},
        {false, "N", "A4", "8A4", 8, {true, false, false, false}, 0},
        {false, "SP", "C5_2", "65C5_2", 65, {false, true, false, true}, 1},
        {false, "SP", "C5_2", "61C5_2", 61, {true, true, false, true}, 0},
        {false, "SP", "C4", "13C4", 26, {true, false, true, false}, 0},
        {false, "SP", "C4", "17C4", 34, {true, true, true, true}, 0},
        {false, "SP", "B3", "14B3", 28, {true, true, true, false}, 0},
        {false, "SP", "LUX6_2", "13LUX6_2", 13, {true, false, true, false}, 0},
        {false, "SP", "LUX6_2", "17LUX6_2", 17, {true, true, true, true}, 0},
        {false, "SP", "LUX4", "14LUX4", 28, {true, true, false, false}, 0},
        // The eight-class spread families stop at 40 spreads, where the catalogue's covers stop; one
        // stored above only comes down. "B3" has covers up to its 50 spreads.
        {false, "SP", "C4", "40C4", 80, {false, true, false, true}, 1},
        {false, "SP", "C4", "39C4", 78, {true, true, false, true}, 0},
        {false, "SP", "C4", "43C4", 86, {false, true, false, true}, 1},
        {false, "SP", "C4P", "40C4P", 80, {false, true, false, true}, 1},
        {false, "SP", "C3", "36C3", 72, {true, true, false, true}, 0},
        {false, "SP", "LUX6", "40LUX6", 80, {false, true, false, true}, 1},
        {false, "SP", "LUX7", "35LUX7", 70, {true, true, true, true}, 0},
        {false, "SP", "C4_2", "40C4_2", 40, {false, true, false, true}, 1},
        {false, "SP", "C4P_2", "36C4P_2", 36, {true, true, false, true}, 0},
        {false, "SP", "C3_2", "35C3_2", 35, {true, true, true, true}, 0},
        {false, "SP", "LUX6_2", "50LUX6_2", 50, {false, true, false, true}, 1},
        {false, "SP", "LUX7_2", "39LUX7_2", 39, {true, true, false, true}, 0},
        {false, "SP", "B3", "40B3", 80, {true, true, true, true}, 0},
        {false, "SP", "B3", "50B3", 100, {false, true, false, true}, 1},
        {false, "SP", "B3_2", "45B3_2", 45, {true, true, true, true}, 0},
    };
    for (const Case& c : cases) {
        const pagecount::Family f =
            pagecount::FamilyOf(c.recto, QString::fromLatin1(c.cover), QString::fromLatin1(c.format), QString::fromLatin1(c.type));
        const pagecount::Options o = pagecount::OptionsFor(f, QString::fromLatin1(c.format), c.pages);
        EXPECT_EQ(o.enabled, c.enabled) << c.format << ' ' << c.type << ' ' << c.pages;
        EXPECT_EQ(o.set, c.set) << c.format << ' ' << c.pages;
    }
    // The maxima are in pages as each format counts them, so the limit of 40 spreads reads 80 for
    // "C4" but 40 for "C4_2".
    const struct {
        const char* format;
        int max;
    } maxima[] = {{"C4", 80}, {"C4P", 80}, {"C3", 80}, {"LUX6", 80}, {"LUX7", 80}, {"C4_2", 40}, {"C4P_2", 40},
                  {"C3_2", 40}, {"LUX6_2", 40}, {"LUX7_2", 40}, {"B3", 100}, {"B3_2", 50}, {"C5", 130}, {"C6_2", 39}};
    // The type is left empty: for "SP" these limits must come from the format alone.
    for (const auto& m : maxima)
        EXPECT_EQ(pagecount::FamilyOf(false, QStringLiteral("SP"), QString::fromLatin1(m.format), {}).max, m.max) << m.format;
    EXPECT_EQ(pagecount::FamilyOf(false, QStringLiteral("SP"), QStringLiteral("C6_2"), {}).kind, pagecount::Kind::FixedCoverSpread);
    // Option 0 does not move by the same amount in each family: here its step is 4, where "C5_2"
    // grows from 15 to 16.
    EXPECT_EQ(pagecount::FamilyOf(false, QStringLiteral("SP"), QStringLiteral("LUX4_2"), {}).steps[0], 4);
}

// The order decides which message the user gets when several things are wrong: first the form of
// the source, then the form of the destination, then the source's first page and its last page
// against the album. CheckDestination comes afterwards and works on the Request that CheckSource
// filled in.
TEST(CopyPagesRulesTest, TheChecksInTheirOrder) {
    struct Case {
        const char *source, *destination;
        const char* key; // nullptr: passes
        // The number handed on with the refusal: the album's page count where a page lies outside
        // it, -1 where the text itself is malformed and there is no number to tell.
        int count;
    } cases[] = {
        {"", "4", "CopyPages1", -1},     {"3-", "4", "CopyPages1", -1},   {"-5", "4", "CopyPages1", -1},
        {"3-5-7", "4", "CopyPages1", -1}, {" 5", "4", "CopyPages1", -1},   {"3 - 5", "4", "CopyPages1", -1},
        {"3", "", "CopyPages2", -1},     {"3", "a", "CopyPages2", -1},    {"0", "4", "CopyPages3", 20},
        {"21", "4", "CopyPages3", 20},   {"32768", "4", "CopyPages3", 20}, {"3-99", "4", "CopyPages4", 20},
        {"7-3", "9", nullptr, -1},
    };
    // The source album has 20 pages here, so "21" and "0" fail on the first page, "3-99" on the
    // last, and the reversed "7-3" passes.
    for (const Case& c : cases) {
        copypages::Request r;
        const auto refusal = copypages::CheckSource(QString::fromLatin1(c.source), QString::fromLatin1(c.destination), 20, r);
        // Asserted before the refusal is read, so a wrong outcome stops the test instead of
        // comparing a key that is not there.
        ASSERT_EQ(refusal.has_value(), c.key != nullptr) << c.source;
        if (refusal) {
            EXPECT_EQ(refusal->key, QString::fromLatin1(c.key)) << c.source;
            EXPECT_EQ(refusal->count, c.count) << c.source;
        }
    }
    // One Request is reused from here on. Each CheckSource must pass and refill it before
    // CheckDestination is asked, or the second check would judge the previous input.
    copypages::Request r;
    // The leading zero matters: "04" and "4" must be compared as numbers, so that copying a page
    // onto itself is still noticed. The last argument of CheckDestination tells whether both
    // albums are the same.
    ASSERT_FALSE(copypages::CheckSource(QStringLiteral("04"), QStringLiteral("4"), 20, r));
    EXPECT_EQ(copypages::CheckDestination(r, 20, true)->key, QStringLiteral("CopyPages6"));
    EXPECT_FALSE(copypages::CheckDestination(r, 20, false)) << "another album's page 4 is allowed";
    // Four pages starting at 18 would end on 21, one beyond the album, although 18 itself exists.
    // The refusal carries the limit of 20.
    ASSERT_FALSE(copypages::CheckSource(QStringLiteral("15-18"), QStringLiteral("18"), 20, r));
    EXPECT_EQ(copypages::CheckDestination(r, 20, true)->count, 20);
    // 32768 is one more than a 16-bit page number can hold, and the copy functions take int16_t.
    // It must be refused as out of range, not wrap to a negative page.
    ASSERT_FALSE(copypages::CheckSource(QStringLiteral("3"), QStringLiteral("32768"), 20, r));
    EXPECT_EQ(copypages::CheckDestination(r, 20, false)->key, QStringLiteral("CopyPages5"));
    // A destination album without pages refuses too and reports 0, using the Request left from the
    // check above.
    EXPECT_EQ(copypages::CheckDestination(r, 0, false)->count, 0);
    EXPECT_EQ(copypages::Ordered(QStringLiteral("7-3")), QStringLiteral("3-7"));
    // The ends are swapped by value and keep their digits as typed. Compared as text, "07" would
    // sort before "3" and the range would stay reversed.
    EXPECT_EQ(copypages::Ordered(QStringLiteral("07-3")), QStringLiteral("3-07"));
    EXPECT_EQ(copypages::Ordered(QStringLiteral("3-7")), QStringLiteral("3-7"));
}

// Runs the dialogs against a real main window with the message boxes recorded. A test queues its
// answers first, works the dialog, then compares the album globals, the document, the files on
// disk and the errors gathered by the fixture.
class PageDialogsTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The dialogs' own sections of the shipped file.
        addShippedSections({"[frmCopyPages]", "[frmPages]"}, "sCoverChanged=The cover changed.");
        // The recorder is shared between tests, so boxes or unused answers of an earlier test must
        // not be counted here.
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        // Cleared before the base class takes the window down, the reverse of the order in SetUp.
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }
    // Page numbers start at 1 and child positions at 0. This holds only while the PAGE elements
    // stand first under the root, with COVER after them. The node is looked up in the open
    // document at each call, so it also fits after an undo or a copy.
    static pugi::xml_node page(int n) { return ChildAt(domAlbum.documentElement(), n - 1); }
    static QString textOf(const pugi::xml_node& p) { return platform::NodeText(p.child("TEXT")); }
};

// Going from 15 to 16 spreads crosses a border between spine classes, so a single OK must change
// the page count, the class, the cover's size and the stored COVER number together, and tell the
// user.
TEST_F(PageDialogsTest, SpreadAlbumGrowsIntoTheNextSpineClass) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Spread"), writeAlbum(QStringLiteral("Spread"), QStringLiteral("15C5_2"), QStringLiteral("SP"), 15)));
    ASSERT_EQ(sFormat, QStringLiteral("C5_2"));
    ASSERT_EQ(iPages, 15);
    auto& d = testsupport::Dialogs();
    frmPages& dialog = frmPages::Instance();
    // Loaded without being shown modally, so the test can press OK itself and no loop waits for an
    // answer.
    dialog.Load();
    EXPECT_TRUE(dialog.optChangePages(0).Value()) << "add one spread";
    // Taken after Load, so the comparison below measures only what OK adds to the undo stack.
    const int stack = iStack;
    dialog.cmdOK_Click();
    EXPECT_EQ(iPages, 16);
    EXPECT_EQ(iStack, stack + 1);
    ASSERT_FALSE(d.shown.isEmpty());
    EXPECT_EQ(d.shown.back().prompt, QStringLiteral("The cover changed."));
    EXPECT_EQ(iSpineClass, 2);
    EXPECT_EQ(iOuterCoverWidthMM, 438);
    EXPECT_EQ(lOuterCoverWidth, 16126);
    // The class is kept in the document as well, on the last child of the root. If only the global
    // changed, the next open would bring the old class back.
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().last_child(), "NR"), QStringLiteral("2"));
    EXPECT_FALSE(dialog.IsLoaded());
    (void)main;
    // Each error the fixture gathered becomes a failure of its own with its number and place,
    // which says more than a failed count would.
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// Albums made when the eight-class families were offered up to 50 spreads carry classes 9 to 12, for
// which the catalogue has no cover sheet: they open with the class-8 sheet (628 x 214 mm, 23142 x 7886
// units, a 26 mm spine for "C4"), said once per open; the page count only comes down from there, and
// undo and redo of that change never leave the cover without a size.
TEST_F(PageDialogsTest, AnAlbumStoredBeyondTheSizedSpineClassesOpensWithTheLastSizedCover) {
    // The user is told in a box, also while the print service answers and the report goes there.
    addShippedSections({}, "sCoverUnsized=Saved for more spreads than the cover has; shown as for %1.");
    // Reports that go to the service are put into the same list, so the checks below can count
    // them for each open.
    testsupport::OnlineErrors online([this](const platform::ErrObject& e, const QString& location) { errors.push_back({e.Number, location}); });
    frmVendaro& main = loadSized();
    auto& d = testsupport::Dialogs();
    // Counts boxes with both the right text and the right icon, and wants exactly one: neither
    // silence nor a repeat during the same open passes.
    const auto toldOnce = [&] {
        int told = 0;
        // The mask 0x70 cuts the icon out of the style. The icons are values, not separate bits:
        // vbExclamation is 0x30 and contains vbCritical's 0x10, so the masked value has to be
        // compared as a whole.
        for (const auto& box : d.shown)
            if (box.prompt == QStringLiteral("Saved for more spreads than the cover has; shown as for 40.") &&
                (box.style & 0x70) == platform::vbExclamation)
                ++told;
        return told == 1;
    };
    // Writes an album by hand, since the page count dialog no longer steps up to these sizes, and
    // opens it. "C4" has two pages to a spread, so 43 spreads make 86 PAGE elements. COVER comes
    // last because the checks read it as the root's last child.
    const auto openStored = [&](int spreads, int spineClass) {
        const QString name = QStringLiteral("Wide");
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray::number(spreads) + "C4\" COVER=\"SP\" VERSION=\"3.7v\">";
        for (int p = 1; p <= 2 * spreads; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        xml += "<COVER NR=\"" + QByteArray::number(spineClass) + "\"/></ALBUM>";
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        // Through the Open command and its file dialog, as the user opens it.
        d.Reset();
        // Queued before the click, because the file dialog asks for its answer while the command
        // is still running.
        d.textAnswers.push_back(folder + u'/' + name + QStringLiteral(".aml"));
        // After this the list holds only what the coming open reports, which lets the loop below
        // expect exactly one error each time.
        errors.clear();
        main.Menu(QStringLiteral("mnuOpen"))->Click();
    };
    // The same five values are expected after opening, removing, undoing and redoing, so `when`
    // names the step that failed.
    const auto expectClassEightCover = [](const char* when) {
        EXPECT_EQ(iOuterCoverWidthMM, 628) << when;
        EXPECT_EQ(iOuterCoverHeightMM, 214) << when;
        EXPECT_EQ(lOuterCoverWidth, 23142) << when;
        EXPECT_EQ(lOuterCoverHeight, 7886) << when;
        EXPECT_EQ(GetSpineWidth(), 26) << when;
    };
    // One stored album for each class from 9 to 12, all of them past the last class with a cover
    // sheet.
    const struct {
        int spreads, spineClass;
    } stored[] = {{43, 9}, {45, 10}, {48, 11}, {50, 12}};
    for (const auto& a : stored) {
        SCOPED_TRACE(a.spineClass);
        openStored(a.spreads, a.spineClass);
        ASSERT_EQ(sPageType, QString::number(a.spreads) + QStringLiteral("C4"));
        ASSERT_EQ(iPages, 2 * a.spreads);
        EXPECT_EQ(iSpineClass, a.spineClass) << "the stored class stays";
        expectClassEightCover("opened");
        EXPECT_TRUE(toldOnce());
        // The missing size is still reported as a subscript error from SetCoverDimensions,
        // although the open goes on with the substitute sheet. A second entry would mean the size
        // was looked up and reported again.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].number, platform::errSubscript);
        EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:SetCoverDimensions"));
        // The substitute is for display only: neither the class in the document nor the saved flag
        // may change because an album was opened.
        EXPECT_EQ(platform::Attr(domAlbum.documentElement().last_child(), "NR"), QString::number(a.spineClass));
        EXPECT_TRUE(bSaved) << "nothing was rewritten";
    }
    EXPECT_EQ(online.Reports(), 4) << "each open's report went to the service";

    // Opened afresh for the change of pages. Its own report is then dropped, so that the last loop
    // of the test sees only errors raised after the open.
    openStored(43, 9);
    errors.clear();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuChangePages"))->Enabled());
    // Filled inside the modal callback and compared afterwards. It starts all false, so the
    // comparison also fails if the dialog never came up.
    std::array<bool, 4> enabled{};
    testsupport::AnswerModal([&](platform::Form& f) {
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            for (int i = 0; i < 4; ++i) enabled[i] = pages->optChangePages(i).Enabled();
            // The button is set and its click handler called as well, so the choice has taken
            // effect before OK reads it.
            pages->optChangePages(3).SetValue(true);
            pages->optChangePages_Click(3);
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages"))->Click();
    // Removes the handler, which refers to local variables of this test and must not be left to
    // answer a later dialog.
    testsupport::AnswerModal({});
    EXPECT_EQ(enabled, (std::array<bool, 4>{false, true, false, true})) << "86 pages: no step up";
    // Five spreads are ten pages, 86 - 10 = 76. The 38 spreads left belong to class 8, so the
    // stored class and the sheet shown agree again.
    ASSERT_EQ(iPages, 76) << "five spreads removed";
    EXPECT_EQ(iSpineClass, 8);
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().last_child(), "NR"), QStringLiteral("8"));
    expectClassEightCover("removed");

    main.mnuUndo_Click();
    ASSERT_EQ(iPages, 86);
    // Undo brings class 9 back, and with it the case that has no size of its own. The cover must
    // get the class-8 sheet again and not keep a zero or stale size.
    EXPECT_EQ(iSpineClass, 9) << "the restored document's class";
    expectClassEightCover("undone");
    main.mnuRedo_Click();
    ASSERT_EQ(iPages, 76);
    EXPECT_EQ(iSpineClass, 8);
    expectClassEightCover("redone");
    // Back to class 9 before the cover tab is chosen, so the view is built from the substituted
    // size and not from a real class-8 album.
    main.mnuUndo_Click();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    EXPECT_EQ(lCoverWidth, 23142) << "the cover shown";
    EXPECT_EQ(lCoverHeight, 7886);
    EXPECT_EQ(iCoverWidthMM, 628);
    // The spine guides stand 26 of the sheet's 628 mm apart about the middle of the 933-pixel overlay
    // (466.5 -/+ 19.315), not both on the middle line.
    EXPECT_NEAR(main.linLine(5).X1(), 447.185, 0.01);
    EXPECT_NEAR(main.linLine(6).X1(), 485.815, 0.01);
    for (const auto& e : errors) ADD_FAILURE() << "reported once, at the open: " << e.number << ' ' << e.location.toStdString();
}

// The range is copied page by page from its start, and each copy reads what the one before has
// written: 3 goes onto 4, the new 4 onto 5, the new 5 onto 6. All of them end as page 3.
// Collecting the sources first would give another result.
TEST_F(PageDialogsTest, ARangeOntoTheNextPageCopiesItsFirstPageThreeTimes) {
    loadSized();
    ASSERT_TRUE(open(QStringLiteral("Book"), writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8)));
    auto& d = testsupport::Dialogs();
    frmCopyPages& dialog = frmCopyPages::Instance();
    // Copies within the open album go through this function. It is set here because the test loads
    // the dialog directly and not through a menu command.
    dialog.copyInAlbum = [](int16_t a, int16_t b) { modVendaroExtra::PageCopy(a, b); };
    dialog.Load();
    dialog.txtSource->SetText(QStringLiteral("5-3"));
    dialog.txtDestination->SetText(QStringLiteral("4"));
    // The first OK is answered with No: the range is put in order, but nothing is copied and the
    // dialog stays for another try.
    d.msgBoxAnswers = {platform::vbNo};
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.txtSource->Text(), QStringLiteral("3-5")) << "shown in order, also after a No";
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(textOf(page(4)), QStringLiteral("Page 4"));
    // Read after the refused attempt, so that only the confirmed copy counts toward the single
    // undo step.
    const int stack = iStack;
    d.msgBoxAnswers = {platform::vbYes};
    dialog.cmdOK_Click();
    for (int p : {3, 4, 5, 6}) EXPECT_EQ(textOf(page(p)), QStringLiteral("Page 3")) << p;
    EXPECT_EQ(textOf(page(7)), QStringLiteral("Page 7"));
    EXPECT_EQ(iStack, stack + 1) << "one undo step";
    EXPECT_FALSE(bSaved);
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// The target already has a picture under the name the source uses, so the copy has to find another
// name, store it in the copied page and leave the existing file alone.
TEST_F(PageDialogsTest, ACopyIntoAnotherAlbumIsThereWhenItIsReopened) {
    loadSized();
    const QString otherPath = writeAlbum(QStringLiteral("Other"), QStringLiteral("24A4"), QStringLiteral("W"), 6);
    const QString otherFolder = sAlbumsRoot + QStringLiteral("Other");
    writeFile(platform::NativePath(otherFolder + QStringLiteral("/_5.jpg")), "taken");
    // Two bitmaps for the target page: the copy must remove "3.bmp", whose picture of the page is
    // out of date, but leave "3_.bmp" in place.
    writeFile(platform::NativePath(otherFolder + QStringLiteral("/3.bmp")), "old bitmap");
    writeFile(platform::NativePath(otherFolder + QStringLiteral("/3_.bmp")), "working bitmap");
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8);
    ASSERT_TRUE(open(QStringLiteral("Book"), path));
    writeFile(platform::NativePath(sAlbumsRoot + QStringLiteral("Book/_5.jpg")), "picture five");
    // Added to the open document only and never saved, so the copy must take the page from memory
    // and not from the album's file.
    platform::SetAttr(page(2).append_child("PICTURE"), "FILE", QStringLiteral("_5.jpg"));
    platform::SetAttr(page(2).child("PICTURE"), "SOURCE", QStringLiteral("C:\\five.jpg"));
    // Taken after the picture was added, so any difference later comes from the copy.
    const std::string before = domAlbum.xml().toStdString();
    const int stack = iStack;

    auto& d = testsupport::Dialogs();
    frmCopyPages& dialog = frmCopyPages::Instance();
    dialog.Load();
    dialog.txtSource->SetText(QStringLiteral("2"));
    dialog.txtDestination->SetText(QStringLiteral("3"));
    dialog.txtOtherAlbum->SetText(otherPath);
    d.msgBoxAnswers = {platform::vbYes};
    dialog.cmdOK_Click();
    EXPECT_EQ(domAlbum.xml().toStdString(), before) << "the open album is only read";
    EXPECT_EQ(iStack, stack);

    // Read again from disk into a separate document, which shows what was really written. Index 2
    // is page 3.
    platform::XmlDocument reopened;
    ASSERT_TRUE(reopened.Load(otherPath));
    const pugi::xml_node copied = ChildAt(reopened.documentElement(), 2);
    EXPECT_EQ(platform::NodeText(copied.child("TEXT")), QStringLiteral("Page 2"));
    EXPECT_EQ(platform::Attr(copied.child("PICTURE"), "FILE"), QStringLiteral("_6.jpg")) << "a free name there";
    // Compared by content: a renamed reference with no file behind it, or one holding "taken",
    // would fail.
    EXPECT_EQ(platform::ReadFileBytes(otherFolder + QStringLiteral("/_6.jpg")), QByteArray("picture five"));
    EXPECT_EQ(platform::Attr(reopened.documentElement(), "PICCOUNT"), QStringLiteral("1"));
    EXPECT_TRUE(platform::FileExists(otherPath + QStringLiteral(".bak")));
    EXPECT_FALSE(platform::FileExists(otherFolder + QStringLiteral("/3.bmp")));
    EXPECT_TRUE(platform::FileExists(otherFolder + QStringLiteral("/3_.bmp")));
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// A range into another album: the other album is backed up as it was before the command and written
// once, with every page of the range.
TEST_F(PageDialogsTest, ARangeIntoAnotherAlbumIsBackedUpOnceAndWrittenOnce) {
    loadSized();
    const QString otherPath = writeAlbum(QStringLiteral("Other"), QStringLiteral("24A4"), QStringLiteral("W"), 6);
    const QString otherFolder = sAlbumsRoot + QStringLiteral("Other");
    // Pages 3 and 5 are the two ends of the target range, page 6 the first one beyond it, so a
    // range off by one at its end shows up.
    for (const char* bitmap : {"/3.bmp", "/5.bmp", "/6.bmp"}) writeFile(platform::NativePath(otherFolder + QLatin1String(bitmap)), "old");
    const QByteArray otherBefore = platform::ReadFileBytes(otherPath);
    ASSERT_TRUE(open(QStringLiteral("Book"), writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8)));

    int writes = 0;
    // Used here as a counter: returning false lets every step go ahead. A rename onto the target
    // marks one finished write, and the backup is not counted because its name ends in ".bak".
    const testsupport::FailingWrites counted([&](platform::SafeFileStep step, const QString& target) {
        if (step == platform::SafeFileStep::Rename && target.endsWith(QStringLiteral("Other.aml"))) ++writes;
        return false;
    });
    frmCopyPages& dialog = frmCopyPages::Instance();
    dialog.Load();
    dialog.txtSource->SetText(QStringLiteral("2-4"));
    dialog.txtDestination->SetText(QStringLiteral("3"));
    dialog.txtOtherAlbum->SetText(otherPath);
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    dialog.cmdOK_Click();

    EXPECT_EQ(writes, 1);
    // A backup made again for each page would already hold the first copied pages, so it must
    // equal the bytes read before the command.
    EXPECT_EQ(platform::ReadFileBytes(otherPath + QStringLiteral(".bak")), otherBefore) << "as it was before the command";
    platform::XmlDocument reopened;
    ASSERT_TRUE(reopened.Load(otherPath));
    QStringList texts;
    for (const pugi::xml_node p : reopened.documentElement().children(xmlel::PAGE)) texts << platform::NodeText(p.child("TEXT"));
    // Pages 2, 3 and 4 land on 3, 4 and 5 unchanged. The source is a different album, so nothing
    // read has been overwritten, unlike a range overlapping itself within one album.
    EXPECT_EQ(texts, (QStringList{"Page 1", "Page 2", "Page 2", "Page 3", "Page 4", "Page 6"}));
    EXPECT_FALSE(platform::FileExists(otherFolder + QStringLiteral("/3.bmp")));
    EXPECT_FALSE(platform::FileExists(otherFolder + QStringLiteral("/5.bmp")));
    EXPECT_TRUE(platform::FileExists(otherFolder + QStringLiteral("/6.bmp"))) << "a page the range did not reach";
    EXPECT_FALSE(dialog.IsLoaded());
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// A backup that cannot be made (a folder stands at its name) leaves the other album as it was: no
// page copied, no picture file brought into its folder, the user told, the window still open.
TEST_F(PageDialogsTest, AFailedBackupOfTheOtherAlbumWritesNothing) {
    loadSized();
    const QString otherPath = writeAlbum(QStringLiteral("Other"), QStringLiteral("24A4"), QStringLiteral("W"), 6);
    const QString otherFolder = sAlbumsRoot + QStringLiteral("Other");
    writeFile(platform::NativePath(otherFolder + QStringLiteral("/3.bmp")), "old");
    // A folder at the backup's name makes the copy fail without needing file permissions.
    ASSERT_TRUE(QDir().mkpath(platform::NativePath(otherPath + QStringLiteral(".bak"))));
    const QByteArray otherBefore = platform::ReadFileBytes(otherPath);
    // Listed after the blocking folder was made, so that folder is part of both lists and only new
    // or removed files make a difference.
    const QStringList filesBefore = QDir(platform::NativePath(otherFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ASSERT_TRUE(open(QStringLiteral("Book"), writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8)));
    writeFile(platform::NativePath(sAlbumsRoot + QStringLiteral("Book/_5.jpg")), "picture five");
    // The first page of the range has a picture, so a picture copied before the backup was secured
    // would appear as an extra file.
    platform::SetAttr(page(2).append_child("PICTURE"), "FILE", QStringLiteral("_5.jpg"));

    auto& d = testsupport::Dialogs();
    frmCopyPages& dialog = frmCopyPages::Instance();
    dialog.Load();
    dialog.txtSource->SetText(QStringLiteral("2-4"));
    dialog.txtDestination->SetText(QStringLiteral("3"));
    dialog.txtOtherAlbum->SetText(otherPath);
    d.msgBoxAnswers = {platform::vbYes};
    dialog.cmdOK_Click();

    EXPECT_EQ(platform::ReadFileBytes(otherPath), otherBefore);
    EXPECT_EQ(QDir(platform::NativePath(otherFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    ASSERT_EQ(d.shown.size(), 2) << "the question, then the failure";
    EXPECT_EQ(d.shown[1].prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("SaveBackup")) + platform::vbCrLf +
                                     platform::ShownPath(otherPath));
    // The style also holds the buttons, so only the bits of the icon are tested.
    EXPECT_EQ(d.shown[1].style & platform::vbCritical, platform::vbCritical);
    EXPECT_TRUE(dialog.IsLoaded()) << "back to the input, as after a failed load";
    ASSERT_EQ(errors.size(), 1u) << "the failed copy is reported";
    EXPECT_EQ(errors[0].location, QStringLiteral("frmCopyPages:PageCopy2"));
    errors.clear();
    // The dialog is a single shared instance and stays loaded after the failure. It is closed here
    // so that the next test starts with a fresh one.
    dialog.Unload();
}

// Two cases in one dialog: an album of another format is refused before any question is asked, and
// a differently written path to the open album must be recognised as that album.
TEST_F(PageDialogsTest, AnotherFormatIsRefusedAndTheOwnFileInAnotherSpellingCopiesWithin) {
    loadSized();
    const QString otherPath = writeAlbum(QStringLiteral("Cards"), QStringLiteral("24A5"), QStringLiteral("W"), 6);
    const std::string otherBefore = platform::ReadFileBytes(otherPath).toStdString();
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8);
    ASSERT_TRUE(open(QStringLiteral("Book"), path));
    auto& d = testsupport::Dialogs();
    frmCopyPages& dialog = frmCopyPages::Instance();
    dialog.copyInAlbum = [](int16_t a, int16_t b) { modVendaroExtra::PageCopy(a, b); };
    dialog.Load();
    dialog.txtSource->SetText(QStringLiteral("2"));
    dialog.txtDestination->SetText(QStringLiteral("3"));
    dialog.txtOtherAlbum->SetText(otherPath);
    // No answer is queued, because the refusal has to come before the confirmation. The single box
    // checked below proves it.
    dialog.cmdOK_Click();
    ASSERT_EQ(d.shown.size(), 1);
    EXPECT_EQ(d.shown[0].prompt, GetFromINI(QStringLiteral("frmCopyPages"), QStringLiteral("OtherFormat")));
    EXPECT_EQ(platform::ReadFileBytes(otherPath).toStdString(), otherBefore);

    // The open album's own file named through its folder's "." is the open album.
    dialog.txtOtherAlbum->SetText(sAlbumsRoot + QStringLiteral("Book/./Book.aml"));
    // If the path were taken for another album, the copy would go to the file and the open
    // document would keep its "Page 3".
    d.msgBoxAnswers = {platform::vbYes};
    dialog.cmdOK_Click();
    EXPECT_EQ(textOf(page(3)), QStringLiteral("Page 2"));
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// The popup has its own menu item, and it must lead to the same dialog as the item whose enabled
// state is checked first.
TEST_F(PageDialogsTest, ThePopupItemOpensTheDialogWhoseOkAddsTheSheets) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Book"), writeAlbum(QStringLiteral("Book"), QStringLiteral("10A4"), QStringLiteral("W"), 20)));
    ASSERT_TRUE(bChangePages);
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuChangePages"))->Enabled());
    // Stays empty if no dialog opens, so the check of the name below fails and does not pass
    // unnoticed.
    QString shown;
    testsupport::AnswerModal([&](platform::Form& f) {
        shown = f.Name();
        if (auto* pages = dynamic_cast<frmPages*>(&f)) {
            EXPECT_FALSE(pages->optChangePages(1).Enabled()) << "20 pages: no removal";
            pages->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuChangePages2"))->Click();
    testsupport::AnswerModal({});
    EXPECT_EQ(shown, QStringLiteral("frmPages"));
    // OK is pressed on the choice made beforehand. A sheet has two pages here, so five sheets turn
    // 20 pages into 30.
    EXPECT_EQ(iPages, 30) << "five sheets added";
    main.mnuUndo_Click();
    EXPECT_EQ(iPages, 20) << "one undo step";
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
    errors.clear();
}

// The dialog has to take its source from the current page when opened from the menu. The test
// fills in only the destination.
TEST_F(PageDialogsTest, TheStripsCopyItemOpensTheDialogOnTheCurrentPage) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Book"), writeAlbum(QStringLiteral("Book"), QStringLiteral("24A4"), QStringLiteral("W"), 8)));
    iCurPage = 6;
    // Queued before the menu click, since the confirmation appears while the modal dialog is still
    // being worked.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    QString source;
    testsupport::AnswerModal([&](platform::Form& f) {
        if (auto* copy = dynamic_cast<frmCopyPages*>(&f)) {
            source = copy->txtSource->Text();
            copy->txtDestination->SetText(QStringLiteral("1"));
            copy->cmdOK_Click();
        }
    });
    main.Menu(QStringLiteral("mnuCopyPageDifPos"))->Click();
    testsupport::AnswerModal({});
    EXPECT_EQ(source, QStringLiteral("6")) << "the current page is the source";
    // Copying backwards, from page 6 to page 1, also shows that the menu command has connected the
    // dialog to the copy within the album, which this test does not do itself.
    EXPECT_EQ(textOf(page(1)), QStringLiteral("Page 6"));
    EXPECT_FALSE(frmCopyPages::Instance().IsLoaded());
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

} // namespace
