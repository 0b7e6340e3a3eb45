#pragma once
// The one way the calendar and poster steps reach the theme step: the edition with themes, when a
// theme is installed, goes on to it; otherwise the step makes the album without a theme.

namespace wizard {

class Step;

// Hands the run over from `from` to the theme step where the edition offers themes, and says so;
// false when the album is to be made without one.
bool GoToThemeStep(Step& from);

} // namespace wizard
