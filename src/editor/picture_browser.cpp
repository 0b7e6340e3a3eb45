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
    IkThumb1->ThumbProgress = [](int number) { IkThumb1_ThumbProgress(number); };
    IkThumb1->MouseDown = [this](int Button, int Shift, double, double) { IkThumb1_MouseDown(Button, Shift); };
    IkThumb1->DblClick = [this] { IkThumb1_DblClick(); };
    // The window's members outlive its controls; a new load gives the pane what the window holds.
    platform::Ignore([&] { IkThumb1->SetShowFileNames(m_thumbNames); });
    platform::Ignore([&] { IkThumb1->SetSortOrder(m_thumbSort); });
    if (m_thumbCols > 0) platform::Ignore([&] { IkThumb1->SetColumns(m_thumbCols); });
    if (m_thumbRows > 0) platform::Ignore([&] { IkThumb1->SetRows(m_thumbRows); });
    if (m_thumbSize > 0) platform::Ignore([&] { IkThumb1->SetThumbSize(m_thumbSize); });
}

// Each step on its own: the bar may not take the number, the window may be gone.
void frmVendaro::IkThumb1_ThumbProgress(int number) {
    platform::Ignore([] { platform::DoEvents(); });
    frmProgress2& progress = frmProgress2::Instance();
    if (!progress.IsLoaded()) return;
    platform::Ignore([&] { progress.PB1->SetValue(number); });
    platform::Ignore([&] { progress.Refresh(); });
    platform::Ignore([&] { progress.Show(platform::vbModeless); });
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

// A left press starts dragging the picture pressed, towards a frame or a page of the page view (the
// overview gives way to it); Ctrl and Shift only select.
void frmVendaro::IkThumb1_MouseDown(int Button, int Shift) {
    platform::Guard g(QStringLiteral("frmVendaro:IkThumb1_MouseDown"));
    if (Button != platform::vbLeftButton || (Shift & (platform::vbShiftMask | platform::vbCtrlMask))) return;
    if (IkThumb1->FileName().isEmpty()) return;
    if (ShownView() == View::Overview) g.Step([&] { TabStrip1->SetSelectedItem(TabStrip1->Tabs()(QStringLiteral("tab2"))); });
    g.Step([&] { IkThumb1->Drag(platform::vbBeginDrag); });
}

// A double click edits the picture file itself.
void frmVendaro::IkThumb1_DblClick() {
    platform::Guard g(QStringLiteral("frmVendaro:IkThumb1_DblClick"));
    const QString folder = SelectedPictureFolder(), name = IkThumb1->FileName();
    if (folder.isEmpty() || name.isEmpty()) return;
    const QString path = folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder + name : folder + u'\\' + name;
    g.Step([&] { placementflow::EditPicture(path); });
}
