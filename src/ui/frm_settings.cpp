/*
 * Lets the user change the program's settings on a tabbed dialog whose pages lie over each other
 * and are switched by visibility. Loading copies the run's values and the thumbnail pane's live
 * layout into the controls; until OK, edits stay in those controls. OK reads them back, updates
 * the run's values, passes them to save() and announces the changes before it unloads the dialog.
 * It compares the list choices with texts kept from the load, so the load has to come first.
 * bLoading keeps the snapping check box quiet while it is being filled.
 */
#include "ui/frm_settings.h"

#include "document/document_changes.h"

#include "app/browse_for_folder.h"
#include "app/colour.h"
#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/edition_icon.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/ui_texts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "platform/ui/surface.h"

// The open album's values; the dialog only reads them and calls none of their code. What it needs
// of the views it asks the main window (app/main_window_link.h).
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"

#include <QImage>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

using modGlobal::GetFromINI;
using platform::Control;

namespace {

// The section the dialog's texts are looked up in; the settings themselves are written under
// another one, named in save().
const QString kSection = QStringLiteral("frmSettings");

QString Text(const char* key) { return GetFromINI(kSection, QString::fromLatin1(key)); }

// One writer shared by all instances of the dialog, made at the first call and empty until
// SetSettingWriter fills it.
frmSettings::SettingWriter& writer() {
    static frmSettings::SettingWriter w;
    return w;
}

// A write goes either to the writer that was set or to the settings store, not to both, so a
// watched run leaves the store alone.
void save(const QString& key, const QString& value) {
    const QString app = modGlobal::sBrandName, section = QStringLiteral("Settings");
    if (writer()) writer()(app, section, key, value);
    else platform::SaveSetting(app, section, key, value);
}

// The lists' entries, in their order.
const QStringList kGridSizes = {"3", "5", "10", "15", "20", "25", "30"};
// The entries are turned back into numbers with CInt on OK, so each has to be a plain whole number
// that fits int16_t.
const QStringList kResolutions = {"150", "200", "250", "300"};
const QStringList kQualities = {"75", "80", "85", "90", "95", "100"};

// Appends without clearing, so the list's indexes match the entries' order only if it was empty
// before.
void fill(platform::ComboBox& list, const QStringList& entries) {
    for (const QString& e : entries) list.AddItem(e);
}

// Selects the entry with this text; none when the list has no such entry.
void preselect(platform::ComboBox& list, const QString& text) {
    // The whole text has to match and the first match wins: "10" selects "10" but not "100".
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) == text) {
            list.SetListIndex(i);
            return;
        }
    }
}

// Either separator counts, so "D:/Albums/" stays as it is on OK while "D:\Albums" gets a backslash
// added.
bool endsWithSeparator(const QString& path) { return path.endsWith(u'\\') || path.endsWith(u'/'); }

} // namespace

// Replaces the writer for every dialog, open or later; an empty function brings the settings store
// back.
void frmSettings::SetSettingWriter(SettingWriter w) { writer() = std::move(w); }

