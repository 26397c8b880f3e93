// Real input for tests that drive windows: clicks, keys and typed text through SendInput, as a user's hand
// and keyboard give them, and a pump that hands each message to the windows' PreTranslateMessage first, as
// the dialogs' modal loops do (keyboard filters and dialog navigation live there).
#pragma once

#include "Pointer.h"
#include "framework/MessagePump.h"

#include <windows.h>

#include <string_view>

namespace OrvanTests {

// Dispatches this thread's messages, pre-translated, until the condition holds; false at the deadline.
template <typename Condition>
bool PumpPreTranslatedUntil(Condition&& condition, DWORD timeoutMs = 5000)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    MSG message{};
    for (;;) {
        while (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated) ==
               Framework::PumpResult::Handled) {
        }
        if (condition())
            return true;
        if (GetTickCount64() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Handles what is waiting now, and what that brings, for a short while: for checks that something did
// not happen.
inline void PumpAWhile(DWORD ms = 300)
{
    const ULONGLONG end = GetTickCount64() + ms;
    PumpPreTranslatedUntil([end] { return GetTickCount64() >= end; }, ms + 100);
}

inline void MouseButton(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

// A left click at a point of the window's client area.
inline void ClickClient(HWND window, POINT client)
{
    const POINT screen = ScreenPoint(window, client);
    MovePointerTo(screen);
    ClickAt(screen);
}

inline void Key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

inline void PressKey(WORD virtualKey)
{
    Key(virtualKey, false);
    Key(virtualKey, true);
}

// A key with Ctrl held, as for Ctrl+A and Ctrl+V.
inline void PressWithControl(WORD virtualKey)
{
    Key(VK_CONTROL, false);
    PressKey(virtualKey);
    Key(VK_CONTROL, true);
}

// Types the text into the focused window, character by character.
inline void TypeText(std::wstring_view text)
{
    for (wchar_t c : text) {
        INPUT input[2]{};
        for (INPUT& one : input) {
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = c;
            one.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
    }
}

// Puts the text on the clipboard, for a paste.
inline bool SetClipboardText(std::wstring_view text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory != nullptr) {
        auto* buffer = static_cast<wchar_t*>(GlobalLock(memory));
        text.copy(buffer, text.size());
        buffer[text.size()] = L'\0';
        GlobalUnlock(memory);
        placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!placed)
            GlobalFree(memory);
    }
    CloseClipboard();
    return placed;
}

} // namespace OrvanTests
