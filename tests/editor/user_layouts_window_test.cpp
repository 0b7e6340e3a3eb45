// The user's own layouts on the real main window: a page saved from the canvas's or the page
// button's pop-up is offered at once as the last layout of the strip, pressed and in view; the grid generator reached from the
// same pop-ups lays out the page shown; layouts reordered by dragging one strip button onto another.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/startup_state.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/frm_create_style.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <sstream>

#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class UserLayoutsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
        platform::SetPopupMenuHook([this](platform::MenuItem& m) { popups << m.Name(); });
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        if (frmCreateStyle::Instance().IsLoaded()) frmCreateStyle::Instance().Unload();
        bTheme = false;
        MainWindowTest::TearDown();
    }

    // A photo book of 20A4 "W" (facing pages, 7886 x 5620 units, binding margin 262) whose page 1
    // holds `page1`, with the user's file holding `entries` (the placeholder T is the album's layout
    // type), in the overview.
    frmVendaro& openBook(const QByteArray& page1, const QByteArray& entries = {}) {
        frmVendaro& main = loadSized();
        const QByteArray xml = "<ALBUM PAGETYPE=\"20A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\">" + page1 +
                               "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>";
        EXPECT_TRUE(openDocument(QStringLiteral("Book"), xml));
        EXPECT_TRUE(bFacingPages);
        EXPECT_EQ(lBindingMargin, 262);
        writeUserFile(entries);
        main.RebuildStyles();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        testsupport::Dialogs().Reset();
        errors.clear();
        return main;
    }
    static void writeUserFile(QByteArray entries) {
        entries.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(sStyles2File), "<STYLES>" + entries + "</STYLES>");
    }
    // Page `page` opened from the overview, as a double click on its button opens it.
    static void showPage(frmVendaro& main, int page) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.optPage_DblClick(int16_t(page));
        ASSERT_EQ(iCurPage, page);
        ASSERT_EQ(main.ShownView(), View::Page);
    }
    // A right click on the page's canvas, away from its frames.
    void rightClickCanvas(frmVendaro& main) {
        popups.clear();
        dragtest::press(main.frmPage(iCurPage), Qt::RightButton, QPoint(2, 2));
        dragtest::releaseOver(main.frmPage(iCurPage), main.frmPage(iCurPage), QPoint(2, 2), Qt::RightButton);
        ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupBackground")});
    }
    void rightClickPageButton(frmVendaro& main, int page) {
        popups.clear();
        dragtest::press(main.optPage(page), Qt::RightButton);
        dragtest::releaseOver(main.optPage(page), main.optPage(page), {}, Qt::RightButton);
        ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupPage")});
    }

    static platform::XmlDocument UserFile() {
        platform::XmlDocument doc;
        EXPECT_TRUE(doc.Load(sStyles2File));
        return doc;
    }
    static QStringList Names(const pugi::xml_node& root) {
        QStringList names;
        for (const pugi::xml_node& e : root.children())
            if (e.type() == pugi::node_element) names << (platform::HasAttr(e, "NAME") ? platform::Attr(e, "NAME") : QStringLiteral("new"));
        return names;
    }
    static std::string Xml(const pugi::xml_node& node) {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return out.str();
    }
    static pugi::xml_node Page(int page) { return ChildAt(domAlbum.documentElement(), page - 1); }
    // The queued work of the message loop, as after the event being handled has returned.
    static void settle() { QCoreApplication::processEvents(); }

    QStringList popups, errors;
};

// --- saving a page as a layout ---

