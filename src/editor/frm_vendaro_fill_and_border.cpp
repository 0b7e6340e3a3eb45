// The picture frame's fill colour, the border dialogs of picture and text frames, and the dialogs of
// the calendar texts' colour and a picture's fade, from their pop-ups. The fill recolours the
// frame's controls in place; a cancelled pick, or the colour the frame already has, changes nothing.
#include "app/colour.h"
#include "dialogs/color_picker.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_border_txt.h"
#include "dialogs/frm_color.h"
#include "dialogs/frm_transparency.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "canvas/canvas_layering.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/interaction_state.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "platform/errors.h"
#include "platform/xml.h"

using namespace modGlobal;

// The document element is edited first and the controls are patched to match afterwards, so a
// cancelled pick or a refused edit leaves the window untouched.
void frmVendaro::mnuChooseFillColor_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChooseFillColor_Click"));
    const View view = g.Value(View::None, [&] { return ShownView(); });
    if (view != View::Page && view != View::CoverPart) return;
    const bool cover = view == View::CoverPart;
    CanvasSide& s = SideOf(cover);
    const int i = iSelPic;
    // Frames count from 1 here; with no such frame loaded the command ends before the picker
    // opens.
    if (i < 1 || !s.frmPic.Exists(i)) return;
    const int32_t shown = g.Value(0, [&] { return s.frmPic(i).BackColor(); });
    const std::optional<int32_t> chosen = g.Value(std::optional<int32_t>(), [&] { return PickColour(widget(), shown); });
    if (!chosen) return;
    const int32_t c = *chosen;
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return s.SlotElement(xmlel::PICTURE, i, iMaxPic); });
    // A named object, not a temporary, so that it lasts until the handler returns and covers both
    // the edit and the drawing below.
    const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
    // Nothing on screen has changed up to here, so leaving now needs no undoing.
    if (!e || !elementedits::SetFillColour(g, e, c)) return;
    // Read once, because it decides two things below: whether the outline shape is hidden and
    // whether the separate border control is unloaded.
    const bool noBorder = platform::Attr(e, "BORDERCOLOR").isEmpty();
    // An unfilled frame without a border colour shows its border shape as a thin outline.
    if (noBorder && s.shpPic.Exists(i)) g.Step([&] { s.shpPic(i).SetVisible(false); });
    // The old shadow comes off before the controls change, and the new one is drawn once they have
    // their colour. The flag is kept so that both halves run or neither does.
    const bool shadow = s.PictureAt(i).shadow;
    if (shadow) g.Step([&] { modDropShadow::RemoveFrameShadow(s, currentAlbumSpec, i, 1.0f); });
    g.Step([&] {
        // Three cases: a border control without a border colour is unloaded and the picture frame
        // takes the fill; one with a border colour stays and takes the fill itself; with no border
        // control the picture frame takes it.
        if (s.framePic.Exists(i) && noBorder) {
            s.framePic.Unload(i);
            s.frmPic(i).SetBackColor(c);
        } else if (s.framePic.Exists(i)) {
            s.framePic(i).SetBackColor(c);
        } else {
            s.frmPic(i).SetBackColor(c);
        }
    });
    if (s.picRot.Exists(i))
        g.Step([&] {
            // A turned picture has a drawing control of its own, which would otherwise keep the
            // old background.
            s.picRot(i).SetBackColor(c);
            (void)s.frmPicRot(i);
            // The controls take the colour as picked, while the stored fact holds it converted by
            // VB2RGB.
            s.pictureFacts[i].fill = VB2RGB(c);
        });
    if (shadow) g.Step([&] { modDropShadow::DrawFrameShadow(s, i); });
    // The edit touched one side, so the other is not repainted.
    g.Step([&] { cover ? modVendaroExtra::RefreshCover() : modVendaroExtra::RefreshPage(); });
}

// The dialogs edit the one frame pressed last; the shown view is repainted however they close.
void frmVendaro::mnuChangeBorder_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBorder_Click"));
    // Cleared before the dialog opens, since the modal call returns only after it has closed.
    bAllBorders = false;
    // An error inside the dialog is swallowed here, so both repaints still run.
    platform::Ignore([&] { ShowBorder(); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([] { modVendaroExtra::RefreshCover(); });
}

void frmVendaro::mnuChangeBorderTxt_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuChangeBorderTxt_Click"));
    bAllBorders = false;
    platform::Ignore([&] { ShowBorderTxt(); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([] { modVendaroExtra::RefreshCover(); });
}

void frmVendaro::ShowBorder() { frmBorder::Instance().Show(platform::vbModal, this); }
void frmVendaro::ShowBorderTxt() { frmBorderTxt::Instance().Show(platform::vbModal, this); }

// Unlike the border commands, this one does no repainting of its own after the dialog closes.
void frmVendaro::mnuChangeColor_Click() { platform::Ignore([&] { frmColor::Instance().Show(platform::vbModal, this); }); }

void frmVendaro::mnuChangeTransparency_Click() {
    platform::Ignore([&] { frmTransparency::Instance().Show(platform::vbModal, this); });
}

void frmVendaro::WireInsertionAndStacking() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuFig2Front", &frmVendaro::mnuFig2Front_Click},
        {"mnuFig2Back", &frmVendaro::mnuFig2Back_Click},
        {"mnuTxt2Front", &frmVendaro::mnuTxt2Front_Click},
        {"mnuTxt2Back", &frmVendaro::mnuTxt2Back_Click},
        {"mnuChooseFillColor", &frmVendaro::mnuChooseFillColor_Click},
        {"mnuChangeBorder", &frmVendaro::mnuChangeBorder_Click},
        {"mnuChangeBorderTxt", &frmVendaro::mnuChangeBorderTxt_Click},
        {"mnuChangeColor", &frmVendaro::mnuChangeColor_Click},
        {"mnuChangeTransparency", &frmVendaro::mnuChangeTransparency_Click},
    };
    // The handler is copied into the lambda, because the table is local and gone by the time a
    // menu item is clicked.
    for (const auto& [name, handler] : commands) WireMenu(QLatin1String(name), [this, handler = handler] { (this->*handler)(); });
}
