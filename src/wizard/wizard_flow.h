#pragma once
// The run of the start dialog and the product wizard's steps. Each window is shown modally on its
// own: a step's Next or Back names the window that follows and hides the step, and the run shows
// that window once the step's modal showing has ended, so Back and Next never nest one showing in
// another. A window that hides without naming a follower (Cancel, or the album was created) ends
// the run.

namespace platform {
class Form;
}

namespace wizard {

// The window shown after the current one hides; the last call before it hides wins.
void HandOver(platform::Form& next);
// Shows `first` modally, then each window handed over to, until one hides without a follower.
// Inside a run it only hands over to `first`.
void Run(platform::Form& first);
// Whether a run is under way.
bool Running();

} // namespace wizard
