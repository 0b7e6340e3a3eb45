// Choosing a folder: what the dialog is asked, and what its answers become.
#include "app/browse_for_folder.h"

#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

namespace {

// The recorder and sStartFolder outlive a test, so both are cleared here. An answer or start
// folder left behind would otherwise leak into the next test.
class BrowseForFolderTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::Dialogs().Reset(); }
    void TearDown() override {
        testsupport::Dialogs().Reset();
        modBrowseForFolder::sStartFolder.clear();
    }
    QString choose(const QString& answer, const QString& start = "/home/ann/Albums\\", const QString& title = "Albums folder") {
        testsupport::Dialogs().textAnswers.push_back(answer);
        return modBrowseForFolder::BrowseForFolder(start, nullptr, title);
    }
};

TEST_F(BrowseForFolderTest, TheDialogGetsTheStartFolderAndTheTitle) {
    choose("/home/ann/Photos");
    choose("", "", "");
    const auto& shown = testsupport::Dialogs().shown;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, "Folder");
    EXPECT_EQ(shown[0].prompt, "/home/ann/Albums\\") << "the start folder as the caller gave it";
    EXPECT_EQ(shown[0].title, "Albums folder");
    EXPECT_EQ(shown[1].prompt, "") << "no start folder: the dialog's own default";
    EXPECT_EQ(shown[1].title, "");
}

// Trailing separators are dropped down to the root: "/media/usb//" loses both, "//" loses one. An
// answer that does not start with a slash comes back empty, just like a cancelled dialog.
TEST_F(BrowseForFolderTest, AnswersAreFolderPathsWithASeparatorOnlyAtTheRoot) {
    const struct {
        QString answer, result;
    } cases[] = {
        {"/home/ann/Photos", "/home/ann/Photos"},
        {"/home/ann/Photos/", "/home/ann/Photos"},
        {"/media/usb//", "/media/usb"},
        {"/", "/"},                   // the root keeps its separator
        {"//", "/"},
        {"", ""},                     // cancelled
        {"Computer", ""},             // no file-system folder
        {"C:\\Photos", ""},           // not a path of this platform
    };
    for (const auto& c : cases) EXPECT_EQ(choose(c.answer), c.result) << c.answer.toStdString();
}

TEST_F(BrowseForFolderTest, TheStartFolderIsKeptAfterTheCall) {
    // The empty answer stands for a cancelled dialog, and the start folder is stored all the same.
    choose("", "/home/ann/Albums");
    EXPECT_EQ(modBrowseForFolder::sStartFolder, "/home/ann/Albums");
    // What is kept is the start "/srv", not the chosen "/tmp".
    choose("/tmp", "/srv");
    EXPECT_EQ(modBrowseForFolder::sStartFolder, "/srv") << "the next call overwrites it";
}

} // namespace
