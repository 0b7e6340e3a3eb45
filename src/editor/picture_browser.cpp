// The picture browser's thumbnail pane on the main window: its maker, its progress and its filling
// from a folder.
#include "app/ui/frm_progress2.h"
#include "editor/frm_vendaro.h"
#include "editor/canvas/picture_placement.h"
#include "imaging/thumbnail_pane.h"
#include "platform/events.h"
#include "platform/files.h"

void frmVendaro::WireThumbnailPane() {
    IkThumb1->SetMaker(modImageKit::NewFolderThumbnails());
    WirePaneEvents();
    // The window's members outlive its controls; a new load gives the pane what the window holds.
    platform::Ignore([&] { IkThumb1->SetShowFileNames(m_thumbNames); });
    platform::Ignore([&] { IkThumb1->SetSortOrder(m_thumbSort); });
    if (m_thumbCols > 0) platform::Ignore([&] { IkThumb1->SetColumns(m_thumbCols); });
    if (m_thumbRows > 0) platform::Ignore([&] { IkThumb1->SetRows(m_thumbRows); });
    if (m_thumbSize > 0) platform::Ignore([&] { IkThumb1->SetThumbSize(m_thumbSize); });
}

void frmVendaro::CreatePicThumbs(const QString& sPath) {
    platform::Guard g(QStringLiteral("frmVendaro:CreatePicThumbs"));
    if (!g.Value(false, [&] { return !sPath.isEmpty() && platform::FolderExists(sPath); })) return;
    g.Step([&] { Busy(); });
    g.Step([&] { modGlobal::GetThumbs(*IkThumb1, sPath); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::SetFolderView(const QString& path) {
    m_folderView = path;
    if (IsLoaded() && IkThumb1) CreatePicThumbs(path);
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
