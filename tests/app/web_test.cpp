/*
 * Tests the site test, the service request and the opening of the browser without leaving the
 * machine: local HTTP servers answer or stay silent, a refused address plays the unreachable site,
 * and a replaced shell opener records what would be opened. The functions take their address and
 * time-out from globals, so the fixture sets these before each test and puts them back after it.
 */
#include "app/web.h"

#include "support/local_http_server.h"
#include "support/recording_dialogs.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dialogs().Reset();
        savedSite = sSiteTestURL;
        iWebTimeoutMs = 2000;
        // The opener captures the fixture, so TearDown must take it out before the fixture is
        // gone.
        platform::SetShellOpener([this](const QString& target) {
            opened << target;
            return shellResult;
        });
    }
    void TearDown() override {
        platform::SetShellOpener({});
        sSiteTestURL = savedSite;
        iWebTimeoutMs = platform::kDefaultWebTimeoutMs;
        Dialogs().Reset();
    }
    QString savedSite;
    QStringList opened;
    // Above 32, which OpenBrowser takes as success; a test sets a lower one to get a message.
    int shellResult = 42;
};

// Mind the sense of the answer: true means that the site cannot be reached.
TEST_F(WebTest, SiteTestAnswersTrueWhenTheSiteCannotBeOpened) {
    sSiteTestURL = testsupport::RefusedUrl();
    EXPECT_TRUE(CheckInternet());
    testsupport::LocalHttpServer site;
    sSiteTestURL = site.url();
    EXPECT_FALSE(CheckInternet());
}

// The site test waits without running window events (at start-up the windows are half built), and
// a site that never answers ends it by the time-out.
TEST_F(WebTest, SiteTestRunsNoWindowEventWhileItWaits) {
    for (const bool answers : {true, false}) {
        testsupport::LocalHttpServer site("OK", answers);
        sSiteTestURL = site.url();
        iWebTimeoutMs = 400;
        bool ran = false;
        // Queued, so it runs only when events are processed. Should CheckInternet run an event
        // loop while it waits, the flag would be set before it returns.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
        EXPECT_EQ(CheckInternet(), !answers) << answers;
        EXPECT_FALSE(ran) << answers;
        // Delivers the queued call, which proves that it was pending all along and not lost.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(ran) << answers;
        EXPECT_EQ(site.targets(), QStringList{QStringLiteral("/")}) << answers;
    }
}

// The start-up begins the site test before the windows are built; the splash takes its answer once,
// and only for the address and time-out it was begun with.
TEST_F(WebTest, TheSiteTestBegunAheadAnswersOnceForItsOwnAddress) {
    testsupport::LocalHttpServer site;
    sSiteTestURL = site.url();
    // From here the request runs without the caller: the loop below only sleeps and runs no
    // events, yet the server gets its question.
    StartInternetCheck();
    // The question goes out before anyone asks for the answer.
    for (int i = 0; i < 300 && site.targets().isEmpty(); ++i) QThread::msleep(10);
    EXPECT_EQ(site.targets(), QStringList{QStringLiteral("/")});
    EXPECT_FALSE(CheckInternet());
    EXPECT_EQ(site.targets().size(), 1) << "the answer begun ahead was asked again";
    EXPECT_FALSE(CheckInternet());
    EXPECT_EQ(site.targets().size(), 2) << "a later site test asks anew";

    // Begun for an address that then changed, or with another time-out: the site test asks anew.
    for (const bool sameAddress : {false, true}) {
        // Both passes begin with the refused address. With only the time-out changed, the new test
        // is refused again: true, and the site sees nothing. With the address changed, the site is
        // asked once and the answer is false; the answer begun ahead would have been true.
        sSiteTestURL = testsupport::RefusedUrl();
        iWebTimeoutMs = 2000;
        StartInternetCheck();
        if (sameAddress) iWebTimeoutMs = 1500;
        else sSiteTestURL = site.url();
        site.ClearTargets();
        EXPECT_EQ(CheckInternet(), sameAddress) << sameAddress;
        EXPECT_EQ(site.targets().size(), sameAddress ? 0 : 1) << sameAddress;
    }
}

TEST_F(WebTest, OpenUrlReturnsTheReplyOrNothing) {
    testsupport::LocalHttpServer server("<REPLY TYPE=\"OK\">fine</REPLY>");
    platform::Inet inet;
    EXPECT_EQ(OpenURL(inet, server.url(QStringLiteral("/x?a=1"))), QStringLiteral("<REPLY TYPE=\"OK\">fine</REPLY>"));
    EXPECT_EQ(inet.Protocol, platform::Inet::icHTTP);
    // A failed request gives an empty string, the same as an empty reply, so callers cannot tell
    // the two apart.
    EXPECT_EQ(OpenURL(inet, testsupport::RefusedUrl()), QString());
    EXPECT_FALSE(inet.StillExecuting());
}

TEST_F(WebTest, AServiceReplyLongerThanAnyAnswerFailsLikeAnUnansweredRequest) {
    // The limit itself still passes whole; one byte more gives an empty string, not a shortened
    // reply, and no message.
    for (const qsizetype size : {kServiceReplyLimitBytes, kServiceReplyLimitBytes + 1}) {
        testsupport::LocalHttpServer server(QByteArray(size, 'x'));
        platform::Inet inet;
        EXPECT_EQ(OpenURL(inet, server.url()).size(), size <= kServiceReplyLimitBytes ? size : 0) << size;
    }
    EXPECT_TRUE(Dialogs().shown.isEmpty());
}

// The edge lies between 32 and 33. Of the failures, 31 has a message of its own that names the
// address; the others share one that ends with the code.
TEST_F(WebTest, BrowserResultsAndTheirMessages) {
    const struct {
        int result;
        const char* messageStart; // nullptr: no message
    } cases[] = {
        {42, nullptr},
        {33, nullptr},
        {31, "Vendaro could not find a file association for https://www.vendaro.example/ on your system."},
        {2, "Problem running your web browser. You should check that your browser is correctly installed. (Error 2)"},
        {32, "Problem running your web browser. You should check that your browser is correctly installed. (Error 32)"},
    };
    for (const auto& c : cases) {
        Dialogs().Reset();
        opened.clear();
        shellResult = c.result;
        OpenBrowser(QStringLiteral("https://www.vendaro.example/"));
        EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.vendaro.example/")});
        if (!c.messageStart) {
            EXPECT_TRUE(Dialogs().shown.isEmpty()) << c.result;
            continue;
        }
        ASSERT_EQ(Dialogs().shown.size(), 1) << c.result;
        EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QString::fromUtf8(c.messageStart))) << c.result;
        EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("Browser Unavailable"));
        EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbExclamation);
    }
}

// Other targets never reach the opener and get the message of result 31, while an empty address is
// dropped without one.
TEST_F(WebTest, OnlyWebAddressesAreOpened) {
    OpenBrowser(QString());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    for (const char* target : {"file:///etc/passwd", "C:\\Windows\\notepad.exe", "/usr/bin/xterm", "javascript:alert(1)"}) {
        Dialogs().Reset();
        OpenBrowser(QString::fromUtf8(target));
        EXPECT_TRUE(opened.isEmpty()) << target;
        ASSERT_EQ(Dialogs().shown.size(), 1) << target;
        EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("could not find a file association"))) << target;
    }
    OpenBrowser(QStringLiteral("http://www.vendaro.example/a"));
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
