/*
 * Ties a window handle to a C++ object and turns the window's messages into virtual calls.
 * CreateEx opens a creation scope whose hook binds the object while the window is being made;
 * Subclass binds an existing window, and Attach records a handle without taking its messages.
 * StandardProc finds the object in the thread's map, Dispatch remembers the message, and
 * WindowProc offers it first to the child that sent it and then to a handler. The base handlers
 * pass it on to the former procedure through Default, and WM_NCDESTROY ends the binding.
 */
#include "framework/Wnd.h"

#include "framework/CreationScope.h"
#include "framework/ExceptionBoundary.h"
#include "framework/Resources.h"
#include "framework/ThreadWindows.h"

#include <windowsx.h>

#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

constexpr wchar_t kPlainClass[] = L"OrvanFrameworkWindow";

// The layer's own class for windows that are nothing but their object: the object's procedure does all.
void RegisterPlainClass()
{
    // Runs once in the process, even when several threads create windows at the same time. A
    // failed registration is not reported here; CreateWindowExW then fails for want of the class.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        // Binding an object replaces this procedure and keeps it as the former one, so Default
        // ends in DefWindowProcW.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = Framework::ModuleInstance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kPlainClass;
        // A DLL loaded again at the same address finds its class still registered.
        return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    (void)registered;
}

bool SameClass(HWND window, const std::wstring& className)
{
    wchar_t actual[256] = {};
    if (GetClassNameW(window, actual, static_cast<int>(std::size(actual))) == 0)
        return false;
    // Windows does not distinguish case in class names, so a request for "button" must match a
    // window that reports "Button".
    return CompareStringOrdinal(actual, -1, className.c_str(), -1, TRUE) == CSTR_EQUAL;
}

POINT PointOf(LPARAM lParam)
{
    // The coordinates are signed, as a point can lie left of or above the origin: a low word of
    // 0xFFF6 is -10, where LOWORD would give 65526.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The control that sent a reflectable message, by its window handle; null for messages that name none.
HWND SenderOf(UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Zero for a command from a menu or an accelerator, so such a command is not reflected.
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
        // For a menu item this field holds the menu, to which no object is bound, so the lookup
        // that follows finds nothing.
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Null when the scroll bar is the window's own and not a control.
        return reinterpret_cast<HWND>(lParam);
    default:
        return nullptr;
    }
}

} // namespace

// Scopes nest when a window creates others in its own creation. One hook serves them all, and the
// last entry of creating belongs to the innermost creation call.
CCreationScope::CCreationScope(CWnd& object, std::wstring className)
{
    CThreadWindows& state = CThreadWindows::Ensure();
    if (!state.creationHook) {
        state.creationHook.Reset(SetWindowsHookExW(WH_CBT, &CCreationScope::Hook, nullptr, GetCurrentThreadId()));
        if (!state.creationHook)
            throw std::runtime_error("the window creation hook could not be installed");
    }
    state.creating.push_back({&object, std::move(className)});
}

CCreationScope::~CCreationScope()
{
    CThreadWindows* state = CThreadWindows::Current();
    if (!state)
        return;
    // Scopes end in the reverse order of their start, so the last entry is this one's. The hook
    // goes with the outermost scope.
    state->creating.pop_back();
    if (state->creating.empty())
        state->creationHook.Reset();
    // A creation that failed may leave the thread without any object, and then its state is
    // dropped here.
    CThreadWindows::ReleaseIfIdle();
}

