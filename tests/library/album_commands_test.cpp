// The start dialog's album commands against a temporary albums root: deleting one or several albums
// (questions bottom-up, a folder already gone, read-only files), ordering from the list (the sample
// refusal, the cover document, the album released afterwards) and joining photo books (the checks,
// the renumbered files, the page numbers, clip-art and the root's background, spread covers refused,
// no half-made folder left).
#include "library/album_join.h"
#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "library/frm_wizard.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "ui/control_routines.h"
#include "app/ui_texts.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using testsupport::Dialogs;

// Reads a text of the frmWizard section by its key, so that an expected message follows the loaded
// texts instead of being spelled out here. It is called from test bodies, after SetUp has set the
// application path and the language.
QString WizardText(const char* key) { return GetFromINI(QStringLiteral("frmWizard"), QString::fromLatin1(key)); }

// The commands work on the globals of modGlobal and on one shared frmWizard instance, so the state
// is set before each test and the forms are unloaded after it. GoogleTest builds a new fixture
// object for each test, which gives each one an albums root of its own.
class AlbumCommandsTest : public ::testing::Test {
protected:
    // SelectEdition and LoadLateTexts take no arguments, so the application path, the partner and
    // the language have to be in place before they run.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        SelectEdition();
        LoadLateTexts();
        // The stored root ends in a backslash, and the commands get it that way. The tests reach
        // the same folder through root.filePath with forward slashes.
        sAlbumsRoot = root.path() + u'\\';
        sAlbumName.clear();
        bSaved = true;
        domAlbum.Clear();
        domCover.Clear();
        Dialogs().Reset();
        testsupport::ModalShown().clear();
        // Collects each reported error as number, blank and place, for example "75
        // modGlobal:DOMSave". The lambda captures this, so TearDown has to take it out before the
        // fixture is destroyed.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    // The forms are unloaded first, while the error handler still stands, so that an error raised
    // by unloading is still collected. The globals are cleared only when no form is left to use
    // them.
    void TearDown() override {
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmWizard::Instance(), &frmOrderInternet::Instance(), &frmOrderCD::Instance()})
            UnloadObject(*f);
        // Qt holds deferred deletions back until an event loop handles them, and none runs between
        // tests. Sending them by hand removes the old form objects now and not in the middle of a
        // later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::AnswerModal({});
        platform::SetErrorHandler({});
        platform::SetScreenMousePointer(platform::vbDefault);
        platform::SetAppPath({});
        Dialogs().Reset();
        domAlbum.Clear();
        domCover.Clear();
        currentAlbumSpec = AlbumSpec{};
        sAlbumsRoot.clear();
        sAlbumName.clear();
        sPartner.clear();
        sLanguage.clear();
    }
    // Creates the album's folder when needed and replaces a file of the same name. The ASSERT
    // leaves only this helper, so after a failed open the test itself goes on. The bytes reach the
    // disk when the local QFile is destroyed on return.
    void File(const QString& album, const QString& name, const QByteArray& bytes) {
        QDir(root.path()).mkpath(album);
        QFile f(root.filePath(album + u'/' + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Album(const QString& name, const QByteArray& xml) { File(name, name + QStringLiteral(".aml"), xml); }
    // A photo book of `sheets` sheets with the given pages (the pages' XML).
    void Book(const QString& name, const char* pageType, const char* cover, const QByteArray& pages = "<PAGE NR=\"1\"/>") {
        // The number of sheets is the leading digits of pageType: "20A4" is 20 sheets of A4. No
        // ORDER attribute is written, so a test that depends on the order of the rows has to write
        // its document with Album instead.
        Album(name, QByteArray("<ALBUM PAGETYPE=\"") + pageType + "\" COVER=\"" + cover + "\">" + pages + "</ALBUM>");
    }
    static frmWizard& Wizard() { return frmWizard::Get(); }
    static platform::ListItemCollection& Rows() { return Wizard().LV1->ListItems(); }
    // Rows are counted from 1. The names come in the order the list shows, so comparing with a
    // list also checks the sort.
    static QStringList Names() {
        QStringList out;
        for (int i = 1; i <= Rows().Count(); ++i) out << Rows()(i).Text();
        return out;
    }
    // Sets the flag of each row, so an earlier selection is dropped. A name that is not in the
    // list is passed over without a failure.
    static void Select(const QStringList& names) {
        for (int i = 1; i <= Rows().Count(); ++i) Rows()(i).SetSelected(names.contains(Rows()(i).Text()));
    }
    QStringList Prompts() const {
        QStringList out;
        for (const auto& d : Dialogs().shown) out << d.prompt;
        return out;
    }
    bool Exists(const QString& album) const { return QDir(root.filePath(album)).exists(); }
    // Join Albums from the menu that a right click on the selected rows offers.
    static void JoinFromMenu() {
        // The hook holds a reference to this local, so it has to be removed before the function
        // returns. The flag also tells a join that was refused from a menu that never came up,
        // which would otherwise both leave the folders unchanged.
        bool offered = false;
        platform::SetPopupMenuHook([&](platform::MenuItem& menu) {
            // Menus are compared by address: the one-album menu is ignored, and then the EXPECT at
            // the end fails.
            if (&menu != Wizard().mnuPopupLV2) return;
            offered = true;
            Wizard().mnuJoinAlbums->Trigger();
        });
        Wizard().LV1_MouseUp(platform::vbRightButton, 0, 100, 100);
        platform::SetPopupMenuHook({});
        EXPECT_TRUE(offered) << "the menu of several albums";
    }

    QTemporaryDir root;
    testsupport::ScopedMainWindow main;
    QStringList errors;
};

TEST_F(AlbumCommandsTest, DeletingAsksForEachSelectedAlbumFromTheBottomUp) {
    for (const char* n : {"A", "B", "C", "D"}) Book(QString::fromLatin1(n), "20A4", "B");
    File(QStringLiteral("C"), QStringLiteral("_1.jpg"), "x");
    // With read permission only, the deletion of C meets a file that may not be written.
    QFile::setPermissions(root.filePath(QStringLiteral("C/_1.jpg")), QFile::ReadOwner);
    Wizard().RefreshList();
    Select({"A", "B", "C"});
    // The answers are used in the order of the questions: yes for C, no for B, yes for A. B
    // therefore stays, next to D, which was not selected. The unequal answers would show a loop
    // that loses its place once a row has been removed.
    Dialogs().msgBoxAnswers = {platform::vbYes, platform::vbNo, platform::vbYes};
    Wizard().mnuDeleteAlbums_Click();
    ASSERT_EQ(Prompts().size(), 3);
    EXPECT_TRUE(Prompts()[0].contains(QStringLiteral("'C'"))) << Prompts()[0].toStdString();
    EXPECT_TRUE(Prompts()[2].contains(QStringLiteral("'A'")));
    EXPECT_EQ(Names(), (QStringList{"B", "D"}));
    EXPECT_FALSE(Exists(QStringLiteral("A")));
    EXPECT_TRUE(Exists(QStringLiteral("B")));
    EXPECT_FALSE(Exists(QStringLiteral("C"))) << "a read-only file does not keep the folder";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(AlbumCommandsTest, DeletingTheOnlyAlbumOrOneAlreadyGone) {
    Book(QStringLiteral("Only"), "20A4", "B");
    Book(QStringLiteral("Gone"), "20A4", "B");
    Wizard().RefreshList();
    // The folder goes after the list was read, so its row is still there to be selected. The
    // command then shows two boxes, the question and the error, and keeps the row.
    QDir(root.filePath(QStringLiteral("Gone"))).removeRecursively();
    Select({"Gone"});
    Dialogs().msgBoxAnswers = {platform::vbYes};
    Wizard().mnuDelAlbum_Click();
    ASSERT_EQ(Prompts().size(), 2);
    EXPECT_TRUE(Prompts()[1].startsWith(QStringLiteral("Error deleting folder '")));
    EXPECT_EQ(Names(), (QStringList{"Gone", "Only"}));

    // Takes out the row of the missing folder, which stands first, so that the next deletion
    // empties the list. With no row left, the dialog is expected to go back to its first option.
    Wizard().LV1->ListItems().Remove(1);
    Select({"Only"});
    Dialogs().Reset();
    Dialogs().msgBoxAnswers = {platform::vbYes};
    Wizard().mnuDelAlbum_Click();
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(Wizard().optWizard(0).Value());
    EXPECT_FALSE(Exists(QStringLiteral("Only")));
}

TEST_F(AlbumCommandsTest, OrderingFromTheListLoadsTheAlbumForTheDialogAndReleasesIt) {
    Book(QStringLiteral("Ordered"), "20A4", "WP");
    // The cover document lies next to the album under the same name with the ending .cml. Its root
    // is COVER, which the dialog callback below reads from domCover to prove that this file was
    // loaded too.
    File(QStringLiteral("Ordered"), QStringLiteral("Ordered.cml"), "<COVER><PAGE NR=\"1\"/></COVER>");
    Album(QStringLiteral("Sample"), R"(<ALBUM PAGETYPE="SAMPLE" ORDER="77"><PAGE NR="1"/></ALBUM>)");
    Wizard().RefreshList();

    // The dialog sees the album and its cover document in memory.
    QString seen;
    // The callback stands in for the user while the modal form is up: it notes the form and the
    // loaded album, then hides the form to end the showing. It refers to the local seen, so
    // TearDown replaces it with an empty one.
    testsupport::AnswerModal([&](platform::Form& f) {
        seen = f.Name() + u' ' + sAlbumName + u' ' + QString::fromUtf8(domCover.documentElement().name());
        f.Hide();
    });
    Select({"Ordered"});
    Wizard().mnuOrderCD_Click();
    EXPECT_EQ(seen, QStringLiteral("frmOrderCD Ordered COVER"));
    // A completed order unloads the start dialog, while the refusal further down leaves it loaded.
    // Instance() is used for the question, so that asking does not go through Get().
    EXPECT_FALSE(frmWizard::Instance().IsLoaded());
    EXPECT_TRUE(sAlbumName.isEmpty()) << "released after the dialog";
    EXPECT_FALSE(domAlbum.documentElement());

    // A sample already ordered is refused and the dialog stays.
    seen.clear();
    // The dialog was unloaded by the first order, so the list has to be filled again before a row
    // can be selected.
    Wizard().RefreshList();
    Select({"Sample"});
    Wizard().mnuOrderInternet_Click();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(Prompts(), QStringList{GetFromINI(QStringLiteral("frmWizard"), QStringLiteral("mnuOrder"))});
    EXPECT_TRUE(frmWizard::Instance().IsLoaded());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// ---- joining

TEST(AlbumJoinRules, ProductCodesLimitsAndNames) {
    // The leading digits are the sheets and the rest is the tail: "120A4PRO" gives 120 and
    // "A4PRO". The digit inside the tail must not be taken for part of the count.
    EXPECT_EQ(albumjoin::SplitCode(QStringLiteral("120A4PRO")).sheets, 120);
    EXPECT_EQ(albumjoin::SplitCode(QStringLiteral("120A4PRO")).tail, QStringLiteral("A4PRO"));
    EXPECT_EQ(albumjoin::SplitCode(QStringLiteral("20A4")).tail, QStringLiteral("A4"));
    const struct {
        const char* tail;
        const char* cover;
        int maximum;
    } limits[] = {{"A4PRO", "B", 80}, {"A5PRO", "B", 150}, {"A4", "B", 50}, {"A4", "P", 40},
                  {"A3", "P", 50},    {"LUX6", "P", 50},   {"A5", "B", 40}};
    // The limit depends on the tail and the cover together: A4 allows 50 sheets with cover B but
    // 40 with cover P.
    for (const auto& l : limits)
        EXPECT_EQ(albumjoin::LimitFor(QString::fromLatin1(l.tail), QString::fromLatin1(l.cover)).maximum, l.maximum) << l.tail << l.cover;
    EXPECT_EQ(albumjoin::JoinedName({QStringLiteral("Summer"), QStringLiteral("Winter")}), QStringLiteral("Summer + Winter"));
    // Two names of 60 characters and the " + " between them make 123, which is cut to 95.
    EXPECT_EQ(albumjoin::JoinedName({QString(60, u'a'), QString(60, u'b')}).size(), 95);
    // Only a plain file name passes. A step to the parent, either kind of slash, a drive prefix
    // and the empty name are refused, since each could lead out of the album's folder or name no
    // file.
    for (const char* bad : {"..", "a\\b.jpg", "../x.jpg", "C:x.jpg", "", "/etc/x.jpg"})
        EXPECT_FALSE(albumjoin::IsAlbumFolderName(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(albumjoin::IsAlbumFolderName(QStringLiteral("_3.jpg")));
}

// Every refusal says why, and the same reason whichever of the two albums the list shows first
// (the list is sorted on the order number); only the sheet limit follows the last album's cover.
TEST_F(AlbumCommandsTest, EveryRefusalNamesItsReasonInEitherOrder) {
    const QString pages40 = WizardText("CheckPages") + QStringLiteral(" 40.");
    const QString pages50 = WizardText("CheckPages") + QStringLiteral(" 50.");
    const struct {
        const char* what;
        const char* code1;
        const char* cover1;
        const char* code2;
        const char* cover2;
        QString message;        // with the first album listed first
        // Filled only where the order of the rows changes the message. With 20 + 35 = 55 sheets
        // and covers B and P, the limit is 40 when the P album comes last and 50 when the B album
        // does; 55 is too many for both.
        QString messageSwapped; // with the second listed first; empty: the same
    } cases[] = {
        {"20 + 35 sheets", "20A4", "B", "35A4", "B", pages50, {}},
        {"the last with cover P", "20A4", "B", "35A4", "P", pages40, pages50},
        {"a calendar", "20A4", "B", "KALA3P", "B", WizardText("CheckType"), {}},
        {"A4 and A4R", "20A4", "B", "20A4R", "B", WizardText("CheckComp"), {}},
        {"A4 and A5, both with photo covers", "20A4", "WP", "20A5", "WP", WizardText("CheckComp"), {}},
        {"A4 and an A5 with a photo cover", "20A4", "B", "20A5", "WP", WizardText("CheckComp"), {}},
        {"A4 with a photo cover and an A5 with a spread cover", "20A4", "BP", "20A5", "SP", WizardText("CheckComp"), {}},
        {"a photo cover", "20A4", "B", "20A4", "WP", WizardText("CheckPhotoCover"), {}},
        {"two photo covers", "20A4", "BP", "20A4", "WP", WizardText("CheckPhotoCover"), {}},
        {"a photo cover and a spread cover", "20A4", "WP", "20A4", "SP", WizardText("CheckPhotoCover"), {}},
        {"a spread cover", "20A4", "B", "20A4", "SP", WizardText("CheckSpread"), {}},
        {"a calendar with a photo cover", "KALA3P", "WP", "20A4", "B", WizardText("CheckType"), {}},
    };
    for (const auto& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swapped ? ", the second listed first" : ", the first listed first"));
            // This removes the root folder itself, so the next line makes it again under the same
            // path, which root and sAlbumsRoot still name.
            QDir(root.path()).removeRecursively();
            QDir().mkpath(root.path());
            Dialogs().Reset();
            const auto album = [&](const char* name, const char* code, const char* cover, const char* order) {
                Album(QString::fromLatin1(name), QByteArray("<ALBUM PAGETYPE=\"") + code + "\" COVER=\"" + cover + "\" ORDER=\"" +
                                                     order + "\"><PAGE NR=\"1\"/></ALBUM>");
            };
            // The order numbers decide the rows: unswapped A has 1 and B has 2, swapped A has 2
            // and B has 1. The ASSERT on the names makes sure of this before the join.
            album("A", c.code1, c.cover1, swapped ? "2" : "1");
            album("B", c.code2, c.cover2, swapped ? "1" : "2");
            Wizard().RefreshList();
            ASSERT_EQ(Names(), swapped ? (QStringList{"B", "A"}) : (QStringList{"A", "B"}));
            Select({"A", "B"});
            JoinFromMenu();
            const QString expected = swapped && !c.messageSwapped.isEmpty() ? c.messageSwapped : c.message;
            EXPECT_EQ(Prompts(), QStringList{expected});
            // The EXPECT above does not stop the test, so without this check a missing box would
            // mean reading the first entry of an empty list.
            if (!Dialogs().shown.empty()) {
                EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbExclamation);
                EXPECT_EQ(Dialogs().shown[0].title, sBrandName);
            }
            EXPECT_EQ(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"A", "B"})) << "nothing joined";
            EXPECT_TRUE(Wizard().LV1->Enabled()) << "the dialog is no longer busy";
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A document that is not an album is no photo book, and one gone since the list was read is named by
// the loader; neither is passed over in silence.
TEST_F(AlbumCommandsTest, AJoinWithAnotherDocumentOrAMissingOneSaysSo) {
    Book(QStringLiteral("A"), "20A4", "B");
    // The file name and PAGETYPE fit an album, so the folder is listed; only the root element
    // COVER tells that it is no photo book.
    Album(QStringLiteral("B"), "<COVER PAGETYPE=\"20A4\"><PAGE NR=\"1\"/></COVER>");
    Wizard().RefreshList();
    Select({"A", "B"});
    JoinFromMenu();
    EXPECT_EQ(Prompts(), QStringList{WizardText("CheckType")});

    Book(QStringLiteral("B"), "20A4", "B");
    Wizard().RefreshList();
    Select({"A", "B"});
    // Removed after the selection, so that the join starts from a row whose document no longer
    // exists.
    QDir(root.filePath(QStringLiteral("B"))).removeRecursively();
    Dialogs().Reset();
    JoinFromMenu();
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbCritical);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"A"}) << "nothing joined";
}

