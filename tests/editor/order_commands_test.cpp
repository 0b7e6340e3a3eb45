// The main window's file, order and quick-start commands open their windows: File > New (and its tool
// button) the new-album wizard and the start-dialog command the start dialog once the album is
// closed, File > Order > Online and On CD (and their tool buttons) the two order dialogs for the open
// album, Help > Quick Start the quick-start window. An order started from the window is the only one until it ends: nothing of the
// window closes its album or starts another order meanwhile, and the progress window's close box is
// its Cancel (against the loopback upload and registration servers).
#include "editor/main_window_fixture.h"

#include "app/settings_state.h"
#include "app/web.h"
#include "document/file_commands.h"
#include "imaging/picture_document.h"
#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "library/frm_progress_ftp.h"
#include "library/frm_quickstart.h"
#include "library/frm_wizard.h"
#include "platform/files.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/toolbar.h"
#include "platform/xml.h"
#include "wizard/frm_new1.h"
#include "support/local_ftps_server.h"
#include "support/local_http_server.h"
#include "support/failing_writes.h"
#include "support/modal_windows.h"
#include "support/paint_counter.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

class OrderCommandsTest : public mainwindowtest::MainWindowTest {
protected:
    void TearDown() override {
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmOrderInternet::Instance(), &frmOrderCD::Instance(),
                                                                          &frmQuickstart::Instance(), &frmNew1::Instance(),
                                                                          &frmWizard::Instance()})
            f->Unload();
        MainWindowTest::TearDown();
    }
};

TEST_F(OrderCommandsTest, TheMenusAndButtonsOpenTheirWindows) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Trip"), "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\"/></ALBUM>"));
    const struct {
        const char* what;
        std::function<void()> act;
        const char* window;
    } cases[] = {
        {"Order > Online", [&] { main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click(); }, "frmOrderInternet"},
        {"Order > On CD", [&] { main.Menu(QStringLiteral("mnuSubOrder(1)"))->Click(); }, "frmOrderCD"},
        {"the order button", [&] { main.Toolbar1->ButtonClick(QStringLiteral("tool10")); }, "frmOrderInternet"},
        {"the CD order button", [&] { main.Toolbar1->ButtonClick(QStringLiteral("tool11")); }, "frmOrderCD"},
        {"Help > Quick Start", [&] { main.Menu(QStringLiteral("mnuQuickstart"))->Click(); }, "frmQuickstart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ModalShown().clear();
        c.act();
        EXPECT_TRUE(testsupport::ModalShown().contains(QString::fromLatin1(c.window))) << testsupport::ModalShown().join(u' ').toStdString();
    }
    EXPECT_TRUE(frmOrderInternet::Instance().Caption().startsWith(QStringLiteral("'Trip' ")));
    EXPECT_TRUE(frmOrderCD::Instance().Caption().startsWith(QStringLiteral("'Trip' ")));
}

