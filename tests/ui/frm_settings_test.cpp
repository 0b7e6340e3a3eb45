// The settings dialog, driven through its handlers: loading from the current state, tabs and their
// controls, the click areas, the folder choice, what OK writes (and in which order), the redraw of
// the shown canvas, the thumbnail layout and Cancel.
#include "ui/frm_settings.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "app/app_state_reset.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "app/error_recorder.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/ui/surface.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace modGlobal;
using platform::Control;
using platform::vbChecked;
using platform::vbUnchecked;
using testsupport::RecordingMainWindow;

// A canvas of its own widget, as the main window's page and cover canvases are to the dialog.
struct TestCanvas : platform::DrawingSurface {
    TestCanvas() { widget.resize(40, 30); }
    // The dialog's window code asks a const surface for a widget it may change, which is why the
    // member below is mutable.
    QWidget* SurfaceWidget() const override { return &widget; }
    mutable QWidget widget;
};

// A new QImage has undefined pixels, so it is filled before use.
QImage solid(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::green);
    return img;
}

// Puts the globals that the dialog reads into a known state, records each setting it writes and
// each call it makes on the main window, and undoes all this afterwards. Tests change the globals
// first and then call open, because the dialog copies them into its controls while loading.
class SettingsDialogTest : public ErrorRecordingTest {
protected:
    void SetUp() override {
        ErrorRecordingTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        sPartner = QStringLiteral("Brenzo");
        sLanguage = QStringLiteral("en");
        // The edition follows from sPartner and has to be selected before the delete below, which
        // finds the settings under sBrandName.
        SelectEdition();
        // Settings outlast a test, so old ones are removed; otherwise a key could seem to be
        // written when it was not.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        albums = dir.path() + QStringLiteral("/albums");
        ASSERT_TRUE(QDir().mkpath(albums));
        // The root is kept with a closing backslash. The dialog shows the same folder with a
        // slash, which is why the tests compare its text with albums plus a slash.
        sAlbumsRoot = albums + u'\\';
        bSnap2Grid = false;
        iGridSize = 10;
        iDPI = 200;
        iJPG = 75;
        iSort = 1;
        bAuto = true;
        bShowFileNames = true;
        // Zero stands for no manual layout confirmed yet; OK fills these three only when the
        // manual layout is chosen.
        iThumbRows = iThumbCols = iThumbSize = 0;
        sPageType.clear();
        sAlbumName.clear();
        iCurPage = 0;
        domAlbum.Clear();
        main.window.pictureFolder = QStringLiteral("C:\\Pictures");
        testsupport::Dialogs().Reset();
        // Notes the key and then really saves it, so a test can check the order through writes and
        // the value through stored. The function holds a pointer to this fixture and must be taken
        // out again in TearDown.
        frmSettings::SetSettingWriter([this](const QString& app, const QString& section, const QString& key,
                                             const QString& value) {
            writes << key;
            platform::SaveSetting(app, section, key, value);
        });
    }
    void TearDown() override {
        // OK and Cancel unload the dialog, but some tests press neither and a failed ASSERT leaves
        // early.
        if (frmSettings::Instance().IsLoaded()) frmSettings::Instance().Unload();
        // Objects released with deleteLater are destroyed only when their event is delivered. No
        // event loop runs here, so it is done by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Removes the function that points into this fixture before the fixture is destroyed.
        frmSettings::SetSettingWriter({});
        bShowFileNames = true;
        iThumbRows = iThumbCols = iThumbSize = 0;
        platform::SetAppPath({});
        sPageType.clear();
        sAlbumName.clear();
        domAlbum.Clear();
        ResetEdition();
        sPartner.clear();
        sLanguage.clear();
        testsupport::Dialogs().Reset();
        ErrorRecordingTest::TearDown();
    }

    frmSettings& open() { return frmSettings::Get(); }
    // The default text tells a key that was never written from one stored as an empty string.
    QString stored(const char* key) const {
        return platform::GetSetting(sBrandName, QStringLiteral("Settings"), QString::fromLatin1(key),
                                    QStringLiteral("<none>"));
    }
    // The keys OK writes when nothing was changed.
    QStringList unchangedKeys() const {
        // The folder key carries the edition's folder name, "My Vendaros" here. DPI, JPG, Rows,
        // Cols and Size are missing because they are written only when their value differs from
        // the current one.
        return {sAlbumsFolderName, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "Auto"};
    }
    // Lists the keys in strip order; tabs count from 1.
    static QStringList tabKeys(const frmSettings& f) {
        QStringList keys;
        auto& tabs = const_cast<frmSettings&>(f).TabStrip1->Tabs();
        for (int i = 1; i <= tabs.Count(); ++i) keys << tabs(i).Key();
        return keys;
    }
    // The recorder keeps folder choices in the same list as message boxes, so this counts both.
    int messages() const { return int(testsupport::Dialogs().shown.size()); }

    testsupport::ScopedMainWindow main;
    QTemporaryDir dir;
    QString albums;
    QStringList writes;
};

// --- the window and its design -------------------------------------------------------------------

