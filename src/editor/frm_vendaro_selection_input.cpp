// The held object under the pointer and the selection frame's pop-up commands.
#include "app/edition.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "canvas/canvas_layering.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/interaction_state.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"

using namespace modGlobal;

// Connects the frame, its coordinate boxes and its menu entries to their handlers. The lambdas
// keep a pointer to the window, so the window must outlive these connections.
void frmVendaro::WireSelectionFrame() {
    picDyn->MouseDown = [this](int b, int s, double x, double y) { picDyn_MouseDown(b, s, float(x), float(y)); };
    picDyn->MouseMove = [this](int b, int s, double x, double y) { picDyn_MouseMove(b, s, float(x), float(y)); };
    picDyn->MouseUp = [this](int b, int s, double x, double y) { picDyn_MouseUp(b, s, float(x), float(y)); };
    picDyn->DblClick = [this] { picDyn_DblClick(); };
    // The index has a fixed meaning shared with the menu commands below: 0 width, 1 height, 2
    // left, 3 right, 4 top, 5 bottom. Each lambda copies its index, since the loop variable is
    // gone when the event comes.
    for (int i = 0; i <= 5; ++i) {
        platform::TextBox& box = txtDyn(i);
        box.Change = [this, i] { txtDyn_Change(int16_t(i)); };
        box.MouseMove = [this, i](int b, int s, double x, double y) { txtDyn_MouseMove(int16_t(i), b, s, float(x), float(y)); };
    }
    txtRatio->MouseMove = [this](int b, int s, double x, double y) { txtRatio_MouseMove(b, s, float(x), float(y)); };
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuFixPosition", &frmVendaro::mnuFixPosition_Click},   {"mnuChangeWidth", &frmVendaro::mnuChangeWidth_Click},
        {"mnuChangeHeight", &frmVendaro::mnuChangeHeight_Click}, {"mnuChangeLeft", &frmVendaro::mnuChangeLeft_Click},
        {"mnuChangeRight", &frmVendaro::mnuChangeRight_Click},   {"mnuChangeTop", &frmVendaro::mnuChangeTop_Click},
        {"mnuChangeBottom", &frmVendaro::mnuChangeBottom_Click}, {"mnuShowCoords", &frmVendaro::mnuShowCoords_Click},
        {"mnuHideCoords", &frmVendaro::mnuHideCoords_Click},     {"mnuMoveFigure", &frmVendaro::mnuMoveFigure_Click},
        {"mnuMoveText", &frmVendaro::mnuMoveText_Click},
    };
    // The handler is copied into the lambda because the table is a local array that no longer
    // exists when an entry is clicked.
    for (const auto& [name, handler] : commands) WireMenu(QString::fromLatin1(name), [this, h = handler] { (this->*h)(); });
}

// --- the pointer ---------------------------------------------------------------------------------

void frmVendaro::picDyn_MouseDown(int Button, int, float X, float Y) {
    platform::Guard g(QStringLiteral("frmVendaro:picDyn_MouseDown"));
    if (Button == platform::vbLeftButton) {
        // Only the left button starts a drag. The grab point is kept in the frame's own
        // coordinates, and picDyn_MouseMove measures each movement from it.
        bDragging = true;
        fGrabX = X;
        fGrabY = Y;
        g.Step([&] { modVendaroExtra::HelpLinesDown2(*picDyn); });
    } else if (Button == platform::vbRightButton) {
        // The entries are set before the menu opens, since they depend on the kind of object held
        // and on whether its text is visible.
        PreparePicDynPopup(g);
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopuppicDyn"))); });
    }
}

// The grab point stays: the pressed control moves with the frame, so the next event's position is
// again relative to it.
void frmVendaro::picDyn_MouseMove(int, int, float X, float Y) {
    // Movement without a press on the frame does nothing, and a clipart drag in progress takes
    // precedence.
    if (!bDragging || bDraggingClipart) return;
    platform::Guard g(QStringLiteral("frmVendaro:picDyn_MouseMove"));
    g.Step([&] {
        // With the frame at Left 1000 and a grab at X 200, a pointer at X 260 moves the frame to
        // 1060. The pointer is then at 200 within the frame again, so a further event without
        // movement adds nothing.
        picDyn->SetTop(float(picDyn->Top()) + Y - fGrabY);
        picDyn->SetLeft(float(picDyn->Left()) + X - fGrabX);
    });
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*picDyn); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([] { modVendaroExtra::RefreshCover(); });
}

// The frame goes back inside its page or cover part, by the tab shown; the guide lines stay until
// the commit snaps to them.
void frmVendaro::picDyn_MouseUp(int, int, float, float) {
    bDragging = false;
    platform::Guard g(QStringLiteral("frmVendaro:picDyn_MouseUp"));
    g.Step([&] { modVendaroExtra::CheckFrame(*picDyn, false); });
    // Recorded after the clamp: the accepted place is the one inside the page.
    g.Step([&] {
        lDynLeft = platform::CLng(picDyn->Left());
        lDynTop = platform::CLng(picDyn->Top());
    });
    // The clamp may have moved the frame, so the read-out and the guide lines are brought up to
    // date once more.
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*picDyn); });
    g.Step([] { modVendaroExtra::RefreshPage(); });
    g.Step([] { modVendaroExtra::RefreshCover(); });
}

// The end of the edit: on the grid when snapping is on, then the commit (one undo step when it
// changes the album).
void frmVendaro::picDyn_DblClick() {
    platform::Guard g(QStringLiteral("frmVendaro:picDyn_DblClick"));
    // If the Tag cannot be read, the fallback counts as nothing held and the double click is
    // ignored.
    if (g.Value(true, [&] { return picDyn->Tag().isEmpty(); })) return;
    // Comes before the commit, which reads the frame's rectangle and then clears the Tag that
    // names the held object.
    if (bSnap2Grid) g.Step([] { modVendaroExtra::Snap2Grid(); });
    g.Step([&] { TP_Update(); });
    HideCoordinateBoxes(g);
    g.Step([&] { modVendaroExtra::HelpLinesUp(picDyn); });
}

// Everything is hidden first, so a ratio pair from an earlier call does not stay behind. With
// boxes false the call only hides, and ratio is then ignored.
void frmVendaro::ShowCoordinateBoxes(bool boxes, bool ratio) {
    platform::Guard g(QStringLiteral("frmVendaro:ShowCoordinateBoxes"));
    HideCoordinateBoxes(g);
    if (!boxes) return;
    for (int i = 0; i <= 5; ++i)
        for (platform::Control* c : {static_cast<platform::Control*>(&lblDyn(i)), static_cast<platform::Control*>(&txtDyn(i))}) {
            g.Step([&] { c->ZOrder(0); });
            g.Step([&] { c->SetVisible(true); });
        }
    if (ratio)
        for (platform::Control* c : {static_cast<platform::Control*>(lblRatio), static_cast<platform::Control*>(txtRatio)}) {
            g.Step([&] { c->ZOrder(0); });
            g.Step([&] { c->SetVisible(true); });
        }
    g.Step([&] { PlaceCoordinateBoxes(); });
}

// Works under the caller's guard instead of one of its own. The ratio pair is included, so callers
// need not know whether it was showing.
void frmVendaro::HideCoordinateBoxes(platform::Guard& g) {
    platform::Control* const order[] = {&lblDyn(0),  &lblDyn(1),  lblRatio,    &lblDyn(2),  &lblDyn(3),  &lblDyn(4),  &lblDyn(5),
                                        &txtDyn(0),  &txtDyn(1),  txtRatio,    &txtDyn(2),  &txtDyn(3),  &txtDyn(4),  &txtDyn(5)};
    for (platform::Control* c : order) g.Step([&] { c->SetVisible(false); });
    // Boxes that were placed beside a small frame go back into it, so that they move with the
    // frame at the next hold.
    g.Step([&] { CoordinateBoxesIntoFrame(); });
}

