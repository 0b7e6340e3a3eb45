#include "library/frm_wizard.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/edition_icon.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/dom_access.h"
#include "catalogue/album_spec.h"
#include "document/file_commands.h"
#include "document/xml_access.h"
#include "library/album_join.h"
#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSet>

#include <initializer_list>

using namespace modGlobal;
using platform::Control;

namespace {

const QString kAlbumRoot = QStringLiteral("ALBUM");

// Grey marks an album that has been ordered.
constexpr int kOrderedColor = 192 + 256 * 192 + 65536 * 192;
constexpr int kOpenColor = 0;
// Red marks a document that cannot be read.
constexpr int kUnreadableColor = 255;
// The list shows of a document only its root's ORDER: no more of it is read, however large it is.
constexpr qint64 kListedHeadBytes = 64 * 1024;

// The pop-up menus, top-level entries first; each entry's caption is set on load.
struct MenuEntry {
    platform::MenuItem* frmWizard::*slot;
    const char* name;
    platform::MenuItem* frmWizard::*parent; // null: a top-level menu
    void (frmWizard::*click)();
    const QString* caption;
};
const MenuEntry kMenus[] = {
    {&frmWizard::mnuPopupLV, "mnuPopupLV", nullptr, nullptr, nullptr},
    {&frmWizard::mnuOrderAlbum, "mnuOrderAlbum", &frmWizard::mnuPopupLV, nullptr, &sWizard_mnuOrderAlbum_Caption},
    {&frmWizard::mnuOrderInternet, "mnuOrderInternet", &frmWizard::mnuOrderAlbum, &frmWizard::mnuOrderInternet_Click,
     &sWizard_mnuOrderInternet_Caption},
    {&frmWizard::mnuOrderCD, "mnuOrderCD", &frmWizard::mnuOrderAlbum, &frmWizard::mnuOrderCD_Click,
     &sWizard_mnuOrderCD_Caption},
    {&frmWizard::mnuDelAlbum, "mnuDelAlbum", &frmWizard::mnuPopupLV, &frmWizard::mnuDelAlbum_Click,
     &sWizard_mnuDelAlbum_Caption},
    {&frmWizard::mnuPopupLV2, "mnuPopupLV2", nullptr, nullptr, nullptr},
    {&frmWizard::mnuJoinAlbums, "mnuJoinAlbums", &frmWizard::mnuPopupLV2, &frmWizard::mnuJoinAlbums_Click,
     &sWizard_mnuJoinAlbums_Caption},
    {&frmWizard::mnuDeleteAlbums, "mnuDeleteAlbums", &frmWizard::mnuPopupLV2, &frmWizard::mnuDeleteAlbums_Click,
     &sDelete},
};

// Unreadable documents already reported, by path and last change: a document is reported again only
// once it has been written since. Kept for the whole run, as the dialog is unloaded and loaded again.
QSet<QString>& ReportedUnreadable() {
    static QSet<QString> reported;
    return reported;
}

QString WizardText(const char* key) { return GetFromINI(QStringLiteral("frmWizard"), QString::fromLatin1(key)); }

// "yyyy-MM-dd  hh:mm:ss" with two blanks, 24-hour clock, local time.
QString ListDate(const QDateTime& when) { return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss")); }

} // namespace

void frmWizard::CreateControls() {
    using namespace platform;
    SetBorderStyle(vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartUpPosition(vbStartUpScreen);
    // The buttons' bottom edge lies at 5415: the size is what the controls need inside the window.
    SetClientSizeTwips(5295, 5535);

    Create(fraWizard, QStringLiteral("frmWizard"));
    fraWizard->Move(120, 120, 5055, 1335);
    Create(Picture1, QStringLiteral("Picture1"), fraWizard);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 4815, 975);

    Create(optWizard, QStringLiteral("optWizard"), Picture1);
    CreateElement(optWizard, 1);
    CreateElement(optWizard, 2);
    for (int i = 0; i <= 2; ++i) optWizard(i).Move(0, 360 * i, 4905, 255);
    optWizard(0).SetValue(true);

    Create(LV1, QStringLiteral("LV1"));
    LV1->Move(120, 1680, 5055, 1935);
    LV1->SetMultiSelect(true);
    LV1->SetFullRowSelect(true);

    Create(frmInfo, QStringLiteral("frmInfo"));
    frmInfo->Move(120, 3720, 5055, 1185);
    Create(lblInfo, QStringLiteral("lblInfo"), frmInfo);
    lblInfo->Move(120, 150, 4815, 1005);
    lblInfo->SetWordWrap(true);

    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 5040, 2415, 375);
    cmdOK->SetDefault(true);
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2760, 5040, 2415, 375);

    for (const MenuEntry& m : kMenus) {
        MenuItem* parent = m.parent ? this->*m.parent : nullptr;
        MenuItem* item = CreateMenu(this->*m.slot, QString::fromLatin1(m.name), parent);
        if (!parent) item->SetVisible(false);
        if (m.click) item->Click = [this, click = m.click] { (this->*click)(); };
    }
    // Only invisible menus: the window shows no menu bar, and its client area keeps its size.
    if (QMenuBar* bar = MenuBar()) bar->hide();
    SetClientSizeTwips(5295, 5535);

    // Wired once option 0 is on, so that the design setting runs no handler.
    for (int i = 0; i <= 2; ++i) optWizard(i).Click = [this, i] { optWizard_Click(i); };
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    LV1->Click = [this] { LV1_Click(); };
    LV1->DblClick = [this] { LV1_DblClick(); };
    LV1->ColumnClick = [this](int column) { LV1_ColumnClick(column); };
    LV1->MouseUp = [this](int button, int shift, double x, double y) { LV1_MouseUp(button, shift, x, y); };
}

