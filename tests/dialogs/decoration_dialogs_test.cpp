// The calendar texts' colour dialog and the picture transparency dialog on the real main window,
// opened from their pop-up commands: what they find behind the pressed text or frame, what they
// write, what the user then sees, and what Cancel and the close box leave alone.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "dialogs/color_picker.h"
#include "dialogs/decoration_rules.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_transparency.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "editor/pages/calendar_cells.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/ui_test_util.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace transparency {
void PrintTo(const FrameAt& at, std::ostream* os) {
    *os << (at.document == Document::Album ? "album" : "cover") << " child " << at.position << " picture " << at.slot;
}
} // namespace transparency

namespace {

using namespace modGlobal;
using namespace relayouttest;

// --- the rules ---

TEST(DecorationRulesTest, ALabelIndexNamesItsPageAndItsRankAmongThePagesFixedTexts) {
    const struct {
        int label;
        std::optional<std::pair<int, int>> at; // position of the page, rank of the text, from 0
    } cases[] = {{1, {{0, 0}}}, {45, {{0, 44}}}, {46, {{1, 0}}}, {50, {{1, 4}}}, {541, {{12, 0}}}, {0, {}}, {-3, {}}};
    for (const auto& c : cases) {
        const auto at = textcolour::TextOf(c.label);
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.label;
        if (at) { EXPECT_EQ(std::make_pair(int(at->position), int(at->slot)), *c.at) << c.label; }
    }
    EXPECT_EQ(textcolour::LabelOf(2, 5), 50);
    EXPECT_EQ(textcolour::LabelOf(1, 1), 1);
    EXPECT_EQ(textcolour::LabelOf(13, 45), 585);
}

TEST(DecorationRulesTest, AFrameIndexNamesTheDocumentTheParentAndThePicturesRank) {
    using transparency::Document;
    using transparency::FrameAt;
    const struct {
        View view;
        const char* cover;
        int index, perPage;
        std::optional<FrameAt> at;
    } cases[] = {
        {View::Page, "W", 1, 9, FrameAt{Document::Album, 0, 0}},
        {View::Page, "W", 9, 9, FrameAt{Document::Album, 0, 8}},
        {View::Page, "W", 10, 9, FrameAt{Document::Album, 1, 0}},
        {View::Page, "SP", 20, 9, FrameAt{Document::Album, 2, 1}},
        // A one-piece cover is the element after the pages, whatever the index's part.
        {View::CoverPart, "SP", 2, 9, FrameAt{Document::Album, 30, 1}},
        {View::CoverPart, "SP", 11, 9, FrameAt{Document::Album, 30, 1}},
        {View::CoverPart, "WP", 10, 9, FrameAt{Document::Cover, 1, 0}},
        {View::CoverPart, "BP", 1, 9, FrameAt{Document::Cover, 0, 0}},
        {View::Overview, "W", 1, 9, std::nullopt},
        {View::None, "W", 1, 9, std::nullopt},
        {View::Page, "W", 0, 9, std::nullopt},
        {View::Page, "W", 1, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transparency::FrameOf(c.view, QString::fromLatin1(c.cover), 30, c.index, int16_t(c.perPage)), c.at)
            << int(c.view) << ' ' << c.cover << ' ' << c.index;
}

TEST(DecorationRulesTest, TheBarStandsAtATenthOfTheStoredPercentageHalvesToEven) {
    const struct {
        const char* stored;
        int bar;
    } cases[] = {{"", 0},    {"0", 0},   {"30", 3},  {"25", 2},  {"35", 4},   {"100", 10}, {"104", 10},
                 {"105", 10}, {"106", 0}, {"150", 0}, {"-4", 0},  {"-6", 0},   {"x", 0},    {"99999", 0},
                 {"25.5", 3}};
    for (const auto& c : cases) EXPECT_EQ(transparency::BarOf(QString::fromLatin1(c.stored)), c.bar) << c.stored;
    EXPECT_EQ(transparency::PercentOf(0), QStringLiteral("0"));
    EXPECT_EQ(transparency::PercentOf(10), QStringLiteral("100"));
    EXPECT_EQ(transparency::CaptionOf(QStringLiteral("Fade"), 0), QStringLiteral("Fade (0%)"));
    EXPECT_EQ(transparency::CaptionOf(QStringLiteral("Fade"), 7), QStringLiteral("Fade (70%)"));
}

// --- the order of OK's steps, against a recording window ---

// While OK writes and the views follow, the whole screen shows the hourglass and the dialog takes
// no input; the desk calendar's all-pages choice announces the pages one after the other.
class DecorationStepsTest : public startuptest::StartupTest {
protected:
    struct WatchingWindow : testsupport::RecordingMainWindow {
        std::function<void()> during;
        void ElementChanged(platform::Guard&, const ElementPlace& at) override {
            calls << QStringLiteral("ElementChanged(%1,%2 %3)").arg(at.part.number).arg(QString::fromUtf8(at.element.name())).arg(at.rank);
            if (during) during();
        }
        void PartLookChanged(platform::Guard&, const PartPlace& at, PartLook look) override {
            calls << QStringLiteral("PartLookChanged(%1,%2)").arg(at.number).arg(look == PartLook::FixedTextColours ? "FixedTextColours" : "other");
            if (during) during();
        }
    };
    void SetUp() override {
        StartupTest::SetUp();
        SetMainWindow(&window);
        window.tabKey = QStringLiteral("tab2");
        EmptyStack();
    }
    void TearDown() override {
        for (platform::Form* f : {static_cast<platform::Form*>(&frmColor::Instance()), static_cast<platform::Form*>(&frmTransparency::Instance())})
            if (f->IsLoaded()) f->Unload();
        SetMainWindow(nullptr);
        domAlbum.Clear();
        currentAlbumSpec = AlbumSpec{};
        iCurPage = 0;
        iMaxPic = 0;
        EmptyStack();
        bSaved = true;
        StartupTest::TearDown();
    }
    WatchingWindow window;
    QStringList seen; // what the screen and the dialog showed during the window's work
};

TEST_F(DecorationStepsTest, TheDeskCalendarsAllPagesAnnouncesEveryPageInTurn) {
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        "<ALBUM PAGETYPE=\"KALBUR\"><PAGE NR=\"1\"><FIXED_TEXT COLOR=\"336699\"/></PAGE>"
        "<PAGE NR=\"2\"><FIXED_TEXT/><FIXED_TEXT/></PAGE><PAGE NR=\"3\"/></ALBUM>")));
    sPageType = QStringLiteral("KALBUR");
    iCurPage = 2;
    window.fixedTextColours = {{46, 0x996633}, {47, 0}};
    frmColor& d = frmColor::Get();
    d.chkAll->SetValue(platform::vbChecked);
    window.during = [&] {
        seen << QStringLiteral("%1 %2 %3").arg(platform::ScreenMousePointer()).arg(d.Visible()).arg(d.cmdOK->Enabled() || d.cmdCancel->Enabled() || d.cmdColor->Enabled() || d.chkAll->Enabled());
    };
    window.calls.clear();
    d.cmdOK_Click();
    EXPECT_EQ(window.calls, (QStringList{"PartLookChanged(1,FixedTextColours)", "PartLookChanged(2,FixedTextColours)",
                                         "PartLookChanged(3,FixedTextColours)"}));
    EXPECT_EQ(seen, QStringList(3, QStringLiteral("11 0 0"))) << "hourglass, hidden, nothing to press";
    EXPECT_EQ(iStack, 1) << "one undo step";
    for (int nr = 1; nr <= 2; ++nr)
        for (pugi::xml_node t : ChildAt(domAlbum.documentElement(), nr - 1).children("FIXED_TEXT"))
            EXPECT_EQ(platform::Attr(t, "COLOR"), QStringLiteral("336699")) << nr;
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DecorationStepsTest, TheFadeIsDrawnWithTheStoredPercentageWhileTheDialogIsLocked) {
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"24A4\"><PAGE NR=\"1\"/><PAGE NR=\"2\"><CLIPART/>"
                                                "<PICTURE/><PICTURE TRANSPARENCY=\"40\"/></PAGE></ALBUM>")));
    iMaxPic = 9;
    window.pressedPictureFrame = 11; // page 2, the second picture
    frmTransparency& d = frmTransparency::Get();
    EXPECT_EQ(d.sbTransparency->Value(), 4);
    d.sbTransparency->SetValue(7);
    window.during = [&] {
        seen << QStringLiteral("%1 %2").arg(platform::ScreenMousePointer()).arg(d.cmdOK->Enabled() || d.cmdCancel->Enabled() || d.sbTransparency->Enabled());
    };
    window.calls.clear();
    d.cmdOK_Click();
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("ElementChanged(2,PICTURE 2)")});
    EXPECT_EQ(seen, QStringList{QStringLiteral("11 0")});
    EXPECT_EQ(platform::Attr(ChildAt(ChildAt(domAlbum.documentElement(), 1), 2), "TRANSPARENCY"), QStringLiteral("70"));
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    EXPECT_TRUE(errors.empty());
}

