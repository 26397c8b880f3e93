/*
 * Takes this thread's messages one at a time and hands each to its window, either directly or
 * after the tooltip filter and the window objects have been offered it. WaitPumping repeats that
 * step between waits on the caller's handles. WM_QUIT is reported to the caller instead of being
 * dispatched, and WaitPumping holds it back until it returns.
 */
#include "framework/MessagePump.h"

#include "framework/ExceptionBoundary.h"
#include "framework/ToolTip.h"
#include "framework/Wnd.h"

namespace Framework {
namespace {

// Ends the walk at a window without WS_CHILD: for a popup GetParent may return the owner, and the
// walk would go on into another top-level window.
HWND ParentInWalk(HWND window) noexcept
{
    return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

// Writes remaining only while time is left: with a deadline of 5000 and a clock at 4800 it becomes
// 200.
bool ExpiredBy(ULONGLONG deadline, DWORD& remaining) noexcept
{
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline)
        return true;
    remaining = static_cast<DWORD>(deadline - now);
    return false;
}

} // namespace

bool PreTranslate(MSG& message)
{
    try {
        FilterToolTipMessage(message);
        for (HWND window = message.hwnd; window && IsWindow(window);) {
            // The next one is taken first: the object may destroy its window when it handles the message.
            const HWND next = ParentInWalk(window);
            if (CWnd* object = CWnd::FromHandle(window); object && object->PreTranslateMessage(message))
                return true;
            window = next;
        }
    } catch (...) {
        // After an exception the message counts as not consumed, so it is still translated and
        // dispatched.
        ReportCurrentException("message pre-translation");
    }
    return false;
}

PumpResult PumpWaitingMessage(MSG& message, Translation translation)
{
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        return PumpResult::Empty;
    // The first peek leaves the message in the queue, because its target decides which function
    // may remove it. A thread message has no window and is taken wide.
    const bool wide = !message.hwnd || IsWindowUnicode(message.hwnd);
    const BOOL taken =
        wide ? PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) : PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
    if (!taken)
        return PumpResult::Empty;
    if (message.message == WM_QUIT)
        return PumpResult::Quit;
    if (translation == Translation::PreTranslated && PreTranslate(message))
        return PumpResult::Handled;
    TranslateMessage(&message);
    if (wide)
        DispatchMessageW(&message);
    else
        DispatchMessageA(&message);
    return PumpResult::Handled;
}

void WaitForMessage() noexcept
{
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

std::optional<size_t> WaitPumping(std::span<const HANDLE> handles, DWORD timeoutMs)
{
    const auto count = static_cast<DWORD>(handles.size());
    const ULONGLONG deadline = timeoutMs == INFINITE ? 0 : GetTickCount64() + timeoutMs;
    std::optional<WPARAM> quit;
    std::optional<size_t> signalled;
    for (;;) {
        DWORD remaining = INFINITE;
        if (timeoutMs != INFINITE && ExpiredBy(deadline, remaining))
            break;
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(count, handles.data(), remaining, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken < WAIT_OBJECT_0 + count) {
            signalled = woken - WAIT_OBJECT_0;
            break;
        }
        // With two handles, 0 and 1 name a handle and 2 means that messages wait; time-out,
        // abandonment and failure give other values and end the wait.
        if (woken != WAIT_OBJECT_0 + count)
            break;
        MSG message{};
        for (PumpResult pumped; (pumped = PumpWaitingMessage(message, Translation::Plain)) != PumpResult::Empty;) {
            if (pumped == PumpResult::Quit)
                quit = message.wParam;
            if (count != 0) {
                // The handles are tested after each message, so a steady flow of messages cannot
                // keep a signalled one waiting.
                const DWORD now = WaitForMultipleObjects(count, handles.data(), FALSE, 0);
                if (now < WAIT_OBJECT_0 + count) {
                    signalled = now - WAIT_OBJECT_0;
                    break;
                }
            }
        }
        if (signalled)
            break;
    }
    // Posted after the loop, since a WM_QUIT posted inside it would be taken again by the next
    // pass.
    if (quit)
        PostQuitMessage(static_cast<int>(*quit));
    return signalled;
}

} // namespace Framework
