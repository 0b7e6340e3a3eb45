// The main window's part of the start-up: platform check, splash, end of the run on a required update.
#include "editor/frm_vendaro.h"

#include "app/startup_fixture.h"
#include "app/win_version.h"
#include "platform/dialogs.h"

namespace {

using namespace modGlobal;
using namespace startuptest;
using testsupport::Dialogs;
using testsupport::LocalHttpServer;

// The window is one object shared by the tests of this program, so the fixture clears what an
// earlier load may have left in the caption and in iWinVersion, and unloads the window again
// before the base class cleans up.
class FrmVendaroTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        iWinVersion = 0;
        // A fixed release keeps the result independent of the machine the test runs on. 6.1 reads
        // as 261, which draws no warning, so tests that set nothing else expect no message box.
        modGetVersion::SetKernelReleaseForTesting(QStringLiteral("6.1.0-18-amd64"));
        frmVendaro::Instance().SetCaption({}); // the window object outlives its loads
    }
    void TearDown() override {
        frmVendaro::Instance().Unload();
        modGetVersion::SetKernelReleaseForTesting({});
        iWinVersion = 0;
        StartupTest::TearDown();
    }
};

TEST_F(FrmVendaroTest, StartsBehindTheSplashAndHidesItAtTheEnd) {
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    UploadServer upload("220 ready\r\n");
    useService(service);
    useUpload(upload);
    sFTPHost = QStringLiteral("127.0.0.1");

    // Get() runs the load before it returns, so the results of the start-up can be read straight
    // after it.
    frmVendaro& main = frmVendaro::Get();

    EXPECT_TRUE(main.IsLoaded());
    EXPECT_EQ(iWinVersion, 261);
    EXPECT_FALSE(bStarting);
    EXPECT_EQ(main.Caption(), QStringLiteral("Vendaro"));
    // The splash ran the start-up and is hidden again.
    EXPECT_EQ(service.targets().size(), 2);
    EXPECT_EQ(sPage, QStringLiteral("Page"));
    EXPECT_TRUE(frmAbout::Instance().IsLoaded());
    EXPECT_FALSE(frmAbout::Instance().Visible());
    EXPECT_EQ(sFTPServer, QStringLiteral("127.0.0.1"));
    // The probe of the upload host arrives through the event loop, so the loop has to run until
    // the connection is counted.
    EXPECT_TRUE(RunEventsUntil([&] { return upload.connections == 1; }));
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroTest, TheUploadHostIsSetBeforeTheSplashRuns) {
    sFTPHost = QStringLiteral("ftp.deployment.example");
    frmVendaro::Get();
    // The site cannot be reached: no probe, and the main window's value stands.
    EXPECT_EQ(sFTPServer, QStringLiteral("ftp.deployment.example"));
}

TEST_F(FrmVendaroTest, ARequiredUpdateUnloadsTheMainWindowWhileItLoads) {
    LocalHttpServer service("<REPLY TYPE=\"REQUIRED\">Please install the new version.</REPLY>");
    UploadServer upload("220 ready\r\n");
    useService(service);
    useUpload(upload);

    frmVendaro& main = frmVendaro::Get();

    EXPECT_FALSE(main.IsLoaded());
    // SetUp emptied the caption, so finding it still empty shows that the load ended before the
    // step that sets it.
    EXPECT_TRUE(main.Caption().isEmpty());
    EXPECT_TRUE(bUpdateRequired);
    EXPECT_FALSE(bStarting);
    EXPECT_EQ(opened, QStringList{sSiteURL});
    EXPECT_TRUE(sPage.isEmpty());
    // A probe would arrive late, through the event loop. Checking the count at once could pass
    // before it had a chance to connect.
    RunEventsFor(300);
    EXPECT_EQ(upload.connections, 0);
}

TEST_F(FrmVendaroTest, OnlyAPlatformOlderThanTwoFiveOneIsWarnedAbout) {
    // The numbers do not sort by version: 10.0 reads as 210, below 251, yet must not be warned
    // about, while 241, 250 and the 0 of an unreadable release must. A plain comparison with 251
    // would fail the third row.
    const struct {
        const char* release;
        int winVersion;
        bool warned;
    } cases[] = {
        {"5.1.0", 251, false}, {"6.1.0", 261, false}, {"10.0.19045", 210, false}, {"5.0.0", 250, true},
        {"4.19.0", 241, true}, {"not a version", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.release);
        Dialogs().Reset();
        errors.clear();
        iWinVersion = 0;
        modGetVersion::SetKernelReleaseForTesting(QString::fromLatin1(c.release));

        frmVendaro::Get();

        EXPECT_EQ(iWinVersion, c.winVersion);
        // ASSERT rather than EXPECT, because the box at index 0 is read next.
        ASSERT_EQ(Dialogs().shown.size(), c.warned ? 1 : 0);
        if (c.warned) {
            const auto& box = Dialogs().shown[0];
            EXPECT_EQ(box.prompt,
                      QStringLiteral("This software was written specifically for Windows XP or any of the more recent "
                                     "versions of Windows.\r\nPrevious Windows versions (like the one installed on this "
                                     "system) will result in unexpected behaviour.\r\nTherefore our software may not "
                                     "function properly on your system."));
            EXPECT_EQ(platform::MsgBoxIcon(box.style), platform::vbCritical);
            EXPECT_TRUE(box.title.isEmpty());
        }
        // An unreadable version is reported; the start-up goes on either way.
        EXPECT_EQ(errors.size(), c.winVersion == 0 ? 1u : 0u);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].location, QStringLiteral("frmVendaro:Form_Load"));
        }
        EXPECT_EQ(frmVendaro::Instance().Caption(), QStringLiteral("Vendaro"));
        // Both windows and the loaded texts go, so that the next Get() runs a whole start-up
        // instead of finding the window loaded.
        frmVendaro::Instance().Unload();
        frmAbout::Instance().Unload();
        ResetLoadedTexts();
        ResetEdition();
    }
}

} // namespace
