#pragma once
// The one way the steps reach the theme step. The edition Brenzo with a theme installed goes through
// it; until the theme step exists the album is made without a theme there too.

namespace wizard {

class Step;

// Hands the run over from `from` to the theme step where the edition offers themes, and says so;
// false when the album is to be made without one.
bool GoToThemeStep(Step& from);

} // namespace wizard