// --- on the main window ---

class DecorationDialogsTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        // The dialogs' own sections of the shipped file, loaded with the start-up's texts.
        addShippedSections({"[frmColor]", "[frmTransparency]"}, "sChanged=(changed)");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        platform::SetPopupMenuHook({});
        for (platform::Form* f : {static_cast<platform::Form*>(&frmColor::Instance()), static_cast<platform::Form*>(&frmTransparency::Instance())})
            if (f->IsLoaded()) f->Unload();
        platform::SetScreenMousePointer(platform::vbDefault);
        calendar::iSelFixedTxt = 0;
        iSelPic = 0;
        CoverRelayoutTest::TearDown();
    }

    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    static void showPage(frmVendaro& main, int nr) {
        select(main, "tab1");
        iCurPage = nr;
        select(main, "tab2");
    }
    // Opens the dialog from its menu item as the pop-up does; `answer` works the dialog as the user
    // would and must close it.
    template <class Dialog>
    static void openFromMenu(frmVendaro& main, const char* item, std::function<void(Dialog&)> answer) {
        dialogtest::OpenFromMenu<Dialog>(main, item, answer);
    }
    // What the user sees in the middle of a control.
    static QColor shownCentre(const platform::Control& c) {
        const QImage seen = c.widget()->grab().toImage();
        return QColor(seen.pixel(seen.width() / 2, seen.height() / 2));
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
    static QStringList colours(const pugi::xml_node& page) {
        QStringList out;
        for (pugi::xml_node t = page.child("FIXED_TEXT"); t; t = t.next_sibling("FIXED_TEXT")) out << platform::Attr(t, "COLOR");
        return out;
    }
    // Page 1 holding `page1` shown in the page view of a window loaded anew, so that each case of a
    // table starts from the same views.
    frmVendaro& openAfresh(const QByteArray& page1) {
        bSaved = true;
        frmVendaro::Instance().Unload();
        frmVendaro& main = openAlbum(page1);
        CanvasRelayoutTest::showPage(main);
        return main;
    }
    static pugi::xml_node firstPage() { return domAlbum.documentElement().child("PAGE"); }
    static pugi::xml_node nthOnFirstPage(const char* kind, int k) { return NthChildNamed(firstPage(), kind, k - 1); }
    static pugi::xml_node pageNr(int nr) { return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData()); }

    // A desk calendar of 13 pages made from the shipped template, its texts reading "88" in black;
    // page 2's first text is "336699" and a few others blue, page 3 keeps only its first five texts.
    frmVendaro& openDeskCalendar() {
        frmVendaro& main = loadSized();
        pugi::xml_document library;
        EXPECT_TRUE(library.load_file(DATA_FOLDER_DIR "/Styles.xml"));
        const pugi::xml_node tpl = library.first_child().find_child_by_attribute("FIXED_STYLE", "TYPE", "KALBUR");
        EXPECT_TRUE(tpl);
        pugi::xml_document doc;
        pugi::xml_node album = doc.append_child("ALBUM");
        album.append_attribute("PAGETYPE") = "KALBUR";
        album.append_attribute("COVER") = "W";
        album.append_attribute("VERSION") = "3.7v";
        album.append_attribute("MONTH") = "1";
        album.append_attribute("YEAR") = "2027";
        for (int nr = 1; nr <= 13; ++nr) {
            pugi::xml_node page = album.append_child("PAGE");
            page.append_attribute("NR") = nr;
            int k = 0;
            for (pugi::xml_node cell : tpl.children()) {
                const bool text = std::string_view(cell.name()) == "FIXED_TEXT";
                if (text && ++k > 5 && nr == 3) continue;
                pugi::xml_node copy = page.append_copy(cell);
                if (!text) continue;
                copy.text() = k == 1 ? "JANUARY" : "88";
                if (nr == 2 && k == 1) copy.attribute("COLOR") = "336699";
                if (nr == 2 && k % 7 == 3) copy.attribute("COLOR") = "0000FF";
            }
        }
        std::ostringstream out;
        doc.print(out, "", pugi::format_raw | pugi::format_no_declaration);
        EXPECT_TRUE(openDocument(QStringLiteral("Desk"), QByteArray::fromStdString(out.str())));
        EXPECT_EQ(sPageType, QStringLiteral("KALBUR"));
        bTheme = false;
        return main;
    }
    // Where the guide lines and the binding marks stand over the page shown, in pixels of the window.
    static QStringList guidesOf(frmVendaro& main) {
        QStringList out;
        QWidget* top = main.widget()->window();
        const auto at = [&](const platform::Control& c) {
            const QRect r(c.widget()->mapTo(top, QPoint(0, 0)), c.widget()->size());
            return QStringLiteral("%1 %2 %3 %4 %5").arg(c.Name()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        out << at(*main.frmLines) << at(*main.frmHoles);
        for (int i : main.linLine.Indices())
            out << QStringLiteral("line %1: %2 %3 %4 %5 %6").arg(i).arg(main.linLine(i).X1()).arg(main.linLine(i).Y1())
                       .arg(main.linLine(i).X2()).arg(main.linLine(i).Y2()).arg(main.linLine(i).Visible());
        return out;
    }
    static QString bitmapOf(int nr) { return sAlbumsRoot + sAlbumName + u'\\' + PageBitmapFile(nr); }
    // Pixels of a page bitmap that show a strong red: the text colour the tests choose.
    static int redPixels(int nr) {
        const QImage image(platform::NativePath(bitmapOf(nr)));
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                if (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ++n;
            }
        return n;
    }
};

// --- the text colour ---

// A wall calendar: the pressed text of page 2, slot 5, is the fifth FIXED_TEXT of the second page,
// with pictures, a text frame and a fixed picture between; nothing else changes colour.
TEST_F(DecorationDialogsTest, TheTextPressedIsFoundByItsPageAndRankAndAloneRecoloured) {
    frmVendaro& main = loadSized();
    const QByteArray text = "<FIXED_TEXT LEFT=\"100\" TOP=\"%1\" WIDTH=\"2800\" HEIGHT=\"500\" COLOR=\"%2\">Mo</FIXED_TEXT>";
    const auto fixed = [&](int top, const char* colour) {
        return QByteArray(text).replace("%1", QByteArray::number(top)).replace("%2", colour);
    };
    QByteArray xml = "<ALBUM PAGETYPE=\"KALP\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2027\">";
    for (int nr = 1; nr <= 12; ++nr) {
        xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\">";
        if (nr == 2)
            xml += fixed(100, "000000") + "<PICTURE LEFT=\"5000\" TOP=\"100\" WIDTH=\"1000\" HEIGHT=\"1000\"/>" +
                   fixed(700, "0000FF") +
                   "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"5000\" TOP=\"2000\" WIDTH=\"800\" HEIGHT=\"200\">x</TEXT>" +
                   fixed(1300, "") + "<FIXED_PICTURE LEFT=\"5000\" TOP=\"3000\" WIDTH=\"500\" HEIGHT=\"500\"/>" +
                   fixed(1900, "00FF00") + fixed(2500, "336699") + fixed(3100, "000000");
        else
            xml += fixed(100, "000000");
        xml += "</PAGE>";
    }
    ASSERT_TRUE(openDocument(QStringLiteral("Wall"), xml + "</ALBUM>"));
    showPage(main, 2);
    bSaved = true;
    errors.clear();
    ASSERT_TRUE(main.ftxtPage.Exists(50));
    const QStringList before = colours(pageNr(2));
    std::map<int, int32_t> labels;
    for (int i = 46; i <= 51; ++i) labels[i] = main.ftxtPage(i).ForeColor();
    ASSERT_EQ(labels[50], 0x996633) << "the fifth text as built";

    // The right button on the fifth text records it and opens the texts' pop-up.
    QStringList popups;
    platform::SetPopupMenuHook([&](platform::MenuItem& m) { popups << m.Name(); });
    QWidget* label = main.ftxtPage(50).widget();
    uitest::mouse(label, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton);
    uitest::mouse(label, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton);
    EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupfText")});
    const int stack = iStack;
    openFromMenu<frmColor>(main, "mnuChangeColor", [&](frmColor& d) {
        EXPECT_EQ(d.Caption(), sColor_Me_Caption);
        EXPECT_FALSE(d.Frame1->Visible()) << "the all-pages box is the desk calendar's";
        EXPECT_EQ(d.cmdOK->Top(), 1200);
        EXPECT_EQ(d.cmdColor->BackColor(), 0x996633) << "the pressed text's colour";
        // The colour button opens the picker at the pointer; a cancel keeps the colour, and the
        // picker's cell 17, pure red, is taken.
        testsupport::AnswerPickerWithEscape();
        d.cmdColor->Click();
        EXPECT_EQ(oColorPicker().InitialColor(), 0x996633) << "the picker offers the text's colour";
        EXPECT_EQ(d.cmdColor->BackColor(), 0x996633);
        testsupport::AnswerPickerWithCell(17);
        d.cmdColor->Click();
        EXPECT_EQ(d.cmdColor->BackColor(), 0x0000FF);
        EXPECT_EQ(colours(pageNr(2)), before) << "nothing is written before OK";
        d.chkAll->SetValue(platform::vbChecked); // has no effect here
        d.cmdOK_Click();
    });

    QStringList expected = before;
    expected[4] = QStringLiteral("FF0000");
    EXPECT_EQ(colours(pageNr(2)), expected);
    for (int nr : {1, 3, 12}) EXPECT_EQ(colours(pageNr(nr)), QStringList{QStringLiteral("000000")}) << nr;
    EXPECT_EQ(main.ftxtPage(50).ForeColor(), 0x0000FF);
    for (const auto& [i, c] : labels)
        if (i != 50) { EXPECT_EQ(main.ftxtPage(i).ForeColor(), c) << i; }
    EXPECT_EQ(iStack, stack + 1) << "one undo step";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" (changed)"))) << main.Caption().toStdString();
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    EXPECT_TRUE(errors.empty()) << reported();
    main.mnuUndo_Click();
    EXPECT_EQ(colours(pageNr(2)), before);
}

