// Resizing the held object: the grab handles drag an edge or corner of the selection frame (keeping
// the ratio at the corners or snapping to the grid), and every new size of the frame, dragged or
// typed, is accepted by the held object or refused, the frame then going back to its last accepted
// rectangle.
#include "editor/frm_vendaro.h"

#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/frame_shapes.h"
#include "canvas/handle_text.h"
#include "canvas/text_fit.h"
#include "canvas/view_state.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/grab_handles.h"
#include "canvas/grid.h"
#include "editor/interaction/held_controls.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/sizing_rules.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "imaging/rotate_picture.h"
#include "platform/errors.h"
#include "platform/strings.h"

using namespace modGlobal;
using platform::RoundEven;
using sizingrules::Verdict;

namespace {

// One axis of the print: its length in millimetres for the page or the cover, the zoom it is shown
// at, and the view's extent on that axis.
sizingrules::PrintAxis AcrossOf(bool cover, float zoom) {
    return {double(cover ? iCoverWidthMM : iPageWidthMM), zoom, double(lViewWidth)};
}
sizingrules::PrintAxis DownOf(bool cover, float zoom) {
    return {double(cover ? iCoverHeightMM : iPageHeightMM), zoom, double(lViewHeight)};
}

// The held picture's pixel size from its file header, read once per hold; none when unreadable.
std::optional<sizingrules::PixelSize> HeaderOf(frmVendaro& w, CanvasSide& s, int i) {
    // iInfoPic names the frame whose header oResolution holds. A drag asks for the size on many
    // moves, and the file is read again only when the index differs.
    if (w.iInfoPic != i) {
        const std::optional<QString> path =
            sizingrules::PicturePathOf(sAlbumsRoot + sAlbumName + u'\\', s.pictureFiles.value(i));
        // With no usable path the record is reset, so that the size of the picture read before is
        // not taken for this one.
        if (path) oResolution.ReadImageInfo(*path);
        else oResolution = clsResolution();
        // Noted even when no path was found, so the search is not repeated on the next move.
        w.iInfoPic = int16_t(i);
    }
    if (oResolution.Width() <= 0 || oResolution.Height() <= 0) return std::nullopt;
    return sizingrules::PixelSize{oResolution.Width(), oResolution.Height()};
}

// The resolution floor of frame i's picture, against the frame's size before this change.
sizingrules::PictureFloor FloorOf(frmVendaro& w, CanvasSide& s, int i, bool cover) {
    sizingrules::PictureFloor floor;
    floor.pixels = HeaderOf(w, s, i);
    floor.across = AcrossOf(cover, s.zoom);
    floor.down = DownOf(cover, s.zoom);
    floor.dpi = iDPI;
    // The frame's present size serves as the previous one, so this must run before the frame is
    // moved to the new size.
    floor.previousWidth = s.frmPic(i).Width();
    floor.previousHeight = s.frmPic(i).Height();
    return floor;
}

// Carries the size and the pixel scale only; the caller adds the picture floor or the text flag
// where its kind of object needs one.
sizingrules::SizeProposal ProposalOf(double width, double height) {
    sizingrules::SizeProposal p;
    p.width = width;
    p.height = height;
    p.twipsPerPixelX = iTwipsPerPixelX;
    p.twipsPerPixelY = iTwipsPerPixelY;
    return p;
}

} // namespace

