#pragma once
// The partner edition's window icon.

namespace platform {
class Form;
}

namespace modGlobal {

// Sets a window's icon from "icon32.ico" in the program folder when the edition uses it; a failure to
// load it is raised to the caller, whose guard reports it.
void ApplyEditionIcon(platform::Form& form);

} // namespace modGlobal
