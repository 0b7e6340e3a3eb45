// The background dialog against a recording main window whose panes list their folders: the layout
// it opens in, the look it preselects, what OK writes onto which pages, the card's pairs, the colour
// buttons, adding and deleting own backgrounds, the move of old ones and the window's position.
#include "app/startup_fixture.h"

#include "app/edition.h"
#include "app/folders.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "dialogs/frm_background.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "imaging/image_kit.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/ui/menu.h"
#include "platform/ui/thumbnail_view.h"
#include "platform/ui_test_util.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"
#include "support/modal_windows.h"
#include "support/read_only_install.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

// Lists a folder's pictures in name order, then those of the further folders not listed yet, at
// once and without images.
class ListingMaker : public platform::ThumbnailMaker {
public:
    // The whole listing is made inside Start, so Files() is complete as soon as it returns. Names
    // come folder by folder, sorted within each, and a name already met in an earlier folder is
    // dropped whatever its letter case, so the first folder wins. The extension is put in capitals
    // and then looked up case-sensitively, so the filter must hold it in capitals: "015.JPG" and
    // "0.jpg" both match a filter containing "JPG".
    bool Start(const QString& folder, const QStringList& further, const QString&, const QString& filter, int, QSize) override {
        // A missing first folder fails before the list is cleared, so Files() keeps the previous
        // listing. A missing further folder just adds no names.
        if (!QDir(platform::NativePath(folder)).exists()) return false;
        m_files.clear();
        for (const QString& f : QStringList{folder} + further)
            for (const QString& name : QDir(platform::NativePath(f)).entryList(QDir::Files, QDir::Name))
                if (filter.contains(name.section(u'.', -1).toUpper()) && !m_files.contains(name, Qt::CaseInsensitive)) m_files << name;
        return true;
    }
    QStringList Files() const override { return m_files; }
    void Cancel() override {}
    // No work outlasts Start, so there is nothing to wait for or to cancel.
    bool Running() const override { return false; }

private:
    QStringList m_files;
};

// Sets up a four-page A4 album in the global state, a picture library and a patterns folder under
// the temporary home, and a recording main window. A test changes the globals first, then calls
// open(), drives the controls by hand and reads the result from domAlbum, domCover and iStack.
class BackgroundDialogTest : public startuptest::StartupTest {
protected:
    // Gives the dialog's panes the synchronous ListingMaker, so a test can select by number right
    // after loading. A test sets coverShown to choose which cover part the dialog is told is
    // showing.
    struct Window : testsupport::RecordingMainWindow {
        int coverShown = 0;
        void SetThumbnailMaker(platform::ThumbnailView& pane) override { pane.SetMaker(std::make_unique<ListingMaker>()); }
        int CurrentCoverPart() const override { return coverShown; }
    };

