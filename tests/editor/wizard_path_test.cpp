// The new user's roads, end to end: the start dialog's new album, the wizard's steps for a photo book
// (name, A4, hard cover, 20 sheets), a folded card, album-format cards, an agenda, a spread album, a
// photo series, every calendar, wall art of every material, a poster and a place mat, each new album
// open in the editor as its product, and a book's order over the internet to a real upload server
// with TLS on loopback.
#include "editor/frm_vendaro.h"
#include "main_window_fixture.h"
#include "wizard_road.h"

#include "app/folders.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/web.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "imaging/picture_document.h"
#include "library/frm_order_internet.h"
#include "library/frm_progress_ftp.h"
#include "library/frm_wizard.h"
#include "library/order_rules.h"
#include "dialogs/frm_background.h"
#include "canvas/view_state.h"
#include "document/album_documents.h"
#include "platform/ui/menu.h"
#include "support/local_ftps_server.h"
#include "support/local_http_server.h"
#include "support/recording_dialogs.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/frm_new2ag.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_new2kal.h"
#include "wizard/frm_new2poster.h"
#include "wizard/frm_new2wall.h"
#include "wizard/frm_new2ps.h"
#include "wizard/frm_new2s.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new3a_crd.h"
#include "wizard/frm_new3ag.h"
#include "wizard/frm_new3crd.h"
#include "wizard/frm_new3kal.h"
#include "wizard/frm_new3wall.h"
#include "wizard/frm_new3s.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/calendar_rules.h"
#include "wizard/card_rules.h"
#include "wizard/frm_theme.h"
#include "layouts/layout_library.h"
#include "support/gif_files.h"
#include "wizard/wizard_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

using namespace modGlobal;

// Two roads lead to a new album. makeThroughTheWizard leaves the first step to a shared helper,
// and makeAlbum lets a test answer that step too. Both install the answers first and then call
// load(), because the start dialog runs inside load(). The tests then compare three places: the
// saved .aml file, the globals of modGlobal and the editor window.
class WizardPathTest : public mainwindowtest::MainWindowTest {
protected:
    // The base class comes first, since it makes the temporary folder and the Text.ini that is
    // opened and extended here. All of this happens before a test calls load(), so the program
    // starts with the full texts. A failed ASSERT ends SetUp at that point.
    void SetUp() override {
        MainWindowTest::SetUp();
        // The wizard's own texts from the shipped file (the finish captions decide what is offered).
        QFile shipped(QStringLiteral(RESOURCES_DIR "/Text.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray all = shipped.readAll();
        QFile current(dir.filePath(QStringLiteral("Text.ini")));
        ASSERT_TRUE(current.open(QIODevice::ReadOnly));
        QByteArray text = current.readAll();
        current.close();
        // Sections of the fixture's own Text.ini that are not in this list stay as they are, among
        // them the one with sLanguage, which the agenda test changes. A new wizard step used by a
        // test needs its section added here.
        for (const char* section : {"[frmNew1]", "[frmNew2A]", "[frmNew3A]", "[frmNew4A]", "[frmNew2CRD]", "[frmNew3CRD]",
                                    "[frmNew2A_CRD]", "[frmNew3A_CRD]", "[frmNew2AG]", "[frmNew3AG]", "[frmNew2S]",
                                    "[frmNew3S]", "[frmNew2PS]", "[frmNew2KAL]", "[frmNew3KAL]", "[frmNew2PT]",
                                    "[frmNew2CV]", "[frmNew2DB]", "[frmNew2PX]", "[frmNew3PT]", "[frmNew3CV]",
                                    "[frmNew3DB]", "[frmNew3PX]", "[frmNew2POSTER]", "[frmOrderInternet]",
                                    "[frmProgressFTP]", "[frmTheme]", "[frmPreview]"}) {
            // The closing bracket is part of the search text, so "[frmNew2A]" does not stop at
            // "[frmNew2A_CRD]".
            const qsizetype from = all.indexOf(section);
            ASSERT_GE(from, 0) << section;
            // The body runs from the header up to the line break before the next "[". For the last
            // section indexOf gives -1, the length turns negative and mid takes the rest of the
            // file. trimmed() drops blank lines at the end, and one line break is put back.
            const QByteArray body = all.mid(from, all.indexOf("\n[", from + 1) - from).trimmed() + "\r\n";
            const qsizetype at = text.indexOf(QByteArray(section) + "\r\n");
            // The replaced stretch includes the line break before the next header, as the new body
            // brings its own. In "[A]\r\nx=1\r\n[B]" the search from 1 finds 8, and 8 + 2 - 0 = 10
            // characters go, so "[B]" stays at the start of its line.
            if (at >= 0) text.replace(at, text.indexOf("\r\n[", at + 1) + 2 - at, body);
            else text = body + "\r\n" + text; // the first section of a name is the one read
        }
        writeTextFile(text);
        // QFile::copy does not create folders, so Images has to exist before the loop. It does not
        // overwrite either: a picture the fixture already put there is kept.
        QDir(dir.path()).mkpath(QStringLiteral("Images"));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
    }
    // The answerer goes first, as it may hold references to locals of a test that has ended. The
    // forms are single instances shared by the tests in this program, so they are unloaded here;
    // otherwise an option or a text chosen in one test could still be set in the next.
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : std::initializer_list<platform::Form*>{
                 &frmTheme::Instance(), &frmNew4A::Instance(), &frmNew4A_N::Instance(), &frmNew3A::Instance(), &frmNew2A::Instance(),
                 &frmNew3CRD::Instance(), &frmNew2CRD::Instance(), &frmNew3A_CRD::Instance(), &frmNew2A_CRD::Instance(),
                 &frmNew3AG::Instance(), &frmNew2AG::Instance(), &frmNew3S::Instance(), &frmNew2S::Instance(),
                 &frmNew2PS::Instance(), &frmNew3KAL::Instance(), &frmNew2KAL::Instance(), &frmNew2POSTER::Instance(),
                 &frmNew1::Instance(), &frmWizard::Instance()})
            f->Unload();
        // Wall art has one form for each material, reached by number instead of Instance(): 0 to
        // 3, the same numbers the WallArt roads below pass for paper, canvas, metal and glass.
        for (int material = 0; material < 4; ++material) {
            frmNew3WallArt::For(material).Unload();
            frmNew2WallArt::For(material).Unload();
        }
        // The calendar tests fix the wizard's day with SetToday. That day is global, so the null
        // date is handed over here to keep it out of the tests that follow.
        wizard::SetToday(QDate());
        MainWindowTest::TearDown();
    }

