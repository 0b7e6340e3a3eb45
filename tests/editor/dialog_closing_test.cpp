// Closing the dialogs the main window opens: every dialog with a Cancel button closes on Escape as
// its Cancel does, and the About box closes on a click, Escape or its button.
#include "browser_photo.h"
#include "main_window_fixture.h"
#include "support/mouse_drag.h"

#include "ui/frm_about.h"
#include "document/pages.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/ui/menu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

using namespace modGlobal;

// Escape as the keyboard gives it: to the window's focused control, or to the window itself.
void PressEscape(platform::Form& f) {
    QWidget* to = f.widget()->focusWidget() ? f.widget()->focusWidget() : f.widget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    if (f.widget()) QCoreApplication::sendEvent(f.widget()->focusWidget() ? f.widget()->focusWidget() : f.widget(), &release);
}

class DialogClosingTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The product pictures of the new-album steps, as the program folder has them.
        QDir().mkpath(dir.filePath(QStringLiteral("Images")));
        for (const QString& picture : QDir(QStringLiteral(RESOURCES_DIR "/Images")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RESOURCES_DIR "/Images/") + picture, dir.filePath(QStringLiteral("Images/") + picture));
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : platform::Form::LoadedForms())
            if (f != &frmVendaro::Instance()) f->Unload();
        MainWindowTest::TearDown();
    }

    // Runs the main window's menu item; `answer` gets the modal window named `dialog` while it is
    // on the screen, every other one is hidden. Returns whether that window was still shown after
    // the answer (it is hidden then, so that no test waits on it).
    struct Outcome {
        QStringList shown;
        bool stayed = false;
    };
    Outcome runMenu(frmVendaro& main, const QString& item, const QString& dialog, const std::function<void(platform::Form&)>& answer) {
        Outcome out;
        testsupport::AnswerModal([&](platform::Form& f) {
            out.shown << f.Name();
            if (f.Name() == dialog) {
                answer(f);
                out.stayed = f.Visible();
            }
            if (f.Visible()) f.Hide();
        });
        platform::MenuItem* menu = main.Menu(item);
        if (!menu) ADD_FAILURE() << "no menu item " << item.toStdString();
        else menu->Trigger();
        testsupport::AnswerModal({});
        return out;
    }
};

TEST_F(DialogClosingTest, EscapeClosesEveryDialogWithACancelButtonAsCancelDoes) {
    const struct {
        const char* menu;
        const char* dialog;
        bool keepsAlbum; // the album stays open and unchanged, as Cancel leaves it
    } rows[] = {
        {"mnuCopyPages", "frmCopyPages", true},
        {"mnuChangePages", "frmPages", true},
        {"mnuChangeBackgrounds", "frmBackground", true},
        {"mnuChangeBorders", "frmBorder", true},
        {"mnuChangeBordersTxt", "frmBorderTxt", true},
        {"mnuChangeCover", "frmCover", true},
        {"mnuChangeBinding", "frmBinding", true},
        {"mnuStandardStyle", "frmStyleStandard", true},
        {"mnuCrtStyle", "frmCreateStyle", true},
        {"mnuSettings", "frmSettings", true},
        {"mnuSubOrder(0)", "frmOrderInternet", true},
        {"mnuSubOrder(1)", "frmOrderCD", true},
        {"mnuWizard", "frmWizard", false},
        {"mnuNew", "frmNew1", false},
    };
    frmVendaro& main = loadSized();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.menu);
        ASSERT_TRUE(open(QStringLiteral("Keys"), writeAlbum(QStringLiteral("Keys"), QStringLiteral("24A4"), QStringLiteral("W"), 8)));
        bSaved = true;
        const QString album = domAlbum.xml();

        const Outcome out = runMenu(main, QString::fromLatin1(row.menu), QString::fromLatin1(row.dialog), PressEscape);

        EXPECT_TRUE(out.shown.contains(QString::fromLatin1(row.dialog))) << out.shown.join(u' ').toStdString();
        EXPECT_FALSE(out.stayed) << row.dialog << " closes on Escape";
        if (row.keepsAlbum) {
            EXPECT_EQ(domAlbum.xml(), album) << "nothing changed";
            EXPECT_TRUE(bSaved);
        }
        for (platform::Form* f : platform::Form::LoadedForms())
            if (f != &frmVendaro::Instance() && f->Name() != u"frmAbout") f->Unload();
        for (const startuptest::Reported& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
        errors.clear();
    }
}

// The picture editor is not modal: Escape in it leaves the frame the picture was dropped on as its
// Cancel does, without the picture.
TEST_F(DialogClosingTest, EscapeInThePictureEditorCancelsThePlacementOfADroppedPicture) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    frmVendaro& main = openPageView(QStringLiteral("Drop"),
                                    "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    ASSERT_TRUE(browserphoto::ShowSeaPhoto(main, data));
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    bSaved = true;
    const QString album = domAlbum.xml();

    dragtest::dragTo(*main.IkThumb1, main.frmPicPage(1));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible()) << "the drop opens the picture editor";
    PressEscape(editor);

    EXPECT_FALSE(editor.IsLoaded()) << "Escape closes the editor";
    EXPECT_EQ(domAlbum.xml(), album) << "the frame stays empty";
    EXPECT_TRUE(bSaved);
    arrPic.clear();
    sDataFolder.clear();
    EXPECT_TRUE(errors.empty());
}

// Help > About: a modal window without a close box to rely on closes on the user's first click, on
// Escape and on its OK button.
TEST_F(DialogClosingTest, TheAboutBoxClosesOnAClickEscapeOrItsButton) {
    const struct {
        const char* how;
        std::function<void(frmAbout&)> act;
    } rows[] = {
        {"click on its text", [](frmAbout& f) { dragtest::dragTo(*f.lblInfo, *f.lblInfo); }},
        {"click on its logo", [](frmAbout& f) { dragtest::dragTo(*f.imgLogo, *f.imgLogo); }},
        {"click beside its controls",
         [](frmAbout& f) {
             QWidget* client = f.ClientWidget();
             const QPoint corner = client->mapToGlobal(QPoint(2, 2));
             dragtest::send(client, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
             dragtest::send(client, QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
         }},
        {"Escape", [](frmAbout& f) { PressEscape(f); }},
        {"its button", [](frmAbout& f) { dragtest::dragTo(*f.cmdOK, *f.cmdOK); }},
    };
    frmVendaro& main = loadSized();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        bool button = false;
        const Outcome out = runMenu(main, QStringLiteral("mnuAbout"), QStringLiteral("frmAbout"), [&](platform::Form& f) {
            auto& about = static_cast<frmAbout&>(f);
            // The button lies whole inside the window, below the texts.
            button = about.cmdOK && about.cmdOK->Visible() &&
                     about.ClientWidget()->rect().contains(about.cmdOK->widget()->geometry()) &&
                     about.cmdOK->Top() >= about.lblVersion->Top() + about.lblVersion->Height();
            row.act(about);
        });
        EXPECT_EQ(out.shown, QStringList{QStringLiteral("frmAbout")});
        EXPECT_TRUE(button);
        EXPECT_FALSE(out.stayed) << "closes on " << row.how;
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
