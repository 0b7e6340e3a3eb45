// The page strip of the overview: the pop-up's entries and copy texts per product and page, the drag
// cursor over page buttons, the drops the rules refuse, and on the window: moving a page with the
// mouse, putting a layout on a page (asked first when the page has content), opening a page with a
// double click and scrolling the strip.
#include "main_window_fixture.h"

#include "app/edition.h"
#include "ui/frm_about.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "catalogue/agenda_pages.h"
#include "editor/page_moves.h"
#include "editor/pages/page_management.h"
#include "editor/page_strip.h"
#include "canvas/canvas_layering.h"
#include "canvas/vendaro_extra.h"
#include "imaging/thumbnail_folder.h"
#include "layouts/layout_library.h"
#include "platform/dialogs.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"
#include "../platform/ui_test_util.h"

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace modGlobal;
using pagestrip::Album;
using pagestrip::CopyFamily;
using pagestrip::Drop;
using pagestrip::Icon;
using pagestrip::Source;

// An agenda whose open pages are 1, 2, 5, 6, 17 and 18.
bool OpenAgendaPage(int16_t p) { return p == 1 || p == 2 || p == 5 || p == 6 || p == 17 || p == 18; }

// Builds the Album value the rule tests feed in. The defaults describe a 20-page A4 album with
// cover "N", no theme and no verso folder, so a table row spells out just the properties its rule
// depends on.
Album Product(const char* pageType, int pages = 20, bool theme = false, const char* cover = "N", const char* format = "A4",
              const char* verso = "") {
    Album a;
    a.pageType = QString::fromLatin1(pageType);
    a.cover = QString::fromLatin1(cover);
    a.format = QString::fromLatin1(format);
    a.versoFolder = QString::fromLatin1(verso);
    a.pages = pages;
    a.theme = theme;
    // Set for plain products and calendars too. The tables rely on it counting for agendas alone:
    // page 3 is closed in OpenAgendaPage, yet a layout dropped on page 3 of a "24A4" album is
    // still applied.
    a.agendaEditable = &OpenAgendaPage;
    return a;
}

// The rows pin the order in which the rules are tried as well as their results, because several
// products match more than one rule. Changing that order inside CopyFamilyFor breaks the rows that
// carry a comment about precedence.
TEST(PageStripRulesTest, CopyFamilyByProductAndPage) {
    struct Case {
        Album album;
        int page;
        CopyFamily family;
    };
    // With a verso folder odd and even pages decide: page 3 is Recto, page 4 is Verso. The
    // eight-page cards CRD4 to CRD6 go by page, so pages 5, 6, 7 and 8 give Recto, Left, Right and
    // Verso. Spread needs cover "SP" and format "A4_2" together; the last "24A4" rows change one
    // of the two and fall back to Page.
    const Case cases[] = {
        {Product("KAL", 24, false, "N", "A3", "Versos\\KAL\\"), 3, CopyFamily::Recto},
        {Product("KAL", 24, false, "N", "A3", "Versos\\KAL\\"), 4, CopyFamily::Verso},
        // A verso folder wins over the card rows.
        {Product("CRD7", 8, false, "N", "A4", "Versos\\KAL\\"), 2, CopyFamily::Verso},
        {Product("CRD4", 8), 5, CopyFamily::Recto},
        {Product("CRD5", 8), 6, CopyFamily::Left},
        {Product("CRD6", 8), 7, CopyFamily::Right},
        {Product("CRD4", 8), 8, CopyFamily::Verso},
        {Product("CRD1", 8), 1, CopyFamily::Recto},
        {Product("CRD13", 8), 2, CopyFamily::Verso},
        {Product("CRD7", 8), 1, CopyFamily::Outside},
        {Product("CRD11", 8), 2, CopyFamily::Inside},
        {Product("CRD10", 8), 1, CopyFamily::Page},
        {Product("CRD10", 8), 2, CopyFamily::Page},
        {Product("CRD10", 8, false, "SP", "A4_2"), 2, CopyFamily::Spread}, // the spread row comes first
        {Product("24A4", 24, false, "SP", "A4_2"), 5, CopyFamily::Spread},
        {Product("24A4", 24, false, "SP", "A4"), 5, CopyFamily::Page},
        {Product("24A4", 24, false, "WP", "A4_2"), 5, CopyFamily::Page},
        {Product("crd4", 8), 2, CopyFamily::Page}, // codes are compared whole and with their case
    };
    // The rows have no title of their own, so the message names the product and the page to find
    // the failing one.
    for (const Case& c : cases)
        EXPECT_EQ(pagestrip::CopyFamilyFor(c.album, c.page), c.family) << c.album.pageType.toStdString() << " page " << c.page;
}

// Checks which pop-up entries are shown. The expected sets are built from one another, so a change
// to an early one such as noMonth carries through to title, themed and the sets derived from
// those.
TEST(PageStripRulesTest, PopupEntriesByProductAndPage) {
    using E = pagestrip::PopupEntries;
    struct Case {
        const char* what;
        Album album;
        int page;
        bool changePages;
        E expected;
    };
    // The sets below start from the struct's default value and mostly switch flags off. A flag
    // whose default became false would therefore change the expectation of many rows at once.
    const E all{};
    E noMonth = all;
    // The start month entry and the third separator go together in these sets: both are off here
    // and both come back in themedMonth.
    noMonth.startMonth = noMonth.sep3 = false;
    E title = noMonth; // page 1 of a 13-page calendar
    title.copy = title.sep2 = title.crtStyle = title.sveStyle = false;
    // Starting from noMonth, a theme leaves two flags on: copy and changePages2. On a themed title
    // page the copy entry goes as well, which leaves changePages2 alone.
    E themed = noMonth;
    themed.background = themed.sep1 = themed.delPage = themed.sep2 = themed.crtStyle = themed.sveStyle = false;
    E themedMonth = themed;
    themedMonth.startMonth = themedMonth.sep3 = true;
    E titleNoPages = title;
    titleNoPages.changePages2 = false;
    E themedTitle = themed;
    themedTitle.copy = false;
    // The rows separate two rules. The start month needs one of the calendar types KALP, KALA3P or
    // KALBUR and 12 or 13 pages, so 14 pages or type KAL lose it. The title rule needs page 1 of
    // 13, and KALBUR shows that it does not hold for each type with a start month.
    const Case cases[] = {
        {"plain album", Product("24A4"), 3, true, noMonth},
        {"13-page KALP title", Product("KALP", 13), 1, true, title},
        {"13-page KALA3P title, page count off", Product("KALA3P", 13), 1, false, titleNoPages},
        {"13-page KALP page 2", Product("KALP", 13), 2, true, all},
        {"12-page KALBUR first page", Product("KALBUR", 12), 1, true, all},
        {"12-page KALBUR last page", Product("KALBUR", 12), 12, true, all},
        {"13-page KALBUR title: only the month rule", Product("KALBUR", 13), 1, true, noMonth},
        {"14-page KALP", Product("KALP", 14), 2, true, noMonth},
        {"KAL has no start month", Product("KAL", 12), 2, true, noMonth},
        {"themed album", Product("24A4", 20, true), 3, true, themed},
        {"themed 12-page KALP", Product("KALP", 12, true), 3, true, themedMonth},
        {"themed 13-page KALP title", Product("KALP", 13, true), 1, true, themedTitle},
    };
    // Turns the flags into a string of ones and zeros, so a failed row prints both sets in the
    // same order. noMonth gives 1111111100 and themed gives 0001100000. A flag added to
    // PopupEntries must be added here too, otherwise the comparison passes over it.
    const auto show = [](const E& e) {
        std::ostringstream o;
        o << e.background << e.sep1 << e.delPage << e.copy << e.changePages2 << e.sep2 << e.crtStyle << e.sveStyle << e.sep3
          << e.startMonth;
        return o.str();
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(pagestrip::PopupFor(c.album, c.page, c.changePages)), show(c.expected)) << c.what;
}