TEST_F(SettingsDialogTest, WindowAndControlsFollowTheDesign) {
    frmSettings& f = open();
    // In pixels this is 377 x 161 at 15 twips per pixel.
    EXPECT_DOUBLE_EQ(f.ClientWidthTwips(), 5655);
    EXPECT_DOUBLE_EQ(f.ClientHeightTwips(), 2415);
    EXPECT_EQ(f.BorderStyle(), platform::vbFixedSingle);
    const Qt::WindowFlags flags = f.widget()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Qt::Tool consists of several bits, some shared with other window types, so the masked value
    // is compared with the whole constant; a test for non-zero would also accept an ordinary
    // window.
    EXPECT_EQ(flags & Qt::Tool, Qt::Tool) << "no task-bar entry";

    // Controls of different tabs share the same places, such as the resolution and quality lists
    // at 4320, 1020, so only the first tab's are visible at first. The click areas cover a box and
    // its label: txtSnap2Grid runs from 480 to 2220, where lblSnap2Grid also ends.
    const struct {
        Control* control;
        double left, top, width, height;
        bool visible, enabled;
    } design[] = {
        {f.TabStrip1, 120, 120, 5415, 1695, true, true},
        {f.lblMyAlbums, 240, 840, 3255, 255, true, true},
        {f.txtMyAlbums, 240, 1200, 5175, 285, true, false},
        {f.cmdBrowse, 4080, 840, 1335, 300, true, true},
        {f.chkSnap2Grid, 480, 1080, 195, 195, false, true},
        {f.lblSnap2Grid, 720, 1080, 1500, 255, false, true},
        {f.txtSnap2Grid, 480, 1080, 1740, 255, false, true},
        {f.lblGridSize, 2280, 1080, 1860, 255, false, true},
        {f.cmbGridSize, 4320, 1020, 735, 315, false, true},
        {f.lblDPI, 600, 840, 3255, 855, false, true},
        {f.cmbDPI, 4320, 1020, 735, 315, false, true},
        {f.lblJPG, 600, 840, 3255, 855, false, true},
        {f.cmbJPG, 4320, 1020, 735, 315, false, true},
        {f.cmbSort, 240, 600, 2535, 315, false, true},
        {f.cmbThumbnails, 2880, 600, 2535, 315, false, true},
        {f.lblRows, 240, 1005, 2055, 255, false, false},
        {f.txtRows, 2400, 960, 375, 285, false, false},
        {f.lblCols, 240, 1365, 2055, 255, false, false},
        {f.txtCols, 2400, 1320, 375, 285, false, false},
        {f.lblSize, 2880, 1005, 2055, 255, false, false},
        {f.txtSize, 5040, 960, 375, 285, false, false},
        {f.chkShowFileNames, 3120, 1440, 195, 195, false, true},
        {f.lblShowFileNames, 3360, 1440, 1980, 255, false, true},
        {f.txtShowFileNames, 3120, 1440, 2220, 255, false, true},
        {f.cmdOK, 120, 1920, 2655, 375, true, true},
        {f.cmdCancel, 2880, 1920, 2655, 375, true, true},
    };
    for (const auto& d : design) {
        const std::string name = d.control->Name().toStdString();
        // Exact comparison works because every place and size in the table is a multiple of 15, a
        // whole number of pixels at 15 twips per pixel.
        EXPECT_EQ(d.control->LeftTwips(), d.left) << name;
        EXPECT_EQ(d.control->TopTwips(), d.top) << name;
        EXPECT_EQ(d.control->WidthTwips(), d.width) << name;
        EXPECT_EQ(d.control->HeightTwips(), d.height) << name;
        EXPECT_EQ(d.control->Visible(), d.visible) << name; // the automatic layout disables the boxes
        EXPECT_EQ(d.control->Enabled(), d.enabled) << name;
    }
    EXPECT_TRUE(f.cmdOK->Default());
    EXPECT_TRUE(f.cmdCancel->Cancel()) << "Escape presses Cancel";
    EXPECT_EQ(f.lblGridSize->Alignment(), platform::vbRightJustify);
    for (platform::Label* l : {f.lblMyAlbums, f.lblGridSize, f.lblSnap2Grid, f.txtSnap2Grid, f.lblShowFileNames,
                               f.txtShowFileNames, f.lblDPI, f.lblJPG, f.lblRows, f.lblCols, f.lblSize})
        EXPECT_EQ(l->BackStyle(), platform::vbTransparent) << l->Name().toStdString();
    for (platform::ComboBox* c : {f.cmbGridSize, f.cmbDPI, f.cmbJPG, f.cmbSort, f.cmbThumbnails})
        EXPECT_EQ(c->Style(), platform::vbComboDropdownList) << c->Name().toStdString();
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, TextsComeFromTheTextFile) {
    frmSettings& f = open();
    EXPECT_EQ(f.Caption(), GetFromINI("frmSettings", "Me.Caption"));
    EXPECT_EQ(f.cmdOK->ToolTipText(), QStringLiteral("Save the changed settings"));
    // The text file names this caption after the check box, but it is shown by the label beside
    // it.
    EXPECT_EQ(f.lblSnap2Grid->Caption(), GetFromINI("frmSettings", "chkSnap2Grid.Caption"));
    EXPECT_EQ(f.lblShowFileNames->Caption(), GetFromINI("frmSettings", "chkShowFileNames.Caption"));
    // The first tab takes the edition's albums folder name, unlike the other tabs, whose captions
    // have keys of their own in the file.
    EXPECT_EQ(f.TabStrip1->Tabs()(1).Caption(), QStringLiteral("My Vendaros"));
    EXPECT_EQ(f.TabStrip1->Tabs()(5).Caption(), GetFromINI("frmSettings", "TabStrip1.Tab5"));
    EXPECT_EQ(f.cmbSort->List(0), GetFromINI("frmSettings", "sSortFileName"));
    EXPECT_EQ(f.cmbThumbnails->List(1), GetFromINI("frmSettings", "sManual"));
    // Every text the dialog reads has one in the bundled file.
    for (const char* key : {"Me.Caption", "lblMyAlbums.Caption", "cmdBrowse.Caption", "chkSnap2Grid.Caption",
                            "chkShowFileNames.Caption", "lblGridSize.Caption", "lblDPI.Caption", "lblJPG.Caption",
                            "lblRows.Caption", "lblCols.Caption", "lblSize.Caption", "cmdOK.Caption",
                            "cmdOK.ToolTipText", "cmdCancel.Caption", "TabStrip1.Tab2", "TabStrip1.Tab3",
                            "TabStrip1.Tab4", "TabStrip1.Tab5", "sSortFileName", "sSortDate", "sAuto", "sManual",
                            "cmdBrowse1", "cmdDPI1a", "cmdDPI1b", "cmdDPI2", "cmdJPG1a", "cmdJPG1b", "cmdJPG2"})
        EXPECT_FALSE(GetFromINI("frmSettings", QString::fromLatin1(key)).isEmpty()) << key;
}