    void SetUp() override {
        StartupTest::SetUp();
        addShippedSections({"[frmBackground]"}, "sChanged=(changed)");
        SetMainWindow(&window);
        window.tabKey = QStringLiteral("tab2");
        sBrandName = QStringLiteral("Vendaro Test");
        // Settings are stored under the brand name, so it is set first. Clearing them keeps a
        // window position saved by an earlier test from moving this one's dialog.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        // The trailing slash matters: the tests append file names to this path directly.
        library = home.path() + QStringLiteral("/library/");
        QDir().mkpath(library);
        for (int p : {1, 2, 3, 4}) window.backgroundFolders[p] = library;
        sDataFolder = home.path() + QStringLiteral("/data/");
        QDir().mkpath(sDataFolder + QStringLiteral("Patterns"));
        // In name order these are 0001.jpg, Sand.jpg and White.jpg, the numbers 1 to 3 that the
        // tests pass to Select. The digits-only name stands for a background the user added, the
        // other two for the library's own.
        for (const char* name : {"White.jpg", "Sand.jpg", "0001.jpg"}) writePicture(library + QLatin1String(name), 40, 40);
        writePicture(sDataFolder + QStringLiteral("Patterns/Dots.png"), 20, 20);
        currentAlbumSpec = AlbumSpec{};
        sPageType = QStringLiteral("24A4");
        sFormat = QStringLiteral("A4");
        sCover = QStringLiteral("W");
        iPages = 4;
        iPageWidthMM = 210;
        iPageHeightMM = 297;
        iCurPage = 1;
        bAllBackgrounds = false;
        sVersoFolder.clear();
        // The pages carry no look attributes, so looks() starts out as none() five times.
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"24A4\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>")));
        // The tests compare iStack with absolute numbers, so it has to start from an empty stack.
        EmptyStack();
    }
    void TearDown() override {
        // The dialog is a shared instance and would stay loaded into the next test. It is unloaded
        // while the recording window is still registered; the window is then taken out because it
        // dies with the fixture.
        if (dialog.IsLoaded()) dialog.Unload();
        SetMainWindow(nullptr);
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        domAlbum.Clear();
        domCover.Clear();
        currentAlbumSpec = AlbumSpec{};
        bAllBackgrounds = false;
        sVersoFolder.clear();
        iCurPage = 0;
        EmptyStack();
        StartupTest::TearDown();
    }

    // A failed ASSERT leaves this helper alone, not the calling test. The file format follows from
    // the extension in the path.
    static void writePicture(const QString& path, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(platform::NativePath(path)));
    }
    // Page numbers count from 1, ChildAt from 0.
    static pugi::xml_node page(int nr) { return ChildAt(domAlbum.documentElement(), nr - 1); }
    // Loads the dialog as its opener shows it.
    frmBackground& open() {
        // The dialog reads the album and the globals while loading, so a test sets them before
        // this call. The calls recorded during loading are dropped, leaving those the test itself
        // causes.
        frmBackground& d = frmBackground::Get();
        window.calls.clear();
        return d;
    }
    // Numbers count from 1; 0 means that nothing is selected.
    static int selectedNumber(const platform::ThumbnailView& pane) {
        for (int n = 1; n <= pane.Count(); ++n)
            if (pane.Selected(n)) return n;
        return 0;
    }
    // The seven look attributes of an element ("-" for one it lacks), joined by "|".
    static QString lookOf(const pugi::xml_node& e) {
        // A missing attribute and an empty one must stay distinguishable, since OK writes the
        // unused attributes as empty. A green paper colour therefore reads "||00FF00||||", while
        // an untouched page reads "-|-|-|-|-|-|-".
        QStringList parts;
        for (const char* n : {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"})
            parts << (e.attribute(n) ? platform::Attr(e, n) : QStringLiteral("-"));
        return parts.join(u'|');
    }
    // The album default's look, then each page's.
    static QStringList looks() {
        // The default comes first, so the index in the list equals the page number.
        QStringList all{lookOf(domAlbum.documentElement())};
        for (int nr = 1; nr <= 4; ++nr) all << lookOf(page(nr));
        return all;
    }
    static QString none() { return QStringLiteral("-|-|-|-|-|-|-"); }

    Window window;
    QString library;
    frmBackground& dialog = frmBackground::Instance();
};

TEST_F(BackgroundDialogTest, TheWallCalendarOpensNarrowWithItsLibraryAlone) {
    // This page type gets the narrow layout: the pattern pane, the add button, and the paper
    // colour, gradient, pattern and transparency controls are hidden.
    sPageType = QStringLiteral("KALP");
    iPages = 12;
    frmBackground& d = open();
    EXPECT_TRUE(d.IkThumb2->Visible());
    EXPECT_TRUE(d.chkAll->Visible());
    EXPECT_EQ(d.chkAll->Top(), 5160);
    EXPECT_EQ(d.cmdOK->Top(), 5640);
    EXPECT_EQ(d.cmdCancel->Left(), 2280);
    for (platform::Control* c : std::initializer_list<platform::Control*>{d.IkThumb1, d.cmdAddBackground, d.cmdPaperColor, d.optBackground[3],
                                                                           d.frmTransparency, d.optBackground[2]})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    // The layout is settled while loading, so the dialog must be unloaded before another mode can
    // be tried.
    d.Unload();

    bAllBackgrounds = true;
    frmBackground& all = open();
    EXPECT_EQ(all.Caption(), sBackground_Me_Caption2);
    EXPECT_FALSE(all.chkAll->Visible());
    // With the scope box hidden, OK moves up from 5640 to 5160, the place the box had.
    EXPECT_EQ(all.cmdOK->Top(), 5160);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundDialogTest, ThePagesPictureAndTransparencyArePreselected) {
    // The dialog preselects from the current page, which SetUp makes page 1.
    platform::SetAttr(page(1), "BACKGROUND", QStringLiteral("White.jpg"));
    platform::SetAttr(page(1), "TRANSPARENCY", QStringLiteral("30"));
    frmBackground& d = open();
    EXPECT_EQ(d.iBackgroundCount, 3);
    EXPECT_EQ(d.IkThumb2->FileNameOf(selectedNumber(*d.IkThumb2)), QStringLiteral("White.jpg"));
    // The scroll bar counts in steps of ten per cent, so 30 becomes 3.
    EXPECT_EQ(d.sbTransparency->Value(), 3);
    EXPECT_TRUE(d.frmTransparency->Caption().endsWith(QStringLiteral("(30%)")));
    EXPECT_TRUE(d.optBackground[0]->Value());
    d.Unload();

    // Letter case counts: nothing is selected, the picture mode is.
    platform::SetAttr(page(1), "BACKGROUND", QStringLiteral("white.jpg"));
    // The page now has a picture name and a paper colour. The picture mode wins even though no
    // listed file matches the name.
    platform::SetAttr(page(1), "PAPERCOLOR", QStringLiteral("FF0000"));
    frmBackground& again = open();
    EXPECT_EQ(selectedNumber(*again.IkThumb2), 0);
    EXPECT_TRUE(again.optBackground[0]->Value());
    again.Unload();

    // A paper colour before a gradient.
    for (const char* a : {"BACKGROUND", "TRANSPARENCY"}) page(1).remove_attribute(a);
    // The attributes that outrank the paper colour are gone, and PAPERCOLOR is still there from
    // the step before. The first pair gives the list its element type, so the others can be bare
    // braces.
    for (const auto& [name, value] : {std::pair{"GRADIENT1", "000000"}, {"GRADIENT2", "FFFFFF"}, {"GRADIENT", "H"}})
        platform::SetAttr(page(1), name, QLatin1String(value));
    frmBackground& paper = open();
    EXPECT_TRUE(paper.optBackground[1]->Value());
    // The album stores red first, the controls hold red in the lowest byte: "FF0000" becomes
    // 0x0000FF.
    EXPECT_EQ(paper.cmdPaperColor->BackColor(), 0x0000FF);
    paper.Unload();
    page(1).remove_attribute("PAPERCOLOR");
    frmBackground& gradient = open();
    EXPECT_TRUE(gradient.optBackground[2]->Value());
    EXPECT_TRUE(gradient.optOrientation[0]->Value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundDialogTest, OkWritesTheChoiceOntoThePagesOfItsScopeAsOneUndoStep) {
    const QString n = none();
    frmBackground& d = open();
    d.IkThumb2->Select(3); // White.jpg (name order: 0001, Sand, White)
    d.sbTransparency->SetValue(7);
    d.cmdOK_Click();
    // Seven on the scroll bar is written as 70. The other five attributes are written empty, and
    // the default and pages 2 to 4 are left without attributes.
    EXPECT_EQ(looks(), (QStringList{n, "White.jpg|70|||||", n, n, n}));
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(d.IsLoaded());

    // All pages where versos are printed: the rectos, and the album default.
    bAllBackgrounds = true;
    // A verso folder that is not empty marks a calendar with printed versos, which limits the
    // command to pages 1 and 3 and the default.
    sVersoFolder = QStringLiteral("Backgrounds\\KALV\\");
    frmBackground& all = open();
    all.optBackground[1]->SetValue(true);
    all.cmdPaperColor->SetBackColor(0x00FF00);
    all.cmdOK_Click();
    const QString paper = QStringLiteral("||00FF00||||");
    // Page 1 had White.jpg at 70 per cent from the first OK; both are emptied, so no trace of the
    // old look competes with the paper colour.
    EXPECT_EQ(looks(), (QStringList{paper, paper, n, paper, n}));
    EXPECT_EQ(iStack, 2) << "one step for all the pages";

    // The scope box on an even page of such a calendar: the versos, the default left alone.
    bAllBackgrounds = false;
    // The page's parity picks the side: page 4 is even, so pages 2 and 4 are written.
    iCurPage = 4;
    frmBackground& versos = open();
    versos.chkAll->SetValue(platform::vbChecked);
    versos.optBackground[2]->SetValue(true);
    versos.optOrientation[0]->SetValue(true);
    versos.cmdOK_Click();
    // The test picks no gradient colours, so both are written as the buttons' initial white.
    const QString gradient = QStringLiteral("|||FFFFFF|FFFFFF|H|");
    EXPECT_EQ(looks(), (QStringList{paper, paper, gradient, paper, gradient}));

    // A cover tab: the cover part shown.
    sVersoFolder.clear();
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral("<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\"/></COVER>")));
    window.tabKey = QStringLiteral("tab4");
    // Cover parts count from 1, so part 2 is the second PAGE of domCover, read below with
    // ChildAt(…, 1).
    window.coverShown = 2;
    frmBackground& cover = open();
    cover.IkThumb1->Select(1);
    cover.optBackground[3]->SetValue(true);
    cover.cmdOK_Click();
    EXPECT_EQ(lookOf(ChildAt(domCover.documentElement(), 1)), QStringLiteral("||||||Dots.png"));
    EXPECT_EQ(lookOf(ChildAt(domCover.documentElement(), 0)), n);
    EXPECT_EQ(looks(), (QStringList{paper, paper, gradient, paper, gradient}));
    // Four OKs make four steps; the cover shares its undo stack with the pages.
    EXPECT_EQ(iStack, 4);
    EXPECT_TRUE(errors.empty());
}

