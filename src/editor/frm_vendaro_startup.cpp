// The main window's start-up: the platform check, the splash that loads the texts, the user's
// settings, the panes, the albums and data folders, and last the start dialog.
#include "editor/frm_vendaro.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/edition_icon.h"
#include "app/folders.h"
#include "ui/frm_about.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/startup_state.h"
#include "ui/tool_tip.h"
#include "app/web.h"
#include "app/win_version.h"
#include "layouts/layout_library.h"
#include "library/frm_wizard.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "wizard/wizard_flow.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace modGlobal;

namespace {
const QString kOldVersionWarning =
    QStringLiteral("This software was written specifically for Windows XP or any of the more recent versions of Windows.") +
    platform::vbCrLf +
    QStringLiteral("Previous Windows versions (like the one installed on this system) will result in unexpected behaviour.") +
    platform::vbCrLf + QStringLiteral("Therefore our software may not function properly on your system.");

const QString kSettings = QStringLiteral("Settings");

QString Setting(const QString& key, const QString& fallback) {
    return platform::GetSetting(sBrandName, kSettings, key, fallback);
}
bool BoolSetting(const QString& key, bool fallback) { return platform::CBool(Setting(key, platform::CStr(fallback))); }
int IntSetting(const QString& key, int fallback, SettingRange range) {
    return platform::GetSettingInRange(sBrandName, kSettings, key, fallback, range.lo, range.hi);
}

bool IsSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// A folder of the file system joined with a name: one separator between them. The user's folders
// come from the platform, so they are joined in its own form.
QString Join(const QString& folder, const QString& name) {
    if (!folder.isEmpty() && IsSeparator(folder.back())) return folder + name;
    return folder + u'/' + name;
}
} // namespace

namespace frmVendaroStartup {

// The tree keeps folders without a closing separator, so the last folder chosen there is stored
// without one, and losing the last part would open its parent.
QString StartFolder(const QString& lastMap, const QString& documents, const std::function<bool(const QString&)>& folderExists) {
    QString folder = lastMap.trimmed();
    if (folder == documents || (!folder.isEmpty() && folderExists(folder))) return folder;
    if (!std::any_of(folder.begin(), folder.end(), IsSeparator)) return folder;
    while (!folder.isEmpty() && !IsSeparator(folder.back())) folder.chop(1);
    return folder;
}

bool AlbumsRootWantsDefaultFolder(const QString& albumsRoot, const QString& folderName) {
    if (folderName.isEmpty() || albumsRoot.size() < folderName.size() + 1) return false;
    return albumsRoot.endsWith(folderName + u'\\') || albumsRoot.endsWith(folderName + u'/');
}

} // namespace frmVendaroStartup

void frmVendaro::Form_Load() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Load"));
    // The platform version; one that cannot be read counts as old.
    modGetVersion::WinVersionParts version;
    g.Step([&] {
        version = modGetVersion::QueryWinVersion();
        iWinVersion = platform::CInt(platform::Left(modGetVersion::GetWinVersion(), 3));
    });
    // Compared part by part: the three-digit cut would make a major version of 10 look like 1.0.
    if (g.Cond([&] { return modGetVersion::IsOlderThanXP(version); }))
        g.Step([] { platform::MsgBox(kOldVersionWarning, platform::vbCritical); });
    g.Step([] {
        bStarting = true;
        bUnloadSource = true;
        sFTPServer = sFTPHost;
    });
    g.Step([] {
        iTwipsPerPixelX = int16_t(std::lround(platform::TwipsPerPixelX()));
        iTwipsPerPixelY = int16_t(std::lround(platform::TwipsPerPixelY()));
    });
    g.Step([] {
        bThemes = false;
        const QString themes = platform::ProgramFile(QStringLiteral("Foregrounds"));
        if (!platform::FolderExists(themes)) return;
        for (const QString& theme : platform::ListFolders(themes))
            if (platform::FileExists(Join(Join(themes, theme), QStringLiteral("Layouts.xml")))) {
                bThemes = true;
                break;
            }
    });
    g.Step([] { bDecimalPoint = QLocale().toString(0.5) == QStringLiteral("0.5"); });
    g.Step([&] {
        modGlobal::SetMainWindow(this);
        modGlobal::AddDocumentObserver(this);
        modGlobal::AddDocumentObserver(&pageFollower);
        modGlobal::AddDocumentObserver(&coverFollower);
        usedPictures.Changed = [this] { RenewUsedMarks(); };
        modGlobal::AddDocumentObserver(&usedPictures);
        modGlobal::AddDocumentObserver(&paneSettings);
    });

    // The splash window's load runs the start-up of the texts and the update check.
    platform::Ignore([] { frmAbout::Instance().Show(platform::vbModeless); });
    bStarting = false;
    if (bUpdateRequired) {
        UnloadObject(*this); // ends the run
        return;
    }

    // The two editions named here keep the icon the window was built with.
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { Form::SetCaption(sBrandName); });

    // The browser's tabs come first: the start folder below is shown on the pictures tab.
    ApplyTexts();
    const QString documents = platform::DocumentsFolder();
    g.Step([&] { sAlbumsRoot = Setting(sAlbumsFolderName, Join(documents, sAlbumsFolderName) + u'/'); });
    g.Step([&] {
        bShowFileNames = BoolSetting(QStringLiteral("ShowFileNames"), true);
        SetThumbShowFileNames(bShowFileNames);
    });
    g.Step([] { bSnap2Grid = BoolSetting(QStringLiteral("Snap2Grid"), false); });
    g.Step([] { bThumbnails = BoolSetting(QStringLiteral("Thumbnails"), true); });
    g.Step([&] { iThumbPos = int16_t(platform::CInt(Setting(QStringLiteral("ThumbPos"), QStringLiteral("0")))); });
    g.Step([&] { SetSplitterTips(); });

    g.Step([] { bStyles = BoolSetting(QStringLiteral("Styles"), true); });
    g.Step([] { bToolbar = BoolSetting(QStringLiteral("Toolbar"), true); });
    g.Step([] { iDPI = IntSetting(QStringLiteral("DPI"), 200, kDPIRange); });
    g.Step([] { iJPG = IntSetting(QStringLiteral("JPG"), 75, kJPGRange); });
    g.Step([] { iGridSize = IntSetting(QStringLiteral("GridSize"), 10, kGridSizeRange); });
    g.Step([] {
        const QString sort = Setting(QStringLiteral("Sort"), QStringLiteral("1"));
        iSort = IsDigit(sort) ? platform::CInt(sort) : 1;
    });
    g.Step([] { bAuto = platform::CBool(Setting(QStringLiteral("Auto"), QStringLiteral("1"))); });
    if (!bAuto) {
        g.Step([&] { SetThumbRows(int16_t(iThumbRows = IntSetting(QStringLiteral("Rows"), ThumbRows(), kThumbCountRange))); });
        g.Step([&] { SetThumbCols(int16_t(iThumbCols = IntSetting(QStringLiteral("Cols"), ThumbCols(), kThumbCountRange))); });
        g.Step([&] { SetThumbSize(int16_t(iThumbSize = IntSetting(QStringLiteral("Size"), ThumbSize(), kThumbSizeRange))); });
    }
    g.Step([&] {
        if (iSort == 1 || iSort == 2) SetThumbSort(int16_t(iSort));
    });
    g.Step([&] {
        // The tree names folders in the stored form.
        const QString stored = QString(documents).replace(u'/', u'\\');
        const QString folder = frmVendaroStartup::StartFolder(Setting(QStringLiteral("LastMap"), stored), stored,
                                                              [](const QString& f) { return platform::FolderExists(f); });
        if (!folder.isEmpty()) SetFolderView(folder);
    });

    g.Step([&] {
        if (!oToolTip) oToolTip = std::make_unique<clsToolTip>();
        oToolTip->Create(*this);
        oToolTip->SetMaxTipWidth(240);
        oToolTip->SetDelayTime(TTDT_INITIAL, 250);
        oToolTip->SetDelayTime(TTDT_AUTOPOP, 10000);
        oToolTip->SetToolTipHeaderShow(false);
        oToolTip->AddTool(*IkThumb1);
    });
    g.Step([&] {
        bOverviewShown = true;
        SetTabOverview();
    });
    g.Step([] { frmAbout::Instance().Hide(); });

    g.Step([&] {
        SetWindowState(platform::vbMaximized);
        Show();
    });
    g.Step([&] {
        picResize->SetVisible(bThumbnails);
        IkThumb1->SetVisible(bThumbnails);
        TabStrip1->SetVisible(true);
        picPages->SetVisible(true);
        vsbPage->SetVisible(true);
        picStyles->SetVisible(bStyles);
        Toolbar1->SetVisible(bToolbar);
        vsbStyle->SetVisible(true);
    });

    // Only the default albums folder is ever made here, in the documents folder.
    g.Step([&] {
        const QString folder = Join(documents, sAlbumsFolderName);
        if (platform::FolderExists(folder) ||
            !frmVendaroStartup::AlbumsRootWantsDefaultFolder(sAlbumsRoot, sAlbumsFolderName))
            return;
        if (platform::Try([&] { platform::MkDir(folder); }))
            platform::MsgBox(QStringLiteral("Error creating folder '") + platform::ShownPath(folder) + QStringLiteral("'.") + platform::vbCrLf +
                                 QStringLiteral("Please create it manually."),
                             platform::vbCritical, sBrandName);
    });
    // The data folder is the user's: the first start copies the installed layouts there, so that
    // nothing the program writes lands in its own folder.
    g.Step([] { SettleDataFolder(); });
    // The user's layouts start as a copy of the installed ones, the user's to change; an existing
    // copy is never touched. A link, a device or a folder at its name is the user's machine's: told
    // in words, left alone, and the installed layouts stand in (GetStyles).
    g.Step([] {
        if (platform::FileExists(sStyles2File)) return;
        if (const QString refused = UserLayoutsRefusedMessage(); !refused.isEmpty()) {
            platform::MsgBox(refused, platform::vbExclamation, sBrandName);
            return;
        }
        platform::FileCopy(sStylesFile, sStyles2File, platform::Durability::Synced, platform::SourceLinks::Follow,
                           platform::CopyPermissions::NewFile);
    });
    g.Step([&] { m_clipartRoot = DataFolderFor(QStringLiteral("Cliparts\\")); });
    g.Step([&] { RootClipartTree(); });

    platform::Ignore([&] { wizard::Run(frmWizard::Instance()); });
}

void frmVendaro::Form_Activate() {
    // Until an album's layout previews set another scale.
    if (fScale != 1.0f) return;
    platform::Ignore([&] { SetFlatToolbar(*Toolbar1, iml32); });
    platform::Ignore([&] { picResize_Resize(); });
}

void frmVendaro::SetSplitterTips() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Load"));
    // The tips follow the role of the bar, which the thumbnail position swaps.
    if (iThumbPos == 0) {
        g.Step([&] { lblResizeH->SetToolTipText(sVendaro_lblResizeH_ToolTipText); });
        g.Step([&] { lblResizeV->SetToolTipText(sVendaro_lblResizeV_ToolTipText); });
    } else if (iThumbPos == 1) {
        g.Step([&] { lblResizeH->SetToolTipText(sVendaro_lblResizeV_ToolTipText); });
        g.Step([&] { lblResizeV->SetToolTipText(sVendaro_lblResizeH_ToolTipText); });
    }
}