    using Steps = wizardroad::Steps;
    // Starts the program, takes the start dialog's new album, names it and picks the product type on
    // the first step, and answers each later step by its name. Returns the windows answered.
    QStringList makeThroughTheWizard(const QString& name, int productType, const Steps& steps) {
        // The answerer is given this local list by reference. It therefore has to be installed
        // before load() and replaced by the empty one before the list is returned.
        QStringList answered;
        wizardroad::AnswerTheRoad(answered, name, productType, steps);
        load();
        testsupport::AnswerModal({});
        return answered;
    }
    // The start dialog's new album, then every wizard step answered by name (the first step too);
    // the windows after the new album are closed. Returns the names of the windows answered.
    QStringList makeAlbum(const Steps& steps) {
        QStringList answered;
        // The lambda holds the steps and the list by reference. Both live until the empty answerer
        // is set below, even where a test passes the steps as a temporary, since that lasts until
        // the call has returned.
        testsupport::AnswerModal([&](platform::Form& f) {
            answered << f.Name();
            if (&f == &frmWizard::Instance()) {
                frmWizard::Instance().optWizard(0).SetValue(true);
                frmWizard::Instance().cmdOK->SetValue(true);
            } else if (const auto it = steps.find(f.Name()); it != steps.end()) {
                // A window without an entry in the steps is recorded and hidden, nothing more. A
                // misspelt step name thus shows up as a wrong list of windows or a missing album,
                // not as an error here.
                it->second();
            }
            // Hiding ends the modal loop of whichever window is up, also of one that nobody
            // answered, so load() can go on and return.
            f.Hide();
        });
        load();
        testsupport::AnswerModal({});
        return answered;
    }
    // The album document as saved, its pages counted.
    static int SavedPages(const QString& name, platform::XmlDocument& album) {
        // Album paths are built with backslashes, as the program writes them, and NativePath turns
        // them into what the running platform opens. The document has the album's name twice: once
        // for its folder, once for the file.
        const QString document = sAlbumsRoot + name + u'\\' + name + QStringLiteral(".aml");
        // -1 can never be a page count, so a missing or unreadable document fails the caller's
        // comparison with a number that tells it apart from an album with no pages.
        if (!album.Load(platform::NativePath(document))) return -1;
        int pages = 0;
        for (pugi::xml_node page = album.documentElement().child("PAGE"); page; page = page.next_sibling("PAGE")) ++pages;
        return pages;
    }
    // The open album's tab keys.
    static QString tabKeys(frmVendaro& main) {
        // The tabs count from 1. The keys come back as one string such as "tab1 tab2", so a single
        // comparison checks their number, names and order.
        QStringList keys;
        for (int i = 1; i <= main.TabStrip1->Tabs().Count(); ++i) keys << main.TabStrip1->Tabs()(i).Key();
        return keys.join(u' ');
    }
    // The album document saved in the new album's folder.
    static pugi::xml_node savedAlbum(platform::XmlDocument& album, const QString& name) {
        // The caller owns the XmlDocument and has to keep it alive, because the returned node only
        // points into it. The checks are EXPECT and not ASSERT, since ASSERT returns without a
        // value and cannot be used in a function that returns a node.
        const QString document = sAlbumsRoot + name + u'\\' + name + QStringLiteral(".aml");
        EXPECT_TRUE(platform::FileExists(document)) << document.toStdString();
        EXPECT_TRUE(album.Load(platform::NativePath(document)));
        return album.documentElement();
    }
    // Counts PAGE elements alone, so other children of the root, such as the cover's, do not add
    // to the number. It works on a root already loaded, where SavedPages loads the document
    // itself.
    static int pagesOf(const pugi::xml_node& root) {
        int pages = 0;
        for (pugi::xml_node page = root.child("PAGE"); page; page = page.next_sibling("PAGE")) ++pages;
        return pages;
    }
};

// Answers the start dialog and the wizard's steps as a person making an A4 hard-cover book of 20
// sheets named "Summer 2026" would; records the windows answered.
void AnswerTheWizard(QStringList& answered) {
    // The list is held by reference and filled while load() runs, so the caller's list must
    // outlive the answerer. Both tests that use this set the empty answerer right after load().
    testsupport::AnswerModal([&answered](platform::Form& f) {
        const QString name = f.Name();
        answered << name;
        if (&f == &frmWizard::Instance()) {
            frmWizard& w = frmWizard::Instance();
            w.optWizard(0).SetValue(true);
            w.cmdOK->SetValue(true);
        } else if (&f == &frmNew1::Instance()) {
            frmNew1& s = frmNew1::Instance();
            // Name and type are set before Next is pressed, since pressing it leaves the step with
            // what is chosen at that moment. The later steps keep the same order.
            s.txtName->SetText(QStringLiteral("Summer 2026"));
            s.optNewType(1).SetValue(true); // photo book
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew2A::Instance()) {
            frmNew2A& s = frmNew2A::Instance();
            s.optNewFormat(3).SetValue(true); // A4
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew3A::Instance()) {
            frmNew3A& s = frmNew3A::Instance();
            // Which finishes are offered depends on the captions in Text.ini. If the section were
            // not copied in SetUp, this check would name the cause before the wrong cover letter
            // does.
            EXPECT_TRUE(s.optNewFinish(1).Visible());
            s.optNewFinish(1).SetValue(true); // screw binding, hard cover
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew4A::Instance()) {
            frmNew4A& s = frmNew4A::Instance();
            // The number is of sheets, not pages. With "20" here and A4 before it the page type
            // becomes "20A4", and recto option 0, both sides printed, makes 2 x 20 = 40 pages.
            s.cmbPages->SetText(QStringLiteral("20"));
            s.optNewRecto(0).SetValue(true);
            s.optNewCover(0).SetValue(true);
            s.cmdNext->SetValue(true);
        }
        f.Hide(); // the dialogs that follow the new album
    });
}

