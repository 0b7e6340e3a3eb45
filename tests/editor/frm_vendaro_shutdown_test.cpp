// Closing the main window: the save question, and the releases once the window may close.
#include "editor/frm_vendaro.h"

#include "ui/frm_about.h"
#include "app/settings_state.h"
#include "app/startup_fixture.h"
#include "app/win_version.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "platform/dialogs.h"
#include "support/recording_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

class FrmVendaroShutdownTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        modGetVersion::SetKernelReleaseForTesting(QStringLiteral("6.1.0-18-amd64"));
        frmVendaro::Instance().SetCaption({});
        ASSERT_TRUE(root.isValid());
    }
    void TearDown() override {
        sAlbumName.clear();
        bSaved = true;
        frmVendaro::Instance().Unload();
        ResetStack();
        domAlbum.Clear();
        sAlbumsRoot.clear();
        modGetVersion::SetKernelReleaseForTesting({});
        StartupTest::TearDown();
    }
    // The album "Trip" open with one undo copy, changed or not, in a root that exists or not.
    void openAlbum(bool changed, bool folderExists) {
        QDir(root.path()).mkpath(QStringLiteral("Trip"));
        sAlbumsRoot = root.path() + (folderExists ? QStringLiteral("/") : QStringLiteral("/missing/"));
        sAlbumName = QStringLiteral("Trip");
        currentAlbumSpec = {}; // a photo book without a cover document, whatever album a test before left
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4"><PAGE NR="1"/></ALBUM>)")));
        bCoverDoc = false; // an album without a cover document, whatever a test before left
        PushStack();
        bSaved = !changed;
    }
    QString albumFile() const { return root.filePath(QStringLiteral("Trip/Trip.aml")); }
    QTemporaryDir root;
};

TEST_F(FrmVendaroShutdownTest, TheSaveQuestionDecidesWhetherTheWindowCloses) {
    const struct {
        const char* what;
        bool album, changed, folderExists;
        std::vector<int> answers;
        bool asked, closes, written;
    } cases[] = {
        {"no album", false, false, true, {}, false, true, false},
        {"saved album", true, false, true, {}, false, true, false},
        {"cancel", true, true, true, {platform::vbCancel}, true, false, false},
        {"no", true, true, true, {platform::vbNo}, true, true, false},
        {"yes", true, true, true, {platform::vbYes}, true, true, true},
        {"yes, the save fails", true, true, false, {platform::vbYes}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& w = frmVendaro::Get();
        ASSERT_TRUE(w.IsLoaded());
        QFile::remove(albumFile());
        if (c.album) openAlbum(c.changed, c.folderExists);
        Dialogs().Reset();
        for (int a : c.answers) Dialogs().msgBoxAnswers.push_back(a);
        const int depthBefore = StackUpperBound();

        EXPECT_EQ(w.Unload(), c.closes);

        EXPECT_EQ(w.IsLoaded(), !c.closes);
        EXPECT_EQ(Dialogs().shown.size(), (c.asked ? 1 : 0) + (c.asked && !c.closes && c.answers[0] == platform::vbYes ? 1 : 0))
            << "the failed save is told to the user";
        EXPECT_EQ(QFile::exists(albumFile()), c.written);
        if (c.closes) {
            EXPECT_FALSE(domAlbum.HasRoot());
            EXPECT_EQ(StackUpperBound(), 0);
        } else {
            // The album with its undo history stays as it was, still unsaved.
            EXPECT_TRUE(domAlbum.HasRoot());
            EXPECT_EQ(StackUpperBound(), depthBefore);
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
        }
        sAlbumName.clear();
        bSaved = true;
        ResetStack();
        domAlbum.Clear();
        w.Unload();
    }
}

TEST_F(FrmVendaroShutdownTest, ClosingUnloadsEveryOtherWindow) {
    frmVendaro& w = frmVendaro::Get();
    ASSERT_TRUE(frmAbout::Instance().IsLoaded());
    ASSERT_TRUE(w.Unload());
    for (platform::Form* f : platform::Form::LoadedForms()) ADD_FAILURE() << f->Name().toStdString() << " still loaded";
    EXPECT_TRUE(errors.empty());
}

// File > Exit from the open File menu while the program's loop runs, as a user chooses it: the run
// ends, whether or not an album was open and after the save question. Qt closes every window before
// it quits, the main window during its own unload and the splash window that was shown and unloaded.
TEST_F(FrmVendaroShutdownTest, FileExitEndsTheRun) {
    const struct {
        const char* what;
        bool album, changed;
        std::vector<int> answers;
    } cases[] = {
        {"no album", false, false, {}},
        {"saved album", true, false, {}},
        {"changed album, not saved", true, true, {platform::vbNo}},
        {"changed album, saved", true, true, {platform::vbYes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& w = frmVendaro::Get();
        ASSERT_TRUE(w.IsLoaded());
        w.Show();
        frmAbout::Get().Show();
        frmAbout::Instance().Hide(); // loaded and hidden, with a window of its own
        if (c.album) openAlbum(c.changed, true);
        Dialogs().Reset();
        for (int a : c.answers) Dialogs().msgBoxAnswers.push_back(a);
        platform::MenuItem* file = w.Menu(QStringLiteral("mnuFile"));
        platform::MenuItem* exit = w.Menu(QStringLiteral("mnuExit"));
        ASSERT_TRUE(file && exit);

        QTimer::singleShot(0, [&] {
            file->Menu()->popup(QPoint(10, 10));
            exit->Action()->trigger();
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        stuck.start(5000);
        const int rc = QApplication::exec();
        stuck.stop();
        // The last window's close may have posted a quit of its own, which would end the next
        // test's event loops at once.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);

        EXPECT_EQ(rc, 0) << "the run went on after File > Exit";
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_EQ(Dialogs().shown.size(), c.changed ? 1u : 0u);
        platform::UnloadAllForms();
        sAlbumName.clear();
        bSaved = true;
        ResetStack();
        domAlbum.Clear();
    }
}

} // namespace
