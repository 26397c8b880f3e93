// Waiting for a condition with a deadline, for tests that drive windows.
#pragma once

#include "framework/MessagePump.h"

#include <windows.h>

namespace OrvanTests {

inline constexpr DWORD kUiDeadlineMs = 5000;

// Takes the step until the condition holds; false when the deadline came first.
template <typename Condition, typename Step>
bool UntilDeadline(Condition&& condition, Step&& step, DWORD timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline)
            return false;
        step();
    }
    return true;
}

// On a UI thread: dispatches its messages until the condition holds.
template <typename Condition>
bool PumpUntil(Condition&& condition, DWORD timeoutMs = kUiDeadlineMs)
{
    return UntilDeadline(
        condition, [] { Framework::WaitPumping({}, 10); }, timeoutMs);
}

// On a thread without windows: looks again every few milliseconds until the condition holds.
template <typename Condition>
bool WaitUntil(Condition&& condition, DWORD timeoutMs = kUiDeadlineMs)
{
    return UntilDeadline(
        condition, [] { Sleep(5); }, timeoutMs);
}

} // namespace OrvanTests
