/*
 * Runs the new, wizard, open, close, save, save-as and order commands against the shared modGlobal
 * state, with dialogs and the main window replaced by recorders. The fixture opens one unsaved
 * album in a temporary folder. Tests queue dialog answers, run a command, then compare the
 * globals, the files on disk, the dialogs shown and the window calls. Since the album state is
 * global, SetUp fills it before a test and TearDown empties it again. Answers are queued after the
 * recorder is reset and before the command runs, and failing writes apply while their guard object
 * is in scope.
 */
#include "document/file_commands.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/catalogue_hooks.h"
#include "document/undo_stack.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::FailingWrites;

using namespace modGlobal;
using platform::Attr;
using testsupport::Dialogs;

// Returns a marker for a file that cannot be opened, so a missing file is not mistaken for an
// empty one and shows up by name in a failed comparison.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here leaves only this helper; the calling test goes on. The data reaches the
// disk when f closes at the end of the function.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The album "Trip" open with an unsaved change, in a temporary albums root; the catalogue's folder
// check and caption stood in for by small ones.
class FileCommandsTest : public ::testing::Test {
protected:
    // Also called by hand in the middle of a test, so it sets every global the tests rely on
    // instead of counting on start values.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("Trip"));
        sAlbumsRoot = root.path() + u'/';
        sAlbumName = QStringLiteral("Trip");
        sBrandName = QStringLiteral("Vendaro");
        sChanged = QStringLiteral("*");
        sPage = QStringLiteral("Page");
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        Dialogs().Reset();
        // The album names files in three ways that save-as must tell apart: plain names in the
        // album folder (_1.jpg, _2.gif, and 5.jpg as the background), a clip-art name with a
        // folder in front, and a SOURCE path.
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
            R"(<ALBUM PAGETYPE="20A4" BACKGROUND="5.jpg"><PAGE NR="1"><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/>)"
            R"(<CLIPART FILE="_2.gif"/><CLIPART FILE="Stars\s.gif"/></PAGE></ALBUM>)")));
        // The hooks must be kept before they are replaced below, because TearDown puts this copy
        // back.
        saved = Catalogue();
        // Refuses a name only if its album file exists. A bare folder is accepted, since mkpath
        // also succeeds for a folder that is already there: "Other" with Other/Other.aml gives
        // false, "New" holding only a subfolder gives true.
        Catalogue().CreateAlbumFolder = [this](const QString& name) {
            folderChecks << name;
            const QString folder = root.filePath(name);
            if (QFile::exists(folder + u'/' + name + QStringLiteral(".aml"))) return false;
            return QDir().mkpath(folder);
        };
        Catalogue().UpdateCaption = [this](const QString& path) { window.window.title = QStringLiteral("Vendaro - ") + path; };
        window.window.title = QStringLiteral("Vendaro - Trip *");
        bSaved = false;
        // Values other than zero, so that a test can see closing reset them.
        iCurPage = 2;
        iPages = 20;
        sPageType = QStringLiteral("20A4");
        sCover = QStringLiteral("N");
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    // The hooks and the error handler hold a pointer to this fixture, so they must be gone before
    // it is destroyed. The remaining lines empty the globals so that nothing reaches the next
    // test.
    void TearDown() override {
        Catalogue() = saved;
        platform::SetErrorHandler({});
        platform::SetAppPath({});
        Dialogs().Reset();
        ResetStack();
        domAlbum.Clear();
        domCover.Clear();
        sAlbumsRoot.clear();
        sAlbumName.clear();
        sPageType.clear();
        sCover.clear();
        sChanged.clear();
        bSaved = true;
        bOrderRunning = false;
        iCurPage = 0;
        iPages = 0;
    }
    QString file(const QString& relative) const { return root.filePath(relative); }
    // Both halves count: a name without a document, or a document without a name, is not a closed
    // album.
    bool Closed() const { return sAlbumName.isEmpty() && !domAlbum.HasRoot(); }

    // These members live as long as the test object. Calling TearDown and SetUp by hand renews the
    // globals but keeps the folder, its files and the recorded window calls.
    QTemporaryDir root;
    testsupport::ScopedMainWindow window;
    CatalogueHooks saved;
    QStringList folderChecks, errors;
};

