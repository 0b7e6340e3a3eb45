#include "editor/interaction/help_lines.h"

namespace modVendaroExtra {

void HelpLinesDown2(platform::Control&) {} // the guide lines come with their own work
void HelpLinesMove(platform::Control&) {}  // the guide lines come with their own work
void HelpLinesUp(platform::Control*) {}    // the guide lines come with their own work; no control is fine

} // namespace modVendaroExtra
