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
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<A/>")));
    const QString text = QStringLiteral("<A>\r\n  <B></C>\r\n</A>");

    EXPECT_FALSE(DOMLoadXML(doc, text));

    EXPECT_FALSE(doc.HasRoot());
    const platform::XmlParseError& e = doc.parseError();
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const auto& box = Dialogs().shown[0];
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
