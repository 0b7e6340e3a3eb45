/*
 * Checks how CreateAlbumFolder turns a typed name into a folder under sAlbumsRoot, or refuses it
 * with one message box. The fixture points that global at a fresh temporary folder and records
 * message boxes and handler errors, so a test can compare the return value, the dialog and the
 * disk. Names pass through character tests first, then the check for an existing album document,
 * and last the making of the folder. Recorded dialogs pile up in a shared object, so tests that
 * call the routine repeatedly reset it between calls.
 */
#include "catalogue/album_folder.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// The albums root is a temporary folder; the texts come from the bundled UI text file.
class CreateAlbumFolderTest : public ::testing::Test {
protected:
    // The root must be valid before anything else is set: a failed assertion here makes the test
    // framework skip the test body, though TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(albums.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sBrandName = QStringLiteral("Folder Test");
        // The root carries its own trailing backslash because the folder path is the root followed
        // directly by the name, as the expected error texts below show.
        sAlbumsRoot = albums.path() + u'\\';
        testsupport::Dialogs().Reset();
        // The handler holds a pointer to this fixture object, so it must not stay installed after
        // the test ends.
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors.push_back(QString::number(err.Number) + u' ' + location);
        });
    }
    // Removes the handler that points at this object and empties the globals, which would
    // otherwise carry over into the next test in the same process.
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::SetAppPath(QString());
        sBrandName.clear();
        sAlbumsRoot.clear();
        testsupport::Dialogs().Reset();
    }
    const QList<testsupport::ShownDialog>& shown() const { return testsupport::Dialogs().shown; }

    // The test framework builds a new fixture for each test, so each one starts with an empty
    // root; the folder and its contents are deleted when this member is destroyed.
    QTemporaryDir albums;
    QStringList errors;
};

// One shared text for the nine characters it lists. The other refused characters are named singly
// through NotAllowed.
const QString kRename = QStringLiteral("A name may not contain any of these characters:\r\n\\ / : * ? \" < > |");
QString NotAllowed(const char* c) {
    return QStringLiteral("The character %1 is not allowed in an album name.").arg(QLatin1String(c));
}

// The icon is kept apart from the button flag; the test adds it to vbOKOnly to get the expected
// style.
struct RefusedName {
    const char* name;
    QString message;
    int icon;
};

