// LEADTEMP
#include "editor/frm_vendaro.h"
#include "editor/interaction/leadtemp.h"
// A double-click on picDyn goes straight to TP_Update; the other functions defined here have empty
// bodies.
void frmVendaro::picDyn_DblClick() { TP_Update(); }
void frmVendaro::ShowCoordinateBoxes(bool, bool) {}
namespace modVendaroExtra {
void HelpLinesDown2(platform::Control&) {}
void HelpLinesMove(platform::Control&) {}
void HelpLinesUp(platform::Control*) {}
void GetWidthHeight() {}
void SetGrabHandles() {}
}
