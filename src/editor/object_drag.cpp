/*
 * Carries an object from press to release as its `Kind` describes. Press, Move and Release offer
 * the event to the selection frame and act themselves only when the frame didn't take it. Between
 * the calls the state lives in the window's drag flag and grab point and in one rectangle shared
 * by this code, so Move and Release rely on the Press before them.
 */
#include "editor/object_drag.h"

#include "document/element_edits.h"
#include "canvas/canvas_layering.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/help_lines.h"
#include "platform/errors.h"

#include <utility>

namespace objectdrag {

namespace {
// The pressed control's rectangle at its press (one pointer, one press at a time).
QRectF pressedAt;
} // namespace

// The pointer is measured from the control itself, so adding its distance from the grab point
// keeps that point under it: left 100, grabbed at 10, pointer at 25 gives left 115.
void SingleStep(platform::Control& moved, const Pointer& p) {
    moved.SetLeft(float(moved.Left()) + p.x - p.grabX);
    moved.SetTop(float(moved.Top()) + p.y - p.grabY);
}

void DoubleStep(platform::Control& moved, const Pointer& p) {
    const double dx = p.x - p.grabX, dy = p.y - p.grabY;
    moved.Move(moved.Left() + dx, moved.Top() + dy, moved.Width(), moved.Height());
}

std::function<void(platform::Control&)> KeptInside(bool cover) {
    return cover ? modVendaroExtra::CheckFrameCover : modVendaroExtra::CheckFramePage;
}

std::function<void()> Refreshed(bool cover) { return cover ? modVendaroExtra::RefreshCover : modVendaroExtra::RefreshPage; }

std::function<void()> Restacked(bool cover) { return cover ? modVendaroExtra::ReOrderCover : modVendaroExtra::ReOrderPage; }

bool HandedToSelection(frmVendaro& w, platform::Guard& g, platform::Control* c, Event e, int button, int shift, float x,
                       float y) {
    // Being held in the frame means having picDyn as parent. The event counts as handed over even
    // if the frame's handler fails, so that no second drag starts beside it.
    if (!c || c->Parent() != w.picDyn) return false;
    g.Step([&] {
        switch (e) {
        case Event::Down: w.picDyn_MouseDown(button, shift, x, y); break;
        case Event::Move: w.picDyn_MouseMove(button, shift, x, y); break;
        case Event::Up: w.picDyn_MouseUp(button, shift, x, y); break;
        }
    });
    return true;
}

bool Press(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y) {
    if (HandedToSelection(w, g, k.moved, Event::Down, button, shift, x, y)) return true;
    if (button != platform::vbLeftButton) return false;
    w.*k.dragging = true;
    w.fGrabX = x;
    w.fGrabY = y;
    // An empty slot still counts as grabbed; the flag set above is cleared again by Release.
    if (!k.moved) return true;
    pressedAt = QRectF(k.moved->Left(), k.moved->Top(), k.moved->Width(), k.moved->Height());
    if (k.frontWhileDragged) g.Step([&] { k.moved->ZOrder(0); });
    if (k.guideLines) g.Step([&] { modVendaroExtra::HelpLinesDown1(*k.moved); });
    return true;
}

bool Move(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y) {
    if (!k.moved || HandedToSelection(w, g, k.moved, Event::Move, button, shift, x, y)) return false;
    if (!(w.*k.dragging) || w.*k.stillWhile) return false;
    const Pointer p{x, y, w.fGrabX, w.fGrabY};
    g.Step([&] { k.step(*k.moved, p); });
    // The companion takes the double step whatever the kind's own step is, from the same pointer
    // travel.
    if (platform::Control* c = k.companion) g.Step([&] { DoubleStep(*c, p); });
    if (k.guideLines) g.Step([&] { modVendaroExtra::HelpLinesMove(*k.moved); });
    return true;
}

bool Release(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y) {
    if (HandedToSelection(w, g, k.moved, Event::Up, button, shift, x, y)) return false;
    // Cleared before the check below can return, so the drag ends even when the slot has no
    // control.
    const bool pressed = std::exchange(w.*k.dragging, false);
    if (!k.moved) return false;
    platform::Control& moved = *k.moved;
    bool wrote = false;
    if (pressed || !k.onlyAfterItsPress) {
        // Taken before the snap and clamp, so the companion gets just what these change: moved
        // pushed from left 100 to 90 shifts it by -10.
        const QRectF before(moved.Left(), moved.Top(), moved.Width(), moved.Height());
        if (k.guideLines) g.Step([&] { modVendaroExtra::HelpLinesUp(&moved); });
        if (k.clamp) g.Step([&] { k.clamp(moved); });
        if (platform::Control* c = k.companion)
            g.Step([&] {
                c->Move(c->Left() + moved.Left() - before.left(), c->Top() + moved.Top() - before.top(),
                        c->Width() + moved.Width() - before.width(), c->Height() + moved.Height() - before.height());
            });
        // Compared after the snap and clamp, so an object they bring back to its pressed place
        // writes nothing either.
        const bool stayed = k.stillWritesNothing && pressed && QRectF(moved.Left(), moved.Top(), moved.Width(), moved.Height()) == pressedAt;
        pugi::xml_node elem;
        if (!stayed) g.Step([&] { elem = k.element(); });
        const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
        if (elem) wrote = elementedits::SetAttributes(g, elem, k.writes(g, moved, before));
    }
    // Runs also when nothing was written, since Press may have brought the control to the front
    // and its stacking must be put back.
    if (k.settle) g.Step([&] { k.settle(); });
    return wrote;
}

} // namespace objectdrag