// --- the pop-up ----------------------------------------------------------------------------------

namespace {

// Looks at the second and third characters, after the side letter: a Tag that starts with PTE or
// CTE holds a text.
bool HoldsText(const QString& tag) { return tag.mid(1, 2) == u"TE"; }

} // namespace

// For a held text, the entry that shows its coordinate boxes while the text shows, the one that
// hides them while they show; other kinds have neither. On the overview the entries stay as they were.
void frmVendaro::PreparePicDynPopup(platform::Guard& g) {
    const bool text = g.Value(false, [&] { return HoldsText(picDyn->Tag()); });
    const QString names[] = {QStringLiteral("mnuPopuppicDynSep2"), QStringLiteral("mnuShowCoords"), QStringLiteral("mnuHideCoords")};
    if (!text) {
        for (const QString& name : names) g.Step([&] { Menu(name)->SetVisible(false); });
        return;
    }
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    CanvasSide& side = SideOf(*cover);
    const int i = iSelTxt;
    // Stays true if no control can be read below, so the menu then offers to show the boxes.
    bool shown = true;
    g.Step([&] {
        const bool framed = side.frmTxt.Exists(i);
        // The frame container decides when there is one, even if the slot also has a text control.
        // Only without it is the plain text asked, then the turned one.
        const platform::Control& control = side.txt.Exists(i) && !framed      ? static_cast<const platform::Control&>(side.txt(i))
                                           : side.txtRot.Exists(i) && !framed ? side.txtRot(i)
                                                                              : side.frmTxt(i);
        shown = control.Visible();
    });
    g.Step([&] { Menu(names[0])->SetVisible(true); });
    // Text and boxes take turns: a visible text offers the entry that shows the boxes, a hidden
    // one the entry that hides them. One of the two is offered at a time.
    g.Step([&] { Menu(names[1])->SetVisible(shown); });
    g.Step([&] { Menu(names[2])->SetVisible(!shown); });
}

// The menu entry ends the edit just as a double click does, with the grid snap and the commit.
void frmVendaro::mnuFixPosition_Click() { picDyn_DblClick(); }