TEST_F(AlbumCommandsTest, JoiningCopiesEveryFileUnderNewNumbersAndNumbersThePages) {
    QByteArray pagesA = R"(<PAGE NR="1" BACKGROUND="01.jpg"><PICTURE FILE="_7.jpg"/><PICTURE FILE=""/></PAGE>)";
    // Fills A up to 40 pages, two for each of its 20 sheets, so that the first page of B has to
    // become page 41.
    for (int p = 2; p <= 40; ++p) pagesA += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
    Album(QStringLiteral("A"), R"(<ALBUM PAGETYPE="20A4" COVER="B" ORDER="1" BACKGROUND="02.jpg">)" + pagesA + "</ALBUM>");
    // Each file holds its source album and old name, so its content shows where a renumbered file
    // came from. A.aml.bak and page1.bmp are named by no element and must not turn up in the
    // joined folder.
    for (const char* f : {"01.jpg", "02.jpg", "_7.jpg", "A.aml.bak", "page1.bmp"}) File(QStringLiteral("A"), QString::fromLatin1(f), QByteArray("A:") + f);
    // Both ordered, so that the list (sorted on the order number) shows A first.
    Album(QStringLiteral("B"), R"(<ALBUM PAGETYPE="30A4" COVER="B" ORDER="2">)"
         R"(<PAGE NR="1" BACKGROUND="Backgrounds\x.jpg"><PICTURE FILE="_2.jpg"/><CLIPART FILE="_5.gif"/><CLIPART FILE="Stars\star.gif"/>)"
         R"(<PICTURE FILE="..\A\_7.jpg"/><PICTURE FILE="_missing.jpg"/></PAGE></ALBUM>)");
    for (const char* f : {"_2.jpg", "_5.gif"}) File(QStringLiteral("B"), QString::fromLatin1(f), QByteArray("B:") + f);
    const QByteArray sourceA = platform::ReadFileBytes(platform::StoredPath(root.filePath(QStringLiteral("A/A.aml"))));
    Wizard().RefreshList();
    Select({"A", "B"});
    Wizard().mnuJoinAlbums_Click();

    const QString joined = root.filePath(QStringLiteral("A + B/"));
    ASSERT_TRUE(QFile::exists(joined + QStringLiteral("A + B.aml"))) << QDir(root.path()).entryList().join(u',').toStdString();
    EXPECT_EQ(QDir(joined).entryList(QDir::Files, QDir::Name),
              (QStringList{"01.jpg", "02.jpg", "A + B.aml", "_1.jpg", "_2.jpg", "_3.gif"}));
    // Backgrounds and pictures are counted apart. The root's 02.jpg comes first and becomes
    // 01.jpg, and the page's 01.jpg becomes 02.jpg, so the two names change places. Pictures and
    // clip-art share one count across both albums and keep their endings: _7.jpg, _2.jpg and
    // _5.gif become _1.jpg, _2.jpg and _3.gif.
    const auto bytes = [&](const char* f) { return platform::ReadFileBytes(platform::StoredPath(joined + QString::fromLatin1(f))); };
    EXPECT_EQ(bytes("01.jpg"), QByteArray("A:02.jpg")) << "the root's background first";
    EXPECT_EQ(bytes("02.jpg"), QByteArray("A:01.jpg"));
    EXPECT_EQ(bytes("_1.jpg"), QByteArray("A:_7.jpg"));
    EXPECT_EQ(bytes("_2.jpg"), QByteArray("B:_2.jpg"));
    EXPECT_EQ(bytes("_3.gif"), QByteArray("B:_5.gif"));

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.Load(platform::StoredPath(joined + QStringLiteral("A + B.aml"))));
    const pugi::xml_node album = doc.documentElement();
    // The sheets are added, 20 + 30 = 50, which is exactly the limit for A4 with cover B and so
    // still allowed.
    EXPECT_EQ(platform::Attr(album, "PAGETYPE"), QStringLiteral("50A4"));
    EXPECT_EQ(platform::Attr(album, "ORDER"), QString());
    // Two backgrounds and three pictures or clip-arts make five; the references that were kept or
    // emptied do not count.
    EXPECT_EQ(platform::Attr(album, "PICCOUNT"), QStringLiteral("5")) << "the files copied";
    EXPECT_EQ(platform::Attr(album, "BACKGROUND"), QStringLiteral("01.jpg"));
    const pugi::xml_node first = album.child("PAGE");
    EXPECT_EQ(platform::Attr(first, "BACKGROUND"), QStringLiteral("02.jpg"));
    EXPECT_EQ(platform::Attr(first.child("PICTURE"), "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(platform::Attr(first.child("PICTURE").next_sibling("PICTURE"), "FILE"), QString());
    const pugi::xml_node b1 = album.find_child_by_attribute("PAGE", "NR", "41");
    ASSERT_TRUE(b1) << "the second album's first page follows page 40";
    EXPECT_EQ(platform::Attr(b1, "BACKGROUND"), QStringLiteral("Backgrounds\\x.jpg"));
    QStringList files;
    // Names with a subfolder, such as Stars\star.gif, stay as they are and are not copied.
    for (pugi::xml_node f = b1.first_child(); f; f = f.next_sibling()) files << platform::Attr(f, "FILE");
    // A name that leaves its folder, and a file that is not there, name nothing in the new album.
    EXPECT_EQ(files, (QStringList{"_2.jpg", "_3.gif", "Stars\\star.gif", "", ""}));
    EXPECT_EQ(platform::ReadFileBytes(platform::StoredPath(root.filePath(QStringLiteral("A/A.aml")))), sourceA);
    EXPECT_TRUE(Names().contains(QStringLiteral("A + B")));
}

// A join whose document cannot be saved takes back the files it copied (and its folder, when it made
// it), so that nothing half made is taken for an album later.
TEST_F(AlbumCommandsTest, AJoinThatCannotBeSavedTakesBackWhatItCopied) {
    // The picture gives the join a file to copy before the document is saved, so that there is
    // something to take back.
    Book(QStringLiteral("A"), "20A4", "B", R"(<PAGE NR="1"><PICTURE FILE="_1.jpg"/></PAGE>)");
    File(QStringLiteral("A"), QStringLiteral("_1.jpg"), "x");
    Book(QStringLiteral("B"), "30A4", "B");
    // A folder without album document is taken for the join; a folder where its document belongs
    // makes the save fail.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("A + B/A + B.aml")));
    Wizard().RefreshList();
    Select({"A", "B"});
    Wizard().mnuJoinAlbums_Click();
    // Only files are listed: the folder named like the document was there before the join and may
    // stay.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("A + B"))).entryList(QDir::Files), QStringList{});
    // The save routine's box, and its report of the failed write; the join adds nothing of its own.
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("Error saving DOM to '") + root.filePath(QStringLiteral("A + B/A + B.aml")) + QStringLiteral("'.")});
    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbCritical);
    EXPECT_EQ(Dialogs().shown[0].title, sBrandName);
    // Exactly one entry: taking the copied files back must not report an error of its own.
    EXPECT_EQ(errors, QStringList{QStringLiteral("75 modGlobal:DOMSave")});
    EXPECT_FALSE(Names().contains(QStringLiteral("A + B")));
}

} // namespace