TEST_F(SettingsDialogTest, IconFollowsTheEdition) {
    const struct {
        const char* partner;
        bool iconFile;
    } cases[] = {{"Brenzo", false}, {"Orlanza", false}, {"Nimbara", true}, {"brenzo", true}, {"", true}};
    for (const auto& c : cases) {
        // Only sPartner changes here, not the selected edition, so the icon is chosen from the
        // partner name at load time. The comparison is case-sensitive: "brenzo" gets the icon
        // file, as the empty name does.
        sPartner = QString::fromLatin1(c.partner);
        frmSettings& f = open();
        EXPECT_EQ(!f.widget()->windowIcon().isNull(), c.iconFile) << c.partner;
        f.Unload();
    }
    EXPECT_TRUE(errors.empty());
}

// --- loading --------------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, LoadingShowsTheCurrentSettingsAndTheLivePane) {
    // Every value differs from what SetUp left, so a control that kept a default would show up.
    bSnap2Grid = true;
    iGridSize = 25;
    iDPI = 250;
    iJPG = 90;
    iSort = 2;
    bAuto = false;
    main.window.thumbRows = 5;
    main.window.thumbCols = 6;
    main.window.thumbSize = 120;
    // bShowFileNames is still true from SetUp; the box is expected to be unchecked, so it follows
    // the pane and not the global.
    main.window.thumbShowFileNames = false;
    platform::SaveSetting(sBrandName, "Settings", "Rows", "9"); // the stored layout is not what shows
    frmSettings& f = open();
    EXPECT_EQ(tabKeys(f), QStringList({"tab1", "tab2", "tab3", "tab4", "tab5"}));
    EXPECT_EQ(f.TabStrip1->SelectedItem()->Key(), QStringLiteral("tab1"));
    EXPECT_EQ(f.cmbGridSize->Text(), QStringLiteral("25"));
    EXPECT_EQ(f.cmbDPI->Text(), QStringLiteral("250"));
    EXPECT_EQ(f.cmbJPG->Text(), QStringLiteral("90"));
    // iSort counts from 1 and the list from 0, so 2 selects entry 1.
    EXPECT_EQ(f.cmbSort->ListIndex(), 1);
    // Entry 0 is the automatic layout and entry 1 the manual one; bAuto is false here.
    EXPECT_EQ(f.cmbThumbnails->ListIndex(), 1);
    EXPECT_TRUE(f.txtRows->Enabled() && f.lblSize->Enabled());
    EXPECT_EQ(f.txtMyAlbums->Text(), albums + u'/') << "the albums folder in the platform's own form";
    EXPECT_EQ(f.txtRows->Text(), QStringLiteral("5"));
    EXPECT_EQ(f.txtCols->Text(), QStringLiteral("6"));
    EXPECT_EQ(f.txtSize->Text(), QStringLiteral("120"));
    EXPECT_EQ(f.chkSnap2Grid->Value(), vbChecked);
    EXPECT_EQ(f.chkShowFileNames->Value(), vbUnchecked);
    // Snapping is on, but the dialog opens on the first tab and these belong to the second.
    EXPECT_FALSE(f.lblGridSize->Visible() || f.cmbGridSize->Visible()) << "loading never shows the grid size";
    // Filling the controls must not count as a change by the user; nothing is saved before OK.
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, ValuesOutsideTheListsPreselectNothing) {
    // None of the four values has an entry in its list; a list index of -1 means that nothing is
    // selected.
    iGridSize = 12;
    iDPI = 100;
    iJPG = 70;
    iSort = 3;
    frmSettings& f = open();
    for (platform::ComboBox* c : {f.cmbGridSize, f.cmbDPI, f.cmbJPG, f.cmbSort})
        EXPECT_EQ(c->ListIndex(), -1) << c->Name().toStdString();
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, WallArtHasNoResolutionTab) {
    // Wall art is told by the product code in capitals: "cv30x20" counts as an ordinary product,
    // and so does the empty code when no album is open.
    const struct {
        const char* code;
        bool wallArt;
    } cases[] = {{"CV30X20", true}, {"DB40X40", true}, {"PX60X40", true}, {"XPT", true},
                 {"A4", false}, {"cv30x20", false}, {"", false}};
    for (const auto& c : cases) {
        // Set before the dialog opens, because the tabs are decided while it loads.
        sPageType = QString::fromLatin1(c.code);
        frmSettings& f = open();
        if (c.wallArt) {
            EXPECT_EQ(tabKeys(f), QStringList({"tab1", "tab2", "tab4", "tab5"})) << c.code;
            // Without the third tab the later ones move up a place but keep their keys, so code
            // has to find a tab by key and not by position.
            EXPECT_EQ(f.TabStrip1->Tabs()("tab4").Index(), 3) << c.code;
            EXPECT_EQ(f.TabStrip1->Tabs()("tab5").Index(), 4) << c.code;
            // The resolution list is left empty as well, so OK has no chosen value to take from
            // it.
            EXPECT_EQ(f.cmbDPI->ListCount(), 0) << c.code;
        } else {
            EXPECT_EQ(tabKeys(f), QStringList({"tab1", "tab2", "tab3", "tab4", "tab5"})) << c.code;
            EXPECT_EQ(f.cmbDPI->ListCount(), 4) << c.code;
        }
        f.Unload();
    }
}