// Makes the controls of all tabs at once. Several share one place, such as lblDPI and lblJPG at
// 600, 840, so only their visibility keeps them apart; a new control must start hidden unless it
// belongs to the first tab. Texts and list entries come later, in Form_Load.
void frmSettings::CreateControls() {
    using namespace platform;
    SetBorderStyle(vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(vbStartUpScreen);
    SetClientSizeTwips(5655, 2415);

    // The tab strip first: the controls of its tabs lie over it.
    Create(TabStrip1, QStringLiteral("TabStrip1"));
    TabStrip1->Move(120, 120, 5415, 1695);

    // The slot is a reference to the class member, so Create fills the member itself and the
    // handlers can use it later.
    const auto caption = [&](Label*& slot, const char* name, double l, double t, double w, double h) {
        Create(slot, QString::fromLatin1(name));
        slot->Move(l, t, w, h);
        slot->SetWordWrap(true);
    };
    // The lists are hidden right here, which is why the hiding loop further down names no combo
    // box.
    const auto list = [&](ComboBox*& slot, const char* name, double l, double t, double w, double h) {
        Create(slot, QString::fromLatin1(name));
        slot->SetStyle(vbComboDropdownList);
        slot->Move(l, t, w, h);
        slot->SetVisible(false);
    };
    const auto box = [&](TextBox*& slot, const char* name, double l, double t, double w, double h) {
        Create(slot, QString::fromLatin1(name));
        slot->Move(l, t, w, h);
    };

    caption(lblMyAlbums, "lblMyAlbums", 240, 840, 3255, 255);
    box(txtMyAlbums, "txtMyAlbums", 240, 1200, 5175, 285);
    txtMyAlbums->SetEnabled(false); // changed only through the folder browser
    Create(cmdBrowse, QStringLiteral("cmdBrowse"));
    cmdBrowse->Move(4080, 840, 1335, 300);

    Create(chkSnap2Grid, QStringLiteral("chkSnap2Grid"));
    chkSnap2Grid->Move(480, 1080, 195, 195);
    caption(lblSnap2Grid, "lblSnap2Grid", 720, 1080, 1500, 255);
    // Spans the check box and its caption, from 480 to 720 + 1500 = 2220, and is made after both
    // so that it lies on top and takes their clicks.
    caption(txtSnap2Grid, "txtSnap2Grid", 480, 1080, 1740, 255);
    caption(lblGridSize, "lblGridSize", 2280, 1080, 1860, 255);
    lblGridSize->SetAlignment(vbRightJustify);
    list(cmbGridSize, "cmbGridSize", 4320, 1020, 735, 315);

    caption(lblDPI, "lblDPI", 600, 840, 3255, 855);
    list(cmbDPI, "cmbDPI", 4320, 1020, 735, 315);
    caption(lblJPG, "lblJPG", 600, 840, 3255, 855);
    list(cmbJPG, "cmbJPG", 4320, 1020, 735, 315);

    list(cmbSort, "cmbSort", 240, 600, 2535, 315);
    list(cmbThumbnails, "cmbThumbnails", 2880, 600, 2535, 315);
    caption(lblRows, "lblRows", 240, 1005, 2055, 255);
    box(txtRows, "txtRows", 2400, 960, 375, 285);
    caption(lblCols, "lblCols", 240, 1365, 2055, 255);
    box(txtCols, "txtCols", 2400, 1320, 375, 285);
    caption(lblSize, "lblSize", 2880, 1005, 2055, 255);
    box(txtSize, "txtSize", 5040, 960, 375, 285);
    Create(chkShowFileNames, QStringLiteral("chkShowFileNames"));
    chkShowFileNames->Move(3120, 1440, 195, 195);
    // Form_Load sets this box only from a live thumbnail pane; without one this starting value
    // stays.
    chkShowFileNames->SetValue(vbChecked);
    caption(lblShowFileNames, "lblShowFileNames", 3360, 1440, 1980, 255);
    // The same kind of click area as txtSnap2Grid: 3120 to 3360 + 1980 = 5340.
    caption(txtShowFileNames, "txtShowFileNames", 3120, 1440, 2220, 255);

    // Everything but the albums folder's controls starts hidden: the first tab shows.
    for (Control* c : std::initializer_list<Control*>{chkSnap2Grid, lblSnap2Grid, txtSnap2Grid, lblGridSize, lblDPI,
                                                      lblJPG, lblRows, txtRows, lblCols, txtCols, lblSize, txtSize,
                                                      chkShowFileNames, lblShowFileNames, txtShowFileNames})
        c->SetVisible(false);

    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1920, 2655, 375);
    cmdOK->SetDefault(true);
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2880, 1920, 2655, 375);

    // The handlers are bound last, once every control they touch exists.
    TabStrip1->Click = [this] { TabStrip1_Click(); };
    chkSnap2Grid->Click = [this] { chkSnap2Grid_Click(); };
    txtSnap2Grid->Click = [this] { txtSnap2Grid_Click(); };
    txtShowFileNames->Click = [this] { txtShowFileNames_Click(); };
    cmbThumbnails->Click = [this] { cmbThumbnails_Click(); };
    cmbThumbnails->Change = [this] { cmbThumbnails_Change(); };
    cmdBrowse->Click = [this] { cmdBrowse_Click(); };
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

