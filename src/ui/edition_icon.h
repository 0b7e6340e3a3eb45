#pragma once
// The windows' icon: the program's own, set once for every window, and the partner edition's.

#include <QIcon>
#include <QString>

namespace platform {
class Form;
}

namespace modGlobal {

// Sets a window's icon from "icon32.ico" in the program folder when the edition uses it; a failure to
// load it is raised to the caller, whose guard reports it.
void ApplyEditionIcon(platform::Form& form);

// The program's window icon at every size up to 128 px it is installed at: the icon theme's pictures beside the program
// folder (an install's share/icons/hicolor beside share/vendaro, build/icons/hicolor beside build/bin),
// else the pictures of the folder's icon32.ico; a null icon when neither is there.
QIcon ProgramIcon(const QString& programFolder);
// Makes the program folder's ProgramIcon the icon of every window that sets none of its own (the
// entry point's, before the first window, so that no window shows without it). Its pictures are
// decoded on a thread from ReadProgramIconAhead, begun at the start, when there was one.
void SetProgramIcon();
void ReadProgramIconAhead();

} // namespace modGlobal
