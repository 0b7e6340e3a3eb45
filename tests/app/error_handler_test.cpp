/*
 * Follows an error through HandleError: it tests whether the site answers, then either sends a
 * silent report to the service or shows a message box. Either way the error is recorded in
 * domErrors, and a record that is already there makes later errors of the run be ignored. The
 * tests steer the path through sSiteTestURL and sServiceURL, pointing them at local servers or at
 * an address that refuses connections. The outcome is read from the recorded dialogs, the requests
 * the service received and domErrors.
 */
#include "app/error_handler.h"

#include "app/edition.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "support/local_http_server.h"
#include "support/recording_dialogs.h"

#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

// HandleError works on globals, so the fixture gives them known values and puts them back.
// Clearing domErrors matters most: a record left by one test would silence the errors of the next.
class HandleErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        domErrors.Clear();
        Dialogs().Reset();
        sBrandName = QStringLiteral("Vendaro");
        sLanguage = QStringLiteral("en");
        sPartner = QStringLiteral("Brenzo");
        // This value appears as NUMBER=261 in the report's expected query, so the two have to
        // change together.
        iWinVersion = 261;
        iWebTimeoutMs = 2000;
        savedSite = sSiteTestURL;
        savedService = sServiceURL;
    }
    void TearDown() override {
        domErrors.Clear();
        Dialogs().Reset();
        sSiteTestURL = savedSite;
        sServiceURL = savedService;
        iWebTimeoutMs = platform::kDefaultWebTimeoutMs;
        sBrandName.clear();
        sLanguage.clear();
        sPartner.clear();
        iWinVersion = 0;
    }
    QString savedSite, savedService;
};

TEST_F(HandleErrorTest, WithoutTheSiteTheFirstErrorIsShownAndRecorded) {
    sSiteTestURL = testsupport::RefusedUrl();
    HandleError({9, QStringLiteral("Subscript out of range")}, QStringLiteral("modGlobal:SetAlbumSpecs"), 0);

    ASSERT_EQ(Dialogs().shown.size(), 1);
    const auto& box = Dialogs().shown[0];
    EXPECT_EQ(box.title, QStringLiteral("Vendaro"));
    EXPECT_EQ(box.style, platform::vbCritical | platform::vbOKOnly);
    EXPECT_EQ(box.prompt, QStringLiteral("Error 9 in modGlobal:SetAlbumSpecs on line 0\r\nSubscript out of range\r\n"
                                         "\r\nPlease report this error to support@vendaro.example."));

    const pugi::xml_node root = domErrors.documentElement();
    ASSERT_STREQ(root.name(), "ERRORS");
    // The record holds number, place and line; the description appears in the box but not here.
    EXPECT_EQ(domErrors.xml(), QStringLiteral("<ERRORS><ERROR NUMBER=\"9\" SUB=\"modGlobal:SetAlbumSpecs\" LINE=\"0\"/></ERRORS>"));
}

TEST_F(HandleErrorTest, AnEmptyDescriptionGivesThreeLines) {
    sSiteTestURL = testsupport::RefusedUrl();
    HandleError({5, QString()}, QStringLiteral("frmSettings:cmdOK_Click"), 0);
    ASSERT_EQ(Dialogs().shown.size(), 1);
    // The description's line goes together with its line break. With a description the prompt
    // splits into four parts (error, description, blank, request to report); without one, three
    // remain.
    EXPECT_EQ(Dialogs().shown[0].prompt.split(QStringLiteral("\r\n")).size(), 3);
}

TEST_F(HandleErrorTest, OnlyTheFirstErrorOfARunCounts) {
    sSiteTestURL = testsupport::RefusedUrl();
    HandleError({13, QStringLiteral("Type mismatch")}, QStringLiteral("A:first"), 0);
    HandleError({6, QStringLiteral("Overflow")}, QStringLiteral("B:second"), 0);
    EXPECT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(domErrors.xml().contains(QStringLiteral("A:first")));
    EXPECT_FALSE(domErrors.xml().contains(QStringLiteral("B:second")));
}

