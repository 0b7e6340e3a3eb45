// Windows: load and unload, events that never let an error escape, modal windows, twips geometry,
// stacking, option-button groups, keys and the mouse.
#include "support/modal_windows.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "ui_test_util.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace platform;

// Windows are single objects that outlive the tests using them, so TearDown unloads them and then
// runs pending events. Counters, flags and logs on a window survive this, and a test that changes
// them must put them back or measure from where they stood.
class FormTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
};

// --- load and unload ---------------------------------------------------------------------------

struct LifeForm : FormOf<LifeForm> {
    LifeForm() : FormOf("frmLife") {}
    Label* lblTitle = nullptr;
    Frame* fraBox = nullptr;
    CommandButton* cmdInBox = nullptr;
    ControlArray<PictureBox> picPage;
    // These belong to the window object, not to one load, so they keep counting across loads and
    // tests. A test compares with an earlier value or sets them to zero first.
    int loads = 0, unloads = 0;
    int cancelQuery = 0, cancelUnload = 0;
    std::vector<int> queryModes;

    // Runs at each load and fills the pointers that the last unload set to null. What is set here
    // is the design state, which is why a changed caption reads "Design" again after a reload.
    void CreateControls() override {
        Create(lblTitle, "lblTitle");
        lblTitle->SetCaption("Design");
        Create(fraBox, "fraBox");
        Create(cmdInBox, "cmdInBox", fraBox);
        // Creates element 0 of the array, the one the design has. Elements added later with Load
        // belong to that load alone.
        Create(picPage, "picPage").Move(0, 0, 600, 600);
    }
    void Form_Load() override { ++loads; }
    // The mode is recorded before the answer is given, so a refused unload leaves its entry too. A
    // nonzero Cancel stops the unload here, and Form_Unload does not run.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        queryModes.push_back(UnloadMode);
        Cancel = cancelQuery;
    }
    void Form_Unload(int& Cancel) override {
        ++unloads;
        Cancel = cancelUnload;
    }
};

TEST_F(FormTest, UnloadClearsControlsAndTheNextLoadStartsFromTheDesign) {
    // The window lives for the whole run, so other tests may have loaded it before: count from here.
    const int loadsBefore = LifeForm::Instance().loads;
    LifeForm& f = LifeForm::Get();
    EXPECT_EQ(f.loads, loadsBefore + 1);
    f.lblTitle->SetCaption("Changed");
    // Elements 1 and 2 are added to the designed element 0. After the reload the count must be 1,
    // not 3.
    f.picPage.Load(1);
    f.picPage.Load(2);
    f.picPage(0).Line(0, 0, 100, 100, 0xFF);
    // At 15 twips per pixel this sets pixel (1, 1), the same one that Point(15, 15) reads after
    // the reload, when it must show the background again.
    f.PSet(15, 15, 0xFF00);

    ASSERT_TRUE(f.Unload());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.lblTitle, nullptr);
    EXPECT_EQ(f.fraBox, nullptr);
    EXPECT_EQ(f.cmdInBox, nullptr);
    EXPECT_EQ(f.picPage.Count(), 0);

    LifeForm& again = LifeForm::Get(); // any use loads the window again
    // An unload drops the controls but not the window object, so references such as f stay valid.
    // Control pointers copied before the unload do not.
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(f.loads, loadsBefore + 2);
    ASSERT_NE(f.lblTitle, nullptr);
    EXPECT_EQ(f.lblTitle->Caption(), "Design");
    EXPECT_EQ(f.picPage.Count(), 1);
    EXPECT_FALSE(f.picPage.Exists(1));
    EXPECT_EQ(f.Point(15, 15), OwnColor(f.BackColor())) << "the window's drawing went with the old load";
    // The three are lblTitle, fraBox and picPage(0); cmdInBox is a child of the frame and does not
    // count here.
    EXPECT_EQ(f.Children().size(), 3u) << "only the new design controls are in the window";
}

