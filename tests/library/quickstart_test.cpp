// The quick-start window and its pages: the first page from the program folder, and pages whose
// links all lead to pages that are there.
#include "library/frm_quickstart.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "ui/control_routines.h"
#include "app/ui_texts.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

class QuickstartTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadObject(frmQuickstart::Instance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetAppPath({});
        sPartner.clear();
    }
};

TEST_F(QuickstartTest, TheWindowShowsTheFirstPageOfTheProgramFolder) {
    platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
    sPartner = QStringLiteral("Brenzo");
    sLanguage = QStringLiteral("en");
    SelectEdition();
    LoadLateTexts();
    frmQuickstart& f = frmQuickstart::Get();
    EXPECT_EQ(f.Caption(), QStringLiteral("Quick Start"));
    EXPECT_EQ(QFileInfo(f.WebBrowser1->LocationURL()).canonicalFilePath(),
              QFileInfo(QStringLiteral(RESOURCES_DIR "/Quickstart/step1.html")).canonicalFilePath());
    EXPECT_TRUE(f.WebBrowser1->DocumentText().contains(QStringLiteral("Step 1"))) << f.WebBrowser1->DocumentText().toStdString();
    // The page and its scroll bar lie within the window, nothing cut off at its edges.
    EXPECT_LE(f.WebBrowser1->Left() + f.WebBrowser1->Width(), f.ClientWidthTwips() + 1);
    EXPECT_LE(f.WebBrowser1->Top() + f.WebBrowser1->Height(), f.ClientHeightTwips() + 1);
    // Its size set, it still opens centred on the screen.
    f.Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(f.widget()->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(f.widget()->frameGeometry().center().y(), screen.center().y(), 2);
}

TEST_F(QuickstartTest, APageAtTheRootOfADriveHasNoDoubledSeparator) {
    platform::SetAppPath(QStringLiteral("C:\\"));
    EXPECT_EQ(frmQuickstart::FirstPage(), QStringLiteral("C:\\Quickstart\\step1.html"));
    platform::SetAppPath(QStringLiteral("C:\\Program"));
    EXPECT_EQ(frmQuickstart::FirstPage(), QStringLiteral("C:\\Program\\Quickstart\\step1.html"));
}

TEST(QuickstartPages, EveryLinkLeadsToAPageThatIsThere) {
    const QDir pages(QStringLiteral(RESOURCES_DIR "/Quickstart"));
    const QStringList files = pages.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(files.size(), 2);
    QStringList linked;
    for (const QString& name : files) {
        QFile f(pages.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(pages.exists(target)) << name.toStdString() << " links to " << target.toStdString();
            linked << target;
        }
    }
    for (const QString& name : files)
        if (name != u"step1.html") { EXPECT_TRUE(linked.contains(name)) << name.toStdString() << " is reached by no link"; }
}

} // namespace