void frmWizard::Form_Load() {
    platform::Guard g(QStringLiteral("frmWizard:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });

    g.Step([&] { SetCaption(sWizard_Me_Caption); }); // the brand name is put in front at start-up
    g.Step([&] { fraWizard->SetCaption(sWizard_frmWizard_Caption); });
    const QString* const options[] = {&sWizard_optWizard0_Caption, &sWizard_optWizard1_Caption,
                                      &sWizard_optWizard2_Caption};
    for (int i = 0; i <= 2; ++i) g.Step([&] { optWizard(i).SetCaption(*options[i]); });
    g.Step([&] { lblInfo->SetCaption(sWizard_lblInfo_Caption1); }); // both info texts, joined at start-up
    g.Step([&] { cmdOK->SetCaption(sWizard_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sWizard_cmdCancel_Caption); });
    for (const MenuEntry& m : kMenus) {
        if (m.caption) g.Step([&] { (this->*m.slot)->SetCaption(*m.caption); });
    }

    struct Column {
        const char* key;
        const QString* text;
        double width;
    };
    const Column columns[] = {
        {"col1", &sWizard_LV1_ColumnHeader1, 1600}, // album name
        {"col2", &sWizard_LV1_ColumnHeader2, 1775}, // date of the album document
        {"col3", &sWizard_LV1_ColumnHeader3, 1350}, // order number
    };
    platform::ColumnHeaderCollection& headers = LV1->ColumnHeaders();
    g.Step([&] { headers.Clear(); });
    int position = 1;
    for (const Column& c : columns) {
        g.Step([&] { headers.Add(position, QString::fromLatin1(c.key), *c.text, c.width); });
        ++position;
    }
}

void frmWizard::Form_Activate() {
    // The window system may still report the activation of a window hidden or unloaded a moment ago
    // (a modal showing that ended at once).
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmWizard:Form_Activate"));
    g.Step([&] { LV1->SetFocus(); });
    g.Step([&] { RefreshList(); });
}

void frmWizard::RefreshList() {
    platform::Guard g(QStringLiteral("frmWizard:RefreshList"));
    // No root: the list keeps what it shows.
    if (!g.Value(false, [] { return !sAlbumsRoot.isEmpty() && platform::FolderExists(sAlbumsRoot); })) return;

    platform::ListItemCollection& rows = LV1->ListItems();
    g.Step([&] { rows.Clear(); });
    const QStringList folders = g.Value(QStringList(), [] { return platform::ListFolders(sAlbumsRoot); });
    QStringList unreadable; // newly found this refill
    QString firstParseError;
    for (const QString& name : folders) {
        const QString document = sAlbumsRoot + name + u'\\' + name + QStringLiteral(".aml");
        if (!g.Cond([&] { return platform::FileExists(document); })) continue;

        platform::ListItem* row = nullptr;
        g.Step([&] { row = &rows.Add(name, QStringLiteral("key_") + name); });
        if (!row) continue; // nothing to fill in
        g.Step([&] { row->SetSubItems(1, ListDate(platform::FileDateTime(document))); });

        // A document whose head does not parse, or that is larger than any album, is listed as
        // unreadable, and the listing goes on.
        platform::XmlDocument album;
        if (!g.Value(false, [&] { return album.LoadHead(document, kListedHeadBytes); })) {
            g.Step([&] {
                const QString tip = WizardText("LV1.ToolTip3");
                row->SetForeColor(kUnreadableColor);
                row->SetToolTipText(tip);
                platform::ListSubItem date = row->ListSubItems(1);
                date.SetForeColor(kUnreadableColor);
                date.SetToolTipText(tip);
            });
            g.Step([&] {
                const QString seen = document + u'|' + platform::FileDateTime(document).toString(Qt::ISODateWithMs);
                if (ReportedUnreadable().contains(seen)) return;
                ReportedUnreadable().insert(seen);
                unreadable << name;
                if (firstParseError.isEmpty()) firstParseError = ParseErrorMessage(album.parseError());
            });
            continue;
        }
        // Another kind of document keeps name and date only; so does one whose root cannot be read.
        pugi::xml_node root;
        if (g.Cond([&] {
                root = platform::Require(album.documentElement());
                return QString::fromUtf8(root.name()) != kAlbumRoot;
            }))
            continue;
        g.Step([&] {
            const QString order = platform::Attr(root, "ORDER");
            if (!order.isEmpty()) row->SetSubItems(2, order);
        });

        const bool ordered = g.Value(false, [&] { return !row->SubItems(2).isEmpty(); });
        const int color = ordered ? kOrderedColor : kOpenColor;
        const QString& tip = ordered ? sWizard_LV1_ToolTip1 : sWizard_LV1_ToolTip2;
        g.Step([&] { row->SetForeColor(color); });
        g.Step([&] { row->SetToolTipText(tip); });
        for (int cell = 1; cell <= 2; ++cell) {
            g.Step([&] {
                platform::ListSubItem sub = row->ListSubItems(cell);
                if (sub.Text().isEmpty()) return;
                sub.SetForeColor(color);
                sub.SetToolTipText(tip);
            });
        }
    }

    // One message for the documents newly found unreadable, with the parser's details of the first.
    if (!unreadable.isEmpty()) {
        g.Step([&] {
            const QString& crlf = platform::vbCrLf;
            const QString prompt =
                WizardText("sUnreadable") + crlf + crlf + unreadable.join(crlf) + crlf + crlf + firstParseError;
            platform::MsgBox(prompt, platform::vbCritical, sBrandName);
        });
    }

    // As four header clicks: date, date, order number, order number. The repeated clicks flip the
    // direction twice, so the list ends on the order number in the direction it had, unless the last
    // click before was on the date column (then the first click flips as well).
    platform::ColumnHeaderCollection& headers = LV1->ColumnHeaders();
    for (const int column : {2, 2, 3, 3}) g.Step([&] { ColumnSort(*LV1, headers(column)); });
}

void frmWizard::Busy() {
    platform::Guard g(QStringLiteral("frmWizard:Busy"));
    g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    for (Control* c : std::initializer_list<Control*>{&optWizard(0), &optWizard(1), &optWizard(2), LV1, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(false); });
}

void frmWizard::NotBusy() {
    platform::Guard g(QStringLiteral("frmWizard:NotBusy"));
    for (Control* c : std::initializer_list<Control*>{&optWizard(0), &optWizard(1), &optWizard(2), LV1, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(true); });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}

void frmWizard::optWizard_Click(int index) {
    platform::Guard g(QStringLiteral("frmWizard:optWizard_Click"));
    for (const int i : optWizard.Indices()) {
        if (i == index) continue;
        g.Step([&] {
            if (optWizard(i).Value()) optWizard(i).SetValue(false);
        });
    }
}

void frmWizard::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmWizard:cmdOK_Click"));
    if (g.Cond([&] { return optWizard(0).Value(); })) {
        g.Step([&] { Hide(); });
        // The wizard returns nothing; whatever it does, the dialog stays hidden.
        if (FollowUpDialogs* window = WindowDialogs()) platform::Ignore([&] { window->ShowNewAlbumWizard(); });
    } else if (g.Cond([&] { return optWizard(1).Value(); })) {
        g.Step([&] { Hide(); });
        g.Step([] { OpenAlbum(); });
    } else if (g.Cond([&] { return optWizard(2).Value(); })) {
        if (g.Value(false, [&] { return LV1->SelectedItem() != nullptr; })) openSelectedAlbum(g);
    }
}

void frmWizard::openSelectedAlbum(platform::Guard& g) {
    // An open album is offered for saving and closed first. Cancel, or a save that failed, leaves
    // the album open and the dialog as it is.
    if (!sAlbumName.isEmpty()) {
        if (!g.Value(false, [] { return AskToSave(); })) return;
        g.Step([] { CloseAlbum(); });
    }
    g.Step([&] {
        const platform::ListItem* selected = LV1->SelectedItem();
        if (!selected) platform::Raise(platform::errObjectNotSet);
        sAlbumName = selected->Text();
    });
    g.Step([&] { Hide(); });
    // A document that cannot be read is LoadAlbum's to report; the dialog stays hidden.
    g.Step([] { LoadAlbum(AlbumPath()); });
}

void frmWizard::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmWizard:cmdCancel_Click"));
    g.Step([&] { UnloadObject(*this); });
}