// The desk calendar without a pick: every text of the page shown takes the colour of its first
// text; the labels change in place, nothing is rebuilt, and no page bitmap is drawn.
TEST_F(DecorationDialogsTest, OnTheDeskCalendarOKGivesEveryTextOfThePageTheFirstTextsColour) {
    frmVendaro& main = openDeskCalendar();
    showPage(main, 2);
    bSaved = true;
    errors.clear();
    ASSERT_TRUE(main.ftxtPage.Exists(90));
    main.ftxtPage(47).SetCaption(QStringLiteral("marker")); // a rebuild would show the document's text
    const QStringList others = colours(pageNr(1));
    const QByteArray bitmapOne = platform::ReadFileBytes(bitmapOf(1));
    const int stack = iStack;
    openFromMenu<frmColor>(main, "mnuChangeColor", [&](frmColor& d) {
        EXPECT_TRUE(d.Frame1->Visible());
        EXPECT_EQ(d.chkAll->Value(), platform::vbUnchecked);
        EXPECT_EQ(d.cmdOK->Top(), 1920);
        EXPECT_EQ(d.cmdCancel->Top(), 1920);
        EXPECT_EQ(d.cmdColor->BackColor(), 0x996633) << "the first text of the page";
        d.cmdOK_Click();
    });
    EXPECT_EQ(colours(pageNr(2)), QStringList(45, QStringLiteral("336699")));
    for (int i = 46; i <= 90; ++i) EXPECT_EQ(main.ftxtPage(i).ForeColor(), 0x996633) << i;
    EXPECT_EQ(colours(pageNr(1)), others);
    EXPECT_EQ(colours(pageNr(3)), QStringList(5, QStringLiteral("000000")));
    EXPECT_EQ(main.ftxtPage(47).Caption(), QStringLiteral("marker")) << "not rebuilt";
    EXPECT_EQ(platform::ReadFileBytes(bitmapOf(1)), bitmapOne);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A page with fewer texts than slots is the rule, not a fault: the slots without a label are passed
// over without a report.
TEST_F(DecorationDialogsTest, ADeskPageWithFewerTextsThanSlotsIsColouredWithoutAReport) {
    frmVendaro& main = openDeskCalendar();
    showPage(main, 3);
    errors.clear();
    ASSERT_TRUE(main.ftxtPage.Exists(95));
    ASSERT_FALSE(main.ftxtPage.Exists(96));
    openFromMenu<frmColor>(main, "mnuChangeColor", [](frmColor& d) {
        d.cmdColor->SetBackColor(0x0000FF);
        d.cmdOK_Click();
    });
    EXPECT_EQ(colours(pageNr(3)), QStringList(5, QStringLiteral("FF0000")));
    for (int i = 91; i <= 95; ++i) EXPECT_EQ(main.ftxtPage(i).ForeColor(), 0x0000FF) << i;
    EXPECT_TRUE(errors.empty()) << reported();
}

// All pages: every text of the album takes the colour; the other pages' bitmaps show it, the page
// shown keeps its bitmap and its labels take the colour in place.
TEST_F(DecorationDialogsTest, OnTheDeskCalendarAllPagesRenewsTheOtherBitmapsAndColoursThePageShownInPlace) {
    frmVendaro& main = openDeskCalendar();
    showPage(main, 2);
    bSaved = true;
    errors.clear();
    for (int nr = 1; nr <= 13; ++nr) ASSERT_EQ(redPixels(nr), 0) << nr;
    const QByteArray shownBitmap = platform::ReadFileBytes(bitmapOf(2));
    main.ftxtPage(47).SetCaption(QStringLiteral("marker"));
    const QStringList guides = guidesOf(main);
    const int stack = iStack;
    openFromMenu<frmColor>(main, "mnuChangeColor", [](frmColor& d) {
        d.chkAll->SetValue(platform::vbChecked);
        d.cmdColor->SetBackColor(0x0000FF);
        d.cmdOK_Click();
    });
    for (int nr = 1; nr <= 13; ++nr) {
        EXPECT_EQ(colours(pageNr(nr)), QStringList(nr == 3 ? 5 : 45, QStringLiteral("FF0000"))) << nr;
        if (nr != 2) { EXPECT_GT(redPixels(nr), 0) << "page " << nr << "'s bitmap shows the new colour"; }
    }
    EXPECT_EQ(platform::ReadFileBytes(bitmapOf(2)), shownBitmap) << "the page shown keeps its bitmap";
    EXPECT_EQ(main.ftxtPage(47).Caption(), QStringLiteral("marker")) << "the page shown is not built again";
    EXPECT_EQ(guidesOf(main), guides) << "the guides stand over the page as before";
    for (int i = 46; i <= 90; ++i) EXPECT_EQ(main.ftxtPage(i).ForeColor(), 0x0000FF) << i;
    EXPECT_EQ(iStack, stack + 1) << "one undo step for the whole album";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(DecorationDialogsTest, CancelEscapeAndTheCloseBoxLeaveTheTextsAlone) {
    frmVendaro& main = openDeskCalendar();
    showPage(main, 2);
    bSaved = true;
    errors.clear();
    const std::string before = domAlbum.xml().toStdString();
    const int stack = iStack;
    const std::function<void(frmColor&)> ways[] = {
        [](frmColor& d) { d.cmdCancel_Click(); },
        [](frmColor& d) { d.widget()->close(); },
        [](frmColor& d) { uitest::key(d.widget()->focusWidget() ? d.widget()->focusWidget() : d.widget(), Qt::Key_Escape, "\x1b"); },
    };
    for (const auto& close : ways) {
        openFromMenu<frmColor>(main, "mnuChangeColor", [&](frmColor& d) {
            d.chkAll->SetValue(platform::vbChecked);
            d.cmdColor->SetBackColor(0x0000FF);
            close(d);
        });
        EXPECT_EQ(domAlbum.xml().toStdString(), before);
        EXPECT_EQ(main.ftxtPage(46).ForeColor(), 0x996633);
        EXPECT_EQ(iStack, stack);
        EXPECT_TRUE(bSaved);
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- the transparency ---

const QByteArray kTwoFrames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Red.png\" TRANSPARENCY=\"50\"/>"
                              "<PICTURE LEFT=\"4000\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Red.png\" SHADOW=\"1\"/>";

// The bar starts at the frame's stored value, whatever its picture control's tag holds.
TEST_F(DecorationDialogsTest, TheBarStartsAtTheStoredValueHalvesToEven) {
    frmVendaro& main = openAlbum(kTwoFrames);
    CanvasRelayoutTest::showPage(main);
    const struct {
        const char *stored, *tag;
        int bar;
    } cases[] = {{"25", "90", 2}, {"35", "", 4}, {"30", "30", 3}, {"", "60", 0}, {"x", "x", 0}, {"150", "", 0}, {"100", "", 10}};
    for (const auto& c : cases) {
        platform::SetAttr(firstPage().child("PICTURE"), "TRANSPARENCY", QString::fromLatin1(c.stored));
        main.pageSide.pictureFacts[1].fade = QString::fromLatin1(c.tag);
        iSelPic = 1;
        int bar = -1;
        QString caption;
        openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
            bar = d.sbTransparency->Value();
            caption = d.frmTransp->Caption();
            // The keyboard goes from Cancel to OK to the bar.
            EXPECT_EQ(d.cmdCancel->widget()->nextInFocusChain(), d.cmdOK->widget());
            EXPECT_EQ(d.cmdOK->widget()->nextInFocusChain(), d.sbTransparency->widget());
            d.cmdCancel_Click();
        });
        EXPECT_EQ(bar, c.bar) << c.stored;
        EXPECT_EQ(caption, sTransparency_frmTransp_Caption + QStringLiteral(" (%1%)").arg(c.bar * 10)) << c.stored;
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// OK writes the bar's percentage, also unchanged, and the frame shows it at once; the page's other
// frame keeps its controls.
TEST_F(DecorationDialogsTest, OKWritesThePercentageAndTheFrameShowsIt) {
    const struct {
        int bar; // -1: not moved
        const char* stored;
        int green; // of the red picture as the user sees it
        const char* drawn; // the fade the side keeps for the frame: none for an unfaded one
    } cases[] = {{10, "100", 255, "100"}, {0, "0", 0, ""}, {-1, "50", 127, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        frmVendaro& main = openAfresh(kTwoFrames);
        bSaved = true;
        errors.clear();
        ASSERT_EQ(shownCentre(main.frmPicPage(1)).green(), 127) << "built half faded";
        const std::vector<const platform::Control*> other = {&main.frmPicPage(2), &main.picPage(2), &main.shpPicPage(2)};
        iSelPic = 1;
        const int stack = iStack;
        openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
            if (c.bar >= 0) d.sbTransparency->SetValue(c.bar);
            d.cmdOK_Click();
        });
        EXPECT_EQ(platform::Attr(firstPage().child("PICTURE"), "TRANSPARENCY"), QString::fromLatin1(c.stored)) << c.bar;
        EXPECT_EQ(main.pageSide.PictureAt(1).fade, QString::fromLatin1(c.drawn)) << c.bar;
        EXPECT_EQ((std::vector<const platform::Control*>{&main.frmPicPage(2), &main.picPage(2), &main.shpPicPage(2)}), other)
            << "the other frame is not built again";
        const QColor shown = shownCentre(main.frmPicPage(1));
        EXPECT_EQ(shown.red(), 255) << c.bar;
        EXPECT_NEAR(shown.green(), c.green, 3) << c.bar;
        EXPECT_NEAR(shown.blue(), c.green, 3) << c.bar;
        EXPECT_EQ(iStack, stack + 1) << c.bar;
        EXPECT_FALSE(bSaved) << c.bar;
        EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" (changed)"))) << main.Caption().toStdString();
        EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
        EXPECT_TRUE(errors.empty()) << reported();
    }
}