LRESULT CALLBACK CCreationScope::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        CThreadWindows* state = CThreadWindows::Current();
        const auto window = reinterpret_cast<HWND>(wParam);
        if (state && !state->creating.empty()) {
            CThreadWindows::Pending& pending = state->creating.back();
            // Other windows may come first (an input-method window, say); only the one asked for is bound.
            if (pending.object && SameClass(window, pending.className)) {
                // Taken out before the binding, so that a further window of the same class made
                // during this call is not bound to the same object. The bound field still names
                // the object for MeasuredControl.
                CWnd* object = std::exchange(pending.object, nullptr);
                pending.bound = object;
                try {
                    // The hook runs before the window receives WM_NCCREATE, so the object sees its
                    // window's creation messages too.
                    object->Bind(window, true);
                } catch (...) {
                    Framework::ReportCurrentException("window creation");
                    return 1; // refuses the window: its creation fails
                }
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// By now the derived part is gone, so messages sent during the destruction reach the handlers of
// CWnd itself. A derived class that needs its own OnDestroy must destroy the window earlier. A
// borrowed window is let go and lives on.
CWnd::~CWnd()
{
    if (!m_hwnd)
        return;
    if (m_borrowed)
        Detach();
    else
        ::DestroyWindow(m_hwnd);
    // A window of another thread cannot be destroyed from here; at least the map must not keep this object.
    if (m_hwnd)
        Detach();
}

// Looks in the calling thread's map alone: a window of another thread gives null even if it has an
// object there.
CWnd* CWnd::FromHandle(HWND window) noexcept
{
    const CThreadWindows* state = CThreadWindows::Current();
    return state && window ? state->Find(window) : nullptr;
}

bool CWnd::CreateEx(DWORD exStyle, LPCWSTR className, const std::wstring& text, DWORD style, const RECT& rect,
                    HWND parent, UINT id)
{
    if (m_hwnd)
        return false;
    if (!className) {
        RegisterPlainClass();
        className = kPlainClass;
    }
    // CreateWindowExW takes a child's control id and another window's menu in the same parameter.
    // For a window without WS_CHILD the id is ignored.
    const auto menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    // Must live until CreateWindowExW has returned, as the hook finds the object through it.
    CCreationScope scope(*this, className);
    const HWND created =
        CreateWindowExW(exStyle, className, text.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent, menuOrId, Framework::ModuleInstance(), nullptr);
    // The hook set m_hwnd during the call. The comparison also catches a window that was made but
    // not bound to this object.
    return created != nullptr && created == m_hwnd;
}

// The window must belong to the calling thread, because StandardProc looks for the object in the
// map of the thread it runs on. An object has one window at a time, and a window one object in
// that map.
bool CWnd::Subclass(HWND window)
{
    if (m_hwnd || !IsWindow(window) || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() ||
        FromHandle(window))
        return false;
    return Bind(window, true);
}

// The window keeps its procedure, so its messages do not come to WindowProc. Its WM_NCDESTROY does
// not clear the handle either, which stays until Detach or the destructor.
bool CWnd::Attach(HWND window)
{
    if (m_hwnd || !IsWindow(window) || FromHandle(window))
        return false;
    return Bind(window, false);
}

HWND CWnd::Detach() noexcept
{
    const HWND window = m_hwnd;
    if (window)
        Unbind();
    return window;
}

bool CWnd::DestroyWindow() noexcept
{
    return m_hwnd && ::DestroyWindow(m_hwnd);
}

std::wstring CWnd::Text() const
{
    // One character more than the length, for the terminator that GetWindowTextW writes. The
    // reported length may exceed the real one, so the string is cut to the count actually copied:
    // for five characters the buffer has six and ends up with five.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(m_hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(m_hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CWnd::SetText(const std::wstring& text) const
{
    SetWindowTextW(m_hwnd, text.c_str());
}

RECT CWnd::ClientRect() const noexcept
{
    RECT rect{};
    GetClientRect(m_hwnd, &rect);
    return rect;
}

UINT CWnd::ControlId() const noexcept
{
    return static_cast<UINT>(GetDlgCtrlID(m_hwnd));
}

// By default the whole window is one tool, whatever the point. The id stays the same while the
// pointer moves inside, so the tool is not exchanged.
INT_PTR CWnd::OnToolHitTest(POINT, TOOLINFOW& info) const
{
    info.hwnd = m_hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(m_hwnd);
    info.uFlags = TTF_IDISHWND;
    info.lpszText = LPSTR_TEXTCALLBACKW;
    return static_cast<INT_PTR>(ControlId());
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

bool CWnd::Bind(HWND window, bool subclass)
{
    // Entered in the map before the procedure is replaced: StandardProc sends the messages of a
    // window it cannot find to DefWindowProcW, past the window's former procedure.
    CThreadWindows::Ensure().Add(window, this);
    m_hwnd = window;
    m_borrowed = !subclass;
    if (subclass) {
        m_previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StandardProc)));
        // For a window in creation this runs inside the hook, before WM_CREATE; for a subclassed
        // one the window is already complete.
        PreSubclassWindow();
    }
    return true;
}

void CWnd::Unbind() noexcept
{
    // The former procedure is put back only while ours is still the current one. If someone
    // subclassed the window later, writing here would cut their procedure out of the chain.
    if (!m_borrowed && m_previousProc &&
        GetWindowLongPtrW(m_hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::StandardProc))
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    // The handle is the key in the map, so the entry goes before m_hwnd is cleared.
    if (CThreadWindows* state = CThreadWindows::Current())
        state->Remove(m_hwnd);
    m_hwnd = nullptr;
    m_previousProc = nullptr;
    m_borrowed = false;
    // Comes last because it may free the thread's state, which the lines above still use.
    CThreadWindows::ReleaseIfIdle();
}

LRESULT CALLBACK CWnd::StandardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = FromHandle(window);
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    // The system calls this procedure, and an exception must not travel through its frames.
    try {
        result = object->Dispatch(message, wParam, lParam);
    } catch (...) {
        Framework::ReportCurrentException("window procedure");
        // A window that failed in its creation is not created.
        result = message == WM_CREATE ? -1 : 0;
    }
    // The last message: the window goes, the object stays.
    if (message == WM_NCDESTROY && object->m_hwnd == window)
        object->Unbind();
    return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages nest: if OnSize sets the window's text, WM_SETTEXT is dispatched before OnSize
    // returns. Without the restoring, a later Default in OnSize would pass on the wrong message.
    // The destructor restores after an exception as well. It writes to the object once the handler
    // is done, so a handler must not delete its own object.
    const CurrentMessage outer = std::exchange(m_current, {message, wParam, lParam});
    struct Restore
    {
        CWnd& object;
        CurrentMessage saved;
        ~Restore() { object.m_current = saved; }
    } restore{*this, outer};
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Passes the message on as it arrived, so changing a handler's arguments before calling the
    // base version has no effect. CallWindowProcW is needed because a former procedure may be a
    // special handle and not a plain function address.
    return CallWindowProcW(m_previousProc ? m_previousProc : DefWindowProcW, m_hwnd, m_current.message,
                           m_current.wParam, m_current.lParam);
}

