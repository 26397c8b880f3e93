// The window layer's state of one thread: its map from handles to objects, the objects that are being
// created (bound by the creation hook), and the tooltip of the hit-test tools. It exists while the thread
// has any of these and is dropped when it has none, so a thread that leaves the layer keeps nothing.
// Only its own thread touches it. It is held in a Win32 TLS slot, not a C++ thread_local, because the DLL
// may be unloaded before the threads that used it end.
#pragma once

#include "framework/ScopedHandle.h"

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

class CWnd;

class CThreadWindows
{
public:
    // The calling thread's state, or null when it has none.
    static CThreadWindows* Current() noexcept;
    // The calling thread's state, made when it has none.
    static CThreadWindows& Ensure();
    // Drops the calling thread's state when it holds nothing any more.
    static void ReleaseIfIdle() noexcept;

    CWnd* Find(HWND window) const noexcept;
    void Add(HWND window, CWnd* object);
    void Remove(HWND window) noexcept;

    struct Pending
    {
        CWnd* object; // to be bound to the next window of the class; null once bound
        std::wstring className;
        CWnd* bound = nullptr; // the object, once bound, while its creation call runs
    };
    std::vector<Pending> creating;
    CHookHandle creationHook;

    // The hit-test tooltip: its window, and the tool it currently shows (window and hit id).
    HWND toolTip = nullptr;
    HWND toolOwner = nullptr;
    INT_PTR toolHit = -1;

private:
    std::unordered_map<HWND, CWnd*> m_objects;
};
