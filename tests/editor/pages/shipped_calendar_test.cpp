// Calendars made from the shipped calendar templates (the data folder the build ships), as an album
// opened from its file holds them: every month page carries the template's cells and texts, the
// texts showing the month. On the real main window: what a press or a drop on a day cell reaches,
// where the desk calendar's month shows, and what lies above what.
#include "editor/main_window_fixture.h"

#include "document/album_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/view_state.h"
#include "editor/pages/calendar_cells.h"
#include "editor/pages/calendar_rules.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "platform/ui/menu.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class ShippedCalendarTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) { popups << menu.Name(); });
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        if (frmPictureProcessor::Instance().IsLoaded()) frmPictureProcessor::Instance().Unload();
        platform::SetPopupMenuHook({});
        testsupport::InstallRecordingDialogs();
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }

    // The page's children of a month: the shipped template of `type` with its texts written as the
    // start month writes them, and `extra` after them.
    static QByteArray MonthPage(const char* type, int nr, calendarrules::MonthYear shown, const QByteArray& extra) {
        pugi::xml_document library;
        EXPECT_TRUE(library.load_file(DATA_FOLDER_DIR "/Styles.xml"));
        const pugi::xml_node tpl = library.first_child().find_child_by_attribute("FIXED_STYLE", "TYPE", type);
        EXPECT_TRUE(tpl) << type;
        pugi::xml_document doc;
        pugi::xml_node page = doc.append_child("PAGE");
        page.append_attribute("NR") = nr;
        calendarrules::GridNames names;
        const char* const months[] = {"January", "February", "March", "April", "May", "June", "July",
                                      "August", "September", "October", "November", "December"};
        const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int m = 1; m <= 12; ++m) names.monthNames[m] = QString::fromLatin1(months[m - 1]);
        for (int d = 1; d <= 7; ++d) {
            names.dayNames[d] = QString::fromLatin1(days[d - 1]);
            names.shortDayNames[d] = names.dayNames[d].left(2);
        }
        const auto family = std::string_view(type) == "KALBUR" ? calendarrules::GridFamily::Desk : calendarrules::GridFamily::Wall;
        int k = 0;
        for (pugi::xml_node cell : tpl.children()) {
            pugi::xml_node copy = page.append_copy(cell);
            if (std::string_view(cell.name()) != "FIXED_TEXT") continue;
            if (const auto text = calendarrules::GridTextOf(family, ++k, shown, names)) copy.text() = text->text.toUtf8().constData();
        }
        std::ostringstream out;
        page.print(out, "", pugi::format_raw);
        QByteArray xml = QByteArray::fromStdString(out.str());
        xml.insert(xml.lastIndexOf("</PAGE>"), extra);
        return xml;
    }
    // A twelve-month calendar from January 2027, opened from its file; page 1 holds `extra` too
    // and is shown in the page view.
    frmVendaro& openCalendar(const char* type, const QByteArray& extra = {}) {
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(type) + "\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2027\">";
        for (int nr = 1; nr <= 12; ++nr) xml += MonthPage(type, nr, {nr, 2027}, nr == 1 ? extra : QByteArray());
        EXPECT_TRUE(openDocument(QStringLiteral("Calendar"), xml + "</ALBUM>"));
        EXPECT_EQ(sPageType, QString::fromLatin1(type));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        bSaved = true;
        errors.clear();
        return main;
    }

    // The middle of a control in pixels of page 1's canvas.
    static QPoint middleOnCanvas(frmVendaro& main, const platform::Control& c) {
        return main.frmPage(1).widget()->mapFromGlobal(c.widget()->mapToGlobal(c.widget()->rect().center()));
    }
    // The widget the window finds under a point of the canvas, as the platform's mouse does.
    static QWidget* under(frmVendaro& main, QPoint onCanvas) {
        QWidget* top = main.widget()->window();
        const QPoint at = top->mapFromGlobal(main.frmPage(1).widget()->mapToGlobal(onCanvas));
        QWidget* w = top->childAt(at);
        return w ? w : top;
    }
    // A click of the button at a point of the canvas, sent where the window sends it.
    static void clickAt(frmVendaro& main, QPoint onCanvas, Qt::MouseButton button) {
        QWidget* w = under(main, onCanvas);
        const QPoint global = main.frmPage(1).widget()->mapToGlobal(onCanvas);
        dragtest::send(w, QEvent::MouseButtonPress, global, button, button);
        dragtest::send(w, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
    }
    // A browser thumbnail dragged with the left button to a point of the canvas and dropped there.
    static void dropThumbAt(frmVendaro& main, const QString& name, QPoint onCanvas) {
        main.IkThumb1->SetFileName(name);
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        const QPoint global = main.frmPage(1).widget()->mapToGlobal(onCanvas);
        dragtest::send(main.IkThumb1->widget(), QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
        dragtest::send(main.IkThumb1->widget(), QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    }
    static int stackPos(const platform::Control& c) {
        return int(c.widget()->parentWidget()->children().indexOf(c.widget()));
    }

    QStringList popups;
};

// January 2027 begins on a Friday: its day 1 is the wall grid's twelfth text, lying exactly over the
// fifth day cell.
constexpr int kDayOneText = 12, kDayOneCell = 5;

TEST_F(ShippedCalendarTest, OnAWallCalendarAPressOrADropOnADayCellUnderItsDayTextReachesTheCell) {
    frmVendaro& main = openCalendar("KALP");
    ASSERT_TRUE(main.ftxtPage.Exists(kDayOneText));
    ASSERT_TRUE(main.fpicPage.Exists(kDayOneCell));
    platform::Label& one = main.ftxtPage(kDayOneText);
    platform::Image& cell = main.fpicPage(kDayOneCell);
    EXPECT_EQ(one.Caption(), QStringLiteral("1"));
    EXPECT_EQ(one.widget()->geometry(), cell.widget()->geometry()) << "the template lays the text over its cell";
    const QPoint onCell = middleOnCanvas(main, cell);
    EXPECT_EQ(under(main, onCell), cell.widget());

    clickAt(main, onCell, Qt::RightButton);
    EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupFixedFigure")});
    EXPECT_EQ(calendar::iSelFixedPic, kDayOneCell);
    popups.clear();
    calendar::iSelFixedPic = 0;
    clickAt(main, onCell, Qt::LeftButton);
    EXPECT_EQ(calendar::iSelFixedPic, kDayOneCell);
    EXPECT_TRUE(popups.isEmpty());

    // Where no cell lies beneath, the texts keep their own pop-up: the day names and the title.
    for (const int k : {1, 45}) {
        popups.clear();
        calendar::iSelFixedTxt = 0;
        clickAt(main, middleOnCanvas(main, main.ftxtPage(k)), Qt::RightButton);
        EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupfText")}) << k;
        EXPECT_EQ(calendar::iSelFixedTxt, k);
    }

    // A browser picture dropped there goes into the cell through the picture editor.
    QTemporaryDir photos;
    QImage wide(300, 200, QImage::Format_RGB32);
    wide.fill(QColor(40, 160, 90));
    ASSERT_TRUE(wide.save(photos.path() + QStringLiteral("/Wide.jpg"), "JPG"));
    main.SetFolderView(photos.path());
    dropThumbAt(main, QStringLiteral("Wide.jpg"), onCell);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.iTargetIndex, kDayOneCell);
    EXPECT_TRUE(editor.session.bFixedTarget);
    EXPECT_TRUE(errors.empty());
}

// The desk calendar's month stands in its block: the title, the day names and the days show inside
// the block's inner area, where the template puts them on the page.
TEST_F(ShippedCalendarTest, TheDeskCalendarsMonthShowsInsideItsBlockWhereTheTemplatePutsIt) {
    frmVendaro& main = openCalendar("KALBUR");
    ASSERT_TRUE(main.frmMovable->Visible());
    ASSERT_TRUE(main.shpMovable->Visible()) << "the shipped block has a border";
    QWidget* canvas = main.frmPage(1).widget();
    const double twipsPerUnit = double(fResz) * fZoom;
    const struct {
        int k;
        const char* caption;
        double left, top, width, height; // layout units of the page
    } cases[] = {
        {1, "January 2027", 4307, 299, 3280, 527},  // the title across the block
        {2, "Mo", 4307 + 22, 299 + 549, 424, 332},  // Monday's name
        {13, "1", 4307 + 1896, 299 + 925, 424, 433},  // January 1st, a Friday
        {43, "31", 4307 + 2833, 299 + 2833, 425, 433}, // a Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        ASSERT_TRUE(main.ftxtPage.Exists(c.k));
        platform::Label& text = main.ftxtPage(c.k);
        EXPECT_EQ(text.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(text.Parent(), static_cast<platform::Container*>(main.shpMovable));
        EXPECT_TRUE(text.widget()->isVisibleTo(canvas));
        EXPECT_TRUE(text.widget()->parentWidget()->rect().contains(text.widget()->geometry())) << "wholly inside the block";
        const QPoint at = text.widget()->mapTo(canvas, QPoint(0, 0));
        const auto pixels = [&](double units, double twipsPerPixel) { return units * twipsPerUnit / twipsPerPixel; };
        EXPECT_NEAR(at.x(), pixels(c.left, iTwipsPerPixelX), 2);
        EXPECT_NEAR(at.y(), pixels(c.top, iTwipsPerPixelY), 2);
        EXPECT_NEAR(text.widget()->width(), pixels(c.width, iTwipsPerPixelX), 2);
        EXPECT_NEAR(text.widget()->height(), pixels(c.height, iTwipsPerPixelY), 2);
    }
    EXPECT_TRUE(errors.empty());
}

// The calendar texts lie above the picture frames, plain or turned, once the page is built and after
// every restack of its frames: a frame moved over the month leaves its days readable.
TEST_F(ShippedCalendarTest, TheCalendarTextsLieAbovePlainAndTurnedFramesAfterTheBuildAndEveryRestack) {
    // A plain frame over Monday the 4th, a turned one over Friday the 1st.
    frmVendaro& main = openCalendar("KALP", "<PICTURE LEFT=\"200\" TOP=\"5700\" WIDTH=\"900\" HEIGHT=\"450\" FILE=\"\"/>"
                                            "<PICTURE LEFT=\"2900\" TOP=\"5250\" WIDTH=\"1200\" HEIGHT=\"600\" WIDTH2=\"1200\" "
                                            "HEIGHT2=\"600\" ROTATION=\"15\" FILE=\"\"/>");
    const int mondayFourth = 15;
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    ASSERT_TRUE(main.frmPicPageRot.Exists(2));
    ASSERT_EQ(main.ftxtPage(mondayFourth).Caption(), QStringLiteral("4"));
    const auto textsOnTop = [&](const char* when) {
        std::vector<platform::Control*> frames;
        for (const int i : {1, 2}) {
            if (main.frmPicPage.Exists(i) && main.frmPicPage(i).Visible()) frames.push_back(&main.frmPicPage(i));
            if (main.frmPicPageRot.Exists(i)) frames.push_back(&main.frmPicPageRot(i));
        }
        EXPECT_EQ(frames.size(), 2u) << when;
        for (const platform::Control* frame : frames)
            for (const int k : {kDayOneText, mondayFourth, 45})
                EXPECT_GT(stackPos(main.ftxtPage(k)), stackPos(*frame)) << when << " text " << k << " over " << frame->Name().toStdString();
    };
    textsOnTop("built");
    // Each frame brought to the front of its kind, then sent to the back.
    for (const int i : {1, 2}) {
        main.Fig2Front(i, true, false);
        textsOnTop("to the front");
        main.Fig2Back(i);
        textsOnTop("to the back");
    }
    modVendaroExtra::ReOrderPage();
    textsOnTop("restacked");
    EXPECT_TRUE(errors.empty());
}

} // namespace
