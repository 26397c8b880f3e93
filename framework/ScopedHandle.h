// The window layer's scope owners: the one owner template of the foundation, with the traits of the
// handles that only windows use (hooks, menus). GDI objects and device contexts are in Gdi.h.
#pragma once

#include "foundation/winapi/ComPtr.h"
#include "foundation/winapi/ScopedHandle.h"

using TarnWinApi::CComPtr;
using TarnWinApi::CKernelHandle;
using TarnWinApi::CScopedHandle;

struct HookTraits
{
    using Handle = HHOOK;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle hook) noexcept { UnhookWindowsHookEx(hook); }
};
// A hook installed with SetWindowsHookExW, removed when the owner goes.
using CHookHandle = CScopedHandle<HookTraits>;

struct MenuTraits
{
    using Handle = HMENU;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle menu) noexcept { DestroyMenu(menu); }
};
// A menu made with CreatePopupMenu or CreateMenu that no window owns, destroyed when the owner goes.
using CMenuHandle = CScopedHandle<MenuTraits>;