TEST_F(WizardPathTest, ANewA4HardCoverPhotoBookOf20SheetsOpensInTheEditor) {
    QStringList answered;
    AnswerTheWizard(answered);
    // The picture browser starts in the folder last shown.
    const QString pictures = platform::DocumentsFolder() + QStringLiteral("/Holiday/");
    // The folder is really made, as the browser is to show it, and the setting is written before
    // load() so that the program finds it when it starts.
    QDir().mkpath(pictures + QStringLiteral("Day 1"));
    platform::SaveSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("LastMap"),
                          pictures + QStringLiteral("Day 1"));
    frmVendaro& main = load();
    testsupport::AnswerModal({});

    // The windows that follow the new album are recorded too, so the list may be longer than five.
    // The size is asserted first, and then just the wizard's own part is compared.
    ASSERT_GE(answered.size(), 5) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 5), (QStringList{"frmWizard", "frmNew1", "frmNew2A", "frmNew3A", "frmNew4A"}));
    EXPECT_EQ(sPageType, QStringLiteral("20A4"));
    EXPECT_EQ(sCover, QStringLiteral("B"));

    const QString folder = sAlbumsRoot + QStringLiteral("Summer 2026");
    EXPECT_TRUE(platform::FolderExists(folder));
    const QString document = folder + QStringLiteral("\\Summer 2026.aml");
    ASSERT_TRUE(platform::FileExists(document));
    platform::XmlDocument album;
    ASSERT_TRUE(album.Load(platform::NativePath(document)));
    const pugi::xml_node root = album.documentElement();
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("20A4"));
    EXPECT_EQ(platform::Attr(root, "COVER"), QStringLiteral("B"));
    int pages = 0;
    for (pugi::xml_node page = root.child("PAGE"); page; page = page.next_sibling("PAGE")) ++pages;
    EXPECT_EQ(pages, 40) << "20 sheets printed on both sides";
    // The setting was written with forward slashes and the album keeps the folder with
    // backslashes, so the expected text is converted before the comparison.
    EXPECT_EQ(platform::Attr(root, "LASTMAP"), QString(pictures + QStringLiteral("Day 1")).replace(u'/', u'\\')) << "the folder the browser shows";

    EXPECT_EQ(sAlbumName, QStringLiteral("Summer 2026"));
    EXPECT_EQ(iPages, 40);
    EXPECT_EQ(main.PagesShown(), 40);
    EXPECT_TRUE(main.Caption().contains(QStringLiteral("Summer 2026"))) << main.Caption().toStdString();
    // The fixture collects the program's run-time errors in this list. Each one left there fails
    // the test with its number and place, even when the album itself came out right.
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(WizardPathTest, ANewFoldedCardInPortraitOpensInTheEditor) {
    // 7 is the index of the folded card among the first step's product types. The helper sets it
    // together with the name, so the steps given here begin with the second one.
    const QStringList answered = makeThroughTheWizard(QStringLiteral("Invitation"), 7,
                                                      {{"frmNew2CRD",
                                                        [] {
                                                            frmNew2CRD& s = frmNew2CRD::Instance();
                                                            s.optNewFormat(1).SetValue(true); // CRD1, 21 x 10 cm
                                                            s.cmdNext->SetValue(true);
                                                        }},
                                                       {"frmNew3CRD", [] {
                                                            frmNew3CRD& s = frmNew3CRD::Instance();
                                                            // The landscape choice is checked before it is
                                                            // changed. This shows that the step starts with the
                                                            // format's own orientation, and that the portrait
                                                            // result below comes from the click.
                                                            EXPECT_TRUE(s.optOrientation(0).Value()) << "landscape, its own";
                                                            s.optOrientation(1).SetValue(true);
                                                            s.cmdNext->SetValue(true);
                                                        }}});
    ASSERT_GE(answered.size(), 4) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 4), (QStringList{"frmWizard", "frmNew1", "frmNew2CRD", "frmNew3CRD"}));

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, QStringLiteral("Invitation"));
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("CRD1"));
    EXPECT_EQ(platform::Attr(root, "COVER"), QString());
    // A folded card keeps its page type when turned: PAGETYPE stays "CRD1" and the turn is stored
    // apart as "V". The open album then puts both into one format name, "CRD1_". Album-format
    // cards do it differently and carry the turn in the page type itself.
    EXPECT_EQ(platform::Attr(root, "ORIENTATION"), QStringLiteral("V"));
    EXPECT_EQ(pagesOf(root), 40);

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sAlbumName, QStringLiteral("Invitation"));
    EXPECT_EQ(sFormat, QStringLiteral("CRD1_")) << "the upright variant";
    EXPECT_EQ(iPages, 40);
    EXPECT_EQ(main.PagesShown(), 40);
    EXPECT_EQ(tabKeys(main), QStringLiteral("tab1 tab2")) << "no cover";
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(WizardPathTest, NewAlbumFormatCardsInPortraitOpenInTheEditor) {
    const QStringList answered = makeThroughTheWizard(QStringLiteral("Thank you"), 8,
                                                      {{"frmNew2A_CRD",
                                                        [] {
                                                            frmNew2A_CRD& s = frmNew2A_CRD::Instance();
                                                            s.optNewFormat(1).SetValue(true); // A4
                                                            s.cmdNext->SetValue(true);
                                                        }},
                                                       {"frmNew3A_CRD", [] {
                                                            frmNew3A_CRD& s = frmNew3A_CRD::Instance();
                                                            s.optNewOrientation(1).SetValue(true); // portrait
                                                            // The number of cards is not touched, so this also
                                                            // checks the step's own default: the 20 at the front
                                                            // of "20A4PR" and the 20 pages come from it.
                                                            s.cmdNext->SetValue(true);             // 20 cards
                                                        }}});
    ASSERT_GE(answered.size(), 4) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 4), (QStringList{"frmWizard", "frmNew1", "frmNew2A_CRD", "frmNew3A_CRD"}));

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, QStringLiteral("Thank you"));
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("20A4PR"));
    EXPECT_EQ(platform::Attr(root, "COVER"), QStringLiteral("CRD"));
    EXPECT_EQ(pagesOf(root), 20) << "one card a page";

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sFormat, QStringLiteral("A4P")) << "the portrait A4";
    // With one side printed a sheet gives one page: 20 cards are 20 pages, where the book of 20
    // sheets has 40.
    EXPECT_TRUE(bRectoOnly);
    EXPECT_EQ(iPages, 20);
    EXPECT_EQ(main.PagesShown(), 20);
    EXPECT_EQ(tabKeys(main), QStringLiteral("tab1 tab2")) << "no cover";
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(WizardPathTest, ANewA5AgendaWithAPhotoCoverOpensInTheEditor) {
    // The agenda is offered in Dutch.
    QFile file(dir.filePath(QStringLiteral("Text.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // QByteArray::replace does nothing when the text is not found. Without this check the program
    // would start in English and the test would fail much later, at a step that was never offered.
    ASSERT_TRUE(text.contains("sLanguage=en\r\n"));
    // Written before the wizard road starts, since the language has to be in the file when load()
    // starts the program.
    writeTextFile(text.replace("sLanguage=en\r\n", "sLanguage=nl\r\n"));

    const QStringList answered = makeThroughTheWizard(QStringLiteral("Agenda"), 10,
                                                      {{"frmNew2AG",
                                                        [] {
                                                            frmNew2AG& s = frmNew2AG::Instance();
                                                            s.optSize(1).SetValue(true); // A5
                                                            s.cmdNext->SetValue(true);
                                                        }},
                                                       {"frmNew3AG", [] {
                                                            frmNew3AG& s = frmNew3AG::Instance();
                                                            s.optChangeCover(1).SetValue(true); // photo cover
                                                            s.cmdNext->SetValue(true);
                                                        }}});
    ASSERT_GE(answered.size(), 4) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 4), (QStringList{"frmWizard", "frmNew1", "frmNew2AG", "frmNew3AG"}));

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, QStringLiteral("Agenda"));
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("AGA5"));
    EXPECT_EQ(platform::Attr(root, "COVER"), QStringLiteral("WP"));
    // Neither step asks for a number of pages; the 136 belongs to the agenda itself.
    EXPECT_EQ(pagesOf(root), 136);

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sFormat, QStringLiteral("A5P"));
    EXPECT_EQ(iPages, 136);
    EXPECT_EQ(main.PagesShown(), 136);
    EXPECT_EQ(tabKeys(main), QStringLiteral("tab1 tab2 tab3 tab4 tab5 tab6")) << "the photo cover's four sides";
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

