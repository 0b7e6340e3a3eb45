/*
 * Checks how album and cover documents are loaded, saved and searched, using small fixture files
 * and the process-wide document globals. Failures are watched on two channels: message boxes
 * collect in Dialogs().shown, and faults passed to the platform error handler collect in errors,
 * so a test can tell a message for the user from a runtime fault. The lookup tests call loadAlbum
 * first, then steer GetXML through the window's tab key and sCover, and FigInDOM through
 * bCoverDoc.
 */
#include "document/xml_access.h"

#include "app/edition.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

QString Fixture(const char* name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

// The functions under test work on globals that outlive a test object, so what SetUp and the tests
// change has to be put back in TearDown, or later suites in the same program would see it.
class XmlAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        Dialogs().Reset();
        sBrandName = QStringLiteral("Vendaro");
        savedMaxPic = iMaxPic;
        savedMaxTxt = iMaxTxt;
        // With 32 slots per page a control index is (page - 1) x 32 + slot, so 34 means page 2,
        // slot 2. The index tables below rely on this value.
        iMaxPic = iMaxTxt = 32;
        // The handler captures this, so TearDown must detach it before the fixture is destroyed.
        // Each fault becomes one string of location, space and number, such as "modGlobal:FigInDOM
        // 91".
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors.push_back(location + u' ' + QString::number(err.Number));
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::SetAppPath({});
        Dialogs().Reset();
        sBrandName.clear();
        domAlbum.Clear();
        domCover.Clear();
        sCover.clear();
        iPages = 0;
        bCoverDoc = false;
        iMaxPic = savedMaxPic;
        iMaxTxt = savedMaxTxt;
    }
    // A failed ASSERT here leaves just this helper, not the calling test, which then runs on with
    // iPages not set by it.
    void loadAlbum() {
        ASSERT_TRUE(DOMLoad(domAlbum, Fixture("two_pages.aml")));
        ASSERT_TRUE(DOMLoad(domCover, Fixture("cover_parts.cml")));
        iPages = 2;
    }
    std::vector<QString> errors;
    int16_t savedMaxPic = 0, savedMaxTxt = 0;
};

TEST_F(XmlAccessTest, ASyntaxErrorInLineThreeIsShownOnceWithItsSixDetails) {
    // A good document goes in first, so that the missing root afterwards shows that the failed
    // load emptied it.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM/>")));
    EXPECT_FALSE(DOMLoad(domAlbum, Fixture("syntax_error_line3.aml")));

    EXPECT_FALSE(domAlbum.HasRoot()) << "nothing of the old document is left to be saved over the file";
    const platform::XmlParseError& e = domAlbum.parseError();
    ASSERT_EQ(Dialogs().shown.size(), 1);
    // The line number and source text are fixed by the fixture, while position, code and reason
    // are taken from the parser's own error object. The message therefore has to agree with
    // parseError() without tying the test to the parser's wording.
    EXPECT_EQ(Dialogs().shown[0].prompt,
              QStringLiteral("The document could not be read.\r\n\r\nLine: 3\r\nPosition: %1\r\n"
                             "Text: <PICTURE LEFT=\"1\" TOP=\"2\" WIDTH=3/>\r\nError code: %2\r\nReason: %3")
                  .arg(e.linepos).arg(e.errorCode).arg(e.reason));
    EXPECT_GT(e.linepos, 1);
    EXPECT_NE(e.errorCode, 0);
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbCritical);
    EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("Vendaro"));
    EXPECT_TRUE(errors.empty()) << "a parse error is the user's message, not a fault";
}

TEST_F(XmlAccessTest, AFileWithoutRootElementDoesNotLoad) {
    EXPECT_FALSE(DOMLoad(domAlbum, Fixture("missing_root.aml")));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QStringLiteral("The document could not be read.\r\n\r\nLine: ")));
    EXPECT_NE(domAlbum.parseError().errorCode, 0);
    EXPECT_FALSE(domAlbum.HasRoot());
}

TEST_F(XmlAccessTest, AMissingFileGivesTheBoxAndFalse) {
    EXPECT_FALSE(DOMLoad(domAlbum, Fixture("no_such_file.aml")));
    EXPECT_EQ(Dialogs().shown.size(), 1);
}

TEST_F(XmlAccessTest, SaveWritesTheDocumentAsStoredAndReplacesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.aml"));
    {
        // The inner block closes the file, which flushes it, before DOMSave writes to the same
        // path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents that are longer than the new document");
    }
    platform::XmlDocument doc;
    // The declaration, the line breaks, the indentation and the double space inside the tag are
    // expected to vanish. The escaped brackets must stay escaped, and the euro sign must come out
    // as its three UTF-8 bytes.
    ASSERT_TRUE(doc.LoadXML(QString::fromUtf8("<?xml version=\"1.0\"?>\n<ALBUM  A=\"1\">\n  <PAGE NR=\"1\">&lt;RETURN/&gt;\xE2\x82\xAC</PAGE>\n</ALBUM>")));
    EXPECT_TRUE(DOMSave(doc, path));
    EXPECT_EQ(platform::ReadFileBytes(path),
              QByteArray("<ALBUM A=\"1\"><PAGE NR=\"1\">&lt;RETURN/&gt;\xE2\x82\xAC</PAGE></ALBUM>"));
    EXPECT_TRUE(Dialogs().shown.isEmpty());
}

