// The information tips of a window: the members' contract, with and without a tool-tip window, and
// the tip that shows over a resting pointer.
#include "ui/tool_tip.h"

#include "app/edition.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// The window that the tips are tried on. It offers two controls that can have a tip, a label that
// is refused one, and a control array whose elements can be loaded and unloaded while the tip
// lives. The pointers are null until CreateControls has run.
struct TipForm : FormOf<TipForm> {
    TipForm() : FormOf("frmTips") {}
    PictureBox* picInfo = nullptr;
    TextBox* txtName = nullptr;
    Label* lblName = nullptr;
    ControlArray<PictureBox> picFrame;
    void CreateControls() override {
        SetClientSizeTwips(6000, 4000);
        Create(picInfo, "picInfo");
        // At the usual 15 twips to a pixel the picture box is 100 pixels square and the text box
        // begins at its right edge. The two do not overlap, and the point (2, 2) of the pointer
        // events lies inside either one.
        picInfo->Move(0, 0, 1500, 1500);
        Create(txtName, "txtName");
        txtName->Move(1500, 0, 1500, 300);
        Create(lblName, "lblName");
        Create(picFrame, "picFrame");
    }
};

// Each test starts with a new tip object that has no window yet; a test that wants the window
// calls created(). The form comes from TipForm::Get() and is not owned here, so TearDown unloads
// it.
class ToolTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Recorded message boxes and the brand name are shared by the whole program and would
        // otherwise carry over from one test to the next.
        testsupport::Dialogs().Reset();
        modGlobal::sBrandName = "Vendaro";
    }
    void TearDown() override {
        // The tip goes first, while the form and its controls still exist. Deferred deletions are
        // then delivered by hand, because no event loop runs between tests to do it.
        tip.reset();
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modGlobal::sBrandName.clear();
    }
    // Uses EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns a reference.
    clsToolTip& created() {
        EXPECT_TRUE(tip->Create(form));
        return *tip;
    }
    // The event is sent straight to the widget, so the handlers have run when this returns and the
    // real pointer does not matter.
    static void enter(QWidget* w) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // Timers fire only while events are processed, so a plain sleep would never let a tip appear.
    // The loop therefore processes events in short slices. The condition is asked once more at the
    // end, so one that comes true in the last slice still counts.
    static bool waitFor(const std::function<bool()>& done, int ms = 2000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
    // The condition never holds, so the events run for the full time.
    static void pause(int ms) { waitFor([] { return false; }, ms); }
    // Null when there is no tip window; the tests call it only after created().
    QLabel* window() const { return qobject_cast<QLabel*>(tip->hWnd()); }

    TipForm& form = TipForm::Get();
    std::unique_ptr<clsToolTip> tip = std::make_unique<clsToolTip>();
};

TEST_F(ToolTipTest, WithoutTipWindowEveryMemberIsANoOpWithANeutralAnswer) {
    clsToolTip& t = *tip;
    PictureBox& pic = *form.picInfo;
    // Create has not been called here. Callers need not check for that: setters are dropped, and
    // getters answer false, 0, an empty text or null.
    EXPECT_FALSE(t.AddTool(pic, "text"));
    t.SetBackColor(0x123456);
    t.SetForeColor(0x123456);
    t.SetDelayTime(TTDT_INITIAL, 1);
    t.SetMargin(0, 9);
    t.SetMaxTipWidth(100);
    t.SetToolText(pic, "text");
    EXPECT_FALSE(t.HasToolTip(pic));
    EXPECT_FALSE(t.RemoveTool(pic));
    EXPECT_EQ(t.ToolText(pic), "");
    // The answers are 0 and not the defaults of a real window, whose unlimited width would read
    // 65535.
    for (int answer : {t.BackColor(), t.ForeColor(), t.DelayTime(TTDT_INITIAL), t.Margin(0), t.MaxTipWidth(), t.ToolCount()})
        EXPECT_EQ(answer, 0);
    EXPECT_EQ(t.hWnd(), nullptr);
    // A picture box can have a tip, so the refusal is silent. Only an unsuitable control brings a
    // message, and it does so even without a tip window.
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());

    // What was set without a window did not reach the window made afterwards.
    created();
    // 65535 stands for no limit, the same value that reads back after setting 0 or a negative
    // width.
    EXPECT_EQ(t.MaxTipWidth(), 65535);
    EXPECT_EQ(t.Margin(0), 0);
    EXPECT_NE(t.DelayTime(TTDT_INITIAL), 1);
    EXPECT_NE(t.BackColor(), 0x123456);
}

