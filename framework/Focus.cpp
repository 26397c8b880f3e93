#include "framework/Focus.h"

namespace Framework {
namespace {

// The window lies below a shown `root` and it and its parents up to `root` are shown and enabled.
bool UsableBelow(HWND root, HWND window) noexcept
{
    if (!window || window == root || !IsChild(root, window))
        return false;
    return ShownAndEnabledBelow(root, window) && IsWindowVisible(root) != FALSE;
}

} // namespace

bool ShownAndEnabledBelow(HWND root, HWND window) noexcept
{
    for (HWND at = window; at && at != root; at = GetParent(at))
        if ((GetWindowLongW(at, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE)
            return false;
    return true;
}

bool FocusUsableIn(HWND root) noexcept
{
    return UsableBelow(root, GetFocus());
}

bool FocusStrandedIn(HWND root) noexcept
{
    const HWND focus = GetFocus();
    if (!focus)
        return GetActiveWindow() == root;
    return (focus == root || IsChild(root, focus)) && !UsableBelow(root, focus);
}

bool FocusFirstUsable(HWND root, HWND preferred) noexcept
{
    HWND target = UsableBelow(root, preferred) ? preferred : GetNextDlgTabItem(root, nullptr, FALSE);
    if (!UsableBelow(root, target))
        return false;
    // A plain move: the dialog's default button stays the one its screen chose.
    SetFocus(target);
    return GetFocus() == target;
}

} // namespace Framework
