// The main window's canvases: loading and unloading page and cover controls, fitting a page or cover
// part to the editor area, zooming it, its guides and the commit of the selection frame. The
// main-window link reaches them here.
#include "editor/frm_vendaro.h"
#include "editor/calendar_cells.h"

#include "app/control_routines.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "editor/canvas/view_state.h"
#include "editor/interaction/grid.h"
#include "editor/vendaro_extra.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <algorithm>
#include <cmath>

using namespace modGlobal;

namespace {

// Unloads every loaded element above the design element.
template <class T>
void UnloadAbove(platform::ControlArray<T>& array, int from = 1, int to = std::numeric_limits<int>::max()) {
    for (int i : array.Indices())
        if (i >= from && i <= to && i > 0) platform::Ignore([&] { array.Unload(i); });
}

pugi::xml_node PageElement(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }

// The picture frame slots of pages or of cover parts in an index range; inner controls first.
void UnloadFrameSlots(frmVendaro& w, bool cover, int from = 1, int to = std::numeric_limits<int>::max()) {
    if (cover) {
        UnloadAbove(w.picCvr, from, to);
        UnloadAbove(w.shpPicCvr, from, to);
        UnloadAbove(w.framePicCvr, from, to);
        UnloadAbove(w.picCvrRot, from, to);
        UnloadAbove(w.frmPicCvrRot, from, to);
        UnloadAbove(w.frmPicCvr, from, to);
    } else {
        UnloadAbove(w.picPage, from, to);
        UnloadAbove(w.img_ori, from, to);
        UnloadAbove(w.shpPicPage, from, to);
        UnloadAbove(w.framePicPage, from, to);
        UnloadAbove(w.picPageRot, from, to);
        UnloadAbove(w.frmPicPageRot, from, to);
        UnloadAbove(w.frmPicPage, from, to);
    }
}

constexpr int kButton = 32;     // page buttons, pixels
constexpr int kButtonGap = 4;
constexpr int kMargin = 4;

} // namespace

// --- loading and unloading -----------------------------------------------------------------------

void frmVendaro::ToolsBackToPages() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{picDyn, frmLines, frmHoles})
        platform::Ignore([&] { c->SetContainer(picPages); });
}

void frmVendaro::UnloadPages() {
    ToolsBackToPages();
    arrPic.clear();
    arrPicCvr.clear();
    UnloadAbove(txtPage);
    UnloadAbove(txtPageRot);
    UnloadAbove(frmTxtPage);
    UnloadAbove(gifClipart);
    UnloadFrameSlots(*this, false);
    UnloadAbove(imgInterface);
    UnloadAbove(gifFG);
    UnloadAbove(ftxtPage);
    UnloadAbove(fpicPage);
    calendar::ParkMovable(0);
    UnloadAbove(txtCvr);
    UnloadAbove(txtCvrRot);
    UnloadAbove(frmTxtCvr);
    UnloadAbove(gifClipartCvr);
    UnloadFrameSlots(*this, true);
    UnloadAbove(frmPage);
    UnloadAbove(optPage);
    UnloadAbove(frmCvr);
}

void frmVendaro::UnloadPage(int16_t iPg) {
    ToolsBackToPages();
    if (frmPage.Exists(iPg))
        platform::Ignore([&] {
            frmPage(iPg).SetPicture(QImage());
            frmPage(iPg).Cls();
        });
    if (iPg < 1) return;
    if (iMaxTxt > 0)
        for (int i = (iPg - 1) * iMaxTxt + 1; i <= iPg * iMaxTxt; ++i) UnloadTxt(i);
    if (iMaxPic > 0) UnloadAbove(gifClipart, (iPg - 1) * iMaxPic + 1, iPg * iMaxPic);
    if (iMaxPic > 0) UnloadFrameSlots(*this, false, (iPg - 1) * iMaxPic + 1, iPg * iMaxPic);
    // The adjustment icons go with the page that holds them; each themed page build loads them anew.
    if (frmPage.Exists(iPg) && imgInterface.Exists(1) && imgInterface(1).Parent() == &frmPage(iPg))
        UnloadAbove(imgInterface);
    UnloadAbove(ftxtPage, (iPg - 1) * kMaxFixedTxt + 1, iPg * kMaxFixedTxt);
    UnloadAbove(fpicPage, (iPg - 1) * kMaxFixedPic + 1, iPg * kMaxFixedPic);
    calendar::ParkMovable(iPg);
}

