// The picture browser on the main window: its two tabs with their folder trees, and the thumbnail
// pane with its maker, its progress and its filling from a folder.
#include "app/edition.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "ui/frm_progress2.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/save_album.h"
#include "editor/frm_vendaro.h"
#include "canvas/picture_placement.h"
#include "imaging/thumbnail_pane.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/xml.h"

#include <QDir>

#include <cmath>

void frmVendaro::WireThumbnailPane() {
    IkThumb1->SetMaker(modImageKit::NewFolderThumbnails());
    WirePaneEvents();
    // The window's members outlive its controls; a new load gives the pane what the window holds.
    platform::Ignore([&] { IkThumb1->SetShowFileNames(m_thumbNames); });
    platform::Ignore([&] { IkThumb1->SetSortOrder(m_thumbSort); });
    if (m_thumbCols > 0) platform::Ignore([&] { IkThumb1->SetColumns(m_thumbCols); });
    if (m_thumbRows > 0) platform::Ignore([&] { IkThumb1->SetRows(m_thumbRows); });
    if (m_thumbSize > 0) platform::Ignore([&] { IkThumb1->SetThumbSize(m_thumbSize); });
    WireFolderTrees();
}

namespace {
const QString kPictureFilter = QStringLiteral("*;JPG;TIF;JPEG;TIFF;GIF");
const QString kClipartFilter = QStringLiteral("*;GIF");
} // namespace

void frmVendaro::WireFolderTrees() {
    IkThumb1->SetFilter(QStringLiteral("JPEG;TIFF;JPG;TIF;GIF")); // until a tab is chosen
    TabStrip2->Click = [this] { TabStrip2_Click(); };
    FT1->OnAfterNodeSelect = [this](const QString& node) { FT1_OnAfterNodeSelect(node); };
    FT2->OnAfterNodeSelect = [this](const QString& node) { FT2_OnAfterNodeSelect(node); };
    FT2->SetVisible(false);
}

QString frmVendaro::FolderView() const { return FT1 && IsLoaded() ? FT1->SelectedNode() : QString(); }
QString frmVendaro::ClipartFolder() const { return FT2 && IsLoaded() ? FT2->SelectedNode() : QString(); }
QString frmVendaro::ShownBrowserFolder() const { return BrowserShowsPictures() ? FolderView() : ClipartFolder(); }

void frmVendaro::SetClipartFolder(const QString& path) {
    platform::Guard g(QStringLiteral("frmVendaro:SetClipartFolder"));
    g.Step([&] { RootClipartTree(); });
    if (path.isEmpty()) { // no clip-art folder chosen
        g.Step([&] { FT2->SetSelectedNode(QString()); });
        return;
    }
    g.Step([&] { FT2->SetSelectedNode(FT2->FindNode(path, 0, true)); });
}

// A program folder without the library leaves the tree without a root; the library may come later
// (an installation that is completed, a test that makes it).
void frmVendaro::RootClipartTree() {
    if (m_clipartRoot.isEmpty() || !platform::FolderExists(m_clipartRoot)) return;
    const auto same = [](const QString& a, const QString& b) {
        return QDir::cleanPath(platform::NativePath(a)) == QDir::cleanPath(platform::NativePath(b));
    };
    if (FT2->RootFolder().isEmpty() || !same(FT2->RootFolder(), m_clipartRoot))
        FT2->SetRootFolder(m_clipartRoot);
}

// The pane lists the folder of the tab just chosen; a tree without a folder (no clip-art folder
// chosen yet) leaves the pane empty rather than showing the other tab's files.
void frmVendaro::ShowTabFolder(platform::Guard& g, const QString& folder) {
    if (g.Value(false, [&] { return !folder.isEmpty() && platform::FolderExists(folder); })) {
        g.Step([&] { CreatePicThumbs(folder); });
        return;
    }
    arrThumbTips = QStringList{QString()};
    g.Step([&] { IkThumb1->Clear(); });
}

void frmVendaro::TabStrip2_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:TabStrip2_Click"));
    const QString key = g.Value(QString(), [&] { return BrowserTabKey(); });
    if (key == QStringLiteral("tab1")) {
        g.Step([&] { FT1->SetVisible(modGlobal::bThumbnails); });
        g.Step([&] { FT2->SetVisible(false); });
        g.Step([&] { IkThumb1->SetFilter(kPictureFilter); });
        ShowTabFolder(g, g.Value(QString(), [&] { return FT1->SelectedNode(); }));
        if (g.Value(false, [&] { return ShownView() == View::Overview; })) {
            g.Step([&] { SetMenuEnabled(QStringLiteral("mnuBatch1"), true); });
            g.Step([&] { SetMenuEnabled(QStringLiteral("mnuBatch2"), true); });
            g.Step([&] { SetToolButtonEnabled(6, true); });
            g.Step([&] { SetToolButtonEnabled(7, true); });
        }
    } else if (key == QStringLiteral("tab2")) {
        g.Step([&] { RootClipartTree(); });
        g.Step([&] { FT1->SetVisible(false); });
        g.Step([&] { FT2->SetVisible(modGlobal::bThumbnails); });
        g.Step([&] { IkThumb1->SetFilter(kClipartFilter); });
        ShowTabFolder(g, g.Value(QString(), [&] { return FT2->SelectedNode(); }));
        g.Step([&] { SetMenuEnabled(QStringLiteral("mnuBatch1"), false); });
        g.Step([&] { SetMenuEnabled(QStringLiteral("mnuBatch2"), false); });
        g.Step([&] { SetToolButtonEnabled(6, false); });
        g.Step([&] { SetToolButtonEnabled(7, false); });
    }
}

