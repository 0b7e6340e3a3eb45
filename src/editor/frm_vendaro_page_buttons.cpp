// The nine page buttons below the page or cover part being edited: new text frame, new picture
// frame, grid, page navigation and the zoom steps with their viewports; and their hover pictures.
#include "editor/frm_vendaro.h"

#include "app/colour.h"
#include "app/edition.h"
#include "ui/frm_about.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "document/file_commands.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/grid.h"
#include "canvas/vendaro_extra.h"
#include "editor/pages/object_insertion.h"
#include "imaging/gradient.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <cmath>

using namespace modGlobal;

namespace {


// Rounds half to even, as the stored geometry is written.
QString Rounded(double v) { return QString::number(platform::RoundHalfEven(v), 'f', 0); }

} // namespace

// The hand-over of a canvas into its zoom viewport, and back.
void frmVendaro::HandOver(platform::PictureBox& canvas, platform::PictureBox& viewport) {
    // Each step runs under the guard on its own. The order matters: the viewport first copies the
    // canvas's parent and rectangle, and only then does the canvas move into it. Once the canvas
    // has changed container, its parent is the viewport itself and no longer tells where the pair
    // belongs.
    platform::Guard g(QStringLiteral("frmVendaro:cmdPage_Click"));
    g.Step([&] { viewport.SetContainer(canvas.Parent()); });
    g.Step([&] { viewport.MoveTwips(canvas.LeftTwips(), canvas.TopTwips(), canvas.WidthTwips(), canvas.HeightTwips()); });
    g.Step([&] { canvas.SetContainer(&viewport); });
    // The viewport gives up a strip at the right and bottom for the scroll bars, so that viewport
    // and bars together cover just the area the canvas had. With a canvas 9000 twips wide and a
    // bar of 255, the viewport becomes 8745 wide and the vertical bar fills the last 255.
    g.Step([&] {
        viewport.MoveTwips(viewport.LeftTwips(), viewport.TopTwips(), viewport.WidthTwips() - VScroll1->WidthTwips(),
                           viewport.HeightTwips() - HScroll1->HeightTwips());
    });
    g.Step([&] { viewport.SetVisible(true); });
    // The bars are placed from the viewport's size after the shrink, so this and the next step
    // must follow it; they share the viewport's parent because its coordinates are reused as they
    // are.
    g.Step([&] {
        HScroll1->SetContainer(viewport.Parent());
        HScroll1->MoveTwips(viewport.LeftTwips(), viewport.TopTwips() + viewport.HeightTwips(), viewport.WidthTwips(),
                            HScroll1->HeightTwips());
    });
    g.Step([&] {
        VScroll1->SetContainer(viewport.Parent());
        VScroll1->MoveTwips(viewport.LeftTwips() + viewport.WidthTwips(), viewport.TopTwips(), VScroll1->WidthTwips(),
                            viewport.HeightTwips());
    });
    g.Step([&] { VScroll1->SetVisible(true); });
    g.Step([&] { HScroll1->SetVisible(true); });
    // The bars are raised after the viewport, which would otherwise end up in front of them.
    g.Step([&] { viewport.ZOrder(0); });
    g.Step([&] { HScroll1->ZOrder(0); });
    g.Step([&] { VScroll1->ZOrder(0); });
}

// Undoes HandOver. The strips taken for the scroll bars are added back from the bars' present
// sizes, so those must be the same as when the canvas was handed over.
void frmVendaro::HandBack(platform::PictureBox& canvas, platform::PictureBox& viewport) {
    platform::Guard g(QStringLiteral("frmVendaro:cmdPage_Click"));
    g.Step([&] {
        viewport.MoveTwips(viewport.LeftTwips(), viewport.TopTwips(), viewport.WidthTwips() + VScroll1->WidthTwips(),
                           viewport.HeightTwips() + HScroll1->HeightTwips());
    });
    // The canvas takes the viewport's parent while the viewport still has it; two steps on, the
    // viewport itself moves to picPages.
    g.Step([&] { canvas.SetContainer(viewport.Parent()); });
    g.Step([&] { viewport.SetVisible(false); });
    g.Step([&] { viewport.SetContainer(picPages); });
    g.Step([&] { VScroll1->SetVisible(false); });
    g.Step([&] { HScroll1->SetVisible(false); });
}