// OK with nothing chosen writes nothing and takes no undo step.
TEST_F(BackgroundDialogTest, NothingChosenWritesNothing) {
    // Picture mode without a selection comes first, then pattern mode without one. Choosing a mode
    // is not enough to count as a choice.
    const QStringList before = looks();
    frmBackground& d = open();
    d.cmdOK_Click();
    EXPECT_EQ(looks(), before);
    EXPECT_EQ(iStack, 0);
    frmBackground& pattern = open();
    pattern.optBackground[3]->SetValue(true);
    pattern.cmdOK_Click();
    EXPECT_EQ(looks(), before);
    EXPECT_EQ(iStack, 0);
}

// The card's sides take a picture and its partner unless the scope box is ticked, also when the
// dialog serves all pages.
TEST_F(BackgroundDialogTest, TheCardsSidesTakeAPictureAndItsPartner) {
    sPageType = QStringLiteral("CRD10");
    sBGFolder = QStringLiteral("Backgrounds\\CRD10\\");
    // The fixture's TearDown leaves these two alone, so the test saves them here and puts them
    // back at its end.
    const QString albumsRoot = sAlbumsRoot, albumName = sAlbumName;
    sAlbumsRoot = home.path() + QStringLiteral("/albums/");
    sAlbumName = QStringLiteral("Card");
    QDir().mkpath(sAlbumsRoot + sAlbumName);
    QDir().mkpath(sDataFolder + QStringLiteral("Backgrounds/CRD10"));
    // The partner of a picture has the same name with an underscore before the extension. Both
    // files lie in the folder the pane lists and in the card's own background folder.
    for (const char* name : {"12.jpg", "12_.jpg"}) {
        writePicture(library + QLatin1String(name), 40, 40);
        writePicture(sDataFolder + QStringLiteral("Backgrounds/CRD10/") + QLatin1String(name), 40, 40);
    }
    const auto backgrounds = [] {
        QStringList b{platform::Attr(domAlbum.documentElement(), "BACKGROUND")};
        for (int nr = 1; nr <= 4; ++nr) b << platform::Attr(page(nr), "BACKGROUND");
        return b;
    };
    frmBackground& d = open();
    d.IkThumb2->Select(2); // 0001, 12, 12_, Sand, White
    ASSERT_EQ(d.IkThumb2->FileNameOf(2), QStringLiteral("12.jpg"));
    d.cmdOK_Click();
    // Page 1 takes the chosen picture and page 2 its partner; the inner pages and the default stay
    // empty.
    EXPECT_EQ(backgrounds(), (QStringList{"", "12.jpg", "12_.jpg", "", ""}));
    EXPECT_EQ(iStack, 1) << "both sides in one step";

    // A fresh album, so that the result cannot be left over from the first OK.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"CRD10\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>")));
    bAllBackgrounds = true;
    frmBackground& all = open();
    all.IkThumb2->Select(2);
    all.cmdOK_Click();
    EXPECT_EQ(backgrounds(), (QStringList{"", "12.jpg", "12_.jpg", "", ""}));

    bAllBackgrounds = false;
    frmBackground& ticked = open();
    ticked.chkAll->SetValue(platform::vbChecked);
    ticked.IkThumb2->Select(2);
    ticked.cmdOK_Click();
    // With the box ticked no partner is used: the default and all four pages get the chosen
    // picture itself.
    EXPECT_EQ(backgrounds(), (QStringList{"12.jpg", "12.jpg", "12.jpg", "12.jpg", "12.jpg"}));
    EXPECT_TRUE(QFile::exists(sAlbumsRoot + QStringLiteral("Card/12.jpg"))) << "a numbered picture is copied into the album";
    EXPECT_TRUE(errors.empty());
    sAlbumsRoot = albumsRoot;
    sAlbumName = albumName;
    sBGFolder.clear();
}