// Two separate reasons bar a page: in an "11A7" album it is the first or the last one, in an
// agenda it is a closed one. Page 22 of the plain album shows that the number alone bars nothing.
TEST(PageStripRulesTest, PagesThatCannotBeDesigned) {
    const Album a11 = Product("11A7", 22), agenda = Product("24AG", 140), plain = Product("24A4", 24);
    EXPECT_TRUE(pagestrip::CannotDesign(a11, 1));
    EXPECT_TRUE(pagestrip::CannotDesign(a11, 22));
    EXPECT_FALSE(pagestrip::CannotDesign(a11, 2));
    EXPECT_FALSE(pagestrip::CannotDesign(agenda, 5));
    EXPECT_TRUE(pagestrip::CannotDesign(agenda, 3));
    EXPECT_FALSE(pagestrip::CannotDesign(plain, 1));
    EXPECT_FALSE(pagestrip::CannotDesign(plain, 22));
}

// In the rows s is the page or layout dragged, t the page under the mouse, and state is 0 on
// entering, 1 on leaving and 2 on moving over. The rules are weighed on entering; moving over
// leaves the icon as it is, except that a page over its own button has it cleared.
TEST(PageStripRulesTest, DragOverAnswers) {
    struct Case {
        const char* what;
        Album album;
        bool overview;
        Source source;
        int s, t, state;
        Icon icon;
    };
    const Album plain = Product("24A4"), agenda = Product("24AG", 140), kalp = Product("KALP", 13);
    const Album themedKal = Product("KAL", 12, true), kal = Product("KAL", 12);
    // For an agenda both pages must be open and next to each other: 5 to 6 passes, 5 to 17 is too
    // far, and 2 to 3 or 4 to 5 fails because one of the pair is closed. The icon can be more
    // generous than the drop: pages 1 and 22 of "11A7" show may-drop here, while DropAction
    // refuses them.
    const Case cases[] = {
        {"layout enters a plain page", plain, true, Source::Layout, 1, 3, 0, Icon::MayDrop},
        {"layout leaves", plain, true, Source::Layout, 1, 3, 1, Icon::NoDrop},
        {"layout moves over", plain, true, Source::Layout, 1, 3, 2, Icon::Unchanged},
        {"layout enters a printed agenda page", agenda, true, Source::Layout, 1, 3, 0, Icon::NoDrop},
        {"layout enters an open agenda page", agenda, true, Source::Layout, 1, 5, 0, Icon::MayDrop},
        {"layout enters an even themed KAL page", themedKal, true, Source::Layout, 1, 4, 0, Icon::NoDrop},
        {"layout enters an odd themed KAL page", themedKal, true, Source::Layout, 1, 3, 0, Icon::MayDrop},
        {"layout enters an even KAL page without theme", kal, true, Source::Layout, 1, 4, 0, Icon::MayDrop},
        {"11A7 page 1 shows may-drop for a layout", Product("11A7", 22), true, Source::Layout, 1, 1, 0, Icon::MayDrop},
        {"page enters another", plain, true, Source::Page, 2, 4, 0, Icon::MayDrop},
        {"page leaves", plain, true, Source::Page, 2, 4, 1, Icon::NoDrop},
        {"page over its own button", plain, true, Source::Page, 2, 2, 2, Icon::Cleared},
        {"page over another button", plain, true, Source::Page, 2, 4, 2, Icon::Unchanged},
        {"agenda neighbours", agenda, true, Source::Page, 5, 6, 0, Icon::MayDrop},
        {"agenda too far", agenda, true, Source::Page, 5, 17, 0, Icon::NoDrop},
        {"agenda onto a printed neighbour", agenda, true, Source::Page, 2, 3, 0, Icon::NoDrop},
        {"agenda from a printed neighbour", agenda, true, Source::Page, 4, 5, 0, Icon::NoDrop},
        {"13-page KALP onto the title", kalp, true, Source::Page, 3, 1, 0, Icon::NoDrop},
        {"13-page KALP from the title", kalp, true, Source::Page, 1, 3, 0, Icon::NoDrop},
        {"13-page KALP between months", kalp, true, Source::Page, 2, 3, 0, Icon::MayDrop},
        {"12-page KALP page 1", Product("KALP", 12), true, Source::Page, 1, 3, 0, Icon::MayDrop},
        {"11A7 page 22 shows may-drop for a page", Product("11A7", 22), true, Source::Page, 2, 22, 0, Icon::MayDrop},
        {"thumbnail", plain, true, Source::Thumbnail, 0, 3, 0, Icon::Unchanged},
        {"another button", plain, true, Source::OtherButton, 1, 3, 0, Icon::Unchanged},
        {"not a button", plain, true, Source::Other, 1, 3, 0, Icon::Unchanged},
        {"page view", plain, false, Source::Page, 2, 4, 0, Icon::Unchanged},
        {"page view, layout", plain, false, Source::Layout, 1, 4, 1, Icon::Unchanged},
    };
    // Compared as int, so a failed row prints the numbers of the two icons.
    for (const Case& c : cases)
        EXPECT_EQ(int(pagestrip::DragOverAnswer(c.album, c.overview, c.source, c.s, c.t, c.state)), int(c.icon)) << c.what;
}