// Routes by button index: 0 text frame, 1 picture frame, 2 grid, 3 to 6 first, previous, next and
// last page, 7 zoom in, 8 zoom out. Any other index does nothing.
void frmVendaro::cmdPage_Click(int16_t Index) {
    platform::Guard g(QStringLiteral("frmVendaro:cmdPage_Click"));
    // If the view cannot be read it counts as View::None, for which the grid and zoom buttons do
    // nothing.
    const View view = g.Value(View::None, [&] { return ShownView(); });
    switch (Index) {
    case 0: NewTextFrame(g, view); break;
    case 1: {
        float left = -1, top = -1, width = -1, height = -1;
        g.Step([&] { modVendaroExtra::cmdPicture(QString(), left, top, width, height); });
        break;
    }
    case 2: ToggleGrid(g, view); break;
    case 3: case 4: case 5: case 6:
        // Unsaved changes are written before the shown page changes, while the current page is
        // still the one they belong to.
        if (!bSaved) g.Step([] { SaveAlbum(AlbumPath()); });
        if (Index == 3) g.Step([&] { FirstPage(); });
        else if (Index == 4) g.Step([&] { PreviousPage(); });
        else if (Index == 5) g.Step([&] { NextPage(); });
        else g.Step([&] { LastPage(); });
        break;
    case 7: case 8:
        if (view == View::Page || view == View::CoverPart) ZoomStep(g, SideOf(view == View::CoverPart), Index == 7);
        break;
    default: break;
    }
}

// One zoom step in (x1.5, up to 2.25) or out; the canvas enters its viewport on the first step in and
// leaves it on the last step out.
void frmVendaro::ZoomStep(platform::Guard& g, CanvasSide& side, bool in) {
    // The levels are 1.0, 1.5 and 2.25. Zooming in is refused at 2.25 and zooming out at 1.0, and
    // a refused click leaves the selection as it was.
    if (!(in ? side.zoom < 2.25f : side.zoom > 1.0f)) return;
    CommitSelection(g);
    // Both tests look at the zoom before this step: in from 1.0 enters the viewport, out from 1.5
    // is about to reach 1.0 and leaves it. They compare exactly, so the stored zoom must hold
    // precisely these values; a level that drifted would miss its hand-over.
    if (in && side.zoom == 1.0f) HandOver(side.canvas(side.shown), *side.zoomWindow);
    if (!in && side.zoom == 1.5f) HandBack(side.canvas(side.shown), *side.zoomWindow);
    const float factor = in ? 1.5f : float(2.0 / 3.0);
    g.Step([&] { side.cover ? ZoomCvr(factor) : Zoom(factor); });
}