// Follows the two questions in their order: a refusal in Form_QueryUnload means no Form_Unload at
// all (0 events), a refusal in Form_Unload comes after that event has run (1 event), and with no
// refusal the window goes.
TEST_F(FormTest, CancelInQueryUnloadOrUnloadKeepsTheWindowLoaded) {
    const struct {
        int query, unload;
        bool stays;
        int unloadEvents;
    } cases[] = {{1, 0, true, 0}, {0, 1, true, 1}, {0, 0, false, 1}};
    for (const auto& c : cases) {
        LifeForm& f = LifeForm::Get();
        f.unloads = 0;
        f.cancelQuery = c.query;
        f.cancelUnload = c.unload;
        EXPECT_EQ(f.Unload(), !c.stays);
        EXPECT_EQ(f.IsLoaded(), c.stays);
        EXPECT_EQ(f.unloads, c.unloadEvents);
        if (c.stays) {
            EXPECT_NE(f.lblTitle, nullptr);
            EXPECT_EQ(f.lblTitle->Caption(), "Design");
        }
        // The flags must be cleared before this unload, or a window that refused would stay loaded
        // into the next case and on past the end of the test.
        f.cancelQuery = f.cancelUnload = 0;
        f.Unload();
    }
}

TEST_F(FormTest, ClosingTheWindowAsksWithTheControlMenuMode) {
    LifeForm& f = LifeForm::Get();
    f.queryModes.clear();
    // The refusal keeps the window loaded after the close, so that the same load can then be asked
    // a second time from code and both modes end up in queryModes.
    f.cancelQuery = 1;
    f.Show();
    f.widget()->close();
    EXPECT_TRUE(f.IsLoaded());
    f.cancelQuery = 0;
    f.Unload();
    EXPECT_EQ(f.queryModes, (std::vector<int>{vbFormControlMenu, vbFormCode}));
}

// --- errors in events --------------------------------------------------------------------------

struct ThrowForm : FormOf<ThrowForm> {
    ThrowForm() : FormOf("frmThrow") {}
    CommandButton* cmdGo = nullptr;
    TextBox* txtName = nullptr;
    Timer* tmrTick = nullptr;
    MenuItem* mnuFile = nullptr;
    MenuItem* mnuFileOpen = nullptr;
    bool throwOnLoad = false;
    int afterThrow = 0;

    void CreateControls() override {
        Create(cmdGo, "cmdGo");
        // The handlers fail in different ways on purpose: an error raised by number, standard
        // exceptions, and in Form_Resize a plain int. All of them have to arrive at the recorder
        // as a number with a location.
        cmdGo->Click = [] { Raise(errFileNotFound); };
        Create(txtName, "txtName");
        txtName->Change = [] { throw std::runtime_error("bad text"); };
        Create(tmrTick, "tmrTick");
        tmrTick->TimerEvent = [this] {
            // The timer is stopped before the throw. With an interval of 1 ms it would otherwise
            // tick again and add further errors ahead of the Form_Resize one, upsetting the
            // expected order.
            tmrTick->SetEnabled(false);
            throw std::out_of_range("subscript");
        };
        CreateMenu(mnuFile, "mnuFile");
        CreateMenu(mnuFileOpen, "mnuFileOpen", mnuFile);
        mnuFileOpen->SetCaption("&Open");
        mnuFileOpen->Click = [] { Raise(errObjectNotSet); };
    }
    void Form_Load() override {
        // Conditional because another test loads this window as well and expects a single error,
        // the one from its own handler.
        if (throwOnLoad) Raise(errTypeMismatch);
    }
    void Form_Resize() override { throw 42; }
};

