// The main window's start-up against a temporary home: the settings it applies, the albums root and
// the data folder it settles, and the start dialog it ends with.
#include "editor/frm_vendaro.h"
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "app/win_version.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "support/read_only_install.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace startuptest;
using testsupport::Dialogs;
using testsupport::ModalShown;

// The folders that exist here: D:\Photos\Trip and its parent, and /home/ann/Pictures/Trip.
TEST(FrmVendaroStartFolder, IsTheLastFolderWhileItExistsElseItLosesItsLastPart) {
    // This path is not in the list of existing folders below, yet the first case stores exactly
    // this text and expects it back unchanged: the documents folder is accepted without an
    // existence check.
    const QString docs = QStringLiteral("C:\\Users\\Ann\\Documents");
    // The lookup compares whole strings, so a folder counts as existing only in the spelling
    // listed here; D:\Photos\Trip therefore appears both with and without its closing separator.
    const QStringList there{QStringLiteral("D:\\Photos\\Trip"), QStringLiteral("D:\\Photos\\"),
                            QStringLiteral("D:\\Photos\\Trip\\"), QStringLiteral("/home/ann/Pictures/Trip")};
    const auto exists = [&](const QString& f) { return there.contains(f); };
    // A missing folder is cut just after its last separator, which stays: "D:\Photos\Gone" becomes
    // "D:\Photos\". The parent need not exist, since "/home/ann/Pictures/" is not listed and is
    // still expected. "Photos" has no separator to cut at and comes back whole, and blanks around
    // a stored path are dropped before the lookup.
    const struct {
        const char* stored;
        const char* selected;
    } cases[] = {
        {"C:\\Users\\Ann\\Documents", "C:\\Users\\Ann\\Documents"},
        {"D:\\Photos\\Trip", "D:\\Photos\\Trip"},
        {"D:\\Photos\\Trip\\", "D:\\Photos\\Trip\\"},
        {"  D:\\Photos\\Trip  ", "D:\\Photos\\Trip"},
        {"/home/ann/Pictures/Trip", "/home/ann/Pictures/Trip"},
        {"D:\\Photos\\Gone", "D:\\Photos\\"},                // gone: its parent
        {"/home/ann/Pictures/Gone", "/home/ann/Pictures/"},
        {"Photos", "Photos"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(frmVendaroStartup::StartFolder(QString::fromUtf8(c.stored), docs, exists), QString::fromUtf8(c.selected));
    }
}

// Starts the main window with known globals and an empty settings section. The modGlobal values
// outlive a single test, so SetUp gives them fixed starting values, and a test then stores just
// the keys it is about before calling start().
class FrmVendaroStartupTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Keys stored by an earlier test would otherwise count as the user's settings here.
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        ModalShown().clear();
        sAlbumsRoot.clear();
        sDataFolder.clear();
        sStylesFile.clear();
        sStyles2File.clear();
        // The values of a start with nothing stored. Tests also rely on them to see that a setting
        // was left alone: the required update stores a DPI of 100 and still expects 200.
        iDPI = 200;
        iJPG = 75;
        iGridSize = 10;
        iSort = 1;
        bAuto = true;
        // Starts out true so that the themes test can see a start turn it off when no theme folder
        // is found.
        bThemes = true;
        documents = home.filePath(QStringLiteral("Documents"));
        appData = home.filePath(QStringLiteral("AppData"));
    }
    void TearDown() override {
        // The start settles this on a folder below the test's temporary home, so the path must not
        // stay behind for a later test.
        sDataFolder.clear();
        MainWindowTest::TearDown();
    }
    // Values go in as text, the form the start-up has to interpret, which lets a test store
    // something malformed such as "many" or "2a".
    static void store(const char* key, const QString& value) {
        platform::SaveSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QString::fromLatin1(key), value);
    }
    static void write(const QString& path, const QByteArray& content) {
        // The missing parent folders are made first, so a test can write a nested file such as
        // Backgrounds/A4B/01.jpg in one call.
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, content);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads the same as an empty one, so the expected side of a
        // comparison has to be content the test knows to be non-empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Loads the window through the base fixture. A test that starts more than once unloads the
    // window in between, so that the load and its start-up steps run again.
    frmVendaro& start() { return load(); }

    QString documents, appData;
};

