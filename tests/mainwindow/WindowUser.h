// A user at the main window, on a thread of their own while the test's thread runs the window modally
// through the DLL: they wait for what the window shows (with a deadline), click its controls and the
// buttons of its message boxes with the real mouse, and press keys. Questions about the host's state are
// asked on the UI thread (OnUi), so that they never race the window; they are asked only while no scan runs.
//
// When the script ends with the window still open, the user closes it, answering No to every question, so
// that a failed test never hangs. Construct on the UI thread, before the window runs.
#pragma once

#include <windows.h>

#include "Pointer.h"
#include "UiCalls.h"
#include "UiWait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace OrvanTests {

class CWindowUser
{
public:
    // The control ids the journeys touch.
    static constexpr UINT kScan = 1012;
    static constexpr UINT kNav = 1000;
    static constexpr UINT kSave = 1006;
    static constexpr UINT kBack = 1005;
    static constexpr UINT kExit = 1007;
    static constexpr UINT kAddPages = 210;
    static constexpr UINT kDelete = 1023;
    static constexpr UINT kSelectDevice = 288;
    static constexpr UINT kFrameClose = 1164;
    // The message box's text and its second button; the first is IDOK, the last IDCANCEL.
    static constexpr UINT kMessageText = 1844;
    static constexpr UINT kSecondButton = 1845;
    static constexpr UINT kProgressCancel = 1840;
    static constexpr DWORD kDeadlineMs = 15000;
    static constexpr DWORD kPointerDeadlineMs = 1000;
    // How long a click may take to show its effect before it counts as lost.
    static constexpr DWORD kClickEffectMs = 5000;

    // The pointer rests off where the window will be: a window that opens under the pointer can report it
    // late at the place it was when the window appeared, after the user has moved it, and a press meant for
    // Scan then went to the Exit button of the window before, at that place.
    CWindowUser() : m_uiThread(GetCurrentThreadId()) { PointAt({0, 0}); }
    ~CWindowUser()
    {
        Join();
        CloseHandle(m_scriptEnded);
    }
    CWindowUser(const CWindowUser&) = delete;
    CWindowUser& operator=(const CWindowUser&) = delete;