TEST_F(UserLayoutsTest, APageSavedFromTheCanvasIsTheLastLayoutOfTheStripPressedAtOnce) {
    frmVendaro& main = openBook("<PICTURE FILE=\"a.jpg\" LEFT=\"1000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" BORDERWIDTH=\"1.0\" "
                                "TRANSPARENCY=\"20\"/><TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"300\" TOP=\"4000\" "
                                "WIDTH=\"3000\" HEIGHT=\"600\">Hi</TEXT>",
                                R"(<STYLE TYPE="Other" NAME="x"/><STYLE TYPE="T" NAME="a"/>)");
    ASSERT_EQ(main.optStyle.Count(), 2);
    const QString album = platform::NativePath(sAlbumsRoot + QStringLiteral("Book/Book.aml"));
    const QDateTime written = QFileInfo(album).lastModified();
    showPage(main, 1);
    rightClickCanvas(main);
    main.Menu(QStringLiteral("mnuSaveStyle"))->Trigger();

    // Page 1 of a book with facing pages: the frames move beside the binding margin.
    const platform::XmlDocument file = UserFile();
    EXPECT_EQ(Names(file.documentElement()), (QStringList{"x", "a", "new"})) << "the layouts before it keep their numbers";
    const std::string saved = "<STYLE TYPE=\"" + sStyleType.toStdString() +
                              "\"><PICTURE LEFT=\"738\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" TRANSPARENCY=\"20\"/>"
                              "<TEXT ROTATION=\"0\" LEFT=\"38\" TOP=\"4000\" WIDTH=\"3000\" HEIGHT=\"600\"/></STYLE>";
    EXPECT_EQ(Xml(file.documentElement().last_child()), saved);
    // Offered at once, last and pressed, without waiting for the message loop.
    ASSERT_EQ(main.optStyle.Count(), 3);
    EXPECT_TRUE(main.optStyle(2).Visible());
    EXPECT_TRUE(main.optStyle(2).Value());
    EXPECT_FALSE(main.optStyle(1).Value());
    EXPECT_EQ(main.iSelStyle, 2);
    EXPECT_EQ(Xml(domStyles.documentElement().last_child()), saved);
    EXPECT_EQ(Names(domStyles.documentElement()), (QStringList{"a", "new"}));
    // A saved album is not written again; the album is not changed by it.
    EXPECT_EQ(QFileInfo(album).lastModified(), written);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Behind a strip longer than its pane the new layout is scrolled into view.
TEST_F(UserLayoutsTest, ASavedLayoutBehindALongStripIsScrolledIntoView) {
    QByteArray many;
    for (int i = 1; i <= 40; ++i) many += "<STYLE TYPE=\"T\" NAME=\"" + QByteArray::number(i) + "\"/>";
    frmVendaro& main = openBook("<PICTURE LEFT=\"1000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\"/>", many);
    ASSERT_EQ(main.optStyle.Count(), 41);
    ASSERT_GT(main.vsbStyle->Max(), 0) << "the strip must be longer than its pane";
    ASSERT_EQ(main.vsbStyle->Value(), 0);
    showPage(main, 1);
    rightClickCanvas(main);
    main.Menu(QStringLiteral("mnuSaveStyle"))->Trigger();

    ASSERT_EQ(main.optStyle.Count(), 42);
    EXPECT_EQ(Names(UserFile().documentElement()).last(), QStringLiteral("new"));
    platform::OptionButton& added = main.optStyle(41);
    EXPECT_TRUE(added.Value());
    EXPECT_EQ(main.iSelStyle, 41);
    // Whole in the pane: the sheet moved up by the bar's value.
    const double top = main.picSlideStyle->Top() + added.Top();
    EXPECT_EQ(main.picSlideStyle->Top(), -main.vsbStyle->Value());
    EXPECT_GT(main.vsbStyle->Value(), 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + added.Height(), main.picStyles->ScaleHeight());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(UserLayoutsTest, APageSavedFromItsButtonIsThePagePressedAndUnsavedChangesAreSavedFirst) {
    frmVendaro& main = openBook({});
    writeFile(platform::NativePath(sAlbumsRoot + QStringLiteral("Book/Book.aml")), "stale");
    bSaved = false;
    rightClickPageButton(main, 2);
    EXPECT_EQ(iCurPage, 2);
    main.Menu(QStringLiteral("mnuSveStyle"))->Trigger();
    // An empty page gives an empty layout, the only one of the file.
    const platform::XmlDocument file = UserFile();
    EXPECT_EQ(Xml(file.documentElement()), "<STYLES><STYLE TYPE=\"" + sStyleType.toStdString() + "\"/></STYLES>");
    EXPECT_EQ(main.optStyle.Count(), 2);
    // The album went to its file first.
    platform::XmlDocument album;
    EXPECT_TRUE(album.Load(sAlbumsRoot + QStringLiteral("Book/Book.aml")));
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(UserLayoutsTest, AUserFileThatDoesNotLoadTakesNoLayout) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"1000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\"/>", R"(<STYLE TYPE="T" NAME="a"/>)");
    platform::OptionButton* first = &main.optStyle(1);
    writeFile(platform::NativePath(sStyles2File), "<STYLES><STYLE");
    showPage(main, 1);
    rightClickCanvas(main);
    main.Menu(QStringLiteral("mnuSaveStyle"))->Trigger();
    QFile f(platform::NativePath(sStyles2File));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<STYLES><STYLE");
    EXPECT_EQ(&main.optStyle(1), first) << "the strip is not built again";
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1) << "the loader's message";
}