TEST_F(XmlAccessTest, SavingIntoAMissingFolderIsReportedWithItsOwnBoxAndFalse) {
    QTemporaryDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("missing/a.aml"));
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<ALBUM/>")));
    EXPECT_FALSE(DOMSave(doc, path));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("Error saving DOM to '") + path + QStringLiteral("'."));
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbCritical);
    EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("Vendaro"));
    // A failed write is a fault of its own, reported besides the box.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("modGlobal:DOMSave")));
}

TEST_F(XmlAccessTest, GetXMLFindsTheFrameBehindAControlIndex) {
    loadAlbum();
    testsupport::ScopedMainWindow main;
    // A row gives the selected tab, the cover type, the control index, the element name and the
    // expected WIDTH. Index 32 + 3 is page 2, slot 3, which has no picture: the answer is empty
    // and, as the check after the loop shows, no fault is raised.
    const struct {
        const char* tab;
        const char* cover;
        int32_t index;
        const char* element;
        const char* expected;
    } cases[] = {
        {"tab2", "SP", 1, "PICTURE", "100"},
        {"tab2", "SP", 32 + 2, "PICTURE", "220"},   // past a TEXT and a CLIPART
        {"tab1", "SP", 32 + 1, "TEXT", "9"},
        {"tab2", "SP", 37 + 1, "FIXED_PICTURE", "7"},
        {"tab2", "SP", 32 + 3, "PICTURE", ""},      // page 2 has two pictures
        {"tab3", "SP", 1, "PICTURE", "900"},        // the COVER after the last page
        {"tab3", "WP", 1, "PICTURE", "301"},        // cover part 1 of the cover document
        {"tab4", "WP", 32 + 1, "PICTURE", "302"},
        {"tab6", "BP", 32 + 1, "TEXT", "5"},
    };
    for (const auto& c : cases) {
        main.window.tabKey = QLatin1String(c.tab);
        sCover = QLatin1String(c.cover);
        EXPECT_EQ(GetXML(c.index, QLatin1String(c.element), QStringLiteral("WIDTH")), QLatin1String(c.expected))
            << c.tab << " " << c.cover << " " << c.index << " " << c.element;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(XmlAccessTest, WithoutAMainWindowThePagesAreRead) {
    loadAlbum();
    // No ScopedMainWindow exists in this test, so there is no tab key to choose between pages and
    // cover; index 1 must still give page 1, slot 1.
    sCover = QStringLiteral("SP");
    EXPECT_EQ(GetXML(1, QStringLiteral("PICTURE"), QStringLiteral("WIDTH")), QStringLiteral("100"));
}

TEST_F(XmlAccessTest, GetXMLReportsWhatItCannotReadAndAnswersEmpty) {
    loadAlbum();
    // Index 5 x 32 + 1 = 161 is page 6, slot 1, in an album of two pages.
    EXPECT_EQ(GetXML(5 * 32 + 1, QStringLiteral("PICTURE"), QStringLiteral("WIDTH")), QString()) << "no page 6";
    EXPECT_EQ(GetXML(1, QStringLiteral("PICTURE"), QStringLiteral("ROTATION")), QString()) << "no such attribute";
    EXPECT_EQ(GetXML(1, QStringLiteral("CLIPART"), QStringLiteral("WIDTH")), QString()) << "no control array";
    // The whole vector is compared, so order and number count as well: 91 for the absent page, 94
    // for the absent attribute, 5 for an element that has no control array, and nothing reported
    // twice.
    EXPECT_EQ(errors, (std::vector<QString>{QStringLiteral("frmVendaro:GetXML 91"), QStringLiteral("frmVendaro:GetXML 94"),
                                            QStringLiteral("frmVendaro:GetXML 5")}));
}

TEST_F(XmlAccessTest, FigInDOMFindsTheFilesOfTheAlbumFolderThatAreInUse) {
    loadAlbum();
    // The file _7.jpg appears with both flag values: the cover document stays loaded throughout,
    // yet it may count as in use only while bCoverDoc is true.
    const struct {
        const char* file;
        bool cover;
        bool expected;
    } cases[] = {
        {"07.jpg", false, true},        // the root's background
        {"011.jpg", false, true},       // a page's background, stored in capitals
        {"0012.jpg", false, true},      // the "SP" cover's background
        {"_3.jpg", false, true},        // a picture, stored in capitals
        {"_4.jpg", false, true},        // a fixed picture
        {"_6.gif", false, true},        // an animated clip-art copy
        {"cat.gif", false, false},      // clip-art named with its sub-folder
        {"_7.jpg", false, false},       // in the cover document of an album that has none
        {"_7.jpg", true, true},
        {"0020.jpg", true, true},
        {"_9.gif", true, true},
        {"spine.jpg", true, false},     // an attribute not listed
        {"_99.jpg", true, false},
    };
    for (const auto& c : cases) {
        bCoverDoc = c.cover;
        EXPECT_EQ(FigInDOM(QLatin1String(c.file)), c.expected) << c.file << " cover " << c.cover;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(XmlAccessTest, FigInDOMWithoutADocumentReportsAndAnswersFalse) {
    domAlbum.Clear(); // whatever album a test of another suite left open
    EXPECT_FALSE(FigInDOM(QStringLiteral("_1.jpg")));
    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("modGlobal:FigInDOM 91")});
}

} // namespace
