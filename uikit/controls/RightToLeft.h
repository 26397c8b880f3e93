// How a control learns that it lives in a right-to-left layout and takes that layout on: from its parent's
// extended style when it is created (the layout flag for most controls, the reading flag for the box-shaped
// ones), and from its own style when it paints.
#pragma once

#include <windows.h>

// WS_EX_LAYOUTRTL: the window is laid out, and its DC mirrored, right to left. False for no window.
inline bool IsLaidOutRightToLeft(HWND window) noexcept
{
    return window && IsWindow(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

// WS_EX_RTLREADING: the window reads its text right to left. False for no window.
inline bool ReadsRightToLeft(HWND window) noexcept
{
    return window && IsWindow(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_RTLREADING);
}

// Gives the control both: laid out and reading right to left.
inline void TakeRightToLeftLayout(HWND control) noexcept
{
    SetWindowLongW(control, GWL_EXSTYLE, GetWindowLongW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
}

// Arabic and Hebrew: the languages whose windows are laid out and read right to left.
inline bool IsRightToLeftLanguage(LANGID language) noexcept
{
    return PRIMARYLANGID(language) == LANG_ARABIC || PRIMARYLANGID(language) == LANG_HEBREW;
}

// The extended styles that a top-level window of the language's templates adds: laid out and reading
// right to left, its scroll bars on the left. Child windows take the layout from their parent.
inline DWORD RightToLeftTemplateStyles(LANGID language) noexcept
{
    return IsRightToLeftLanguage(language) ? WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR : 0;
}

// The rectangle as it stands in a space of the given width laid out the other way round.
inline RECT MirroredIn(const RECT& rect, int width) noexcept
{
    return RECT{width - rect.right, rect.top, width - rect.left, rect.bottom};
}
