// The new user's main road, end to end: the start dialog's new album, the wizard's steps for a photo
// book (name, A4, hard cover, 20 sheets), the new album open in the editor, and its order over the
// internet to a real upload server with TLS on loopback.
#include "editor/frm_vendaro.h"
#include "main_window_fixture.h"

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
#include "platform/ui/menu.h"
#include "support/local_ftps_server.h"
#include "support/local_http_server.h"
#include "support/recording_dialogs.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "wizard/frm_new1.h"
#include "wizard/frm_new2a.h"
#include "wizard/frm_new3a.h"
#include "wizard/frm_new4a.h"
#include "wizard/frm_new4a_n.h"
#include "wizard/wizard_state.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace modGlobal;

class WizardPathTest : public mainwindowtest::MainWindowTest {
protected:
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
        for (const char* section : {"[frmNew1]", "[frmNew2A]", "[frmNew3A]", "[frmNew4A]", "[frmOrderInternet]", "[frmProgressFTP]"}) {
            const qsizetype from = all.indexOf(section);
            ASSERT_GE(from, 0) << section;
            const QByteArray body = all.mid(from, all.indexOf("\n[", from + 1) - from).trimmed() + "\r\n";
            const qsizetype at = text.indexOf(QByteArray(section) + "\r\n");
            if (at >= 0) text.replace(at, text.indexOf("\r\n[", at + 1) + 2 - at, body);
            else text = body + "\r\n" + text; // the first section of a name is the one read
        }
        writeTextFile(text);
        QDir(dir.path()).mkpath(QStringLiteral("Images"));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmNew4A::Instance(), &frmNew4A_N::Instance(),
                                                                          &frmNew3A::Instance(), &frmNew2A::Instance(),
                                                                          &frmNew1::Instance(), &frmWizard::Instance()})
            f->Unload();
        MainWindowTest::TearDown();
    }
};

// Answers the start dialog and the wizard's steps as a person making an A4 hard-cover book of 20
// sheets named "Summer 2026" would; records the windows answered.
void AnswerTheWizard(QStringList& answered) {
    testsupport::AnswerModal([&answered](platform::Form& f) {
        const QString name = f.Name();
        answered << name;
        if (&f == &frmWizard::Instance()) {
            frmWizard& w = frmWizard::Instance();
            w.optWizard(0).SetValue(true);
            w.cmdOK->SetValue(true);
        } else if (&f == &frmNew1::Instance()) {
            frmNew1& s = frmNew1::Instance();
            s.txtName->SetText(QStringLiteral("Summer 2026"));
            s.optNewType(1).SetValue(true); // photo book
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew2A::Instance()) {
            frmNew2A& s = frmNew2A::Instance();
            s.optNewFormat(3).SetValue(true); // A4
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew3A::Instance()) {
            frmNew3A& s = frmNew3A::Instance();
            EXPECT_TRUE(s.optNewFinish(1).Visible());
            s.optNewFinish(1).SetValue(true); // screw binding, hard cover
            s.cmdNext->SetValue(true);
        } else if (&f == &frmNew4A::Instance()) {
            frmNew4A& s = frmNew4A::Instance();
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
    QDir().mkpath(pictures + QStringLiteral("Day 1"));
    platform::SaveSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"), QStringLiteral("LastMap"),
                          pictures + QStringLiteral("Day 1"));
    frmVendaro& main = load();
    testsupport::AnswerModal({});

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
    EXPECT_EQ(platform::Attr(root, "LASTMAP"), QString(pictures + QStringLiteral("Day 1")).replace(u'/', u'\\')) << "the folder the browser shows";

    EXPECT_EQ(sAlbumName, QStringLiteral("Summer 2026"));
    EXPECT_EQ(iPages, 40);
    EXPECT_EQ(main.PagesShown(), 40);
    EXPECT_TRUE(main.Caption().contains(QStringLiteral("Summer 2026"))) << main.Caption().toStdString();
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
    ASSERT_EQ(sAlbumName, QStringLiteral("Summer 2026"));

    QTemporaryDir pictures, data;
    sDataFolder = data.path() + u'/';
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
        pugi::xml_node p = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(page).constData());
        ASSERT_TRUE(p);
        for (const char* left : {"300", "5000"}) {
            pugi::xml_node frame = p.append_child("PICTURE");
            for (auto [name, value] : {std::pair{"FILE", ""}, {"LEFT", left}, {"TOP", "400"}, {"WIDTH", "4000"}, {"HEIGHT", "3000"}})
                platform::SetAttr(frame, name, QString::fromLatin1(value));
        }
    }
    main.SetFolderView(pictures.path());
    main.mnuBatch1_Click();
    const QString folder = platform::NativePath(sAlbumsRoot + sAlbumName) + u'/';
    QStringList sent;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (orderrules::PictureToSend(name)) sent << name;
    ASSERT_FALSE(sent.isEmpty()) << "the batch fill put pictures into the book";

    testsupport::LocalFtpsServer server;
    ASSERT_TRUE(server.started()) << server.serverErrors().toStdString();
    testsupport::LocalHttpServer service("<REPLY>B-1234</REPLY>");
    const QString savedService = sServiceURL;
    sServiceURL = service.url(QStringLiteral("/vendaro.php"));
    sFTPServer = QStringLiteral("127.0.0.1");
    iFTPPort = server.port;
    sFTPUser = server.options.user;
    sFTPPassword = server.options.password;
    sFTPCAFile = testsupport::CertificateFile();
    iFTPTimeoutMs = 5000;
    testsupport::Dialogs().Reset();
    testsupport::AnswerModal([](platform::Form& f) {
        if (&f != &frmOrderInternet::Instance()) return f.Hide();
        frmOrderInternet& d = frmOrderInternet::Instance();
        d.txtFirst->SetText(QStringLiteral("Anna"));
        d.txtLast->SetText(QStringLiteral("Berg"));
        d.txtMail->SetText(QStringLiteral("Anna@Example.org"));
        d.cmdOK->SetValue(true);
    });
    main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click();
    testsupport::AnswerModal({});
    sServiceURL = savedService;
    sFTPServer.clear();
    sFTPCAFile.clear();
    iFTPTimeoutMs = 15000;
    sDataFolder.clear();

    const QStringList stamps = QDir(server.root() + QStringLiteral("/anna@example.org")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(stamps.size(), 1);
    const QString order = server.root() + QStringLiteral("/anna@example.org/") + stamps[0];
    EXPECT_EQ(QDir(order).entryList(QDir::Files, QDir::Name), sent);
    for (const QString& name : sent)
        EXPECT_TRUE(platform::ReadFileBytes(platform::StoredPath(order + u'/' + name)) ==
                    platform::ReadFileBytes(platform::StoredPath(folder + name))) << name.toStdString();
    // The document as sent is the one the save after the order keeps as its backup.
    const QString document = folder + sAlbumName + QStringLiteral(".aml");
    EXPECT_TRUE(platform::ReadFileBytes(platform::StoredPath(order + QStringLiteral(".aml"))) ==
                platform::ReadFileBytes(platform::StoredPath(document + QStringLiteral(".bak"))));
    EXPECT_EQ(service.targets.size(), 1);
    platform::XmlDocument album;
    ASSERT_TRUE(album.Load(document));
    EXPECT_EQ(platform::Attr(album.documentElement(), "ORDER"), QStringLiteral("B-1234"));
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("B-1234"));
    // The empty-page question of the Order command (answered Yes), then the order's outcome.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 2);
    EXPECT_TRUE(testsupport::Dialogs().shown.back().prompt.endsWith(QStringLiteral("B-1234")));
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace
