// The calendar cells under the mouse: a press selects the cell (the right button opens its pop-up),
// a browser picture dropped on it goes into it through the picture editor (a GIF onto the page as
// clip-art), and the pointer over it shows what the cell holds or the picture size it needs. Cells
// are never moved or resized by the mouse.
#include "app/loaded_texts.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/tool_tip.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/xml_access.h"
#include "canvas/picture_placement.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/canvas_events.h"
#include "editor/interaction/picture_frame_rules.h"
#include "editor/interaction/sizing_rules.h"
#include "editor/pages/calendar_cells.h"
#include "editor/pages/object_insertion.h"
#include "imaging/placement/placement_session.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

using namespace modGlobal;

void frmVendaro::WireFixedPicture(platform::Image& cell, int index) {
    const auto i = int16_t(index);
    cell.MouseDown = [this, i](int b, int s, double x, double y) { fpicPage_MouseDown(i, b, s, float(x), float(y)); };
    cell.MouseMove = [this, i](int b, int s, double x, double y) { fpicPage_MouseMove(i, b, s, float(x), float(y)); };
    cell.DragDrop = [this, i](platform::Control& src, double x, double y) { fpicPage_DragDrop(i, src, float(x), float(y)); };
    cell.DragOver = [this, i](platform::Control& src, double x, double y, int state) {
        fpicPage_DragOver(i, src, float(x), float(y), state);
    };
}

void frmVendaro::fpicPage_MouseDown(int16_t Index, int Button, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:fpicPage_MouseDown"));
    calendar::iSelFixedPic = Index;
    g.Step([&] { picSlidePage->SetFocus(); });
    if (Button != platform::vbRightButton) return;
    const bool cutEmpty = oCutFixedPic.Empty();
    g.Step([&] { Menu(QStringLiteral("mnuCutFixedFigure"))->SetVisible(cutEmpty); });
    g.Step([&] { Menu(QStringLiteral("mnuPasteFixedFigure"))->SetVisible(!cutEmpty); });
    g.Step([&] { Menu(QStringLiteral("mnuColorFixedFigure"))->SetVisible(true); });
    g.Step([&] { Menu(QStringLiteral("mnuDelFixedFigure"))->SetVisible(true); });
    g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupFixedFigure"))); });
}

void frmVendaro::fpicPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) {
    platform::Guard g(QStringLiteral("frmVendaro:fpicPage_DragDrop"));
    const bool thumb = g.Value(false, [&] {
        const auto* view = dynamic_cast<const platform::ThumbnailView*>(&Source);
        return view && IkThumb1 && view->Name() == IkThumb1->Name();
    });
    if (!thumb || !g.Value(false, [&] { return ShownView() == View::Page; })) return;
    if (canvasevents::TellUnstorableName(sDraggedFolder, sDraggedName)) return;
    // The file the drag carries, from the folder of the tab it started on.
    const canvasevents::DropAction action = g.Value(canvasevents::DropAction{}, [&] {
        return canvasevents::DropDecision(sDraggedName, bDraggedClipart, sDraggedFolder, sDraggedFolder);
    });
    const platform::Image& cell = fpicPage(Index);
    const float x = float(cell.LeftTwips() + X), y = float(cell.TopTwips() + Y);
    switch (action.command) {
    case canvasevents::DropCommand::None: return;
    // A GIF goes onto the page where it was dropped; the cell stays as it is.
    case canvasevents::DropCommand::Clipart: g.Step([&] { modVendaroExtra::cmdClipart(action.path, x, y); }); return;
    case canvasevents::DropCommand::Gif: g.Step([&] { modVendaroExtra::cmdGif(action.path, x, y); }); return;
    case canvasevents::DropCommand::Picture: break;
    }
    const int32_t width = g.Value(0, [&] { return int32_t(platform::CLng(GetXML(Index, QStringLiteral("FIXED_PICTURE"), QStringLiteral("WIDTH")))); });
    const int32_t height = g.Value(0, [&] { return int32_t(platform::CLng(GetXML(Index, QStringLiteral("FIXED_PICTURE"), QStringLiteral("HEIGHT")))); });
    // The editor keeps the target's kind from the hand-over on; the flag goes back at once, so no
    // later placement takes a picture frame for a cell.
    bFixedPic = true;
    g.Step([&] { placementflow::ProcessPicture(action.path, Index, width, height); });
    bFixedPic = false;
    bTipChanged = true;
}

void frmVendaro::fpicPage_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:fpicPage_DragOver"));
    const bool thumb = dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr;
    const bool shown = g.Value(false, [&] { return ShownView() == View::Page; });
    const std::optional<int> icon = canvasevents::DragIcon(thumb, shown, State);
    if (icon) g.Step([&] { Source.SetDragIcon(frmAbout::Get().imlDragIcons->ListImages()(*icon).Picture()); });
}

// Built once as the pointer comes onto a cell, and again after a drop. The tip belongs to the page
// canvas, as the page's own move takes it away.
void frmVendaro::fpicPage_MouseMove(int16_t Index, int, int, float, float) {
    if (Index == iTipFixedPic && !bTipChanged) return;
    platform::Guard g(QStringLiteral("frmVendaro:fpicPage_MouseMove"));
    iTipPic = iTipPicRot = 0;
    iTipFixedPic = Index;
    bTipChanged = false;
    if (!oToolTip) {
        oToolTip = std::make_unique<clsToolTip>();
        oToolTip->Create(*this);
    }
    if (!frmPage.Exists(iCurPage)) return;
    platform::PictureBox& canvas = frmPage(iCurPage);
    g.Step([&] {
        if (oToolTip->HasToolTip(canvas)) oToolTip->RemoveTool(canvas);
    });
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] {
        const ControlSlot at = SlotOfIndex(Index, kMaxFixedPic);
        return NthChildNamed(modVendaroExtra::ChildWithNr(domAlbum.documentElement(), at.position + 1), xmlel::FIXED_PICTURE, at.slot);
    });
    // No cell of that rank on the page: no tip.
    if (!e) return;
    QString text;
    g.Step([&] {
        const platform::Image& cell = fpicPage(Index);
        const pictureframes::InnerSize inner{cell.WidthTwips(), cell.HeightTwips()};
        const pictureframes::TipTexts texts{sSource, sPixels, sVendaro_ToolTipFixedPictureText, sVendaro_DelFigure1, sPixels};
        const QString file = platform::Attr(e, "FILE"), source = platform::Attr(e, "SOURCE");
        if (!file.isEmpty() && !source.isEmpty()) {
            const std::optional<QString> path = sizingrules::PicturePathOf(sAlbumsRoot + sAlbumName + u'\\', file);
            if (path) oResolution.ReadImageInfo(*path);
            else oResolution = clsResolution();
            text = pictureframes::PictureTip({file + u'|' + source, oResolution.Width(), oResolution.Height(), inner, double(iPageWidthMM),
                                              double(iPageHeightMM), fZoom, double(lViewWidth), double(lViewHeight)},
                                             texts);
        } else {
            text = pictureframes::EmptyFrameTip({inner, double(iPageWidthMM), double(iPageHeightMM), int(canvas.Width()), int(canvas.Height()),
                                                 iTwipsPerPixelX, iTwipsPerPixelY, iDPI},
                                                texts)
                       .value_or(QString());
        }
    });
    g.Step([&] { oToolTip->AddTool(canvas); });
    g.Step([&] { oToolTip->SetToolText(canvas, text); });
}