// Fills the dialog in an order the steps depend on: texts before the lists made from them, entries
// before the selection among them, and the check boxes at the end under bLoading.
void frmSettings::Form_Load() {
    using namespace modGlobal;
    platform::Guard g(QStringLiteral("frmSettings:Form_Load"));

    // The captions let the tab strip show through.
    for (platform::Label* l : {lblMyAlbums, lblGridSize, lblSnap2Grid, txtSnap2Grid, lblShowFileNames, txtShowFileNames,
                               lblDPI, lblJPG, lblRows, lblCols, lblSize})
        g.Step([&] { l->SetBackStyle(platform::vbTransparent); });

    // The edition's icon.
    g.Step([&] { ApplyEditionIcon(*this); });

    // Caption and texts.
    g.Step([&] { SetCaption(Text("Me.Caption")); });
    // The check boxes are only 195 wide and show no text of their own, so their captions go to the
    // labels beside them. The two click areas are not listed and get no caption here.
    const std::pair<platform::Label*, const char*> captions[] = {
        {lblMyAlbums, "lblMyAlbums.Caption"}, {lblSnap2Grid, "chkSnap2Grid.Caption"},
        {lblShowFileNames, "chkShowFileNames.Caption"}, {lblGridSize, "lblGridSize.Caption"},
        {lblDPI, "lblDPI.Caption"}, {lblJPG, "lblJPG.Caption"}, {lblRows, "lblRows.Caption"},
        {lblCols, "lblCols.Caption"}, {lblSize, "lblSize.Caption"},
    };
    // Bindings are captured by copy: clang before 16 cannot capture them by reference.
    for (const auto& [label, key] : captions) g.Step([&, label = label, key = key] { label->SetCaption(Text(key)); });
    g.Step([&] { cmdBrowse->SetCaption(Text("cmdBrowse.Caption")); });
    g.Step([&] { cmdOK->SetCaption(Text("cmdOK.Caption")); });
    g.Step([&] { cmdOK->SetToolTipText(Text("cmdOK.ToolTipText")); });
    g.Step([&] { cmdCancel->SetCaption(Text("cmdCancel.Caption")); });
    g.Step([&] { lblGridSize->SetAlignment(platform::vbRightJustify); });

    // Tabs; the resolution tab only where the resolution can be chosen.
    platform::TabCollection& tabs = TabStrip1->Tabs();
    // The tabs are added by position from 1 on, so the strip has to be empty first.
    g.Step([&] { tabs.Clear(); });
    g.Step([&] { tabs.Add(1, QStringLiteral("tab1"), sAlbumsFolderName); });
    g.Step([&] { tabs.Add(2, QStringLiteral("tab2"), Text("TabStrip1.Tab2")); });
    if (!modGlobal::IsWallArt()) {
        g.Step([&] { tabs.Add(3, QStringLiteral("tab3"), Text("TabStrip1.Tab3")); });
        // Filled only in this branch: where the resolution is fixed the list stays empty and OK
        // skips it.
        g.Step([&] { fill(*cmbDPI, kResolutions); });
        g.Step([&] { preselect(*cmbDPI, platform::CStr(iDPI)); });
        g.Step([&] { tabs.Add(4, QStringLiteral("tab4"), Text("TabStrip1.Tab4")); });
        g.Step([&] { tabs.Add(5, QStringLiteral("tab5"), Text("TabStrip1.Tab5")); });
    } else {
        // The key belongs to the content, not to the position: the quality tab is third here yet
        // keeps "tab4". showTab goes by the key, so both layouts share its table.
        g.Step([&] { tabs.Add(3, QStringLiteral("tab4"), Text("TabStrip1.Tab4")); });
        g.Step([&] { tabs.Add(4, QStringLiteral("tab5"), Text("TabStrip1.Tab5")); });
    }
    // Agrees with CreateControls, which left just the first tab's controls visible.
    g.Step([&] { tabs(QStringLiteral("tab1")).SetSelected(true); });

    // Quality and grid size.
    g.Step([&] { fill(*cmbJPG, kQualities); });
    // A quality the list lacks, say 88, selects nothing; OK then finds no choice and leaves 88 in
    // force.
    g.Step([&] { preselect(*cmbJPG, platform::CStr(iJPG)); });
    g.Step([&] { fill(*cmbGridSize, kGridSizes); });
    g.Step([&] { preselect(*cmbGridSize, platform::CStr(iGridSize)); });

    // Sort order.
    g.Step([&] { m_sSortFileName = Text("sSortFileName"); });
    g.Step([&] { m_sSortDate = Text("sSortDate"); });
    g.Step([&] { fill(*cmbSort, {m_sSortFileName, m_sSortDate}); });
    // iSort counts from 1 and the list from 0. Another value selects nothing, and OK then keeps
    // it.
    g.Step([&] {
        if (iSort == 1) cmbSort->SetListIndex(0);
        else if (iSort == 2) cmbSort->SetListIndex(1);
    });

    // Thumbnail layout.
    g.Step([&] { m_sAuto = Text("sAuto"); });
    g.Step([&] { m_sManual = Text("sManual"); });
    g.Step([&] { fill(*cmbThumbnails, {m_sAuto, m_sManual}); });
    // The index follows the order of the fill above: 0 automatic, 1 manual.
    g.Step([&] { cmbThumbnails->SetListIndex(bAuto ? 0 : 1); });
    // The same rule as in applyThumbnailEnableRule, taken here from the setting instead of the
    // list's text.
    for (Control* c : std::initializer_list<Control*>{lblRows, txtRows, lblCols, txtCols, lblSize, txtSize})
        g.Step([&] { c->SetEnabled(!bAuto); });

    // The albums root.
    g.Step([&] { txtMyAlbums->SetText(platform::ShownPath(sAlbumsRoot)); });

    // The pane's live layout, not the stored one.
    const ThumbnailPane* window = WindowThumbnails();
    // Without a pane the three boxes get no numbers, and applyThumbnailLayout does not read them
    // either.
    if (window) {
        g.Step([&] { txtRows->SetText(platform::CStr(window->ThumbRows())); });
        g.Step([&] { txtCols->SetText(platform::CStr(window->ThumbCols())); });
        g.Step([&] { txtSize->SetText(platform::CStr(window->ThumbSize())); });
    }

    // The check boxes, without their click effects.
    bLoading = true;
    // A changed value fires chkSnap2Grid_Click, which would bring up the grid size label and list
    // while the first tab is showing; bLoading makes it return at once.
    g.Step([&] { chkSnap2Grid->SetValue(bSnap2Grid ? platform::vbChecked : platform::vbUnchecked); });
    if (window) {
        g.Step([&] {
            chkShowFileNames->SetValue(window->ThumbShowFileNames() ? platform::vbChecked : platform::vbUnchecked);
        });
    }
    bLoading = false;
}

