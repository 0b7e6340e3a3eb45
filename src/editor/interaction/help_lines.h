#pragma once
// The guide lines of the held selection frame: the edges of the other objects collected when the
// frame is pressed, blue lines where its edges come near them, and the snap onto them at the end.

namespace platform {
class Control;
}

namespace modVendaroExtra {

// The edges of every other visible object of the page or cover part shown, collected for ctl.
void HelpLinesDown2(platform::Control& ctl);
// The guide lines near ctl's edges shown, the others hidden.
void HelpLinesMove(platform::Control& ctl);
// The collected edges forgotten and the lines removed; ctl (when given) snapped onto them first.
void HelpLinesUp(platform::Control* ctl);

} // namespace modVendaroExtra