    // Starts the script; the window must be run right after.
    void Start(std::function<void(CWindowUser&)> script)
    {
        m_thread = std::thread([this, script = std::move(script)] {
            script(*this);
            CloseIfOpen();
            SetEvent(m_scriptEnded);
        });
    }
    // Waits for the script to end. A script may still ask the UI thread (OnUi) after the window has closed
    // before it expected, and wait for an answer: the questions are answered meanwhile, or both would wait.
    void Join()
    {
        if (!m_thread.joinable())
            return;
        while (MsgWaitForMultipleObjectsEx(1, &m_scriptEnded, INFINITE, QS_SENDMESSAGE, 0) == WAIT_OBJECT_0 + 1) {
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        m_thread.join();
    }

    // Runs the function on the UI thread and answers its result.
    template <typename Function>
    auto OnUi(Function&& function) -> decltype(function())
    {
        return m_calls.OnUi(std::forward<Function>(function));
    }

    // The main window: the UI thread's dialog with a Scan button, or null.
    HWND Main() const
    {
        struct Search
        {
            HWND found = nullptr;
        } search;
        EnumThreadWindows(
            m_uiThread,
            [](HWND window, LPARAM context) -> BOOL {
                if (GetDlgItem(window, kScan) && GetDlgItem(window, kBack)) {
                    reinterpret_cast<Search*>(context)->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    HWND Control(UINT id) const { return GetDlgItem(Main(), id); }
    // The visible panel of the main window that holds a control of this id, and that control; or null.
    HWND PanelWith(UINT idInPanel) const
    {
        for (HWND panel = GetWindow(Main(), GW_CHILD); panel; panel = GetWindow(panel, GW_HWNDNEXT))
            if (GetDlgItem(panel, static_cast<int>(idInPanel)) && IsWindowVisible(panel))
                return panel;
        return nullptr;
    }
    HWND PanelControl(UINT idInPanel) const { return GetDlgItem(PanelWith(idInPanel), static_cast<int>(idInPanel)); }
    // Asked on the UI thread, between two of its messages: never in the middle of a layout.
    bool Usable(UINT id)
    {
        return OnUi([&] {
            const HWND control = Control(id);
            return control && IsWindowVisible(control) && IsWindowEnabled(control) && IsWindowEnabled(Main());
        });
    }
    static std::wstring TextOf(HWND window)
    {
        wchar_t text[512] = {};
        GetWindowTextW(window, text, 512);
        return text;
    }

    template <typename Condition>
    bool WaitFor(Condition&& condition, DWORD timeoutMs = kDeadlineMs)
    {
        return WaitUntil(condition, timeoutMs);
    }

    // Clicks the middle of a window with the real mouse. A window may still be on its way (the screens slide
    // into place) or be covered for a moment: it is clicked once it stands still with the pointer over it or
    // over its parent (a disabled or transparent control lets the parent answer), or at the deadline. The
    // pointer must stay put meanwhile: a window that has just appeared under an earlier place of the pointer
    // may yet report the pointer there, and a press would then go to that place.
    static void ClickWindow(HWND window)
    {
        UntilDeadline(
            [&] {
                RECT before{};
                GetWindowRect(window, &before);
                const POINT middle{(before.left + before.right) / 2, (before.top + before.bottom) / 2};
                PointAt(middle);
                Sleep(30);
                RECT after{};
                GetWindowRect(window, &after);
                const HWND under = WindowFromPoint(middle);
                POINT still{};
                return EqualRect(&before, &after) && GetCursorPos(&still) && still.x == middle.x &&
                       still.y == middle.y && (under == window || IsChild(window, under) || IsChild(under, window));
            },
            [] { Sleep(20); }, kPointerDeadlineMs);
        RECT now{};
        GetWindowRect(window, &now);
        OrvanTests::ClickAt({(now.left + now.right) / 2, (now.top + now.bottom) / 2});
    }
    // A left click at a point of the screen, as ClickWindow gives it to a window.
    static void ClickAt(POINT screen)
    {
        PointAt(screen);
        OrvanTests::ClickAt(screen);
    }
    // A button event at a screen point: it goes down or up there even when a late report of an earlier move
    // has put the pointer elsewhere in the meantime.
    static void ButtonAt(POINT screen, DWORD flags)
    {
        INPUT input = OrvanTests::PointerInputAt(screen, flags);
        SendInput(1, &input, sizeof(input));
    }
    static void Button(DWORD flags)
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof(input));
    }
    static void MoveTo(POINT screen)
    {
        PointAt(screen);
        Sleep(30);
    }
    // Presses at one screen point, moves there from here in steps and lets go, as a hand drags.
    static void Drag(POINT from, POINT to, int steps = 8)
    {
        PointAt(from);
        Sleep(50);
        ButtonAt(from, MOUSEEVENTF_LEFTDOWN);
        Sleep(50);
        for (int i = 1; i <= steps; ++i) {
            PointAt({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            Sleep(30);
        }
        ButtonAt(to, MOUSEEVENTF_LEFTUP);
        Sleep(50);
    }
    // One turn of the wheel where the pointer is; negative turns toward the user.
    static void Wheel(int delta)
    {
        INPUT wheel{};
        wheel.type = INPUT_MOUSE;
        wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
        wheel.mi.mouseData = static_cast<DWORD>(delta);
        SendInput(1, &wheel, sizeof(wheel));
    }
    // Lets the double-click time pass after a click that the window has handled, so that the next press is a
    // press of its own and not the second half of a double click.
    static void LetDoubleClickTimePass()
    {
        const ULONGLONG handled = GetTickCount64();
        while (GetTickCount64() - handled <= GetDoubleClickTime())
            Sleep(GetDoubleClickTime() / 10);
    }
    // Clicks the window that `find` names now and waits until the click shows its effect. A click that the
    // window never had (input lost on a loaded machine, or a window made again meanwhile) is given once more,
    // to the window named then, and said; false when the effect never came.
    template <typename Find, typename Effect>
    bool ClickAndSee(Find&& find, Effect&& effect, DWORD timeoutMs = kDeadlineMs)
    {
        ClickWindow(find());
        if (WaitFor(effect, kClickEffectMs))
            return true;
        const HWND again = find();
        POINT pointer{};
        GetCursorPos(&pointer);
        wchar_t under[64] = {};
        GetClassNameW(WindowFromPoint(pointer), under, 64);
        fprintf(
            stderr,
            "a click on control %d showed nothing (pointer at %ld,%ld over a %ls, main window %s); clicking again\n",
            GetDlgCtrlID(again), pointer.x, pointer.y, under, Main() ? "open" : "gone");
        ClickWindow(again);
        return WaitFor(effect, timeoutMs);
    }
    // Clicks Scan and waits until the scan has ended on the page screen with that many pages, as pages()
    // counts them on the UI thread. A scan that starts shows its progress or brings a page (Scan may also be
    // disabled by a message box); a Scan click that shows neither is given once more. False, with a failure
    // that says what was seen, when the scan did not end so.
    template <typename Pages>
    bool ScanAndWait(Pages&& pages, int expected, DWORD timeoutMs = kDeadlineMs)
    {
        if (!WaitFor([&] { return Usable(kScan); })) {
            ADD_FAILURE() << "Scan never became usable";
            return false;
        }
        const auto started = [&] { return ProgressCancel() != nullptr || OnUi(pages) > 0; };
        if (!ClickAndSee([&] { return Control(kScan); }, started)) {
            ADD_FAILURE() << "the scan never started";
            return false;
        }
        int seen = -1;
        const bool ended = WaitFor(
            [&] {
                return OnUi([&] {
                    seen = pages();
                    return Usable(kSave) && Usable(kNav) && seen == expected;
                });
            },
            timeoutMs);
        EXPECT_TRUE(ended) << "the scan did not end on the page screen with " << expected << " pages but " << seen;
        return ended;
    }
    // Waits until the control can be used, then clicks it; false when it never could.
    bool Click(UINT id)
    {
        if (!WaitFor([&] { return Usable(id); })) {
            ADD_FAILURE() << "control " << id << " never became usable";
            return false;
        }
        ClickWindow(Control(id));
        return true;
    }
    static void Press(WORD key)
    {
        INPUT input[2]{};
        input[0].type = INPUT_KEYBOARD;
        input[0].ki.wVk = key;
        input[1] = input[0];
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
    }

    // The message box of the UI thread that shows now, or null.
    HWND MessageBoxShowing() const
    {
        struct Search
        {
            HWND found = nullptr;
        } search;
        EnumThreadWindows(
            m_uiThread,
            [](HWND window, LPARAM context) -> BOOL {
                if (IsWindowVisible(window) && IsWindowEnabled(window) && GetDlgItem(window, kMessageText)) {
                    reinterpret_cast<Search*>(context)->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // Waits for a message box whose text holds the part and clicks one of its buttons; the text seen is
    // kept in LastMessage. False when no such box came.
    bool Answer(std::wstring_view part, UINT button)
    {
        HWND box = nullptr;
        const bool shown = WaitFor([&] {
            box = MessageBoxShowing();
            return box && TextOf(GetDlgItem(box, kMessageText)).find(part) != std::wstring::npos &&
                   GetDlgItem(box, button) && IsWindowVisible(GetDlgItem(box, button));
        });
        if (!shown) {
            ADD_FAILURE() << "no message box with \"" << std::string(part.begin(), part.end()) << "\"";
            return false;
        }
        lastMessage = TextOf(GetDlgItem(box, kMessageText));
        Sleep(100);
        ClickWindow(GetDlgItem(box, button));
        return WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    }
    // The Cancel button of the progress dialog, which runs on a thread of its own; null while none shows.
    static HWND ProgressCancel()
    {
        struct Search
        {
            HWND found = nullptr;
        } search;
        EnumWindows(
            [](HWND window, LPARAM context) -> BOOL {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                const HWND cancel = GetDlgItem(window, kProgressCancel);
                if (process == GetCurrentProcessId() && cancel && IsWindowVisible(cancel) && IsWindowEnabled(cancel)) {
                    reinterpret_cast<Search*>(context)->found = cancel;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // A dialog of the UI thread over the window that is no message box (the Save As dialog, the device
    // dialogs), or null.
    HWND DialogShowing() const
    {
        struct Search
        {
            HWND main;
            HWND found = nullptr;
        } search{Main()};
        EnumThreadWindows(
            m_uiThread,
            [](HWND window, LPARAM context) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(context);
                wchar_t className[16] = {};
                GetClassNameW(window, className, 16);
                if (window != s.main && std::wstring(className) == L"#32770" && IsWindowVisible(window) &&
                    IsWindowEnabled(window) && !GetDlgItem(window, kMessageText)) {
                    s.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // The first shown window of the UI thread, a top-level one or a child at any depth, that the test takes;
    // or null. Asked on the UI thread.
    HWND FindShown(const std::function<bool(HWND)>& takes)
    {
        return OnUi([&] {
            struct Search
            {
                const std::function<bool(HWND)>& takes;
                HWND found = nullptr;
            } search{takes};
            EnumThreadWindows(
                m_uiThread,
                [](HWND top, LPARAM context) -> BOOL {
                    auto& s = *reinterpret_cast<Search*>(context);
                    if (!IsWindowVisible(top))
                        return TRUE;
                    if (s.takes(top)) {
                        s.found = top;
                        return FALSE;
                    }
                    EnumChildWindows(
                        top,
                        [](HWND window, LPARAM inner) -> BOOL {
                            auto& t = *reinterpret_cast<Search*>(inner);
                            // A child of a hidden parent is not shown.
                            if (IsWindowVisible(window) && t.takes(window)) {
                                t.found = window;
                                return FALSE;
                            }
                            return TRUE;
                        },
                        context);
                    return s.found ? FALSE : TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            return search.found;
        });
    }
    static std::function<bool(HWND)> WithId(UINT id)
    {
        return [id](HWND window) { return static_cast<UINT>(GetDlgCtrlID(window)) == id; };
    }
    // The shown dialog that takes input and holds a control of this id (one of the window's own dialogs),
    // or null.
    HWND DialogWith(UINT controlId)
    {
        const HWND control = FindShown([controlId](HWND window) {
            return static_cast<UINT>(GetDlgCtrlID(window)) == controlId && IsWindowEnabled(GetParent(window));
        });
        return control ? GetParent(control) : nullptr;
    }
    // Waits for such a dialog and cancels it with Esc.
    bool CancelDialog()
    {
        HWND dialog = nullptr;
        if (!WaitFor([&] { return (dialog = DialogShowing()) != nullptr; })) {
            ADD_FAILURE() << "no dialog over the window";
            return false;
        }
        Sleep(300);
        SetForegroundWindow(dialog);
        Press(VK_ESCAPE);
        if (WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 3000))
            return true;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    }
    // True when no message box shows for a little while.
    bool NoMessageBox(DWORD ms = 400)
    {
        return !WaitFor([&] { return MessageBoxShowing() != nullptr; }, ms);
    }
    bool WindowClosed(DWORD timeoutMs = kDeadlineMs)
    {
        return WaitFor([&] { return Main() == nullptr; }, timeoutMs);
    }

    std::wstring lastMessage;

private:
    // The pointer is put in place and its move reported relative to there: the screen the program sees may
    // be sized otherwise than the display, which would skew an absolute move.
    // On a loaded machine the display's report of an earlier move can come in after this one: the pointer is
    // put again until the system has it where it was put.
    static void PointAt(POINT screen)
    {
        const auto put = [&] {
            SetCursorPos(screen.x, screen.y);
            INPUT move{};
            move.type = INPUT_MOUSE;
            move.mi.dwFlags = MOUSEEVENTF_MOVE;
            SendInput(1, &move, sizeof(move));
        };
        put();
        UntilDeadline(
            [&] {
                POINT now{};
                return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
            },
            [&] {
                Sleep(10);
                put();
            },
            kPointerDeadlineMs);
    }

    // A failed script leaves nothing running: the window is closed and every question answered No.
    void CloseIfOpen()
    {
        const ULONGLONG deadline = GetTickCount64() + kDeadlineMs;
        while (Main() && GetTickCount64() < deadline) {
            if (const HWND box = MessageBoxShowing()) {
                const HWND no = GetDlgItem(box, kSecondButton);
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(no ? kSecondButton : IDCANCEL, BN_CLICKED), 0);
            } else if (IsWindowEnabled(Main())) {
                PostMessageW(Main(), WM_COMMAND, MAKEWPARAM(kFrameClose, BN_CLICKED), 0);
            }
            Sleep(200);
        }
    }

    const DWORD m_uiThread;
    CUiCalls m_calls;
    HANDLE m_scriptEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread m_thread;
};

} // namespace OrvanTests