// The shadow is taken off before the picture is painted again and drawn after: one shadow, of the
// same depth, around a frame of its own size.
TEST_F(DecorationDialogsTest, AShadowedFrameKeepsOneShadowOfTheSameSize) {
    frmVendaro& main = openAlbum(kTwoFrames);
    CanvasRelayoutTest::showPage(main);
    errors.clear();
    ASSERT_TRUE(main.pageSide.PictureAt(2).shadow);
    const QSizeF size(main.frmPicPage(2).Width(), main.frmPicPage(2).Height());
    const QImage before = main.frmPicPage(2).widget()->grab().toImage();
    iSelPic = 2;
    openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [](frmTransparency& d) {
        d.sbTransparency->SetValue(10);
        d.cmdOK_Click();
    });
    platform::PictureBox& frame = main.frmPicPage(2); // the frame drawn again
    EXPECT_EQ(QSizeF(frame.Width(), frame.Height()), size);
    const QImage after = frame.widget()->grab().toImage();
    ASSERT_EQ(after.size(), before.size());
    // The shadow's corner strip is drawn as before; the picture inside is white now.
    const QPoint shadow(after.width() - 2, after.height() - 2);
    EXPECT_EQ(after.pixel(shadow), before.pixel(shadow));
    EXPECT_EQ(QColor(after.pixel(after.width() / 3, after.height() / 3)).rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(platform::Attr(nthOnFirstPage("PICTURE", 2), "TRANSPARENCY"), QStringLiteral("100"));
    EXPECT_TRUE(errors.empty()) << reported();
}