TEST_F(UserLayoutsTest, ASavedLayoutMirroredTwiceFromTheStripIsAsSaved) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"1000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" ROTATION=\"30\" WIDTH2=\"1600\" "
                                "HEIGHT2=\"1200\"/><TEXT COLOR=\"000000\" UNDERLINE=\"0\" LEFT=\"300\" TOP=\"4000\" WIDTH=\"600\" HEIGHT=\"1200\" "
                                "ROTATION=\"90\">Hi</TEXT>");
    showPage(main, 1);
    rightClickCanvas(main);
    main.Menu(QStringLiteral("mnuSaveStyle"))->Trigger();
    const auto frames = [] {
        QStringList out;
        const platform::XmlDocument file = UserFile(); // alive while its nodes are read
        for (const pugi::xml_node& f : file.documentElement().first_child().children())
            out << platform::Attr(f, "LEFT") + u',' + platform::Attr(f, "TOP") + u',' + platform::Attr(f, "ROTATION");
        return out;
    };
    ASSERT_EQ(frames(), (QStringList{"738,500,30", "38,4000,90"}));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    const auto mirror = [&](const char* item) {
        popups.clear();
        dragtest::press(main.optStyle(1), Qt::RightButton);
        dragtest::releaseOver(main.optStyle(1), main.optStyle(1), {}, Qt::RightButton);
        ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupStyle")});
        main.Menu(QString::fromLatin1(item))->Trigger();
    };
    // Beside the binding margin: 7886 - 262 = 7624 wide.
    mirror("mnuMirStyleHor");
    EXPECT_EQ(frames(), (QStringList{"4886,500,330", "6986,4000,-90"}));
    mirror("mnuMirStyleHor");
    EXPECT_EQ(frames(), (QStringList{"738,500,30", "38,4000,90"}));
    mirror("mnuMirStyleVer");
    EXPECT_EQ(frames(), (QStringList{"738,3620,330", "38,420,90"}));
    mirror("mnuMirStyleVer");
    EXPECT_EQ(frames(), (QStringList{"738,500,30", "38,4000,90"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// --- the grid generator ---

// Works the dialog as a user: types the fields, ticks the box when asked and presses OK; `after`
// looks at the dialog before it is closed.
struct GridAnswer {
    const char *rows = "1", *columns = "1", *fromSide = "0", *between = "0";
    bool margin = false;
    bool cancel = false;
};

class GridGeneratorTest : public UserLayoutsTest {
protected:
    // Opens the dialog from the menu item and answers it; whether the dialog was still shown after
    // the answer (a warning or a kept page leave it open).
    bool runGrid(frmVendaro& main, const char* item, const GridAnswer& a) {
        bool shown = false, answered = false;
        testsupport::AnswerModal([&](platform::Form& f) {
            auto* d = dynamic_cast<frmCreateStyle*>(&f);
            ASSERT_NE(d, nullptr);
            answered = true;
            seen = {d->txtRows->Text(), d->txtCols->Text(), d->txtFromSide->Text(), d->txtBetweenFrames->Text()};
            info = d->lblInfo->Caption();
            marginShown = d->chkMargin->Visible();
            d->txtRows->SetText(QString::fromLatin1(a.rows));
            d->txtCols->SetText(QString::fromLatin1(a.columns));
            d->txtFromSide->SetText(QString::fromLatin1(a.fromSide));
            d->txtBetweenFrames->SetText(QString::fromLatin1(a.between));
            d->chkMargin->SetValue(a.margin ? platform::vbChecked : platform::vbUnchecked);
            (a.cancel ? d->cmdCancel : d->cmdOK)->SetValue(true);
            shown = d->IsLoaded() && d->Visible();
            if (shown) d->Hide();
        });
        main.Menu(QString::fromLatin1(item))->Trigger();
        testsupport::AnswerModal({});
        EXPECT_TRUE(answered) << item;
        return shown;
    }
    // The page's picture frames in millimetres of the page (7886 units over 301 mm, 5620 over 214).
    static std::vector<std::array<double, 4>> FramesMM(int page) {
        std::vector<std::array<double, 4>> out;
        for (const pugi::xml_node& p : Page(page).children(xmlel::PICTURE))
            out.push_back({AttrNumber(p, "LEFT") * 301 / 7886, AttrNumber(p, "TOP") * 214 / 5620, AttrNumber(p, "WIDTH") * 301 / 7886,
                           AttrNumber(p, "HEIGHT") * 214 / 5620});
        return out;
    }
    static void ExpectFrames(int page, const std::vector<std::array<double, 4>>& mm) {
        const auto got = FramesMM(page);
        ASSERT_EQ(got.size(), mm.size());
        // Within a pixel of the canvas shown: the page is drawn, and the grid laid out, in whole pixels.
        const double pixelMM = 301.0 * iTwipsPerPixelX / frmVendaro::Instance().frmPage(page).WidthTwips();
        ASSERT_LT(pixelMM, 0.5);
        for (size_t i = 0; i < mm.size(); ++i)
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[i][k], mm[i][k], pixelMM) << "frame " << i << " value " << k;
    }

    QStringList seen;
    QString info;
    bool marginShown = false;
};

TEST_F(GridGeneratorTest, TheCanvasMenuLaysOutTheShownPageAsAGrid) {
    frmVendaro& main = openBook("<TEXT COLOR=\"000000\" LEFT=\"300\" TOP=\"4000\" WIDTH=\"3000\" HEIGHT=\"600\">Hi</TEXT>");
    showPage(main, 1);
    rightClickCanvas(main);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuCreateStyle"))->Visible());
    const int steps = int(iStack);
    // The page holds a text: the clearing asks first.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    EXPECT_FALSE(runGrid(main, "mnuCreateStyle", {"2", "3", "10", "5"})) << "hidden after the run";
    EXPECT_EQ(seen, (QStringList{"1", "1", "0", "0"}));
    EXPECT_EQ(info, GetFromINI(QStringLiteral("frmCreateStyle"), QStringLiteral("lblInfo.Caption")) + QStringLiteral("32):"));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_TRUE(Page(1).child(xmlel::TEXT).empty()) << "the text went with the clearing";
    const double w = 271.0 / 3;
    ExpectFrames(1, {{10, 10, w, 94.5},
                     {15 + w, 10, w, 94.5},
                     {20 + 2 * w, 10, w, 94.5},
                     {10, 109.5, w, 94.5},
                     {15 + w, 109.5, w, 94.5},
                     {20 + 2 * w, 109.5, w, 94.5}});
    // Each frame is an ordinary frame on screen, and its own undo step after the clearing's.
    EXPECT_EQ(int(iStack), steps + 7);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(main.frmPicPage(slot).Visible()) << slot;
    EXPECT_FALSE(bSaved);
    // The dialog kept its values for the next showing.
    ASSERT_TRUE(frmCreateStyle::Instance().IsLoaded());
    runGrid(main, "mnuCreateStyle", {"1", "1", "0", "0", false, true});
    EXPECT_EQ(seen, (QStringList{"2", "3", "10", "5"}));
    // Cancel unloaded it: the defaults again.
    EXPECT_FALSE(frmCreateStyle::Instance().IsLoaded());
    runGrid(main, "mnuCreateStyle", {"1", "1", "0", "0", false, true});
    EXPECT_EQ(seen, (QStringList{"1", "1", "0", "0"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(GridGeneratorTest, TheDefaultsGiveOneFrameOverTheWholePage) {
    frmVendaro& main = openBook({});
    showPage(main, 2);
    rightClickCanvas(main);
    EXPECT_FALSE(runGrid(main, "mnuCreateStyle", {}));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty()) << "an empty page is cleared without asking";
    ExpectFrames(2, {{0, 0, 301, 214}});
}

TEST_F(GridGeneratorTest, ADistanceWithinTheBleedIsRaisedAndShown) {
    frmVendaro& main = openBook({});
    ASSERT_EQ(iBleed, 2);
    showPage(main, 2);
    rightClickCanvas(main);
    EXPECT_FALSE(runGrid(main, "mnuCreateStyle", {"1", "1", "1", "0"}));
    EXPECT_EQ(frmCreateStyle::Instance().txtFromSide->Text(), QStringLiteral("4"));
    ExpectFrames(2, {{4, 4, 293, 206}});
}

TEST_F(GridGeneratorTest, APageWhoseContentTheUserKeepsGetsNoGrid) {
    frmVendaro& main = openBook("<TEXT COLOR=\"000000\" LEFT=\"300\" TOP=\"4000\" WIDTH=\"3000\" HEIGHT=\"600\">Hi</TEXT>");
    showPage(main, 1);
    const std::string before = Xml(Page(1));
    rightClickCanvas(main);
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    EXPECT_TRUE(runGrid(main, "mnuCreateStyle", {"2", "2", "10", "5"})) << "the dialog stays for another try";
    EXPECT_EQ(Xml(Page(1)), before);
    EXPECT_TRUE(bSaved);
}

TEST_F(GridGeneratorTest, AGridThatDoesNotFitWarnsAndLeavesThePage) {
    frmVendaro& main = openBook("<TEXT COLOR=\"000000\" LEFT=\"300\" TOP=\"4000\" WIDTH=\"3000\" HEIGHT=\"600\">Hi</TEXT>");
    bHoles = true;
    showPage(main, 1);
    const std::string before = Xml(Page(1));
    struct Case {
        const char* what;
        GridAnswer answer;
    };
    const Case cases[] = {
        {"6 x 6 frames on a page of 32 slots", {"6", "6", "0", "0"}},
        {"the distance from the side half the page's height", {"1", "1", "107", "0"}},
        // A gap of 292 mm and the 10 mm margin leave no room of the 301 mm for two frames.
        {"the binding margin counted", {"1", "2", "0", "292", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Dialogs().Reset();
        rightClickCanvas(main);
        EXPECT_TRUE(runGrid(main, "mnuCreateStyle", c.answer));
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, GetFromINI(QStringLiteral("frmCreateStyle"), QStringLiteral("sImpossibleDistribution")));
        EXPECT_EQ(testsupport::Dialogs().shown[0].title, sBrandName);
        EXPECT_EQ(testsupport::Dialogs().shown[0].style & 0x70, platform::vbExclamation);
        EXPECT_EQ(Xml(Page(1)), before);
    }
    // Fields that are not numbers: nothing at all.
    testsupport::Dialogs().Reset();
    EXPECT_TRUE(runGrid(main, "mnuCreateStyle", {"abc", "1", "0", "0"}));
    EXPECT_TRUE(runGrid(main, "mnuCreateStyle", {"0", "1", "0", "0"}));
    EXPECT_TRUE(runGrid(main, "mnuCreateStyle", {"1", "1", "-1", "0"}));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(Xml(Page(1)), before);
}

TEST_F(GridGeneratorTest, TheBindingMarginStaysFreeOnTheBindingSide) {
    frmVendaro& main = openBook({});
    ASSERT_EQ(iBindingMarginMM, 10);
    bHoles = true; // the check box is offered for albums with binding holes
    for (int page : {3, 4}) {
        SCOPED_TRACE(page);
        showPage(main, page);
        rightClickCanvas(main);
        EXPECT_FALSE(runGrid(main, "mnuCreateStyle", {"1", "2", "10", "5", true}));
        EXPECT_TRUE(marginShown);
        // 301 - 20 - 10 - 5 = 266 mm for two frames; on odd pages the margin lies at the left.
        const double left = page == 3 ? 20 : 10;
        ExpectFrames(page, {{left, 10, 133, 194}, {left + 138, 10, 133, 194}});
    }
    bHoles = false;
    showPage(main, 2);
    rightClickCanvas(main);
    runGrid(main, "mnuCreateStyle", {"1", "1", "10", "0", true});
    EXPECT_FALSE(marginShown);
    ExpectFrames(2, {{10, 10, 281, 194}});
}

TEST_F(GridGeneratorTest, ThePageButtonsMenuOpensThePageFirst) {
    frmVendaro& main = openBook({});
    ASSERT_EQ(main.ShownView(), View::Overview);
    rightClickPageButton(main, 3);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuCrtStyle"))->Visible());
    EXPECT_FALSE(runGrid(main, "mnuCrtStyle", {"1", "2", "0", "0"}));
    EXPECT_EQ(main.ShownView(), View::Page);
    EXPECT_EQ(iCurPage, 3);
    ExpectFrames(3, {{0, 0, 150.5, 214}, {150.5, 0, 150.5, 214}});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// --- reordering by dragging one strip button onto another ---

TEST_F(UserLayoutsTest, ALayoutDraggedOntoAnotherTakesItsPlace) {
    frmVendaro& main = openBook({});
    struct Case {
        const char* entries;
        int from, to;
        QStringList file;
    };
    const char* abcd = R"(<STYLE TYPE="T" NAME="A"/><STYLE TYPE="T" NAME="B"/><STYLE TYPE="T" NAME="C"/><STYLE TYPE="T" NAME="D"/>)";
    // x is a layout of another type, not in the strip; u has no type and is in every strip.
    const char* axbc = R"(<STYLE TYPE="T" NAME="A"/><STYLE TYPE="Other" NAME="x"/><STYLE TYPE="T" NAME="B"/><STYLE TYPE="T" NAME="C"/>)";
    const char* aubc = R"(<STYLE TYPE="T" NAME="A"/><STYLE NAME="u"/><STYLE TYPE="T" NAME="B"/><STYLE TYPE="T" NAME="C"/>)";
    const Case cases[] = {
        {abcd, 1, 3, {"B", "C", "A", "D"}}, {abcd, 4, 2, {"A", "D", "B", "C"}}, {abcd, 1, 4, {"B", "C", "D", "A"}},
        {axbc, 1, 2, {"x", "B", "A", "C"}}, {axbc, 2, 1, {"B", "A", "x", "C"}}, {aubc, 1, 3, {"u", "B", "A", "C"}},
        {aubc, 3, 1, {"B", "A", "u", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entries) + " " + std::to_string(c.from) + " onto " + std::to_string(c.to));
        writeUserFile(c.entries);
        main.RebuildStyles();
        dragtest::dragTo(main.optStyle(c.from), main.optStyle(c.to));
        settle();
        EXPECT_EQ(Names(UserFile().documentElement()), c.file);
        // The strip shows the new order, the moved layout as button `to`.
        QStringList strip = c.file;
        strip.removeAll(QStringLiteral("x"));
        EXPECT_EQ(Names(domStyles.documentElement()), strip);
        EXPECT_EQ(main.optStyle.Count(), strip.size() + 1);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(UserLayoutsTest, TheStripIsBuiltAgainOnceTheDropHasBeenHandled) {
    frmVendaro& main = openBook({}, R"(<STYLE TYPE="T" NAME="A"/><STYLE TYPE="T" NAME="B"/><STYLE TYPE="T" NAME="C"/>)");
    platform::OptionButton &source = main.optStyle(1), &target = main.optStyle(3);
    dragtest::press(source);
    dragtest::moveOver(source, target);
    dragtest::releaseOver(source, target);
    // The file holds the new order; the buttons of the drop are still those of the drop.
    EXPECT_EQ(Names(UserFile().documentElement()), (QStringList{"B", "C", "A"}));
    EXPECT_FALSE(source.IsDisposed());
    EXPECT_FALSE(target.IsDisposed());
    EXPECT_EQ(&main.optStyle(1), &source);
    EXPECT_EQ(Names(domStyles.documentElement()), (QStringList{"A", "B", "C"}));
    settle();
    EXPECT_EQ(Names(domStyles.documentElement()), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(main.optStyle.Count(), 4);
    // The new buttons take the next drop.
    dragtest::dragTo(main.optStyle(3), main.optStyle(1));
    settle();
    EXPECT_EQ(Names(domStyles.documentElement()), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(GridGeneratorTest, ACoverPartOfABoundCoverKeepsItsMarginOnTheBindingSide) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Cover"), writeAlbum(QStringLiteral("Cover"), QStringLiteral("24A4"), QStringLiteral("WP"), 4)));
    bHoles = true;
    for (const char* tab : {"tab3", "tab4"}) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        ASSERT_EQ(main.ShownView(), View::CoverPart);
        popups.clear();
        dragtest::press(main.frmCvr(iCurCover), Qt::RightButton, QPoint(2, 2));
        dragtest::releaseOver(main.frmCvr(iCurCover), main.frmCvr(iCurCover), QPoint(2, 2), Qt::RightButton);
        ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupBackground")});
        EXPECT_FALSE(runGrid(main, "mnuCreateStyle", {"1", "2", "10", "5", true}));
        EXPECT_TRUE(marginShown);
        // Part 1 (the outer front) has its margin at the left, part 2 (the inner front) at the right.
        const bool outer = iCurCover == 1;
        const double unitsPerMM = double(outer ? lOuterCoverWidth : lInnerCoverWidth) / iCoverWidthMM;
        ASSERT_EQ(iCoverWidthMM, outer ? iOuterCoverWidthMM : iInnerCoverWidthMM);
        const double width = (iCoverWidthMM - 35) / 2.0, left = outer ? 20 : 10;
        const double pixelMM = double(iCoverWidthMM) * iTwipsPerPixelX / main.frmCvr(iCurCover).WidthTwips();
        std::vector<double> got;
        for (const pugi::xml_node& p : ChildAt(domCover.documentElement(), iCurCover - 1).children(xmlel::PICTURE))
            got.insert(got.end(), {AttrNumber(p, "LEFT") / unitsPerMM, AttrNumber(p, "WIDTH") / unitsPerMM});
        ASSERT_EQ(got.size(), 4u);
        EXPECT_NEAR(got[0], left, pixelMM);
        EXPECT_NEAR(got[1], width, pixelMM);
        EXPECT_NEAR(got[2], left + width + 5, pixelMM);
        EXPECT_NEAR(got[3], width, pixelMM);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
