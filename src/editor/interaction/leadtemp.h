/*
 * Declares five modVendaroExtra functions; a forward declaration of platform::Control suffices for
 * their parameters.
 */
#pragma once
// LEADTEMP
namespace platform { class Control; }
namespace modVendaroExtra {
void HelpLinesDown2(platform::Control&);
void HelpLinesMove(platform::Control&);
void HelpLinesUp(platform::Control*);
void GetWidthHeight();
void SetGrabHandles();
}