// Each row is one way through the save question. The command may go on if nothing is unsaved, if
// the user declines to save, or if the save succeeds; cancelling and a failed save both keep the
// album open.
TEST_F(FileCommandsTest, TheSaveQuestionDecidesWhetherTheCommandGoesOn) {
    struct Case {
        const char* label;
        bool saved;       // the album has no unsaved change
        int answer;       // 0: no question expected
        bool failingSave;
        bool goesOn;      // the album closed and the wizard next
        bool written;
    };
    const Case cases[] = {
        {"saved album", true, 0, false, true, false},
        {"yes", false, platform::vbYes, false, true, true},
        {"no", false, platform::vbNo, false, true, false},
        {"cancel", false, platform::vbCancel, false, false, false},
        {"yes, save fails", false, platform::vbYes, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every row needs a freshly opened album, because the row before may have closed it. The
        // window calls and the album file outlast this and are cleared separately below; a file
        // left by "yes" would otherwise make "no" look as if it had saved.
        TearDown();
        SetUp();
        window.window.calls.clear();
        QFile::remove(file(QStringLiteral("Trip/Trip.aml")));
        bSaved = c.saved;
        // Held in an optional so that the failure covers only the rows that want it and ends with
        // the loop pass.
        std::optional<FailingWrites> failing;
        if (c.failingSave) failing.emplace(FailingWrites::DocumentRenames());
        if (c.answer) Dialogs().msgBoxAnswers = {c.answer};

        const bool next = mnuNew_Click();

        // Only the first dialog is examined, so a further message, for instance after a failed
        // save, does not disturb the test.
        const bool asked = !Dialogs().shown.isEmpty() && Dialogs().shown[0].kind == u"MsgBox" &&
                           Dialogs().shown[0].style == platform::vbYesNoCancel;
        EXPECT_EQ(asked, c.answer != 0);
        if (asked) {
            EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("Do you want to save the changes to Trip?"));
            EXPECT_EQ(Dialogs().shown[0].title, QStringLiteral("Vendaro"));
        }
        EXPECT_EQ(Closed(), c.goesOn);
        EXPECT_EQ(next, c.goesOn);
        EXPECT_FALSE(window.window.calls.contains(QStringLiteral("ShowNewAlbumWizard"))) << "the window opens it";
        EXPECT_EQ(QFile::exists(file(QStringLiteral("Trip/Trip.aml"))), c.written);
        // The rows that stop all began with an unsaved change, so the flag must still be false and
        // the caption must keep its star.
        if (!c.goesOn) {
            EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(window.window.title, QStringLiteral("Vendaro - Trip *"));
        }
    }
}

TEST_F(FileCommandsTest, WithoutAnAlbumNothingIsAsked) {
    CloseAlbum();
    Dialogs().Reset();
    // The flag alone claims an unsaved change although no album is open; the commands must not ask
    // on the strength of it.
    bSaved = false;
    mnuClose_Click();
    EXPECT_TRUE(mnuWizard_Click()) << "the start dialog is next";
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    // Open with the file dialog cancelled leaves the editor without an album.
    mnuOpen_Click();
    // Exactly one dialog, the file dialog, shows that no save question came before it.
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].kind, QStringLiteral("File"));
    EXPECT_TRUE(Closed());
}

TEST_F(FileCommandsTest, ClosingLeavesTheEditorWithoutAnAlbum) {
    // Gives the undo stack an entry, so that the zeros checked below come from closing and not
    // from an unused stack.
    PushStack();
    // The exact list compared below must hold the calls of CloseAlbum alone.
    window.window.calls.clear();
    CloseAlbum();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(window.window.title, QStringLiteral("Vendaro"));
    EXPECT_EQ(iCurPage, 0);
    EXPECT_EQ(iPages, 0);
    EXPECT_TRUE(sPageType.isEmpty());
    EXPECT_EQ(iStack, 0);
    EXPECT_EQ(StackUpperBound(), 0);
    // The album's own menus go off in the window (frm_vendaro_views_test); undo and redo with the stack.
    EXPECT_EQ(window.window.calls,
              (QStringList{"DocumentClosed", "ViewsReset", "NoAlbumOpen"}));
    // The default of true makes an entry that was never set count as enabled, so the test passes
    // only if closing switched it off explicitly. The buttons below work the same way.
    for (const char* menu : {"mnuUndo", "mnuRedo"})
        EXPECT_FALSE(window.window.enabled.value(QString::fromLatin1(menu), true)) << menu;
    for (int button : {13, 14}) EXPECT_FALSE(window.window.buttons.value(button, true)) << button;
    // bSaved keeps its value for the next album to set.
    EXPECT_FALSE(bSaved);
}