// --- tabs, click areas, dependent controls ---------------------------------------------------------

TEST_F(SettingsDialogTest, EachTabShowsItsControls) {
    frmSettings& f = open();
    // All controls that belong to some tab. The strip, OK and Cancel are left out because they
    // stay visible on every tab.
    const std::vector<Control*> all = {
        f.lblMyAlbums, f.txtMyAlbums, f.cmdBrowse, f.chkSnap2Grid, f.lblSnap2Grid, f.txtSnap2Grid, f.lblGridSize,
        f.cmbGridSize, f.lblDPI, f.cmbDPI, f.lblJPG, f.cmbJPG, f.cmbSort, f.cmbThumbnails, f.lblRows, f.txtRows,
        f.lblCols, f.txtCols, f.lblSize, f.txtSize, f.chkShowFileNames, f.lblShowFileNames, f.txtShowFileNames};
    // The second tab appears twice, since its grid size controls depend on snapping. The first tab
    // comes last with snapping still on, to show that they are hidden again; the check after the
    // loop also relies on that tab's controls being the ones shown.
    const struct {
        const char* key;
        bool snapping;
        std::set<Control*> shown;
    } cases[] = {
        {"tab2", false, {f.chkSnap2Grid, f.lblSnap2Grid, f.txtSnap2Grid}},
        {"tab5", false, {f.cmbSort, f.cmbThumbnails, f.lblRows, f.txtRows, f.lblCols, f.txtCols, f.lblSize, f.txtSize,
                         f.chkShowFileNames, f.lblShowFileNames, f.txtShowFileNames}},
        {"tab3", false, {f.lblDPI, f.cmbDPI}},
        {"tab4", false, {f.lblJPG, f.cmbJPG}},
        {"tab2", true, {f.chkSnap2Grid, f.lblSnap2Grid, f.txtSnap2Grid, f.lblGridSize, f.cmbGridSize}},
        {"tab1", true, {f.lblMyAlbums, f.txtMyAlbums, f.cmdBrowse}},
    };
    for (const auto& c : cases) {
        // Set before the tab is selected, so that the click on the strip finds the new state when
        // it decides on the grid size controls.
        f.chkSnap2Grid->SetValue(c.snapping ? vbChecked : vbUnchecked);
        f.TabStrip1->Tabs()(QString::fromLatin1(c.key)).SetSelected(true); // fires the strip's Click
        for (Control* control : all)
            EXPECT_EQ(control->Visible(), c.shown.count(control) == 1) << c.key << " " << control->Name().toStdString();
        EXPECT_TRUE(f.TabStrip1->Visible() && f.cmdOK->Visible() && f.cmdCancel->Visible());
    }
    EXPECT_TRUE(errors.empty());

    // A tab the dialog has no controls for is reported, and the controls shown stay as they were.
    f.TabStrip1->Tabs().Add(0, QStringLiteral("tab9"), QStringLiteral("Other"));
    // Selecting the tab runs the same click handler, which meets a key it does not know. The error
    // is recorded and not thrown to the caller.
    f.TabStrip1->Tabs()(QStringLiteral("tab9")).SetSelected(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 35601);
    EXPECT_EQ(errors[0].location, QStringLiteral("frmSettings:TabStrip1_Click"));
    EXPECT_TRUE(f.txtMyAlbums->Visible());
}

