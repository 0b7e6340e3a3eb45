/*
 * Carries a released control to its attribute list: FrameOf's result gets its border or drawing
 * offset, passes through pictureframes::LayoutOf and ends in PlaceOf.
 */
#include "editor/interaction/released_place.h"

#include "app/startup_state.h"
#include "canvas/view_state.h"

namespace releasedplace {

pictureframes::ReleasedFrame FrameOf(const platform::Control& c, float zoom) {
    pictureframes::ReleasedFrame f;
    f.left = c.Left();
    f.top = c.Top();
    f.width = c.Width();
    f.height = c.Height();
    f.twipsPerPixelX = modGlobal::iTwipsPerPixelX;
    f.twipsPerPixelY = modGlobal::iTwipsPerPixelY;
    f.resz = modGlobal::fResz;
    f.zoom = zoom;
    return f;
}

Writes PlaceOf(const pictureframes::LayoutRect& r, bool widthChanged, bool heightChanged) {
    Writes writes = {{"LEFT", r.left}, {"TOP", r.top}};
    // A turned frame's LayoutRect has 0 for both sides, so its flags must be false.
    if (widthChanged) writes.emplace_back("WIDTH", r.width);
    if (heightChanged) writes.emplace_back("HEIGHT", r.height);
    return writes;
}

} // namespace releasedplace