// Folder names are the user's: one holding ";" or a backslash is listed as it is, never renamed.
void frmVendaro::FT1_OnAfterNodeSelect(const QString&) {
    platform::Guard g(QStringLiteral("frmVendaro:FT1_OnAfterNodeSelect"));
    const QString folder = g.Value(QString(), [&] { return FT1->SelectedNode(); });
    if (folder.isEmpty() || !g.Value(false, [&] { return platform::FolderExists(folder); })) return;
    if (modGlobal::fScale == 0.0f) return; // the window is still being made
    // An album opened on the clip-art tab selects its folder here; the pane stays on the clip-art.
    if (!g.Value(false, [&] { return BrowserShowsPictures(); })) return;
    g.Step([&] { CreatePicThumbs(folder); });
    // A folder whose name holds a backslash is browsed, but neither the settings nor an album can
    // store its path: the user is told, and the last folder kept stays as it was.
    if (!platform::HasStoredForm(folder)) {
        g.Step([&] {
            platform::MsgBox(modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("FolderNotStorable")).arg(platform::ShownPath(folder)),
                             platform::vbExclamation | platform::vbOKOnly, modGlobal::sBrandName);
        });
        return;
    }
    g.Step([&] { platform::SaveSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("LastMap"), folder); });
    if (modGlobal::domAlbum.HasRoot()) elementedits::SetAlbumSetting(g, "LASTMAP", folder);
}

void frmVendaro::FT2_OnAfterNodeSelect(const QString&) {
    platform::Guard g(QStringLiteral("frmVendaro:FT2_OnAfterNodeSelect"));
    g.Step([&] { CreatePicThumbs(FT2->SelectedNode()); });
}

void frmVendaro::CloseThumbnailCache() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Unload"));
    if (IkThumb1 && !IkThumb1->CacheFile().isEmpty()) g.Step([&] { IkThumb1->CloseCache(); });
}

// A refill of the same folder keeps the scroll place and the current picture, found again by its
// exact name (its number may have moved when files came or went).
void frmVendaro::CreatePicThumbs(const QString& sPath) {
    platform::Guard g(QStringLiteral("frmVendaro:CreatePicThumbs"));
    if (!g.Value(false, [&] { return !sPath.isEmpty() && platform::FolderExists(sPath); })) return;
    g.Step([&] { Busy(); });
    const int position = g.Value(0, [&] { return IkThumb1->Position(); });
    const QString current = g.Value(QString(), [&] { return IkThumb1->FileName(); });
    arrThumbTips = QStringList{QString()}; // the tips are made again as the thumbnails are drawn
    usedPictures.Forget();                 // and the used files, which may have changed on disk
    g.Step([&] {
        if (platform::FolderExists(sPath)) modGlobal::GetThumbs(*IkThumb1, sPath);
    });
    g.Step([&] { IkThumb1->SetStartValue(0); });
    g.Step([&] {
        const int cols = IkThumb1->ShownColumns();
        if (cols != 0) IkThumb1->SetScrollValue(int(std::nearbyint(double(position) / cols)));
    });
    g.Step([&] { IkThumb1->Scroll(); });
    g.Step([&] {
        int again = 0;
        for (int n = 1; !current.isEmpty() && n <= IkThumb1->Count() && again == 0; ++n)
            if (IkThumb1->FileNameOf(n) == current) again = n;
        IkThumb1->Select(again);
    });
    g.Step([&] { IkThumb1->SetScrollValue(1); });
    g.Step([&] { NotBusy(); });
}

// An empty path leaves the tree without a selection. A folder that has gone (a last folder, an
// album's folder on another computer) is passed over; one that is there and not found is reported.
void frmVendaro::SetFolderView(const QString& path) {
    platform::Guard g(QStringLiteral("frmVendaro:SetFolderView"));
    if (!FT1 || !IsLoaded()) return;
    if (path.isEmpty()) {
        g.Step([&] { FT1->SetSelectedNode(QString()); });
        return;
    }
    if (!g.Value(false, [&] { return platform::FolderExists(path); })) return;
    g.Step([&] { FT1->SetSelectedNode(FT1->FindNode(path, 0, true)); });
}

// After an album is shown: the pane drawn again, so that its marks follow the album's pictures.
void frmVendaro::RefreshThumbnails() {
    if (IkThumb1) platform::Ignore([&] { IkThumb1->Refresh(); });
}

void frmVendaro::SetThumbCols(int16_t cols) {
    m_thumbCols = cols;
    if (IkThumb1) IkThumb1->SetColumns(std::max<int16_t>(cols, 0));
}

void frmVendaro::SetThumbRows(int16_t rows) {
    m_thumbRows = rows;
    if (IkThumb1) IkThumb1->SetRows(std::max<int16_t>(rows, 0));
}

void frmVendaro::SetThumbSize(int16_t size) {
    m_thumbSize = size;
    if (IkThumb1) IkThumb1->SetThumbSize(size);
}

void frmVendaro::SetThumbShowFileNames(bool show) {
    m_thumbNames = show;
    if (IkThumb1) IkThumb1->SetShowFileNames(show);
}

void frmVendaro::SetThumbSort(int16_t order) {
    m_thumbSort = order;
    if (IkThumb1) IkThumb1->SetSortOrder(order);
}