// Whether the held object takes the frame's new size; its controls follow when it does.
bool frmVendaro::ResizeHeld(platform::Guard& g, bool cover, const QStringView kind, int i) {
    // Each kind is judged before its frame is moved, and false tells picDyn_Resize to put the
    // selection frame back. The object sits inside picDyn, so W and H are the inner size it has to
    // fill.
    CanvasSide& s = SideOf(cover);
    const double W = picDyn->ScaleWidth(), H = picDyn->ScaleHeight();
    // A frame without a picture file is empty: it has no resolution to protect and no picture to
    // draw again.
    const bool placed = !s.pictureFiles.value(i).isEmpty();

    if (kind == u"CL") {
        if (sizingrules::ProposeRect(ProposalOf(W, H)) != Verdict::Accept) return false;
        g.Step([&] { s.gif(i).Move(0, 0, W, H); });
        return true;
    }

    if (kind == u"PI") {
        platform::PictureBox& frame = s.frmPic(i);
        sizingrules::SizeProposal p = ProposalOf(W, H);
        if (placed) p.picture = FloorOf(*this, s, i, cover);
        const bool accepted = sizingrules::ProposeRect(p) == Verdict::Accept;
        if (accepted) {
            // The frame goes first, since its contents, outline, polygon and fade are then fitted
            // to its new size.
            g.Step([&] { frame.Move(0, 0, W, H); });
            helds::FitFrameContents(g, s, i);
            const QString shape = s.PictureAt(i).outline;
            const QString polygon = s.PolygonCode(i);
            if (placed && shape == QLatin1String("E")) g.Step([&] { DrawEllipse(frame, s.shpPic(i)); });
            if (placed && !polygon.isEmpty()) g.Step([&] { DrawPolygon(frame, polygon); });
            // The picture control is touched before the fade is read; if that access fails, the
            // answer is false and no fade is drawn.
            if (placed && g.Value(false, [&] { (void)s.pic(i); return !s.PictureAt(i).fade.isEmpty(); }))
                g.Step([&] { DrawFadePicture(int16_t(i)); });
        }
        return accepted;
    }

    // Here W and H measure the box around the turned picture. The limits apply to the picture
    // before turning, so its size is worked out from the angle first and that size is judged.
    if (kind == u"RP") {
        platform::PictureBox& frame = s.frmPic(i);
        platform::Frame& box = s.frmPicRot(i);
        platform::PictureBox& drawing = s.picRot(i);
        const double angle = g.Value(0.0, [&] { return platform::CDbl(s.PictureAt(i).rotation); });
        // Both old sizes are captured now, because the moves below overwrite them.
        const sizingrules::TurnedBefore before{frame.Width(), frame.Height(), box.Width(), box.Height()};
        // A typed width takes precedence if both flags are set; with neither, the size came from a
        // drag.
        const sizingrules::Typed typed = bTypedWidth ? sizingrules::Typed::Width
                                         : bTypedHeight ? sizingrules::Typed::Height : sizingrules::Typed::None;
        const sizingrules::UnturnedSize u = sizingrules::UnturnedSizeOf(angle, W, H, before, typed);
        sizingrules::SizeProposal p = ProposalOf(u.width, u.height);
        if (placed) p.picture = FloorOf(*this, s, i, cover);
        // An unturned size of zero or less is refused as well, before any control has moved.
        if (u.width <= 0 || u.height <= 0 || sizingrules::ProposeRect(p) != Verdict::Accept) return false;
        g.Step([&] { frame.Move(frame.Left(), frame.Top(), u.width, u.height); });
        helds::FitFrameContents(g, s, i);
        g.Step([&] { box.Move(0, 0, W, H); });
        g.Step([&] {
            // The drawing keeps its corner and the same margin on the opposite side: in a box 3000
            // wide with the drawing at 60, it becomes 3000 - 120 = 2880 wide. The box must already
            // have its new size. If the margins leave nothing, the drawing keeps its old size.
            const double dw = box.Width() - 2 * drawing.Left(), dh = box.Height() - 2 * drawing.Top();
            if (dw > 0 && dh > 0) drawing.Move(drawing.Left(), drawing.Top(), dw, dh);
        });
        // Turned last, when frame, box and drawing all have their new sizes; an empty frame passes
        // no picture.
        g.Step([&] { modRotatePicture::RotatePicture(frame, s.shpPic(i), box, drawing, placed ? &s.pic(i) : nullptr, s.TurnAt(i)); });
        if (placed && g.Value(false, [&] { (void)s.pic(i); return !s.PictureAt(i).fade.isEmpty(); })) g.Step([&] { DrawFadePicture(int16_t(i)); });
        return true;
    }

    if (kind == u"TE") {
        const bool framed = s.frmTxt.Exists(i);
        const bool text = s.txt.Exists(i) || s.txtRot.Exists(i);
        sizingrules::SizeProposal p = ProposalOf(W, H);
        // With this flag the verdict can be FitText, which leaves the final decision to the text
        // itself.
        p.text = text;
        const Verdict verdict = sizingrules::ProposeRect(p);
        bool accepted = verdict == Verdict::Accept;
        // The fit runs only on a size that passed the minimum, so a refused size never reaches the text.
        if (verdict == Verdict::FitText) {
            const modHandleText::InnerSize inner{W, H};
            // If the fit fails with an error the size counts as refused. An unturned text control
            // is tried first, then the turned one.
            accepted = g.Value(false, [&] {
                if (s.txt.Exists(i))
                    return framed ? modHandleText::HandleResizedTextFrame(s.txt(i), s.frmTxt(i), s.TextAt(i).ring, inner)
                                  : modHandleText::HandleResizedText(s.txt(i), inner);
                return framed ? modHandleText::HandleResizedRotatedTextFrame(s.txtRot(i), s.frmTxt(i), s.TextAt(i), inner)
                              : modHandleText::HandleResizedRotatedText(s.txtRot(i), s.TextAt(i), inner);
            });
        }
        // A turned text shows the print-size layout of its box's size, as the build and the print do.
        if (s.txtRot.Exists(i) && !s.txt.Exists(i))
            g.Step([&] { modHandleText::RedrawResizedRotatedText(s.txtRot(i), s.SlotElement(xmlel::TEXT, i, iMaxTxt), s.zoom, s.textFacts[i]); });
        if (framed && accepted) {
            platform::PictureBox& frame = s.frmTxt(i);
            if (s.shpTxt.Exists(i))
                g.Step([&] {
                    platform::Shape& border = s.shpTxt(i);
                    // The border grows by as much as the frame does, so it has to be measured
                    // before the frame moves below. A frame going from 2000 to 2300 takes a border
                    // of 1940 to 2240. A result of zero or less keeps the old measure.
                    const float bw = float(border.Width() + (W - frame.Width()));
                    const float bh = float(border.Height() + (H - frame.Height()));
                    border.Move(border.Left(), border.Top(), bw > 0 ? bw : border.Width(), bh > 0 ? bh : border.Height());
                });
            g.Step([&] { frame.Move(0, 0, W, H); });
        }
        return accepted;
    }
    // A kind not handled above is refused, so its frame goes back to the last accepted rectangle.
    return false;
}

// Runs for every size change of the selection frame, whether from a handle, a typed value or the
// spring back below. The lDyn values hold the last accepted rectangle and are what a refusal
// returns to.
void frmVendaro::picDyn_Resize() {
    platform::Guard g(QStringLiteral("frmVendaro:picDyn_Resize"));
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
    // The move that restores a refused frame raises this event again; that inner call refreshes
    // the size read-out and stops here, or it would judge the old rectangle anew.
    if (m_settling) return;
    const framegeometry::HeldObject held = framegeometry::HeldObjectOf(picDyn->Tag());
    // Index 0 means the tag names no held object, so there is nothing to judge.
    if (held.index == 0) return;
    const QString& kind = held.kind;
    const int i = held.index;
    // With neither a page nor a cover part in view the size is not judged, but the handles and
    // help lines below still follow the frame.
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (cover) {
        if (ResizeHeld(g, *cover, kind, i)) {
            // Settle works on a local copy of the accepted rectangle, which is then written back
            // field by field.
            sizingrules::AcceptedRect last{lDynLeft, lDynTop, lDynWidth, lDynHeight};
            sizingrules::Settle(true, {picDyn->Left(), picDyn->Top(), picDyn->Width(), picDyn->Height()}, last);
            lDynLeft = last.left;
            lDynTop = last.top;
            lDynWidth = last.width;
            lDynHeight = last.height;
        } else {
            // Back to the last accepted rectangle, corner included; its own resize is not judged.
            m_settling = true;
            g.Step([&] { picDyn->Move(lDynLeft, lDynTop, lDynWidth, lDynHeight); });
            m_settling = false;
        }
        if (kind == u"PI") {
            CanvasSide& s = SideOf(*cover);
            // Drawn after acceptance and refusal alike, once the frame has its final size.
            if (g.Value(false, [&] { (void)s.frmPic(i); return s.PictureAt(i).outline == QLatin1String("R"); })) g.Step([&] { DrawRoundRect(int16_t(i)); });
        }
    }
    // Handles, help lines and read-out come last, because a refusal may have moved the frame back
    // since the first reading.
    g.Step([] { modVendaroExtra::SetGrabHandles(); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*picDyn); });
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
}

// --- the grab handles ----------------------------------------------------------------------------

void frmVendaro::WireGrabHandles() {
    // Each lambda copies h, so that a handler knows its own handle after the loop has ended.
    for (int h = 0; h <= 7; ++h) {
        platform::PictureBox& handle = picDragButton(h);
        handle.SetKeepsMouse(true); // a handle's press sizes the frame; it does not drag it
        handle.MouseDown = [this, h](int Button, int, double X, double Y) { picDragButton_MouseDown(int16_t(h), Button, float(X), float(Y)); };
        handle.MouseMove = [this, h](int Button, int, double X, double Y) { picDragButton_MouseMove(int16_t(h), Button, float(X), float(Y)); };
        handle.MouseUp = [this, h](int, int, double, double) { picDragButton_MouseUp(int16_t(h)); };
    }
}

namespace {

// Where the pointer is on the canvas, in twips, from a handle event's own coordinates.
QPointF PointerOnCanvas(const frmVendaro& w, int handle, float X, float Y) {
    // The handle moves along with the frame, so its own coordinates are no fixed reference. Adding
    // both offsets gives one: frame at 1500, handle at 900 and pointer 30 twips into it make 2430.
    const platform::PictureBox& h = w.picDragButton(handle);
    // X and Y are in the handle's own scale.
    return {w.picDyn->Left() + h.Left() + h.UnitsToTwipsX(X, false), w.picDyn->Top() + h.Top() + h.UnitsToTwipsY(Y, false)};
}

} // namespace

void frmVendaro::picDragButton_MouseDown(int16_t Index, int Button, float X, float Y) {
    // Sizing starts with the left button alone, and only while an object is held.
    if (Button != 1 || picDyn->Tag().isEmpty()) return;
    const std::optional<sizingrules::Edge> edge = sizingrules::EdgeOfHandle(Index);
    if (!edge) return;
    const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    // The edges are rounded, not the width: at 15 twips per pixel, left 1507 and width 1507 give
    // edges 100 and 201, where a rounded width of 100 would put the right edge at 200.
    m_sizing = HandleSizing{*edge, PointerOnCanvas(*this, Index, X, Y),
                            {RoundEven(picDyn->Left() / tx), RoundEven(picDyn->Top() / ty),
                             RoundEven((picDyn->Left() + picDyn->Width()) / tx), RoundEven((picDyn->Top() + picDyn->Height()) / ty)}};
}

void frmVendaro::picDragButton_MouseMove(int16_t Index, int Button, float X, float Y) {
    // A move reports the buttons as a mask, so the left one is tested as a bit. Without a press
    // recorded by MouseDown the move is ignored.
    if (!m_sizing || !(Button & 1)) return;
    platform::Guard g(QStringLiteral("frmVendaro:picDragButton_MouseMove"));
    const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    const QPointF at = PointerOnCanvas(*this, Index, X, Y);
    // Distances count from the press, not from the last move, so rounding does not add up over a
    // drag: 160 twips at 15 per pixel are 11 pixels.
    const int32_t dx = RoundEven((at.x() - m_sizing->pressed.x()) / tx), dy = RoundEven((at.y() - m_sizing->pressed.y()) / ty);
    const sizingrules::PixelRect proposed = sizingrules::ProposedRect(m_sizing->edge, m_sizing->atPress, dx, dy);
    sizingrules::SizingGrid grid;
    g.Step([&] {
        const std::optional<bool> cover = selectionframe::CoverShown();
        // This leaves the lambda only; the grid stays off and the frame is still sized.
        if (!cover || !bSnap2Grid) return;
        CanvasSide& s = SideOf(*cover);
        const platform::PictureBox& canvas = s.canvas(s.shown);
        grid.on = true;
        // The grid step is worked out for the zoom and extent of the canvas in view, so that the
        // frame snaps at the scale shown.
        grid.x = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelX, s.zoom, canvas.ScaleWidth());
        grid.y = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelY, s.zoom, canvas.ScaleHeight());
        grid.twipsPerPixelX = iTwipsPerPixelX;
        grid.twipsPerPixelY = iTwipsPerPixelY;
    });
    // Works from the rectangle at the press plus the whole distance, so a refused size along the
    // way does not disturb the next proposal.
    const sizingrules::PixelRect r = sizingrules::AdjustSizingRect(m_sizing->edge, proposed, modResizeKeepRatio::Ratio(), grid);
    // One move of the frame: its resize judges the size, and a refused one springs back.
    g.Step([&] { picDyn->Move(r.left * tx, r.top * ty, r.Width() * tx, r.Height() * ty); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([] { modVendaroExtra::RefreshCover(); });
}

// Any release ends the sizing, whichever button or handle it comes from; the frame already has its
// last accepted size.
void frmVendaro::picDragButton_MouseUp(int16_t) { m_sizing.reset(); }