// Takes the first free text slot of the shown part, appends a TEXT element to that part's node,
// then builds the control from the element, so the document is the source of what appears on
// screen.
void frmVendaro::NewTextFrame(platform::Guard& g, View view) {
    const bool cover = view == View::CoverPart;
    CommitSelection(g);
    if (iCurPage == 0) return;
    const int part = cover ? iCurCover : iCurPage;
    // 0 stands for no free slot found.
    int index = 0;
    g.Step([&] {
        const SlotRange range = SlotRangeOf(part, iMaxTxt);
        for (int i = range.first; i <= range.last; ++i) {
            // A slot is free only when none of the three control arrays of its side holds the
            // index, the one for turned texts included.
            const bool used = cover ? IndexInArrayTxtCvr(i) || IndexInArrayFrmTxtCvr(i) || IndexInArrayTxtCvrRot(i)
                                    : IndexInArrayTxt(i) || IndexInArrayFrmTxt(i) || IndexInArrayTxtRot(i);
            if (!used) {
                index = i;
                break;
            }
        }
    });
    if (index == 0) {
        g.Step([] {
            platform::MsgBox(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxTxt1")) + QString::number(iMaxTxt) +
                                 GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxTxt2")),
                             platform::vbExclamation, sBrandName);
        });
        return;
    }
    // The canvas as shown now gives the frame its place: centred, half as wide, a tenth as high.
    const bool spread = sCover == QStringLiteral("SP");
    // A spread album ("SP") keeps its cover in the album document, as the child at position
    // iPages; positions count from 0, so it comes after the first iPages children. Otherwise the
    // cover parts are children of the cover document. Pages are in the album document either way.
    platform::XmlDocument& owner = cover && !spread ? domCover : domAlbum;
    pugi::xml_node container;
    // A missing root or container raises inside the step, and the handler ends before anything is
    // added.
    if (!g.Step([&] {
            const pugi::xml_node root = platform::Require(owner.documentElement());
            container = cover && spread ? modGlobal::ChildAt(root, iPages) : modGlobal::ChildAt(root, SlotOfIndex(index, iMaxTxt).position);
            platform::Require(container);
        }))
        return;
    pugi::xml_node text;
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    elementedits::Append(g, container, [&](pugi::xml_node container) {
        text = container.append_child(xmlel::TEXT);
        const platform::PictureBox& canvas = cover ? frmCvr(iCurCover) : frmPage(iCurPage);
        const double W = canvas.WidthTwips() / platform::TwipsPerPixelX(), H = canvas.HeightTwips() / platform::TwipsPerPixelY();
        const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
        const double zoom = cover ? fZoomCvr : fZoom;
        // fResz is twips per layout unit.
        if (fResz != 0 && zoom != 0) {
            // Dividing by the zoom stores the same geometry at every zoom level. For a canvas of
            // 600 by 800 pixels at 15 twips per pixel, fResz 10 and zoom 1.5, LEFT is (4500 -
            // 2250) / 10 / 1.5 = 150 and WIDTH 300, which leaves 150 on the right of the 600
            // units; TOP is 360 and HEIGHT 80, centred on 400.
            platform::SetAttr(text, "LEFT", Rounded((W * tx / 2 - W * tx / 4) / fResz / zoom));
            platform::SetAttr(text, "TOP", Rounded((H * ty / 2 - H * ty / 20) / fResz / zoom));
            platform::SetAttr(text, "WIDTH", Rounded(W * tx / 2 / fResz / zoom));
            platform::SetAttr(text, "HEIGHT", Rounded(H * ty / 10 / fResz / zoom));
        }
        platform::SetAttr(text, "SIZE", platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("FontSize"), QStringLiteral("12pt")));
        platform::SetAttr(text, "FONT", platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Font"), QStringLiteral("Times New Roman")));
        for (const char* empty : {"COLOR", "EMPH"}) platform::SetAttr(text, empty, QString());
        platform::SetAttr(text, "HALIGN", QStringLiteral("CENTER"));
        platform::SetAttr(text, "UNDERLINE", QString());
        platform::SetAttr(text, "ROTATION", QStringLiteral("0"));
        platform::SetAttr(text, "BORDERWIDTH", QStringLiteral("0.0"));
        platform::SetAttr(text, "BORDERCOLOR", QString());
        platform::SetAttr(text, "BACKGROUNDCOLOR", QString());
        return text;
    });
    if (cover) {
        // The index is unloaded before the control is created under it, and the stacking is
        // renewed last, when the new frame exists.
        g.Step([&] { UnloadTxtCvr(index); });
        g.Step([&] { modVendaroExtra::CreateTxtCvr(text, index); });
        g.Step([] { modVendaroExtra::ReOrderCover(); });
    } else {
        g.Step([&] { UnloadTxt(index); });
        g.Step([&] { modVendaroExtra::CreateTxt(text, index, false); });
        g.Step([] { modVendaroExtra::ReOrderPage(); });
    }
}

// The grid is painted on the canvas itself, so it can only be removed by clearing the canvas and
// painting again what lay under it. One flag, bSnap2Grid, stands for both the visible grid and the
// snapping.
void frmVendaro::ToggleGrid(platform::Guard& g, View view) {
    if (view == View::Page) {
        g.Step([&] { frmPage(iCurPage).Cls(); });
        pugi::xml_node page;
        // The page is looked up by its number, not its position. When none matches, the background
        // step paints nothing.
        g.Step([&] { page = modVendaroExtra::ChildWithNr(platform::Require(domAlbum.documentElement()), iCurPage); });
        g.Step([&] {
            if (!page) return;
            platform::PictureBox& canvas = frmPage(iCurPage);
            const QString kind = platform::Attr(page, "GRADIENT"), c1 = platform::Attr(page, "GRADIENT1"),
                          c2 = platform::Attr(page, "GRADIENT2");
            // A gradient needs its kind and both colours, and then wins over a pattern; if one of
            // the three is empty, the pattern is tried instead.
            if (!kind.isEmpty() && !c1.isEmpty() && !c2.isEmpty()) {
                canvas.SetPicture(QImage());
                const int v1 = RGB2VB(c1), v2 = RGB2VB(c2);
                const auto r1 = int16_t(ExtractR(v1)), g1 = int16_t(ExtractG(v1)), b1 = int16_t(ExtractB(v1));
                const auto r2 = int16_t(ExtractR(v2)), g2 = int16_t(ExtractG(v2)), b2 = int16_t(ExtractB(v2));
                if (kind == QStringLiteral("H")) modGradient::DrawGradientH(canvas, r1, g1, b1, r2, g2, b2);
                else if (kind == QStringLiteral("V")) modGradient::DrawGradientV(canvas, r1, g1, b1, r2, g2, b2);
            } else if (const QString pattern = platform::Attr(page, "PATTERN"); !pattern.isEmpty()) {
                modGlobal::DrawPattern(canvas, pattern, nullptr);
            }
        });
        // The flag still has its old value here: false means the grid is being switched on, so it
        // is drawn. Flipping the flag earlier would reverse the button.
        if (!bSnap2Grid) g.Step([] { modVendaroExtra::DrawGrid(int16_t(iGridSize)); });
        g.Step([] { modVendaroExtra::RefreshPage(); });
    } else if (view == View::CoverPart) {
        g.Step([&] { frmCvr(iCurCover).Cls(); });
        if (!bSnap2Grid) g.Step([] { modVendaroExtra::DrawGridCvr(int16_t(iGridSize)); });
        g.Step([] { modVendaroExtra::RefreshCover(); });
    } else {
        // Without a page or cover part in view, neither the flag nor the stored setting changes.
        return;
    }
    bSnap2Grid = !bSnap2Grid;
    g.Step([] { platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Snap2Grid"), platform::CStr(bSnap2Grid)); });
}

// --- hover pictures ------------------------------------------------------------------------------

void frmVendaro::SetButtonPictures(platform::ImageList* frmAbout::*list) {
    // The caller picks the picture list through a member pointer. List pictures count from 1 and
    // buttons from 0, hence the i + 1 below; each button is set on its own, so one failure does
    // not stop the rest.
    frmAbout& about = frmAbout::Instance();
    if (!about.IsLoaded() || !(about.*list)) return;
    for (int i = 0; i <= 8; ++i)
        platform::Ignore([&] { picButtons(i).SetPicture((about.*list)->ListImages()(i + 1).Picture().toImage()); });
}

// Highlights a button once: while bButtonHover is set, further moves over the page buttons return
// at once, until picPages_MouseMove clears it.
void frmVendaro::cmdPage_MouseMove(int16_t Index) {
    platform::Ignore([&] {
        if (bButtonHover) return;
        bButtonHover = true;
        iHoverButton = int16_t(Index + 1);
        frmAbout& about = frmAbout::Instance();
        if (about.IsLoaded() && about.imlButtons_h)
            picButtons(Index).SetPicture(about.imlButtons_h->ListImages()(Index + 1).Picture().toImage());
    });
}

// The other half of the hover: a move over the area around the buttons gives the remembered button
// its normal picture again.
void frmVendaro::picPages_MouseMove() {
    platform::Ignore([&] {
        if (!bButtonHover) return;
        // iHoverButton holds the index plus one, so 1 to 9 become 0 to 8; a value outside that
        // range is turned away before it reaches the control arrays.
        const int i = iHoverButton - 1;
        if (i < 0 || i > 8 || !cmdPage(i).Enabled()) return;
        frmAbout& about = frmAbout::Instance();
        if (about.IsLoaded() && about.imlButtons_n)
            picButtons(i).SetPicture(about.imlButtons_n->ListImages()(i + 1).Picture().toImage());
        bButtonHover = false;
    });
}