TEST_F(HandleErrorTest, AReachableSiteGetsASilentReportWithEncodedValues) {
    // Two servers keep the site test apart from the report, so the count of requests at the
    // service covers reports alone.
    testsupport::LocalHttpServer site;
    testsupport::LocalHttpServer service("<REPLY/>");
    sSiteTestURL = site.url();
    sServiceURL = service.url(QStringLiteral("/vendaro.php"));
    // The place holds characters that mean something in a query. An unencoded "&" would cut SUB
    // short and add a key "x", which the key list below would reveal.
    const QString sub = QStringLiteral("frmVendaro:SetTabOverview(1/2,0,0,10,10)&x");
    HandleError({91, QStringLiteral("Object variable not set")}, sub, 0);

    EXPECT_TRUE(Dialogs().shown.isEmpty());
    ASSERT_EQ(service.targets().size(), 1);
    const QString target = service.targets()[0];
    EXPECT_TRUE(target.startsWith(QStringLiteral("/vendaro.php?ACTION=CLIENTERROR&NUMBER=261&SUB=")));
    const QStringList keys = [&] {
        QStringList k;
        for (const auto& item : QUrlQuery(target.mid(target.indexOf(u'?') + 1)).queryItems()) k << item.first;
        return k;
    }();
    EXPECT_EQ(keys, (QStringList{"ACTION", "NUMBER", "SUB", "LINE", "VERSION", "LANG", "PARTNER"}));
    const QUrlQuery query(target.mid(target.indexOf(u'?') + 1));
    // Full decoding is needed: by default QUrlQuery leaves an encoded "&" as it is, and the
    // comparison would fail.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("SUB"), QUrl::FullyDecoded), sub);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("VERSION")), QStringLiteral("3.7v"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("PARTNER")), QStringLiteral("Brenzo"));
}

TEST_F(HandleErrorTest, AFailedReportStillCountsAsReported) {
    testsupport::LocalHttpServer site;
    sSiteTestURL = site.url();
    sServiceURL = testsupport::RefusedUrl();
    HandleError({53, QStringLiteral("File not found")}, QStringLiteral("A:first"), 0);
    // The site is now out of reach, so a second error that counted would open a box. The empty
    // dialog list therefore proves that the failed report used up the run's one error.
    sSiteTestURL = testsupport::RefusedUrl();
    HandleError({53, QStringLiteral("File not found")}, QStringLiteral("B:second"), 0);
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(domErrors.HasRoot());
}

TEST_F(HandleErrorTest, AnErrorArrivingWhileTheReportIsUnderWayIsIgnored) {
    testsupport::LocalHttpServer site;
    testsupport::LocalHttpServer silent("", false); // never answers: the report waits out its time-out
    sSiteTestURL = site.url();
    sServiceURL = silent.url(QStringLiteral("/vendaro.php"));
    iWebTimeoutMs = 600;
    bool fired = false;
    // The timer can fire only if the wait for the reply runs an event loop. At 100 ms it falls
    // well inside the 600 ms time-out, so the second HandleError runs nested in the first.
    QTimer::singleShot(100, [&] {
        fired = true;
        HandleError({6, QStringLiteral("Overflow")}, QStringLiteral("B:during"), 0);
    });
    HandleError({5, QString()}, QStringLiteral("A:first"), 0);
    // Without this check the test would also pass if the second error had never been raised.
    EXPECT_TRUE(fired);
    EXPECT_EQ(silent.targets().size(), 1);
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_FALSE(domErrors.xml().contains(QStringLiteral("B:during")));
}

TEST_F(HandleErrorTest, ARunWithoutErrorsHasNoRecord) { EXPECT_FALSE(domErrors.HasRoot()); }

TEST_F(HandleErrorTest, GuardsReportThroughTheHandlerOnceInstalled) {
    sSiteTestURL = testsupport::RefusedUrl();
    InstallErrorHandler();
    bool wentOn = false;
    // Step catches the raised error and hands it to the installed handler, then returns normally,
    // which wentOn confirms. Raise gets a bare 13, and the box still shows the text "Type
    // mismatch".
    platform::Step(QStringLiteral("modGlobal:RGB2VB"), [] { platform::Raise(13); });
    wentOn = true;
    // The handler is removed before the first ASSERT, since a failing ASSERT leaves the test at
    // once and would keep it installed for later tests.
    platform::SetErrorHandler({});
    EXPECT_TRUE(wentOn);
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QStringLiteral("Error 13 in modGlobal:RGB2VB on line 0\r\nType mismatch")));
}

} // namespace