void frmVendaro::UnloadPageControls(int16_t page) {
    if (page < 1) return;
    UnloadPage(page);
    // The foreground stays with its page until the page itself goes.
    UnloadAbove(gifFG, page, page);
    if (frmPage.Exists(page)) platform::Ignore([&] { frmPage.Unload(page); });
    if (optPage.Exists(page)) platform::Ignore([&] { optPage.Unload(page); });
}

void frmVendaro::UnloadCover(int iCvr) {
    ToolsBackToPages();
    if (frmCvr.Exists(iCvr))
        platform::Ignore([&] {
            frmCvr(iCvr).SetPicture(QImage());
            frmCvr(iCvr).Cls();
        });
    if (iCvr < 1) return;
    if (iMaxTxt > 0)
        for (int i = (iCvr - 1) * iMaxTxt + 1; i <= iCvr * iMaxTxt; ++i) UnloadTxtCvr(i);
    if (iMaxPic > 0) UnloadAbove(gifClipartCvr, (iCvr - 1) * iMaxPic + 1, iCvr * iMaxPic);
    if (iMaxPic > 0) UnloadFrameSlots(*this, true, (iCvr - 1) * iMaxPic + 1, iCvr * iMaxPic);
}

namespace {
// The picture survives on the shown part's canvas for a rebuild that takes it over.
template <class Side>
void UnloadFrameButPicture(platform::ControlArray<platform::Image>& pic, platform::ControlArray<platform::PictureBox>& parts,
                           int shown, int index, Side&& rest) {
    if (index < 1) return;
    if (pic.Exists(index))
        platform::Ignore([&] {
            pic(index).SetVisible(false);
            if (parts.Exists(shown)) pic(index).SetContainer(&parts(shown));
        });
    rest();
}
} // namespace

void frmVendaro::UnloadPic(int iIndex) {
    UnloadFrameButPicture(picPage, frmPage, iCurPage, iIndex, [&] {
        for (auto* a : {&shpPicPage}) UnloadAbove(*a, iIndex, iIndex);
        for (auto* a : {&framePicPage, &frmPicPage, &picPageRot}) UnloadAbove(*a, iIndex, iIndex);
        UnloadAbove(frmPicPageRot, iIndex, iIndex);
    });
}

void frmVendaro::UnloadPicCvr(int iIndex) {
    UnloadFrameButPicture(picCvr, frmCvr, iCurCover, iIndex, [&] {
        UnloadAbove(shpPicCvr, iIndex, iIndex);
        for (auto* a : {&framePicCvr, &frmPicCvr, &picCvrRot}) UnloadAbove(*a, iIndex, iIndex);
        UnloadAbove(frmPicCvrRot, iIndex, iIndex);
    });
}

void frmVendaro::UnloadTxt(int iIndex) {
    if (iIndex < 1) return;
    for (auto* array : {&txtPage})
        if (array->Exists(iIndex)) platform::Ignore([&] { array->Unload(iIndex); });
    for (auto* array : {&txtPageRot, &frmTxtPage})
        if (array->Exists(iIndex)) platform::Ignore([&] { array->Unload(iIndex); });
}

void frmVendaro::UnloadTxtCvr(int iIndex) {
    if (iIndex < 1) return;
    if (txtCvr.Exists(iIndex)) platform::Ignore([&] { txtCvr.Unload(iIndex); });
    for (auto* array : {&txtCvrRot, &frmTxtCvr})
        if (array->Exists(iIndex)) platform::Ignore([&] { array->Unload(iIndex); });
}

// --- fitting and zoom ----------------------------------------------------------------------------

void frmVendaro::GetfResz(int32_t lWidth, int32_t lHeight) {
    if (lWidth < 1 || lHeight < 1) return;
    const QRect area = frmVendaroLayout::ClientAreaTwips(*TabStrip1);
    MoveControl(*picPages, area.left(), area.top(), area.width(), area.height());
    const double px = platform::TwipsPerPixelX(), py = platform::TwipsPerPixelY();
    // Twips per layout unit, with a band for the row of page buttons below the page.
    const double band = (2 * kMargin + kButton) * py;
    if (area.width() < 1 || area.height() - band < 1) return;
    fResz = float(std::min(area.width() / double(lWidth), (area.height() - band) / double(lHeight)));
    lViewWidth = int32_t(std::lround(lWidth * double(fResz)));
    lViewHeight = int32_t(std::lround(lHeight * double(fResz)));
    MoveControl(*picSlidePage, 0, 0, int(std::lround(lViewWidth / px)), int(std::lround(lViewHeight / py)));
    // The buttons centred below the page.
    const int row = 9 * kButton + 8 * kButtonGap;
    const int firstButton = std::max(kMargin, int(std::lround(lViewWidth / px / 2)) - row / 2);
    const int buttonTop = int(std::lround(lViewHeight / py)) + kMargin;
    for (int i = 0; i <= 8; ++i) {
        const int x = firstButton + i * (kButton + kButtonGap);
        MoveControl(cmdPage(i), x, buttonTop, kButton, kButton);
        const int bw = int(picButtons(i).Width()), bh = int(picButtons(i).Height());
        MoveControl(picButtons(i), x + (kButton - bw) / 2, buttonTop + (kButton - bh) / 2, 0, 0);
    }
    MoveControl(*chkAutoSnap, firstButton + row + 2 * kButtonGap, buttonTop + 8, 0, 0);
}