TEST_F(FileCommandsTest, SaveWritesTheAlbumPathWithoutAsking) {
    mnuSave_Click();
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Trip/Trip.aml"))));
}

TEST_F(FileCommandsTest, SaveAsStoresTheAlbumAndTheFilesItNamesUnderTheNewName) {
    // Each file holds its own name as content. The album names the first three; _9.jpg and 1_.bmp
    // merely lie in the folder and must stay behind.
    for (const char* name : {"_1.jpg", "_2.gif", "5.jpg", "_9.jpg", "1_.bmp"})
        WriteBytes(file(QStringLiteral("Trip/") + QString::fromLatin1(name)), name);
    WriteBytes(file(QStringLiteral("Trip/Trip.aml")), "<ALBUM OLD=\"1\"/>");
    // A colon, then the name of another album, then the new one with trailing blanks.
    QDir(root.path()).mkpath(QStringLiteral("Other"));
    WriteBytes(file(QStringLiteral("Other/Other.aml")), "<ALBUM/>");
    // "Trip:2" is refused for its colon before the folder hook is asked, "Other" reaches the hook
    // and is refused there, and "Trip 2  " is accepted with its blanks cut off. That is why the
    // hook sees just two names.
    Dialogs().textAnswers = {QStringLiteral("Trip:2"), QStringLiteral("Other"), QStringLiteral("Trip 2  ")};

    mnuSaveAs_Click();

    EXPECT_EQ(folderChecks, (QStringList{"Other", "Trip 2"}));
    ASSERT_EQ(Dialogs().shown.size(), 4);
    EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("\r\nA name may not contain any of these characters:\r\n"
                                                        "\\ / : * ? \" < > |\r\n\r\nEnter the new name of the album:"));
    EXPECT_EQ(Dialogs().shown[1].prompt, QStringLiteral("A name may not contain any of these characters:\r\n\\ / : * ? \" < > |"));
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[1].style), platform::vbCritical);
    EXPECT_EQ(sAlbumName, QStringLiteral("Trip 2"));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(window.window.title, QStringLiteral("Vendaro - ") + AlbumPath());
    // Sorted by character code, which puts the capital T after the digit and before the
    // underscore.
    const QStringList copied = QDir(file(QStringLiteral("Trip 2"))).entryList(QDir::Files, QDir::Name);
    // The documents' own files, the animated clip-art copy too; nothing the album does not name.
    EXPECT_EQ(copied, (QStringList{"5.jpg", "Trip 2.aml", "_1.jpg", "_2.gif"}));
    EXPECT_EQ(ReadBytes(file(QStringLiteral("Trip/Trip.aml"))), QByteArray("<ALBUM OLD=\"1\"/>"));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Trip/_9.jpg"))));
    // Later saves use the new name.
    bSaved = false;
    mnuSave_Click();
    // The listing above shows no .bak after the first save, so its presence now proves that a
    // second save went to the new path.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Trip 2/Trip 2.aml.bak"))));
}

TEST_F(FileCommandsTest, SaveAsWithTheSameOrNoNameSavesNothing) {
    for (const char* answer : {"Trip", ""}) {
        Dialogs().Reset();
        Dialogs().textAnswers = {QString::fromLatin1(answer)};
        mnuSaveAs_Click();
        EXPECT_EQ(Dialogs().shown.size(), 1) << answer;
        // The list is not cleared between the two answers; it must stay empty over both, which
        // shows that the command stops before it touches a folder.
        EXPECT_TRUE(folderChecks.isEmpty());
        EXPECT_FALSE(bSaved);
        EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
    }
}