// A turned frame is found and written as a plain one; its turned drawing shows the fade.
TEST_F(DecorationDialogsTest, ATurnedFrameShowsTheFadeInItsTurnedDrawing) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Red.png\" ROTATION=\"30\"/>");
    CanvasRelayoutTest::showPage(main);
    errors.clear();
    ASSERT_TRUE(main.picPageRot.Exists(1));
    ASSERT_EQ(shownCentre(main.picPageRot(1)).rgb(), qRgb(255, 0, 0));
    iSelPic = 1;
    openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [](frmTransparency& d) {
        d.sbTransparency->SetValue(5);
        d.cmdOK_Click();
    });
    EXPECT_EQ(platform::Attr(firstPage().child("PICTURE"), "TRANSPARENCY"), QStringLiteral("50"));
    const QColor shown = shownCentre(main.picPageRot(1));
    EXPECT_EQ(shown.red(), 255);
    EXPECT_NEAR(shown.green(), 127, 3);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A one-piece cover's frames are the children of the COVER element after the last page, not of the
// page the index would name.
TEST_F(DecorationDialogsTest, AOnePieceCoversFrameIsFoundAfterTheLastPage) {
    frmVendaro& main = loadSized();
    QByteArray xml = "<ALBUM PAGETYPE=\"15C5_2\" COVER=\"SP\" VERSION=\"3.7v\">";
    for (int p = 1; p <= 15; ++p)
        xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">" +
               (p == 1 ? QByteArray("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Red.png\" TRANSPARENCY=\"70\"/>") : QByteArray()) +
               "</PAGE>";
    xml += "<COVER NR=\"1\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Red.png\" TRANSPARENCY=\"30\"/></COVER></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Spread"), xml));
    writePicture(sAlbumsRoot + QStringLiteral("Spread\\Red.png"), Qt::red);
    select(main, "tab3");
    ASSERT_TRUE(main.frmPicCvr.Exists(1));
    errors.clear();
    iSelPic = 1;
    int bar = -1;
    openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
        bar = d.sbTransparency->Value();
        d.sbTransparency->SetValue(10);
        d.cmdOK_Click();
    });
    EXPECT_EQ(bar, 3);
    const pugi::xml_node root = domAlbum.documentElement();
    EXPECT_EQ(platform::Attr(root.child("COVER").child("PICTURE"), "TRANSPARENCY"), QStringLiteral("100"));
    EXPECT_EQ(platform::Attr(root.child("PAGE").child("PICTURE"), "TRANSPARENCY"), QStringLiteral("70"));
    EXPECT_EQ(main.coverSide.PictureAt(1).fade, QStringLiteral("100"));
    EXPECT_EQ(shownCentre(main.frmPicCvr(1)).rgb(), qRgb(255, 255, 255));
    EXPECT_TRUE(errors.empty()) << reported();
    mnuUndo_Click();
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().child("COVER").child("PICTURE"), "TRANSPARENCY"), QStringLiteral("30"));
}