TEST_F(ToolTipTest, CreateMakesOneWindowOnce) {
    ASSERT_TRUE(tip->Create(form));
    QWidget* first = tip->hWnd();
    ASSERT_NE(first, nullptr);
    // A second Create answers true but keeps the first window, so calling it again is harmless to
    // a pointer already taken from hWnd.
    EXPECT_TRUE(tip->Create(form));
    EXPECT_EQ(tip->hWnd(), first);
    EXPECT_EQ(tip->ToolTipHandle(), first);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(ToolTipTest, ToolsAreAddedOnceChangedAndRemoved) {
    clsToolTip& t = created();
    PictureBox& pic = *form.picInfo;
    TextBox& txt = *form.txtName;
    EXPECT_TRUE(t.AddTool(pic, "first"));
    EXPECT_TRUE(t.HasToolTip(pic));
    // AddTool does not overwrite. A caller that wants another text must use SetToolText or remove
    // the tool first.
    EXPECT_FALSE(t.AddTool(pic, "second")) << "a control with a tool keeps it";
    EXPECT_EQ(t.ToolText(pic), "first");
    EXPECT_EQ(t.ToolCount(), 1);

    t.SetToolText(pic, "second");
    EXPECT_EQ(t.ToolText(pic), "second");
    t.SetToolText(txt, "never");
    EXPECT_FALSE(t.HasToolTip(txt)) << "setting a text creates no tool";
    EXPECT_EQ(t.ToolText(txt), "");

    // The callers' pattern: remove, add without text, set the text.
    EXPECT_TRUE(t.RemoveTool(pic));
    // The answer tells whether there was a tool to remove.
    EXPECT_FALSE(t.RemoveTool(pic));
    // A tool without text is still a tool, although its text reads the same as that of a control
    // without one. The SetToolText that follows works only because the tool exists.
    EXPECT_TRUE(t.AddTool(pic));
    EXPECT_EQ(t.ToolText(pic), "");
    // QString holds all seven characters, the zero included, so the cut to "abc" is made by the
    // tip class.
    t.SetToolText(pic, QStringLiteral("abc") + QChar(0) + QStringLiteral("def"));
    EXPECT_EQ(t.ToolText(pic), "abc") << "up to the first zero character";

    t.SetToolText(pic, "");
    EXPECT_FALSE(t.HasToolTip(pic)) << "an empty text removes the tool";
    EXPECT_EQ(t.ToolCount(), 0);
}

// The control is checked before the tip window: the message comes in both passes, with and without
// a window. The pass without one has to run first, as created() lasts until the end of the test.
TEST_F(ToolTipTest, AControlWithoutAWindowOfItsOwnGetsAMessageAndNoTool) {
    for (bool withWindow : {false, true}) {
        // Without this the second pass would count the box of the first one too.
        testsupport::Dialogs().Reset();
        if (withWindow) created();
        EXPECT_FALSE(tip->AddTool(*form.lblName, "text"));
        // Stops here when no box was shown, because front() needs a filled list.
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << withWindow;
        const auto& box = testsupport::Dialogs().shown.front();
        EXPECT_EQ(box.prompt, "lblName cannot have a tool tip");
        EXPECT_EQ(box.style, vbCritical);
        EXPECT_EQ(box.title, "Vendaro");
        EXPECT_FALSE(tip->fIsWindow(*form.lblName));
        EXPECT_TRUE(tip->fIsWindow(*form.picInfo));
    }
}

// The header becomes part of the stored text, joined by a carriage return and line feed. It is
// added only when showing is on, the header is not empty and there is a text to stand above.
TEST_F(ToolTipTest, TheHeaderStandsAboveTextsGivenWhileItIsShown) {
    clsToolTip& t = created();
    PictureBox& pic = *form.picInfo;
    EXPECT_FALSE(t.ToolTipHeaderShow());
    EXPECT_EQ(t.ToolTipHeader(), "");
    t.SetToolTipHeader("Picture");
    EXPECT_TRUE(t.ToolTipHeaderShow()) << "setting a header shows it";
    const struct {
        bool show;
        QString header, text, stored;
    } cases[] = {
        {true, "Picture", "200 dpi", "Picture\r\n200 dpi"},
        {false, "Picture", "200 dpi", "200 dpi"},
        {true, "", "200 dpi", "200 dpi"},
    };
    for (const auto& c : cases) {
        t.SetToolTipHeader(c.header);
        // Must follow SetToolTipHeader, which switches showing on by itself. In the other order
        // the second case would get its header in spite of show being false.
        t.SetToolTipHeaderShow(c.show);
        // From the second pass on, the tool of the pass before is still there and would make
        // AddTool answer false. In the first pass there is nothing to remove, which does no harm.
        t.RemoveTool(pic);
        EXPECT_TRUE(t.AddTool(pic, c.text));
        EXPECT_EQ(t.ToolText(pic), c.stored) << "added";
        t.SetToolText(pic, c.text);
        EXPECT_EQ(t.ToolText(pic), c.stored) << "set";
    }
    t.SetToolTipHeader("Picture");
    t.RemoveTool(pic);
    t.AddTool(pic);
    EXPECT_EQ(t.ToolText(pic), "") << "no text, no header";
}

TEST_F(ToolTipTest, WidthDelaysMarginsAndColoursReadBackAsSet) {
    clsToolTip& t = created();
    // Zero and negative widths lift the limit and read as 65535. Larger values keep their low 16
    // bits: 70000 - 65536 leaves 4464.
    const struct {
        int set, read;
    } widths[] = {{240, 240}, {0, 65535}, {-5, 65535}, {1, 1}, {70000, 70000 & 0xFFFF}};
    for (const auto& w : widths) {
        t.SetMaxTipWidth(w.set);
        EXPECT_EQ(t.MaxTipWidth(), w.read) << w.set;
    }

    t.SetDelayTime(TTDT_INITIAL, 250);
    // Delays are not cut to 16 bits as widths are, so 100000 comes back whole.
    t.SetDelayTime(TTDT_AUTOPOP, 100000);
    EXPECT_EQ(t.DelayTime(TTDT_INITIAL), 250);
    EXPECT_EQ(t.DelayTime(TTDT_AUTOPOP), 100000) << "milliseconds as given";
    t.SetDelayTime(7, 10); // only the two lowest bits count: the initial delay
    EXPECT_EQ(t.DelayTime(TTDT_INITIAL), 10);
    EXPECT_EQ(t.DelayTime(4 + TTDT_AUTOPOP), 100000);
    // The automatic setting derives all three delays from one number: 1000 gives an initial delay
    // of 1000, a display time ten times as long (10000) and a reshow delay of a fifth (200).
    t.SetDelayTime(TTDT_AUTOMATIC, 1000);
    EXPECT_EQ(t.DelayTime(TTDT_INITIAL), 1000);
    EXPECT_EQ(t.DelayTime(TTDT_AUTOPOP), 10000);
    EXPECT_EQ(t.DelayTime(TTDT_RESHOW), 200);
    t.SetDelayTime(TTDT_INITIAL, -1);
    EXPECT_GT(t.DelayTime(TTDT_INITIAL), 0) << "back to the default";

    // Sides 0 to 3 get 10 to 13. They are read only after the write to side 4, so a value that
    // landed on a real side would show.
    for (int side = 0; side < 4; ++side) t.SetMargin(side, 10 + side);
    t.SetMargin(4, 99);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(t.Margin(side), 10 + side);
    EXPECT_EQ(t.Margin(4), 0);
    EXPECT_EQ(t.Margin(-1), 0);

    // Colours are given with blue in the high byte and red in the low one: 0x00FFFF is red and
    // green, thus yellow, and 0x800000 is blue at 128. The palette must show them converted to
    // Qt's order.
    t.SetBackColor(0x00FFFF);
    t.SetForeColor(0x800000);
    EXPECT_EQ(t.BackColor(), 0x00FFFF);
    EXPECT_EQ(t.ForeColor(), 0x800000);
    EXPECT_EQ(window()->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(window()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(ToolTipTest, ToolsEndWithTheirControls) {
    clsToolTip& t = created();
    form.picFrame.Load(1);
    EXPECT_TRUE(t.AddTool(form.picFrame[1], "frame"));
    EXPECT_TRUE(t.AddTool(*form.picInfo, "info"));
    EXPECT_EQ(t.ToolCount(), 2);
    form.picFrame.Unload(1);
    // Deletions and other pending events are delivered before counting, so that the control is
    // really gone and the tip has heard of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.ToolCount(), 1);
    EXPECT_EQ(t.ToolText(*form.picInfo), "info");

    // The tip window goes with the form, but the tip object lives on and answers as it did before
    // Create.
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.hWnd(), nullptr) << "the tip window ends with its window";
    EXPECT_EQ(t.ToolCount(), 0);
}

TEST_F(ToolTipTest, TheTipShowsOverTheRestingPointerAndWrapsAtTheMaximumWidth) {
    clsToolTip& t = created();
    PictureBox& pic = *form.picInfo;
    form.Show();
    t.SetMaxTipWidth(240);
    t.SetDelayTime(TTDT_INITIAL, 10);
    // Long enough that the tip cannot time out during the checks, so each hiding has the cause the
    // test gives it.
    t.SetDelayTime(TTDT_AUTOPOP, 10000);
    const QString text = "IMG_4711.jpg\r\n3000 x 2000 pixels, printed at 214 dpi in this frame, which is more "
                         "than the working resolution of the album asks for";
    ASSERT_TRUE(t.AddTool(pic, text));
    enter(pic.widget());
    ASSERT_TRUE(waitFor([&] { return window()->isVisible(); }));
    // The stored text keeps its carriage returns; the label gets plain line feeds.
    EXPECT_EQ(window()->text(), QString(text).replace("\r\n", "\n"));
    const QFontMetrics fm(window()->font());
    // Leaves 20 pixels for what surrounds the text.
    EXPECT_LE(window()->width(), 240 + 20);
    // Three line heights are one for the file name and at least two for the wrapped line.
    EXPECT_GE(window()->height(), 3 * fm.height()) << "the long line wraps";

    t.SetToolText(pic, "now shorter");
    EXPECT_EQ(window()->text(), "now shorter") << "the showing tip follows its text";
    leave(pic.widget());
    EXPECT_FALSE(window()->isVisible());

    t.SetMaxTipWidth(0);
    // With the line break replaced by a blank, only wrapping could make a second line. A height
    // under two lines then shows that nothing wrapped.
    t.SetToolText(pic, QString(text).replace("\r\n", " "));
    enter(pic.widget());
    ASSERT_TRUE(waitFor([&] { return window()->isVisible(); }));
    EXPECT_GT(window()->width(), 240) << "no limit: one long line";
    EXPECT_LT(window()->height(), 2 * fm.height());
    EXPECT_TRUE(t.RemoveTool(pic));
    EXPECT_FALSE(window()->isVisible()) << "removing the tool hides its tip";
}

TEST_F(ToolTipTest, TheTipWaitsForTheInitialDelayAndGoesAfterTheDisplayTime) {
    clsToolTip& t = created();
    PictureBox& pic = *form.picInfo;
    form.Show();
    // Delays long against a busy machine's scheduling; the early look counts only while it is early.
    t.SetDelayTime(TTDT_INITIAL, 400);
    t.SetDelayTime(TTDT_AUTOPOP, 400);
    t.AddTool(pic, "info");
    QElapsedTimer entered;
    entered.start();
    enter(pic.widget());
    pause(50);
    // The look is taken before the clock is read. If the clock then still says less than 400, the
    // look was early for certain.
    const bool shownEarly = window()->isVisible();
    if (entered.elapsed() < 400) { EXPECT_FALSE(shownEarly) << "not before the initial delay"; }
    ASSERT_TRUE(waitFor([&] { return window()->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { return !window()->isVisible(); })) << "gone after the display time";

    // A tool without text shows nothing; a press takes a waiting tip away.
    t.SetDelayTime(TTDT_INITIAL, 10);
    TextBox& txt = *form.txtName;
    t.AddTool(txt);
    enter(txt.widget());
    // Well past the initial delay of 10, so the tip stays away for want of a text and not of time.
    pause(60);
    EXPECT_FALSE(window()->isVisible());
    t.SetToolText(txt, "name");
    // Starts a new wait. The press follows with no event processing between, so it meets a tip
    // that is still waiting.
    enter(txt.widget());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(txt.widget(), &press);
    pause(60);
    EXPECT_FALSE(window()->isVisible());
}

// A frame's tip never stands over a pop-up menu: one that shows goes when the menu opens, and one
// that waits does not come while the menu is open.
TEST_F(ToolTipTest, APopupMenuTakesTheTipAwayAndKeepsItAwayWhileOpen) {
    clsToolTip& t = created();
    PictureBox& pic = *form.picInfo;
    form.Show();
    t.SetDelayTime(TTDT_INITIAL, 10);
    // The tip would stand for ten seconds by itself, so its going can be put down to the menu.
    t.SetDelayTime(TTDT_AUTOPOP, 10000);
    ASSERT_TRUE(t.AddTool(pic, "IMG_4711.jpg"));
    enter(pic.widget());
    ASSERT_TRUE(waitFor([&] { return window()->isVisible(); }));

    QMenu menu;
    menu.addAction(QStringLiteral("Delete"));
    // popup returns at once, unlike exec, and the test goes on while the menu is open.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(waitFor([&] { return menu.isVisible(); }));
    EXPECT_FALSE(window()->isVisible()) << "the opening menu takes the tip away";
    leave(pic.widget());
    enter(pic.widget());
    pause(250); // past the initial and the reshow delays
    EXPECT_FALSE(window()->isVisible()) << "no tip while the menu is open";

    menu.close();
    // The pointer leaves and enters again to begin a new wait; nothing here asks the tip to return
    // by itself.
    leave(pic.widget());
    enter(pic.widget());
    EXPECT_TRUE(waitFor([&] { return window()->isVisible(); })) << "back once the menu is closed";
}

} // namespace
