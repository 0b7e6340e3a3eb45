// The splash window's start-up, the About box and the progress window.
#include "support/modal_windows.h"
#include "app/startup_fixture.h"

#include "ui/frm_progress.h"
#include "app/fonts.h"
#include "app/loaded_texts.h"
#include "platform/ui/twips.h"
#include "app/renamed_font.h"

#include <QTimer>

namespace {

using namespace modGlobal;
using namespace startuptest;
using testsupport::LocalHttpServer;

class FrmAboutTest : public StartupTest {};

TEST_F(FrmAboutTest, TheStartUpLoadsTextsAndEditionAndSetsTheStartValuesLeavingTheFontsToTheirFirstUse) {
    // The font check further down needs a font with a known name, so the test is skipped on a
    // machine that has none to copy.
    if (!testsupport::InstallFontAs(QStringLiteral("Ransom"))) GTEST_SKIP() << "no font to install a copy of";
    // Declared before the start-up and kept to the end of the test, so that every request made
    // meanwhile finds the local server.
    LocalHttpServer service("<REPLY TYPE=\"OK\"/>");
    useService(service);

    frmAbout& f = runStartup();

    EXPECT_EQ(sLanguage, QStringLiteral("en"));
    EXPECT_EQ(sPartner, QStringLiteral("Brenzo"));
    EXPECT_EQ(sBrandName, QStringLiteral("Vendaro"));
    EXPECT_EQ(sAlbumsFolderName, QStringLiteral("My Vendaros"));
    EXPECT_EQ(sPage, QStringLiteral("Page"));
    EXPECT_EQ(arrMonth[2][1], QStringLiteral("January"));
    EXPECT_EQ(fScale, 1.0f);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(sDefaultBackground, QStringLiteral("White"));
    // The font list is not searched on the way to the start dialog; its first use finds the font.
    EXPECT_TRUE(arrFonts.empty());
    EnsureFontList();
    // The first check found the list empty, so the name can only have come from the EnsureFontList
    // call just before.
    EXPECT_NE(std::find(arrFonts.begin(), arrFonts.end(), QStringLiteral("Ransom")), arrFonts.end());
    EXPECT_FALSE(f.imgLogo->Picture().isNull());
    // The splash: shown, with the start-up caption; the pointer is back to normal at the end.
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Welcome to Vendaro - Loading..."));
    EXPECT_EQ(f.MousePointer(), platform::vbDefault);
    EXPECT_TRUE(errors.empty());
}

// Runs a whole start-up per edition and compares both the loaded text variables and the labels
// that show them. The last row spells the partner in lower case: the match is case-sensitive, so
// no edition is found and the brand and address stay empty.
TEST_F(FrmAboutTest, AboutTextsPerEdition) {
    const struct {
        const char* partner;
        const char* brand;
        const char* infoFirstLine;
        const char* supportMail;
        bool iconFile;
    } cases[] = {
        {"Brenzo", "Vendaro", "", "support@vendaro.example", false},
        {"Orlanza", "Wandoria", "Powered by Vendaro.", "support@wandoria.example", false},
        {"nNimbara", "Nimbara Fotoalbum", "Powered by Vendaro.", "support@nimbara.example", true},
        // No edition: empty places where the edition's values would stand.
        {"brenzo", "", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        // Texts and edition values are globals. Without both resets a value left by the previous
        // row could satisfy this row's checks.
        ResetLoadedTexts();
        ResetEdition();
        writeTextFile(TextFile(QString::fromLatin1(c.partner)));

        frmAbout& f = runStartup();

        const QString brand = QString::fromUtf8(c.brand);
        // The edition's line comes first and is followed by a line break even when it is empty.
        // The first row thus expects a text that begins with a line break, the second one that
        // begins with "Powered by Vendaro.".
        const QString info = QString::fromUtf8(c.infoFirstLine) + QStringLiteral("\r\nWrite to us at ") +
                             QString::fromLatin1(c.supportMail) + QStringLiteral(".\r\nThank you.");
        EXPECT_EQ(sAbout_lblInfo_Caption2, info);
        EXPECT_EQ(f.lblInfo->Caption(), info);
        EXPECT_EQ(sAbout_lblVersion_Caption, QStringLiteral("Version 3.7v"));
        EXPECT_EQ(f.lblVersion->Caption(), QStringLiteral("Version 3.7v"));
        EXPECT_EQ(sAbout_Me_Caption1a, QStringLiteral("Welcome to ") + brand + QStringLiteral(" - Loading..."));
        EXPECT_EQ(sAbout_Me_Caption2, QStringLiteral("About ") + brand);
        EXPECT_EQ(f.Caption(), sAbout_Me_Caption1a);
        // In the rows with false the window keeps no icon of its own; the others, the unmatched
        // partner included, take it from the icon file.
        EXPECT_EQ(!f.widget()->windowIcon().isNull(), c.iconFile);
        // The window is a single instance. Unloading it makes the next row run the load handler
        // again instead of finding the window already loaded.
        frmAbout::Instance().Unload();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmAboutTest, ALaterLoadOnlyPutsTheLogoInAndTheAboutBoxShowsTheStartUpsTexts) {
    // Lives for the whole test, because the About box is shown modally further down.
    testsupport::LetModalRun modalLoop;
    runStartup();
    // With the flag off, the next load is an ordinary one. It is cleared before the window is
    // unloaded and loaded again through Get.
    bStarting = false;
    frmAbout::Instance().Unload();

    // What a second start-up would change.
    writeTextFile(TextFile(QStringLiteral("Orlanza")));
    // Two traces of a repeated start-up: reading the changed text file would turn sPartner into
    // the other edition and fill sPage again. Both are checked after the load.
    sPage.clear();

    frmAbout& f = frmAbout::Get();
    EXPECT_FALSE(f.imgLogo->Picture().isNull());
    // The label is still empty after loading; its text is put in when the box is shown, which the
    // values captured below confirm.
    EXPECT_TRUE(f.lblInfo->Caption().isEmpty());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(sPartner, QStringLiteral("Brenzo"));
    EXPECT_TRUE(sPage.isEmpty());

    // The Help menu's About command: modal, with the About caption and the normal pointer.
    QString caption, info;
    int pointer = -1;
    QTimer safety; // fails the test instead of hanging it
    safety.setSingleShot(true);
    // Unloading the window here ends the modal loop, so Show returns and the test reports a
    // failure instead of blocking the run.
    QObject::connect(&safety, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the modal loop did not end";
        if (f.IsLoaded()) f.Unload();
    });
    safety.start(5000);
    // Show does not return until the window is gone, so the values are read from inside its loop.
    // A zero timer fires as soon as that loop handles events; it has to be queued before Show.
    QTimer::singleShot(0, [&] {
        caption = f.Caption();
        info = f.lblInfo->Caption();
        pointer = f.MousePointer();
        f.widget()->close(); // the close box unloads the window, before the window system activated it
    });
    f.Show(platform::vbModal);
    // Compared only now, from the copies, because the window and its labels are already unloaded
    // at this point.
    EXPECT_EQ(caption, QStringLiteral("About Vendaro"));
    EXPECT_EQ(info, sAbout_lblInfo_Caption2);
    EXPECT_EQ(pointer, platform::vbDefault);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmAboutTest, MissingLogoAndIconAreReportedAndTheStartUpGoesOn) {
    writeTextFile(TextFile(QStringLiteral("Velmora")));
    // Removed before the start-up, so that both loads fail: the logo in the load handler, the icon
    // later when the window is activated. The two errors are expected in that order.
    QFile::remove(dir.filePath(QStringLiteral("Logo.bmp")));
    QFile::remove(dir.filePath(QStringLiteral("icon32.ico")));

    frmAbout& f = runStartup();

    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].number, platform::errFileNotFound);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmAbout:Form_Load"));
    EXPECT_EQ(errors[1].number, platform::errFileNotFound);
    EXPECT_EQ(errors[1].location, QStringLiteral("frmAbout:Form_Activate"));
    EXPECT_TRUE(f.imgLogo->Picture().isNull());
    EXPECT_TRUE(f.widget()->windowIcon().isNull());
    // Brand and page text are still set, so neither failure cut the start-up short.
    EXPECT_EQ(sBrandName, QStringLiteral("Velmora Fotoboek"));
    EXPECT_EQ(sPage, QStringLiteral("Page"));
}