// The prompt is looked up under Change followed by the box's name, and the box's present text is
// the suggested answer.
void frmVendaro::ChangeCoord(platform::TextBox& txtBox) {
    platform::Guard g(QStringLiteral("frmVendaro:ChangeCoord"));
    const QString prompt = g.Value(QString(), [&] { return GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Change") + txtBox.Name()); });
    const QString answer = g.Value(QString(), [&] { return platform::InputBox(prompt, sBrandName, txtBox.Text()); });
    // An empty answer leaves the value as it was, so a box cannot be cleared this way.
    if (answer.isEmpty()) return;
    g.Step([&] { txtBox.SetText(answer); }); // its change applies the value
}

void frmVendaro::mnuChangeWidth_Click() { ChangeCoord(txtDyn(0)); }
void frmVendaro::mnuChangeHeight_Click() { ChangeCoord(txtDyn(1)); }
void frmVendaro::mnuChangeLeft_Click() { ChangeCoord(txtDyn(2)); }
void frmVendaro::mnuChangeRight_Click() { ChangeCoord(txtDyn(3)); }
void frmVendaro::mnuChangeTop_Click() { ChangeCoord(txtDyn(4)); }
void frmVendaro::mnuChangeBottom_Click() { ChangeCoord(txtDyn(5)); }

// The frame container when it is loaded; then the text box when loaded, else the turned text.
void frmVendaro::SetHeldTextVisible(bool visible) {
    // Both menu commands come through here, so the guard is named after the one that called.
    platform::Guard g(visible ? QStringLiteral("frmVendaro:mnuHideCoords_Click") : QStringLiteral("frmVendaro:mnuShowCoords_Click"));
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    CanvasSide& side = SideOf(*cover);
    const int i = iSelTxt;
    // A framed text has its frame and its text control switched together. The slot is that of the
    // selected text on the side shown; on the overview nothing happens.
    if (side.frmTxt.Exists(i)) g.Step([&] { side.frmTxt(i).SetVisible(visible); });
    if (side.txt.Exists(i)) g.Step([&] { side.txt(i).SetVisible(visible); });
    else if (side.txtRot.Exists(i)) g.Step([&] { side.txtRot(i).SetVisible(visible); });
}

// Swaps the held text for its six coordinate boxes. The ratio pair is hidden, as it is not offered
// for texts here.
void frmVendaro::mnuShowCoords_Click() {
    SetHeldTextVisible(false);
    platform::Guard g(QStringLiteral("frmVendaro:mnuShowCoords_Click"));
    g.Step([&] { lblRatio->SetVisible(false); });
    g.Step([&] { txtRatio->SetVisible(false); });
    // ZOrder(0) brings a control to the front, so raising the labels first and the text boxes
    // after them leaves the text boxes on top where they overlap.
    for (int i = 0; i <= 5; ++i) g.Step([&] { lblDyn(i).ZOrder(0); });
    for (int i = 0; i <= 5; ++i) g.Step([&] { txtDyn(i).ZOrder(0); });
    for (int i = 0; i <= 5; ++i) g.Step([&] { lblDyn(i).SetVisible(true); });
    for (int i = 0; i <= 5; ++i) g.Step([&] { txtDyn(i).SetVisible(true); });
    g.Step([&] { PlaceCoordinateBoxes(); });
}

// The reverse of mnuShowCoords_Click: the boxes go first, then the text returns. Handles 0 to 7
// are made visible whatever their state was.
void frmVendaro::mnuHideCoords_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuHideCoords_Click"));
    HideCoordinateBoxes(g);
    SetHeldTextVisible(true);
    for (int i = 0; i <= 7; ++i) g.Step([&] { picDragButton(i).SetVisible(true); });
}

// --- the objects' move commands ------------------------------------------------------------------

void frmVendaro::mnuMoveFigure_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    // A selected clipart comes first; iSelPic is looked at only when no clipart is selected.
    if (iSelClipart > 0) {
        *cover ? gifClipartCvr_DblClick(iSelClipart) : gifClipart_DblClick(iSelClipart);
        return;
    }
    // Turned pictures are asked for first, because a turned picture has a plain frame in the same
    // slot as well and would otherwise be taken for an upright one.
    const bool turned = *cover ? IndexInArrayPicRotCvr(iSelPic) : IndexInArrayPicRot(iSelPic);
    if (turned) *cover ? frmPicCvrRot_DblClick(iSelPic) : frmPicPageRot_DblClick(iSelPic);
    else *cover ? frmPicCvr_DblClick(iSelPic) : frmPicPage_DblClick(iSelPic);
}

// Starts the move by calling the double click handler of the control that stands for the text.
void frmVendaro::mnuMoveText_Click() {
    const std::optional<bool> cover = selectionframe::CoverShown();
    if (!cover) return;
    const int16_t i = iSelTxt;
    // The frame is tried first because a framed text can also have a text control in the same
    // slot. If the slot has none of the three, nothing happens.
    if (*cover ? IndexInArrayFrmTxtCvr(i) : IndexInArrayFrmTxt(i)) *cover ? frmTxtCvr_DblClick(i) : frmTxtPage_DblClick(i);
    else if (*cover ? IndexInArrayTxtCvr(i) : IndexInArrayTxt(i)) *cover ? txtCvr_DblClick(i) : txtPage_DblClick(i);
    else if (*cover ? IndexInArrayTxtCvrRot(i) : IndexInArrayTxtRot(i)) *cover ? txtCvrRot_DblClick(i) : txtPageRot_DblClick(i);
}