void frmWizard::LV1_Click() {
    platform::Guard g(QStringLiteral("frmWizard:LV1_Click"));
    g.Step([&] {
        if (LV1->ListItems().Count() > 0) optWizard(2).SetValue(true);
    });
}

void frmWizard::LV1_DblClick() {
    platform::Guard g(QStringLiteral("frmWizard:LV1_DblClick"));
    if (g.Value(false, [&] { return LV1->SelectedItem() != nullptr; })) openSelectedAlbum(g);
}

void frmWizard::LV1_ColumnClick(int columnIndex) {
    platform::Guard g(QStringLiteral("frmWizard:LV1_ColumnClick"));
    g.Step([&] { optWizard(2).SetValue(true); });
    g.Step([&] { ColumnSort(*LV1, LV1->ColumnHeaders()(columnIndex)); });
}

void frmWizard::LV1_MouseUp(int button, int /*shift*/, double /*x*/, double /*y*/) {
    if (button != platform::vbRightButton) return;
    platform::Guard g(QStringLiteral("frmWizard:LV1_MouseUp"));
    int selected = 0;
    g.Step([&] {
        platform::ListItemCollection& rows = LV1->ListItems();
        for (int i = 1; i <= rows.Count(); ++i) {
            if (rows(i).Selected()) ++selected;
        }
    });
    if (selected == 1) g.Step([&] { PopupMenu(*mnuPopupLV); });
    else if (selected >= 2) g.Step([&] { PopupMenu(*mnuPopupLV2); });
}