TEST_F(WizardPathTest, ANewB4SpreadAlbumOf25SpreadsOpensInTheEditorWithItsSpineClass) {
    // makeAlbum is used here because the first step has a check of its own: the spread album must
    // be enabled before it is chosen. makeThroughTheWizard would answer that step without looking.
    const QStringList answered = makeAlbum({
        {"frmNew1",
         [] {
             frmNew1& s = frmNew1::Instance();
             s.txtName->SetText(QStringLiteral("Lay-flat"));
             EXPECT_TRUE(s.optNewType(0).Enabled());
             s.optNewType(0).SetValue(true); // spread album
             s.cmdNext->SetValue(true);
         }},
        {"frmNew2S",
         [] {
             frmNew2S::Instance().optSize(4).SetValue(true); // B4
             frmNew2S::Instance().cmdNext->SetValue(true);
         }},
        {"frmNew3S",
         [] {
             frmNew3S& s = frmNew3S::Instance();
             s.cmbPages->SetText(QStringLiteral("25"));
             s.cmbLayout->SetListIndex(0); // spreads
             s.cmdNext->SetValue(true);
         }},
    });
    ASSERT_GE(answered.size(), 4) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 4), (QStringList{"frmWizard", "frmNew1", "frmNew2S", "frmNew3S"}));

    platform::XmlDocument album;
    EXPECT_EQ(SavedPages(QStringLiteral("Lay-flat"), album), 25) << "one page a spread";
    const pugi::xml_node root = album.documentElement();
    // The count goes in front of the format, as with the book: 25 and "B4_2" give "25B4_2". A
    // spread is saved as one PAGE, so the number is not doubled as it is for sheets printed on
    // both sides.
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("25B4_2"));
    EXPECT_EQ(platform::Attr(root, "COVER"), QStringLiteral("SP"));
    // The last child of the root has 5 in its NR, the same number that iSpineClass holds below
    // once the album is open.
    EXPECT_EQ(platform::Attr(root.last_child(), "NR"), QStringLiteral("5"));

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sAlbumName, QStringLiteral("Lay-flat"));
    EXPECT_EQ(sPageType, QStringLiteral("25B4_2"));
    EXPECT_EQ(sFormat, QStringLiteral("B4_2"));
    EXPECT_EQ(iSpineClass, 5);
    EXPECT_EQ(iPages, 25);
    EXPECT_EQ(main.PagesShown(), 25);
    EXPECT_EQ(tabKeys(main), QStringLiteral("tab1 tab2 tab3")) << "the overview, the spreads and the cover";
    EXPECT_EQ(main.TabStrip1->Tabs()(2).Caption(), QStringLiteral("Spread"));
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// A photo series goes back from its page count to its own format step, which shows the format chosen
// in the finish step; another format there, then 30 sheets.
TEST_F(WizardPathTest, ANewPhotoSeriesOpensInTheEditorAsTheFormatChosenInItsOwnStep) {
    // Counts how often the page-count step was shown. It lives outside the steps because the same
    // lambda answers both visits and must act differently on each.
    int pageCountShowings = 0;
    const QStringList answered = makeAlbum({
        {"frmNew1",
         [] {
             frmNew1& s = frmNew1::Instance();
             s.txtName->SetText(QStringLiteral("Portfolio"));
             s.optNewType(1).SetValue(true); // photo book
             s.cmdNext->SetValue(true);
         }},
        {"frmNew2A",
         [] {
             frmNew2A::Instance().optNewFormat(3).SetValue(true); // A4
             frmNew2A::Instance().cmdNext->SetValue(true);
         }},
        {"frmNew3A",
         [] {
             frmNew3A& s = frmNew3A::Instance();
             EXPECT_TRUE(s.optNewFinish(4).Visible());
             s.optNewFinish(4).SetValue(true); // the presentation book
             s.cmdNext->SetValue(true);
         }},
        {"frmNew4A",
         [&] {
             frmNew4A& s = frmNew4A::Instance();
             // The counter is compared and then raised: the first visit sees 0, presses Back and
             // leaves before filling anything in, the second sees 1 and orders 30 sheets. Without
             // the count the road would go back and forth without end.
             if (pageCountShowings++ == 0) {
                 s.cmdBack->SetValue(true);
                 return;
             }
             s.cmbPages->SetText(QStringLiteral("30"));
             s.optNewRecto(0).SetValue(true);
             s.cmdNext->SetValue(true);
         }},
        {"frmNew2PS",
         [] {
             frmNew2PS& s = frmNew2PS::Instance();
             // Option 1 of this step stands for the A4 chosen as option 3 two steps before, as the
             // steps number their formats separately. Option 2 then replaces it, and "PSLUX" in
             // the results shows that the later choice wins.
             EXPECT_TRUE(s.optNewFormat(1).Value()) << "the format of the finish step";
             s.optNewFormat(2).SetValue(true); // LUX
             s.cmdNext->SetValue(true);
         }},
    });
    ASSERT_GE(answered.size(), 7) << answered.join(u' ').toStdString();
    // The page-count step stands in the list twice with frmNew2PS between. Back therefore did not
    // return to frmNew3A, the step that had led there.
    EXPECT_EQ(answered.mid(0, 7),
              (QStringList{"frmWizard", "frmNew1", "frmNew2A", "frmNew3A", "frmNew4A", "frmNew2PS", "frmNew4A"}));

    platform::XmlDocument album;
    EXPECT_EQ(SavedPages(QStringLiteral("Portfolio"), album), 60) << "30 sheets printed on both sides";
    EXPECT_EQ(platform::Attr(album.documentElement(), "PAGETYPE"), QStringLiteral("30PSLUX"));
    EXPECT_EQ(platform::Attr(album.documentElement(), "COVER"), QStringLiteral("H"));

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sAlbumName, QStringLiteral("Portfolio"));
    EXPECT_EQ(sFormat, QStringLiteral("PSLUX"));
    EXPECT_EQ(iPages, 60);
    EXPECT_EQ(main.PagesShown(), 60);
    EXPECT_EQ(tabKeys(main), QStringLiteral("tab1 tab2"));
    EXPECT_EQ(main.TabStrip1->Tabs()(2).Caption(), QStringLiteral("Page"));
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// The whole road of an order: the book made in the wizard, filled by the batch fill from a picture
// folder, ordered by File > Order > Internet; every file arrives on the upload server as it was sent
// and the order number is stored in the album.
TEST_F(WizardPathTest, ABookMadeFilledAndOrderedInTheWindowArrivesWholeOnTheServer) {
    QStringList answered;
    AnswerTheWizard(answered);
    frmVendaro& main = load();
    testsupport::AnswerModal({});
    // An ASSERT, because everything after it changes and sends the open album; without the book
    // the later failures would say nothing.
    ASSERT_EQ(sAlbumName, QStringLiteral("Summer 2026"));

    QTemporaryDir pictures, data;
    sDataFolder = data.path() + u'/';
    // Six plain pictures, one for each of the 2 x 3 frames made below. Their colours differ, from
    // (0, 200, 90) for the first to (150, 100, 90) for the last, so the files differ in content
    // and a mix-up on the way would be seen.
    for (int i = 0; i < 6; ++i) {
        QImage img(320, 240, QImage::Format_RGB32);
        img.fill(qRgb(30 * i, 200 - 20 * i, 90));
        QFile f(pictures.filePath(QStringLiteral("shot%1.jpg").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(modImageKit::EncodeJpeg(img, 85));
    }
    // Two empty frames on each of the first three pages, as a layout leaves them (the standard layout
    // dialog that would lay them out is not built yet).
    for (int page = 1; page <= 3; ++page) {
        // Pages are found by their NR and not by their place among the children, so other elements
        // in the root do not matter. The frames go into domAlbum, the open document, and not into
        // the file on disk.
        pugi::xml_node p = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(page).constData());
        ASSERT_TRUE(p);
        // Both frames are 4000 wide: the first reaches from 300 to 4300 and the second begins at
        // 5000, so they do not overlap.
        for (const char* left : {"300", "5000"}) {
            pugi::xml_node frame = p.append_child("PICTURE");
            // FILE is present but empty, which leaves the frame for the batch fill. The first pair
            // is spelled out because the type of the list is deduced from it; the braces after it
            // are then converted to that type.
            for (auto [name, value] : {std::pair{"FILE", ""}, {"LEFT", left}, {"TOP", "400"}, {"WIDTH", "4000"}, {"HEIGHT", "3000"}})
                platform::SetAttr(frame, name, QString::fromLatin1(value));
        }
    }
    // The batch fill takes its pictures from the folder the browser shows, so the folder is set
    // before the command runs.
    main.SetFolderView(pictures.path());
    main.mnuBatch1_Click();
    const QString folder = platform::NativePath(sAlbumsRoot + sAlbumName) + u'/';
    QStringList sent;
    // The expected names come from the album folder through orderrules::PictureToSend, before the
    // order is placed. The list is fixed at that moment and compared with what the server holds
    // afterwards.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (orderrules::PictureToSend(name)) sent << name;
    ASSERT_FALSE(sent.isEmpty()) << "the batch fill put pictures into the book";

    testsupport::LocalFtpsServer server;
    ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
    // The service gives this same answer whatever it is asked. The number in it is the one looked
    // for later in the album and in the last message.
    testsupport::LocalHttpServer service("<REPLY>B-1234</REPLY>");
    const QString savedService = sServiceURL;
    // From here to the lines that put the settings back there is no ASSERT, because it would leave
    // the test at once and these globals would still point at servers that are gone.
    sServiceURL = service.url(QStringLiteral("/vendaro.php"));
    sFTPServer = QStringLiteral("127.0.0.1");
    iFTPPort = server.port;
    sFTPUser = server.options.user;
    sFTPPassword = server.options.password;
    // The test's certificate file is named as the CA file, so the TLS connection to loopback can
    // be checked without a public authority.
    sFTPCAFile = testsupport::CertificateFile();
    iFTPTimeoutMs = 5000;
    // Messages shown so far are dropped, so the count of two at the end covers the order alone.
    testsupport::Dialogs().Reset();
    testsupport::AnswerModal([](platform::Form& f) {
        // Windows other than the order form are hidden at once. The order form is not hidden here:
        // its own OK button takes it further.
        if (&f != &frmOrderInternet::Instance()) return f.Hide();
        frmOrderInternet& d = frmOrderInternet::Instance();
        d.txtFirst->SetText(QStringLiteral("Anna"));
        d.txtLast->SetText(QStringLiteral("Berg"));
        // Written with capitals on purpose: the folder looked for on the server is in small
        // letters, so this also checks that the address is lowered before it names a folder.
        d.txtMail->SetText(QStringLiteral("Anna@Example.org"));
        d.cmdOK->SetValue(true);
    });
    // Click returns when the order is done. That is why the settings can be put back directly
    // after it and the server's folders read without waiting.
    main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
    testsupport::AnswerModal({});
    sServiceURL = savedService;
    sFTPServer.clear();
    sFTPCAFile.clear();
    iFTPTimeoutMs = 15000;
    sDataFolder.clear();

    const QStringList stamps = QDir(server.root() + QStringLiteral("/anna@example.org")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One order makes one folder below the customer's address. Its name is not known beforehand,
    // so it is read from the server and not compared.
    ASSERT_EQ(stamps.size(), 1);
    const QString order = server.root() + QStringLiteral("/anna@example.org/") + stamps[0];
    // Comparing the whole lists finds a file too many as well as one missing. The contents are
    // compared after that, byte by byte.
    EXPECT_EQ(QDir(order).entryList(QDir::Files, QDir::Name), sent);
    for (const QString& name : sent)
        EXPECT_TRUE(platform::ReadFileBytes(platform::StoredPath(order + u'/' + name)) ==
                    platform::ReadFileBytes(platform::StoredPath(folder + name))) << name.toStdString();
    // The document as sent is the one the save after the order keeps as its backup.
    const QString document = folder + sAlbumName + QStringLiteral(".aml");
    // The document lies beside the order's folder, under the same name with .aml added. The local
    // .aml has been saved again with the order number by now, so the bytes that were sent are
    // found in the .bak.
    EXPECT_TRUE(platform::ReadFileBytes(platform::StoredPath(order + QStringLiteral(".aml"))) ==
                platform::ReadFileBytes(platform::StoredPath(document + QStringLiteral(".bak"))));
    EXPECT_EQ(service.targets().size(), 1);
    platform::XmlDocument album;
    ASSERT_TRUE(album.Load(document));
    EXPECT_EQ(platform::Attr(album.documentElement(), "ORDER"), QStringLiteral("B-1234"));
    // The number is checked twice, in the file and in the open document. If it were only in the
    // file, a later save of the open album would lose it.
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("B-1234"));
    // The empty-page question of the Order command (answered Yes), then the order's outcome.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 2);
    EXPECT_TRUE(testsupport::Dialogs().shown.back().prompt.endsWith(QStringLiteral("B-1234")));
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// The calendar, wall-art and poster roads: each product made through its steps opens as itself.
struct ProductRoad {
    // Typed in on the first step, so it is also the name of the album's folder and document.
    const char* name;
    int type;        // of the first step
    const char* step; // the second step, answered by `choose`
    std::function<void()> choose;
    const char* last; // the step that creates the album, answered with Next; null when the second does
    // Compared with PAGETYPE in the saved file and with sPageType in the open album. The format
    // below is kept apart because it can differ: the desk calendar is "KALBUR" with format "A5",
    // while for wall art the two are equal.
    const char* pageType;
    const char* format;
    // Pages in the open album, checked against iPages and the number the window shows.
    int pages;
};

// GoogleTest finds this function by its name and by the namespace of ProductRoad, and uses it
// where it prints the parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const ProductRoad& road, std::ostream* os) { *os << road.pageType; }

class WizardProductPathTest : public WizardPathTest, public ::testing::WithParamInterface<ProductRoad> {};

TEST_P(WizardProductPathTest, OpensInTheEditorAsItsProduct) {
    const ProductRoad& road = GetParam();
    // Set before the wizard runs, since the calendar steps start from this day. March 2026 then
    // comes back as MONTH 3 and YEAR 2026, whatever day the test is run on.
    wizard::SetToday(QDate(2026, 3, 15));
    Steps steps = {{road.step, road.choose}};
    // A null `last` becomes an empty string, which equals no step name. The two comparisons below
    // then add nothing, and the road ends with the second step.
    const QString last = road.last ? QString::fromLatin1(road.last) : QString();
    if (last == u"frmNew3KAL") steps[last] = [] { frmNew3KAL::Instance().cmdNext->SetValue(true); };
    // The third wall-art step is one of four forms, so it is found by comparing names. m is
    // captured by value, as the lambda is called long after the loop has ended.
    for (int m = 0; m < 4; ++m)
        if (last == frmNew3WallArt::For(m).Name()) steps[last] = [m] { frmNew3WallArt::For(m).cmdNext->SetValue(true); };
    const QString name = QString::fromLatin1(road.name);
    const QStringList answered = makeThroughTheWizard(name, road.type, steps);
    // The third name comes from the road and the fourth is added when there is one, so three or
    // four windows are compared. Those recorded after them belong to the editor.
    QStringList expected = {"frmWizard", "frmNew1", road.step};
    if (road.last) expected << last;
    ASSERT_GE(answered.size(), expected.size()) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, expected.size()), expected);

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, name);
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QString::fromLatin1(road.pageType));
    // Month and year are checked for calendars that go through frmNew3KAL. The birthday calendar
    // is finished in its second step and skips this.
    if (last == u"frmNew3KAL") {
        EXPECT_EQ(platform::Attr(root, "MONTH"), QStringLiteral("3"));
        EXPECT_EQ(platform::Attr(root, "YEAR"), QStringLiteral("2026"));
    }

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sAlbumName, name);
    EXPECT_EQ(sPageType, QString::fromLatin1(road.pageType));
    EXPECT_EQ(sFormat, QString::fromLatin1(road.format));
    EXPECT_EQ(iPages, road.pages);
    EXPECT_EQ(main.PagesShown(), road.pages);
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// Chooses option `index` of a step's group and presses Next.
template <class Step>
std::function<void()> Choose(int index) {
    // The parameters of the suites are built when the tests are registered, before a fixture
    // exists. Step::Instance() therefore stands inside the lambda, so the form is not touched
    // until the wizard shows it.
    return [index] {
        Step::Instance().optNewFormat(index).SetValue(true);
        Step::Instance().cmdNext->SetValue(true);
    };
}
// Separate from Choose because this step names its group optOrientation. Index 1 gives the upright
// poster and 2 the place mat.
std::function<void()> Poster(int index) {
    return [index] {
        frmNew2POSTER::Instance().optOrientation(index).SetValue(true);
        frmNew2POSTER::Instance().cmdNext->SetValue(true);
    };
}
// The material picks the form, the shape picks one of its size lists, and the size is the text of
// a row in that list: "120x90cm" with material 0 ends as "PT120X90". The captured pointer stays
// valid because the sizes are string literals.
std::function<void()> WallArt(int material, int shape, const char* size) {
    return [=] {
        frmNew2WallArt& s = frmNew2WallArt::For(material);
        s.cmbSize(shape).SetText(QString::fromLatin1(size));
        s.cmdNext->SetValue(true);
    };
}

