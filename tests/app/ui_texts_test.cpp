/*
 * Checks how texts travel from Text.ini in the program folder into the modGlobal variables. The
 * fixture makes a temporary folder the program folder; a test writes its own file there, runs the
 * loaders and compares the variables. Those variables are shared by the whole test program, so
 * they are reset around each fixture test. The last test leaves the loaders aside and looks up the
 * rows of their key tables in the bundled file.
 */
#include "app/ui_texts.h"

#include "app_state_reset.h"
#include "platform/files.h"
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

class UiTextsTest : public ::testing::Test {
protected:
    // The resets run here as well as in TearDown, because tests outside this fixture may have left
    // texts or an edition behind.
    void SetUp() override {
        ResetLoadedTexts();
        ResetEdition();
        platform::SetAppPath(dir.path());
    }
    // The path is cleared while dir still exists; the folder goes when the fixture is destroyed,
    // and later tests must not look for their texts there.
    void TearDown() override {
        platform::SetAppPath({});
        ResetLoadedTexts();
        ResetEdition();
    }
    // WriteOnly alone truncates, so a second call replaces the earlier content. The file is closed
    // on return, which puts the text on disk before a lookup reads it. A failed ASSERT leaves only
    // this helper, not the calling test.
    void writeTextFile(const QByteArray& content) {
        QFile f(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The order matters: the partner is read before the edition is selected, and both come before
    // the texts that have the brand name joined into them. "Line" is a marker that must reappear
    // as the first line of sAbout_lblInfo_Caption2.
    void loadAll() {
        LoadLanguageAndPartner();
        SelectEdition();
        LoadEarlyTexts(QStringLiteral("Line"));
        LoadLateTexts();
    }
    QTemporaryDir dir;
};

TEST_F(UiTextsTest, LookupEdgeCases) {
    writeTextFile("[S]\r\nlong=" + QByteArray(600, 'x') + "\r\nempty=\r\nk=v\r\n");
    // Long values are cut without an error: 600 characters in the file come back as 510.
    EXPECT_EQ(GetFromINI(QStringLiteral("S"), QStringLiteral("long")).size(), 510);
    // An empty value, an absent key and an absent section look alike to the caller: each gives an
    // empty text.
    EXPECT_EQ(GetFromINI(QStringLiteral("S"), QStringLiteral("empty")), QString());
    EXPECT_EQ(GetFromINI(QStringLiteral("S"), QStringLiteral("absent")), QString());
    EXPECT_EQ(GetFromINI(QStringLiteral("Other"), QStringLiteral("k")), QString());
    EXPECT_EQ(GetFromINI(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
}

TEST_F(UiTextsTest, EmptySectionOrKeyDoesNotReadTheFile) {
    writeTextFile("[S]\r\nk=v\r\n");
    // The returned texts are empty whether or not the file is read, so only an unchanged parse
    // count shows that the lookup stopped early.
    const int before = platform::ProfileParseCount();
    EXPECT_EQ(GetFromINI(QString(), QStringLiteral("k")), QString());
    EXPECT_EQ(GetFromINI(QStringLiteral("S"), QString()), QString());
    EXPECT_EQ(platform::ProfileParseCount(), before);
}

TEST_F(UiTextsTest, WithoutTextFileJoinedTextsKeepTheirFixedPieces) {
    sPartner = QStringLiteral("Brenzo"); // not read: no file; set the brand by hand
    sBrandName = QStringLiteral("Vendaro");
    LoadEarlyTexts(QString());
    LoadLateTexts();
    // Only the piece from the file is missing; the fixed part, here the tab and the shortcut, is
    // still joined on. A text without a fixed part, such as sPage, ends up empty.
    EXPECT_EQ(sVendaro_mnuExit_Caption, QStringLiteral("\tAlt+F4"));
    EXPECT_EQ(sAbout_lblVersion_Caption, QStringLiteral(" 3.7v"));
    EXPECT_EQ(sWizard_Me_Caption, QStringLiteral("Vendaro - "));
    EXPECT_EQ(sPage, QString());
    // The first index picks the set: 1 holds the built-in English names, present even without a
    // file, and 2 the names from the file. The second index is the month from 1 to 12, so element
    // 0 stays empty in both.
    EXPECT_EQ(arrMonth[1][1], QStringLiteral("January"));
    EXPECT_EQ(arrMonth[1][12], QStringLiteral("December"));
    EXPECT_EQ(arrMonth[2][1], QString());
    EXPECT_EQ(arrMonth[0][1], QString());
    EXPECT_EQ(arrMonth[1][0], QString());
}

TEST_F(UiTextsTest, LoadsKeysIntoTheirNamedVariablesAndJoinsTexts) {
    writeTextFile(
        "[Language]\nsLanguage=en\n[Partner]\nsPartner=Brenzo\n"
        "[clsColorPicker]\nToolTip=Pick\n"
        "[frmAbout]\nMe.Caption1a=Welcome to\nMe.Caption1b=starting\nMe.Caption2=About\n"
        "lblInfo.Caption2=Write to\nlblInfo.Caption3=Thanks\nlblVersion.Caption=Version\n"
        "[modGlobal]\nsPage=Page\nsOrderCDDir=Order\n"
        "[arrMonth]\n1=Jan\n12=Dec\n[arrDay]\n1=Monday\n7=Sunday\n[arrDayShort]\n1=Mo\n"
        "[frmVendaro]\nmnuExit.Caption=E&xit\nmnuSite.Caption=Website\nmnuAbout.Caption=&About\n"
        "mnuEditPage.Caption.Spread=Edit spread\n"
        "[frmNew1]\noptNewType(9).Caption=Wall art\n"
        "[frmCopyPages]\nlblSource.Caption.Spread=Source spread\n"
        "[frmNew4A]\nlblPages_N.Caption=Sheets\n"
        "[frmOrderCD]\nlblInfo.Caption1=A\nlblInfo.Caption2a=B\nlblInfo.Caption2b=C\nlblInfo.Caption3=D\n"
        "lblInfo.Caption4=E\nlblInfo.Caption4a=F\nlblInfo.Caption4b=G\nlblInfo.Caption4c=H\nlblInfo.Caption5=I\n"
        "[frmOrderInternet]\nlblInfo.Caption1=1\nlblInfo.Caption2=2\nlblInfo.Caption3=3\nlblInfo.Caption4=4\n"
        "[frmWizard]\nMe.Caption=Start\nlblInfo.Caption1=Hello\nlblInfo.Caption2=there\n");
    loadAll();

    // The rows hold references to the variables themselves. Some results build on others: "Order"
    // becomes "Order Vendaro" in sOrderCDDir, and that joined text appears in quotes inside
    // sOrderCD_lblInfo_Caption1. Month 2 has no key in the file and must stay empty rather than
    // take the built-in name.
    const struct {
        const QString& variable;
        const char* expected;
    } cases[] = {
        {sLanguage, "en"},
        {sPartner, "Brenzo"},
        {sclsColorPicker_ToolTip, "Pick"},
        {sPage, "Page"},
        {sVendaro_mnuEditPage_Caption_Spread, "Edit spread"},
        {sNew1_optNewType9_Caption, "Wall art"},
        {sCopyPages_lblSource_Caption_Spread, "Source spread"},
        {sNew4A_lblPages_N_Caption, "Sheets"},
        {sAbout_Me_Caption1a, "Welcome to Vendaro - starting"},
        {sAbout_Me_Caption2, "About Vendaro"},
        {sAbout_lblInfo_Caption2, "Line\r\nWrite to support@vendaro.example.\r\nThanks"},
        {sAbout_lblVersion_Caption, "Version 3.7v"},
        {sOrderCDDir, "Order Vendaro"},
        {sVendaro_mnuExit_Caption, "E&xit\tAlt+F4"},
        {sVendaro_mnuSite_Caption, "Vendaro Website"},
        {sVendaro_mnuAbout_Caption, "&About Vendaro"},
        {sOrderCD_lblInfo_Caption1, "A B 'Order Vendaro' C D E\r\n\r\n\r\nF\r\nG\r\nH\r\nI"},
        {sOrderInternet_lblInfo_Caption1, "1 2 3 4"},
        {sWizard_Me_Caption, "Vendaro - Start"},
        {sWizard_lblInfo_Caption1, "Hello there"},
        {arrMonth[2][1], "Jan"},
        {arrMonth[2][12], "Dec"},
        {arrMonth[2][2], ""},
        {arrDay[1], "Monday"},
        {arrDay[7], "Sunday"},
        {arrDayShort[1], "Mo"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.variable, QString::fromUtf8(c.expected)) << c.expected;
}

// The bundled file gives every loaded key a text, so that no caption of the editor stays empty.
TEST(BundledTextFile, HasATextForEveryLoadedKey) {
    const QString path = QStringLiteral(RESOURCES_DIR "/Text.ini");
    ASSERT_TRUE(QFile::exists(path));
    // Reads the file by its full path, so the test needs neither the fixture nor a program folder.
    const auto value = [&](const char* section, const QString& key) {
        return platform::GetProfileString(path, QString::fromLatin1(section), key);
    };
    EXPECT_EQ(value("Language", QStringLiteral("sLanguage")), QStringLiteral("en"));
    EXPECT_EQ(value("Partner", QStringLiteral("sPartner")), QStringLiteral("Brenzo"));
    // Walks the key tables from ui_texts.h, so a row added there is checked here without a change
    // to this test. A failure names the section and key.
    const auto check = [&](const LoadedText* rows, int count) {
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(value(rows[i].section, QString::fromLatin1(rows[i].key)).isEmpty())
                << "[" << rows[i].section << "] " << rows[i].key;
    };
    check(kEarlyTexts, kEarlyTextCount);
    check(kLateTexts, kLateTextCount);
    // Month and day keys are plain numbers starting at 1, so they are built in loops instead of
    // being taken from the tables.
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(value("arrMonth", QString::number(m)).isEmpty()) << m;
    for (int d = 1; d <= 7; ++d) {
        EXPECT_FALSE(value("arrDay", QString::number(d)).isEmpty()) << d;
        EXPECT_FALSE(value("arrDayShort", QString::number(d)).isEmpty()) << d;
    }
    EXPECT_FALSE(value("modGlobal", QStringLiteral("sURLDLStyles")).isEmpty());
    EXPECT_FALSE(value("modGlobal", QStringLiteral("sURLDLBackgrounds")).isEmpty());
}

} // namespace