namespace {

// Deletes a folder with everything in it, read-only files too; false when anything stays.
bool DeleteFolderTree(const QString& folder) {
    const QString native = platform::NativePath(folder);
    if (!QFileInfo(native).isDir()) return false;
    QDirIterator it(native, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
    }
    return QDir(native).removeRecursively();
}

} // namespace

void frmWizard::DeleteAlbum(const QString& name, int position) {
    platform::Guard g(QStringLiteral("frmWizard:DeleteAlbum"));
    const QString question = WizardText("mnuDelAlbum1") + QStringLiteral(" '") + name + QStringLiteral("' ") + WizardText("mnuDelAlbum2");
    if (g.Value(int(platform::vbNo), [&] { return platform::MsgBox(question, platform::vbYesNo, WizardText("mnuDelAlbum3")); }) != platform::vbYes)
        return;
    const QString folder = sAlbumsRoot + name;
    if (!DeleteFolderTree(folder)) {
        g.Step([&] {
            platform::MsgBox(QStringLiteral("Error deleting folder '") + folder + QStringLiteral("'."), platform::vbCritical, sBrandName);
        });
        return;
    }
    if (name == sAlbumName) g.Step([] { CloseAlbum(); });
    g.Step([&] { LV1->ListItems().Remove(position); });
    g.Step([&] {
        if (LV1->ListItems().Count() == 0) optWizard(0).SetValue(true);
    });
}