TEST_F(FrmAboutTest, WindowAndWorkSurfaces) {
    // Loads the window without running the start-up, as only its design is checked here.
    frmAbout& f = frmAbout::Get();
    // 465 x 144 pixels at 15 twips per pixel.
    EXPECT_DOUBLE_EQ(f.ClientWidthTwips(), 6975);
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 2160);
    EXPECT_EQ(f.BorderStyle(), platform::vbFixedSingle);
    EXPECT_EQ(f.BackColor(), 0xFFFFFF);
    EXPECT_TRUE(f.AutoRedraw());
    EXPECT_TRUE(f.imgLogo->Stretch());
    EXPECT_EQ(f.lblVersion->Alignment(), platform::vbRightJustify);
    EXPECT_EQ(f.lblInfo->BackStyle(), platform::vbTransparent);

    // Every surface hidden; the buffers take the size of what is loaded into them.
    std::vector<platform::PictureBox*> buffers = {f.picLoadBG, f.picLoadTmpBG, f.Picture1, f.Picture2};
    for (auto* array : {&f.picBG, &f.picThumbBG, &f.picTmpBG, &f.picThumbTmpBG}) {
        ASSERT_EQ(array->Indices(), (std::vector<int>{0, 1}));
        buffers.push_back(&(*array)[0]);
        buffers.push_back(&(*array)[1]);
    }
    for (platform::PictureBox* b : buffers) {
        SCOPED_TRACE(b->Name().toStdString());
        EXPECT_FALSE(b->Visible());
        EXPECT_TRUE(b->AutoSize());
        // Picture2 is the one buffer that does not keep its drawing; the other eleven do.
        EXPECT_EQ(b->AutoRedraw(), b != f.Picture2);
    }
    EXPECT_FALSE(f.picWhite->Visible());
    EXPECT_EQ(f.picWhite->BackColor(), 0xFFFFFF);
    EXPECT_EQ(f.picWhite->ScaleMode(), platform::vbPixels);
    EXPECT_TRUE(f.picWhite->AutoRedraw());
    EXPECT_EQ(f.picText->ScaleMode(), platform::vbPixels);
    for (platform::Image* image : {f.imgPattern, f.imgPage, f.fpicCut}) EXPECT_FALSE(image->Visible());
    for (platform::RichTextBox* box : {f.RotatedRTB, f.RealSizeRTB}) {
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->Visible());
    }
    for (platform::ImageList* list : {f.imlButtons_n, f.imlButtons_d, f.imlButtons_h, f.iml_n, f.iml_h, f.imlDragIcons})
        EXPECT_NE(list, nullptr);
    // Compares addresses: the window hands out the same transfer object as the global function,
    // not a second one.
    EXPECT_EQ(&f.Inet1(), &modGlobal::Inet1());

    // A picture loaded into a buffer sizes it to the picture, with no border around it.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    f.picLoadBG->SetPicture(picture);
    // The control's width is in twips: 40 pixels are 600 twips at 15 twips per pixel. A border
    // would make it larger.
    EXPECT_DOUBLE_EQ(f.picLoadBG->Width(), 40 * platform::TwipsPerPixelX());

    // The surfaces and the socket go with the window.
    ASSERT_NE(f.Winsock1, nullptr);
    f.Unload();
    // Unloading resets the control pointers to null, so a caller must not keep using a pointer
    // copied from the window before that.
    EXPECT_EQ(f.picLoadBG, nullptr);
    EXPECT_EQ(f.Winsock1, nullptr);
}

