#pragma once
// The program's widget style: the style Qt chooses for the desktop, but for the icon of the bars'
// extension buttons (the ">>" a menu bar or tool bar too narrow for its entries shows), which it
// asks of that style when the button first draws it. Qt's styles read the icon from a picture with
// the reader that decides from the content, which loads every picture format plugin, at the making
// of every bar, for a button seldom shown. Installed by the entry point before the first window.

namespace platform {

void InstallProgramStyle();

} // namespace platform
