#include "wizard/theme_route.h"

#include "wizard/wizard_step.h"

namespace wizard {

bool GoToThemeStep(Step&) { return false; }

} // namespace wizard