bool CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const HWND sender = SenderOf(message, lParam);
    // A message that names this window as its own sender is left to the ordinary handlers.
    if (!sender || sender == m_hwnd)
        return false;
    CWnd* child = FromHandle(sender);
    return child && child->OnChildNotify(message, wParam, lParam, result);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT reflected = 0;
    // The sending control is asked first. When it answers, its result is returned and the parent's
    // handler does not run.
    if (ReflectToChild(message, wParam, lParam, reflected))
        return reflected;

    switch (message) {
    case WM_CREATE:
        // A result of -1 makes the creation fail.
        return OnCreate(*reinterpret_cast<CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0, static_cast<UINT>(lParam));
        return 0;
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointOf(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel's point is in screen coordinates, unlike that of the move and button messages,
        // which is in client coordinates. The same holds for WM_CONTEXTMENU and WM_NCHITTEST
        // below.
        return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), PointOf(lParam)) ? 1 : 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), PointOf(lParam));
        return 0;
    case WM_CONTEXTMENU:
        // A context menu asked for by keyboard arrives as the point -1, -1, which a handler has to
        // place itself.
        OnContextMenu(reinterpret_cast<HWND>(wParam), PointOf(lParam));
        return 0;
    case WM_NCHITTEST:
        return OnNcHitTest(PointOf(lParam));
    case WM_COMMAND:
        // A command that no handler takes goes on to the former procedure, which may have its own
        // use for it.
        return OnCommand(wParam, lParam) ? 0 : Default();
    case WM_NOTIFY: {
        LRESULT result = 0;
        return OnNotify(wParam, *reinterpret_cast<NMHDR*>(lParam), result) ? result : Default();
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message));
    case WM_HSCROLL:
        // The position has 16 bits here, so a handler with a range above 32767 has to ask the
        // scroll bar for it.
        OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_MEASUREITEM: {
        LRESULT result = 0;
        // This message carries no window handle, so SenderOf cannot name the control and it is
        // found by its id.
        CWnd* control = MeasuredControl(*reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam));
        if (control && control->OnChildNotify(message, wParam, lParam, result))
            return result;
        return Default();
    }
    default:
        return Default();
    }
}