TEST_F(FormTest, AnErrorInAnEventHandlerIsReportedWithItsLocationAndGoesNoFurther) {
    uitest::ErrorRecorder rec;
    // Instance() leaves the window unloaded, so that throwOnLoad can be set before Load() runs
    // Form_Load.
    ThrowForm& f = ThrowForm::Instance();
    f.throwOnLoad = true;
    f.Load();
    f.cmdGo->Press();
    f.txtName->SetText("x");
    f.mnuFileOpen->Trigger();
    f.tmrTick->SetInterval(1);
    // Five errors are due by now: load, button, text change, menu and the timer tick. The tick
    // needs the event loop, hence the wait, and the resize is held back until it has come so that
    // the order is fixed.
    ASSERT_TRUE(uitest::waitFor([&] { return rec.errors.size() >= 5; }));
    f.Move(0, 0, 3000, 2000);
    f.Show();
    uitest::flushEvents();

    // Errors raised by number keep it. Of the others, std::out_of_range becomes errSubscript,
    // while std::runtime_error and the thrown int become errInvalidCall.
    const std::vector<std::pair<QString, int>> expected = {
        {"frmThrow:Form_Load", errTypeMismatch},     {"frmThrow:cmdGo_Click", errFileNotFound},
        {"frmThrow:txtName_Change", errInvalidCall}, {"frmThrow:mnuFileOpen_Click", errObjectNotSet},
        {"frmThrow:tmrTick_Timer", errSubscript},    {"frmThrow:Form_Resize", errInvalidCall},
    };
    // At least as many, not exactly as many: showing the window may resize it more than once, and
    // extra Form_Resize errors after the sixth entry do no harm.
    ASSERT_GE(rec.errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rec.errors[i].location, expected[i].first);
        EXPECT_EQ(rec.errors[i].number, expected[i].second) << expected[i].first.toStdString();
    }
    EXPECT_TRUE(f.IsLoaded()) << "the window goes on after its handlers failed";
    EXPECT_EQ(f.txtName->Text(), "x");
    // The flag lives on the window object, so leaving it set would make the next test that loads
    // this window record an extra error.
    f.throwOnLoad = false;
}

TEST_F(FormTest, AHandlerMayUnloadItsWindowAndThenFail) {
    uitest::ErrorRecorder rec;
    ThrowForm& f = ThrowForm::Get();
    // The unload takes away the very button whose Click is running, and the error comes after
    // that. The report must still name cmdGo_Click although the control is gone.
    f.cmdGo->Click = [&f] {
        f.Unload();
        Raise(errInvalidCall);
    };
    // Taken before the click, since f.cmdGo is null after the unload. QPointer turns null by
    // itself when the widget is destroyed, which lets the last line check that it really went.
    QPointer<QWidget> button = f.cmdGo->widget();
    // Clicks through Qt rather than through the control, so that the QPushButton is still inside
    // its own click() while the handler unloads the window.
    static_cast<QPushButton*>(button.data())->click();
    EXPECT_FALSE(f.IsLoaded());
    ASSERT_EQ(rec.errors.size(), 1u);
    EXPECT_EQ(rec.errors[0].location, "frmThrow:cmdGo_Click");
    uitest::flushEvents();
    // The widget goes once events run, not during the unload. Destroying it at once would pull it
    // from under the click() call still on the stack.
    EXPECT_TRUE(button.isNull());
}

// --- modal windows -----------------------------------------------------------------------------

struct DialogForm : FormOf<DialogForm> {
    DialogForm() : FormOf("frmDialog") {}
    CommandButton* cmdOK = nullptr;
    int activations = 0;
    void CreateControls() override { Create(cmdOK, "cmdOK"); }
    void Form_Activate() override { ++activations; }
};

TEST_F(FormTest, ModalShowReturnsWhenATimerUnloadsOrHidesTheWindow) {
    testsupport::LetModalRun modalLoop;
    DialogForm& f = DialogForm::Instance();
    // A safety net far beyond the real timer, so that a fault fails the test instead of hanging it.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the modal loop did not end";
        // Hiding is enough to end the modal loop, so the test carries on to its other checks after
        // the recorded failure.
        if (f.IsLoaded()) f.Hide();
    });
    safety.start(5000);

    // The timer has to be set up first, because Show(vbModal) does not return until the window is
    // hidden or unloaded. The lambda runs inside that loop, where the window must be both modal
    // and visible.
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(f.IsModal());
        EXPECT_TRUE(f.Visible());
        f.Unload();
    });
    f.Show(vbModal);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(f.IsModal());

    // f.cmdOK is null at this moment because of the unload above. The lambda reads it when the
    // timer fires, inside the second modal loop, by which time Load() has created the button and
    // its handler is set.
    QTimer::singleShot(20, [&] { f.cmdOK->Click(); });
    f.Load();
    f.cmdOK->Click = [&] { f.Hide(); };
    f.Show(vbModal);
    EXPECT_TRUE(f.IsLoaded()) << "hiding ends the modal loop and keeps the window";
    EXPECT_FALSE(f.Visible());
}