// Shows the controls listed for one key and hides the rest. The key is looked up before anything
// is touched, so an unknown one raises an error with the current page still intact.
void frmSettings::showTab(const QString& key) {
    // The grid size shows on its tab only while snapping is checked.
    std::vector<Control*> grid = {chkSnap2Grid, lblSnap2Grid, txtSnap2Grid};
    // Decided anew at each change to the tab; while the tab stays open, chkSnap2Grid_Click keeps
    // the two controls in step.
    if (chkSnap2Grid->Value() == platform::vbChecked) grid.insert(grid.end(), {lblGridSize, cmbGridSize});
    const std::pair<QString, std::vector<Control*>> pages[] = {
        {QStringLiteral("tab1"), {lblMyAlbums, txtMyAlbums, cmdBrowse}},
        {QStringLiteral("tab2"), grid},
        {QStringLiteral("tab3"), {lblDPI, cmbDPI}},
        {QStringLiteral("tab4"), {lblJPG, cmbJPG}},
        {QStringLiteral("tab5"), {cmbSort, cmbThumbnails, lblRows, txtRows, lblCols, txtCols, lblSize, txtSize,
                                  chkShowFileNames, lblShowFileNames, txtShowFileNames}},
    };
    // Points into the pages array above, so it must not be used beyond this call.
    const std::vector<Control*>* shown = nullptr;
    // Bound by reference on purpose: with a copy, shown would point at a vector destroyed at the
    // end of its pass.
    for (const auto& [k, controls] : pages)
        if (k == key) shown = &controls;
    if (!shown) platform::Raise(platform::errElementNotFound, QStringLiteral("Element not found"));
    // Has to name every control that occurs in pages. One left out would keep its visibility from
    // the last tab and stand over the next.
    Control* const all[] = {lblMyAlbums, txtMyAlbums, cmdBrowse, chkSnap2Grid, lblSnap2Grid, txtSnap2Grid,
                                  lblGridSize, cmbGridSize, lblDPI, cmbDPI, lblJPG, cmbJPG, cmbSort, cmbThumbnails,
                                  lblRows, txtRows, lblCols, txtCols, lblSize, txtSize, chkShowFileNames,
                                  lblShowFileNames, txtShowFileNames};
    for (Control* c : all) c->SetVisible(std::find(shown->begin(), shown->end(), c) != shown->end());
}