TEST_F(FrmVendaroStartupTest, TheSettingsAreAppliedWithTheirDefaultsAndLimits) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> stored;
        // The stored sort and the order the thumbnail pane uses are checked separately, because
        // they can differ: a stored 7 stays 7 in iSort while the pane falls back to 1. Text such
        // as "2a" is not read as 2; both give 1.
        int dpi, jpg, sort, thumbSort;
    } cases[] = {
        {"nothing stored", {}, 200, 75, 1, 1},
        {"above the limits", {{"DPI", "450"}, {"JPG", "150"}}, 300, 100, 1, 1},
        {"below the limits", {{"DPI", "20"}, {"JPG", "0"}}, 50, 1, 1, 1},
        {"at the lower limits", {{"DPI", "50"}, {"JPG", "1"}}, 50, 1, 1, 1},
        {"by date", {{"Sort", "2"}}, 200, 75, 2, 2},
        {"an unknown sort", {{"Sort", "7"}}, 200, 75, 7, 1},
        {"a sort with other characters", {{"Sort", "2a"}}, 200, 75, 1, 1},
        {"an empty sort", {{"Sort", ""}}, 200, 75, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the stored keys are cleared between cases, not the globals. "by date" follows a
        // case that ended with 50 dpi and still expects 200, so a missing key must give its
        // default and not whatever the last start left.
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        for (const auto& [key, value] : c.stored) store(key, QString::fromLatin1(value));
        frmVendaro& main = start();
        EXPECT_EQ(iDPI, c.dpi);
        EXPECT_EQ(iJPG, c.jpg);
        EXPECT_EQ(iSort, c.sort);
        EXPECT_EQ(main.ThumbSort(), c.thumbSort);
        EXPECT_TRUE(bAuto);
        EXPECT_TRUE(bThumbnails);
        EXPECT_TRUE(bStyles);
        EXPECT_FALSE(bSnap2Grid);
        EXPECT_EQ(iGridSize, 10);
        EXPECT_TRUE(main.ThumbShowFileNames());
        // The tree holds its paths with backslashes, so the documents folder, which is the choice
        // when no last folder is stored, is converted before the comparison.
        EXPECT_EQ(main.FolderView(), platform::DocumentsFolder().replace(u'/', u'\\'));
        main.Unload();
    }
    EXPECT_TRUE(errors.empty());
}