CWnd* CWnd::MeasuredControl(const MEASUREITEMSTRUCT& measure) const noexcept
{
    if (measure.CtlType == ODT_MENU)
        return nullptr;
    // The structure names only the control id, and ids repeat; an owner-drawn control that measures during
    // its own creation is the one being created.
    if (const CThreadWindows* state = CThreadWindows::Current()) {
        // Searched from the innermost creation outwards. When a dialog creates a list box in its
        // own creation, both have entries; the list box comes first, and its parent and id must
        // match as well.
        for (auto pending = state->creating.rbegin(); pending != state->creating.rend(); ++pending) {
            const CWnd* bound = pending->bound;
            if (bound && bound->m_hwnd && GetParent(bound->m_hwnd) == m_hwnd && bound->ControlId() == measure.CtlID)
                return pending->bound;
        }
    }
    // Outside a creation call the control is already a child, and GetDlgItem gives the first one
    // with this id.
    return FromHandle(GetDlgItem(m_hwnd, static_cast<int>(measure.CtlID)));
}

// False leaves the message to the parent's own handler; result counts only when an override
// returns true.
bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

// This and most handlers below end in Default, so an override that does not call its base version
// keeps the message from the former procedure.
int CWnd::OnCreate(CREATESTRUCTW&)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

// An override must validate the window, with BeginPaint or through this version; otherwise the
// system goes on sending WM_PAINT.
void CWnd::OnPaint()
{
    Default();
}

// True tells the system that the background is done; after false the window stays marked for
// erasing.
bool CWnd::OnEraseBkgnd(HDC)
{
    return Default() != 0;
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnShowWindow(bool, UINT)
{
    Default();
}

void CWnd::OnSetFocus(HWND)
{
    Default();
}

void CWnd::OnKillFocus(HWND)
{
    Default();
}

void CWnd::OnMouseMove(UINT, POINT)
{
    Default();
}

void CWnd::OnMouseLeave()
{
    Default();
}

bool CWnd::OnMouseWheel(UINT, short, POINT)
{
    return Default() != 0;
}

void CWnd::OnLButtonDown(UINT, POINT)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, POINT)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, POINT)
{
    Default();
}

void CWnd::OnContextMenu(HWND, POINT)
{
    Default();
}

LRESULT CWnd::OnNcHitTest(POINT)
{
    return Default();
}

// Does not call Default itself: WindowProc does so on false, and the former procedure would get
// the command twice.
bool CWnd::OnCommand(WPARAM, LPARAM)
{
    return false;
}

bool CWnd::OnNotify(WPARAM, NMHDR&, LRESULT&)
{
    return false;
}

// The control paints with the brush after this has returned, so an override must keep its brush
// alive and remain its owner.
HBRUSH CWnd::OnCtlColor(HDC, HWND, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnHScroll(UINT, int, HWND)
{
    Default();
}

// The window argument is null when the window's own scroll bar moved, and names the control
// otherwise.
void CWnd::OnVScroll(UINT, int, HWND)
{
    Default();
}
