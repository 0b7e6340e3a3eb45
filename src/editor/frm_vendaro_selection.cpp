// The main window's entry points into the routines of the selection frame and the guide lines: each
// hands the window's frame (and the side shown, the snap box) to the routine, which works on any
// frame. The names are those the window's handlers have always called.
#include "editor/frm_vendaro.h"

#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/grab_handles.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/selection_panel.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"

#include <optional>

namespace {

frmVendaro& W() { return frmVendaro::Instance(); }

// The side the tab shown edits; none on the overview.
CanvasSide* ShownSide() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    return cover ? &W().SideOf(*cover) : nullptr;
}

} // namespace

void frmVendaro::PlaceCoordinateBoxes() { selectionpanel::PlaceCoordinateBoxes(selection); }

void frmVendaro::CoordinateBoxesIntoFrame() { selectionpanel::CoordinateBoxesIntoFrame(selection); }

namespace modVendaroExtra {

void SetGrabHandles() { grabhandles::SetGrabHandles(W().selection); }

void HelpLinesDown1(platform::Control& ctl) {
    helplines::HelpLinesDown(W().selection, ShownSide(), ctl, true, QStringLiteral("modVendaroExtra:HelpLinesDown1"));
}
void HelpLinesDown2(platform::Control& ctl) {
    helplines::HelpLinesDown(W().selection, ShownSide(), ctl, false, QStringLiteral("modVendaroExtra:HelpLinesDown2"));
}
void HelpLinesMove(platform::Control& ctl) { helplines::HelpLinesMove(W().selection, ctl); }
void HelpLinesUp(platform::Control* ctl) { helplines::HelpLinesUp(W().selection, *W().chkAutoSnap, ctl); }

void CheckFrame(platform::Control& ctl, bool byTag) {
    frmVendaro& w = W();
    // The tab is only asked when the Tag does not decide.
    const modGlobal::View shown = byTag ? modGlobal::View::None : w.ShownView();
    framegeometry::CheckFrame(w.selection, w.pageSide, w.coverSide, shown, ctl, byTag);
}
void CheckFramePage(platform::Control& ctl) { framegeometry::CheckFrameOn(W().selection, W().pageSide, ctl); }
void CheckFrameCover(platform::Control& ctl) { framegeometry::CheckFrameOn(W().selection, W().coverSide, ctl); }
void Snap2Grid() { framegeometry::Snap2Grid(W().selection, W().pageSide, W().coverSide); }

} // namespace modVendaroExtra
