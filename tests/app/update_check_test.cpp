// The update check and the upload-server probe, inside the splash window's start-up.
#include "startup_fixture.h"

#include "app/loaded_texts.h"
#include "app/version.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "support/paced_tcp_server.h"

namespace {

using namespace modGlobal;
using namespace startuptest;
using testsupport::Dialogs;
using testsupport::LocalHttpServer;
using testsupport::PacedTcpServer;

// What the start-up had done when a message box came up.
struct Moment {
    // These fields are filled by position in MomentDialogs::MsgBox, so their order here and the
    // order of the initialisers there must change together.
    QString prompt;
    int style = 0;
    QString title;
    bool splashVisible = false;
    QString splashCaption;
    bool aboutTextsComposed = false;
    // Judged by sPage, a text that is still empty while the update check runs and holds "Page"
    // once the start-up has gone on.
    bool lateTextsLoaded = false;
    // How many addresses had been handed to the browser when the box came up; 0 means the message
    // came before the site was opened.
    int browserOpened = 0;
};

// A test that looks at the globals after the start-up sees only their final values. This provider
// copies them at the moment of each box, which lets a test prove what came before the message and
// what came after it.
class MomentDialogs : public testsupport::RecordingDialogs {
public:
    // Keeps the address of the list and not its content, so each Moment sees the size the list has
    // at that time. The list must outlive this object.
    explicit MomentDialogs(const QStringList* opened) : m_opened(opened) {}
    std::vector<Moment> moments;
    int MsgBox(const QString& prompt, int style, const QString& title) override {
        const frmAbout& f = frmAbout::Instance();
        // The snapshot is taken before the call is passed on, so it shows the state the start-up
        // had reached and nothing that happens while the base class answers.
        moments.push_back({prompt, style, title, f.Visible(), f.Caption(), !sAbout_lblVersion_Caption.isEmpty(),
                           !sPage.isEmpty(), int(m_opened->size())});
        return RecordingDialogs::MsgBox(prompt, style, title);
    }

private:
    const QStringList* m_opened;
};

class UpdateCheckTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The provider is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object that was never allocated on its own. It
        // is set after the base set-up, so it is the one in force when the test body runs.
        platform::SetDialogProvider(std::shared_ptr<platform::DialogProvider>(&moments, [](auto*) {}));
    }
    MomentDialogs moments{&opened};
};

// The probe has ended: its socket neither connects nor stays connected any more.
bool probeOver(const frmAbout& f) {
    // A window without the socket control counts as over too, so a true answer alone does not
    // prove that a probe ran. Tests that need that proof look at the state or at the server's
    // connections as well.
    if (!f.Winsock1) return true;
    const int state = f.Winsock1->State();
    // The two ways to end are told apart by the tests themselves: a probe that ended on a line end
    // or on its length bound is sckClosed, one dropped by the time-out is sckError.
    return state == platform::sckClosed || state == platform::sckClosing || state == platform::sckError;
}

// Compared as a whole, so the names, their order and the version are all fixed by it. LANG and
// PARTNER come from the text file the start-up reads; another test writes a different file and
// gets other values here.
const char* const kRequest = "/vendaro.php?ACTION=UPDATECHECK2&VERSION=3.7v&LANG=en&PARTNER=Brenzo";

// The one reply that stops the start-up. The checks go in three steps: the Moment shows what was
// ready when the message came up, the globals show that nothing later ran, and the upload server
// shows that no probe followed.
TEST_F(UpdateCheckTest, RequiredUpdateShowsItsMessageOpensTheSiteAndEndsTheStartUp) {
    LocalHttpServer service("<REPLY TYPE=\"REQUIRED\">Please install the new version.</REPLY>");
    UploadServer upload("220 ready\r\n");
    useService(service);
    useUpload(upload);

    frmAbout& f = runStartup();

    // The site test, then the request.
    EXPECT_EQ(service.targets(), (QStringList{QStringLiteral("/"), QString::fromLatin1(kRequest)}));
    ASSERT_EQ(moments.moments.size(), 1u);
    const Moment& m = moments.moments[0];
    EXPECT_EQ(m.prompt, QStringLiteral("Please install the new version."));
    EXPECT_EQ(platform::MsgBoxIcon(m.style), platform::vbCritical);
    EXPECT_EQ(platform::MsgBoxButtons(m.style), QList<int>{platform::vbOK});
    EXPECT_EQ(m.title, QStringLiteral("Vendaro"));
    // Shown from the splash window, after the About texts and before the later ones.
    EXPECT_TRUE(m.splashVisible);
    EXPECT_EQ(m.splashCaption, QStringLiteral("Welcome to Vendaro - Loading..."));
    EXPECT_TRUE(m.aboutTextsComposed);
    EXPECT_FALSE(m.lateTextsLoaded);
    EXPECT_EQ(m.browserOpened, 0);
    // The Moment counted 0 opened addresses and the list now holds one, so the site was opened
    // after the message was answered.
    EXPECT_EQ(opened, QStringList{sSiteURL});
    EXPECT_TRUE(bUpdateRequired);

    // Nothing after the update check ran.
    EXPECT_TRUE(sPage.isEmpty());
    // These are the values a start-up leaves when it stops early. A full one gives fScale 1,
    // bSaved true and the background "White", and puts the pointer back to the default.
    EXPECT_TRUE(arrMonth[2][1].isEmpty());
    EXPECT_TRUE(arrFonts.empty());
    EXPECT_EQ(fScale, 0.0f);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(sDefaultBackground.isEmpty());
    EXPECT_EQ(f.MousePointer(), platform::vbHourglass);
    // The upload server is never contacted.
    RunEventsFor(300);
    // That something does not happen can only be shown by waiting: the events run above give a
    // probe time to connect before the count is read.
    EXPECT_EQ(upload.connections, 0);
    EXPECT_EQ(sFTPServer, QStringLiteral("set by the main window"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(UpdateCheckTest, OptionalUpdateWarnsAndTheStartUpGoesOn) {
    LocalHttpServer service("<REPLY TYPE=\"NOTREQUIRED\">A new version is available.</REPLY>");
    UploadServer upload("220 ready\r\n");
    useService(service);
    useUpload(upload);

    frmAbout& f = runStartup();

    ASSERT_EQ(moments.moments.size(), 1u);
    const Moment& m = moments.moments[0];
    EXPECT_EQ(m.prompt, QStringLiteral("A new version is available."));
    EXPECT_EQ(platform::MsgBoxIcon(m.style), platform::vbExclamation);
    EXPECT_EQ(platform::MsgBoxButtons(m.style), QList<int>{platform::vbOK});
    EXPECT_EQ(m.title, QStringLiteral("Vendaro"));
    EXPECT_FALSE(m.lateTextsLoaded);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(bUpdateRequired);
    // The later texts were missing when the message came up and are there now, so the start-up
    // went on past the box.
    EXPECT_EQ(sPage, QStringLiteral("Page"));
    EXPECT_EQ(f.MousePointer(), platform::vbDefault);
    // The probe ran: the server greets and is taken as the upload server.
    EXPECT_TRUE(RunEventsUntil([] { return sFTPServer == u"127.0.0.1"; }));
    EXPECT_EQ(upload.connections, 1);
    EXPECT_TRUE(errors.empty());
}

// TYPE is matched with regard to case: "required" neither shows a message nor opens the site. A
// reply that is not XML does bring up a box, but about the reading, and the start-up still goes on
// to the probe.
TEST_F(UpdateCheckTest, OtherAnswersShowNothingAndTheProbeStillRuns) {
    const struct {
        const char* name;
        QByteArray body;
        bool parseError;
    } cases[] = {
        {"OK", "<REPLY TYPE=\"OK\">fine</REPLY>", false},
        {"required in lower case", "<REPLY TYPE=\"required\">Please update.</REPLY>", false},
        {"no TYPE", "<REPLY>Please update.</REPLY>", false},
        {"empty reply", "", false},
        {"not XML", "Service temporarily unavailable", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        moments.moments.clear();
        bUpdateRequired = false;
        sFTPServer = QStringLiteral("set by the main window");
        LocalHttpServer service(c.body);
        UploadServer upload("220 ready\r\n");
        useService(service);
        useUpload(upload);

        runStartup();

        // The site test and the request, whatever the reply: a bad answer is not asked for again.
        EXPECT_EQ(service.targets().size(), 2);
        EXPECT_FALSE(bUpdateRequired);
        EXPECT_TRUE(opened.isEmpty());
        if (c.parseError) {
            ASSERT_EQ(moments.moments.size(), 1u);
            const Moment& m = moments.moments[0];
            // Only the line and the text are pinned down; the position and the error code are left
            // open.
            EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("The reply could not be read.\r\n\r\nLine: 1\r\nPosition: ")));
            EXPECT_TRUE(m.prompt.contains(QStringLiteral("\r\nText: Service temporarily unavailable\r\nError code: ")));
            EXPECT_EQ(platform::MsgBoxIcon(m.style), platform::vbCritical);
            EXPECT_EQ(m.title, QStringLiteral("Vendaro"));
        } else {
            EXPECT_TRUE(moments.moments.empty());
        }
        EXPECT_EQ(sPage, QStringLiteral("Page"));
        EXPECT_TRUE(RunEventsUntil([] { return sFTPServer == u"127.0.0.1"; }));
        EXPECT_EQ(upload.connections, 1);
        // The next pass needs a window that starts afresh, and this one is unloaded while the
        // servers of its pass still exist.
        frmAbout::Instance().Unload();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UpdateCheckTest, NoUpdateCheckAndNoProbeWhenTheSiteCannotBeReached) {
    LocalHttpServer service("<REPLY TYPE=\"REQUIRED\">Please install the new version.</REPLY>");
    UploadServer upload("220 ready\r\n");
    // Only the service address is set, not the one for the site test. The service could therefore
    // answer with a required update, and its empty list of targets proves that it was never asked.
    modGlobal::sServiceURL = service.url(QStringLiteral("/vendaro.php")); // the site stays unreachable
    useUpload(upload);

    frmAbout& f = runStartup();

    EXPECT_TRUE(service.targets().isEmpty());
    EXPECT_TRUE(moments.moments.empty());
    EXPECT_FALSE(bUpdateRequired);
    // The rest of the start-up runs.
    EXPECT_EQ(sPage, QStringLiteral("Page"));
    EXPECT_EQ(fScale, 1.0f);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(sDefaultBackground, QStringLiteral("White"));
    EXPECT_EQ(f.MousePointer(), platform::vbDefault);
    RunEventsFor(300);
    EXPECT_EQ(upload.connections, 0);
    EXPECT_EQ(sFTPServer, QStringLiteral("set by the main window"));
}

// The first three characters decide: "2200" confirms although it is no usual greeting, and "22" is
// too short. Neither has a line end, so these two are judged when the server hangs up.
TEST_F(UpdateCheckTest, OnlyAGreetingThatBeginsWith220ConfirmsTheUploadServer) {
    const struct {
        QByteArray greeting;
        bool confirms;
    } cases[] = {{"220 ready\r\n", true}, {"421 busy\r\n", false}, {"22", false}, {"2200", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeting.toStdString());
        sFTPServer = QStringLiteral("set by the main window");
        LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
        UploadServer upload(c.greeting, true);
        useService(service);
        useUpload(upload);

        frmAbout& f = runStartup();
        // The server hangs up after its greeting: once the probe is over, the greeting was handled.
        ASSERT_TRUE(RunEventsUntil([&] { return probeOver(f); }));
        // Gives a late change of sFTPServer time to show; otherwise the cases that must not
        // confirm could pass too early.
        RunEventsFor(50);
        EXPECT_EQ(sFTPServer, c.confirms ? QStringLiteral("127.0.0.1") : QStringLiteral("set by the main window"));
        frmAbout::Instance().Unload();
    }
}

TEST_F(UpdateCheckTest, AnUploadServerThatNeverGreetsIsDroppedAfterTheWebTimeOut) {
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    UploadServer silent(""); // takes the connection and says nothing
    useService(service);
    useUpload(silent);
    iWebTimeoutMs = 300;

    frmAbout& f = runStartup();
    // The connection is awaited first, so the error that follows comes from the silence and not
    // from a failed connect.
    ASSERT_TRUE(RunEventsUntil([&] { return silent.connections == 1; }));
    ASSERT_TRUE(RunEventsUntil([&] { return f.Winsock1 && f.Winsock1->State() == platform::sckError; }));
    EXPECT_EQ(sFTPServer, QStringLiteral("set by the main window"));
    EXPECT_TRUE(errors.empty());
    frmAbout::Instance().Unload();
}

// Pieces are joined until the first line ends, and only that line is judged. "2", "2\r\n", "0
// ready\r\n" gives the first line "22", which does not confirm; a probe that dropped line ends
// would read "220 ready" there.
TEST_F(UpdateCheckTest, TheProbeReadsTheGreetingToTheEndOfItsFirstLineHoweverItIsSplit) {
    const struct {
        const char* name;
        QList<QByteArray> pieces; // 100 ms apart; the server then stays connected and quiet
        bool confirms;
    } cases[] = {
        {"in one piece", {"220 ready\r\n"}, true},
        {"in three pieces", {"2", "20 ", "ready\r\n"}, true},
        {"a first line too short", {"2", "2\r\n", "0 ready\r\n"}, false},
        {"only the first line counts", {"421 busy\r\n", "220 ready\r\n"}, false},
    };
    // Longer than the 2000 ms the wait below allows, so a probe that only ended by its time-out
    // would fail the test.
    iWebTimeoutMs = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sFTPServer = QStringLiteral("set by the main window");
        LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
        PacedTcpServer upload(c.pieces, 100);
        useService(service);
        useUpload(upload);

        frmAbout& f = runStartup();
        // The probe ends itself at the line's end, long before the time-out.
        EXPECT_TRUE(RunEventsUntil([&] { return probeOver(f); }, 2000));
        EXPECT_EQ(f.Winsock1->State(), platform::sckClosed);
        // The server must see the connection end as well, not just the client's state change.
        EXPECT_TRUE(RunEventsUntil([&] { return upload.ended; }, 500));
        RunEventsFor(150); // a later line would have arrived by now
        EXPECT_EQ(sFTPServer, c.confirms ? QStringLiteral("127.0.0.1") : QStringLiteral("set by the main window"));
        frmAbout::Instance().Unload();
    }
    EXPECT_TRUE(errors.empty());
}

// A time-out that restarted with each byte would never fire here, since the pauses of 50 ms stay
// far below 300 ms. The limit has to count from the start of the probe.
TEST_F(UpdateCheckTest, AnUploadServerThatTricklesIsDroppedAtTheTimeOutOfTheWholeProbe) {
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    PacedTcpServer trickle({"."}, 50, PacedTcpServer::Then::RepeatLast); // one byte every 50 ms, for ever
    useService(service);
    useUpload(trickle);
    iWebTimeoutMs = 300;

    QElapsedTimer clock;
    // Started before the start-up, so the time measured also holds the site test and the request;
    // the 700 ms on top of the time-out make room for them.
    clock.start();
    frmAbout& f = runStartup();
    ASSERT_TRUE(RunEventsUntil([&] { return probeOver(f); }, 3000));
    EXPECT_LT(clock.elapsed(), 300 + 700);
    EXPECT_EQ(f.Winsock1->State(), platform::sckError);
    // About six bytes fit into 300 ms at this pace, so asking for three leaves room for a slow
    // machine.
    EXPECT_GE(trickle.bytesAccepted, 3); // it did answer, more than once
    EXPECT_TRUE(RunEventsUntil([&] { return trickle.ended; }));
    EXPECT_EQ(sFTPServer, QStringLiteral("set by the main window"));
    EXPECT_TRUE(errors.empty());
}

// Without a line end the length bound closes the probe, and what was read so far is judged like a
// line: "220 " followed by the flood confirms, the flood alone does not.
TEST_F(UpdateCheckTest, AnUploadServerThatFloodsIsReadNoFurtherThanAGreetingsLength) {
    const struct {
        const char* name;
        QList<QByteArray> pieces; // then a flood of "x" with no line end
        bool confirms;
    } cases[] = {{"no greeting", {}, false}, {"a greeting that never ends", {"220 "}, true}};
    iWebTimeoutMs = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sFTPServer = QStringLiteral("set by the main window");
        LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
        PacedTcpServer flood(c.pieces, 0, PacedTcpServer::Then::Flood);
        useService(service);
        useUpload(flood);

        frmAbout& f = runStartup();
        // The bound ends it, not the time-out; what the system took from the server stays in its
        // buffers' range, where a probe reading on would take tens of megabytes a second.
        ASSERT_TRUE(RunEventsUntil([&] { return probeOver(f); }, 2000));
        EXPECT_EQ(f.Winsock1->State(), platform::sckClosed);
        ASSERT_TRUE(RunEventsUntil([&] { return flood.ended; }));
        // Counts what the server could hand to the system, not what the probe read, so the limit
        // must leave room for the socket buffers on both ends.
        EXPECT_LT(flood.bytesAccepted, 8 * 1024 * 1024);
        EXPECT_EQ(sFTPServer, c.confirms ? QStringLiteral("127.0.0.1") : QStringLiteral("set by the main window"));
        frmAbout::Instance().Unload();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UpdateCheckTest, TheRequestCarriesLanguageAndEditionPercentEncoded) {
    // Written before the start-up, which reads it. The language holds a blank, "&" and "=": sent
    // as they are, "&c=d" would become a parameter of its own, so they must arrive as %20, %26 and
    // %3D.
    writeTextFile(TextFile(QStringLiteral("nNimbara"), QStringLiteral("a b&c=d")));
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    useService(service);

    runStartup();

    ASSERT_EQ(service.targets().size(), 2);
    EXPECT_EQ(service.targets()[1],
              QStringLiteral("/vendaro.php?ACTION=UPDATECHECK2&VERSION=3.7v&LANG=a%20b%26c%3Dd&PARTNER=nNimbara"));
}

TEST_F(UpdateCheckTest, AGreetingAfterTheWindowWasClosedChangesNothing) {
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    UploadServer upload("220 ready\r\n");
    useService(service);
    useUpload(upload);

    runStartup();
    // The window goes before the greeting is handled: its connection goes with it.
    frmAbout::Instance().Unload();
    // Long enough for the greeting to arrive, were anything still listening for it.
    RunEventsFor(300);
    EXPECT_EQ(sFTPServer, QStringLiteral("set by the main window"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(UpdateCheckTest, ADeploymentPointsTheAddressesElsewhereThroughTheSettingsStore) {
    LocalHttpServer service("<REPLY TYPE=\"NOTREQUIRED\">A new version is available.</REPLY>");
    UploadServer upload("220 ready\r\n");
    const QString section = QStringLiteral("Service");
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("SiteURL"), service.url(QStringLiteral("/")));
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("ServiceURL"), service.url(QStringLiteral("/svc.php")));
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("UploadHost"), QStringLiteral("127.0.0.1"));
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("UploadPort"), QString::number(upload.port()));
    // Values that the stored ones must replace; if loading did nothing, the probe would not reach
    // the local server and the wait below would fail.
    sFTPHost = QStringLiteral("ftp.vendaro.example");
    iFTPPort = 21;

    // Has to come before the start-up, which uses the addresses as they stand when it runs.
    LoadServiceAddresses();
    runStartup();

    ASSERT_EQ(service.targets().size(), 2);
    EXPECT_TRUE(service.targets()[1].startsWith(QStringLiteral("/svc.php?ACTION=UPDATECHECK2&")));
    EXPECT_TRUE(RunEventsUntil([] { return sFTPServer == u"127.0.0.1"; }));

    // A port that is no port, or an empty value, keeps what was there.
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("UploadPort"), QStringLiteral("ftp"));
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("UploadHost"), QString());
    LoadServiceAddresses();
    // What is kept is the value loaded last, not the 21 set at the start.
    EXPECT_EQ(iFTPPort, upload.port());
    EXPECT_EQ(sFTPHost, QStringLiteral("127.0.0.1"));
    platform::DeleteSetting(kProgramTitle, section);
    // A number, but above 65535, the highest port. Cut to 16 bits it would become 4464, so an
    // unchanged port shows that it was refused and not shortened. The section was deleted first,
    // so this is its only value.
    platform::SaveSetting(kProgramTitle, section, QStringLiteral("UploadPort"), QStringLiteral("70000"));
    LoadServiceAddresses();
    EXPECT_EQ(iFTPPort, upload.port());
    // The settings store outlives the test body, so the section is removed again.
    platform::DeleteSetting(kProgramTitle, section);
}

} // namespace
