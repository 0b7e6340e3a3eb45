// What the user types into a dialog right after it opens, with real keys under the window manager:
// the order dialog from File > Order > Online (after the real question about empty sheets) takes the
// keys in its first name, its text selected, and Tab leads on to the last name and the address; the
// order on CD the same; and the wizard's first step, from Ctrl+N, shows the last name selected.
#include "main_window_fixture.h"
#include "support/window_manager.h"

#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "library/frm_wizard.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "platform/ui/widget_dialogs.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2s.h"
#include "wizard/wizard_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace modGlobal;
namespace wm = testsupport::wm;

// Runs act once ready holds, looked at every 50 ms on whichever loop runs (a modal window's too);
// after ms it gives up and closes the modal windows, so that no test waits on one.
void When(std::function<bool()> ready, std::function<void()> act, bool& done, int ms = 15000) {
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, ready, act, &done, ms] {
        if (ready()) {
            timer->stop();
            timer->deleteLater();
            act();
            done = true;
        } else if (elapsed->elapsed() > ms) {
            timer->stop();
            timer->deleteLater();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            for (platform::Form* d : {static_cast<platform::Form*>(&frmOrderInternet::Instance()), static_cast<platform::Form*>(&frmOrderCD::Instance())})
                if (d->IsLoaded()) d->Hide();
        }
    });
    timer->start(50);
}

const char* const kOrderKeys[] = {"First", "Last", "Mail"};

// An order dialog and its three fields.
struct Fields {
    template <class Dialog>
    explicit Fields(Dialog& d) : form(&d), boxes{d.txtFirst, d.txtLast, d.txtMail} {}
    platform::Form* form;
    platform::TextBox* boxes[3];
};

// The active window as the manager names it is the widget's, and the program has taken it as active
// (its keys reach the window's shortcuts).
bool ActiveIs(const QWidget* w) { return w && w->isVisible() && wm::ActiveWindow() == wm::WindowOf(w) && w->isActiveWindow(); }

class DialogKeysUnderWindowManager : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetDialogProvider(std::make_shared<platform::WidgetDialogs>()); // the real boxes
    }
    void TearDown() override {
        testsupport::InstallRecordingDialogs();
        frmOrderInternet::Instance().Unload();
        frmOrderCD::Instance().Unload();
        if (!sBrandName.isEmpty()) // a skipped test started no program
            for (const char* key : kOrderKeys) platform::DeleteSetting(sBrandName, QStringLiteral("Order"), QLatin1String(key));
        MainWindowTest::TearDown();
    }

    // A 20-page photo book on screen whose pages 3 and 4 are empty: the order asks about that sheet.
    frmVendaro& shownBookWithAnEmptySheet() {
        frmVendaro& main = loadSized();
        QByteArray xml = "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">";
        for (int p = 1; p <= 20; ++p) {
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
            if (p != 3 && p != 4)
                xml += "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">Page " +
                       QByteArray::number(p) + "</TEXT>";
            xml += "</PAGE>";
        }
        EXPECT_TRUE(openDocument(QStringLiteral("Walk"), xml + "</ALBUM>"));
        main.Show();
        wm::Settle(500);
        return main;
    }
};