// A picture that cannot be copied: a folder stands where it should go, or the album folder's
// picture is a link planted to a file outside it, which is not the album's to copy.
TEST_F(FileCommandsTest, SaveAsThatCannotCopyAPictureKeepsTheOldName) {
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret"));
    WriteBytes(secret, "secret");
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "a planted link" : "a folder in the way");
        // The first pass leaves a real picture and a New folder behind. The link cannot be made
        // while a file has its name, and the second pass must not fail because of the old
        // obstacle.
        QFile::remove(file(QStringLiteral("Trip/_1.jpg")));
        QDir(file(QStringLiteral("New"))).removeRecursively();
        if (planted) {
            ASSERT_TRUE(QFile::link(secret, file(QStringLiteral("Trip/_1.jpg"))));
        } else {
            WriteBytes(file(QStringLiteral("Trip/_1.jpg")), "picture");
            // The new folder exists already, with a folder where the picture should go.
            QDir(root.path()).mkpath(QStringLiteral("New/_1.jpg"));
        }
        Dialogs().Reset();
        Dialogs().textAnswers = {QStringLiteral("New")};
        mnuSaveAs_Click();
        EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
        EXPECT_FALSE(bSaved);
        // A failed copy must not leave an album file under the new name, as that would look like a
        // complete album.
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("New/New.aml"))));
        if (planted) { EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("New/_1.jpg")))) << "nothing of the outside copied in"; }
        // The question for the name and then the message about the picture.
        ASSERT_EQ(Dialogs().shown.size(), 2);
        EXPECT_TRUE(Dialogs().shown[1].prompt.startsWith(QStringLiteral("A picture of the album could not be copied")));
    }
    EXPECT_EQ(ReadBytes(secret), QByteArray("secret"));
}

TEST_F(FileCommandsTest, SaveAsWhoseSaveFailsKeepsTheOldNameUnsaved) {
    FailingWrites failing(FailingWrites::DocumentRenames());
    Dialogs().textAnswers = {QStringLiteral("New")};
    mnuSaveAs_Click();
    EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(window.window.title, QStringLiteral("Vendaro - Trip *"));
}

// The order command decides only whether the order may start; the order window and the repaint
// are the main window's (order_commands_test). It tells the window nothing.
TEST_F(FileCommandsTest, OrderingRefusesAnOrderedSampleAndSavesFirst) {
    struct Case {
        const char* pageType;
        const char* order;
        OrderStart start;
    };
    // Refusal needs both the sample type and an order number: a sample without a number and an
    // ordinary album with one are both ready.
    for (const Case c : {Case{"SAMPLE", "4711", OrderStart::Refused}, Case{"SAMPLE", "", OrderStart::Ready},
                         Case{"20A4", "4711", OrderStart::Ready}}) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.order);
        Dialogs().Reset();
        window.window.calls.clear();
        // Starts unsaved in every row, so that a true flag afterwards proves the command saved and
        // a false one proves the refusal came before saving.
        bSaved = false;
        sPageType = QString::fromLatin1(c.pageType);
        platform::SetAttr(domAlbum.documentElement(), "ORDER", QString::fromLatin1(c.order));
        EXPECT_EQ(mnuSubOrder_Click(), c.start);
        EXPECT_TRUE(window.window.calls.isEmpty()) << window.window.calls.join(u' ').toStdString();
        if (c.start == OrderStart::Refused) {
            ASSERT_EQ(Dialogs().shown.size(), 1);
            EXPECT_EQ(Dialogs().shown[0].prompt, QStringLiteral("This sample album has already been ordered."));
            EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbInformation);
            EXPECT_FALSE(bSaved);
        } else {
            EXPECT_TRUE(bSaved);
        }
    }
    // An album that cannot be saved is not ordered.
    {
        // The last row left an ordinary album type, so NotReady can come only from the failed
        // save. The block ends the failure before the next check.
        FailingWrites failing(FailingWrites::DocumentRenames());
        bSaved = false;
        EXPECT_EQ(mnuSubOrder_Click(), OrderStart::NotReady);
        EXPECT_FALSE(bSaved);
    }
    // While an order is being sent no other starts, and nothing is asked.
    bOrderRunning = true;
    // Drops earlier dialogs, so the empty list below speaks for this call alone. The result equals
    // that of an ordered sample, but here no message is shown.
    Dialogs().Reset();
    bSaved = false;
    EXPECT_EQ(mnuSubOrder_Click(), OrderStart::Refused) << "a second order started while one runs";
    bOrderRunning = false;
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_FALSE(bSaved);
}

} // namespace