// With no tab selected the page stays as it is.
void frmSettings::TabStrip1_Click() {
    platform::Guard g(QStringLiteral("frmSettings:TabStrip1_Click"));
    g.Step([&] {
        if (const platform::Tab* tab = TabStrip1->SelectedItem()) showTab(tab->Key());
    });
}

// Shows or hides the grid size as soon as the box changes. The box is visible only on its own tab,
// so outside loading the two controls can appear straight away.
void frmSettings::chkSnap2Grid_Click() {
    platform::Guard g(QStringLiteral("frmSettings:chkSnap2Grid_Click"));
    if (bLoading) return;
    const bool checked = chkSnap2Grid->Value() == platform::vbChecked;
    g.Step([&] { lblGridSize->SetVisible(checked); });
    g.Step([&] { cmbGridSize->SetVisible(checked); });
}

// The click areas toggle their check box; the change fires the box's own Click.
void frmSettings::txtSnap2Grid_Click() {
    // Going through SetValue lets chkSnap2Grid_Click adjust the grid size controls; no call is
    // needed here.
    chkSnap2Grid->SetValue(chkSnap2Grid->Value() == platform::vbChecked ? platform::vbUnchecked : platform::vbChecked);
}

// This box has no handler of its own; its value counts when OK reads it.
void frmSettings::txtShowFileNames_Click() {
    chkShowFileNames->SetValue(chkShowFileNames->Value() == platform::vbChecked ? platform::vbUnchecked
                                                                                : platform::vbChecked);
}

// Opens the number boxes for the manual layout and locks them for the automatic one. The location
// is the calling handler's name, handed to the guard.
void frmSettings::applyThumbnailEnableRule(const QString& location) {
    platform::Guard g(location);
    // Whatever differs from the automatic entry's text counts as manual, an empty text included.
    const bool manual = g.Value(true, [&] { return cmbThumbnails->Text() != m_sAuto; });
    for (Control* c : std::initializer_list<Control*>{lblRows, txtRows, lblCols, txtCols, lblSize, txtSize})
        g.Step([&] { c->SetEnabled(manual); });
}

void frmSettings::cmbThumbnails_Click() {
    applyThumbnailEnableRule(QStringLiteral("frmSettings:cmbThumbnails_Click"));
}

void frmSettings::cmbThumbnails_Change() {
    applyThumbnailEnableRule(QStringLiteral("frmSettings:cmbThumbnails_Change"));
}

// Changes only the text box, starting the browser at the folder shown there; sAlbumsRoot and the
// stored value wait for OK.
void frmSettings::cmdBrowse_Click() {
    platform::Guard g(QStringLiteral("frmSettings:cmdBrowse_Click"));
    const QString folder = g.Value(QString(), [&] {
        return modBrowseForFolder::BrowseForFolder(txtMyAlbums->Text(), this, Text("cmdBrowse1"));
    });
    // An empty answer is a cancelled choice.
    if (!folder.isEmpty()) g.Step([&] { txtMyAlbums->SetText(platform::ShownPath(folder)); });
}

