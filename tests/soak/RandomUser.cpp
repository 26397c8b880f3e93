/*
 * Plays a random user against a window of the thread that created the object: one step sends one
 * event, and a separate check tells whether the window still answers and can be used. A step looks
 * first at what is in the way (a minimised window, a system dialog, a message box, a menu) and
 * otherwise rolls for a click, drag, key or wheel turn. Real input is held back while a system
 * dialog is open or another program's window lies under the pointer. The text of the last event is
 * kept for reports, and closing declines whatever still asks.
 */
#include "RandomUser.h"

#include "ThreadStack.h"
#include "UiWait.h"

#include <algorithm>
#include <iterator>

namespace Soak {

namespace {

// Keys a user presses on the window: moving, answering, editing, and a few that do nothing.
constexpr WORD kKeys[] = {VK_TAB,    VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_RIGHT, VK_UP,  VK_DOWN,
                          VK_DELETE, VK_HOME,   VK_END,    VK_PRIOR, VK_NEXT, VK_BACK,  VK_F1,  VK_ADD,
                          '1',       '5',       'A',       'S',      'Z',     VK_F4,    VK_APPS};
// Time for the input to reach the window before the next event; the health check waits on conditions.
constexpr DWORD kInputPaceMs = 25;
// Looked for as a part of a box's text, to tell the question about unsaved pages from other boxes.
constexpr wchar_t kAskSaveScan[] = L"save the scan";
// Appended to the last event's text, so a caller has to set that text before it sends input.
constexpr wchar_t kHeldBack[] = L", held back: a system dialog had opened";

std::wstring TextOf(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A control can be visible and enabled yet have no area to hit, so it must also measure more than
// 2 pixels each way.
bool Usable(HWND window)
{
    RECT rect{};
    return IsWindowVisible(window) && IsWindowEnabled(window) && GetWindowRect(window, &rect) &&
           rect.right - rect.left > 2 && rect.bottom - rect.top > 2;
}

// Button and wheel events carry no position and act where the pointer stands, so MoveTo comes
// first.
void Mouse(DWORD flags, DWORD data = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof(input));
}

// The pointer is put in place and a move is reported from there: the screen the program sees may be sized
// otherwise than the display, which would skew an absolute move.
void MoveTo(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    Mouse(MOUSEEVENTF_MOVE);
}

} // namespace

// Must be constructed on the thread that owns the windows: its id is taken here and later limits
// both the window search and the input check.
CRandomUser::CRandomUser(std::mt19937& random) : m_random(random), m_uiThread(GetCurrentThreadId()) {}

bool CRandomUser::FindMain()
{
    // The main window is known by holding both of these controls, not by its title or class.
    constexpr int kScan = 1012;
    constexpr int kBack = 1005;
    return OrvanTests::WaitUntil(
        [&] {
            for (HWND window : ThreadWindows(true))
                if (GetDlgItem(window, kScan) && GetDlgItem(window, kBack))
                    m_main = window;
            return m_main != nullptr;
        },
        kHealthDeadlineMs);
}

// Lists the thread's top-level windows, without tooltips, which would otherwise count as something
// the user could work in.
std::vector<HWND> CRandomUser::ThreadWindows(bool visibleOnly) const
{
    struct Found
    {
        bool visibleOnly;
        std::vector<HWND> windows;
    } found{visibleOnly, {}};
    // The callback captures nothing, so the result travels through the LPARAM. The enumeration
    // ends before this call returns, which keeps the pointer to the local valid.
    EnumThreadWindows(
        m_uiThread,
        [](HWND window, LPARAM context) -> BOOL {
            auto& f = *reinterpret_cast<Found*>(context);
            if ((!f.visibleOnly || IsWindowVisible(window)) && ClassOf(window) != L"tooltips_class32")
                f.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

// A box is recognised by its message text control. A disabled one is passed over, since something
// else is in front of it.
HWND CRandomUser::MessageBox() const
{
    for (HWND window : ThreadWindows(true))
        if (IsWindowEnabled(window) && GetDlgItem(window, kMessageText))
            return window;
    return nullptr;
}

// The system's dialogs (Save As, the folder browser) are the dialogs that come from neither the library nor
// the program.
bool CRandomUser::IsSystemDialog(HWND window)
{
    // The class #32770 is shared by standard dialogs of any origin, so the module that created the
    // window decides.
    const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return ClassOf(window) == L"#32770" && module != GetModuleHandleW(L"OrvanScanUI.dll") &&
           module != GetModuleHandleW(nullptr);
}

HWND CRandomUser::SystemDialog() const
{
    for (HWND window : ThreadWindows(true))
        if (IsWindowEnabled(window) && IsSystemDialog(window))
            return window;
    return nullptr;
}

// Asked just before input is sent. An open system dialog stops everything, wherever the pointer
// is; a null point means keyboard input, for which no place is checked.
bool CRandomUser::InputReachesOurs(const POINT* screen) const
{
    if (SystemDialog())
        return false;
    if (!screen)
        return true;
    // The window under the point may be a nested control, so its root is what gets compared with
    // the thread and the system dialogs.
    const HWND under = WindowFromPoint(*screen);
    const HWND root = under ? GetAncestor(under, GA_ROOT) : nullptr;
    return root && GetWindowThreadProcessId(root, nullptr) == m_uiThread && !IsSystemDialog(root);
}

// #32768 is the system's class for popup menus, which are top-level windows and so turn up in the
// thread's list.
HWND CRandomUser::Menu() const
{
    for (HWND window : ThreadWindows(true))
        if (ClassOf(window) == L"#32768")
            return window;
    return nullptr;
}

// As the taskbar does, whatever the window's state: a window that a modal dialog has disabled may not act
// on a posted restore command.
void CRandomUser::Restore() const
{
    ShowWindowAsync(m_main, SW_RESTORE);
}

// The classes of the thread's windows that show, for a failure's report.
std::wstring CRandomUser::ShownWindows() const
{
    std::wstring shown;
    for (HWND window : ThreadWindows(true))
        if (window != m_main)
            shown += (shown.empty() ? L"" : L" ") + ClassOf(window) + (IsWindowEnabled(window) ? L"" : L"(disabled)");
    return shown.empty() ? L"nothing else shows" : L"also shown: " + shown;
}

bool CRandomUser::MainAlive() const
{
    return IsWindow(m_main) != FALSE;
}

// The window the user works in: the enabled one in front, else the main window.
HWND CRandomUser::Target() const
{
    // The foreground window may belong to another program, so it counts only if it is in this
    // thread's list.
    const HWND foreground = GetForegroundWindow();
    const auto windows = ThreadWindows(true);
    if (std::find(windows.begin(), windows.end(), foreground) != windows.end() && Usable(foreground))
        return foreground;
    for (HWND window : windows)
        if (window != m_main && Usable(window))
            return window;
    return m_main;
}

POINT CRandomUser::RandomPointIn(const RECT& rect)
{
    // Kept at 1 or more, so an empty rectangle still gives Below a valid range and yields its top
    // left corner.
    const int width = std::max(1L, rect.right - rect.left);
    const int height = std::max(1L, rect.bottom - rect.top);
    return {rect.left + Below(width), rect.top + Below(height)};
}

void CRandomUser::ClickAt(POINT screen, bool right)
{
    MoveTo(screen);
    Sleep(kInputPaceMs);
    // Checked after the pause rather than before the move, because an earlier event may have
    // opened a dialog in the meantime.
    if (!InputReachesOurs(&screen)) {
        m_lastEvent += kHeldBack;
        return;
    }
    Mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    Mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    Sleep(kInputPaceMs);
}

void CRandomUser::DragBetween(POINT from, POINT to)
{
    constexpr int kSteps = 5;
    MoveTo(from);
    Sleep(kInputPaceMs);
    if (!InputReachesOurs(&from)) {
        m_lastEvent += kHeldBack;
        return;
    }
    Mouse(MOUSEEVENTF_LEFTDOWN);
    for (int i = 1; i <= kSteps; ++i) {
        Sleep(kInputPaceMs);
        // Multiplying before dividing keeps the integer steps even and ends exactly on the target:
        // from 100 to 200 the stops are 120, 140, 160, 180 and 200.
        MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    }
    Sleep(kInputPaceMs);
    Mouse(MOUSEEVENTF_LEFTUP);
    Sleep(kInputPaceMs);
}

void CRandomUser::PressKey(WORD key, bool withCtrl)
{
    if (!InputReachesOurs(nullptr)) {
        m_lastEvent += kHeldBack;
        return;
    }
    // Sent as one batch, so no other input can come between the presses and releases. Ctrl goes
    // down first and up last, and is not left held for the next event.
    std::vector<INPUT> inputs;
    auto add = [&](WORD k, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = k;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(k, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (withCtrl)
        add(VK_CONTROL, false);
    add(key, false);
    add(key, true);
    if (withCtrl)
        add(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(kInputPaceMs);
}

void CRandomUser::Wheel(POINT screen, int notches)
{
    MoveTo(screen);
    if (!InputReachesOurs(&screen)) {
        m_lastEvent += kHeldBack;
        return;
    }
    // The unsigned product wraps to the right negative amount: -1 notch gives 0xFFFFFF88, which
    // reads as -120.
    Mouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches) * WHEEL_DELTA);
    Sleep(kInputPaceMs);
}

// Presses a random button with the mouse or, when declining, posts the command of the most
// negative answer the box offers. Posting does not depend on the pointer or on what covers the
// box.
void CRandomUser::AnswerBox(HWND box, bool decline)
{
    std::vector<HWND> buttons;
    // Walks the direct children and leaves out the message and other static text, which cannot
    // answer.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Usable(child) && GetDlgCtrlID(child) != static_cast<int>(kMessageText) && ClassOf(child) != L"Static")
            buttons.push_back(child);
    // With nothing to press, a random pick would have an empty range; Cancel is posted instead.
    if (buttons.empty()) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    HWND button = buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
    if (decline) {
        // No, else the frame's close button, else Cancel. A box may have none of them (the multipick
        // recovery has OK alone, and Esc): then the command Cancel goes to it.
        button = nullptr;
        // The first usable candidate wins, because later ones are skipped once a button is set.
        for (const UINT id : {kSecondButton, kFrameClose, static_cast<UINT>(IDCANCEL)})
            if (const HWND candidate = GetDlgItem(box, static_cast<int>(id)); !button && candidate && Usable(candidate))
                button = candidate;
    }
    // Counts a refusal to save whether it was picked at random or on purpose. The text is read
    // now, while the box still exists.
    const bool asksToSave = TextOf(GetDlgItem(box, kMessageText)).find(kAskSaveScan) != std::wstring::npos;
    if (asksToSave && button && GetDlgCtrlID(button) == static_cast<int>(kSecondButton))
        ++m_declines;
    // Set before the click, since ClickAt may append its held-back note to it.
    m_lastEvent = L"answered \"" + TextOf(GetDlgItem(box, kMessageText)) + L"\" with \"" +
                  (button ? TextOf(button) : L"Cancel") + L"\"";
    if (decline) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button ? GetDlgCtrlID(button) : IDCANCEL, BN_CLICKED), 0);
        return;
    }
    RECT rect{};
    GetWindowRect(button, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    // The box goes, or it stays for another answer at the next event.
    OrvanTests::WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 2000);
}

// Sends one event and returns false only when the main window is gone. The order of the cases
// matters: whatever blocks the window is dealt with before any input is rolled.
bool CRandomUser::Step()
{
    if (!MainAlive())
        return false;
    if (IsIconic(m_main)) {
        m_lastEvent = L"restored the minimised window";
        Restore();
        return true;
    }
    // Comes before the box and the menu because ClickAt and PressKey hold everything back while
    // such a dialog is open. It is cancelled by a posted command, not by input.
    if (const HWND dialog = SystemDialog()) {
        m_lastEvent = L"cancelled the system dialog \"" + TextOf(dialog) + L"\"";
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        OrvanTests::WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 3000);
        return true;
    }
    if (const HWND box = MessageBox()) {
        AnswerBox(box, false);
        return true;
    }
    if (const HWND menu = Menu()) {
        RECT rect{};
        GetWindowRect(menu, &rect);
        // One time in three the menu is dismissed; otherwise a point in it is clicked, which may
        // choose an item.
        if (Below(3) == 0) {
            m_lastEvent = L"pressed Esc in a menu";
            PressKey(VK_ESCAPE);
        } else {
            m_lastEvent = L"clicked in a menu";
            ClickAt(RandomPointIn(rect));
        }
        return true;
    }
    const HWND target = Target();
    RECT rect{};
    GetWindowRect(target, &rect);
    // Keys go to the foreground window, so the target is brought there before the roll.
    if (GetForegroundWindow() != target)
        SetForegroundWindow(target);
    // The bounds add up, so the shares are 45 control clicks, 15 clicks anywhere, 15 drags, 20
    // keys and 5 wheel turns in a hundred.
    const int roll = Below(100);
    if (roll < 45) {
        // A control of the window, most often; its children too (panels hold their own controls).
        std::vector<HWND> controls;
        EnumChildWindows(
            target,
            [](HWND child, LPARAM context) -> BOOL {
                if (Usable(child))
                    reinterpret_cast<std::vector<HWND>*>(context)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&controls));
        // A window without usable children is clicked itself, which also avoids a pick from an
        // empty list.
        HWND control =
            controls.empty() ? target : controls[static_cast<std::size_t>(Below(static_cast<int>(controls.size())))];
        RECT area{};
        GetWindowRect(control, &area);
        m_lastEvent = L"clicked control " + std::to_wstring(GetDlgCtrlID(control)) + L" (" + ClassOf(control) + L")";
        ClickAt(RandomPointIn(area), Below(10) == 0);
    } else if (roll < 60) {
        m_lastEvent = L"clicked in the window";
        ClickAt(RandomPointIn(rect), Below(8) == 0);
    } else if (roll < 75) {
        m_lastEvent = L"dragged in the window";
        DragBetween(RandomPointIn(rect), RandomPointIn(rect));
    } else if (roll < 95) {
        const WORD key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
        const bool ctrl = Below(6) == 0;
        m_lastEvent = L"pressed key " + std::to_wstring(key) + (ctrl ? L" with Ctrl" : L"");
        PressKey(key, ctrl);
    } else {
        m_lastEvent = L"turned the wheel";
        Wheel(RandomPointIn(rect), Below(2) ? 1 : -1);
    }
    return true;
}

// The window's thread keeps its focus below the window on a control that is hidden or disabled, itself or
// through a parent: keys typed there reach nothing the user sees. Empty when it does not; else the focus's
// line of windows up to the main window, for the report.
std::wstring CRandomUser::StrandedFocus() const
{
    // The focus is asked of the window's own thread, as GetFocus would report the calling
    // thread's. Focus on the main window itself passes, because IsChild is false for it.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(m_main, nullptr), &info) || !info.hwndFocus ||
        !IsWindowVisible(m_main) || !IsWindowEnabled(m_main) || !IsChild(m_main, info.hwndFocus))
        return {};
    bool stranded = false;
    std::wstring line;
    for (HWND at = info.hwndFocus; at && at != m_main; at = GetParent(at)) {
        // Reads the window's own style bit. IsWindowVisible is also false when a parent is hidden,
        // which would mark the whole line instead of the part at fault.
        const bool hidden = !(GetWindowLongW(at, GWL_STYLE) & WS_VISIBLE);
        const bool disabled = !IsWindowEnabled(at);
        stranded = stranded || hidden || disabled;
        line += (line.empty() ? L"" : L" in ") + ClassOf(at) + L" " + std::to_wstring(GetDlgCtrlID(at)) +
                (hidden ? L" (hidden)" : L"") + (disabled ? L" (disabled)" : L"");
    }
    return stranded ? line : std::wstring();
}