TEST_F(SettingsDialogTest, ClickAreasToggleTheirCheckBoxes) {
    frmSettings& f = open();
    // The grid size controls are shown on this tab only, so it must be selected before their
    // visibility can be checked.
    f.TabStrip1->Tabs()("tab2").SetSelected(true);
    f.txtSnap2Grid->Click();
    EXPECT_EQ(f.chkSnap2Grid->Value(), vbChecked);
    EXPECT_TRUE(f.lblGridSize->Visible() && f.cmbGridSize->Visible()) << "counts as a click on the box";
    f.txtSnap2Grid->Click();
    EXPECT_EQ(f.chkSnap2Grid->Value(), vbUnchecked);
    EXPECT_FALSE(f.lblGridSize->Visible() || f.cmbGridSize->Visible());

    f.TabStrip1->Tabs()("tab5").SetSelected(true);
    // The two clicks below have a fixed start: the box is checked because the pane shows file
    // names by default.
    ASSERT_EQ(f.chkShowFileNames->Value(), vbChecked);
    f.txtShowFileNames->Click();
    EXPECT_EQ(f.chkShowFileNames->Value(), vbUnchecked);
    f.txtShowFileNames->Click();
    EXPECT_EQ(f.chkShowFileNames->Value(), vbChecked);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, ManualLayoutEnablesTheBoxes) {
    frmSettings& f = open();
    const std::vector<Control*> boxes = {f.lblRows, f.txtRows, f.lblCols, f.txtCols, f.lblSize, f.txtSize};
    // Changing the index runs the list's handler. Going back to 0 afterwards shows that the boxes
    // are locked again, not merely opened once.
    f.cmbThumbnails->SetListIndex(1);
    for (Control* c : boxes) EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    f.cmbThumbnails->SetListIndex(0);
    for (Control* c : boxes) EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
}

// --- the albums folder ------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, BrowseReplacesTheFolderUnlessCancelled) {
    frmSettings& f = open();
    // The answers are used in order: the first choice returns a folder, the second a null string,
    // which is what a cancelled dialog returns.
    testsupport::Dialogs().textAnswers = {QStringLiteral("/photos/albums"), QString()};
    f.cmdBrowse_Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_EQ(testsupport::Dialogs().shown[0].kind, QStringLiteral("Folder"));
    EXPECT_EQ(testsupport::Dialogs().shown[0].title, GetFromINI("frmSettings", "cmdBrowse1"));
    EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, albums + u'/') << "starts at the current folder";
    // The chosen folder is shown as returned, without a closing separator; OK adds that when it
    // stores the root.
    EXPECT_EQ(f.txtMyAlbums->Text(), QStringLiteral("/photos/albums"));
    f.cmdBrowse_Click(); // cancelled
    EXPECT_EQ(f.txtMyAlbums->Text(), QStringLiteral("/photos/albums"));
    EXPECT_TRUE(writes.isEmpty()) << "nothing is stored before OK";
}

TEST_F(SettingsDialogTest, AlbumsRootGetsOneSeparatorAndIsMadeWhenMissing) {
    // A backslash is added only when the text ends in neither kind of separator, and an existing
    // slash is kept as it is. The last row names a folder that does not exist yet below one that
    // does.
    const struct {
        QString text, root;
    } cases[] = {
        {albums, albums + u'\\'},
        {albums + u'\\', albums + u'\\'}, // a drive root's form: not doubled
        {albums + u'/', albums + u'/'},
        {albums + QStringLiteral("/new"), albums + QStringLiteral("/new\\")}, // made
    };
    for (const auto& c : cases) {
        writes.clear();
        // OK unloads the dialog, so each row opens a new one.
        frmSettings& f = open();
        f.txtMyAlbums->SetText(c.text);
        f.cmdOK_Click();
        EXPECT_EQ(sAlbumsRoot, c.root) << c.text.toStdString();
        EXPECT_EQ(stored("My Vendaros"), c.root) << c.text.toStdString();
        // The folder is the first key written. value(0) gives an empty string for an empty list,
        // so a missing write fails the check without reading past the end.
        EXPECT_EQ(writes.value(0), QStringLiteral("My Vendaros"));
    }
    EXPECT_TRUE(platform::FolderExists(albums + QStringLiteral("/new")));
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, AlbumsRootThatCannotBeMadeIsRefused) {
    const QString before = sAlbumsRoot;
    // The parent folder "no" is missing too, and the dialog makes only the last level, so creating
    // this folder fails.
    const QString missing = albums + QStringLiteral("/no/such");
    frmSettings& f = open();
    f.txtMyAlbums->SetText(missing);
    f.cmdOK_Click();
    ASSERT_EQ(messages(), 1);
    const auto& box = testsupport::Dialogs().shown[0];
    EXPECT_EQ(box.prompt, QStringLiteral("Error creating folder '") + missing + QStringLiteral("'."));
    EXPECT_EQ(box.title, sBrandName);
    // A message style joins button and icon bits in one number. The mask 0x70 keeps the icon part,
    // in which vbCritical is 16.
    EXPECT_EQ(box.style & 0x70, int(platform::vbCritical));
    EXPECT_EQ(sAlbumsRoot, before);
    EXPECT_EQ(stored("My Vendaros"), QStringLiteral("<none>"));
    // Everything but the first key, the folder's, is expected: a refused folder stops its own step
    // and not the rest of OK.
    QStringList rest = unchangedKeys();
    rest.removeFirst();
    EXPECT_EQ(writes, rest) << "the other settings are still stored";
    EXPECT_FALSE(platform::FolderExists(missing));
}