// Three results leave the album as it is, and they are kept apart on purpose. Ignored means the
// drop is not looked at, as in the page view or for a thumbnail; Refused means a rule forbids it;
// Nothing is a drop without effect, such as a page on itself. The window treats the last two
// differently: after Refused it leaves bTipChanged alone, after a page dropped on itself it sets
// it.
TEST(PageStripRulesTest, DropActionsAndRefusals) {
    struct Case {
        const char* what;
        Album album;
        bool overview;
        Source source;
        int s, t;
        Drop drop;
    };
    const Album plain = Product("24A4"), a11 = Product("11A7", 22), agenda = Product("24AG", 140);
    const Album kalp = Product("KALP", 13), kala3p = Product("KALA3P", 13), themedKal = Product("KAL", 12, true);
    // The title of a 13-page KALP accepts a layout but cannot be moved or displaced, so the same
    // target page gives ApplyLayout for one source and Refused for another. The agenda rows run in
    // both directions, 5 to 6 and 18 to 17, since the distance counts and not its sign.
    const Case cases[] = {
        {"layout on a page", plain, true, Source::Layout, 1, 3, Drop::ApplyLayout},
        {"layout on 11A7 page 1", a11, true, Source::Layout, 2, 1, Drop::Refused},
        {"layout on 11A7 page 22", a11, true, Source::Layout, 2, 22, Drop::Refused},
        {"layout on 11A7 page 2", a11, true, Source::Layout, 2, 2, Drop::ApplyLayout},
        {"layout on a printed agenda page", agenda, true, Source::Layout, 1, 3, Drop::Refused},
        {"layout on an even themed KAL page", themedKal, true, Source::Layout, 1, 2, Drop::Refused},
        {"layout on an odd themed KAL page", themedKal, true, Source::Layout, 1, 3, Drop::ApplyLayout},
        {"layout on the 13-page title", kalp, true, Source::Layout, 1, 1, Drop::ApplyLayout},
        {"page onto another", plain, true, Source::Page, 2, 4, Drop::MovePage},
        {"page onto itself", plain, true, Source::Page, 2, 2, Drop::Nothing},
        {"11A7 onto page 1", a11, true, Source::Page, 2, 1, Drop::Refused},
        {"11A7 onto page 22", a11, true, Source::Page, 2, 22, Drop::Refused},
        {"11A7 from page 22", a11, true, Source::Page, 22, 5, Drop::Refused},
        {"11A7 between", a11, true, Source::Page, 2, 21, Drop::MovePage},
        {"agenda neighbours", agenda, true, Source::Page, 5, 6, Drop::MovePage},
        {"agenda neighbours backwards", agenda, true, Source::Page, 18, 17, Drop::MovePage},
        {"agenda too far", agenda, true, Source::Page, 5, 17, Drop::Refused},
        {"agenda printed neighbour", agenda, true, Source::Page, 6, 7, Drop::Refused},
        {"13-page KALP onto the title", kalp, true, Source::Page, 2, 1, Drop::Refused},
        {"13-page KALA3P from the title", kala3p, true, Source::Page, 1, 2, Drop::Refused},
        {"13-page KALP months", kalp, true, Source::Page, 2, 5, Drop::MovePage},
        {"another option button", plain, true, Source::OtherButton, 1, 3, Drop::Nothing},
        {"thumbnail", plain, true, Source::Thumbnail, 1, 3, Drop::Ignored},
        {"page view", plain, false, Source::Page, 2, 4, Drop::Ignored},
        {"page view, layout", plain, false, Source::Layout, 1, 4, Drop::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(pagestrip::DropAction(c.album, c.overview, c.source, c.s, c.t)), int(c.drop)) << c.what;
}

using namespace mainwindowtest;

// Runs the strip on the real main window with a small album opened from disk. The tests steer it
// through program-wide variables such as sPageType, iPages, iCurPage and bTheme, often changing
// them after the album is open, so the document itself may have fewer pages than iPages claims.
class PageStripTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Answers and recorded dialogs are shared by the whole test program, so they are dropped
        // before a test as well as after it. A leftover answer would otherwise reply to a question
        // of the next test.
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        // The hook set by pressRight stays in place after that call returns, and domStyles and
        // bTheme outlive the window too. They are put back before the base class takes its part
        // down.
        platform::SetPopupMenuHook({});
        testsupport::Dialogs().Reset();
        domStyles.Clear();
        bTheme = false;
        MainWindowTest::TearDown();
    }

    // A small album with a text on each page; page 2 also holds a picture.
    frmVendaro& openAlbum(int pages = 5) {
        // Writes the album to disk and opens it the way a user's album is opened, then turns to
        // the overview. The window is handed back with nothing unsaved and no errors noted, which
        // is the starting point the tests compare against.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Strip"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">";
        // Page 2 is told apart by its red paper and its picture, so a test can see whether look
        // and picture list travel with a page. Page 5 gets no text and serves as the empty page,
        // also in the 120-page album.
        for (int p = 1; p <= pages; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"" + (p == 2 ? "FF0000" : "FFFFFF") + "\">";
            if (p == 2) xml += "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"a.jpg\" SOURCE=\"C:\\a.jpg\"/>";
            if (p != 5) xml += "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">Page " + QByteArray::number(p) + "</TEXT>";
            xml += "</PAGE>";
        }
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // Set after opening, so the test begins without a theme whatever the opening left in the
        // variable.
        bTheme = false;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        uitest::flushEvents();
        // Comes after the events are flushed, so that a later false in bSaved or an entry in
        // errors is the work of the step under test and not of the opening.
        bSaved = true;
        errors.clear();
        return main;
    }
    // Positions count from 1 and ChildAt from 0, so child(3) asks for index 2. The page is found
    // by its place and not by its NR, which lets the tests check separately that NR still matches
    // the place.
    static pugi::xml_node child(int position) { return modGlobal::ChildAt(domAlbum.documentElement(), position - 1); }
    static QString textOf(int position) { return platform::NodeText(child(position).child("TEXT")); }
    // The whole document as text. Comparing it before and after a step shows that nothing in it
    // changed, attributes and order included.
    static std::string album() { return domAlbum.xml().toStdString(); }
    // The pop-up the press opens, recorded instead of shown.
    QStringList pressRight(frmVendaro& main, int page) {
        // Presses and releases the right button on the page's own button and returns the names of
        // the pop-ups that were opened. An empty list means the press opened none, as on a printed
        // agenda page. Whatever the press set, such as iCurPage and the entries' visibility, can
        // be read afterwards.
        QStringList shown;
        platform::SetPopupMenuHook([&](platform::MenuItem& m) { shown << m.Name(); });
        dragtest::press(main.optPage(page), Qt::RightButton);
        dragtest::releaseOver(main.optPage(page), main.optPage(page), {}, Qt::RightButton);
        return shown;
    }
    static bool visible(frmVendaro& main, const char* name) { return main.Menu(QString::fromLatin1(name))->Visible(); }
    // The caption below the page's thumbnail, which covers the rest of the button.
    static QPoint caption(const platform::OptionButton& b) { return {b.widget()->width() / 2, b.widget()->height() - 5}; }
    // Picture 1 of the list is the may-drop icon and 2 the no-drop icon. Copies of a pixmap share
    // their cache key, so comparing keys tells which picture a button was given without comparing
    // pixels.
    static QPixmap icon(int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture(); }
};

TEST_F(PageStripTest, RightPressOnTheTitleOfA13PageCalendarShowsItsEntries) {
    frmVendaro& main = openAlbum();
    // The open album still has five pages. Type and page count are replaced in the variables
    // alone, which is enough because the pop-up rules look at those.
    sPageType = QStringLiteral("KALP");
    iPages = 13;
    // The pop-up's mnuChangePages2 takes its visibility from whether this entry is enabled. It is
    // on for the title page and off for page 2 below, so both directions are seen.
    main.Menu(QStringLiteral("mnuChangePages"))->SetEnabled(true);
    ASSERT_EQ(pressRight(main, 1), QStringList{QStringLiteral("mnuPopupPage")});
    // The right press selects the page before the pop-up appears, so the commands in it act on the
    // page under the mouse.
    EXPECT_EQ(iCurPage, 1);
    EXPECT_TRUE(main.optPage(1).Value());
    for (const char* shown : {"mnuChngBackground", "mnuEditPage", "mnuDelPage", "mnuChangePages2", "mnuCopyPageDifPos"})
        EXPECT_TRUE(visible(main, shown)) << shown;
    // Hiding mnuCopyPage does not take mnuCopyPageDifPos with it: the list above expects that one
    // on the title page too.
    for (const char* hidden : {"mnuCopyPage", "mnuCrtStyle", "mnuSveStyle", "mnuStartMonth"})
        EXPECT_FALSE(visible(main, hidden)) << hidden;

    // Page 2 of the same calendar: the copy entries, the layouts and the start month come back.
    main.Menu(QStringLiteral("mnuChangePages"))->SetEnabled(false);
    pressRight(main, 2);
    EXPECT_EQ(iCurPage, 2);
    for (const char* shown : {"mnuCopyPage", "mnuCrtStyle", "mnuSveStyle", "mnuStartMonth"})
        EXPECT_TRUE(visible(main, shown)) << shown;
    EXPECT_FALSE(visible(main, "mnuChangePages2")) << "follows the Edit menu's entry";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageStripTest, CopyEntriesCarryTheTextsOfTheirFamily) {
    frmVendaro& main = openAlbum();
    // The expected captions are read from the same text source as the window's, so the test does
    // not depend on the language in use.
    const auto ini = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    struct Case {
        const char* pageType;
        int page;
        const char* menu;
        const char* all;
    };
    const Case cases[] = {
        {"CRD10", 2, "mnuCopyPage.Caption", "mnuCopyPageAll.Caption"},
        {"CRD7", 2, "mnuCopyInside.Caption", "mnuCopyInsideAll.Caption"},
        {"CRD4", 3, "mnuCopyRightPage.Caption", "mnuCopyRightPageAll.Caption"},
        {"CRD1", 1, "mnuCopyRectoPage.Caption", "mnuCopyRectoPageAll.Caption"},
    };
    // The rows share one window and one pop-up, so a press must write the captions anew for its
    // page. A caption left over from the row before would fail here. The four rows lead to the
    // families Page, Inside, Right and Recto in that order.
    for (const Case& c : cases) {
        sPageType = QString::fromLatin1(c.pageType);
        pressRight(main, c.page);
        EXPECT_EQ(main.Menu(QStringLiteral("mnuCopyPage"))->Caption(), ini(c.menu)) << c.pageType;
        EXPECT_EQ(main.Menu(QStringLiteral("mnuCopyPageAll"))->Caption(), ini(c.all)) << c.pageType;
        // If a key gave no text, two empty strings would count as equal in the checks above. This
        // line rules that out.
        EXPECT_FALSE(ini(c.menu).isEmpty());
    }
    EXPECT_EQ(main.Menu(QStringLiteral("mnuCopyPageDifPos"))->Caption(), ini("mnuCopyPageDifPos.Caption"));
    // A themed album: no background, clear or layout entries and none of the first two separators.
    sPageType = QStringLiteral("24A4");
    bTheme = true;
    pressRight(main, 3);
    for (const char* hidden : {"mnuChngBackground", "mnuDelPage", "mnuCrtStyle", "mnuSveStyle"})
        EXPECT_FALSE(visible(main, hidden)) << hidden;
    // The first two separators go because of the theme. The third is hidden for another reason:
    // "24A4" has no start month entry for it to set apart.
    for (const char* separator : {"mnuPopupPageSep1", "mnuPopupPageSep2", "mnuPopupPageSep3"}) {
        EXPECT_EQ(main.Menu(QString::fromLatin1(separator))->ParentItem(), main.Menu(QStringLiteral("mnuPopupPage")));
        EXPECT_FALSE(visible(main, separator)) << separator;
    }
}

TEST_F(PageStripTest, PrintedAgendaPageTakesNoPressButOpensOnDoubleClick) {
    frmVendaro& main = openAlbum();
    sPageType = QStringLiteral("24AG"); // the agenda's open pages are 1, 2, 5, 6...
    // Set to a page other than the one pressed, so a press that wrongly selected page 3 would be
    // noticed.
    iCurPage = 2;
    EXPECT_TRUE(pressRight(main, 3).isEmpty());
    EXPECT_EQ(iCurPage, 2);
    EXPECT_FALSE(main.optPage(3).IsDragging());

    // A closed page cannot be dragged or given a pop-up, but it can still be looked at: the double
    // click makes it current and turns to the page view, tab2.
    uitest::doubleClick(main.optPage(3).widget(), main.optPage(3).widget()->rect().center());
    uitest::flushEvents();
    EXPECT_EQ(iCurPage, 3);
    EXPECT_EQ(main.SelectedTabKey(), QStringLiteral("tab2"));
}

TEST_F(PageStripTest, DoubleClickOpensThePageTab) {
    frmVendaro& main = openAlbum();
    uitest::doubleClick(main.optPage(4).widget(), main.optPage(4).widget()->rect().center());
    uitest::flushEvents();
    EXPECT_EQ(iCurPage, 4);
    EXPECT_EQ(main.SelectedTabKey(), QStringLiteral("tab2"));
    EXPECT_TRUE(errors.empty());
}

// A left press does two things, selecting the page and starting a drag. On the "KAL" type the
// second is left out and the first must remain, which is why both are checked on both presses.
TEST_F(PageStripTest, LeftPressStartsADragExceptOnTheWallCalendar) {
    frmVendaro& main = openAlbum();
    dragtest::press(main.optPage(3));
    EXPECT_TRUE(main.optPage(3).IsDragging());
    EXPECT_EQ(iCurPage, 3);
    // The release must end the drag, or the second half of the test would begin with one still
    // running.
    dragtest::releaseOver(main.optPage(3), main.optPage(3));
    EXPECT_FALSE(main.optPage(3).IsDragging());

    sPageType = QStringLiteral("KAL");
    dragtest::press(main.optPage(4));
    EXPECT_FALSE(main.optPage(4).IsDragging());
    EXPECT_EQ(iCurPage, 4) << "the page is still selected";
    dragtest::releaseOver(main.optPage(4), main.optPage(4));
}

