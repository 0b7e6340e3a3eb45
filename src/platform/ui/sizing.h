#pragma once
// The sizing loop of a window edge: while the mouse button is held, the control's bottom or right
// edge follows the pointer, and the control's size (and so its Resize event) changes at each move.
// It runs inside the mouse-down handler that starts it and returns when the button is released;
// Escape ends it with the old size back.

namespace platform {

class Control;

enum class SizingEdge { Bottom, Right };

void SizeWithMouse(Control& control, SizingEdge edge);

} // namespace platform
