#pragma once
// The message loop, as procedures reach it while they wait.

namespace platform {

// Lets pending window events run and web requests move on (the platform's DoEvents).
void DoEvents();

} // namespace platform