// The fade set in the dialog is the side's from then on: a rebuild of the page (the overview and
// back, a zoom step) shows the frame faded as the dialog left it.
TEST_F(DecorationDialogsTest, AFadeSetInTheDialogSurvivesARebuildOfThePage) {
    const struct {
        int bar;
        const char* stored;
        int green; // of the red picture as the user sees it
    } cases[] = {{8, "80", 204}, {0, "0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        frmVendaro& main = openAfresh(kTwoFrames);
        errors.clear();
        iSelPic = 1;
        openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
            d.sbTransparency->SetValue(c.bar);
            d.cmdOK_Click();
        });
        ASSERT_EQ(platform::Attr(firstPage().child("PICTURE"), "TRANSPARENCY"), QString::fromLatin1(c.stored));
        select(main, "tab1");
        select(main, "tab2");
        ASSERT_TRUE(main.picPage.Exists(1));
        EXPECT_EQ(main.pageSide.PictureAt(1).fade.isEmpty(), c.bar == 0) << "built again from the element";
        QColor shown = shownCentre(main.frmPicPage(1));
        EXPECT_EQ(shown.red(), 255);
        EXPECT_NEAR(shown.green(), c.green, 3);
        main.cmdPage_Click(7); // zoom in
        shown = shownCentre(main.frmPicPage(1));
        EXPECT_NEAR(shown.green(), c.green, 3) << "after a zoom step";
        EXPECT_TRUE(errors.empty()) << reported();
    }
}