// Takes the settings over one by one; a list without a choice leaves its setting as it was. The
// order at the end matters: the layout is decided before the picture pane is told, and Auto is
// saved only after that decision.
void frmSettings::cmdOK_Click() {
    using namespace modGlobal;
    platform::Guard g(QStringLiteral("frmSettings:cmdOK_Click"));

    // The albums root, made when it is missing; one that cannot be made is not taken.
    g.Step([&] {
        // An empty box keeps the present root. The returns in this block leave only this step, so
        // the remaining settings are still taken and the dialog still closes.
        const QString text = txtMyAlbums->Text();
        if (text.isEmpty()) return;
        // The root is kept with a trailing separator: "D:\Albums" becomes "D:\Albums\".
        const QString root = endsWithSeparator(text) ? text : text + u'\\';
        // Try gives a true result when MkDir failed, so the message appears only for a folder that
        // was missing and could not be made.
        if (!platform::FolderExists(root) && platform::Try([&] { platform::MkDir(root); })) {
            platform::MsgBox(QStringLiteral("Error creating folder '") + platform::ShownPath(text) + QStringLiteral("'."),
                             platform::vbCritical, sBrandName);
            return;
        }
        sAlbumsRoot = root;
        // The key is the albums folder's name, the same text that titles the first tab.
        save(sAlbumsFolderName, root);
    });

    // Snapping.
    g.Step([&] { bSnap2Grid = chkSnap2Grid->Value() == platform::vbChecked; });
    g.Step([&] { save(QStringLiteral("Snap2Grid"), platform::CStr(bSnap2Grid)); });

    // Grid size, also while its list is hidden; stored as 10 while snapping is off.
    g.Step([&] {
        if (cmbGridSize->ListIndex() >= 0) iGridSize = platform::CInt(cmbGridSize->Text());
    });
    // Only the stored value falls back: with 25 chosen and snapping off, iGridSize is 25 for this
    // run while "10" is saved.
    g.Step([&] { save(QStringLiteral("GridSize"), bSnap2Grid ? platform::CStr(iGridSize) : QStringLiteral("10")); });

    // File names under the thumbnails.
    g.Step([&] { bShowFileNames = chkShowFileNames->Value() == platform::vbChecked; });
    g.Step([&] { save(QStringLiteral("ShowFileNames"), platform::CStr(bShowFileNames)); });

    // Sort order; with no choice it stays.
    g.Step([&] {
        if (cmbSort->ListIndex() < 0) return;
        const QString choice = cmbSort->Text();
        // The numbers are those Form_Load reads: 1 file name, 2 date. 0 means that the text
        // matched neither, and iSort is then left alone.
        int16_t order = 0;
        if (choice == m_sSortFileName) order = 1;
        else if (choice == m_sSortDate) order = 2;
        if (order == 0) return;
        iSort = order;
    });
    // Saved in any case, also when the order did not change.
    g.Step([&] { save(QStringLiteral("Sort"), platform::CStr(iSort)); });

    // Resolution, where it can be chosen; an empty choice leaves it.
    if (!modGlobal::IsWallArt() && cmbDPI->ListIndex() >= 0) {
        // 0 stands for a number that could not be had, which the test below rejects.
        const int16_t dpi = g.Value<int16_t>(0, [&] { return platform::CInt(cmbDPI->Text()); });
        // Only a real change is stored and reported: choosing 200 while iDPI is already 200 writes
        // nothing and shows no message.
        if (dpi != 0 && dpi != iDPI) {
            iDPI = dpi;
            g.Step([&] { save(QStringLiteral("DPI"), platform::CStr(iDPI)); });
            g.Step([&] {
                const QString text = Text("cmdDPI1a") + u' ' + platform::CStr(iDPI) + u' ' + Text("cmdDPI1b") +
                                     platform::vbCrLf + Text("cmdDPI2");
                platform::MsgBox(text, platform::vbInformation, sBrandName);
            });
        }
    }

    // JPEG quality; an empty choice leaves it.
    if (cmbJPG->ListIndex() >= 0) {
        const int16_t quality = g.Value<int16_t>(0, [&] { return platform::CInt(cmbJPG->Text()); });
        // As with the resolution, picking the quality already in force neither saves nor shows the
        // message.
        if (quality != 0 && quality != iJPG) {
            iJPG = quality;
            g.Step([&] { save(QStringLiteral("JPG"), platform::CStr(iJPG)); });
            g.Step([&] {
                // No blank between the number and its unit here.
                const QString text = Text("cmdJPG1a") + u' ' + platform::CStr(iJPG) + Text("cmdJPG1b") +
                                     platform::vbCrLf + Text("cmdJPG2");
                platform::MsgBox(text, platform::vbInformation, sBrandName);
            });
        }
    }

    // Comes after the snapping and grid values are set, so whoever answers the announcement reads
    // the new ones.
    redrawShownCanvas(g);
    // Has to precede the browser announcement, because it sets bAuto and the row, column and size
    // values.
    applyThumbnailLayout(g);
    // The picture pane follows: its folder again with the names, the order and the layout.
    AnnounceBrowserSettingsChanged(g);

    // Saved only now because applyThumbnailLayout may have changed bAuto.
    g.Step([&] { save(QStringLiteral("Auto"), platform::CStr(bAuto)); });

    // Last, as the steps above still read the dialog's controls.
    g.Step([&] { UnloadObject(*this); });
}

