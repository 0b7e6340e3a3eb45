// The main window's canvases: the zoom entry points; the main-window link reaches the canvas
// services here. Fitting, re-layout and zoom steps, unloading and
// the guides have files of their own (view_fit.cpp, canvas_relayout.cpp, canvas_unload.cpp,
// frm_vendaro_guides.cpp).
#include "editor/frm_vendaro.h"
#include "editor/album_build.h"
#include "editor/page_captions.h"
#include "canvas/picture_lists.h"
#include "canvas/picture_reports.h"
#include "editor/pages/calendar_cells.h"
#include "editor/page_moves.h"

#include "app/colour.h"
#include "app/edition.h"
#include "ui/control_routines.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_colours.h"
#include "document/album_documents.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/file_commands.h"
#include "document/page_copy.h"
#include "document/pages.h"
#include "canvas/frame_shapes.h"
#include "canvas/view_state.h"
#include "canvas/grid.h"
#include "canvas/vendaro_extra.h"
#include "editor/interaction/interaction_state.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <algorithm>

using namespace modGlobal;

namespace {

pugi::xml_node PageElement(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }

} // namespace

frmVendaro::frmVendaro()
    : FormOf(QStringLiteral("frmVendaro")),
      pageSide(false, fZoom, iCurPage, iPageWidthMM, arrPic), coverSide(true, fZoomCvr, iCurCover, iCoverWidthMM, arrPicCvr) {
    pageSide.guides = coverSide.guides = &guides;
    // The grid's redraw on either side: the window busy meanwhile, then the part shown repainted.
    pageSide.window.setBusy = coverSide.window.setBusy = [this](bool busy) { SetBusy(busy); };
    pageSide.window.repaintShown = [] { modVendaroExtra::RefreshPage(); };
    coverSide.window.repaintShown = [] { modVendaroExtra::RefreshCover(); };
    // The document's copy commands copy within the album through the window's page copy.
    modGlobal::InstallPageCopy([](int16_t from, int16_t to) { modVendaroExtra::PageCopy(from, to); });
}

// --- fitting and zoom ----------------------------------------------------------------------------


void frmVendaro::Zoom(float fFactor) { ZoomSide(pageSide, fFactor, QStringLiteral("frmVendaro:Zoom")); }
void frmVendaro::ZoomCvr(float fFactor) { ZoomSide(coverSide, fFactor, QStringLiteral("frmVendaro:ZoomCvr")); }

// --- the main-window link ------------------------------------------------------------------------

void frmVendaro::CreatePageThumbs() { modVendaroExtra::CreatePageThumbs(); }
void frmVendaro::DrawGrid(int16_t size) { modVendaroExtra::DrawGrid(size); }
void frmVendaro::DrawGridCvr(int16_t size) { modVendaroExtra::DrawGridCvr(size); }
void frmVendaro::SetOverviewCaptions() { modVendaroExtra::SetOverviewCaptions(); }
void frmVendaro::RefreshPage() { modVendaroExtra::RefreshPage(); }
void frmVendaro::RefreshCover() { modVendaroExtra::RefreshCover(); }
void frmVendaro::CreatePage(int page, bool overview) {
    const pugi::xml_node e = PageElement(page);
    platform::Guard g(QStringLiteral("frmVendaro:CreatePage"));
    g.Step([&] { modVendaroExtra::FillArrPic(e, false); }); // slots beyond the list stay as they are
    g.Step([&] { modVendaroExtra::CreatePage(e, overview); });
}
void frmVendaro::SaveThumb(int page) { modGlobal::SaveThumb(int16_t(page)); }
int16_t frmVendaro::PressedFixedText() const { return calendar::iSelFixedTxt; }
int16_t frmVendaro::PressedPictureFrame() const { return iSelPic; }
int16_t frmVendaro::PressedTextFrame() const { return iSelTxt; }
void frmVendaro::CommitPickUp() {
    if (picDyn && !picDyn->Tag().isEmpty()) TP_Update();
}

void frmVendaro::CreateCover(int part) {
    const pugi::xml_node cover = sCover == QStringLiteral("SP") ? modGlobal::ChildAt(domAlbum.documentElement(), iPages)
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

void frmVendaro::ClearPageDrawing(int page) {
    if (frmPage.Exists(page)) frmPage(page).Cls();
}
void frmVendaro::ClearCoverDrawing(int part) {
    if (frmCvr.Exists(part)) frmCvr(part).Cls();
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
    // Over its button, as the album build lays them: a button loaded after its canvas would hide it.
    frmPage(page).ZOrder(0);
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

// Another album: its page strip on its first page, arranged, and the thumbnails again.
void frmVendaro::DocumentReplaced(platform::Guard& g) {
    oCutObject.Clear(); // a cut element belongs to the album it came from
    ClearFixedPicCut(); // and so does a cut cell
    modVendaroExtra::ForgetReportedPictures(); // an album opened again tells its unreadable pictures again
    // Its colours that cannot be read: told here, once per file, before any build reads them.
    modGlobal::ForgetReportedColours();
    g.Step([&] { modGlobal::ReportUnreadableColours(modGlobal::domAlbum, modGlobal::AlbumPath()); });
    if (modGlobal::bCoverDoc)
        g.Step([&] { modGlobal::ReportUnreadableColours(modGlobal::domCover, modGlobal::CoverPathOf(modGlobal::AlbumPath())); });
    // What older albums lack is written once here; the builds that follow write nothing.
    elementedits::CompleteDefaults(g);
    g.Step([&] { CreatePageThumbs(); });
    platform::Ignore([&] { SelectPage(1); });
    modGlobal::iCurPage = 1;   // before the strip is arranged
    g.Step([&] { ArrangePages(); });
    g.Step([&] { RefreshThumbnails(); });
}

// The album closed: its pages and the layout chooser leave, the title names no album.
void frmVendaro::DocumentClosed(platform::Guard& g) {
    oCutObject.Clear(); // a cut element belongs to the album it came from
    ClearFixedPicCut(); // and so does a cut cell
    modVendaroExtra::ForgetReportedPictures();
    modGlobal::ForgetReportedColours();
    DropHold(g);
    g.Step([&] { UnloadPages(); });
    g.Step([&] { UnloadStyles(); });
    if (IsInstalledWindow()) g.Step([&] { SetCaption(sBrandName); });
}

// After a close: the overview and an empty page tab.
void frmVendaro::ViewsReset(platform::Guard& g) {
    g.Step([&] { ResetTabsToOverview(modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("TabStrip1.Tab1")), modGlobal::sPage); });
}

// A page joined the album: its canvas and strip button, and a new page's layout. A new page is
// shown built at once: the layout's change builds it, and one without a layout is built from its
// element (its look). Pages that come back with an undo are built by the undo's own pass.
void frmVendaro::PageAdded(platform::Guard& g, int page, bool laidOut) {
    const auto p = static_cast<int16_t>(page);
    g.Step([&] { LoadPage(p, modGlobal::sVendaro_optPage_ToolTipText2, modGlobal::bTheme); });
    if (laidOut && modGlobal::iStyleCount > 0)
        g.Step([&] { SetStyleOnPage(static_cast<int16_t>((page - 1) % modGlobal::iStyleCount), p); });
    else if (laidOut)
        pageFollower.RebuildOverviewPage(g, page);
    g.Step([&] { SetPageButton(p, modGlobal::StripPicture(), modGlobal::StripCaption(page)); });
}

void frmVendaro::PageRemoved(platform::Guard& g, int page) {
    g.Step([&] { UnloadPageControls(static_cast<int16_t>(page)); });
}

// The strip arranged for the new count; after an addition the first page is selected, after a
// removal the browser's marks of pictures in use are renewed.
void frmVendaro::PageCountChanged(platform::Guard& g, modGlobal::PageCountChange how) {
    using modGlobal::PageCountChange;
    g.Step([&] { ArrangePages(); });
    if (how == PageCountChange::Added) g.Step([&] { SelectPage(1); });
    if (how != PageCountChange::Rebuilt) g.Step([&] { SetPageTabCaption(modVendaroExtra::PageTabCaption()); });
    if (how == PageCountChange::Removed)
        g.Step([&] {
            ClearThumbFolder();
            CreatePicThumbs(ShownBrowserFolder());
        });
    g.Step([&] { SetOverviewCaptions(); });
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
    // No page or cover part of the album gone stays taken as being edited.
    bOverviewShown = true;
    bPageShown = bCoverShown = false;
    g.Step([&] { SetTabOverview(); });
    g.Step([&] { vsbPage->SetValue(0); });
    // Both strips are empty now: nothing is left to scroll.
    for (platform::VScrollBar* bar : {vsbPage, vsbStyle})
        g.Step([&] {
            bar->SetMax(0);
            bar->SetEnabled(false);
            bar->SetVisible(true);
        });
}
