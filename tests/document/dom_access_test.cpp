/*
 * Loads XML through DOMLoadXML and LoadWithMessage and checks both the resulting document and the
 * message box a failure brings up. The fixture points the application path at a temporary
 * directory, and a test that wants captions writes Text.ini there before it loads. The recorded
 * dialogs are shared state, so they are reset around each test and again for each refused path.
 */
#include "document/dom_access.h"

#include "app/edition.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/recording_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

class DomLoadXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetAppPath(dir.path());
        Dialogs().Reset();
        sBrandName = QStringLiteral("Vendaro");
    }
    void TearDown() override {
        platform::SetAppPath({});
        Dialogs().Reset();
        sBrandName.clear();
    }
    // Must run before the load whose message is checked. A failed ASSERT leaves just this helper;
    // the calling test goes on.
    void writeCaptions() {
        QFile f(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[frmVendaro]\r\noDOM.parseError=The document could not be read.\r\noDOM.parseError.Line=Line:\r\n"
                "oDOM.parseError.linepos=Position:\r\noDOM.parseError.srcText=Text:\r\n"
                "oDOM.parseError.errorCode=Error code:\r\noDOM.parseError.reason=Reason:\r\n");
    }
    QTemporaryDir dir;
};

TEST_F(DomLoadXmlTest, TextThatParsesFillsTheDocumentWithoutAMessage) {
    platform::XmlDocument doc;
    EXPECT_TRUE(DOMLoadXML(doc, QStringLiteral("<REPLY TYPE=\"OK\">fine</REPLY>")));
    EXPECT_EQ(platform::Attr(doc.documentElement(), "TYPE"), QStringLiteral("OK"));
    EXPECT_TRUE(Dialogs().shown.isEmpty());
}

TEST_F(DomLoadXmlTest, AParseErrorIsShownWithWhereAndWhy) {
    writeCaptions();
    platform::XmlDocument doc;
    // Gives the document a root first, so that HasRoot being false afterwards shows that the
    // failed load emptied it.
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<A/>")));
    const QString text = QStringLiteral("<A>\r\n  <B></C>\r\n</A>");

    EXPECT_FALSE(DOMLoadXML(doc, text));

    EXPECT_FALSE(doc.HasRoot());
    const platform::XmlParseError& e = doc.parseError();
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const auto& box = Dialogs().shown[0];
    // Three spaces follow "Text:", one between caption and value and two from the quoted line's
    // indent. The reason is filled in last, so a percent sign in it can't be taken for a
    // placeholder by a later arg call.
    EXPECT_EQ(box.prompt, QStringLiteral("The document could not be read.\r\n\r\nLine: 2\r\nPosition: %1\r\nText:   <B></C>\r\n"
                                         "Error code: %2\r\nReason: %3")
                              .arg(e.linepos)
                              .arg(e.errorCode)
                              .arg(e.reason));
    EXPECT_NE(e.errorCode, 0);
    EXPECT_FALSE(e.reason.isEmpty());
    EXPECT_EQ(platform::MsgBoxIcon(box.style), platform::vbCritical);
    EXPECT_EQ(box.title, QStringLiteral("Vendaro"));
}

TEST_F(DomLoadXmlTest, WithoutItsCaptionsTheMessageStillGivesTheValues) {
    platform::XmlDocument doc;
    EXPECT_FALSE(DOMLoadXML(doc, QStringLiteral("not xml at all")));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QStringLiteral("\r\n\r\n 1\r\n ")));
    EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("\r\n not xml at all\r\n")));
}

} // namespace

namespace {

// A document refused before any byte is parsed (missing, or a link to a device) has no line,
// position or source text to show: the message gives only what is known.
TEST_F(DomLoadXmlTest, ARefusedDocumentsMessageShowsOnlyWhatIsKnown) {
    writeCaptions();
    const QString device = dir.filePath(QStringLiteral("Zero.xml"));
    // The device yields zero bytes without end, so a load that read to the end of it would not
    // return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    for (const QString& path : {dir.filePath(QStringLiteral("Missing.xml")), device}) {
        SCOPED_TRACE(path.toStdString());
        Dialogs().Reset();
        platform::XmlDocument doc;
        EXPECT_FALSE(LoadWithMessage(QStringLiteral("test"), doc, [&] { return doc.Load(path); }));
        ASSERT_EQ(Dialogs().shown.size(), 1);
        const platform::XmlParseError& e = doc.parseError();
        EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("The document could not be read.\r\n\r\nError code: %1\r\nReason: %2")
                                                 .arg(e.errorCode)
                                                 .arg(e.reason))
            << "no empty Line, Position or Text";
        EXPECT_FALSE(e.reason.isEmpty());
    }
}

} // namespace
