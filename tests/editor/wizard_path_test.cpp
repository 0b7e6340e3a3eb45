// The new user's main road, end to end: the start dialog's new album, the wizard's steps for a photo
// book (name, A4, hard cover, 20 sheets), and the new album open in the editor.
#include "editor/frm_vendaro.h"
#include "main_window_fixture.h"

#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "library/frm_wizard.h"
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
        for (const char* section : {"[frmNew1]", "[frmNew2A]", "[frmNew3A]", "[frmNew4A]"}) {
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

TEST_F(WizardPathTest, ANewA4HardCoverPhotoBookOf20SheetsOpensInTheEditor) {
    QStringList answered;
    testsupport::AnswerModal([&](platform::Form& f) {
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

} // namespace