// A shadow given in the border dialog and taken back by the undo leaves no shadow drawn: the frame
// is its own size again, the page beside it unshaded.
TEST_F(DecorationDialogsTest, UndoingAShadowFromTheBorderDialogDrawsNone) {
    frmVendaro& main = openAfresh(kTwoFrames);
    errors.clear();
    const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY, s = double(fResz) * fZoom;
    const int w = platform::RoundEven(platform::RoundHalfEven(3000 * s) / tx);
    const int h = platform::RoundEven(platform::RoundHalfEven(2000 * s) / ty);
    const int depth = platform::CInt(main.frmPage(1).HeightTwips() / ty * 2.5 / iPageHeightMM);
    ASSERT_GT(depth, 2);
    ASSERT_FALSE(main.pageSide.PictureAt(1).shadow);
    ASSERT_NEAR(main.frmPicPage(1).WidthTwips(), w * tx, tx);
    iSelPic = 1;
    openFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
        d.chkShadow->SetValue(platform::vbChecked);
        d.cmdOK->Press();
    });
    ASSERT_EQ(platform::Attr(firstPage().child("PICTURE"), "SHADOW"), QStringLiteral("1"));
    EXPECT_TRUE(main.pageSide.PictureAt(1).shadow);
    EXPECT_NEAR(main.frmPicPage(1).WidthTwips(), (w + depth) * tx, tx) << "the shadow drawn";

    mnuUndo_Click();
    EXPECT_EQ(platform::Attr(firstPage().child("PICTURE"), "SHADOW"), QString());
    EXPECT_FALSE(main.pageSide.PictureAt(1).shadow);
    EXPECT_NEAR(main.frmPicPage(1).WidthTwips(), w * tx, tx) << "no shadow around the frame";
    EXPECT_NEAR(main.frmPicPage(1).HeightTwips(), h * ty, ty);
    // Where the shadow's right strip lay, the page shows its own white.
    const platform::PictureBox& page = main.frmPage(1);
    const QImage seen = page.widget()->grab().toImage();
    const int x = int(main.frmPicPage(1).LeftTwips() / tx) + w + depth / 2, y = int(main.frmPicPage(1).TopTwips() / ty) + h / 2;
    EXPECT_EQ(QColor(seen.pixel(x, y)), QColor(255, 255, 255));
    // The second frame keeps its own shadow.
    EXPECT_TRUE(main.pageSide.PictureAt(2).shadow);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A photo cover's part: the frame is the cover document's, in the part the index names.