TEST_F(PageStripTest, MouseDragOfPage2OntoPage4MovesItsContent) {
    frmVendaro& main = openAlbum();
    // The slot numbers checked at the end multiply by iMaxPic. With 0 the first slots of pages 2
    // and 4 would be the same number and the checks would say nothing.
    ASSERT_GE(iMaxPic, 1);
    const int stackBefore = iStack;
    platform::OptionButton& from = main.optPage(2);
    dragtest::press(from);
    ASSERT_TRUE(from.IsDragging());
    // The drag passes over page 3 before it reaches page 4. Besides showing the icon, this proves
    // that the page it is released on counts and not one it crossed.
    dragtest::moveOver(from, main.optPage(3), caption(main.optPage(3)));
    EXPECT_EQ(from.DragIcon().cacheKey(), icon(1).cacheKey()) << "may-drop over another page";
    dragtest::moveOver(from, main.optPage(4), caption(main.optPage(4)));
    dragtest::releaseOver(from, main.optPage(4), caption(main.optPage(4)));
    uitest::flushEvents();

    // Moving 2 to 4 takes the page out and closes the gap: the order 1 2 3 4 5 becomes 1 3 4 2 5.
    // The pages between source and target shift by one, the others stay.
    EXPECT_EQ(textOf(2), QStringLiteral("Page 3"));
    EXPECT_EQ(textOf(3), QStringLiteral("Page 4"));
    EXPECT_EQ(textOf(4), QStringLiteral("Page 2"));
    EXPECT_EQ(textOf(1), QStringLiteral("Page 1"));
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(platform::Attr(child(p), "NR"), QString::number(p)) << "NR stays the position";
    EXPECT_EQ(platform::Attr(child(4), "PAPERCOLOR"), QStringLiteral("FF0000")) << "the look goes with the page";
    // The picture lists follow: the picture is now in page 4's first slot.
    EXPECT_EQ(arrPic.value(3 * iMaxPic + 1), QStringLiteral("a.jpg|C:\\a.jpg"));
    EXPECT_TRUE(arrPic.value(1 * iMaxPic + 1).isEmpty());
    EXPECT_EQ(iStack, stackBefore + 1) << "one undo snapshot";
    EXPECT_FALSE(bSaved) << "the drop marks the album changed";
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(main.bTipChanged);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageStripTest, PageDragDropBackwardsShiftsThePagesBetweenTowardsTheSource) {
    // Calls the move directly, without the mouse, so what is seen here is the work of PageDragDrop
    // itself and not of the drop handler. Moving 4 to 1 turns the order 1 2 3 4 5 into 4 1 2 3 5.
    frmVendaro& main = openAlbum();
    main.optPage(4).SetToolTipText(QStringLiteral("tip of 4"));
    modVendaroExtra::PageDragDrop(4, 1);
    EXPECT_EQ(textOf(1), QStringLiteral("Page 4"));
    EXPECT_EQ(textOf(2), QStringLiteral("Page 1"));
    EXPECT_EQ(textOf(3), QStringLiteral("Page 2"));
    EXPECT_EQ(textOf(4), QStringLiteral("Page 3"));
    EXPECT_TRUE(child(5).child("TEXT").empty()) << "page 5 outside the range stays";
    EXPECT_EQ(main.optPage(1).ToolTipText(), QStringLiteral("tip of 4"));
    EXPECT_FALSE(bSaved) << "the move marks the change itself";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageStripTest, DragOverOwnButtonClearsTheIconAndADropOnItselfMovesNothing) {
    frmVendaro& main = openAlbum();
    const std::string before = album();
    platform::OptionButton& b = main.optPage(2);
    dragtest::press(b);
    // Going to another button first makes the next move an entry into the own button. Entering
    // still gives the may-drop icon; it takes a further move over the own button to clear it, so
    // the same call has to be made twice.
    dragtest::moveOver(b, main.optPage(3), caption(main.optPage(3)));
    dragtest::moveOver(b, b, caption(b)); // enters its own button
    EXPECT_EQ(b.DragIcon().cacheKey(), icon(1).cacheKey());
    dragtest::moveOver(b, b, caption(b)); // and moves over it
    EXPECT_TRUE(b.DragIcon().isNull());
    // Lowered beforehand, because a page dropped on itself is expected to raise it although the
    // album stays the same.
    main.bTipChanged = false;
    dragtest::releaseOver(b, b, caption(b));
    EXPECT_EQ(album(), before);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(main.bTipChanged);
}

TEST_F(PageStripTest, RefusedPageDropsShowWhatTheRulesSay) {
    // The handlers are called directly: the first argument is the page under the mouse, the second
    // the button being dragged. Between the steps sPageType alone turns the same five-page album
    // into other products.
    frmVendaro& main = openAlbum();
    const std::string before = album();
    // "11A7" pages 1 and 22: the cursor says may-drop, the drop does nothing.
    sPageType = QStringLiteral("11A7");
    // Cleared first, so the icon found after the call was put there by that call.
    main.optPage(3).SetDragIcon(QPixmap());
    main.optPage_DragOver(1, main.optPage(3), 0, 0, platform::vbEnter);
    EXPECT_EQ(main.optPage(3).DragIcon().cacheKey(), icon(1).cacheKey());
    main.bTipChanged = false;
    main.optPage_DragDrop(1, main.optPage(3), 0, 0);
    // Agenda: page 3 is printed, and open page 5 is too far from page 1.
    sPageType = QStringLiteral("24AG");
    main.optPage_DragOver(3, main.optPage(2), 0, 0, platform::vbEnter);
    EXPECT_EQ(main.optPage(2).DragIcon().cacheKey(), icon(2).cacheKey());
    main.optPage_DragDrop(3, main.optPage(2), 0, 0);
    main.optPage_DragDrop(5, main.optPage(1), 0, 0);
    // The title of a 13-page calendar.
    sPageType = QStringLiteral("KALP");
    // The title rule holds for 13-page calendars, so the type alone would not refuse these two
    // drops. One has the title as its target, the other as its source.
    iPages = 13;
    main.optPage_DragDrop(1, main.optPage(3), 0, 0);
    main.optPage_DragDrop(3, main.optPage(1), 0, 0);
    // One comparison covers the five drops above, since a single one that went through would leave
    // the document different.
    EXPECT_EQ(album(), before);
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(main.bTipChanged) << "a refused drop leaves the tips alone";
    // Outside the overview nothing is looked at.
    sPageType = QStringLiteral("24A4");
    iPages = 5;
    iCurPage = 2;
    // Type and page count are plain again, and moving 2 to 4 is accepted in the overview. The
    // selected tab is the one thing left that can hold this drop back.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    main.optPage_DragDrop(4, main.optPage(2), 0, 0);
    EXPECT_EQ(album(), before);
    EXPECT_FALSE(main.bTipChanged);
}

TEST_F(PageStripTest, LayoutDropAsksOnAPageWithContentAndNoKeepsEverything) {
    frmVendaro& main = openAlbum();
    // The layout that is dropped is the second one. It has two pictures and no text, so a page
    // that took it can be told from the original, which has one text and no picture.
    ASSERT_TRUE(domStyles.LoadXML(QStringLiteral(
        "<STYLES><STYLE NR=\"1\"><TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"1\" TOP=\"1\" WIDTH=\"10\" HEIGHT=\"10\"/></STYLE>"
        "<STYLE NR=\"2\"><PICTURE LEFT=\"5\" TOP=\"5\" WIDTH=\"50\" HEIGHT=\"50\"/><PICTURE LEFT=\"60\" TOP=\"5\" WIDTH=\"50\" HEIGHT=\"50\"/></STYLE></STYLES>")));
    if (!main.optStyle.Exists(2)) main.optStyle.Load(2);
    platform::OptionButton& layout = main.optStyle(2);
    const std::string before = album();
    const int stackBefore = iStack;

    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    main.bTipChanged = false;
    main.optPage_DragDrop(3, layout, 0, 0);
    // ASSERT, because the next line reads the first recorded dialog and there must be one.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    const testsupport::ShownDialog& asked = testsupport::Dialogs().shown[0];
    EXPECT_EQ(asked.prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Warning")) + platform::vbCrLf +
                                GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Continue")));
    EXPECT_EQ(asked.title, sBrandName);
    // The low four bits of a message box style hold the button set; the icon and the default
    // button lie above them. Masking keeps the check to the buttons.
    EXPECT_EQ(asked.style & 0xF, platform::vbYesNo);
    // After No the document, the undo stack, the saved flag and the tips are as before, so the
    // question has to come before the snapshot is taken and not after it.
    EXPECT_EQ(album(), before);
    EXPECT_EQ(iStack, stackBefore);
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(main.bTipChanged);

    // Also empties the list of dialogs shown, so the count of 1 below belongs to the second drop.
    testsupport::Dialogs().Reset();
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    // A made-up path, so it shows whether the browser was set up again: after the question the
    // cache file must be the one that belongs to the folder in view.
    main.IkThumb1->SetCacheFile(QStringLiteral("C:\\Pictures\\thumbnail.dat"));
    main.optPage(3).SetToolTipText({});
    main.optPage_DragDrop(3, layout, 0, 0);
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1);
    // The layout replaces what the page held instead of adding to it: its two pictures are there
    // and the old text is gone.
    EXPECT_EQ(child(3).select_nodes("PICTURE").size(), 2u);
    EXPECT_TRUE(child(3).child("TEXT").empty());
    EXPECT_EQ(iStack, stackBefore + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(main.frmPage(3).Visible());
    EXPECT_EQ(main.optPage(3).ToolTipText(), sVendaro_optPage_ToolTipText2);
    EXPECT_EQ(main.IkThumb1->CacheFile(), modImageKit::ThumbnailCachePath(main.FolderView()))
        << "the browser is refreshed after a question";
    EXPECT_TRUE(main.bTipChanged);
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());

    // An empty page takes the layout without a question and without touching the browser.
    testsupport::Dialogs().Reset();
    main.IkThumb1->SetCacheFile(QStringLiteral("C:\\Pictures\\thumbnail.dat"));
    // Page 5 was written without any content, so there is nothing to lose and the drop goes
    // straight through.
    main.optPage_DragDrop(5, main.optStyle(2), 0, 0);
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(child(5).select_nodes("PICTURE").size(), 2u);
    EXPECT_FALSE(main.IkThumb1->CacheFile().isEmpty());
    // A themed wall calendar's even page takes no layout.
    sPageType = QStringLiteral("KAL");
    bTheme = true;
    const std::string kept = album();
    // Page 4 still has its text. That no question appears shows that the refusal is decided before
    // the content of the page is looked at; otherwise the user would be asked about a drop that
    // cannot happen.
    main.optPage_DragDrop(4, main.optStyle(2), 0, 0);
    EXPECT_EQ(album(), kept);
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
}

TEST_F(PageStripTest, PageChangedLooksForFilesAndTexts) {
    // The answer decides whether a layout drop or a clear asks first, so it must be true for real
    // content and false for empty frames. Page 5 is built up step by step from nothing to cover
    // both.
    openAlbum();
    EXPECT_TRUE(modVendaroExtra::PageChanged(1)) << "a text";
    EXPECT_FALSE(modVendaroExtra::PageChanged(5)) << "nothing";
    pugi::xml_node p5 = child(5);
    pugi::xml_node empty = p5.append_child("PICTURE");
    platform::SetAttr(empty, "FILE", QString());
    p5.append_child("TEXT");
    EXPECT_FALSE(modVendaroExtra::PageChanged(5)) << "an empty frame and an empty text";
    platform::SetAttr(p5.append_child("FIXED_PICTURE"), "FILE", QStringLiteral("x.jpg"));
    EXPECT_TRUE(modVendaroExtra::PageChanged(5));
    // A text whose characters sit below a nested element still counts.
    p5.remove_child("FIXED_PICTURE");
    // The page now holds two TEXT elements, the first of them empty. The text given to the nested
    // one must still be found, so looking at the first TEXT alone would not do.
    pugi::xml_node nested = p5.append_child("TEXT").append_child("SPAN");
    EXPECT_FALSE(modVendaroExtra::PageChanged(5));
    nested.append_child(pugi::node_pcdata).set_value("Hello");
    EXPECT_TRUE(modVendaroExtra::PageChanged(5));
    // Checked before the failing call, so the one error counted below must come from asking for
    // page 9.
    ASSERT_TRUE(errors.empty());
    // A page that is not there counts as changed, so nothing is put on it unasked.
    EXPECT_TRUE(modVendaroExtra::PageChanged(9)) << "no such page";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:PageChanged"));
}

TEST_F(PageStripTest, ScrollBarMovesTheStrip) {
    frmVendaro& main = openAlbum();
    // The range is widened by hand, since a five-page album need not give the bar enough room to
    // reach 120.
    main.vsbPage->SetMax(500);
    main.vsbPage->SetValue(120);
    // The sheet moves against the bar: value 120 puts its top at -120. Setting the value is enough
    // to trigger this through the Change handler.
    EXPECT_EQ(main.picSlidePage->Top(), -120);
    main.vsbPage->SetValue(0);
    EXPECT_EQ(main.picSlidePage->Top(), 0);
    // The Scroll handler, called on its own, must place the sheet by the same value as Change
    // does.
    main.vsbPage_Scroll();
    EXPECT_EQ(main.picSlidePage->Top(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

TEST_F(PageStripTest, TheWheelScrollsTheOverviewByOneRowPerNotch) {
    frmVendaro& main = openAlbum(120);
    platform::VScrollBar& bar = *main.vsbPage;
    ASSERT_TRUE(bar.Enabled());
    // The steps below stand at three rows for a moment. With a smaller range the bar would stop
    // earlier and the row counts would not come out.
    ASSERT_GT(bar.Max(), 3 * bar.SmallChange()) << "the grid must be taller than its pane";
    int changes = 0;
    // The window's own handler is kept and called from the counting one, so the sheet goes on
    // moving while the calls are counted.
    const auto change = bar.Change;
    bar.Change = [&] { ++changes; change(); };
    const int row = bar.SmallChange();
    // On the bar itself, on the pane, on the sheet and on a page button and its picture.
    QWidget* const places[] = {bar.widget(), main.picPages->widget(), main.picSlidePage->widget(),
                               main.optPage(7).widget(), main.frmPage(7).widget()};
    for (QWidget* place : places) {
        SCOPED_TRACE(place->objectName().toStdString());
        bar.SetValue(0);
        // Moving the bar back to 0 runs the counting handler as well, so the counter is cleared
        // after that step and not before it.
        changes = 0;
        uitest::wheel(place, 1);
        EXPECT_EQ(bar.Value(), row) << "wheel down moves one row down";
        EXPECT_EQ(main.picSlidePage->Top(), -row);
        EXPECT_EQ(changes, 1) << "the same Change as the arrows";
        // Continues from the value before: one row plus two notches is three rows, and one notch
        // back leaves two. The jumps of 1000 notches then run into both ends, where the bar must
        // stop at Max and at 0.
        uitest::wheel(place, 2);
        EXPECT_EQ(bar.Value(), 3 * row);
        uitest::wheel(place, -1);
        EXPECT_EQ(bar.Value(), 2 * row) << "wheel up moves up";
        uitest::wheel(place, 1000);
        EXPECT_EQ(bar.Value(), bar.Max()) << "the bottom holds";
        uitest::wheel(place, -1000);
        EXPECT_EQ(bar.Value(), 0) << "the top holds";
    }
    // A touch pad's small steps add up to a notch.
    bar.SetValue(0);
    const QPointF at(5, 5);
    for (int i = 0; i < 4; ++i) {
        // A full notch is 120 units in Qt and this event carries 30, so four make one. The bar
        // must stay at 0 for the first three and move one row on the fourth; rounding a small step
        // up or dropping it would both fail.
        QWheelEvent e(at, at, QPoint(), QPoint(0, -30), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar.widget(), &e);
        EXPECT_EQ(bar.Value(), i < 3 ? 0 : row);
    }
    // Out of the overview the pane has no strip to scroll.
    bar.SetValue(0);
    // With the bar hidden the pane still receives the wheel, but it must not move a strip that is
    // not shown.
    main.vsbPage->SetVisible(false);
    uitest::wheel(main.picPages->widget(), 1);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageStripTest, CopyCommandsOfThePopupCopyThePageAsOneUndoStep) {
    frmVendaro& main = openAlbum();
    auto& d = testsupport::Dialogs();
    iCurPage = 2;
    // Follows the undo stack through the test. It is raised by one in the check after a command
    // that copies, and compared unchanged after a command that does not.
    int stack = iStack;
    // Copies page 2 to the one page after it. Paper colour, text and picture list go along, while
    // NR keeps the number of the place, 3.
    main.Menu(QStringLiteral("mnuCopyPage1"))->Click();
    EXPECT_EQ(textOf(3), QStringLiteral("Page 2"));
    EXPECT_EQ(platform::Attr(child(3), "PAPERCOLOR"), QStringLiteral("FF0000"));
    EXPECT_EQ(platform::Attr(child(3), "NR"), QStringLiteral("3"));
    EXPECT_EQ(arrPic.value(2 * iMaxPic + 1), QStringLiteral("a.jpg|C:\\a.jpg")) << "the slot list follows";
    EXPECT_EQ(iStack, ++stack);
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(main.IsBusy());

    // A count of 0 copies nothing; a count beyond the album stops at its last page.
    const std::string before = album();
    // The answer is queued before the click because the count is asked for while the command runs.
    d.textAnswers = {QStringLiteral("0")};
    main.Menu(QStringLiteral("mnuCopyPageX"))->Click();
    EXPECT_EQ(album(), before);
    EXPECT_EQ(iStack, stack) << "nothing copied, nothing to undo";
    d.shown.clear();
    iCurPage = 4;
    // From page 4 a count of 7 would reach page 11. The album ends at 5, so one page is written
    // and it still makes one undo step.
    d.textAnswers = {QStringLiteral("7")};
    main.Menu(QStringLiteral("mnuCopyPageX"))->Click();
    ASSERT_EQ(d.shown.size(), 1);
    EXPECT_EQ(d.shown[0].prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("CopyPagesCount")));
    EXPECT_EQ(textOf(5), QStringLiteral("Page 4"));
    EXPECT_EQ(iStack, ++stack);

    // On the last page only "all" copies, downwards.
    d.shown.clear();
    iCurPage = 5;
    // After the last page there is no room for a copy, so the command must stop before it asks for
    // a count and before it takes a snapshot.
    main.Menu(QStringLiteral("mnuCopyPageX"))->Click();
    main.Menu(QStringLiteral("mnuCopyPage10"))->Click();
    EXPECT_TRUE(d.shown.isEmpty()) << "no count asked";
    EXPECT_EQ(iStack, stack);
    iCurPage = 1;
    main.Menu(QStringLiteral("mnuCopyPageAll"))->Click();
    for (int p = 2; p <= 5; ++p) EXPECT_EQ(textOf(p), QStringLiteral("Page 1")) << p;
    EXPECT_EQ(iStack, ++stack);
    ASSERT_TRUE(errors.empty()) << errors.size();
    // Goes back to the state before the copy to all pages and not to the album as opened: page 3
    // holds the text from the first command, page 5 the one from the second.
    main.mnuUndo_Click();
    EXPECT_EQ(textOf(3), QStringLiteral("Page 2")) << "one undo restores every copied page";
    EXPECT_EQ(textOf(5), QStringLiteral("Page 4"));
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

TEST_F(PageStripTest, ClearingAPageAsksOnlyWhenItHoldsSomethingAndKeepsItsCells) {
    frmVendaro& main = openAlbum();
    auto& d = testsupport::Dialogs();
    // A cell of the calendar kind is added beside the text, so the clearing can be seen to tell
    // the two apart.
    platform::SetAttr(child(3).append_child("FIXED_PICTURE"), "FILE", QStringLiteral("f.jpg"));
    iCurPage = 3;
    d.shown.clear();
    d.msgBoxAnswers = {platform::vbNo};
    const std::string before = album();
    const int stack = iStack;
    // The result says whether the page held something and not whether it was cleared: it is true
    // here although No keeps the page, and false further down for a page without content that is
    // cleared.
    EXPECT_TRUE(main.DeletePage());
    EXPECT_EQ(album(), before);
    EXPECT_EQ(iStack, stack);
    ASSERT_EQ(d.shown.size(), 1);
    EXPECT_TRUE(d.shown[0].prompt.contains(QStringLiteral(" 3 "))) << d.shown[0].prompt.toStdString();

    d.msgBoxAnswers = {platform::vbYes};
    main.Menu(QStringLiteral("mnuDelPage"))->Click();
    // Clearing goes by the kind of element: the TEXT is removed and the FIXED_PICTURE put in above
    // is kept.
    EXPECT_TRUE(child(3).child("TEXT").empty());
    EXPECT_FALSE(child(3).child("FIXED_PICTURE").empty()) << "calendar cells stay";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_EQ(main.optPage(3).ToolTipText(), sVendaro_optPage_ToolTipText1);

    // Only empty frames: no question, cleared all the same; recto-only albums name the shown page.
    platform::SetAttr(child(4).child("TEXT").first_child(), "x", QString());
    // Leaves the TEXT element in place without characters, so the page has a frame but nothing a
    // user could lose.
    child(4).child("TEXT").remove_children();
    d.shown.clear();
    iCurPage = 4;
    EXPECT_FALSE(main.DeletePage());
    EXPECT_TRUE(d.shown.isEmpty());
    EXPECT_TRUE(child(4).child("TEXT").empty());
    bRectoOnly = true;
    iCurPage = 2;
    d.msgBoxAnswers = {platform::vbNo};
    main.DeletePage();
    EXPECT_TRUE(d.shown.back().prompt.contains(QStringLiteral(" 3 "))) << "page 2 shown as 3";
    // Put back by hand, because this class's TearDown does not touch it and the next test would
    // inherit it.
    bRectoOnly = false;
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// Clear Page from the background pop-up of the page view and of a cover part: the document is
// emptied and the page or part shown is built again from it, so no frame of it stays on screen;
// undo brings the frames back on screen too.
TEST_F(PageStripTest, ClearingThePageOrCoverPartShownTakesItsFramesOffTheScreen) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Clear"), writeAlbum(QStringLiteral("Clear"), QStringLiteral("24A4"), QStringLiteral("WP"), 4)));
    // The frames are parsed into a document of their own and copied from there, so the same pair
    // can be put on the page and on the cover part.
    pugi::xml_document frames;
    ASSERT_TRUE(frames.load_string("<PICTURE LEFT=\"2000\" TOP=\"2000\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
                                   "<CLIPART LEFT=\"4000\" TOP=\"2000\" WIDTH=\"900\" HEIGHT=\"900\"/>"));
    const auto fill = [&](pugi::xml_node part) {
        for (pugi::xml_node f : frames.children()) part.append_copy(f);
    };
    fill(child(2));
    fill(domCover.documentElement().first_child());
    // The cover part is given a copy of page 1's text, because the checks below need a text slot
    // on both sides.
    domCover.documentElement().first_child().append_copy(child(1).child("TEXT"));
    const auto clear = [&](platform::PictureBox& canvas) {
        // Stands in for the user: when the background pop-up is due, the hook clicks the clear
        // entry at once. The press lies at (2, 2) in the corner of the canvas, away from the
        // frames, so it is the background's pop-up that opens.
        platform::SetPopupMenuHook([&](platform::MenuItem& m) {
            if (m.Name() == QStringLiteral("mnuPopupBackground")) main.Menu(QStringLiteral("mnuDeletePage"))->Click();
        });
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        dragtest::press(canvas, Qt::RightButton, QPoint(2, 2));
        platform::SetPopupMenuHook({});
    };
    struct Case {
        const char* tab;
        bool cover;
    } const cases[] = {{"tab2", false}, {"tab3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The page view shows the current page, so page 2 is chosen before the tab is turned. The
        // cover has no such choice to make.
        if (!c.cover) {
            iCurPage = 2;
            main.optPage(2).SetValue(true);
        }
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(c.tab)));
        // Page and cover are handled through the same set of controls and functions, which lets
        // one body of checks serve both rows.
        CanvasSide& side = main.SideOf(c.cover);
        const int part = side.shown;
        // The slots of the part shown. The first picture slot and the first text slot stand for
        // the frames filled in above.
        const layering::SlotRange pictures = layering::SlotRangeOf(part, iMaxPic), texts = layering::SlotRangeOf(part, iMaxTxt);
        // The controls must exist before the clearing, or their absence afterwards would prove
        // nothing.
        ASSERT_TRUE(side.frmPic.Exists(pictures.first));
        ASSERT_TRUE(side.gif.Exists(pictures.first));
        ASSERT_TRUE(side.txt.Exists(texts.first));
        errors.clear();
        const int stack = iStack;

        clear(side.canvas(part));
        EXPECT_TRUE(side.Element(part).first_child().empty()) << "the document is emptied";
        EXPECT_FALSE(side.frmPic.Exists(pictures.first)) << "and so is the screen";
        EXPECT_FALSE(side.gif.Exists(pictures.first));
        EXPECT_FALSE(side.txt.Exists(texts.first));
        EXPECT_EQ(main.frmLines->Parent(), &side.canvas(part)) << "the guides lie on the part again";
        EXPECT_EQ(iStack, stack + 1);

        // The undo has to rebuild the controls as well as the document, so the same slots are
        // looked up again.
        main.mnuUndo_Click();
        EXPECT_TRUE(side.frmPic.Exists(pictures.first));
        EXPECT_TRUE(side.txt.Exists(texts.first));
        for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
    }
}

TEST_F(PageStripTest, UndoAfterAMoveRestoresEveryPage) {
    frmVendaro& main = openAlbum();
    const std::string before = album();
    modVendaroExtra::PageDragDrop(2, 5);
    EXPECT_EQ(textOf(5), QStringLiteral("Page 2"));
    EXPECT_EQ(textOf(2), QStringLiteral("Page 3"));
    // The move goes through a temporary page after the last one. Counting five PAGE elements shows
    // that it was taken away again.
    EXPECT_EQ(static_cast<int>(std::distance(domAlbum.documentElement().children("PAGE").begin(),
                                             domAlbum.documentElement().children("PAGE").end())), 5) << "no page left behind";
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
    main.mnuUndo_Click();
    errors.clear(); // as above
    EXPECT_EQ(album(), before);
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

// What stands between and after the pages (comments, a processing instruction, CDATA, an element the
// editor does not know) opens, moves with no page and is saved where it stood, content and all.
TEST_F(PageStripTest, AMovedPageLeavesTheOtherNodesOfTheAlbumAsTheyWere) {
    loadSized();
    QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><!-- ours -->";
    // The text at index p - 1 is written directly before page p. Page 1 has none there because the
    // comment in the line above already precedes it.
    const char* between[] = {"", "<?planner step=\"2\"?>", "<![CDATA[raw <x>]]>", "<!-- last page next -->"};
    for (int p = 1; p <= 4; ++p)
        xml += QByteArray(between[p - 1]) + "<PAGE NR=\"" + QByteArray::number(p) +
               "\"><TEXT COLOR=\"000000\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">Page " + QByteArray::number(p) + "</TEXT></PAGE>";
    xml += "<NOTES WHO=\"us\">Our trip</NOTES></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Notes"), xml));
    errors.clear();
    // Moves page 1 past two of the foreign nodes, so pages must change places around them. The
    // texts then read 2, 3, 1, 4 in page order.
    modVendaroExtra::PageDragDrop(1, 3);
    const QString path = sAlbumsRoot + QStringLiteral("Notes/Notes.aml");
    ASSERT_TRUE(SaveAlbum(path));

    // Read back from the saved file and not from the open document, so the check covers the saving
    // too.
    platform::XmlDocument saved;
    ASSERT_TRUE(saved.Load(path));
    QStringList nodes;
    for (const pugi::xml_node n : saved.documentElement().children()) {
        const QString value = QString::fromUtf8(n.value());
        // Turns each child of the album into one string, so order, kind and content are compared
        // in a single list. A page gives its number and its text, NOTES its WHO and its
        // characters; a kind not expected here shows up as "other" and makes the lists differ.
        switch (n.type()) {
        case pugi::node_element:
            nodes << QString::fromUtf8(n.name()) + u' ' + platform::Attr(n, "NR") + platform::Attr(n, "WHO") + u' ' +
                         platform::NodeText(n.child("TEXT")) + platform::NodeText(n);
            break;
        case pugi::node_comment: nodes << QStringLiteral("comment") + value; break;
        case pugi::node_pi: nodes << QStringLiteral("pi ") + QString::fromUtf8(n.name()) + u' ' + value; break;
        case pugi::node_cdata: nodes << QStringLiteral("cdata ") + value; break;
        default: nodes << QStringLiteral("other ") + value; break;
        }
    }
    // The foreign nodes keep their places between the numbered pages, while the texts have moved:
    // "PAGE 3 Page 1" now stands where page 3 stood, still after the CDATA and before the last
    // comment.
    EXPECT_EQ(nodes, (QStringList{"comment ours ", "PAGE 1 Page 2", "pi planner step=\"2\"", "PAGE 2 Page 3", "cdata raw <x>",
                                  "PAGE 3 Page 1", "comment last page next ", "PAGE 4 Page 4", "NOTES us Our trip"}));
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

TEST_F(PageStripTest, AMoveInA116PageAgendaLosesNothing) {
    // Page 5 has no text and page 6 reads "Page 6", so after the swap the text must be on 5 and
    // page 6 must be without one.
    openAlbum(6);
    sPageType = QStringLiteral("AGA5_");
    iPages = 6;
    // As page 117 of the 116-page agendas, the temporary page 7 is none of the agenda's own pages.
    ASSERT_TRUE(AgendaEditablePage(5) && AgendaEditablePage(6));
    // States the condition the test is about: the page used in passing is closed in this agenda.
    // If it were open, the move could succeed without showing that closed pages are carried as
    // well.
    ASSERT_FALSE(AgendaEditablePage(7));
    modVendaroExtra::PageDragDrop(6, 5);
    EXPECT_EQ(textOf(5), QStringLiteral("Page 6"));
    EXPECT_TRUE(child(6).child("TEXT").empty()) << "page 5's content (none) went to page 6";
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

TEST_F(PageStripTest, ACopyFromAPageWithoutForegroundTakesTheDestinationsAway) {
    frmVendaro& main = openAlbum();
    bTheme = true;
    platform::SetAttr(child(3), "FOREGROUND", QStringLiteral("fg.gif"));
    // The control for the foreground is loaded by hand to match the attribute set above, so there
    // is something on screen for the copy to take away.
    if (!main.gifFG.Exists(3)) main.gifFG.Load(3);
    iCurPage = 2;
    main.Menu(QStringLiteral("mnuCopyPage1"))->Click();
    // Page 2 has no foreground of its own. Copying must carry over that absence too, in the
    // document and on screen, or page 3 would keep its old foreground over the copied page.
    EXPECT_FALSE(child(3).attribute("FOREGROUND"));
    EXPECT_FALSE(main.gifFG.Exists(3));
    EXPECT_EQ(platform::Attr(child(3), "PAPERCOLOR"), QStringLiteral("FF0000"));
}

} // namespace
