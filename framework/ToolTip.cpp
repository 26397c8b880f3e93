/*
 * Wraps the system's tooltip control for windows that add their own tools, and runs one tooltip
 * per thread for windows that answer hit tests. In the second way a mouse message climbs from its
 * target to the first window object with tooltips enabled, whose hit test names a tool.
 * CThreadWindows records the owner and hit id of the tool now in the control, so that it is
 * exchanged only when one of them changes. The message is then relayed to the control, which does
 * the timing and showing itself.
 */
#include "framework/ToolTip.h"

#include "framework/ThreadWindows.h"

namespace {

// The size of the structure that every version of the tooltip control accepts.
const UINT kToolInfoSize = TTTOOLINFOW_V2_SIZE;

// With TTF_IDISHWND the control reads uId as a window handle and needs no rectangle. It finds a
// tool by hwnd and uId together, so adding and removing must build the same pair.
TOOLINFOW WindowTool(HWND owner, HWND tool)
{
    TOOLINFOW info{};
    info.cbSize = kToolInfoSize;
    info.uFlags = TTF_IDISHWND;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

// GetAncestor gives null for a handle that is no window; the handle itself is then used.
HWND TopLevelOf(HWND window) noexcept
{
    const HWND root = GetAncestor(window, GA_ROOT);
    return root ? root : window;
}

bool IsMouseMessage(UINT message) noexcept
{
    // Client and non-client mouse messages lie in two separate ranges. WM_MOUSELEAVE is in
    // neither, so it does not reach the hit test.
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The hit-test tooltip of this thread, made for the top-level window that owns it.
HWND HitTestToolTip(CThreadWindows& state, HWND topLevel)
{
    // The control is tied to the owner it was created with, so a pointer that moves to another
    // top-level window gets a new one.
    if (state.toolTip && IsWindow(state.toolTip) && GetWindow(state.toolTip, GW_OWNER) == topLevel)
        return state.toolTip;
    if (state.toolTip && IsWindow(state.toolTip))
        DestroyWindow(state.toolTip);
    // The new control starts without tools, so the record of the current tool is emptied with the
    // old control.
    state.toolOwner = nullptr;
    state.toolHit = -1;
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    state.toolTip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, topLevel, nullptr, nullptr, nullptr);
    return state.toolTip;
}

void DropCurrentTool(CThreadWindows& state)
{
    if (state.toolOwner && state.toolTip && IsWindow(state.toolTip)) {
        // The control is asked for its tool, because the record holds the hit id and not the uId
        // it was added with. A tool is added after the previous one is dropped, so index 0 is the
        // one to delete.
        TOOLINFOW info{};
        info.cbSize = kToolInfoSize;
        if (SendMessageW(state.toolTip, TTM_GETTOOLCOUNT, 0, 0) > 0 &&
            SendMessageW(state.toolTip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info)))
            SendMessageW(state.toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        SendMessageW(state.toolTip, TTM_POP, 0, 0);
    }
    state.toolOwner = nullptr;
    state.toolHit = -1;
}

} // namespace

bool CToolTip::Create(HWND owner, DWORD style)
{
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    const RECT none{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    return CreateEx(0, TOOLTIPS_CLASSW, {}, WS_POPUP | TTS_ALWAYSTIP | style, none, TopLevelOf(owner));
}

bool CToolTip::AddTool(HWND tool, const std::wstring& text)
{
    // A child is registered under its parent, which then receives the tool's notifications; a
    // window without a parent stands for itself.
    TOOLINFOW info = WindowTool(GetParent(tool) ? GetParent(tool) : tool, tool);
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    return SendMessageW(*this, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

bool CToolTip::AddTool(HWND window, UINT_PTR id, const RECT& rect, const std::wstring& text)
{
    TOOLINFOW info{};
    info.cbSize = kToolInfoSize;
    info.hwnd = window;
    info.uId = id;
    info.rect = rect;
    // The cast is there because TOOLINFOW uses one non-const field both for passing text in and
    // for getting it back.
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    return SendMessageW(*this, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void CToolTip::RemoveTool(HWND tool)
{
    TOOLINFOW info = WindowTool(GetParent(tool) ? GetParent(tool) : tool, tool);
    SendMessageW(*this, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTip::SetMaxTipWidth(int width)
{
    SendMessageW(*this, TTM_SETMAXTIPWIDTH, 0, width);
}

void CToolTip::Activate(bool active)
{
    SendMessageW(*this, TTM_ACTIVATE, active ? TRUE : FALSE, 0);
}

void CToolTip::RelayEvent(const MSG& message)
{
    // TTM_RELAYEVENT takes a pointer to a non-const message, so a copy is passed.
    MSG copy = message;
    SendMessageW(*this, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

namespace Framework {

void FilterToolTipMessage(const MSG& message)
{
    if (!IsMouseMessage(message.message))
        return;
    CThreadWindows* state = CThreadWindows::Current();
    if (!state)
        return;

    CWnd* owner = nullptr;
    for (HWND window = message.hwnd; window && !owner;) {
        // A window without an object, or with tooltips not enabled, does not end the search: its
        // parent may answer for it.
        if (CWnd* object = CWnd::FromHandle(window); object && object->ToolTipsEnabled())
            owner = object;
        window = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
    }
    if (!owner) {
        DropCurrentTool(*state);
        return;
    }

    POINT point = message.pt;
    ScreenToClient(*owner, &point);
    TOOLINFOW info{};
    info.cbSize = kToolInfoSize;
    const INT_PTR hit = owner->OnToolHitTest(point, info);
    if (hit < 0) {
        DropCurrentTool(*state);
        return;
    }
    const HWND tip = HitTestToolTip(*state, TopLevelOf(*owner));
    if (!tip)
        return;
    // While owner and hit id stay the same the tool is left alone, since dropping it would also
    // pop a tip that is showing.
    if (state->toolOwner != owner->Handle() || state->toolHit != hit) {
        DropCurrentTool(*state);
        // The hit test could fill the whole structure, so its size is set once more.
        info.cbSize = kToolInfoSize;
        if (!info.hwnd)
            info.hwnd = *owner;
        if (!info.lpszText)
            info.lpszText = LPSTR_TEXTCALLBACKW;
        // If the tool is refused the record stays empty, and the next mouse message tries again.
        if (!SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)))
            return;
        state->toolOwner = *owner;
        state->toolHit = hit;
    }

    // The tooltip matches the message against its tool: it must come from the tool's window, with the
    // point in that window's client coordinates.
    MSG relayed = message;
    relayed.hwnd = (info.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info.uId) : info.hwnd;
    // Non-client messages carry screen coordinates and keep them; for the others the point is
    // worked out anew, as the tool's window may not be the one that got the message.
    if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        POINT inTool = message.pt;
        ScreenToClient(relayed.hwnd, &inTool);
        relayed.lParam = MAKELPARAM(inTool.x, inTool.y);
    }
    SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

} // namespace Framework