// After the save question the album is closed and the window the command leads to opens; Cancel
// keeps the album and opens nothing.
TEST_F(OrderCommandsTest, NewAndTheStartDialogCommandOpenTheirWindowOnceTheAlbumIsClosed) {
    frmVendaro& main = loadSized();
    // The wizard's first step shows its products' pictures.
    ASSERT_TRUE(mainwindowtest::CopyTree(QStringLiteral(RESOURCES_DIR "/Images"), dir.filePath(QStringLiteral("Images"))));
    const struct {
        const char* what;
        std::function<void()> act;
        int answer;
        const char* window; // nullptr: none, the album stays open
    } cases[] = {
        {"File > New, cancelled", [&] { main.Menu(QStringLiteral("mnuNew"))->Click(); }, platform::vbCancel, nullptr},
        {"File > New", [&] { main.Menu(QStringLiteral("mnuNew"))->Click(); }, platform::vbNo, "frmNew1"},
        {"the New button", [&] { main.Toolbar1->ButtonClick(QStringLiteral("tool2")); }, platform::vbNo, "frmNew1"},
        {"the start dialog, cancelled", [&] { main.Menu(QStringLiteral("mnuWizard"))->Click(); }, platform::vbCancel, nullptr},
        {"the start dialog", [&] { main.Menu(QStringLiteral("mnuWizard"))->Click(); }, platform::vbNo, "frmWizard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openDocument(QStringLiteral("Trip"), "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\"/></ALBUM>"));
        modGlobal::bSaved = false;
        testsupport::Dialogs().Reset();
        testsupport::Dialogs().msgBoxAnswers = {c.answer};
        testsupport::ModalShown().clear();
        c.act();
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, QStringLiteral("Do you want to save the changes to Trip?"));
        if (c.window) {
            EXPECT_EQ(testsupport::ModalShown(), QStringList{QString::fromLatin1(c.window)});
            EXPECT_TRUE(modGlobal::sAlbumName.isEmpty()) << "closed before the window opened";
        } else {
            EXPECT_TRUE(testsupport::ModalShown().isEmpty()) << testsupport::ModalShown().join(u' ').toStdString();
            EXPECT_EQ(modGlobal::sAlbumName, QStringLiteral("Trip"));
        }
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// An order from the start dialog's pop-up menu ends back in the start dialog, loaded afresh, not
// on an empty main window; whether the order dialog is sent or closed.
TEST_F(OrderCommandsTest, AnOrderFromTheStartDialogReturnsToTheStartDialog) {
    frmVendaro& main = loadSized();
    writeAlbum(QStringLiteral("Trip"), QStringLiteral("20A4"), QStringLiteral("B"), 1);
    writeAlbum(QStringLiteral("Other"), QStringLiteral("30A4"), QStringLiteral("B"), 1);
    for (const char* item : {"mnuOrderCD", "mnuOrderInternet"}) {
        SCOPED_TRACE(item);
        int startShowings = 0;
        QStringList rowsSeen, popups;
        QString ordered;
        platform::SetPopupMenuHook([&](platform::MenuItem& menu) {
            popups << menu.Name();
            frmWizard& start = frmWizard::Instance();
            platform::MenuItem* choice = QString::fromLatin1(item) == u"mnuOrderCD" ? start.mnuOrderCD : start.mnuOrderInternet;
            ASSERT_NE(choice, nullptr);
            choice->Trigger();
        });
        testsupport::AnswerModal([&](platform::Form& f) {
            if (&f == &frmWizard::Instance()) {
                frmWizard& start = frmWizard::Instance();
                platform::ListItemCollection& rows = start.LV1->ListItems();
                QStringList names;
                for (int i = 1; i <= rows.Count(); ++i) names << rows(i).Text();
                rowsSeen << names.join(u',');
                if (++startShowings > 1) return f.Hide(); // the user closes it the second time
                for (int i = 1; i <= rows.Count(); ++i) rows(i).SetSelected(rows(i).Text() == u"Trip");
                if (start.LV1->MouseUp) start.LV1->MouseUp(platform::vbRightButton, 0, 100, 100);
                return;
            }
            ordered = f.Name() + u' ' + modGlobal::sAlbumName;
            f.Hide(); // the order dialog closed
        });
        testsupport::ModalShown().clear();
        main.Menu(QStringLiteral("mnuWizard"))->Click();
        testsupport::AnswerModal({});
        platform::SetPopupMenuHook({});
        const QString dialog = QString::fromLatin1(item) == u"mnuOrderCD" ? QStringLiteral("frmOrderCD") : QStringLiteral("frmOrderInternet");
        EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupLV")});
        EXPECT_EQ(ordered, dialog + QStringLiteral(" Trip"));
        EXPECT_EQ(testsupport::ModalShown(), (QStringList{QStringLiteral("frmWizard"), dialog, QStringLiteral("frmWizard")}));
        ASSERT_EQ(rowsSeen.size(), 2);
        EXPECT_EQ(rowsSeen[1].split(u',').size(), 2) << "the list filled again: " << rowsSeen[1].toStdString();
        EXPECT_TRUE(modGlobal::sAlbumName.isEmpty()) << "nothing open in the main window";
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// The page shown is repainted when the order command is over, whether the order window opened or
// the album was not ready for it; an order refused outright repaints nothing.
TEST_F(OrderCommandsTest, TheOrderCommandRepaintsThePageUnlessTheOrderIsRefused) {
    frmVendaro& main = loadSized();
    const QByteArray text = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">";
    const QByteArray filled = "<PAGE NR=\"1\">" + text + "One</TEXT></PAGE><PAGE NR=\"2\">" + text + "Two</TEXT></PAGE>";
    const struct {
        const char* what;
        QByteArray album;
        bool unsavedAndUnwritable;
        int answer;         // to the question on the empty sheet; 0 for none
        const char* window; // nullptr: no order window
        bool repainted;
        int boxes;           // message boxes shown
        const char* message; // the first one's text, nullptr for any
    } cases[] = {
        {"ready", "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">" + filled + "</ALBUM>", false, 0,
         "frmOrderInternet", true, 0, nullptr},
        {"back at an empty sheet",
         "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">" + filled + "<PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>", false,
         platform::vbNo, nullptr, true, 1, nullptr},
        {"the save fails", "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">" + filled + "</ALBUM>", true, 0, nullptr, true, 1,
         nullptr},
        {"a sample ordered already", "<ALBUM PAGETYPE=\"SAMPLE\" COVER=\"B\" VERSION=\"3.7v\" ORDER=\"4711\">" + filled + "</ALBUM>",
         false, 0, nullptr, false, 1, "This sample album has already been ordered."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openDocument(QStringLiteral("Trip"), c.album));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        ASSERT_EQ(modGlobal::iCurPage, 1);
        std::optional<testsupport::FailingWrites> failing;
        if (c.unsavedAndUnwritable) {
            modGlobal::bSaved = false;
            failing.emplace(testsupport::FailingWrites::DocumentRenames());
        }
        testsupport::Dialogs().Reset();
        if (c.answer) testsupport::Dialogs().msgBoxAnswers = {c.answer};
        testsupport::ModalShown().clear();
        errors.clear();
        testsupport::PaintCounter counter(main.frmPage(1).SurfaceWidget());
        main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
        failing.reset();
        EXPECT_EQ(testsupport::ModalShown(), c.window ? QStringList{QString::fromLatin1(c.window)} : QStringList{});
        EXPECT_EQ(counter.paints > 0, c.repainted) << counter.paints;
        ASSERT_EQ(testsupport::Dialogs().shown.size(), c.boxes);
        if (c.message) { EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, QString::fromLatin1(c.message)); }
        QStringList reported;
        for (const auto& e : errors) reported << QString::number(e.number) + u' ' + e.location;
        // A save the disk refuses is told in its message box, never reported as the program's fault.
        EXPECT_EQ(reported, QStringList{});
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    }
}

// A 20-sheet book on the overview whose sheet 3 and last ten sheets are empty, ordered from the menu
// on either road: Yes to the empty-sheets question orders it without the ten trailing sheets (saved
// before the order window opens); No goes back to the album as it was, nothing removed, nothing
// marked changed, nothing saved.
TEST_F(OrderCommandsTest, TrailingEmptySheetsGoOnlyWithAnOrderThatGoesOn) {
    addShippedSections({}, "CheckEmptySheets1a=Your album has\r\nCheckEmptySheets1b=sheets without pictures and texts.");
    frmVendaro& main = loadSized();
    const QByteArray text = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">";
    QByteArray album = "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\">";
    for (int p = 1; p <= 40; ++p) {
        const QByteArray nr = QByteArray::number(p);
        album += p <= 20 && p != 5 && p != 6 ? "<PAGE NR=\"" + nr + "\">" + text + "Page " + nr + "</TEXT></PAGE>" : "<PAGE NR=\"" + nr + "\"/>";
    }
    album += "</ALBUM>";
    const struct {
        const char* road;
        const char* window;
    } roads[] = {{"mnuSubOrder(0)", "frmOrderInternet"}, {"mnuSubOrder(1)", "frmOrderCD"}};
    for (const auto& road : roads) {
        for (const int answer : {platform::vbNo, platform::vbYes}) {
            SCOPED_TRACE(std::string(road.road) + (answer == platform::vbNo ? " No" : " Yes"));
            ASSERT_TRUE(openDocument(QStringLiteral("Trip"), album));
            const QByteArray onDisk = platform::ReadFileBytes(modGlobal::AlbumPath());
            main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
            ASSERT_EQ(main.PagesShown(), 40);
            ASSERT_TRUE(modGlobal::bSaved);
            testsupport::Dialogs().Reset();
            testsupport::Dialogs().msgBoxAnswers = {answer};
            testsupport::ModalShown().clear();
            errors.clear();
            main.Menu(QString::fromLatin1(road.road))->Click();
            ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
            EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.startsWith(QStringLiteral("Your album has 1 sheets without")))
                << testsupport::Dialogs().shown[0].prompt.toStdString();
            platform::XmlDocument saved;
            ASSERT_TRUE(saved.Load(modGlobal::AlbumPath()));
            if (answer == platform::vbNo) {
                EXPECT_EQ(testsupport::ModalShown(), QStringList{});
                EXPECT_EQ(modGlobal::iPages, 40) << "going back to the album keeps its trailing sheets";
                EXPECT_EQ(main.PagesShown(), 40);
                EXPECT_EQ(platform::Attr(modGlobal::domAlbum.documentElement(), "PAGETYPE"), QStringLiteral("20A4"));
                EXPECT_EQ(modGlobal::sPageType, QStringLiteral("20A4"));
                EXPECT_TRUE(modGlobal::bSaved) << "going back to the album marks nothing changed";
                EXPECT_EQ(platform::ReadFileBytes(modGlobal::AlbumPath()), onDisk) << "nothing saved";
            } else {
                EXPECT_EQ(testsupport::ModalShown(), QStringList{QString::fromLatin1(road.window)});
                EXPECT_EQ(modGlobal::iPages, 20);
                EXPECT_EQ(main.PagesShown(), 20);
                EXPECT_EQ(platform::Attr(saved.documentElement(), "PAGETYPE"), QStringLiteral("10A4")) << "saved before the order";
                EXPECT_EQ(saved.documentElement().select_nodes("PAGE").size(), 20u);
                EXPECT_TRUE(modGlobal::bSaved);
            }
            EXPECT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled()) << "no undo step";
            for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
        }
    }
}

