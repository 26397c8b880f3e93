// For the gallery programs, which show a dialog so that a picture of the screen can be taken of it: a modal
// run that ends with IDCANCEL once the time is up. UI thread.
#pragma once

#include "framework/Dialog.h"

#include <windows.h>

namespace OrvanTests {

// Ends the modal dialog of this thread (its active window) when the timer fires.
inline void CALLBACK EndShowing(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (const HWND active = GetActiveWindow())
        PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
}

// Runs the dialog modally for at most the given time; its result.
inline int ShowModalFor(CDialog& dialog, DWORD milliseconds)
{
    SetTimer(nullptr, 0, milliseconds, &EndShowing);
    return static_cast<int>(dialog.DoModal());
}

} // namespace OrvanTests