// A window already on screen cannot be turned modal. The call raises an error instead, which Try
// catches and returns, and the window stays as it was, not modal.
TEST_F(FormTest, ShowingAVisibleWindowModallyRaises400) {
    DialogForm& f = DialogForm::Get();
    f.Show();
    EXPECT_EQ(Try([&] { f.Show(vbModal); }).Number, 400);
    EXPECT_FALSE(f.IsModal());
}

// --- geometry ----------------------------------------------------------------------------------

struct GeometryForm : FormOf<GeometryForm> {
    GeometryForm() : FormOf("frmGeometry") {}
    PictureBox* picA = nullptr;
    PictureBox* picB = nullptr;
    PictureBox* picC = nullptr;
    Label* lblA = nullptr;
    Label* lblB = nullptr;
    void CreateControls() override {
        // 6000 by 4500 twips make a client area of 400 by 300 pixels, the numbers the alignment
        // test works from.
        SetClientSizeTwips(6000, 4500);
        // Pictures and labels are created in turn, not in groups, so that the stacking test can
        // tell layer order from creation order.
        Create(picA, "picA");
        Create(lblA, "lblA");
        Create(picB, "picB");
        Create(picC, "picC");
        Create(lblB, "lblB");
    }
};

TEST_F(FormTest, TwipsAreReadBackAsSetAndTheWidgetSitsAtTheNearestPixel) {
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 15.0);
    GeometryForm& f = GeometryForm::Get();
    Control& c = *f.picA;
    // Pixels are twips / 15, rounded to the nearest: 7 gives 0.47 and so 0, 8 gives 0.53 and so 1,
    // 1234.5 gives 82.3 and so 82. The half case 22.5 gives 1.5 and goes up to 2.
    const struct {
        double twips;
        int pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22.5, 2}, {1234.5, 82}, {1440, 96}, {-30, -2}};
    for (const auto& k : cases) {
        c.Move(k.twips, k.twips);
        // Positions may be negative but sizes may not, hence the absolute value; a width of -1
        // raises error 380, as checked after the loop.
        c.SetWidth(std::abs(k.twips));
        c.SetHeight(std::abs(k.twips) * 2);
        // The control answers with the twips it was given, not with the widget's pixels converted
        // back: 7 reads as 7 although the widget sits at pixel 0.
        EXPECT_DOUBLE_EQ(c.Left(), k.twips);
        EXPECT_DOUBLE_EQ(c.Top(), k.twips);
        EXPECT_DOUBLE_EQ(c.Width(), std::abs(k.twips));
        EXPECT_DOUBLE_EQ(c.Height(), std::abs(k.twips) * 2);
        EXPECT_EQ(c.widget()->x(), k.pixels) << k.twips;
        EXPECT_EQ(c.widget()->y(), k.pixels) << k.twips;
        EXPECT_EQ(c.widget()->width(), std::abs(k.pixels)) << k.twips;
    }
    EXPECT_EQ(Try([&] { c.SetWidth(-1); }).Number, 380);
    EXPECT_DOUBLE_EQ(f.ClientWidthTwips(), 6000);
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 4500);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 6000) << "the client area has its size while hidden";
}

// Qt keeps child widgets in stacking order, lowest first, so the last name returned is the control
// in front. Children that are not widgets, or that belong to no control, are passed over.
std::vector<QString> stacking(QWidget* parent) {
    std::vector<QString> names;
    for (QObject* o : parent->children()) {
        if (o->isWidgetType() && ControlOfWidget(static_cast<QWidget*>(o))) names.push_back(o->objectName());
    }
    return names;
}