// The window follows: the canvas shown draws its look and the grid again.
void frmSettings::redrawShownCanvas(platform::Guard& g) { modGlobal::AnnounceViewSettingsChanged(g); }

// The layout the pane is to take: the automatic one, or the manual one with the boxes' numbers
// where they differ from the pane's live ones (those stored); a box without a number keeps the live one.
void frmSettings::applyThumbnailLayout(platform::Guard& g) {
    using namespace modGlobal;
    const ThumbnailPane* window = WindowThumbnails();
    if (cmbThumbnails->ListIndex() < 0) return; // no choice: the layout stays
    const QString choice = cmbThumbnails->Text();
    if (choice == m_sAuto) {
        // The automatic layout leaves the three manual numbers untouched.
        bAuto = true;
        return;
    }
    if (choice != m_sManual) return;
    // The manual choice counts even without a pane; only the numbers need one to be compared with.
    bAuto = false;
    if (!window) return;
    // Ties a text box to its settings key, the pane's getter for the live number and the run's
    // value, so that one loop serves all three.
    struct Box {
        platform::TextBox* box;
        const char* key;
        int16_t (ThumbnailPane::*live)() const;
        // A reference, so assigning to it changes the modGlobal variable itself.
        int& confirmed;
    };
    const Box boxes[] = {
        {txtRows, "Rows", &ThumbnailPane::ThumbRows, iThumbRows},
        {txtCols, "Cols", &ThumbnailPane::ThumbCols, iThumbCols},
        {txtSize, "Size", &ThumbnailPane::ThumbSize, iThumbSize},
    };
    for (const Box& b : boxes) {
        g.Step([&] {
            const int16_t live = (window->*b.live)();
            // Starts from the live number, so text that is skipped, unchanged or too large leaves
            // that number in force. With 4 live rows, "6" saves 6 and sets iThumbRows to 6, while
            // "-2" saves nothing and leaves 4.
            b.confirmed = live;
            const QString text = b.box->Text();
            if (!IsDigit(text)) return; // empty, a sign, a blank: skipped
            const int16_t value = platform::CInt(text); // too large fails here, before anything changes
            if (value == live) return;
            // Reached only for a number that differs from the live one; an equal one is not
            // written.
            save(QString::fromLatin1(b.key), platform::CStr(value));
            b.confirmed = value;
        });
    }
}

// Needs no undoing, because the edits exist only in the controls that go with the dialog.
void frmSettings::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmSettings:cmdCancel_Click"));
    g.Step([&] { modGlobal::UnloadObject(*this); });
}
