// Whether the pointer is over a window, for controls that look different under it. The first mouse move
// asks the system to report the pointer's leaving (and hovering, after 1 ms); the control repaints on entry
// and on leave only, not on every move. Used on the window's own thread, from its mouse handlers.
#pragma once

#include <windows.h>

class CHoverTracker
{
public:
    // From WM_MOUSEMOVE. True when the pointer has just come in, so the control repaints once.
    bool OnMouseMove(HWND window) noexcept;
    // From WM_MOUSELEAVE. True when the pointer was in, so the control repaints once.
    bool OnMouseLeave() noexcept;

    // True while the system tracks the pointer for this window.
    bool Hovering() const noexcept { return m_hovering; }

private:
    bool m_hovering = false;
};