TEST_F(FrmAboutTest, TheProgressWindowTakesItsCaptionAndIcon) {
    // Set before Get, because the window reads its caption and edition while it loads.
    sProgress_Me_Caption = QStringLiteral("Opening Album");
    sPartner = QStringLiteral("Velmora");
    frmProgress& p = frmProgress::Get();
    EXPECT_EQ(p.Caption(), QStringLiteral("Opening Album"));
    EXPECT_FALSE(p.widget()->windowIcon().isNull());
    EXPECT_EQ(p.BorderStyle(), platform::vbFixedSingle);
    EXPECT_EQ(p.lblProgress->Alignment(), platform::vbRightJustify);
    EXPECT_DOUBLE_EQ(p.PB1->TopTwips(), 480);
    // The album builder's use: label, maximum, one step per page.
    p.lblProgress->SetCaption(QStringLiteral("Loading pages..."));
    p.PB1->SetMax(24);
    p.PB1->SetValue(24);
    EXPECT_EQ(p.PB1->Value(), 24);
    p.Unload();

    // A missing icon is reported and the caption still set.
    QFile::remove(dir.filePath(QStringLiteral("icon32.ico")));
    frmProgress& again = frmProgress::Get();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmProgress:Form_Load"));
    // The caption is there although the icon failed, so the error does not leave the window
    // without a title.
    EXPECT_EQ(again.Caption(), QStringLiteral("Opening Album"));
    again.Unload();
}

} // namespace