TEST_F(BackgroundDialogTest, AColourButtonSelectsItsModeOnlyForANewColour) {
    frmBackground& d = open();
    // The picker answers with the colour the button already has, so the mode must stay on the
    // picture.
    testsupport::AnswerPickerWithCell(63); // the initial colour again
    d.cmdPaperColor_Click();
    EXPECT_TRUE(d.optBackground[0]->Value());
    testsupport::AnswerPickerWithCell(17); // pure red
    d.cmdGradient2_Click();
    EXPECT_TRUE(d.optBackground[2]->Value());
    EXPECT_EQ(d.cmdGradient2->BackColor(), 0x0000FF);
    // The samples beside the orientations choose theirs.
    ASSERT_TRUE(d.optOrientation[1]->Value());
    uitest::click(d.picGradientH->widget(), QPoint(5, 5));
    EXPECT_TRUE(d.optOrientation[0]->Value());
    uitest::click(d.picGradientV->widget(), QPoint(5, 5));
    EXPECT_TRUE(d.optOrientation[1]->Value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundDialogTest, AnOwnPictureMustCoverThePageBeforeThePictureEditorOpens) {
    // 210 mm / 25.4 x 100 is 826.8 and 297 mm gives 1169.3, both taken up to the next whole pixel.
    // The small picture is high enough with 1200 but too narrow with 800.
    iDPI = 100; // 21 x 29.7 cm need 827 x 1170 pixels
    const QString small = home.path() + QStringLiteral("/small.jpg"), large = home.path() + QStringLiteral("/large.jpg");
    writePicture(small, 800, 1200);
    writePicture(large, 827, 1170);
    frmBackground& d = open();
    // After the message the file dialog comes back, so a second, empty answer is needed to cancel
    // it.
    testsupport::Dialogs().textAnswers = {small, QString()};
    d.cmdAddBackground_Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 3); // file, message, file
    const auto& message = testsupport::Dialogs().shown[1];
    EXPECT_EQ(message.title, GetFromINI(QStringLiteral("frmBackground"), QStringLiteral("ResTitle")));
    EXPECT_TRUE(message.prompt.contains(QStringLiteral("800x1200")));
    EXPECT_FALSE(window.calls.contains(QStringLiteral("AddOwnBackground(%1)").arg(small)));

    testsupport::Dialogs().Reset();
    testsupport::Dialogs().textAnswers = {large};
    d.cmdAddBackground_Click();
    EXPECT_TRUE(window.calls.contains(QStringLiteral("AddOwnBackground(%1)").arg(large)));
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_FALSE(d.Visible()) << "hidden while the picture editor works";
    iDPI = 200;
}