// Each number is pulled to the nearest end of its range instead of being rejected: a GridSize of 0
// or -7 gives 3, 99999 gives 30, and 15 passes unchanged. No error is reported for a value out of
// range.
TEST_F(FrmVendaroStartupTest, EveryNumericSettingIsHeldToItsRange) {
    const struct {
        const char* key;
        const char* stored;
        int read;
        // Reads the setting back from where it ends up. Some land in globals and ignore the window
        // argument, others are held by the window's thumbnail pane, and this lets one table cover
        // both.
        std::function<int(frmVendaro&)> value;
    } cases[] = {
        {"DPI", "1e12", 300, [](frmVendaro&) { return iDPI; }},
        {"DPI", "-40000", 50, [](frmVendaro&) { return iDPI; }},
        {"JPG", "5000", 100, [](frmVendaro&) { return iJPG; }},
        {"GridSize", "0", 3, [](frmVendaro&) { return iGridSize; }},
        {"GridSize", "-7", 3, [](frmVendaro&) { return iGridSize; }},
        {"GridSize", "99999", 30, [](frmVendaro&) { return iGridSize; }},
        {"GridSize", "15", 15, [](frmVendaro&) { return iGridSize; }},
        {"Rows", "40000", 99, [](frmVendaro& m) { return int(m.ThumbRows()); }},
        {"Rows", "0", 1, [](frmVendaro& m) { return int(m.ThumbRows()); }},
        {"Cols", "-3", 1, [](frmVendaro& m) { return int(m.ThumbCols()); }},
        {"Cols", "1e9", 99, [](frmVendaro& m) { return int(m.ThumbCols()); }},
        {"Size", "1e12", 512, [](frmVendaro& m) { return int(m.ThumbSize()); }},
        {"Size", "2", 16, [](frmVendaro& m) { return int(m.ThumbSize()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        store("Auto", QStringLiteral("False"));
        store(c.key, QString::fromLatin1(c.stored));
        frmVendaro& main = start();
        EXPECT_EQ(c.value(main), c.read);
        main.Unload();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroStartupTest, StoredValuesReachTheirPlacesAndABadOneIsReported) {
    store("Snap2Grid", QStringLiteral("True"));
    store("Thumbnails", QStringLiteral("False"));
    // A switch may be stored as a number as well as a word: "0" must turn the styles off just as
    // "False" does for the thumbnails.
    store("Styles", QStringLiteral("0"));
    store("ShowFileNames", QStringLiteral("False"));
    store("GridSize", QStringLiteral("25"));
    // The folder has to exist, because the start-up would otherwise select its parent and the
    // comparison with the stored path would fail.
    QDir(home.path()).mkpath(QStringLiteral("Photos/trip"));
    store("LastMap", home.path() + QStringLiteral("/Photos/trip"));
    // The one value here that cannot be read as a number. The settings around it must still
    // arrive, so a bad entry may spoil its own setting but not the rest of the load.
    store("DPI", QStringLiteral("many"));
    store("Auto", QStringLiteral("False"));
    store("Rows", QStringLiteral("4"));
    store("Cols", QStringLiteral("3"));
    store("Size", QStringLiteral("90"));

    frmVendaro& main = start();

    EXPECT_TRUE(bSnap2Grid);
    EXPECT_FALSE(bThumbnails);
    EXPECT_FALSE(bStyles);
    EXPECT_FALSE(main.ThumbShowFileNames());
    EXPECT_EQ(iGridSize, 25);
    EXPECT_EQ(main.FolderView(), QString(home.path() + QStringLiteral("/Photos/trip")).replace(u'/', u'\\')); // the tree's stored form
    EXPECT_FALSE(bAuto);
    EXPECT_EQ(main.ThumbRows(), 4);
    EXPECT_EQ(main.ThumbCols(), 3);
    EXPECT_EQ(main.ThumbSize(), 90);
    // The text that is no number leaves the resolution as it was, and the start-up goes on.
    EXPECT_EQ(iDPI, 200);
    // Exactly one report, carrying the name of the load procedure: the bad text is recorded once
    // and neither repeated nor passed over in silence.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 13);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmVendaro:Form_Load"));
    // The panes follow the settings: no browser, no layout strip.
    EXPECT_FALSE(main.picResize->Visible());
    EXPECT_FALSE(main.picStyles->Visible());
    EXPECT_TRUE(main.TabStrip1->Visible());
}

TEST_F(FrmVendaroStartupTest, TheSplitterTipsFollowTheThumbnailPosition) {
    // The two texts are named after the bars that show them at position 0. At position 1 the bars
    // trade texts, so lblResizeH then shows the text stored under lblResizeV, and at position 2
    // neither bar has a tip.
    const QString inner = QStringLiteral("lblResizeH"), outer = QStringLiteral("lblResizeV");
    const struct {
        const char* stored;
        int pos;
        QString h, v; // the key whose text each bar shows; empty: none
    } cases[] = {{"0", 0, inner, outer}, {"1", 1, outer, inner}, {"2", 2, QString(), QString()}};
    const auto text = [](const QString& key) {
        // No key gives an empty text, so a bar without a tip goes through the same comparison as
        // the others.
        return key.isEmpty() ? QString() : GetFromINI(QStringLiteral("frmVendaro"), key + QStringLiteral(".ToolTipText"));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store("ThumbPos", QString::fromLatin1(c.stored));
        frmVendaro& main = start();
        EXPECT_EQ(main.iThumbPos, c.pos);
        EXPECT_EQ(main.lblResizeH->ToolTipText(), text(c.h));
        EXPECT_EQ(main.lblResizeV->ToolTipText(), text(c.v));
        main.Unload();
    }
    // Without these two checks, texts missing from the language file would make both sides of the
    // comparisons above empty, and a swap of the tips would go unnoticed.
    EXPECT_FALSE(text(inner).isEmpty());
    EXPECT_NE(text(inner), text(outer));
}

TEST_F(FrmVendaroStartupTest, TheDefaultAlbumsFolderIsMadeInTheDocumentsFolder) {
    const QString own = documents + QStringLiteral("/My Vendaros");
    const struct {
        const char* what;
        // "%1" stands for the albums folder's name and is filled in below, so the second case
        // becomes a root outside the documents folder that still ends in "My Vendaros".
        QString root; // empty: nothing stored
        bool made;
    } cases[] = {
        {"the default root", QString(), true},
        {"a root elsewhere with the folder's name", home.filePath(QStringLiteral("elsewhere")) + QStringLiteral("\\%1\\"), true},
        {"a root elsewhere with another name", home.filePath(QStringLiteral("elsewhere")) + QStringLiteral("/Books/"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder made for the previous case has to go, or its presence would be taken for the
        // work of this start.
        QDir(documents).removeRecursively();
        QDir().mkpath(documents);
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        // The key is named after the albums folder, which the texts of the start-up give.
        QString root = c.root;
        if (!root.isEmpty()) {
            root = root.contains(QStringLiteral("%1")) ? root.arg(QStringLiteral("My Vendaros")) : root;
            store("My Vendaros", root);
        }
        start();
        ASSERT_EQ(sAlbumsFolderName, QStringLiteral("My Vendaros"));
        // The default root gets a closing slash, while a stored root is kept letter for letter,
        // including backslashes and without a check that it exists.
        EXPECT_EQ(sAlbumsRoot, root.isEmpty() ? own + u'/' : root);
        // This looks at the folder inside the documents folder even when the albums root is
        // elsewhere. Whether it is made depends on the root ending in the folder's name:
        // "elsewhere\My Vendaros\" has it made, "elsewhere/Books/" does not.
        EXPECT_EQ(QDir(own).exists(), c.made);
        EXPECT_FALSE(QDir(home.filePath(QStringLiteral("elsewhere"))).exists()) << "only the documents folder's is made";
        frmVendaro::Instance().Unload();
    }
    EXPECT_TRUE(Dialogs().shown.isEmpty());
}

TEST_F(FrmVendaroStartupTest, AnAlbumsFolderThatCannotBeMadeIsSaidAndTheStartUpGoesOn) {
    QDir(documents).removeRecursively(); // its parent is missing: the folder cannot be made
    QDir(home.path()).rmdir(QStringLiteral("Documents"));
    // A plain file under the parent's name makes the creation fail for whoever runs the test, root
    // included, which taking away write permission would not.
    writeFile(home.filePath(QStringLiteral("Documents")), "a file in the way");

    start();

    ASSERT_EQ(Dialogs().shown.size(), 1);
    // Only the two ends of the message are compared, since the path of the temporary folder stands
    // between them.
    EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(QStringLiteral("Error creating folder '")));
    EXPECT_TRUE(Dialogs().shown[0].prompt.endsWith(QStringLiteral("Please create it manually.")));
    // The failure goes to the user as a message and is not recorded as a program error as well.
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(sDataFolder.isEmpty()) << "the later steps ran";
    EXPECT_TRUE(ModalShown().contains(QStringLiteral("frmWizard")));
}

// Every file and folder below a folder with its size and time of change, to see it untouched.
QStringList Snapshot(const QString& folder) {
    QStringList rows;
    // Hidden entries are included and subfolders are walked, so a stray temporary or dot file
    // shows up too.
    for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo f(it.next());
        // Contents are not read: a rewrite that keeps the size shows through the time of change
        // alone. Modes are not part of a row, so switching a folder to read-only and back leaves
        // the listing equal.
        rows << QDir(folder).relativeFilePath(f.filePath()) + u' ' + QString::number(f.size()) + u' ' +
                    QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    // The directory iterator promises no order, so the rows are sorted to make two listings
    // comparable.
    rows.sort();
    return rows;
}

TEST_F(FrmVendaroStartupTest, TheFirstStartCopiesTheLayoutsIntoTheUsersDataFolderAndNeverWritesTheProgramFolder) {
    const QString userData = appData + QStringLiteral("/Vendaro/");
    const QString program = dir.path();
    // One layout for each of two products, so that taking over the A4B layouts later has a visible
    // effect: the user's Styles.xml must then hold only the A5W one.
    write(dir.filePath(QStringLiteral("Styles.xml")),
          R"(<STYLES><STYLE TYPE="A4B" NAME="one"/><STYLE TYPE="A5W" NAME="two"/></STYLES>)");
    write(dir.filePath(QStringLiteral("Patterns/dots.png")), "tile");
    // The tests run as root, for whom no mode bit stops a write: the listing and times tell.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup);
    const QStringList before = Snapshot(program);

    start();
    EXPECT_EQ(sDataFolder, userData);
    EXPECT_EQ(sStylesFile, userData + QStringLiteral("Styles.xml"));
    EXPECT_EQ(sStyles2File, userData + QStringLiteral("Styles2.xml"));
    EXPECT_EQ(read(userData + QStringLiteral("Styles.xml")), read(dir.filePath(QStringLiteral("Styles.xml"))));
    // Styles2.xml also starts as a copy of the installed Styles.xml; the program folder needs no
    // file of that second name.
    EXPECT_EQ(read(userData + QStringLiteral("Styles2.xml")), read(dir.filePath(QStringLiteral("Styles.xml"))));
    // What the user's folder lacks is read where it ships.
    EXPECT_EQ(DataFolderFor(QStringLiteral("Patterns\\")), program + QStringLiteral("\\Patterns\\"));

    // Opening a product takes its layouts over: into the user's files only.
    sStyleType = QStringLiteral("A4B");
    // Reads the layouts of the product in sStyleType, which must be set first. One A4B layout was
    // installed, hence a count of 1, and its entry is gone from the user's Styles.xml afterwards.
    GetStyles();
    EXPECT_EQ(iStyleCount, 1);
    EXPECT_EQ(read(userData + QStringLiteral("Styles.xml")), QByteArray(R"(<STYLES><STYLE TYPE="A5W" NAME="two"/></STYLES>)"));
    frmVendaro::Instance().Unload();

    // A later start keeps the user's files, also when the installed ones change.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    write(dir.filePath(QStringLiteral("Styles.xml")), "<STYLES/>");
    // Taken after the test's own edit, so that edit does not count as a write by the second start.
    const QStringList changed = Snapshot(program);
    start();
    EXPECT_EQ(read(userData + QStringLiteral("Styles.xml")), QByteArray(R"(<STYLES><STYLE TYPE="A5W" NAME="two"/></STYLES>)"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Snapshot(program), changed) << "the program folder is never written";
    // The test's edit shortened Styles.xml, so the two listings must differ; this shows that a
    // listing does notice a write to the program folder.
    EXPECT_NE(before, changed);
}

// The user's folder of a shipped background folder holds the user's files alone; the shipped ones
// are read where they are installed, and both are found and listed, a user's file hiding a shipped
// one of the same name in any case.
TEST_F(FrmVendaroStartupTest, AnOwnBackgroundOfAShippedFolderGoesIntoAFolderOfItsOwnAndBothAreRead) {
    write(dir.filePath(QStringLiteral("Backgrounds/A4B/01.jpg")), "shipped");
    write(dir.filePath(QStringLiteral("Backgrounds/A4B/Sand.jpg")), "shipped sand");
    // A cache file among the shipped pictures: it must not turn up in the folder's file list
    // below.
    write(dir.filePath(QStringLiteral("Backgrounds/A4B/thumbnail.dat")), "cache");
    testsupport::SetInstallReadOnly(dir.path(), true);
    const QStringList before = Snapshot(dir.path());
    start();
    const QString shipped = DataFolderFor(QStringLiteral("Backgrounds\\A4B\\"));
    EXPECT_TRUE(IsShippedDataPath(shipped));
    EXPECT_EQ(ThumbnailCacheOf(shipped), home.path() + QStringLiteral("/Cache/Vendaro/Thumbnails\\Backgrounds\\A4B\\thumbnail.dat"));
    const QString own = UserFolderOf(shipped);
    EXPECT_EQ(own, sDataFolder + QStringLiteral("Backgrounds\\A4B\\"));
    EXPECT_EQ(platform::ListFiles(own), QStringList()) << "nothing shipped is copied";
    // The data paths mix slashes and backslashes, so they are turned into a form the file system
    // accepts before anything is written there.
    write(platform::NativePath(own + QStringLiteral("02.jpg")), "own");
    write(platform::NativePath(own + QStringLiteral("sand.JPG")), "own sand");

    const QStringList both{own, dir.path() + QStringLiteral("\\Backgrounds\\A4B\\")};
    // Either name of the folder, the shipped one or the user's, must lead to the same pair and the
    // same files, so a caller need not know which one it holds.
    for (const QString& folder : {shipped, own}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(DataFoldersOf(folder), both);
        // The user's files come first, then the shipped ones that are not hidden. Sand.jpg is
        // missing because the user's sand.JPG takes its place.
        EXPECT_EQ(DataFolderFiles(folder), (QStringList{QStringLiteral("02.jpg"), QStringLiteral("sand.JPG"), QStringLiteral("01.jpg")}));
        EXPECT_EQ(platform::ReadFileBytes(DataFileIn(folder, QStringLiteral("01.jpg"))), QByteArray("shipped"));
        EXPECT_EQ(platform::ReadFileBytes(DataFileIn(folder, QStringLiteral("02.jpg"))), QByteArray("own"));
        // Asked for in the shipped spelling, the name still finds the user's file, although its
        // case differs.
        EXPECT_EQ(platform::ReadFileBytes(DataFileIn(folder, QStringLiteral("Sand.jpg"))), QByteArray("own sand"));
        EXPECT_EQ(DataFileIn(folder, QStringLiteral("03.jpg")), QString());
        // Two levels up from Backgrounds\A4B is the data folder, where the start has put a
        // Styles.xml. The empty answer therefore comes from the refusal to leave the folder and
        // not from a missing file.
        EXPECT_EQ(DataFileIn(folder, QStringLiteral("..\\..\\Styles.xml")), QString()) << "confined to the folder";
    }
    // A folder outside the data tree is itself alone; no folder is none.
    EXPECT_EQ(DataFoldersOf(home.path() + QStringLiteral("/Pictures/")), QStringList{home.path() + QStringLiteral("/Pictures/")});
    EXPECT_EQ(DataFoldersOf(QString()), QStringList());
    EXPECT_EQ(UserFolderOf(own), own);
    // The listing that follows is unaffected by this, since it holds sizes and times but no modes.
    testsupport::SetInstallReadOnly(dir.path(), false);
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// The thumbnails of the data tree can be made again: they are kept in the user's cache folder
// ($XDG_CACHE_HOME/Vendaro/, else ~/.cache/Vendaro/), a shipped folder's and the user's folder of the
// same place in one cache, never in the data folder or the program folder. A picture folder of the
// user's keeps its cache beside its pictures.
TEST_F(FrmVendaroStartupTest, TheThumbnailCachesOfTheDataTreeAreKeptInTheCacheFolder) {
    write(dir.filePath(QStringLiteral("Backgrounds/A4B/01.jpg")), "shipped");
    write(dir.filePath(QStringLiteral("Patterns/Dots.png")), "shipped");
    // The data folder is settled here, while the fixture's home still applies. The changes to the
    // environment below therefore move the cache folder but not sDataFolder.
    start();
    const QString shipped = DataFolderFor(QStringLiteral("Backgrounds\\A4B\\"));
    ASSERT_TRUE(IsShippedDataPath(shipped));
    const QString own = UserFolderOf(shipped);
    const QString patterns = UserFolderOf(DataFolderFor(QStringLiteral("Patterns\\")));
    ASSERT_FALSE(IsShippedDataPath(own));
    const QString pictures = home.path() + QStringLiteral("/Pictures/Trip");
    QDir().mkpath(pictures);
    const QStringList before = Snapshot(dir.path());

    // The user's own folders, as the environment names them.
    struct Environment {
        QByteArray home = qgetenv("HOME"), cache = qgetenv("XDG_CACHE_HOME");
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it was set has to be remembered separately to restore the same state.
        bool cacheSet = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        // Restoring in the destructor puts the variables back however the test body is left, so
        // later tests in the process do not inherit these folders.
        ~Environment() {
            qputenv("HOME", home);
            if (cacheSet) qputenv("XDG_CACHE_HOME", cache);
            else qunsetenv("XDG_CACHE_HOME");
        }
    } environment;
    // Drops the fixture's fixed home, under which the cache was home/Cache/Vendaro. From here the
    // cache folder follows HOME and XDG_CACHE_HOME.
    platform::SetUserFoldersHome({});
    const QString user = home.path() + QStringLiteral("/user");
    qputenv("HOME", QFile::encodeName(user));
    const struct {
        const char* what;
        QString xdg; // empty: unset
        QString cache;
    } cases[] = {
        {"XDG_CACHE_HOME set", home.path() + QStringLiteral("/xdg-cache"), home.path() + QStringLiteral("/xdg-cache/Vendaro/")},
        {"XDG_CACHE_HOME unset", QString(), user + QStringLiteral("/.cache/Vendaro/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.xdg.isEmpty()) qunsetenv("XDG_CACHE_HOME");
        else qputenv("XDG_CACHE_HOME", QFile::encodeName(c.xdg));
        EXPECT_EQ(UserCacheFolder(), c.cache);
        const QString a4b = c.cache + QStringLiteral("Thumbnails\\Backgrounds\\A4B\\thumbnail.dat");
        EXPECT_EQ(ThumbnailCacheOf(shipped), a4b);
        EXPECT_EQ(ThumbnailCacheOf(own), a4b);
        // Asking for the cache path also creates the folder it lies in, so a caller can write the
        // cache file straight away.
        EXPECT_TRUE(QFileInfo(platform::NativePath(a4b)).dir().exists()) << "its folder is made";
        EXPECT_EQ(ThumbnailCacheOf(patterns), c.cache + QStringLiteral("Thumbnails\\Patterns\\thumbnail.dat"));
        EXPECT_EQ(ThumbnailCacheOf(sDataFolder), c.cache + QStringLiteral("Thumbnails\\thumbnail.dat"));
        // A folder outside the data tree keeps its cache inside itself. The name is joined with a
        // backslash when the path has no closing separator, and an existing slash is kept as it
        // is.
        EXPECT_EQ(ThumbnailCacheOf(pictures), pictures + QStringLiteral("\\thumbnail.dat"));
        EXPECT_EQ(ThumbnailCacheOf(pictures + u'/'), pictures + QStringLiteral("/thumbnail.dat"));
    }
    // Puts the fixture's home back in force for the teardown and the tests that follow.
    platform::SetUserFoldersHome(home.path());
    EXPECT_FALSE(QFileInfo::exists(sDataFolder + QStringLiteral("Thumbnails"))) << "nothing of the cache in the data folder";
    EXPECT_EQ(Snapshot(dir.path()), before) << "nor in the program folder";
}

// The user's copies of the layouts are the user's to change, also from a read-only install: their
// mode is the one the user's mask gives a new file, never the installed file's.
TEST_F(FrmVendaroStartupTest, TheUsersCopiesOfReadOnlyInstalledLayoutsAreTheUsersToChange) {
    const QString userData = appData + QStringLiteral("/Vendaro/");
    const struct {
        const char* what;
        // The umask during the start. A new file asks for 0666 and the mask takes bits away: 0666
        // without 022 is 0644, and 0666 without 077 is 0600.
        mode_t mask;
        bool earlierCopy; // a user's Styles.xml of an earlier start, read-only, and no Styles2.xml
        int styles, styles2; // the modes after the start; -1: not checked
    } cases[] = {
        {"first start", 022, false, 0644, 0644},
        {"first start, a private mask", 077, false, 0600, 0600},
        {"a read-only copy of an earlier start", 022, true, -1, 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(userData).removeRecursively();
        // The user's folder was just removed, so the data folder is forgotten as well and the
        // start has to settle and fill it anew.
        sDataFolder.clear();
        errors.clear();
        if (c.earlierCopy) {
            write(userData + QStringLiteral("Styles.xml"), "<STYLES/>");
            // Gives the earlier copy mode 0444, as if it had been taken over from a read-only
            // install. The start must still create the missing Styles2.xml with a mode of its own
            // and report no error.
            QFile::setPermissions(userData + QStringLiteral("Styles.xml"), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        testsupport::SetInstallReadOnly(dir.path(), true);
        {
            // The mask applies to the start alone; its scope ends before the test changes modes or
            // writes files again.
            const testsupport::FileMask mask(c.mask);
            start();
        }
        testsupport::SetInstallReadOnly(dir.path(), false);
        if (c.styles >= 0) { EXPECT_EQ(testsupport::ModeOf(userData + QStringLiteral("Styles.xml")), c.styles) << std::oct << c.styles; }
        EXPECT_EQ(testsupport::ModeOf(userData + QStringLiteral("Styles2.xml")), c.styles2) << std::oct << c.styles2;
        EXPECT_TRUE(errors.empty());
        frmVendaro::Instance().Unload();
    }
}

// Something that is no file where the user's layouts file belongs (a link to the zero device, a
// link to nothing, a folder) is told in words once at start-up, naming it, and left alone; the
// program starts with the installed layouts, reads nothing through the link and writes no file.
TEST_F(FrmVendaroStartupTest, ALinkOrAFolderWhereTheUsersLayoutsBelongIsToldAndTheInstalledLayoutsStandIn) {
    enum class Made { Link, Folder };
    const struct {
        const char* what;
        Made made;
        // Used for links only; the folder case has no target.
        const char* target;
    } cases[] = {
        {"a link to the zero device", Made::Link, "/dev/zero"},
        {"a link to nothing", Made::Link, "/nowhere/Styles2.xml"},
        {"a folder", Made::Folder, nullptr},
    };
    const auto text = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    const QString userData = appData + QStringLiteral("/Vendaro/"), styles2 = userData + QStringLiteral("Styles2.xml");
    // Two A4B layouts, so the count of 2 after GetStyles() shows that the installed layouts were
    // read in place of what lies at Styles2.xml.
    const QByteArray installed = R"(<STYLES><STYLE TYPE="A4B" NAME="one"/><STYLE TYPE="A4B" NAME="two"/><STYLE TYPE="A5W" NAME="three"/></STYLES>)";
    write(dir.filePath(QStringLiteral("Styles.xml")), installed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(userData).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(userData));
        if (c.made == Made::Link) ASSERT_TRUE(QFile::link(QLatin1String(c.target), styles2));
        else ASSERT_TRUE(QDir().mkpath(styles2));
        errors.clear();
        Dialogs().Reset();

        start();

        ASSERT_EQ(Dialogs().shown.size(), 1) << "told once";
        // The expected message is the reason, then the path on the next line. A link adds a blank
        // line, a label and the link's target; a last paragraph says that the installed layouts
        // are in use.
        QString told = text(c.made == Made::Link ? "LayoutsLink1" : "LayoutsNotFile1") + platform::vbCrLf + platform::ShownPath(styles2);
        if (c.made == Made::Link) told += platform::vbCrLf + platform::vbCrLf + text("SaveBackupLink2") + platform::vbCrLf + QLatin1String(c.target);
        EXPECT_EQ(Dialogs().shown[0].prompt, told + platform::vbCrLf + platform::vbCrLf + text("LayoutsInstalled"));
        for (const auto& e : errors) ADD_FAILURE() << "reported: " << e.location.toStdString() << " " << e.number;

        // An album of the product opens with the installed layouts, and nothing more is said or written.
        Dialogs().Reset();
        sStyleType = QStringLiteral("A4B");
        GetStyles();
        EXPECT_EQ(iStyleCount, 2);
        EXPECT_TRUE(Dialogs().shown.isEmpty());
        EXPECT_TRUE(errors.empty());
        // On an ordinary first start GetStyles() takes the product's layouts out of Styles.xml.
        // Here there is no second file to take them into, so the first must stay complete.
        EXPECT_EQ(read(userData + QStringLiteral("Styles.xml")), installed) << "the installed layouts stay where they are";
        // isSymLink() looks at the link itself, so it also holds for the link to nothing, for
        // which an existence check would say no.
        EXPECT_EQ(c.made == Made::Link, QFileInfo(styles2).isSymLink()) << "left alone";
        EXPECT_EQ(c.made == Made::Folder, QFileInfo(styles2).isDir());
        frmVendaro::Instance().Unload();
        // Removes the link and not what it points to. A folder is not removed by this call and
        // goes with the temporary home.
        QFile::remove(styles2);
    }
    // An absent text would be empty on both sides of the message comparison, so each key is
    // checked to have one.
    for (const char* key : {"LayoutsLink1", "LayoutsNotFile1", "LayoutsInstalled"}) EXPECT_FALSE(text(key).isEmpty()) << key;
}

TEST_F(FrmVendaroStartupTest, LayoutsMissingEverywhereAreReportedAndLeaveNoCopy) {
    QFile::remove(dir.filePath(QStringLiteral("Styles.xml")));
    start();
    // One report for the missing source, although two user files would have been copied from it;
    // the start then still reaches its start dialog.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 53);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Styles2.xml"))));
    EXPECT_TRUE(ModalShown().contains(QStringLiteral("frmWizard")));
}

TEST_F(FrmVendaroStartupTest, ThemesAreFoldersWithLayouts) {
    start();
    EXPECT_FALSE(bThemes) << "no Foregrounds folder";
    frmVendaro::Instance().Unload();

    // A folder below Foregrounds is not enough to make a theme; it has to contain a Layouts.xml.
    // The last step shows that a file without a single layout is sufficient.
    QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Empty"));
    start();
    EXPECT_FALSE(bThemes);
    frmVendaro::Instance().Unload();

    write(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")), "<STYLES/>");
    start();
    EXPECT_TRUE(bThemes);
}

TEST_F(FrmVendaroStartupTest, TheStartDialogComesLastOverTheShownWindow) {
    // Both begin false, so the test also fails if the dialog never opens and the handler does not
    // run.
    bool shownOver = false, overview = false;
    // Runs while the dialog is open, the only moment at which the state behind it can be seen.
    // Hiding the dialog ends its modal loop and lets the load return, after which the noted values
    // are checked.
    testsupport::AnswerModal([&](platform::Form& f) {
        frmVendaro& main = frmVendaro::Instance();
        shownOver = main.Visible() && !frmAbout::Instance().Visible() && !sDataFolder.isEmpty();
        overview = main.SelectedTabKey() == QStringLiteral("tab1") && main.bOverviewShown;
        f.Hide();
    });
    frmVendaro& main = start();
    EXPECT_EQ(ModalShown(), QStringList{QStringLiteral("frmWizard")});
    EXPECT_TRUE(shownOver);
    EXPECT_TRUE(overview);
    EXPECT_EQ(main.WindowState(), platform::vbMaximized);
    EXPECT_EQ(main.Caption(), QStringLiteral("Vendaro"));
    EXPECT_TRUE(main.oToolTip != nullptr);
}

TEST_F(FrmVendaroStartupTest, ARequiredUpdateTouchesNoSettingsFoldersOrStartDialog) {
    testsupport::LocalHttpServer service("<REPLY TYPE=\"REQUIRED\">Please install the new version.</REPLY>");
    // The reply has to be in place before the window loads, because the load asks for it ahead of
    // the settings.
    useService(service);
    store("DPI", QStringLiteral("100"));

    // Get() loads the window here; the reply ends that load, so the window comes back unloaded.
    frmVendaro& main = frmVendaro::Get();

    EXPECT_FALSE(main.IsLoaded());
    EXPECT_EQ(iDPI, 200);
    EXPECT_TRUE(sAlbumsRoot.isEmpty());
    EXPECT_TRUE(sDataFolder.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Styles2.xml"))));
    EXPECT_FALSE(QDir(documents + QStringLiteral("/My Vendaros")).exists());
    EXPECT_TRUE(ModalShown().isEmpty());
}

TEST_F(FrmVendaroStartupTest, ActivationLaysThePanesOutOnlyBeforeAnAlbumSetsTheScale) {
    frmVendaro& main = start();
    // The start leaves the window maximized, so it is set back to normal before it is given a
    // fixed client size.
    main.SetWindowState(platform::vbNormal);
    main.SetClientSizeTwips(15000, 9000);
    // Any scale other than 1 marks an open album. The tab strip is then made 1000 twips wide, a
    // width that the layout for a 15000 twip client area would not leave, so an unchanged 1000
    // shows that activation did nothing.
    fScale = 1.5f;
    main.TabStrip1->MoveTwips(0, 0, 1000, 1000);
    main.Form_Activate();
    EXPECT_EQ(main.TabStrip1->WidthTwips(), 1000);
    // Back at 1 the same call lays the panes out and the strip grows. This also leaves the global
    // at its neutral value for the tests that follow.
    fScale = 1.0f;
    main.Form_Activate();
    EXPECT_GT(main.TabStrip1->WidthTwips(), 1000);
}

// The folder the start-up selects is listed in the pane at once, on the pictures tab, without a
// click on the folder.
TEST_F(FrmVendaroStartupTest, TheStartFolderIsListedInThePane) {
    // Real JPEG files are needed, because the test also checks that each one yields a thumbnail. A
    // failed assertion in here leaves only this lambda and not the test.
    const auto pictures = [](const QString& folder, std::initializer_list<const char*> names) {
        QDir().mkpath(folder);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(qRgb(20, 160, 30));
        for (const char* name : names) ASSERT_TRUE(image.save(folder + u'/' + QLatin1String(name), "JPG"));
    };
    pictures(documents, {"home.jpg"});
    pictures(home.path() + QStringLiteral("/Photos/Trip"), {"a.jpg", "b.jpg"});
    // Stored and expected in the tree's backslash form. The third case adds a closing separator,
    // which must be gone from both the selected node and the listed folder.
    const QString trip = QString(home.path() + QStringLiteral("/Photos/Trip")).replace(u'/', u'\\');
    const struct {
        const char* what;
        QString stored; // empty: no "LastMap"
        QString listed;
        QStringList names;
    } cases[] = {
        {"nothing stored", QString(), QString(documents).replace(u'/', u'\\'), {QStringLiteral("home.jpg")}},
        {"the last folder", trip, trip, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}},
        {"the last folder with its separator", trip + u'\\', trip, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        if (!c.stored.isEmpty()) store("LastMap", c.stored);
        frmVendaro& main = start();
        EXPECT_TRUE(main.BrowserShowsPictures());
        EXPECT_EQ(main.FT1->SelectedNode(), c.listed);
        EXPECT_EQ(main.IkThumb1->Folder(), c.listed);
        QStringList names;
        // The pane counts its pictures from 1, so the last index is Count() itself.
        for (int n = 1; n <= main.IkThumb1->Count(); ++n) {
            names << main.IkThumb1->FileNameOf(n);
            // No events are processed between the start and this check, so the thumbnails must be
            // finished by the time the load returns.
            EXPECT_FALSE(main.IkThumb1->ThumbnailOf(n).isNull()) << n;
        }
        EXPECT_EQ(names, c.names);
        EXPECT_FALSE(main.IsBusy());
        main.Unload();
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