void frmVendaro::ResizePage() {
    platform::Guard g(QStringLiteral("frmVendaro:ResizePage"));
    if (!frmPage.Exists(iCurPage) || iCurPage < 1) return;
    if (fZoom > 1) return; // a zoomed page keeps its viewport until the zoom goes back
    g.Step([&] { GetfResz(lPageWidth, lPageHeight); });
    g.Step([&] { MoveControl(frmPage(iCurPage), 0, 0, int(picSlidePage->Width()), int(picSlidePage->Height())); });
    g.Step([&] { frmPage(iCurPage).ZOrder(0); });
    g.Step([&] { UnloadPage(int16_t(iCurPage)); });
    g.Step([&] { modVendaroExtra::CreatePage(PageElement(iCurPage), false); });
}

void frmVendaro::ResizeCover() {
    platform::Guard g(QStringLiteral("frmVendaro:ResizeCover"));
    if (!frmCvr.Exists(iCurCover) || iCurCover < 1 || fZoomCvr > 1) return;
    g.Step([&] { GetfResz(lCoverWidth, lCoverHeight); });
    g.Step([&] { MoveControl(frmCvr(iCurCover), 0, 0, int(picSlidePage->Width()), int(picSlidePage->Height())); });
    g.Step([&] { frmCvr(iCurCover).ZOrder(0); });
    g.Step([&] { CreateCover(iCurCover); });
    bCoverSized = true;
}

namespace {
void SetZoomScrollBars(platform::HScrollBar& h, platform::VScrollBar& v, const platform::PictureBox& canvas,
                       const platform::PictureBox& viewport) {
    const auto clamp16 = [](double x) { return int(std::clamp(x, 0.0, 32767.0)); };
    h.SetValue(0);
    h.SetMax(clamp16(canvas.Width() - viewport.Width()));
    h.SetSmallChange(std::max(1, clamp16(viewport.Width() / 10)));
    h.SetLargeChange(std::max(1, clamp16(viewport.Width())));
    v.SetValue(0);
    v.SetMax(clamp16(canvas.Height() - viewport.Height()));
    v.SetSmallChange(std::max(1, clamp16(viewport.Height() / 10)));
    v.SetLargeChange(std::max(1, clamp16(viewport.Height())));
}
} // namespace

void frmVendaro::Zoom(float fFactor) {
    platform::Guard g(QStringLiteral("frmVendaro:Zoom"));
    g.Step([&] { Busy(); });
    fZoom = float(fZoom * fFactor);
    g.Step([&] {
        platform::PictureBox& canvas = frmPage(iCurPage);
        canvas.Move(canvas.Left(), canvas.Top(), std::round(canvas.Width() * fFactor), std::round(canvas.Height() * fFactor));
    });
    g.Step([&] { SetZoomScrollBars(*HScroll1, *VScroll1, frmPage(iCurPage), *frmZoomWindow); });
    g.Step([&] { UnloadPage(int16_t(iCurPage)); });
    g.Step([&] { modVendaroExtra::CreatePage(PageElement(iCurPage), false); });
    if (bSnap2Grid) g.Step([] { modVendaroExtra::DrawGrid(int16_t(iGridSize)); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::ZoomCvr(float fFactor) {
    platform::Guard g(QStringLiteral("frmVendaro:ZoomCvr"));
    g.Step([&] { Busy(); });
    fZoomCvr = float(fZoomCvr * fFactor);
    g.Step([&] {
        platform::PictureBox& canvas = frmCvr(iCurCover);
        canvas.Move(canvas.Left(), canvas.Top(), std::round(canvas.Width() * fFactor), std::round(canvas.Height() * fFactor));
    });
    g.Step([&] { SetZoomScrollBars(*HScroll1, *VScroll1, frmCvr(iCurCover), *frmZoomWindowCvr); });
    g.Step([&] { CreateCover(iCurCover); });
    if (bSnap2Grid) g.Step([] { modVendaroExtra::DrawGridCvr(int16_t(iGridSize)); });
    g.Step([&] { NotBusy(); });
}

// --- guides and selection ------------------------------------------------------------------------

void frmVendaro::DrawLines() {}
void frmVendaro::DrawLinesCvr() {}

void frmVendaro::TP_Update() {
    // Nothing can be picked up yet, so there is nothing to write back.
    platform::Ignore([&] { picDyn->SetTag({}); });
}

// --- the main-window link ------------------------------------------------------------------------

void frmVendaro::CreatePageThumbs() { modVendaroExtra::CreatePageThumbs(); }
void frmVendaro::DrawGrid(int16_t size) { modVendaroExtra::DrawGrid(size); }
void frmVendaro::DrawGridCvr(int16_t size) { modVendaroExtra::DrawGridCvr(size); }
void frmVendaro::SetOverviewCaptions() { modVendaroExtra::SetOverviewCaptions(); }
void frmVendaro::RefreshPage() { modVendaroExtra::RefreshPage(); }
void frmVendaro::RefreshCover() { modVendaroExtra::RefreshCover(); }
void frmVendaro::CreatePage(int page, bool overview) { modVendaroExtra::CreatePage(PageElement(page), overview); }
void frmVendaro::SaveThumb(int page) { modGlobal::SaveThumb(int16_t(page)); }
void frmVendaro::CommitPickUp() {
    if (picDyn && !picDyn->Tag().isEmpty()) TP_Update();
}

void frmVendaro::CreateCover(int part) {
    const pugi::xml_node cover = sCover == QStringLiteral("SP") ? modVendaroExtra::ChildAt(domAlbum.documentElement(), iPages)
                                                                : modVendaroExtra::ChildWithNr(domCover.documentElement(), part);
    modVendaroExtra::CreateCover(cover);
}

void frmVendaro::DrawHolesAndLines(int page) {
    if (!frmPage.Exists(page)) return;
    modGlobal::DrawHoles(*this, frmPage(page), *frmHoles, int16_t(page));
    DrawLines();
}

void frmVendaro::DrawHolesAndLinesCvr(int part) {
    if (!frmCvr.Exists(part)) return;
    modGlobal::DrawHolesCvr(*this, frmCvr(part), *frmHoles, int16_t(part));
    DrawLinesCvr();
}

int frmVendaro::CurrentCoverPart() const { return iCurCover; }

void frmVendaro::RebuildStylesAndTabs() {
    // The layout strip joins here with the layout chooser.
    modVendaroExtra::CreateTabs();
}

platform::DrawingSurface* frmVendaro::PageCanvas(int page) {
    return frmPage.Exists(page) ? &frmPage(page) : nullptr;
}
platform::DrawingSurface* frmVendaro::CoverCanvas(int part) {
    return frmCvr.Exists(part) ? &frmCvr(part) : nullptr;
}

int16_t frmVendaro::PagesShown() const { return int16_t(std::max(0, optPage.Count() - 1)); }

void frmVendaro::LoadPage(int16_t page, const QString& toolTip, bool) {
    if (page < 1) return;
    if (!frmPage.Exists(page)) frmPage.Load(page);
    if (!optPage.Exists(page)) optPage.Load(page);
    optPage(page).SetToolTipText(toolTip);
    optPage(page).SetVisible(true);
    frmPage(page).SetVisible(true);
    frmPage(page).SetEnabled(false); // the overview canvas passes its clicks to the strip button
}

void frmVendaro::SetPageButton(int16_t page, const QString&, const QString& caption) {
    if (optPage.Exists(page)) optPage(page).SetCaption(caption);
}

void frmVendaro::SetPageButtonCaption(int page, const QString& caption) {
    if (optPage.Exists(page)) optPage(page).SetCaption(caption);
}

void frmVendaro::SelectPage(int page) {
    if (optPage.Exists(page)) optPage(page).SetValue(true);
}

void frmVendaro::SetPageTabCaption(const QString& caption) {
    if (TabStrip1->Tabs().Count() >= 2) TabStrip1->Tabs()(2).SetCaption(caption);
}

void frmVendaro::ResetTabsToOverview(const QString& overviewCaption, const QString& pageCaption) {
    platform::Guard g(QStringLiteral("frmVendaro:CloseAlbum"));
    g.Step([&] {
        TabStrip1->Tabs().Clear();
        TabStrip1->Tabs().Add(0, QStringLiteral("tab1"), overviewCaption);
        TabStrip1->Tabs().Add(0, QStringLiteral("tab2"), pageCaption);
        TabStrip1->SetEnabled(true);
    });
    bOverviewShown = true;
    g.Step([&] { SetTabOverview(); });
    g.Step([&] { vsbPage->SetValue(0); });
}