// Order > Online (or On CD), Yes to the empty sheet, and the customer's data typed at once: each key
// reaches the field the user sees the caret in, and what is typed first replaces the saved first name.
TEST_F(DialogKeysUnderWindowManager, TheOrderDialogsOpenActiveWithTheCaretInTheFirstNameSelected) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    frmVendaro& main = shownBookWithAnEmptySheet();
    const auto internet = [] { return Fields(frmOrderInternet::Instance()); };
    const auto cd = [] { return Fields(frmOrderCD::Instance()); };
    const struct {
        const char* what;
        const char* command;
        std::function<Fields()> dialog;
        const char* saved[3]; // the settings' First, Last, Mail before the order
        bool unloadFirst;     // false: shown again after its Cancel
        const char* typed;    // texts and Tab keys, "|" between them
        const char* expected[3];
    } cases[] = {
        {"online, empty fields", "mnuSubOrder(0)", internet, {"", "", ""}, true, "Anna|Tab|Walker|Tab|anna.walker@example.org",
         {"Anna", "Walker", "anna.walker@example.org"}},
        {"online, the fields filled", "mnuSubOrder(0)", internet, {"Berta", "Brown", "b@example.org"}, true, "Clara",
         {"Clara", "Brown", "b@example.org"}},
        {"online, shown again after a Cancel", "mnuSubOrder(0)", internet, {"Berta", "Brown", "b@example.org"}, false,
         "Dora|Tab|Dent", {"Dora", "Dent", "b@example.org"}},
        {"on CD, the fields filled", "mnuSubOrder(1)", cd, {"Berta", "Brown", "b@example.org"}, true, "Emma|Tab|Eder",
         {"Emma", "Eder", "b@example.org"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fields dialog = c.dialog();
        if (c.unloadFirst) dialog.form->Unload();
        for (int i = 0; i < 3; ++i)
            platform::SaveSetting(sBrandName, QStringLiteral("Order"), QString::fromLatin1(kOrderKeys[i]), QString::fromLatin1(c.saved[i]));
        testsupport::LetModalRun modalRuns;
        bool answered = false, typed = false;
        QString fields[3];
        When([] { return ActiveIs(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
             [] { wm::Key(QStringLiteral("Return")); }, answered);
        When([&] { return dialog.form->IsLoaded() && ActiveIs(dialog.form->widget()); },
             [&] {
                 for (const QString& part : QString::fromLatin1(c.typed).split(u'|')) {
                     if (part == u"Tab") wm::Key(part);
                     else wm::Type(part);
                 }
                 dialog = c.dialog(); // the controls of this load
                 for (int i = 0; i < 3; ++i) fields[i] = dialog.boxes[i]->Text();
                 dialog.form->Hide();
             },
             typed);
        main.Menu(QString::fromLatin1(c.command))->Click();
        ASSERT_TRUE(answered) << "the question about the empty sheet was asked in a box of its own";
        ASSERT_TRUE(typed) << "the order dialog became the active window";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i], QString::fromLatin1(c.expected[i])) << kOrderKeys[i] << ": the keys go where the caret is";
    }
    EXPECT_TRUE(errors.empty());
}

// Ctrl+N on the main window and a name typed at once, twice: the second album is named as typed,
// not after the first one. The first step shows the name it kept selected, so typing replaces it.
TEST_F(DialogKeysUnderWindowManager, TheNewAlbumsNameIsSelectedWhenTheFirstStepShows) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    // The first step shows its products' pictures.
    ASSERT_TRUE(mainwindowtest::CopyTree(QStringLiteral(RESOURCES_DIR "/Images"), dir.filePath(QStringLiteral("Images"))));
    bool startClosed = false;
    {
        // The program starts with its start dialog, and the user closes it (Escape).
        testsupport::LetModalRun modalRuns;
        When([] { return ActiveIs(frmWizard::Instance().widget()); }, [] { wm::Key(QStringLiteral("Escape")); }, startClosed);
        loadSized();
    }
    ASSERT_TRUE(startClosed) << "the start dialog came first";
    frmVendaro& main = load();
    main.Show();
    wm::Settle(500);
    frmNew1& first = frmNew1::Instance();
    for (const char* name : {"Spiral A4", "Spiral B"}) {
        SCOPED_TRACE(name);
        // The user works in the main window: a click on its title bar.
        const QRect frame = main.widget()->frameGeometry();
        wm::ClickAt({frame.left() + frame.width() / 4, frame.top() + std::max(2, wm::FrameExtents(main.widget()).y() / 2)});
        ASSERT_TRUE(startuptest::RunEventsUntil([&] { return ActiveIs(main.widget()); })) << "the user works in the main window";
        testsupport::LetModalRun modalRuns;
        bool typed = false, nextShown = false;
        QString shown;
        When([&] { return first.IsLoaded() && ActiveIs(first.widget()); },
             [&] {
                 wm::Type(QString::fromLatin1(name));
                 shown = first.txtName->Text();
                 wm::Key(QStringLiteral("Return")); // Next
             },
             typed);
        // The spread album's size step follows; the wizard ends there.
        When([] { return frmNew2S::Instance().IsLoaded() && ActiveIs(frmNew2S::Instance().widget()); },
             [] { frmNew2S::Instance().cmdCancel_Click(); }, nextShown);
        wm::Key(QStringLiteral("ctrl+n"));
        startuptest::RunEventsUntil([&] { return nextShown; }, 15000);
        ASSERT_TRUE(typed) << "the first step became the active window";
        EXPECT_EQ(shown, QString::fromLatin1(name)) << "the name box shows what was typed";
        ASSERT_TRUE(nextShown);
        EXPECT_EQ(sNewAlbumName, QString::fromLatin1(name));
        EXPECT_TRUE(QFileInfo(platform::NativePath(sAlbumsRoot + QString::fromLatin1(name))).isDir()) << "the album folder";
    }
    for (platform::Form* f : std::initializer_list<platform::Form*>{&frmNew2S::Instance(), &first}) f->Unload();
    EXPECT_TRUE(errors.empty());
}

} // namespace