TEST_F(FormTest, ZOrderMovesAControlWithinItsLayer) {
    GeometryForm& f = GeometryForm::Get();
    QWidget* client = f.ClientWidget();
    // Graphical controls lie below the windowed ones whatever their creation order.
    EXPECT_EQ(stacking(client), (std::vector<QString>{"lblA", "lblB", "picA", "picB", "picC"}));
    // Position 0 brings a control to the front of its layer and 1 sends it to the back. The steps
    // build on each other: after the first the pictures stand as picB, picC, picA, so sending picC
    // back gives picC, picB, picA. A label brought to the front still stays below the pictures.
    const struct {
        Control* control;
        int position;
        std::vector<QString> after;
    } steps[] = {
        {f.picA, 0, {"lblA", "lblB", "picB", "picC", "picA"}},
        {f.picC, 1, {"lblA", "lblB", "picC", "picB", "picA"}},
        {f.lblA, 0, {"lblB", "lblA", "picC", "picB", "picA"}},
        {f.lblA, 1, {"lblA", "lblB", "picC", "picB", "picA"}},
        {f.picB, 1, {"lblA", "lblB", "picB", "picC", "picA"}},
    };
    for (const auto& s : steps) {
        s.control->ZOrder(s.position);
        EXPECT_EQ(stacking(client), s.after) << s.control->Name().toStdString() << " " << s.position;
    }
}

TEST_F(FormTest, AlignedControlsTakeTheirEdgeOfTheClientArea) {
    GeometryForm& f = GeometryForm::Get();
    // An aligned control keeps its size in one direction only. For the top edge the height of 600
    // twips (40 pixels) counts and the width of 999 gives way to the full 400 pixels.
    f.picA->Move(0, 0, 999, 600);
    f.picA->SetAlign(vbAlignTop);
    f.picB->Move(0, 0, 900, 999);
    f.picB->SetAlign(vbAlignLeft);
    EXPECT_EQ(f.picA->widget()->geometry(), QRect(0, 0, 400, 40));
    // The left control keeps its 900 twips (60 pixels) of width and takes the height the top one
    // leaves: 300 - 40 = 260. After the resize to 500 by 400 pixels that becomes 400 - 40 = 360,
    // with no new call to SetAlign.
    EXPECT_EQ(f.picB->widget()->geometry(), QRect(0, 40, 60, 260));
    f.SetClientSizeTwips(7500, 6000);
    EXPECT_EQ(f.picA->widget()->geometry(), QRect(0, 0, 500, 40));
    EXPECT_EQ(f.picB->widget()->geometry(), QRect(0, 40, 60, 360));
}

// --- option buttons ----------------------------------------------------------------------------

struct OptionForm : FormOf<OptionForm> {
    OptionForm() : FormOf("frmOptions") {}
    OptionButton* optA = nullptr;
    OptionButton* optB = nullptr;
    Frame* fraSide = nullptr;
    OptionButton* optC = nullptr;
    OptionButton* optD = nullptr;
    std::vector<QString> clicks;
    // optA and optB lie directly in the window, optC and optD in the frame, which makes two groups
    // that must not affect each other.
    void CreateControls() override {
        Create(optA, "optA");
        Create(optB, "optB");
        Create(fraSide, "fraSide");
        Create(optC, "optC", fraSide);
        Create(optD, "optD", fraSide);
        for (OptionButton* o : {optA, optB, optC, optD}) {
            o->Move(0, 0, 1200, 300);
            o->SetCaption(o->Name());
            // The button is captured by value, since the loop variable is gone by the time a click
            // comes.
            o->Click = [this, o] { clicks.push_back(o->Name()); };
        }
    }
};