// The file dialog of "Add Your Own..." opens where the user keeps pictures and lists picture files.
TEST_F(BackgroundDialogTest, AnOwnPictureIsChosenFromThePicturesFolderAmongPictureFiles) {
    const QString browsed = home.path() + QStringLiteral("/Holiday");
    QDir().mkpath(browsed);
    // The test does not create this folder; the check after the loop shows that the dialog does.
    const QString pictures = home.path() + QStringLiteral("/Pictures");
    sPictures = QStringLiteral("Pictures"); // the browser's tab caption names the filter
    const struct Case {
        const char* what;
        QString browserFolder, expected;
    } cases[] = {
        {"the browser's folder", browsed, browsed},
        {"no folder in the browser", QString(), pictures},
        {"a browser folder that is gone", home.path() + QStringLiteral("/Gone"), pictures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before loading, and the dialog is unloaded after each case, so that no case sees the
        // folder of the one before.
        window.pictureFolder = c.browserFolder;
        frmBackground& d = open();
        testsupport::Dialogs().Reset();
        testsupport::Dialogs().textAnswers = {QString()}; // cancelled
        d.cmdAddBackground->Press();
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        const testsupport::ShownDialog& file = testsupport::Dialogs().shown[0];
        EXPECT_EQ(file.kind, QStringLiteral("File"));
        EXPECT_EQ(file.initialDir, c.expected);
        EXPECT_EQ(file.prompt, QStringLiteral("Pictures (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.tif;*.tiff;*.bmp;*.gif)|"
                                              "*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.tif;*.tiff;*.bmp;*.gif"));
        d.Unload();
    }
    EXPECT_TRUE(QFileInfo(pictures).isDir()) << "made when missing";
    sPictures.clear();
}

TEST_F(BackgroundDialogTest, OnlyOwnBackgroundsAreDeletedAndOneThePagesUseAsksAgain) {
    platform::SetAttr(page(3), "BACKGROUND", QStringLiteral("0001.jpg"));
    frmBackground& d = open();
    int popups = 0;
    // The hook counts the menus that would pop up, so none opens and waits for a click.
    platform::SetPopupMenuHook([&](platform::MenuItem&) { ++popups; });
    d.IkThumb2->Select(3); // White.jpg, the library's
    d.IkThumb2_MouseDown(platform::vbRightButton);
    EXPECT_EQ(popups, 0);
    d.IkThumb2->Select(1); // 0001.jpg, the user's own
    d.IkThumb2_MouseDown(platform::vbRightButton);
    EXPECT_EQ(popups, 1);
    // The hook holds a reference to the local counter, so it is removed before the test ends.
    platform::SetPopupMenuHook({});

    // The first answer agrees to the deletion, the second refuses it when told that a page uses
    // the picture.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes, platform::vbNo};
    d.mnuDeleteBackground_Click();
    EXPECT_TRUE(QFile::exists(library + QStringLiteral("0001.jpg"))) << "page 3 uses it, and the second answer was No";
    // The answers are used up, so both are given again. The picture is still selected after the
    // refusal.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes, platform::vbYes};
    d.mnuDeleteBackground_Click();
    EXPECT_FALSE(QFile::exists(library + QStringLiteral("0001.jpg")));
    EXPECT_EQ(d.iBackgroundCount, 2);
    EXPECT_TRUE(errors.empty());
}

// Old own backgrounds move out of the program folder once; what was not copied stays where it was.
// The program folder is never written: the own ones are copied once, when the user's folder is made,
// as the user's files also from a read-only install.
TEST_F(BackgroundDialogTest, OldOwnBackgroundsAreTakenIntoTheDataFolderOnceAndStayInTheProgramFolder) {
    sCover = QStringLiteral("B");
    // With cover B the user's folder is A4B, though the old pictures lie in A4. The target folder
    // does not exist yet, and that is what starts the copying.
    const QString source = dir.path() + QStringLiteral("/Backgrounds/A4/");
    const QString target = sDataFolder + QStringLiteral("Backgrounds/A4B/");
    QDir().mkpath(source);
    // A name counts as an own one when it is a 0 followed by nothing but digits, with the
    // extension in any letter case. That takes the first three; "0A" has a letter and "12" does
    // not begin with 0.
    for (const char* name : {"012.jpg", "015.JPG", "0.jpg", "0A.jpg", "12.jpg"}) writePicture(source + QLatin1String(name), 10, 10);
    testsupport::SetInstallReadOnly(dir.path(), true);
    {
        // The mask holds for this block alone. New files then get 0666 without 022, that is 0644,
        // so the check below shows that the copies do not inherit the read-only mode of their
        // sources.
        const testsupport::FileMask mask(022);
        open().Unload();
    }
    testsupport::SetInstallReadOnly(dir.path(), false);
    for (const char* name : {"012.jpg", "015.JPG", "0.jpg"}) {
        EXPECT_TRUE(QFile::exists(target + QLatin1String(name))) << name;
        EXPECT_EQ(testsupport::ModeOf(target + QLatin1String(name)), 0644) << name;
    }
    for (const char* name : {"0A.jpg", "12.jpg"}) EXPECT_FALSE(QFile::exists(target + QLatin1String(name))) << name;
    EXPECT_EQ(QDir(source).entryList(QDir::Files).size(), 5);
    // One the user deleted does not come back.
    QFile::remove(target + QStringLiteral("012.jpg"));
    // The target folder exists by now, so loading again copies nothing.
    open().Unload();
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("012.jpg")));
    EXPECT_TRUE(errors.empty());
}