// --- what OK writes -------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, OkWritesItsKeysInOrder) {
    // Fills the first place of each key list and is exchanged for the edition's folder name inside
    // the loop.
    const QString root = QStringLiteral("ROOT");
    const struct {
        const char* name;
        const char* pageType;
        // This runs before the dialog opens and sets the state it loads; change runs afterwards
        // and plays the user's input.
        std::function<void()> before;
        std::function<void(frmSettings&)> change;
        QStringList keys;
        int messages;
    } cases[] = {
        {"nothing changed", "", [] {}, [](frmSettings&) {},
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "Auto"}, 0},
        {"resolution and quality", "", [] {},
         [](frmSettings& f) {
             // Differs from the 200 set for each row, so the DPI key is written and one message
             // shown. The quality, 90 against 75, adds the second.
             f.cmbDPI->SetText("250");
             f.cmbJPG->SetText("90");
         },
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "DPI", "JPG", "Auto"}, 2},
        {"manual layout with new values", "", [] {},
         [](frmSettings& f) {
             // Each box differs from the pane's 3, 4 and 100, so all three keys are written,
             // between the quality's place and Auto. A new layout shows no message.
             f.cmbThumbnails->SetListIndex(1);
             f.txtRows->SetText("5");
             f.txtCols->SetText("6");
             f.txtSize->SetText("150");
         },
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "Rows", "Cols", "Size", "Auto"}, 0},
        {"everything", "", [] {},
         [](frmSettings& f) {
             f.chkSnap2Grid->SetValue(vbChecked);
             f.cmbGridSize->SetText("20");
             f.chkShowFileNames->SetValue(vbUnchecked);
             f.cmbSort->SetListIndex(1);
             f.cmbDPI->SetText("300");
             f.cmbJPG->SetText("100");
             f.cmbThumbnails->SetListIndex(1);
             f.txtRows->SetText("5");
             f.txtCols->SetText("6");
             f.txtSize->SetText("150");
         },
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "DPI", "JPG", "Rows", "Cols", "Size", "Auto"}, 2},
        {"wall art keeps its resolution", "CV30X20", [] { iDPI = 100; },
         [](frmSettings& f) { f.cmbJPG->SetText("80"); },
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "JPG", "Auto"}, 1},
        {"a resolution outside the list is left", "", [] { iDPI = 100; }, [](frmSettings&) {},
         {root, "Snap2Grid", "GridSize", "ShowFileNames", "Sort", "Auto"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resolution and quality count as changed by comparison with these globals, and earlier
        // rows change them, so every row starts from the same pair.
        iDPI = 200;
        iJPG = 75;
        // Manual layout stays on after the rows that choose it. Later rows therefore open with the
        // boxes showing 3, 4 and 100, and they write no layout keys because the boxes still equal
        // the pane.
        main.window.thumbRows = 3;
        main.window.thumbCols = 4;
        main.window.thumbSize = 100;
        c.before();
        // Read after before has run, so rows that set 100 expect 100 to remain.
        const int dpiBefore = iDPI;
        sPageType = QString::fromLatin1(c.pageType);
        writes.clear();
        testsupport::Dialogs().Reset();
        frmSettings& f = open();
        c.change(f);
        // Cleared after opening, so that only what OK itself sends is counted.
        main.window.calls.clear();
        f.cmdOK_Click();
        QStringList expected = c.keys;
        expected.replace(0, sAlbumsFolderName);
        EXPECT_EQ(writes, expected);
        EXPECT_EQ(messages(), c.messages);
        // A resolution that is not written must not change in memory either: with 100 no entry is
        // selected, and OK must not turn that into another number.
        if (!expected.contains(QStringLiteral("DPI"))) {
            EXPECT_EQ(iDPI, dpiBefore);
        }
        EXPECT_FALSE(f.IsLoaded()) << "OK unloads the dialog";
        EXPECT_EQ(main.window.calls.count(QStringLiteral("BrowserSettingsChanged")), 1);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, OkStoresTextsAndAppliesThemAtOnce) {
    frmSettings& f = open();
    // Every setting is changed, so each check below can tell a new value from the old one.
    f.chkSnap2Grid->SetValue(vbChecked);
    f.cmbGridSize->SetText("20");
    f.chkShowFileNames->SetValue(vbUnchecked);
    f.cmbSort->SetListIndex(1);
    f.cmbDPI->SetText("300");
    f.cmbJPG->SetText("100");
    f.cmbThumbnails->SetListIndex(1);
    f.txtRows->SetText("5");
    f.txtCols->SetText("6");
    f.txtSize->SetText("150");
    main.window.calls.clear();
    f.cmdOK_Click();

    const struct {
        const char* key;
        const char* value;
    } expected[] = {{"Snap2Grid", "True"}, {"GridSize", "20"}, {"ShowFileNames", "False"}, {"Sort", "2"},
                    {"DPI", "300"},        {"JPG", "100"},     {"Rows", "5"},             {"Cols", "6"},
                    {"Size", "150"},       {"Auto", "False"}};
    for (const auto& e : expected) EXPECT_EQ(stored(e.key), QString::fromLatin1(e.value)) << e.key;
    EXPECT_TRUE(bSnap2Grid);
    EXPECT_EQ(iGridSize, 20);
    EXPECT_EQ(iSort, 2);
    EXPECT_EQ(iDPI, 300);
    EXPECT_EQ(iJPG, 100);
    EXPECT_FALSE(bAuto);
    EXPECT_FALSE(bShowFileNames);
    EXPECT_EQ(iThumbRows, 5);
    EXPECT_EQ(iThumbCols, 6);
    EXPECT_EQ(iThumbSize, 150);
    // The dialog commands neither the pane nor the canvas: it announces, once each, and the window
    // follows (tests/editor/frm_vendaro_refresh_test.cpp).
    EXPECT_EQ(main.window.calls, QStringList({"ViewSettingsChanged", "BrowserSettingsChanged"}));
    // The pane keeps its old 3 rows while iThumbRows is already 5: the dialog changes the globals
    // and leaves it to the window to act on the announcement.
    EXPECT_EQ(main.window.thumbRows, 3);
    EXPECT_TRUE(main.window.thumbShowFileNames);

    // The two messages, titled with the brand: a blank before "dpi", none before "%".
    const auto& shown = testsupport::Dialogs().shown;
    // A resolution or quality message appears only for a changed value, the resolution first; the
    // two lines below depend on that order.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].prompt,
              QStringLiteral("The resolution is now 300 dpi.\r\n") + GetFromINI("frmSettings", "cmdDPI2"));
    EXPECT_EQ(shown[1].prompt,
              QStringLiteral("The JPEG quality is now 100%.\r\n") + GetFromINI("frmSettings", "cmdJPG2"));
    for (const auto& m : shown) {
        EXPECT_EQ(m.title, sBrandName);
        EXPECT_EQ(m.style, int(platform::vbInformation) | int(platform::vbOKOnly));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, GridSizeIsStoredAsTenWhileSnappingIsOff) {
    // The stored and the running value part here: with snapping off and 25 chosen, 10 is stored
    // while iGridSize becomes 25.
    const struct {
        bool snapping;
        const char* stored;
    } cases[] = {{false, "10"}, {true, "25"}};
    for (const auto& c : cases) {
        // The first row leaves 25 behind; without this the second could pass even if the list were
        // ignored.
        iGridSize = 10;
        frmSettings& f = open();
        f.chkSnap2Grid->SetValue(c.snapping ? vbChecked : vbUnchecked);
        f.cmbGridSize->SetText("25"); // chosen while the list is hidden, or shown
        f.cmdOK_Click();
        EXPECT_EQ(stored("GridSize"), QString::fromLatin1(c.stored));
        EXPECT_EQ(iGridSize, 25) << "the run keeps the chosen size";
    }
}

TEST_F(SettingsDialogTest, ManualBoxesStoreOnlyNewNumbers) {
    // Only a text made of digits alone counts, so a sign or a blank leaves the pane's 3 in place.
    // "007" is read as 7 and stored without zeros. "99999" has only digits but exceeds the 32767
    // that a 16-bit number can hold, which raises the overflow error.
    const struct {
        const char* rows;
        const char* stored;
        int16_t pane;
        int errorNumber;
    } cases[] = {
        {"3", "<none>", 3, 0}, // the pane's own value
        {"007", "7", 7, 0},    // leading zeros dropped
        {"+5", "<none>", 3, 0}, {" 5", "<none>", 3, 0}, {"5 ", "<none>", 3, 0}, {"", "<none>", 3, 0},
        {"-3", "<none>", 3, 0}, {"99999", "<none>", 3, platform::errOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Removes what an earlier row stored; otherwise the 7 would still be found where nothing
        // is expected.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        main.window.thumbRows = 3;
        main.window.calls.clear();
        errors.clear();
        writes.clear();
        frmSettings& f = open();
        // The boxes are read only under the manual layout, so it is chosen before the text is
        // entered.
        f.cmbThumbnails->SetListIndex(1);
        f.txtRows->SetText(QString::fromLatin1(c.rows));
        f.cmdOK_Click();
        EXPECT_EQ(stored("Rows"), QString::fromLatin1(c.stored));
        // Refused text gives the pane's 3, not the number left by the row before: after "007" made
        // it 7, the next row expects 3 again.
        EXPECT_EQ(iThumbRows, c.pane);
        EXPECT_EQ(iThumbCols, 4) << "the pane's own";
        EXPECT_EQ(iThumbSize, 100);
        EXPECT_FALSE(writes.contains("Cols") || writes.contains("Size")) << "equal to the pane";
        EXPECT_EQ(main.window.calls.count(QStringLiteral("BrowserSettingsChanged")), 1);
        EXPECT_EQ(stored("Auto"), QStringLiteral("False")) << "the steps after a failing one still run";
        if (c.errorNumber) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].number, c.errorNumber);
            EXPECT_EQ(errors[0].location, QStringLiteral("frmSettings:cmdOK_Click"));
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(SettingsDialogTest, AutomaticLayoutIsAnnouncedAndWritesNoLayout) {
    // Starts with the manual layout, so the text can be entered as a user would and choosing entry
    // 0 is a real change.
    bAuto = false;
    frmSettings& f = open();
    f.txtRows->SetText("8");
    f.cmbThumbnails->SetListIndex(0);
    main.window.calls.clear();
    f.cmdOK_Click();
    EXPECT_TRUE(bAuto);
    EXPECT_EQ(stored("Auto"), QStringLiteral("True"));
    // The 8 in the rows box is dropped, because the automatic layout ignores all three boxes.
    EXPECT_FALSE(writes.contains("Rows") || writes.contains("Cols") || writes.contains("Size"));
    EXPECT_EQ(main.window.calls, QStringList({"ViewSettingsChanged", "BrowserSettingsChanged"}));
    // Still the zero from SetUp; the pane's own 3 rows are not copied either.
    EXPECT_EQ(iThumbRows, 0) << "no manual layout confirmed";
    EXPECT_EQ(main.window.thumbRows, 3);
}

TEST_F(SettingsDialogTest, WithoutAMainWindowTheDialogStillStores) {
    // Taken away before the dialog opens, so loading, which otherwise reads the thumbnail pane,
    // has to manage without a window as well.
    modGlobal::SetMainWindow(nullptr);
    frmSettings& f = open();
    f.chkShowFileNames->SetValue(vbUnchecked);
    f.cmdOK_Click();
    // The same keys in the same order as with a window: saving does not depend on the
    // announcements.
    EXPECT_EQ(writes, unchangedKeys());
    EXPECT_EQ(stored("ShowFileNames"), QStringLiteral("False"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDialogTest, CancelWritesAndChangesNothing) {
    // Almost every control is changed, so that a value leaking out through Cancel is caught by one
    // of the checks below.
    frmSettings& f = open();
    f.txtMyAlbums->SetText(QStringLiteral("/elsewhere"));
    f.chkSnap2Grid->SetValue(vbChecked);
    f.cmbGridSize->SetText("30");
    f.chkShowFileNames->SetValue(vbUnchecked);
    f.cmbSort->SetListIndex(1);
    f.cmbDPI->SetText("150");
    f.cmbJPG->SetText("95");
    f.cmbThumbnails->SetListIndex(1);
    f.txtRows->SetText("9");
    const QString root = sAlbumsRoot;
    f.cmdCancel_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(messages(), 0);
    EXPECT_EQ(sAlbumsRoot, root);
    EXPECT_FALSE(bSnap2Grid);
    EXPECT_EQ(iGridSize, 10);
    EXPECT_EQ(iSort, 1);
    EXPECT_EQ(iDPI, 200);
    EXPECT_EQ(iJPG, 75);
    EXPECT_TRUE(bAuto);
    EXPECT_TRUE(bShowFileNames);
    EXPECT_EQ(iThumbRows, 0);
    EXPECT_TRUE(main.window.thumbShowFileNames);
    // The list is not cleared in this test, so this covers the opening of the dialog as well as
    // Cancel.
    EXPECT_TRUE(main.window.calls.isEmpty());

    // Loading again takes the values from the unchanged globals; nothing typed before Cancel
    // survives in the controls.
    frmSettings& again = open(); // shows the old values
    EXPECT_EQ(again.txtMyAlbums->Text(), albums + u'/');
    EXPECT_EQ(again.cmbGridSize->Text(), QStringLiteral("10"));
    EXPECT_EQ(again.cmbDPI->Text(), QStringLiteral("200"));
    EXPECT_EQ(again.chkSnap2Grid->Value(), vbUnchecked);
    EXPECT_EQ(again.cmbThumbnails->ListIndex(), 0);
}

// --- the redraw of the shown canvas -----------------------------------------------------------------

// The dialog draws on no canvas: it announces that the view settings changed, once per OK, and the
// window draws the canvas it shows again (tests/editor/frm_vendaro_refresh_test.cpp).
TEST_F(SettingsDialogTest, OkAnnouncesTheViewSettingsAndDrawsNothingItself) {
    TestCanvas page, cover;
    // The canvas is entered under number 3, the page that iCurPage names below, so the dialog
    // could reach it if it tried to draw.
    main.window.pageCanvases[3] = &page;
    main.window.coverCanvases[2] = &cover;
    // The page has a gradient, so there would be something to draw on it.
    domAlbum.LoadXML(QStringLiteral("<ALBUM><PAGE NR=\"3\" GRADIENT=\"H\" GRADIENT1=\"FF8000\" GRADIENT2=\"0000FF\"/></ALBUM>"));
    sAlbumName = QStringLiteral("Trip");
    iCurPage = 3;
    bSnap2Grid = true;
    iGridSize = 15;
    // The tabs are the main window's, not the dialog's. The dialog must act the same whichever of
    // them is in front.
    for (const char* tab : {"tab1", "tab2", "tab4"}) {
        SCOPED_TRACE(tab);
        main.window.tabKey = QString::fromLatin1(tab);
        // Picture and marks are made again in each round, before the dialog opens, so that a
        // change made by OK can be seen on either canvas.
        page.SetPicture(solid(40, 30));
        page.Line(0, 0, 150, 150, 0xFF, true, true);
        cover.Line(0, 0, 150, 150, 0xFF, true, true);
        frmSettings& f = open();
        main.window.calls.clear();
        f.cmdOK_Click();
        EXPECT_EQ(main.window.calls.filter(QStringLiteral("ViewSettingsChanged")).size(), 1);
        // The mark drawn above covers this pixel; an alpha of 0 would mean that the layer had been
        // wiped.
        EXPECT_GT(page.Layer().pixelColor(2, 2).alpha(), 0) << "the page's layer is the window's to wipe";
        EXPECT_FALSE(page.Picture().isNull());
        EXPECT_GT(cover.Layer().pixelColor(2, 2).alpha(), 0);
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