void frmWizard::mnuDelAlbum_Click() {
    platform::Guard g(QStringLiteral("frmWizard:mnuDelAlbum_Click"));
    const platform::ListItem* row = g.Value<const platform::ListItem*>(nullptr, [&] { return LV1->SelectedItem(); });
    if (row) DeleteAlbum(row->Text(), row->Index());
}

void frmWizard::mnuDeleteAlbums_Click() {
    platform::Guard g(QStringLiteral("frmWizard:mnuDeleteAlbums_Click"));
    const int count = g.Value(0, [&] { return LV1->ListItems().Count(); });
    // From the bottom up, so that removing a row leaves the positions still to visit as they are.
    for (int i = count; i >= 1; --i) {
        if (g.Value(false, [&] { return LV1->ListItems()(i).Selected(); })) DeleteAlbum(LV1->ListItems()(i).Text(), i);
    }
}

void frmWizard::mnuOrderInternet_Click() { orderSelected(QStringLiteral("frmWizard:mnuOrderInternet_Click"), false); }
void frmWizard::mnuOrderCD_Click() { orderSelected(QStringLiteral("frmWizard:mnuOrderCD_Click"), true); }

void frmWizard::orderSelected(const QString& location, bool onCD) {
    platform::Guard g(location);
    if (bOrderRunning) return; // the album being sent stays the current one
    const platform::ListItem* row = g.Value<const platform::ListItem*>(nullptr, [&] { return LV1->SelectedItem(); });
    if (!row) return;
    sAlbumName = row->Text();
    if (!g.Value(false, [] { return DOMLoad(domAlbum, AlbumPath()); })) {
        g.Step([&] { UnloadObject(*this); });
        sAlbumName.clear(); // nothing of the album stays in memory
        return;
    }
    g.Step([] { GetAlbumInitialVars(); });
    if (sPageType == u"SAMPLE" && g.Value(false, [] { return !platform::Attr(domAlbum.documentElement(), "ORDER").isEmpty(); })) {
        g.Step([] { platform::MsgBox(WizardText("mnuOrder"), platform::vbInformation, sBrandName); });
        g.Step([] { CloseAlbum(); });
        return;
    }
    g.Step([] { SetAlbumSpecs(); });
    if (bCoverDoc) {
        g.Step([] {
            QString cover = AlbumPath();
            cover.replace(cover.size() - 3, 3, QStringLiteral("cml"));
            DOMLoad(domCover, cover);
        });
    }
    g.Step([&] { UnloadObject(*this); });
    if (onCD) platform::Ignore([] { frmOrderCD::ShowFor(); });
    else platform::Ignore([] { frmOrderInternet::ShowFor(); });
    // The album was never opened in the editor: it is released, so that no window or later command
    // works on an album nobody sees.
    g.Step([] { CloseAlbum(); });
    // Back to the list the order started from, read afresh (an internet order shows its number),
    // rather than an empty main window.
    g.Step([] {
        if (FollowUpDialogs* dialogs = WindowDialogs()) dialogs->ShowStartDialog();
    });
}

void frmWizard::mnuJoinAlbums_Click() { albumjoin::mnuJoinAlbums_Click(*this); }