// The mixed names at the end of the table fix the order of the tests: "#Tom's" must complain about
// the apostrophe although "#" comes first in the name, and "50%/b" must give the shared text, not
// the one for "%".
TEST_F(CreateAlbumFolderTest, RefusesBadNamesWithTheFirstFailingTestsMessage) {
    const RefusedName cases[] = {
        {"", QStringLiteral("Please enter a name for the album."), platform::vbExclamation},
        {"a\\b", kRename, platform::vbCritical},
        {"a/b", kRename, platform::vbCritical},
        {"a:b", kRename, platform::vbCritical},
        {"a*b", kRename, platform::vbCritical},
        {"a?b", kRename, platform::vbCritical},
        {"a\"b", kRename, platform::vbCritical},
        {"a<b", kRename, platform::vbCritical},
        {"a>b", kRename, platform::vbCritical},
        {"a|b", kRename, platform::vbCritical},
        {"a'b", NotAllowed("'"), platform::vbExclamation},
        {"a%b", NotAllowed("%"), platform::vbExclamation},
        {"a(b", NotAllowed("("), platform::vbExclamation},
        {"a)b", NotAllowed(")"), platform::vbExclamation},
        {"a&b", NotAllowed("&"), platform::vbExclamation},
        {"a#b", NotAllowed("#"), platform::vbExclamation},
        {"Trip.", NotAllowed("."), platform::vbExclamation},
        // Only the first failing test speaks.
        {"50%/b", kRename, platform::vbCritical},
        {"#Tom's", NotAllowed("'"), platform::vbExclamation},
        {"(x).", NotAllowed("("), platform::vbExclamation},
    };
    for (const RefusedName& c : cases) {
        // Without this reset the dialog count would grow with each case and the check for exactly
        // one would fail from the second case on.
        testsupport::Dialogs().Reset();
        const QString name = QString::fromUtf8(c.name);
        EXPECT_FALSE(CreateAlbumFolder(name)) << c.name;
        ASSERT_EQ(shown().size(), 1) << c.name;
        EXPECT_EQ(shown()[0].prompt, c.message) << c.name;
        EXPECT_EQ(shown()[0].style, platform::vbOKOnly + c.icon) << c.name;
        EXPECT_EQ(shown()[0].title, QStringLiteral("Folder Test")) << c.name;
        // An empty name is left out because its path is the albums root itself, which does exist.
        if (!name.isEmpty()) { EXPECT_FALSE(QFileInfo::exists(albums.filePath(name))) << c.name; }
    }
    // Looks at the whole root as well, since "a/b" could leave a folder "a" behind that the check
    // of the full path would not notice.
    EXPECT_TRUE(QDir(albums.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// The name of three blanks must be accepted while the empty name is refused, so the emptiness test
// may not trim first.
TEST_F(CreateAlbumFolderTest, MakesTheFolderOfAGoodNameAsTyped) {
    // A leading full stop, blanks and letter case pass unchanged.
    for (const char* name : {"Summer 2024", ".hidden start", "   ", "Ümlaut-Book"}) {
        testsupport::Dialogs().Reset();
        EXPECT_TRUE(CreateAlbumFolder(QString::fromUtf8(name))) << name;
        EXPECT_TRUE(shown().isEmpty()) << name;
        EXPECT_TRUE(QFileInfo(albums.filePath(QString::fromUtf8(name))).isDir()) << name;
    }
}

// An existing folder counts as an album only when it holds a document with its own name; "Trip"
// with just "Other.aml" is still free.
TEST_F(CreateAlbumFolderTest, ReusesAFolderWithoutItsAlbumDocument) {
    ASSERT_TRUE(QDir(albums.path()).mkpath(QStringLiteral("Trip")));
    QFile other(albums.filePath(QStringLiteral("Trip/Other.aml")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    EXPECT_TRUE(CreateAlbumFolder(QStringLiteral("Trip")));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(QFile::exists(albums.filePath(QStringLiteral("Trip/Other.aml")))); // not emptied
}

TEST_F(CreateAlbumFolderTest, RefusesTheNameOfAnExistingAlbum) {
    ASSERT_TRUE(QDir(albums.path()).mkpath(QStringLiteral("Trip")));
    // An empty file is enough: it is the presence of "Trip.aml" inside "Trip" that refuses the
    // name, not its content.
    QFile doc(albums.filePath(QStringLiteral("Trip/Trip.aml")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();

    EXPECT_FALSE(CreateAlbumFolder(QStringLiteral("Trip")));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, QStringLiteral("An album of this name exists already: 'Trip'."));
    EXPECT_EQ(shown()[0].style, platform::vbOKOnly + platform::vbCritical);
}

TEST_F(CreateAlbumFolderTest, AnswersFalseWhenTheFolderCannotBeMade) {
    // A missing albums root (its parents are not made), and a file where the folder would go.
    sAlbumsRoot = albums.path() + QStringLiteral("\\missing\\");
    EXPECT_FALSE(CreateAlbumFolder(QStringLiteral("Trip")));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, QStringLiteral("Error creating folder '") + sAlbumsRoot + QStringLiteral("Trip'."));
    EXPECT_EQ(shown()[0].style, platform::vbOKOnly + platform::vbCritical);
    // Confirms that the missing parent was not created on the way to the failure.
    EXPECT_FALSE(QFileInfo::exists(albums.filePath(QStringLiteral("missing"))));

    testsupport::Dialogs().Reset();
    // The second half needs a root that exists again, so that the file "Taken" is the only
    // obstacle.
    sAlbumsRoot = albums.path() + u'\\';
    QFile file(albums.filePath(QStringLiteral("Taken")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(CreateAlbumFolder(QStringLiteral("Taken")));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, QStringLiteral("Error creating folder '") + sAlbumsRoot + QStringLiteral("Taken'."));
    // The failure is the routine's answer, not an error for the handler.
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