TEST_F(FormTest, OptionButtonsExcludeEachOtherOnlyInTheirContainer) {
    OptionForm& f = OptionForm::Get();
    const auto values = [&] { return std::vector<bool>{f.optA->Value(), f.optB->Value(), f.optC->Value(), f.optD->Value()}; };
    // Member pointers let the table name a button without holding its address. The steps build on
    // each other: selecting optC clears optD but leaves optB set, and the button that is switched
    // off raises no Click of its own.
    const struct {
        OptionButton* OptionForm::*button;
        bool value;
        std::vector<bool> after;
        std::vector<QString> clicks;
    } steps[] = {
        {&OptionForm::optA, true, {true, false, false, false}, {"optA"}},
        {&OptionForm::optB, true, {false, true, false, false}, {"optB"}},
        {&OptionForm::optC, true, {false, true, true, false}, {"optC"}},
        {&OptionForm::optD, true, {false, true, false, true}, {"optD"}},
        {&OptionForm::optD, true, {false, true, false, true}, {}},        // already selected: no Click
        {&OptionForm::optB, false, {false, false, false, true}, {}},      // code may clear the selection
    };
    for (const auto& s : steps) {
        f.clicks.clear();
        (f.*s.button)->SetValue(s.value);
        EXPECT_EQ(values(), s.after) << (f.*s.button)->Name().toStdString();
        EXPECT_EQ(f.clicks, s.clicks) << (f.*s.button)->Name().toStdString();
    }
    // A user's click selects; clicking the selected button again leaves it selected.
    f.clicks.clear();
    // Before these clicks just optD is selected. The first click selects optA and raises Click,
    // the second changes nothing and raises none, so the log holds a single entry.
    uitest::click(f.optA->widget(), {6, 10});
    uitest::click(f.optA->widget(), {6, 10});
    EXPECT_EQ(values(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(f.clicks, (std::vector<QString>{"optA"}));
}

// --- keys --------------------------------------------------------------------------------------

struct KeyForm : FormOf<KeyForm> {
    KeyForm() : FormOf("frmKeys") {}
    TextBox* txtLine = nullptr;
    TextBox* txtNotes = nullptr;
    CommandButton* cmdOK = nullptr;
    CommandButton* cmdCancel = nullptr;
    std::vector<QString> log;
    // Hooks that a test sets to change a key on its way through. They take the code by reference,
    // and setting it to 0 swallows the key.
    std::function<void(int&)> onKeyDown;
    std::function<void(int&)> onKeyPress;
    std::function<void(int&)> onFormKeyDown;

    void CreateControls() override {
        Create(txtLine, "txtLine");
        Create(txtNotes, "txtNotes");
        txtNotes->SetMultiLine(true);
        Create(cmdOK, "cmdOK");
        Create(cmdCancel, "cmdCancel");
        for (TextBox* t : {txtLine, txtNotes}) {
            t->Move(0, 0, 2000, 600);
            t->KeyDown = [this, t](int& code, int) {
                // Logged before the hook runs, so the log holds the code as it arrived, even for a
                // key that the hook then swallows.
                log.push_back(t->Name() + "_KeyDown " + QString::number(code));
                if (onKeyDown) onKeyDown(code);
            };
            t->KeyPress = [this](int& ascii) {
                if (onKeyPress) onKeyPress(ascii);
            };
        }
        cmdOK->SetDefault(true);
        cmdCancel->SetCancel(true);
        cmdOK->Click = [this] { log.push_back("cmdOK_Click"); };
        cmdCancel->Click = [this] { log.push_back("cmdCancel_Click"); };
    }
    // The hooks and the log outlive a load, so they are reset here; otherwise one test's key
    // changes would act in the next.
    void Form_Load() override {
        log.clear();
        onKeyDown = onKeyPress = onFormKeyDown = nullptr;
        KeyPreview = false;
    }
    void Form_KeyDown(int& KeyCode, int) override {
        log.push_back("Form_KeyDown " + QString::number(KeyCode));
        if (onFormKeyDown) onFormKeyDown(KeyCode);
    }
};

// Valid for a single-line box only. A box set to multi-line, such as txtNotes, has a
// QPlainTextEdit as its editor, and this cast would be wrong for it.
QLineEdit* lineOf(TextBox* t) { return static_cast<QLineEdit*>(t->Editor()); }

TEST_F(FormTest, KeyHandlersSeeThePlatformsCodesAndMaySwallowOrChangeKeys) {
    KeyForm& f = KeyForm::Get();
    QLineEdit* edit = lineOf(f.txtLine);

    uitest::key(edit, Qt::Key_A, "a");
    uitest::key(edit, Qt::Key_Period, ".");
    uitest::key(edit, Qt::Key_Eacute, QString(QChar(0xE9)));
    EXPECT_EQ(f.txtLine->Text(), QString("a.") + QChar(0xE9)) << "a key without a code of its own still types";
    EXPECT_EQ(f.log, (std::vector<QString>{"txtLine_KeyDown 65", "txtLine_KeyDown 190", "txtLine_KeyDown 0"}));

    f.onKeyDown = [](int& code) {
        if (code == vbKeyB) code = 0;
    };
    f.onKeyPress = [](int& ascii) {
        // Lower-case letters lie 32 above their capitals, so 'c' (99) becomes 'C' (67), and the
        // changed character is the one typed.
        if (ascii >= 'a' && ascii <= 'z') ascii -= 32;
    };
    uitest::key(edit, Qt::Key_B, "b");
    uitest::key(edit, Qt::Key_C, "c");
    EXPECT_EQ(f.txtLine->Text(), QString("a.") + QChar(0xE9) + "C") << "B swallowed by KeyDown, c typed as C by KeyPress";

    f.onKeyPress = [](int& ascii) { ascii = 0; };
    uitest::key(edit, Qt::Key_D, "d");
    EXPECT_EQ(f.txtLine->Text(), QString("a.") + QChar(0xE9) + "C");
}

TEST_F(FormTest, EnterAndEscClickTheDefaultAndCancelButtons) {
    KeyForm& f = KeyForm::Get();
    uitest::key(lineOf(f.txtLine), Qt::Key_Return, "\r");
    uitest::key(lineOf(f.txtLine), Qt::Key_Escape, "\x1b");
    // The text box logs no KeyDown here: with a Default or Cancel button to take them, Enter and
    // Esc go to the button instead of the focused single-line box.
    EXPECT_EQ(f.log, (std::vector<QString>{"cmdOK_Click", "cmdCancel_Click"}));

    f.log.clear();
    auto* notes = static_cast<QPlainTextEdit*>(f.txtNotes->Editor());
    f.txtNotes->SetText("ab");
    // Puts the caret between "a" and "b", so the Enter splits the text there. The box reports the
    // break as two characters, carriage return and line feed.
    f.txtNotes->SetSelStart(1);
    uitest::key(notes, Qt::Key_Return, "\r");
    EXPECT_EQ(f.txtNotes->Text(), "a\r\nb") << "a multi-line box keeps its Enter";
    EXPECT_EQ(f.log, (std::vector<QString>{"txtNotes_KeyDown 13"}));

    // Only one Default button per window; a disabled one takes no Enter.
    f.log.clear();
    f.cmdCancel->SetDefault(true);
    EXPECT_FALSE(f.cmdOK->Default());
    f.cmdCancel->SetEnabled(false);
    uitest::key(lineOf(f.txtLine), Qt::Key_Return, "\r");
    // Default has moved to cmdCancel, which is disabled. Enter does not fall back to cmdOK; it
    // reaches the text box as an ordinary key, code 13.
    EXPECT_EQ(f.log, (std::vector<QString>{"txtLine_KeyDown 13"}));
}

TEST_F(FormTest, KeyPreviewGivesTheWindowTheKeysFirst) {
    KeyForm& f = KeyForm::Get();
    QLineEdit* edit = lineOf(f.txtLine);
    uitest::key(edit, Qt::Key_F5);
    EXPECT_EQ(f.log, (std::vector<QString>{"txtLine_KeyDown 116"})) << "without preview the window sees nothing";

    f.log.clear();
    f.KeyPreview = true;
    // The window zeroes F6 before the text box sees it, so 117 appears once in the log, while F5
    // (116) appears twice, from the window first and then from the box.
    f.onFormKeyDown = [](int& code) {
        if (code == vbKeyF6) code = 0;
    };
    uitest::key(edit, Qt::Key_F5);
    uitest::key(edit, Qt::Key_F6);
    EXPECT_EQ(f.log, (std::vector<QString>{"Form_KeyDown 116", "txtLine_KeyDown 116", "Form_KeyDown 117"}));
    f.KeyPreview = false;
}

// The same Qt key can map to two codes, told apart by KeypadModifier: 0 gives 48 or 96 and minus
// 189 or 109. Enter gives 13 on both, and a key with no mapping gives 0.
TEST(KeyCodes, QtKeysMapToThePlatformsVirtualKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_A, {}, 65},           {Qt::Key_Z, {}, 90},          {Qt::Key_0, {}, 48},
        {Qt::Key_0, Qt::KeypadModifier, 96}, {Qt::Key_F1, {}, 112}, {Qt::Key_F12, {}, 123},
        {Qt::Key_Return, {}, 13},      {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Escape, {}, 27},
        {Qt::Key_Delete, {}, 46},      {Qt::Key_Left, {}, 37},       {Qt::Key_PageDown, {}, 34},
        {Qt::Key_Minus, {}, 189},      {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Period, {}, 190},     {Qt::Key_Comma, {}, 188},     {Qt::Key_Shift, {}, 16},
        {Qt::Key_unknown, {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCodeFor(c.key, c.mods), c.code) << std::hex << c.key;
    EXPECT_EQ(ShiftFor(Qt::ShiftModifier | Qt::AltModifier), vbShiftMask | vbAltMask);
}

// --- mouse -------------------------------------------------------------------------------------

struct MouseForm : FormOf<MouseForm> {
    MouseForm() : FormOf("frmMouse") {}
    Label* lblHit = nullptr;
    Shape* shpOver = nullptr;
    std::vector<QString> log;
    void CreateControls() override {
        Create(lblHit, "lblHit");
        lblHit->Move(0, 0, 1500, 1500);
        lblHit->Click = [this] { log.push_back("lblHit_Click"); };
        lblHit->DblClick = [this] { log.push_back("lblHit_DblClick"); };
        lblHit->MouseDown = [this](int b, int, double x, double y) {
            log.push_back(QStringLiteral("lblHit_MouseDown %1 %2 %3").arg(b).arg(x).arg(y));
        };
        Create(shpOver, "shpOver");
        // Covers the label exactly and is created after it, so a click meant for the label would
        // meet the shape first if the shape took mouse events.
        shpOver->Move(0, 0, 1500, 1500);
    }
    // The window's own handlers log too, so an event leaking through from the label would show up
    // as an extra entry.
    void Form_Click() override { log.push_back("Form_Click"); }
    void Form_MouseDown(int, int, double, double) override { log.push_back("Form_MouseDown"); }
};

TEST_F(FormTest, AControlKeepsItsMouseEventsFromItsWindow) {
    MouseForm& f = MouseForm::Get();
    // Handlers get positions in twips: pixel (4, 6) times 15 is 60 and 90. The right button
    // arrives as 2, and its press and release make no Click.
    uitest::mouse(f.lblHit->widget(), QEvent::MouseButtonPress, {4, 6}, Qt::RightButton);
    uitest::mouse(f.lblHit->widget(), QEvent::MouseButtonRelease, {4, 6}, Qt::RightButton);
    uitest::doubleClick(f.lblHit->widget());
    EXPECT_EQ(f.log, (std::vector<QString>{"lblHit_MouseDown 2 60 90", "lblHit_MouseDown 1 30 30", "lblHit_Click",
                                           "lblHit_DblClick"}))
        << "one Click for a double click, and nothing for the window";
    // The events above are sent straight to the label's widget and bypass the shape, so its
    // letting the mouse through is checked here on its own.
    EXPECT_TRUE(f.shpOver->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
