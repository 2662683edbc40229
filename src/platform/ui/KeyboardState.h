#pragma once

// The lock keys for the status panels. Caps Lock and Num Lock come from the X server's keyboard
// state; where that cannot be read (no X11 display, another window system) they count as off.
//
// Insert has no lock state on Linux: the main window keeps its own toggle and flips it on each
// Insert key press the application sees.
namespace KeyboardState {

bool capsLock();
bool numLock();

} // namespace KeyboardState