// A shipped folder and the user's folder of the same place list together; a shipped picture named
// like an own one is the product's: only the user's own file is offered for deletion, and goes from
// the user's folder. Their thumbnails, and the patterns', are kept in the cache folder, neither in
// the data folder nor in the program folder.
TEST_F(BackgroundDialogTest, TheUsersAndTheShippedPicturesListTogetherAndOnlyTheUsersAreDeleted) {
    const QString shipped = dir.path() + QStringLiteral("/Backgrounds/A4/"), own = sDataFolder + QStringLiteral("Backgrounds/A4/");
    QDir().mkpath(shipped);
    QDir().mkpath(own);
    writePicture(shipped + QStringLiteral("0007.jpg"), 40, 40);
    writePicture(shipped + QStringLiteral("White.jpg"), 40, 40);
    writePicture(own + QStringLiteral("0008.jpg"), 40, 40);
    // The panes are pointed at the program folder alone; the dialog itself adds the user's folder
    // of the same place.
    for (int p : {1, 2, 3, 4}) window.backgroundFolders[p] = dir.path() + QStringLiteral("\\Backgrounds\\A4\\");
    testsupport::SetInstallReadOnly(dir.path(), true);
    frmBackground& d = open();
    const auto listed = [&] {
        QStringList names;
        for (int n = 1; n <= d.IkThumb2->Count(); ++n) names << d.IkThumb2->FileNameOf(n);
        return names;
    };
    // The user's folder is listed first and each folder is sorted by itself, which puts 0008
    // before 0007.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("0008.jpg"), QStringLiteral("0007.jpg"), QStringLiteral("White.jpg")}));
    const QString cache = home.path() + QStringLiteral("/Cache/Vendaro/Thumbnails\\");
    EXPECT_EQ(d.IkThumb2->CacheFile(), cache + QStringLiteral("Backgrounds\\A4\\thumbnail.dat"));
    EXPECT_EQ(d.IkThumb1->CacheFile(), cache + QStringLiteral("Patterns\\thumbnail.dat"));
    int popups = 0;
    platform::SetPopupMenuHook([&](platform::MenuItem&) { ++popups; });
    // The name looks like an own one, but the file lies in the program folder, so no menu is
    // offered.
    d.IkThumb2->Select(2); // 0007.jpg, shipped
    d.IkThumb2_MouseDown(platform::vbRightButton);
    EXPECT_EQ(popups, 0);
    d.IkThumb2->Select(1); // 0008.jpg, the user's
    d.IkThumb2_MouseDown(platform::vbRightButton);
    EXPECT_EQ(popups, 1);
    platform::SetPopupMenuHook({});
    // One answer is enough, as no page uses this picture and the second question does not come.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    d.mnuDeleteBackground_Click();
    EXPECT_FALSE(QFile::exists(own + QStringLiteral("0008.jpg")));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("0007.jpg"), QStringLiteral("White.jpg")}));
    testsupport::SetInstallReadOnly(dir.path(), false);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundDialogTest, TheWindowKeepsItsPlaceOnTheScreen) {
    // A stored place far off to the right and above the screen; loading must bring the window back
    // into view.
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_L"), QStringLiteral("900000"));
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_T"), QStringLiteral("-5000"));
    frmBackground& d = open();
    EXPECT_LT(d.Left(), 900000);
    EXPECT_GE(d.Top(), 0);
    d.Move(1500, 1200);
    // Cancel stores the position as well, but writes no look to the album.
    d.cmdCancel_Click();
    EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_L")), QStringLiteral("1500"));
    EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("frmBackground_T")), QStringLiteral("1200"));
    EXPECT_EQ(looks(), (QStringList{none(), none(), none(), none(), none()}));
}

} // namespace