TEST_F(DecorationDialogsTest, APhotoCoversFrameIsFoundInTheCoverDocument) {
    frmVendaro& main = openWith("WP",
                                "<PAGE NR=\"1\"/><PAGE NR=\"2\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" "
                                "FILE=\"Red.png\" TRANSPARENCY=\"70\"/></PAGE>",
                                "<PAGE NR=\"1\"/><PAGE NR=\"2\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" "
                                "FILE=\"Red.png\"/></PAGE><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    selectPart(main, 2);
    const int index = iMaxPic + 1;
    ASSERT_TRUE(main.frmPicCvr.Exists(index));
    errors.clear();
    iSelPic = int16_t(index);
    const std::string album = domAlbum.xml().toStdString();
    int bar = -1;
    openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
        bar = d.sbTransparency->Value();
        d.sbTransparency->SetValue(10);
        d.cmdOK_Click();
    });
    EXPECT_EQ(bar, 0) << "the cover's frame has none stored";
    EXPECT_EQ(platform::Attr(secondPart().child("PICTURE"), "TRANSPARENCY"), QStringLiteral("100"));
    EXPECT_EQ(domAlbum.xml().toStdString(), album);
    EXPECT_EQ(shownCentre(main.frmPicCvr(index)).rgb(), qRgb(255, 255, 255));
    EXPECT_TRUE(errors.empty()) << reported();
}

// Nothing to change: the overview, a press whose frame has no element, Cancel and the close box
// leave the documents, the undo stack, the changed mark and the frame as they were.
TEST_F(DecorationDialogsTest, WithoutAFrameOrWithCancelNothingChanges) {
    const struct {
        const char* what;
        const char* tab;
        int frame;
        std::function<void(frmTransparency&)> close;
    } cases[] = {
        {"overview", "tab1", 1, [](frmTransparency& d) { d.cmdOK_Click(); }},
        {"no such frame", "tab2", 3, [](frmTransparency& d) { d.cmdOK_Click(); }},
        {"cancel", "tab2", 1, [](frmTransparency& d) { d.cmdCancel_Click(); }},
        {"close box", "tab2", 1, [](frmTransparency& d) { d.widget()->close(); }},
        {"Escape", "tab2", 1,
         [](frmTransparency& d) { uitest::key(d.widget()->focusWidget() ? d.widget()->focusWidget() : d.widget(), Qt::Key_Escape, "\x1b"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openAfresh(kTwoFrames);
        select(main, c.tab);
        bSaved = true;
        errors.clear();
        const std::string before = domAlbum.xml().toStdString();
        const QString tag = main.picPage.Exists(1) ? main.pageSide.PictureAt(1).fade : QString();
        const int stack = iStack;
        iSelPic = int16_t(c.frame);
        openFromMenu<frmTransparency>(main, "mnuChangeTransparency", [&](frmTransparency& d) {
            d.sbTransparency->SetValue(10);
            c.close(d);
        });
        EXPECT_EQ(domAlbum.xml().toStdString(), before) << c.what;
        EXPECT_EQ(iStack, stack) << c.what;
        EXPECT_TRUE(bSaved) << c.what;
        if (main.picPage.Exists(1)) { EXPECT_EQ(main.pageSide.PictureAt(1).fade, tag) << c.what; }
        if (std::string_view(c.tab) == "tab2") { EXPECT_EQ(shownCentre(main.frmPicPage(1)).green(), 127) << c.what; }
        EXPECT_TRUE(errors.empty()) << c.what << ": " << reported();
    }
}

} // namespace