// The option index alone tells these four apart, as they share the type and the second step. Three
// go on to the month step, and the birthday calendar does not.
INSTANTIATE_TEST_SUITE_P(
    Calendars, WizardProductPathTest,
    ::testing::Values(ProductRoad{"Desk", 9, "frmNew2KAL", Choose<frmNew2KAL>(0), "frmNew3KAL", "KALBUR", "A5", 13},
                      ProductRoad{"Birthdays", 9, "frmNew2KAL", Choose<frmNew2KAL>(1), nullptr, "KAL", "A5", 24},
                      ProductRoad{"Wall", 9, "frmNew2KAL", Choose<frmNew2KAL>(2), "frmNew3KAL", "KALP", "A4P", 13},
                      ProductRoad{"Big wall", 9, "frmNew2KAL", Choose<frmNew2KAL>(3), "frmNew3KAL", "KALA3P", "A3P", 13}));
// Each material has its own type on the first step, 3 to 6, and its own form after it. Paper is
// the one here with a further step, frmNew3PT.
INSTANTIATE_TEST_SUITE_P(
    WallArt, WizardProductPathTest,
    ::testing::Values(ProductRoad{"Paper", 3, "frmNew2PT", WallArt(0, 1, "120x90cm"), "frmNew3PT", "PT120X90", "PT120X90", 1},
                      ProductRoad{"Canvas", 4, "frmNew2CV", WallArt(1, 0, "100x100cm"), nullptr, "CV100X100", "CV100X100", 1},
                      ProductRoad{"Metal", 5, "frmNew2DB", WallArt(2, 3, "200x100cm"), nullptr, "DB200X100", "DB200X100", 1},
                      ProductRoad{"Glass", 6, "frmNew2PX", WallArt(3, 4, "150x50cm"), nullptr, "PX150X50", "PX150X50", 1}));
