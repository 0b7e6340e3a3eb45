#pragma once
// The drag of an object on a page or cover part, one routine for every kind (picture frame, turned
// frame, text, clip-art, the desk calendar's text block). A kind's handlers describe the object in a
// `objectdrag::Kind` and pass it to Press, Move and Release; what differs between kinds is in that
// description and nowhere in the routine.
//
// A press on an object held in the selection frame, its moves and its release are the selection
// frame's. Otherwise a left press grabs the object (the drag flag set, the grab point kept), each move
// carries it by the pointer's step, and the release puts it in place (guide lines' snap, the clamp to
// its page or cover part) and writes its place with `elementedits::SetAttributes`: one undo step, and nothing
// at all when the element already says so. The press takes no undo copy.

#include "editor/frm_vendaro.h"
#include "editor/interaction/released_place.h"

#include <pugixml.hpp>

#include <QRectF>

#include <functional>

namespace objectdrag {

// The pointer at a move, in twips of the moving control, and where it was pressed.
struct Pointer {
    float x = 0, y = 0;
    float grabX = 0, grabY = 0;
};

using Step = std::function<void(platform::Control& moved, const Pointer& p)>;

// One kind of object as its drag sees it, filled by the kind's handlers for the slot under the pointer.
struct Kind {
    // The control that follows the pointer (null when the slot has none) and one that lies beside it
    // and travels along through every step, the snap and the clamp (a ring frame's text).
    platform::Control* moved = nullptr;
    platform::Control* companion = nullptr;
    // The drag flag that is this kind's own, and the one of the kind whose drag keeps this one still.
    bool frmVendaro::*dragging = &frmVendaro::bDragging;
    bool frmVendaro::*stillWhile = &frmVendaro::bDraggingClipart;
    // The guide lines from the press to the release, with their snap.
    bool guideLines = true;
    // Drawn in front of its siblings while it moves; the kind's `settle` puts the stacking back.
    bool frontWhileDragged = false;
    // How one pointer step moves it.
    Step step;
    // Only the release of a press that grabbed it puts it in place and writes (a release that arrives
    // after a right click's pop-up must not).
    bool onlyAfterItsPress = false;
    // A release that finds the control where it was pressed writes nothing, so that the round trip
    // through twips does not nudge the stored place; false: it writes its place all the same.
    bool stillWritesNothing = true;
    // Keeps the released control inside its page or cover part; none: nothing to keep.
    std::function<void(platform::Control& moved)> clamp;
    // The element written at the release; null when there is none.
    std::function<pugi::xml_node()> element;
    // What the release writes, from the control in place and its rectangle before the snap and clamp.
    std::function<releasedplace::Writes(platform::Guard& g, const platform::Control& moved, const QRectF& before)> writes;
    // What the canvas does after a release (rebuilt, restacked); none: nothing.
    std::function<void()> settle;
};

// Wires the control's press, move and release to its kind's three handlers of the window, each called
// with `bound` (the side, the part, the index) first and the pointer in single precision.
template <class... Args, class... Bound>
void WireMouse(platform::Control& c, frmVendaro& w, void (frmVendaro::*down)(Args...), void (frmVendaro::*move)(Args...),
               void (frmVendaro::*up)(Args...), Bound... bound) {
    const auto on = [&w, bound...](void (frmVendaro::*handler)(Args...)) {
        return [&w, handler, bound...](int b, int s, double x, double y) { (w.*handler)(bound..., b, s, float(x), float(y)); };
    };
    c.MouseDown = on(down);
    c.MouseMove = on(move);
    c.MouseUp = on(up);
}

// The free steps of a control by the pointer's travel since the press. The frames and the clip-art sum
// in single precision, the texts in double; each keeps what it stored before.
void SingleStep(platform::Control& moved, const Pointer& p);
void DoubleStep(platform::Control& moved, const Pointer& p);

// What the objects of a page or cover part share: the frame rules' snap and clamp to the side, the
// side rebuilt, and its stacking put back after a drag.
std::function<void(platform::Control&)> KeptInside(bool cover);
std::function<void()> Refreshed(bool cover);
std::function<void()> Restacked(bool cover);

enum class Event { Down, Move, Up };

// A control held in the selection frame hands the event to the frame; true when it did.
bool HandedToSelection(frmVendaro& w, platform::Guard& g, platform::Control* c, Event e, int button, int shift, float x,
                       float y);

// The selection frame's press, or a left press that grabs the object; true when the press was either.
bool Press(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y);
// The selection frame's move, or one step of the object's drag; true when the object moved.
bool Move(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y);
// The selection frame's release, or the object put in place and written back; true when it wrote.
bool Release(frmVendaro& w, platform::Guard& g, const Kind& k, int button, int shift, float x, float y);

} // namespace objectdrag