// Returns an empty text when the window is well or already gone, else the problem in words. It
// first asks whether the thread answers at all, then whether the user could get on.
std::wstring CRandomUser::Health()
{
    if (!MainAlive())
        return {};
    DWORD_PTR answer = 0;
    // WM_NULL does nothing in the window, so a reply shows just that its thread handles messages.
    if (!SendMessageTimeoutW(m_main, WM_NULL, 0, 0, SMTO_NORMAL, kHealthDeadlineMs, &answer) && MainAlive() &&
        GetLastError() == ERROR_TIMEOUT) {
        // Taken at once, while the thread still stands where it hangs.
        const std::string stack = OrvanTests::StackOf(GetWindowThreadProcessId(m_main, nullptr));
        return L"the window does not answer (hung); its thread stands at:\n" + std::wstring(stack.begin(), stack.end());
    }
    std::wstring problem;
    // States such as a dialog opening or closing can look broken for a moment, so a problem counts
    // only if it lasts to the deadline. The last one seen is reported.
    const bool recovered = OrvanTests::WaitUntil(
        [&] {
            if (!MainAlive())
                return true;
            bool otherShown = false;
            bool otherUsable = false;
            for (HWND window : ThreadWindows(true)) {
                if (window == m_main)
                    continue;
                otherShown = true;
                otherUsable = otherUsable || IsWindowEnabled(window);
            }
            // A restore is requested on each pass, and the state is judged again on the next.
            if (IsIconic(m_main)) {
                Restore();
                problem = std::wstring(L"the window stays minimised (") +
                          (IsWindowEnabled(m_main) ? L"enabled" : L"disabled") + L", " + ShownWindows() + L")";
                return false;
            }
            if (!IsWindowVisible(m_main) && !otherShown) {
                problem = L"the window is invisible and nothing else shows";
                return false;
            }
            // A disabled main window is normal under a modal dialog, so it is a problem only when
            // no other shown window is enabled.
            if (IsWindowVisible(m_main) && !IsWindowEnabled(m_main) && !otherUsable) {
                problem = L"the window is disabled and nothing else can be used (locked)";
                return false;
            }
            if (const std::wstring focus = StrandedFocus(); !focus.empty()) {
                problem = L"the keyboard focus sits in a hidden or disabled part of the window: " + focus;
                return false;
            }
            return true;
        },
        kHealthDeadlineMs);
    // The text may still hold a problem that has passed, so it is dropped on recovery.
    return recovered ? std::wstring() : problem;
}

// Clears one obstacle a round until the main window is gone or time runs out. Everything goes by
// posted messages, so this works even where real input would be held back.
bool CRandomUser::Close()
{
    return OrvanTests::UntilDeadline([&] { return !MainAlive(); },
                                     [&] {
                                         if (const HWND box = MessageBox())
                                             AnswerBox(box, true);
                                         else if (const HWND dialog = SystemDialog())
                                             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                                         else if (const HWND menu = Menu())
                                             PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
                                         else if (IsWindowEnabled(m_main) && IsWindowVisible(m_main))
                                             PostMessageW(m_main, WM_COMMAND, MAKEWPARAM(kFrameClose, BN_CLICKED), 0);
                                         else {
                                             // A dialog of the library's own (a rollout, the device list, which
                                             // has no owner and leaves the hidden window enabled): Esc there.
                                             for (HWND window : ThreadWindows(true))
                                                 if (window != m_main && IsWindowEnabled(window))
                                                     PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                                                  0);
                                         }
                                         // Gives the posted message time to act, so the next round
                                         // sees its effect rather than posting the same again.
                                         Sleep(200);
                                     },
                                     kHealthDeadlineMs);
}

} // namespace Soak
