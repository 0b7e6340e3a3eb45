// The main window's page and cover builds, unloads, re-layouts and fit under their own names: each
// runs the canvas routine on the window's page or cover side with the album's product facts
// (`AlbumSpec`), and hands it the window's own controls that lie around the sides.
#include "editor/frm_vendaro.h"

#include "ui/control_routines.h"
#include "document/album_spec.h"
#include "canvas/canvas_relayout.h"
#include "canvas/canvas_unload.h"
#include "canvas/picture_frames.h"
#include "canvas/text_frames.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_fit.h"
#include "editor/interaction/help_lines.h"
#include "canvas/view_state.h"
#include "platform/errors.h"

using namespace modGlobal;

namespace {

// The selection frame and its coordinate boxes leave the canvas for the page area, where the guide
// and mark layers wait too; a selection on another canvas stays where it is. The guide lines of a
// drag on the canvas go: a page built again ends the drag, and a line left there (a press whose
// release never came) would show on the page and in its bitmap.
canvasunload::WindowTools ToolsOf(frmVendaro& w) {
    canvasunload::WindowTools tools;
    tools.takeOff = [&w](platform::Guard& g, const platform::Container* from) {
        if (g.Value(false, [&] { return w.HelpLines.Exists(1) && (!from || w.HelpLines(1).Parent() == from); }))
            g.Step([&] { helplines::UnloadLines(w.HelpLines); });
        if (from && g.Value(false, [&] { return w.picDyn->Parent() != from; })) return;
        g.Step([&] { w.picDyn->SetContainer(w.picPages); });
        g.Step([&] { w.CoordinateBoxesIntoFrame(); }); // those beside a small frame lie on the canvas
    };
    tools.home = w.picPages;
    return tools;
}

viewfit::FitControls FitOf(frmVendaro& w) {
    viewfit::FitControls c;
    c.clientArea = [&w] { return frmVendaroLayout::ClientAreaTwips(*w.TabStrip1); };
    c.shownView = [&w] { return w.ShownView(); };
    c.buttons = &w.cmdPage;
    c.pictures = &w.picButtons;
    c.autoSnap = w.chkAutoSnap;
    c.pages = w.picPages;
    c.sheet = w.picSlidePage;
    return c;
}

relayout::WindowParts PartsOf(frmVendaro& w) {
    relayout::WindowParts p;
    p.commitHeld = [&w](platform::Guard& g) {
        if (!g.Value(QString(), [&] { return w.picDyn->Tag(); }).isEmpty()) g.Step([&] { w.TP_Update(); });
    };
    p.arrangeOverview = [&w] { w.ArrangePages(); };
    p.overviewLeft = &w.lOverviewLeft;
    p.overviewTop = &w.lOverviewTop;
    p.overviewWidth = &w.lOverviewWidth;
    p.overviewHeight = &w.lOverviewHeight;
    p.sheet = w.picSlidePage;
    p.hScroll = w.HScroll1;
    p.vScroll = w.VScroll1;
    p.fit = FitOf(w);
    p.setBusy = [&w](bool busy) { busy ? w.Busy() : w.NotBusy(); };
    p.holesAndLines = [&w](bool cover, int part) { cover ? w.DrawHolesAndLinesCvr(part) : w.DrawHolesAndLines(part); };
    p.shown = w.ShownView();
    return p;
}

// Every loaded element but the template, from the highest index down.
template <class T>
void UnloadEvery(platform::ControlArray<T>& array) {
    const std::vector<int> loaded = array.Indices();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (*it >= 1) UnloadObject(array, *it);
}

CanvasSide& PageSide() { return frmVendaro::Instance().pageSide; }
CanvasSide& CoverSide() { return frmVendaro::Instance().coverSide; }

} // namespace

namespace modVendaroExtra {

void CreatePage(pugi::xml_node page, bool overview) { BuildPage(PageSide(), currentAlbumSpec, page, overview); }

void CreatePic(pugi::xml_node picElem, int index, bool bOverview, bool bReuse) {
    picframes::BuildPictureFrame(PageSide(), picElem, index, bOverview, bReuse, QStringLiteral("modVendaroExtra:CreatePic"));
}

void CreatePicCvr(pugi::xml_node picElem, int index, bool bReuse) {
    picframes::BuildPictureFrame(CoverSide(), picElem, index, false, bReuse, QStringLiteral("modVendaroExtra:CreatePicCvr"));
}

void CreateTxt(pugi::xml_node text, int iIndex, bool bThumb) {
    textframes::BuildTextFrame(PageSide(), text, iIndex, bThumb, QStringLiteral("modVendaroExtra:CreateTxt"));
}

void CreateTxtCvr(pugi::xml_node text, int iIndex) {
    textframes::BuildTextFrame(CoverSide(), text, iIndex, false, QStringLiteral("modVendaroExtra:CreateTxtCvr"));
}

void CreateTxtPage(int16_t iPage, bool bOverview) { BuildPageTexts(PageSide(), iPage, bOverview); }

void CreateTxtCover(int16_t iPart) { BuildCoverTexts(CoverSide(), currentAlbumSpec, iPart); }

void CreateTabs() {
    frmVendaro& w = frmVendaro::Instance();
    BuildTabs(w.coverSide, currentAlbumSpec, w.TabStrip1, w.picSlidePage, ToolsOf(w), [&w] { LoadHoles(w, *w.frmHoles); });
}

void UpdateXML() { theme::WriteBack(PageSide(), iInterfacePic, QStringLiteral("modVendaroExtra:UpdateXML")); }

} // namespace modVendaroExtra

namespace theme {

void BuildThemedPictures(pugi::xml_node page, int nr, bool overview, const QString& location) {
    BuildThemedPictures(PageSide(), page, nr, overview, location);
}

void ShowForeground(pugi::xml_node page, int nr, bool overview, const QString& location) {
    ShowForeground(PageSide(), currentAlbumSpec, page, nr, overview, location);
}

int16_t InFrameAngle(int index) { return InFrameAngle(PageSide(), index); }
void SetInFrameAngle(int index, int16_t angle) { SetInFrameAngle(PageSide(), index, angle); }

} // namespace theme

void frmVendaro::LoadInterface_n() { theme::LoadInterfaceIcons(pageSide); }

// The kinds of one part alone, before that kind is built again in the document's order (after a
// stacking change or a deletion).
void frmVendaro::UnloadClpPage(int16_t p) { canvasunload::UnloadClipart(pageSide, p, QStringLiteral("frmVendaro:UnloadClpPage")); }
void frmVendaro::UnloadClpCover(int16_t c) { canvasunload::UnloadClipart(coverSide, c, QStringLiteral("frmVendaro:UnloadClpCover")); }
void frmVendaro::UnloadTxtPage(int16_t iPg) { canvasunload::UnloadTexts(pageSide, iPg, QStringLiteral("frmVendaro:UnloadTxtPage")); }
void frmVendaro::UnloadTxtCover(int16_t c) { canvasunload::UnloadTexts(coverSide, c, QStringLiteral("frmVendaro:UnloadTxtCover")); }

void frmVendaro::ToolsBackToPages() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{picDyn, frmLines, frmHoles})
        platform::Ignore([&] { c->SetContainer(picPages); });
    platform::Ignore([&] { CoordinateBoxesIntoFrame(); });
}

void frmVendaro::UnloadPages() {
    // The strip's page buttons go among the page controls, after the clip-art.
    canvasunload::UnloadEverything(pageSide, coverSide, ToolsOf(*this),
                                   [this](platform::Guard& g) { g.Step([&] { UnloadEvery(optPage); }); },
                                   QStringLiteral("frmVendaro:UnloadPages"));
}

void frmVendaro::UnloadPage(int16_t iPg) { canvasunload::UnloadPart(pageSide, iPg, ToolsOf(*this), QStringLiteral("frmVendaro:UnloadPage")); }

void frmVendaro::UnloadPageControls(int16_t page) {
    if (page < 1) return;
    canvasunload::UnloadPageAndCanvas(pageSide, page, ToolsOf(*this), QStringLiteral("frmVendaro:UnloadPage"));
    if (optPage.Exists(page)) UnloadObject(optPage, page);
}

void frmVendaro::UnloadCover(int iCvr) { canvasunload::UnloadPart(coverSide, iCvr, ToolsOf(*this), QStringLiteral("frmVendaro:UnloadCover")); }

void frmVendaro::UnloadPic(int iIndex) { canvasunload::UnloadFrameButPicture(pageSide, iIndex); }
void frmVendaro::UnloadPicCvr(int iIndex) { canvasunload::UnloadFrameButPicture(coverSide, iIndex); }
void frmVendaro::UnloadTxt(int iIndex) { canvasunload::UnloadTextFrame(pageSide, iIndex); }
void frmVendaro::UnloadTxtCvr(int iIndex) { canvasunload::UnloadTextFrame(coverSide, iIndex); }

void frmVendaro::GetfResz(int32_t lWidth, int32_t lHeight) {
    viewfit::FitView(FitOf(*this), currentAlbumSpec, lWidth, lHeight, QStringLiteral("frmVendaro:GetfResz"));
}

void frmVendaro::ZoomSide(CanvasSide& side, float fFactor, const QString& location) {
    relayout::ZoomSide(side, currentAlbumSpec, PartsOf(*this), fFactor, location);
}

void frmVendaro::ResizePage() { ResizeSide(pageSide, lPageWidth, lPageHeight, QStringLiteral("frmVendaro:ResizePage")); }
void frmVendaro::ResizeCover() { ResizeSide(coverSide, lCoverWidth, lCoverHeight, QStringLiteral("frmVendaro:ResizeCover")); }

void frmVendaro::ResizeSide(CanvasSide& side, int32_t width, int32_t height, const QString& location) {
    if (relayout::ResizeSide(side, currentAlbumSpec, PartsOf(*this), width, height, location) && side.cover) bCoverSized = true;
}
