// The message-box seam: what a box asks and answers, with the test recorder and with no provider.
#include "platform/dialogs.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "support/byte_names.h"
#include "support/recording_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::Dialogs().Reset(); }
    void TearDown() override {
        testsupport::InstallRecordingDialogs();
        testsupport::Dialogs().Reset();
    }
};

TEST_F(DialogsTest, MsgBoxIsRecordedAndAnswersFromTheQueue) {
    auto& rec = testsupport::Dialogs();
    rec.msgBoxAnswers = {vbNo};
    EXPECT_EQ(MsgBox(QStringLiteral("Save the album?"), vbYesNo + vbQuestion, QStringLiteral("Vendaro")), vbNo);
    ASSERT_EQ(rec.shown.size(), 1);
    EXPECT_EQ(rec.shown[0].kind, QStringLiteral("MsgBox"));
    EXPECT_EQ(rec.shown[0].prompt, QStringLiteral("Save the album?"));
    EXPECT_EQ(rec.shown[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(rec.shown[0].title, QStringLiteral("Vendaro"));
    EXPECT_EQ(MsgBoxIcon(rec.shown[0].style), vbQuestion);
}

TEST_F(DialogsTest, EmptyQueueAnswersTheDefaultButton) {
    struct Case {
        int style;
        int expected;
    };
    const Case cases[] = {
        {vbOKOnly, vbOK},
        {vbOKOnly + vbDefaultButton2, vbOK},
        {vbOKCancel, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbYesNo, vbYes},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbYesNo + vbDefaultButton3, vbYes},
        {vbYesNoCancel + vbDefaultButton3 + vbExclamation, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
        {vbAbortRetryIgnore + vbDefaultButton4, vbAbort},
        {vbRetryCancel + vbDefaultButton2 + vbCritical, vbCancel},
    };
    for (const auto& c : cases) EXPECT_EQ(MsgBox(QStringLiteral("?"), c.style), c.expected) << c.style;
    EXPECT_EQ(testsupport::Dialogs().shown.size(), static_cast<qsizetype>(std::size(cases)));
}

TEST(MsgBoxButtons, AnswersOfEachButtonSet) {
    struct Case {
        int style;
        QList<int> buttons;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}},
        {vbOKCancel, {vbOK, vbCancel}},
        {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}},
        {vbYesNoCancel, {vbYes, vbNo, vbCancel}},
        {vbYesNo, {vbYes, vbNo}},
        {vbRetryCancel, {vbRetry, vbCancel}},
        {vbYesNo + vbCritical + vbDefaultButton2 + vbSystemModal, {vbYes, vbNo}},
    };
    for (const auto& c : cases) EXPECT_EQ(MsgBoxButtons(c.style), c.buttons) << c.style;
}

TEST_F(DialogsTest, WithoutProviderMsgBoxAnswersTheDefaultAtOnce) {
    SetDialogProvider(nullptr);
    EXPECT_EQ(CurrentDialogProvider(), nullptr);
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbYesNo + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbOKCancel), vbOK);
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QString(), QStringLiteral("default")), QString());
    EXPECT_TRUE(BrowseForFolder(QStringLiteral("Folder")).isEmpty());
    EXPECT_TRUE(ShowFileDialog({}).isEmpty());
    int colour = 255;
    EXPECT_FALSE(ChooseColor(colour));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
}

// A file dialog names a file as it shows it, U+FFFD for a byte of the name that is not UTF-8: the
// choice comes back as the file it names, by its bytes; two names that show alike are not guessed.
TEST_F(DialogsTest, AFileChosenByANameThatIsNotUtf8IsTheFileItself) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const testsupport::ByteNamedFile latin(folder + "/caf\xe9.jpg", "latin"), twin1(folder + "/tw\xe9.jpg", "1"),
        twin2(folder + "/tw\xe8.jpg", "2");
    ASSERT_TRUE(latin.Written() && twin1.Written() && twin2.Written());
    auto& rec = testsupport::Dialogs();
    const QString shown = dir.path() + QStringLiteral("/caf\uFFFD.jpg");
    const QString alike = dir.path() + QStringLiteral("/tw\uFFFD.jpg");
    rec.textAnswers = {shown, alike};
    const QStringList chosen = ShowFileDialog(FileDialogRequest{});
    ASSERT_EQ(chosen.size(), 1);
    QByteArray read;
    Ignore([&] { read = ReadFileBytes(chosen[0]); });
    EXPECT_EQ(read, QByteArray("latin")) << "the choice opens the file";
    EXPECT_EQ(ShownPath(chosen[0]), shown);
    EXPECT_EQ(ShowFileDialog(FileDialogRequest{}), QStringList{alike});
}

TEST_F(DialogsTest, InputBoxAnswersTextOrEmptyWhenCancelled) {
    auto& rec = testsupport::Dialogs();
    rec.textAnswers = {QStringLiteral("Holiday"), QString()};
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QStringLiteral("Album")), QStringLiteral("Holiday"));
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QStringLiteral("Album"), QStringLiteral("x")), QString());
    ASSERT_EQ(rec.shown.size(), 2);
    EXPECT_EQ(rec.shown[1].title, QStringLiteral("Album"));
}

} // namespace