// The place mat is no product type of its own on the first step: it is type 2 like the poster and
// is told apart by the option in frmNew2POSTER.
INSTANTIATE_TEST_SUITE_P(
    PostersAndPlaceMats, WizardProductPathTest,
    ::testing::Values(ProductRoad{"Poster", 2, "frmNew2POSTER", Poster(1), nullptr, "POSTERP", "POSTERP", 1},
                      ProductRoad{"Table", 2, "frmNew2POSTER", Poster(2), nullptr, "PLACE", "PLACE", 1}));

} // namespace

namespace {

TEST_F(WizardPathTest, ANewThemedPhotoBookOpensInTheEditorWithItsThemesLayouts) {
    // A theme installed in the program folder: a drawn layout, one of its own for the A3 variant with
    // its thumbnail, and one of another variant.
    QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Sea/A3T"));
    // Written before the program starts. For an A4 book the "Sea_A3" variant counts, so of the
    // three entries the drawn style "a" and the layout "wave" remain and "square" drops out. That
    // is the count of 2 expected below.
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")),
              R"(<LAYOUTS EN="Seaside" DE="Am Meer"><STYLE NAME="a"><PICTURE LEFT="0" TOP="0" WIDTH="3000" HEIGHT="3000"/></STYLE>)"
              R"(<LAYOUT THEME="Sea_A3" NAME="wave"/><LAYOUT THEME="Sea_Square" NAME="square"/></LAYOUTS>)");
    // The file number follows the place in the list: "a" is the first layout and "wave" the
    // second, so its thumbnail is 02. Both rows read 0, 0, 1, 1: red on the left half, blue on the
    // right.
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/A3T/02.gif")),
              testsupport::IndexedGif(4, 2, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, {0, 0, 1, 1, 0, 0, 1, 1}, false));
    QString themeCaption;
    const QStringList answered = makeThroughTheWizard(QStringLiteral("Seaside"), 1, {
        {QStringLiteral("frmNew2A"), [] {
             frmNew2A::Instance().optNewFormat(3).SetValue(true); // A4
             frmNew2A::Instance().cmdNext->SetValue(true);
         }},
        {QStringLiteral("frmNew3A"), [] {
             frmNew3A::Instance().optNewFinish(1).SetValue(true);
             frmNew3A::Instance().cmdNext->SetValue(true);
         }},
        {QStringLiteral("frmNew4A"), [] {
             frmNew4A::Instance().cmbPages->SetText(QStringLiteral("20"));
             frmNew4A::Instance().cmdNext->SetValue(true);
         }},
        {QStringLiteral("frmTheme"), [&] {
             frmTheme& t = frmTheme::Instance();
             // Option 1 is the first installed theme. The caption is kept for a check after the
             // road; "Seaside" is the EN name in the file, as the program runs in English here.
             themeCaption = t.optNewLayout(1).Caption();
             t.optNewLayout(1).SetValue(true);
             t.cmdNext->SetValue(true);
         }},
    });
    ASSERT_GE(answered.size(), 6) << answered.join(u' ').toStdString();
    EXPECT_EQ(answered.mid(0, 6), (QStringList{"frmWizard", "frmNew1", "frmNew2A", "frmNew3A", "frmNew4A", "frmTheme"}));
    EXPECT_EQ(themeCaption, QStringLiteral("Seaside"));

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, QStringLiteral("Seaside"));
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("20A4"));
    EXPECT_EQ(platform::Attr(root, "THEME"), QStringLiteral("Sea_A3"));

    frmVendaro& main = frmVendaro::Instance();
    EXPECT_EQ(sAlbumName, QStringLiteral("Seaside"));
    EXPECT_TRUE(bTheme);
    EXPECT_EQ(sTheme, QStringLiteral("Sea_A3"));
    // The theme's layouts, the other variant's left out, and the theme layout's thumbnail on its button.
    EXPECT_EQ(iStyleCount, 2);
    // An ASSERT, because the next lines read the picture of this button.
    ASSERT_TRUE(main.optStyle.Exists(2));
    // The 4 x 2 thumbnail scaled into the 135 pixels wide miniature, 6 right and 7 down of the
    // button's corner (2 of them the button's own): red on its left, blue on its right.
    const QImage thumbnail = main.optStyle(2).Picture();
    ASSERT_GE(thumbnail.width(), 4 + 135);
    // The corner is at 6 - 2 = 4 and 7 - 2 = 5. The colours meet near 67 of the 135 pixels, so 10
    // lies well in the red and 125 well in the blue, away from the blurred middle. The scaled
    // height is about 67, so row 30 is inside.
    EXPECT_EQ(thumbnail.pixel(4 + 10, 5 + 30), qRgb(255, 0, 0));
    EXPECT_EQ(thumbnail.pixel(4 + 125, 5 + 30), qRgb(0, 0, 255));
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace

namespace {

TEST_F(WizardPathTest, ANewCardWithAShippedThemeOpensInTheEditorWithTheThemesLayoutsAndThumbnails) {
    // The themes as the build ships them.
    ASSERT_TRUE(mainwindowtest::CopyTree(QStringLiteral(DATA_FOLDER_DIR "/Foregrounds"), dir.filePath(QStringLiteral("Foregrounds"))));
    QStringList rows;
    const QStringList answered = makeThroughTheWizard(QStringLiteral("Greetings"), 7, {
        {QStringLiteral("frmNew2CRD"), [] {
             frmNew2CRD& s = frmNew2CRD::Instance();
             const auto types = wizard::cards::CardTypes();
             // The option index is looked up by the card's code, so a change in the order of
             // CardTypes() does not make the test choose another card.
             for (int i = 0; i < int(types.size()); ++i)
                 if (QLatin1String(types[i].code) == u"CRD7") s.optNewFormat(i).SetValue(true);
             s.cmdNext->SetValue(true);
         }},
        {QStringLiteral("frmTheme"), [&] {
             frmTheme& t = frmTheme::Instance();
             // Row 0 is left out, as it is not one of the installed themes. The captions are
             // gathered before Next is pressed, and their order is part of the check: option 2 has
             // to be "Harbour".
             for (int k = 1; k < t.optNewLayout.Count(); ++k) rows << t.optNewLayout(k).Caption();
             t.optNewLayout(2).SetValue(true);
             t.cmdNext->SetValue(true);
         }},
    });
    EXPECT_TRUE(answered.contains(QStringLiteral("frmTheme"))) << answered.join(u' ').toStdString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Confetti"), QStringLiteral("Harbour")}));

    platform::XmlDocument album;
    const pugi::xml_node root = savedAlbum(album, QStringLiteral("Greetings"));
    EXPECT_EQ(platform::Attr(root, "PAGETYPE"), QStringLiteral("CRD7"));
    // The stored name joins the theme with the card's code, so the same theme has its own set of
    // layouts for each kind of card.
    EXPECT_EQ(platform::Attr(root, "THEME"), QStringLiteral("Harbour_CRD7"));
    frmVendaro& main = frmVendaro::Instance();
    EXPECT_TRUE(bTheme);
    EXPECT_EQ(iStyleCount, 4) << "the card's own four layouts of the theme";
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(main.optStyle.Exists(i)) << i;
        EXPECT_FALSE(main.optStyle(i).Picture().isNull()) << i;
    }
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

// A desk calendar made while another album is shown on its page tab, given a look for all pages in
// the background step that follows: its title page shows on the overview as its new bitmap has it,
// not the look drawn over it as for a page being edited. (The pattern "Dots" showed
// it first; every look takes the same road.)
TEST_F(WizardPathTest, ANewDeskCalendarsTitlePageShowsTheLookForAllPagesAsItsBitmap) {
    wizard::SetToday(QDate(2026, 3, 15));
    const Steps desk = {{"frmNew2KAL", Choose<frmNew2KAL>(0)}, {"frmNew3KAL", [] { frmNew3KAL::Instance().cmdNext->SetValue(true); }}};
    makeThroughTheWizard(QStringLiteral("First"), 9, desk);
    frmVendaro& main = frmVendaro::Instance();
    ASSERT_EQ(sAlbumName, QStringLiteral("First"));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    // The starting point this test depends on: a page has to be open for editing when the second
    // album is made. From the overview the road would be a different one.
    ASSERT_TRUE(main.bPageShown);

    // A copy with one more step, so the second calendar is made exactly like the first apart from
    // its background.
    Steps withLook = desk;
    withLook["frmBackground"] = [] {
        frmBackground& d = frmBackground::Instance();
        // The colour has red in its low byte: FF red, C0 green, 40 blue. The album stores it the
        // other way round as "FFC040", and qRgb takes the parts in that same order further down.
        d.cmdPaperColor->SetBackColor(0x40C0FF); // orange, red in the low byte
        d.optBackground[1]->SetValue(true);
        d.cmdOK->Press();
    };
    // Answered by hand here, because both helpers call load(), which starts the program. This
    // album has to be made in the running window, through the New command, while the first one is
    // still open.
    testsupport::AnswerModal([&](platform::Form& f) {
        if (&f == &frmWizard::Instance()) {
            frmWizard::Instance().optWizard(0).SetValue(true);
            frmWizard::Instance().cmdOK->SetValue(true);
        } else if (&f == &frmNew1::Instance()) {
            frmNew1::Instance().txtName->SetText(QStringLiteral("Second"));
            frmNew1::Instance().optNewType(9).SetValue(true);
            frmNew1::Instance().cmdNext->SetValue(true);
        } else if (const auto it = withLook.find(f.Name()); it != withLook.end()) {
            it->second();
        }
        // A step may already have closed or unloaded its own window, so only one that is still
        // loaded and visible is hidden.
        if (f.IsLoaded() && f.Visible()) f.Hide();
    });
    main.Menu(QStringLiteral("mnuNew"))->Click();
    testsupport::AnswerModal({});
    ASSERT_EQ(sAlbumName, QStringLiteral("Second"));
    // Pages count from 1 and ChildAt from 0, hence nr - 1. Two pages are looked at, which shows
    // that the look went to more than the title page.
    for (int nr = 1; nr <= 2; ++nr)
        ASSERT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), nr - 1), "PAPERCOLOR"), QStringLiteral("FFC040")) << nr;
    // frmPage(1) is read below as the small picture of the title page, and that holds in the
    // overview.
    ASSERT_EQ(main.ShownView(), View::Overview);

    const QImage bitmap(platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + PageBitmapFile(1)));
    ASSERT_FALSE(bitmap.isNull());
    // Both images are brought to RGB32 before they are compared, so a difference in pixel format
    // alone does not make them unequal. The size is compared first, as a separate failure that is
    // easier to read.
    const QImage shown = main.frmPage(1).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), bitmap.size());
    EXPECT_TRUE(shown == bitmap.convertToFormat(QImage::Format_RGB32)) << "the title page shows its bitmap";
    // The bitmap holds the look.
    int paper = 0;
    // Equal images would also pass if the look were missing from both. So the pixels in exactly
    // the chosen colour are counted, and they have to fill more than a quarter of the page.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == qRgb(0xFF, 0xC0, 0x40)) ++paper;
    EXPECT_GT(paper, bitmap.width() * bitmap.height() / 4);
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace
