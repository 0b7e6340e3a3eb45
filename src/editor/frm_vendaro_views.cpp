// The three views of the editor area (overview, page, cover part) and the page navigation.
#include "editor/frm_vendaro.h"

#include "ui/control_routines.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "canvas/grid.h"
#include "canvas/vendaro_extra.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>

using namespace modGlobal;

namespace {

// The child of a document's root with that NR, or at that position; a document without root raises.
pugi::xml_node ChildWithNr(const platform::XmlDocument& doc, int nr) {
    return modVendaroExtra::ChildWithNr(platform::Require(doc.documentElement()), nr);
}
pugi::xml_node ChildAt(const platform::XmlDocument& doc, int position) {
    return modGlobal::ChildAt(platform::Require(doc.documentElement()), position);
}

} // namespace

// --- view switches -------------------------------------------------------------------------------

void frmVendaro::SetViewCommands(View view) {
    platform::Guard g(view == View::CoverPart ? QStringLiteral("frmVendaro:SetTabCover")
                                          : QStringLiteral("frmVendaro:TabStrip1_Click"));
    // This is called after the new view is built, by SetTabCover for a cover part and by
    // TabStrip1_Click for the other two views.
    const bool overview = view == View::Overview;
    const auto set = [&](const char* name, bool on) {
        g.Step([&] { SetMenuEnabled(QString::fromLatin1(name), on); });
    };
    set("mnuCopyPages", overview);
    set("mnuChangePages", overview && bChangePages);
    // In the overview of a themed album this command keeps its present state. In the other views
    // it is disabled, themed or not.
    if (!(overview && bTheme)) set("mnuChangePrinting", overview);
    for (const char* name : {"mnuChangeCover", "mnuChangeBinding", "mnuStandardStyle"}) set(name, overview);
    for (const char* name : {"mnuChangeBackgrounds", "mnuChangeBorders"})
        if (view == View::CoverPart || !bTheme) set(name, view != View::CoverPart);
    set("mnuChangeBordersTxt", view != View::CoverPart);
    // Batch filling needs the picture folders; in the overview it is otherwise left as it was.
    const bool pictures = g.Value(false, [&] { return BrowserShowsPictures(); });
    // Leaving the overview disables the batch commands and tool buttons 6 and 7 in every case;
    // entering it enables them only without a theme and with the picture folders showing.
    if (!overview || (!bTheme && pictures)) {
        set("mnuBatch1", overview);
        set("mnuBatch2", overview);
        g.Step([&] { SetToolButtonEnabled(6, overview); });
        g.Step([&] { SetToolButtonEnabled(7, overview); });
    }
}

void frmVendaro::HideCoverCanvases(platform::Guard& g) {
    // An album whose cover is not "SP" and that has no cover document has nothing to hide.
    if (sCover != QStringLiteral("SP") && !bCoverDoc) return;
    for (int c : frmCvr.Indices())
        if (c > 0) g.Step([&] { frmCvr(c).SetVisible(false); });
}

// ShownView gives the view being entered, while the three shown flags still describe the one being
// left. SetTabOverview and SetTabPage read those flags to decide what to rebuild, so they are
// changed only after these calls.
void frmVendaro::TabStrip1_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:TabStrip1_Click"));
    const View view = ShownView();
    if (IsWallArt()) return;
    // The page is already in place, so a second click on its tab must not rebuild it. Coming from
    // a cover part, bCoverShown is on and the switch goes ahead.
    if (view == View::Page && !bOverviewShown && !bCoverShown) return;
    if (view == View::Overview) {
        HideCoverCanvases(g);
        if (iCurPage < 1) return;
        g.Step([&] { Busy(); });
        // Both slides stay hidden until the overview is complete, so its half-built states do not
        // show.
        g.Step([&] { picSlidePage->SetVisible(false); });
        g.Step([&] { picSlideStyle->SetVisible(false); });
        g.Step([&] { vsbPage->SetVisible(true); });
        g.Step([&] { picStyles->SetVisible(bStyles); });
        g.Step([&] { SetTabOverview(); });
        SetViewCommands(View::Overview);
        g.Step([&] { picSlideStyle->SetVisible(true); });
        g.Step([&] { picSlidePage->SetVisible(true); });
        bOverviewShown = true;
        bPageShown = false;
        bCoverShown = false;
        g.Step([&] { NotBusy(); });
    } else if (view == View::Page) {
        HideCoverCanvases(g);
        if (iCurPage < 1) return;
        g.Step([&] { Busy(); });
        g.Step([&] { vsbPage->SetVisible(false); });
        g.Step([&] { SetTabPage(); });
        SetViewCommands(View::Page);
        bOverviewShown = false;
        bPageShown = true;
        bCoverShown = false;
        g.Step([&] { NotBusy(); });
    } else if (view == View::CoverPart) {
        const int16_t part = int16_t(ShownCoverPart());
        // SetTabCover handles the busy state, the commands and bCoverShown itself. The other two
        // flags are left alone, so they still tell which view lay beneath the cover.
        g.Step([&] { SetTabCover(part); });
        if (part == 1 && sFormat == QStringLiteral("C6_2"))
            g.Step([] { platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("sNoSpine")), platform::vbOKOnly); });
    }
}

void frmVendaro::CommitSelection(platform::Guard& g) {
    // A tag on picDyn stands for a held object, and failing to read it counts as none. Each view
    // switch calls this first, while the canvas the object belongs to is still loaded.
    if (g.Value(false, [&] { return !picDyn->Tag().isEmpty(); })) g.Step([&] { TP_Update(); });
}

// Takes a side out of its zoom window, but leaves the zoom factor to the caller, because
// SetTabPage still needs to know afterwards that the page was zoomed.
void frmVendaro::GiveBackZoomed(platform::Guard& g, CanvasSide& side) {
    platform::PictureBox*& viewport = side.zoomWindow;
    g.Step([&] {
        // The window gets back the room the scroll bars took: 9000 twips wide with a bar of 255
        // becomes 9255.
        viewport->MoveTwips(viewport->LeftTwips(), viewport->TopTwips(), viewport->WidthTwips() + VScroll1->WidthTwips(),
                            viewport->HeightTwips() + HScroll1->HeightTwips());
    });
    // The shown page always has its canvas; a cover part's may already be gone, and is then passed over.
    if (!side.cover || g.Value(false, [&] { return side.canvas.Exists(side.shown); }))
        g.Step([&] { side.canvas(side.shown).SetContainer(viewport->Parent()); });
    g.Step([&] { viewport->SetVisible(false); });
    g.Step([&] { viewport->SetContainer(picPages); });
    g.Step([&] { VScroll1->SetVisible(false); });
    g.Step([&] { HScroll1->SetVisible(false); });
}

// The parameter is a reference to an array of exactly nine, so a list of another length does not
// compile.
void frmVendaro::ShowPageButtons(platform::Guard& g, const bool (&shown)[9]) {
    for (int k = 0; k <= 8; ++k) g.Step([&] { cmdPage(k).SetVisible(shown[k]); });
    g.Step([&] { chkAutoSnap->SetVisible(shown[0]); });
    // The second loop asks the buttons for their state instead of using the list, so each picture
    // follows what its button really shows.
    for (int k = 0; k <= 8; ++k) g.Step([&] { picButtons(k).SetVisible(cmdPage(k).Visible()); });
}

void frmVendaro::SetTabOverview() {
    platform::Guard g(QStringLiteral("frmVendaro:SetTabOverview"));
    CommitSelection(g);
    // The stack is emptied after the commit, so anything the commit puts on it goes too.
    g.Step([] { EmptyStack(); });
    for (platform::Label* l : {lblFront, lblRidge, lblBack}) g.Step([&] { l->SetVisible(false); });
    g.Step([&] {
        const QRect area = frmVendaroLayout::ClientAreaTwips(*TabStrip1);
        picStyles->SetVisible(bStyles);
        // The style strip, when shown, takes its width from the pages: an area of 12000 twips with
        // a strip of 2400 leaves 9600.
        MoveControl(*picPages, area.left(), area.top(),
                    bStyles ? area.width() - int(picStyles->WidthTwips()) : area.width(), area.height());
    });
    if (fZoom > 1) {
        GiveBackZoomed(g, pageSide);
        fZoom = 1;
    }
    if (fZoomCvr > 1) {
        GiveBackZoomed(g, coverSide);
        fZoomCvr = 1;
    }
    const bool none[9] = {};
    ShowPageButtons(g, none);
    g.Step([&] { frmLines->SetVisible(false); });
    g.Step([&] { frmHoles->SetVisible(false); });

    // The current page has to be shrunk back unless a cover part was opened straight from the
    // overview, where the page never left its place. Overview to cover and back only rearranges;
    // page to cover to overview rebuilds, because bPageShown is still on.
    if (iCurPage != 0 && (!bCoverShown || bPageShown)) {
        // The location carries the page number, the page count and the stored rectangle, so a
        // failed move is reported with its figures.
        const QString back = QStringLiteral("frmVendaro:SetTabOverview(%1/%2,%3,%4,%5,%6)")
                                 .arg(iCurPage).arg(iPages).arg(lOverviewLeft).arg(lOverviewTop).arg(lOverviewWidth).arg(lOverviewHeight);
        // The rectangle is the one SetTabPage stored before it enlarged the canvas.
        platform::Step(back, [&] { MoveControl(frmPage(iCurPage), lOverviewLeft, lOverviewTop, lOverviewWidth, lOverviewHeight); });
        // The page canvas is disabled in the overview; SetTabPage enables it again.
        platform::Ignore([&] { frmPage(iCurPage).SetEnabled(false); });
        pugi::xml_node page;
        g.Step([&] { page = ChildWithNr(domAlbum, iCurPage); });
        // The page is unloaded and created anew after the canvas has its new size. The flag passed
        // to CreatePage is true here and false in SetTabPage.
        g.Step([&] { UnloadPage(int16_t(iCurPage)); });
        g.Step([&] { modVendaroExtra::CreatePage(page, true); });
        g.Step([&] { ArrangePages(); });
        // The slide is made visible just for the thumbnail and hidden again. TabStrip1_Click and
        // ChangePage, which call this method, show it once they are done.
        g.Step([&] { picSlidePage->SetVisible(true); });
        g.Step([&] { modGlobal::SaveThumb(int16_t(iCurPage)); });
        g.Step([&] { picSlidePage->SetVisible(false); });
    } else {
        g.Step([&] { ArrangePages(); });
    }
}

void frmVendaro::SetTabPage() {
    platform::Guard g(QStringLiteral("frmVendaro:SetTabPage"));
    CommitSelection(g);
    g.Step([] { EmptyStack(); });
    for (platform::Label* l : {lblFront, lblRidge, lblBack}) g.Step([&] { l->SetVisible(false); });
    // The zoom factor is deliberately still above 1 after this, unlike the cover's below: the
    // tests that follow use it, and it is reset to 1 after them.
    if (fZoom > 1) GiveBackZoomed(g, pageSide);
    if (fZoomCvr > 1) {
        GiveBackZoomed(g, coverSide);
        fZoomCvr = 1;
    }
    g.Step([&] { picStyles->SetVisible(false); });
    g.Step([&] { picPages->SetVisible(false); });
    g.Step([&] { GetfResz(lPageWidth, lPageHeight); });

    // The rebuild is skipped only on the way back from a cover part to an unzoomed page that was
    // open before it, with bCoverSized off: that page's canvas is still full size and filled.
    if (fZoom > 1 || !bCoverShown || bOverviewShown || bCoverSized) {
        // The place is stored only while the canvas still lies as the overview arranged it. A
        // zoomed canvas would overwrite the rectangle with its enlarged size, and SetTabOverview
        // would later put the page back wrongly.
        if (!(fZoom > 1) && !bCoverSized)
            g.Step([&] {
                platform::PictureBox& canvas = frmPage(iCurPage);
                lOverviewLeft = int32_t(std::lround(canvas.Left()));
                lOverviewTop = int32_t(std::lround(canvas.Top()));
                lOverviewWidth = int32_t(std::lround(canvas.Width()));
                lOverviewHeight = int32_t(std::lround(canvas.Height()));
            });
        g.Step([&] { MoveControl(frmPage(iCurPage), 0, 0, int(picSlidePage->ScaleWidth()), int(picSlidePage->ScaleHeight())); });
        g.Step([&] { frmPage(iCurPage).SetEnabled(true); });
        pugi::xml_node page;
        g.Step([&] { page = ChildWithNr(domAlbum, iCurPage); });
        g.Step([&] { UnloadPage(int16_t(iCurPage)); });
        g.Step([&] { modVendaroExtra::CreatePage(page, false); });
        g.Step([&] { frmPage(iCurPage).ZOrder(0); });
        g.Step([&] {
            if (IsWallArt()) return;
            // The count is taken one lower than the number of page controls: with 11 of them, n is
            // 10.
            const int n = frmPage.Count() - 1;
            QString caption;
            // Here each canvas counts as two pages and shows the odd one: the third of ten reads
            // 5/20. A spread in the same position reads 3/10.
            if (bRectoOnly) caption = sPage + u' ' + QString::number(2 * iCurPage - 1) + u'/' + QString::number(2 * n);
            else if (sCover == QStringLiteral("SP") && sFormat.contains(QStringLiteral("_2")))
                caption = QStringLiteral("Spread ") + QString::number(iCurPage) + u'/' + QString::number(n);
            else caption = sPage + u' ' + QString::number(iCurPage) + u'/' + QString::number(n);
            TabStrip1->Tabs()(2).SetCaption(caption);
        });
    }
    // From here on the page counts as unzoomed; setting this any earlier would hide the zoom from
    // the rebuild test.
    fZoom = 1;
    g.Step([&] { modGlobal::DrawHoles(*this, frmPage(iCurPage), *frmHoles, int16_t(iCurPage)); });
    g.Step([&] { DrawLines(); });
    g.Step([&] { picPages->SetVisible(true); });
    g.Step([] { modVendaroExtra::ReOrderPage(); });
    const bool shown[9] = {true, !bTheme, !bTheme, true, true, true, true, true, true};
    ShowPageButtons(g, shown);
    if (bSnap2Grid) g.Step([] { modVendaroExtra::DrawGrid(int16_t(iGridSize)); });
}

void frmVendaro::SetTabCover(int16_t iCvr) {
    platform::Guard g(QStringLiteral("frmVendaro:SetTabCover"));
    CommitSelection(g);
    g.Step([&] { Busy(); });
    g.Step([] { EmptyStack(); });
    // Only this flag changes. bOverviewShown and bPageShown keep the view beneath, which decides
    // what SetTabOverview or SetTabPage rebuilds on the way back.
    bCoverShown = true;
    g.Step([&] { vsbPage->SetVisible(false); });
    // fZoom stays above 1 as well, so the next switch to the page or the overview finds the zoom
    // and undoes it.
    if (fZoom > 1) {
        // The zoomed page keeps its viewport; only the scroll bars are the cover's now.
        g.Step([&] { VScroll1->SetVisible(false); });
        g.Step([&] { HScroll1->SetVisible(false); });
    }
    if (fZoomCvr > 1) GiveBackZoomed(g, coverSide);
    fZoomCvr = 1;
    g.Step([&] { picStyles->SetVisible(false); });
    g.Step([&] { picPages->SetVisible(false); });
    iCurCover = iCvr;
    // The twip sizes feed the fitting below, the millimetre sizes the typed coordinates. A part
    // without a size leaves the previous figures standing.
    if (const std::optional<CoverPartSize> size = CoverPartSizeOf(currentAlbumSpec, iCvr)) {
        lCoverWidth = size->width;
        lCoverHeight = size->height;
        iCoverWidthMM = size->widthMM;
        iCoverHeightMM = size->heightMM;
    }
    pugi::xml_node cover;
    // An "SP" album keeps its cover in the album document, found by position at the page count;
    // any other cover is found by its NR in the cover document.
    g.Step([&] { cover = sCover == QStringLiteral("SP") ? ChildAt(domAlbum, iPages) : ChildWithNr(domCover, iCurCover); });
    g.Step([&] { GetfResz(lCoverWidth, lCoverHeight); });
    g.Step([&] { MoveControl(frmCvr(iCurCover), 0, 0, int(picSlidePage->ScaleWidth()), int(picSlidePage->ScaleHeight())); });
    g.Step([&] { UnloadCover(int16_t(iCurCover)); });
    g.Step([&] { modVendaroExtra::CreateCover(cover); });
    g.Step([&] { modGlobal::DrawHolesCvr(*this, frmCvr(iCurCover), *frmHoles, int16_t(iCurCover)); });
    g.Step([&] { DrawLinesCvr(); });
    g.Step([&] { frmCvr(iCurCover).SetVisible(true); });
    g.Step([&] { frmCvr(iCurCover).ZOrder(0); });
    g.Step([&] { picPages->SetVisible(true); });
    g.Step([] { modVendaroExtra::ReOrderCover(); });
    const bool shown[9] = {true, true, true, false, false, false, false, true, true};
    ShowPageButtons(g, shown);
    // The commands are set here and not in TabStrip1_Click, so a direct call to this method leaves
    // them right too.
    SetViewCommands(View::CoverPart);
    if (bSnap2Grid) {
        // The canvas is cleared before the grid is drawn, so no earlier drawing stays under it.
        g.Step([&] { frmCvr(iCurCover).Cls(); });
        g.Step([] { modVendaroExtra::DrawGridCvr(int16_t(iGridSize)); });
    }
    g.Step([&] { NotBusy(); });
}

// --- page navigation -----------------------------------------------------------------------------

void frmVendaro::GoToPage(const QString& location, bool atBound, int target) {
    platform::Guard g(location);
    // The selection is committed even when there is no page to go to.
    CommitSelection(g);
    if (atBound) return;
    g.Step([&] { optPage(target).SetValue(true); });
    platform::Ignore([&] { optPage(target).SetFocus(); });
    // In the overview or on a cover part only the page's option button is set; the rebuild is for
    // the page view.
    if (ShownView() != View::Page) return;
    // ChangePage takes references and assigns iCurPage itself, so it is given copies that cannot
    // change under it.
    int16_t from = int16_t(iCurPage), to = int16_t(target);
    g.Step([&] { ChangePage(from, to); });
}

// The bound takes in both page 1 and the state without a current page, where iCurPage is below 1.
void frmVendaro::FirstPage() { GoToPage(QStringLiteral("frmVendaro:FirstPage"), iCurPage < 2, 1); }
void frmVendaro::PreviousPage() { GoToPage(QStringLiteral("frmVendaro:PreviousPage"), iCurPage < 2, iCurPage - 1); }
void frmVendaro::NextPage() {
    GoToPage(QStringLiteral("frmVendaro:NextPage"), iCurPage < 1 || iCurPage >= iPages, iCurPage + 1);
}
void frmVendaro::LastPage() {
    GoToPage(QStringLiteral("frmVendaro:LastPage"), iCurPage < 1 || iCurPage >= iPages, optPage.Count() - 1);
}

// Goes from page to page by way of the overview: the old page is put back and its thumbnail saved,
// then the new one is enlarged. The shown flags are not touched, so both steps take the branch
// that rebuilds.
void frmVendaro::ChangePage(int16_t& iFromPage, int16_t& iToPage) {
    platform::Guard g(QStringLiteral("frmVendaro:ChangePage"));
    g.Step([&] { Busy(); });
    g.Step([&] { picSlidePage->SetVisible(false); });
    g.Step([&] { picSlideStyle->SetVisible(false); });
    // SetTabOverview works on iCurPage, so it must still name the page being left. Changed too
    // early, the old page would stay enlarged and the new one would be moved to the old one's
    // place.
    iCurPage = iFromPage;
    g.Step([&] { SetTabOverview(); });
    iCurPage = iToPage;
    g.Step([&] { SetTabPage(); });
    g.Step([&] { picSlideStyle->SetVisible(true); });
    // SetTabOverview leaves this slide hidden, so it has to be shown here before it can take the
    // focus.
    g.Step([&] { picSlidePage->SetVisible(true); });
    platform::Ignore([&] { picSlidePage->SetFocus(); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([&] { NotBusy(); });
}
