// The message loops of the layer. Every loop takes a message with the wide or the narrow functions
// according to its target window (a host's window may be narrow), so character messages arrive intact.
//
// A modal loop gives each message to PreTranslate before it is translated and dispatched: the thread's
// hit-test tooltip sees mouse messages, then each window object from the target up to its top-level window
// may consume it (CWnd::PreTranslateMessage). The pumping wait only translates and dispatches.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

namespace Framework {

// True when a window on the way from the message's target to its top-level window consumed it.
bool PreTranslate(MSG& message);

enum class PumpResult
{
    Handled, // one message was taken and handled
    Empty,   // no message was waiting
    Quit,    // WM_QUIT was taken; its exit code is in the message's wParam
};

enum class Translation
{
    Plain,         // translated and dispatched
    PreTranslated, // offered to PreTranslate first, as a modal loop does
};

// Takes one waiting message of this thread, if any, and handles it; does not wait.
PumpResult PumpWaitingMessage(MSG& message, Translation translation);

// Waits until this thread has a message or input to take.
void WaitForMessage() noexcept;

// Waits until one of the handles is signalled or the time runs out, dispatching this thread's messages
// meanwhile (messages sent from other threads too), so that its windows keep painting and answering.
// Returns the index of the signalled handle; nothing on time-out, abandonment or failure. A WM_QUIT that
// arrives meanwhile is kept and posted again when the wait ends. With no handles it dispatches until the
// time runs out.
std::optional<size_t> WaitPumping(std::span<const HANDLE> handles, DWORD timeoutMs = INFINITE);

} // namespace Framework
