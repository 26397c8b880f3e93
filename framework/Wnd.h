// A window as an object.
//
// Attaching: an object is bound to its window before the window's first message. Creation (CreateEx, and
// the dialogs' creation) runs under a thread hook that binds the object to the new window and subclasses it
// at once, before WM_NCCREATE; Subclass binds an existing window. The binding ends after the last
// message, WM_NCDESTROY, when the object lets go of the handle. Attach only records a borrowed window
// (a host's parent, say): it is found through FromHandle but neither subclassed nor destroyed.
//
// Threads: the map from handles to objects is per thread. FromHandle finds only the objects whose windows
// belong to the calling thread; an object is used on that thread only. The destructor destroys a window that
// the object created or subclassed (it must run on that thread), and detaches a borrowed one. Since it runs
// in the base part, a class that must handle its own WM_DESTROY destroys the window in its own destructor.
//
// Messages: WindowProc is an ordinary switch that calls the virtual handlers below. A handler that does not
// take a message calls Default(), which gives the message being handled to the window's previous procedure;
// every base handler does just that. Commands, notifications, owner-draw, measure, colour and scroll messages
// are first offered to the object of the control that sent them, found by its window handle (OnChildNotify),
// since control ids repeat across a window's children. No exception leaves a window procedure.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

class CWnd
{
public:
    CWnd() noexcept = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND Handle() const noexcept { return m_hwnd; }
    operator HWND() const noexcept { return m_hwnd; }

    // The calling thread's object for the window, or null.
    static CWnd* FromHandle(HWND window) noexcept;

    // Creates a window of the class (the layer's own plain class when null) and binds this object to it
    // before its first message. For a child, id is its control id. False when the window could not be created
    // or refused its creation.
    bool CreateEx(DWORD exStyle, LPCWSTR className, const std::wstring& text, DWORD style, const RECT& rect,
                  HWND parent, UINT id = 0);

    // Binds an existing window of this thread: its messages come here from now on.
    bool Subclass(HWND window);

    // Records a borrowed window; it is not subclassed and not destroyed by this object.
    bool Attach(HWND window);

    // Lets go of the window without destroying it (a subclassed window gets its previous procedure back).
    HWND Detach() noexcept;

    bool DestroyWindow() noexcept;

    std::wstring Text() const;
    void SetText(const std::wstring& text) const;
    RECT ClientRect() const noexcept;
    UINT ControlId() const noexcept;

    // Tooltips by hit test: while enabled, mouse messages over this window (and over child windows without
    // tooltips of their own) ask OnToolHitTest for the tool under the pointer, and the thread's tooltip shows it;
    // its text comes by TTN_NEEDTEXTW to the tool's window unless the hit test gives one.
    void EnableToolTips(bool enable = true) noexcept { m_toolTips = enable; }
    bool ToolTipsEnabled() const noexcept { return m_toolTips; }

    // Fills info (hwnd, uId, rect, uFlags, lpszText) for the tool at the point, given in this window's client
    // coordinates, and returns its hit id, or -1 for none. The base answers the whole window as one tool
    // (TTF_IDISHWND) with its text by callback.
    virtual INT_PTR OnToolHitTest(POINT point, TOOLINFOW& info) const;

    // Called by the layer's message loops for each message whose target is this window or one of its
    // descendants, from the target up to its top-level window, before it is translated and dispatched.
    // True consumes it.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Passes the message being handled to the window's previous procedure; only inside a handler.
    LRESULT Default();

    // The window has just been bound by creation or by Subclass; its handle is valid.
    virtual void PreSubclassWindow() {}

    // A message reflected from the parent: a command, notification, owner-draw, measure, colour or scroll
    // message that this control sent. True when handled; result is then the parent's answer.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    virtual int OnCreate(CREATESTRUCTW& create);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(HDC dc);
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnShowWindow(bool show, UINT status);
    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    virtual void OnMouseMove(UINT keys, POINT point);
    virtual void OnMouseLeave();
    virtual bool OnMouseWheel(UINT keys, short delta, POINT screenPoint);
    virtual void OnLButtonDown(UINT keys, POINT point);
    virtual void OnLButtonUp(UINT keys, POINT point);
    virtual void OnLButtonDblClk(UINT keys, POINT point);
    virtual void OnContextMenu(HWND window, POINT screenPoint);
    virtual LRESULT OnNcHitTest(POINT screenPoint);
    // WM_COMMAND that no child took. True when handled.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY that no child took. True when handled; result is then the answer.
    virtual bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result);
    // WM_CTLCOLOR* that the control did not take.
    virtual HBRUSH OnCtlColor(HDC dc, HWND control, UINT message);
    virtual void OnHScroll(UINT code, int position, HWND scrollBar);
    virtual void OnVScroll(UINT code, int position, HWND scrollBar);

private:
    struct CurrentMessage
    {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    friend class CCreationScope;

    static LRESULT CALLBACK StandardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool Bind(HWND window, bool subclass);
    void Unbind() noexcept;
    // Offers a reflectable message to the control that sent it; true when that control handled it.
    bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    CWnd* MeasuredControl(const MEASUREITEMSTRUCT& measure) const noexcept;

    HWND m_hwnd = nullptr;
    WNDPROC m_previousProc = nullptr;
    bool m_borrowed = false;
    bool m_toolTips = false;
    CurrentMessage m_current;
};