// An album of two pictures ordered from File > Order > Online; the second picture's first send gets
// no answer, so the order is caught in the middle of a picture for as long as the time-out allows.
class OrderUploadWindowTest : public OrderCommandsTest {
protected:
    void SetUp() override {
        OrderCommandsTest::SetUp();
        // The order's own texts from the shipped file, in front (the first section of a name is read).
        QFile shipped(QStringLiteral(RESOURCES_DIR "/Text.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray all = shipped.readAll();
        QByteArray text = platform::ReadFileBytes(platform::StoredPath(dir.filePath(QStringLiteral("Text.ini"))));
        for (const char* section : {"[frmOrderInternet]", "[frmProgressFTP]"}) {
            const qsizetype from = all.indexOf(section);
            ASSERT_GE(from, 0) << section;
            text = all.mid(from, all.indexOf("\n[", from + 1) - from).trimmed() + "\r\n\r\n" + text;
        }
        writeTextFile(text);
        saved = {modGlobal::sServiceURL, modGlobal::sFTPServer, modGlobal::sFTPUser, modGlobal::sFTPPassword};
        modGlobal::sServiceURL = service.url(QStringLiteral("/vendaro.php"));
        modGlobal::sFTPServer = QStringLiteral("127.0.0.1");
        modGlobal::sFTPUser = server.options.user;
        modGlobal::sFTPPassword = server.options.password;
        modGlobal::sFTPCAFile = testsupport::CertificateFile();
        modGlobal::iFTPPort = server.port;
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        frmProgressFTP::Instance().Unload();
        frmWizard::Instance().Unload();
        modGlobal::sServiceURL = saved[0];
        modGlobal::sFTPServer = saved[1];
        modGlobal::sFTPUser = saved[2];
        modGlobal::sFTPPassword = saved[3];
        modGlobal::sFTPCAFile.clear();
        modGlobal::iFTPTimeoutMs = 15000;
        OrderCommandsTest::TearDown();
    }

    frmVendaro& openTrip() {
        frmVendaro& main = loadSized();
        const QString folder = platform::NativePath(modGlobal::sAlbumsRoot + QStringLiteral("Trip")) + u'/';
        QDir().mkpath(folder);
        for (int i = 1; i <= 2; ++i) {
            QImage img(640, 480, QImage::Format_RGB32);
            img.fill(qRgb(40 * i, 120, 200 - 40 * i));
            writeFile(folder + QStringLiteral("_%1.jpg").arg(i), modImageKit::EncodeJpeg(img, 90));
        }
        EXPECT_TRUE(openDocument(QStringLiteral("Trip"),
                                 "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\" PICCOUNT=\"2\"><PAGE NR=\"1\">"
                                 "<PICTURE FILE=\"_1.jpg\" LEFT=\"300\" TOP=\"400\" WIDTH=\"4000\" HEIGHT=\"3000\"/>"
                                 "<PICTURE FILE=\"_2.jpg\" LEFT=\"5000\" TOP=\"400\" WIDTH=\"4000\" HEIGHT=\"3000\"/>"
                                 "</PAGE></ALBUM>"));
        return main;
    }
    // The order dialog, once shown, gets the customer's data typed and sent.
    static void sendTheOrderDialog() {
        testsupport::AnswerModal([](platform::Form& f) {
            if (&f != &frmOrderInternet::Instance()) return f.Hide();
            frmOrderInternet& d = frmOrderInternet::Instance();
            d.txtFirst->SetText(QStringLiteral("Anna"));
            d.txtLast->SetText(QStringLiteral("Berg"));
            d.txtMail->SetText(QStringLiteral("anna@example.org"));
            d.cmdOK->SetValue(true);
        });
    }
    // File > Order > Online with the customer's data typed and sent; while the second picture is
    // being sent, duringPicture runs once. Returns when the order has ended.
    void order(frmVendaro& main, const std::function<void()>& duringPicture) {
        sendTheOrderDialog();
        bool done = false;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            frmProgressFTP& p = frmProgressFTP::Instance();
            if (done || !p.IsLoaded() || !p.Visible() || !p.frmProgress->Caption().startsWith(QStringLiteral("'_2.jpg'"))) return;
            done = true;
            duringPicture();
        });
        watch.start();
        testsupport::ModalShown().clear();
        main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
        watch.stop();
        testsupport::AnswerModal({});
        EXPECT_TRUE(done) << "the order was never caught in the middle of a picture";
    }
    QString storedOrder() const {
        platform::XmlDocument album;
        if (!album.Load(modGlobal::sAlbumsRoot + QStringLiteral("Trip\\Trip.aml"))) return QStringLiteral("<unreadable>");
        return platform::Attr(album.documentElement(), "ORDER");
    }
    // The one order folder made on the server, empty when there is none or several.
    QString stamp() const {
        const QStringList stamps = QDir(server.root() + QStringLiteral("/anna@example.org")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return stamps.size() == 1 ? stamps[0] : QString();
    }

    testsupport::LocalFtpsServer server{{.hang = QStringLiteral("_2.jpg")}};
    testsupport::LocalHttpServer service{"<REPLY TYPE=\"OK\">T-4711</REPLY>"};
    QStringList saved;
};

// While a picture is sent, every command that would close the album or start another order does
// nothing (the progress window takes all input, and a command that gets through anyway stops), and
// the order then registers and stores its number in the album it started with.
TEST_F(OrderUploadWindowTest, WhileAPictureIsSentNothingClosesTheAlbumOrStartsAnotherOrder) {
    frmVendaro& main = openTrip();
    ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
    modGlobal::iFTPTimeoutMs = 3000; // the unanswered send ends with it, and its next try goes through
    // The start dialog with another album, as its pop-up order would take it.
    writeAlbum(QStringLiteral("Other"), QStringLiteral("30A4"), QStringLiteral("B"), 1);
    bool modal = false;
    QString afterwards;
    bool mainLoaded = false;
    qsizetype shown = 0;
    QStringList questions;
    order(main, [&] {
        modal = QApplication::activeModalWidget() == frmProgressFTP::Instance().widget();
        shown = messages().size();
        // A command that got through would ask to save the album first, and be cancelled there.
        modGlobal::bSaved = false;
        testsupport::Dialogs().msgBoxAnswers = {platform::vbCancel, platform::vbCancel, platform::vbCancel, platform::vbCancel,
                                                platform::vbCancel, platform::vbCancel};
        for (const char* command : {"mnuNew", "mnuOpen", "mnuClose", "mnuWizard", "mnuSubOrder(0)", "mnuSubOrder(1)"})
            main.Menu(QString::fromLatin1(command))->Click();
        main.Toolbar1->ButtonClick(QStringLiteral("tool10"));
        frmWizard& start = frmWizard::Get();
        start.RefreshList();
        platform::ListItemCollection& rows = start.LV1->ListItems();
        for (int i = 1; i <= rows.Count(); ++i) rows(i).SetSelected(rows(i).Text() == u"Other");
        start.mnuOrderInternet_Click();
        start.Unload();
        main.widget()->close();
        questions = messages().mid(shown);
        testsupport::Dialogs().msgBoxAnswers.clear();
        modGlobal::bSaved = true;
        mainLoaded = main.IsLoaded();
        afterwards = modGlobal::sAlbumName + u' ' + platform::Attr(modGlobal::domAlbum.documentElement(), "PAGETYPE");
    });
    EXPECT_EQ(questions, QStringList{}) << "New, Open, Close, the start dialog or the window's close reached the album while an order runs";
    EXPECT_TRUE(modal) << "the progress window takes all input";
    EXPECT_EQ(afterwards, QStringLiteral("Trip 20A4"));
    EXPECT_TRUE(mainLoaded);
    EXPECT_EQ(testsupport::ModalShown(), QStringList{QStringLiteral("frmOrderInternet")}) << "an order window opened while an order runs";

    const QString file = stamp();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(service.targets().size(), 1);
    EXPECT_EQ(service.targets()[0], QStringLiteral("/vendaro.php?ACTION=album.submit&EMAIL=anna%40example.org&NAME=Anna+Berg&FILE=") + file +
                                      QStringLiteral("&PAGETYPE=20A4&COVER=B&ALBUMNAME=Trip&VERSION=3.7v&LANG=en&PARTNER=Brenzo&ORIENTATION="));
    EXPECT_EQ(storedOrder(), QStringLiteral("T-4711"));
    EXPECT_EQ(modGlobal::sAlbumName, QStringLiteral("Trip"));
    EXPECT_EQ(messages().mid(shown + questions.size()), QStringList{QStringLiteral("Thank you! Your order has arrived. Your order number is T-4711")});
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// Against an upload server that takes the connection and never answers, the progress window shows
// at once, modal, and says what it waits for; nothing would close the album meanwhile; its Cancel,
// or Escape, ends the wait at once, long before the server's time-out, and the order ends unregistered
// without a message, the album still open.
TEST_F(OrderUploadWindowTest, AWaitingOrderShowsItsWindowAtOnceAndCancelOrEscapeEndsTheWait) {
    const struct {
        const char* way;
        std::function<void(frmProgressFTP&)> end;
    } ways[] = {
        {"Cancel", [](frmProgressFTP& p) { p.cmdCancel->Click(); }},
        {"Escape", [](frmProgressFTP& p) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
             QCoreApplication::sendEvent(p.widget()->focusWidget() ? p.widget()->focusWidget() : p.widget(), &press);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        errors.clear();
        frmVendaro& main = openTrip();
        testsupport::LocalFtpsServer silent({.silent = true});
        ASSERT_TRUE(silent.started()) << silent.serverErrors().toStdString();
        modGlobal::iFTPPort = silent.port;
        modGlobal::iFTPTimeoutMs = 60000;
        sendTheOrderDialog();
        QString waiting;
        bool modal = false;
        QStringList questions;
        bool waitingFits = false;
        QElapsedTimer sinceCancel;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            frmProgressFTP& p = frmProgressFTP::Instance();
            if (sinceCancel.isValid() || silent.count(QStringLiteral("<connected>")) == 0) return;
            // The server holds the connection: what the user sees now is what the wait shows.
            waiting = p.IsLoaded() && p.Visible() ? p.lblProgress->Caption() : QStringLiteral("<no window>");
            if (p.IsLoaded()) waitingFits = p.lblProgress->widget()->fontMetrics().horizontalAdvance(waiting) <= p.lblProgress->widget()->width();
            modal = QApplication::activeModalWidget() == p.widget();
            // New, Open and Close, had they got through, would ask to save the album (and be cancelled).
            modGlobal::bSaved = false;
            testsupport::Dialogs().msgBoxAnswers = {platform::vbCancel, platform::vbCancel, platform::vbCancel, platform::vbCancel};
            for (const char* command : {"mnuNew", "mnuOpen", "mnuClose"}) main.Menu(QString::fromLatin1(command))->Click();
            main.Toolbar1->ButtonClick(QStringLiteral("tool2"));
            questions = messages();
            modGlobal::bSaved = true;
            sinceCancel.start();
            if (p.IsLoaded()) way.end(p);
        });
        watch.start();
        main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
        watch.stop();
        testsupport::AnswerModal({});
        ASSERT_TRUE(sinceCancel.isValid()) << "the server never saw the connection";
        EXPECT_LT(sinceCancel.elapsed(), 5000) << "the wait went on after Cancel";
        EXPECT_EQ(waiting, QStringLiteral("Connecting to the upload server..."));
        EXPECT_TRUE(waitingFits) << "the label shows the whole text";
        EXPECT_TRUE(modal) << "the progress window takes all input while it waits";
        EXPECT_EQ(questions, QStringList{}) << "nothing closes the album being sent";
        EXPECT_EQ(messages(), QStringList{});
        EXPECT_TRUE(service.targets().isEmpty());
        EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
        EXPECT_EQ(modGlobal::sAlbumName, QStringLiteral("Trip"));
        EXPECT_EQ(storedOrder(), QString());
        for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
    }
}

// File > Order > Online against a registration that answers what the print service never sends:
// the one message says so and why, and the album keeps no number; the service's own error text is
// shown as a few printable lines.
TEST_F(OrderUploadWindowTest, AReplyTheServiceDoesNotSendIsToldAndStoresNoNumber) {
    const QString head = QStringLiteral("Your album and its pictures have arrived, but the answer to your order is not one the print "
                                        "service sends, so your order was not registered and cannot be printed yet.\r\n\r\n");
    const QString advice = QStringLiteral("\r\n\r\nA network that asks you to sign in first (in a hotel, a cafe or on a train) or a proxy "
                                          "on the way to the print service can cause this. Please sign in or use another network "
                                          "and order the album again, or write to support@vendaro.example.");
    const struct {
        const char* what;
        QByteArray reply;
        QString message;
    } cases[] = {
        {"a sign-in page", "<html>Sign in to the hotspot</html>",
         head + QStringLiteral("The answer is a web page, such as the sign-in page of a network.") + advice},
        {"an entity", "<!DOCTYPE REPLY [<!ENTITY n \"T-1\">]><REPLY TYPE=\"OK\">&n;</REPLY>",
         head + QStringLiteral("The answer holds a document type or an entity reference (such as \"&name;\").") + advice},
        {"a line separator", "<REPLY TYPE=\"OK\">T-1\xE2\x80\xA8</REPLY>",
         head + QStringLiteral("The order number in the answer holds control characters or line breaks.") + advice},
        {"a long error", "<REPLY TYPE=\"ERR\">Sorry.\x1b[2J" + QByteArray(60000, 'x') + "</REPLY>",
         QStringLiteral("Sorry.[2J") + QString(391, u'x') + QStringLiteral("...")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        testsupport::Dialogs().Reset();
        frmVendaro& main = openTrip();
        modGlobal::sOrderNr.clear();
        testsupport::LocalFtpsServer plain;
        ASSERT_TRUE(plain.started()) << plain.serverErrors().toStdString();
        modGlobal::iFTPPort = plain.port;
        testsupport::LocalHttpServer answer(c.reply);
        modGlobal::sServiceURL = answer.url(QStringLiteral("/vendaro.php"));
        sendTheOrderDialog();
        main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
        testsupport::AnswerModal({});
        EXPECT_EQ(answer.targets().size(), 1);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(storedOrder(), QString());
        EXPECT_EQ(platform::Attr(modGlobal::domAlbum.documentElement(), "ORDER"), QString());
        EXPECT_EQ(modGlobal::sOrderNr, QString());
        EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
        for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
    }
}

// The close box of the progress window is its Cancel: the send in progress stops, the window closes
// when the order has ended, nothing is registered and the album stays open.
TEST_F(OrderUploadWindowTest, TheProgressWindowsCloseBoxCancelsTheOrder) {
    frmVendaro& main = openTrip();
    ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
    modGlobal::iFTPTimeoutMs = 10000;
    bool stillShown = false;
    qsizetype shown = 0;
    QElapsedTimer clock;
    clock.start();
    order(main, [&] {
        shown = messages().size();
        frmProgressFTP::Instance().widget()->close();
        stillShown = frmProgressFTP::Instance().Visible();
    });
    EXPECT_LT(clock.elapsed(), 8000) << "the unanswered send was stopped";
    EXPECT_TRUE(stillShown) << "the window stays until the order has ended";
    EXPECT_FALSE(frmProgressFTP::Instance().IsLoaded());
    EXPECT_TRUE(service.targets().isEmpty());
    EXPECT_EQ(storedOrder(), QString());
    EXPECT_EQ(modGlobal::sAlbumName, QStringLiteral("Trip"));
    EXPECT_EQ(messages().mid(shown), QStringList{});
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace
