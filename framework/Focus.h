// Where the keyboard focus may rest inside a window, and how it is brought back there.
//
// A focus is usable when it lies below the window on a control that is shown and enabled together with
// every parent up to that window. A screen change that hides the focused control, or a busy state that
// disables it, leaves the focus where keys reach nothing the user can see (under Wine a hidden focus also
// moves to the parent, the window itself). The window's own code calls these after such a change, on the
// window's thread.
#pragma once

#include <windows.h>

namespace Framework {

// True when the window and each of its parents below `root` are shown and enabled (whatever `root` is).
bool ShownAndEnabledBelow(HWND root, HWND window) noexcept;

// True when the focus lies below `root` on a shown, enabled control whose parents up to `root` are shown
// and enabled too.
bool FocusUsableIn(HWND root) noexcept;

// True when the focus is `root` itself, or lies below it but is not usable; also when there is no focus
// while `root` is the active window.
bool FocusStrandedIn(HWND root) noexcept;

// Gives the focus to `preferred` when that is usable below `root`, else to the first control of `root`
// that takes Tab, else leaves it. False when no control could take it.
bool FocusFirstUsable(HWND root, HWND preferred) noexcept;

} // namespace Framework
