// Objects over the system's own controls: each creates its control in code (never from a template) and is
// bound to it by subclassing, so a derived class sees every message of the control and gets its reflected
// notifications through OnChildNotify. The control keeps its own keyboard and mouse behaviour and its own
// notifications to the parent. Only what the user interface calls is wrapped; the rest is SendMessageW.
#pragma once

#include "framework/Wnd.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

// What every control shares: its creation as a child window of its class with its control id, and the
// owner-draw messages that its parent reflects back to it.
class CControl : public CWnd
{
protected:
    explicit CControl(LPCWSTR className) noexcept : m_className(className) {}

public:
    // style adds to WS_CHILD; rect is in the parent's client coordinates.
    bool Create(HWND parent, UINT id, DWORD style, const RECT& rect, const std::wstring& text = {}, DWORD exStyle = 0);

protected:
    // An owner-drawn control draws and measures its items itself; true when it did.
    virtual bool DrawItem(DRAWITEMSTRUCT&) { return false; }
    virtual bool MeasureItem(MEASUREITEMSTRUCT&) { return false; }

    // Sends WM_DRAWITEM and WM_MEASUREITEM to DrawItem and MeasureItem. A control that takes other reflected
    // messages calls this for the rest.
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    LPCWSTR m_className;
};

class CButton : public CControl
{
public:
    CButton() noexcept : CControl(WC_BUTTONW) {}
    int GetCheck() const noexcept { return static_cast<int>(SendMessageW(Handle(), BM_GETCHECK, 0, 0)); }
};

class CEdit : public CControl
{
public:
    CEdit() noexcept : CControl(WC_EDITW) {}
    void SetLimitText(UINT characters) const noexcept { SendMessageW(Handle(), EM_LIMITTEXT, characters, 0); }
};

class CStatic : public CControl
{
public:
    CStatic() noexcept : CControl(WC_STATICW) {}
};

class CComboBox : public CControl
{
public:
    CComboBox() noexcept : CControl(WC_COMBOBOXW) {}
    // The index of the new item, or a negative value (CB_ERR, CB_ERRSPACE).
    int AddString(const std::wstring& text) const noexcept;
    int GetCount() const noexcept { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }
    int GetCurSel() const noexcept { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
    void SetCurSel(int index) const noexcept { SendMessageW(Handle(), CB_SETCURSEL, index, 0); }
    void ResetContent() const noexcept { SendMessageW(Handle(), CB_RESETCONTENT, 0, 0); }
    std::wstring ItemText(int index) const;
};

class CListBox : public CControl
{
public:
    CListBox() noexcept : CControl(WC_LISTBOXW) {}
    int AddString(const std::wstring& text) const noexcept;
    int GetCount() const noexcept { return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }
    int GetCurSel() const noexcept { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
    void SetCurSel(int index) const noexcept { SendMessageW(Handle(), LB_SETCURSEL, index, 0); }
    void ResetContent() const noexcept { SendMessageW(Handle(), LB_RESETCONTENT, 0, 0); }
    RECT ItemRect(int index) const noexcept;
    // The item under a point of the client area, or -1 when the point lies below the last item or outside.
    int ItemFromPoint(POINT point) const noexcept;
};

// The position that a WM_HSCROLL or WM_VSCROLL code asks for, from current, on a bar with the range, page
// and track position of info: a line is one unit, a page is info.nPage, and the answer stays between nMin
// and the last position that still fills a page. Nothing for a code that moves nothing (SB_ENDSCROLL).
std::optional<int> ScrollPositionFor(const SCROLLINFO& info, UINT code, int current) noexcept;

class CScrollBar : public CControl
{
public:
    CScrollBar() noexcept : CControl(WC_SCROLLBARW) {}
    void SetScrollInfo(const SCROLLINFO& info, bool redraw = true) const noexcept;
    int GetScrollPos() const noexcept { return ::GetScrollPos(Handle(), SB_CTL); }
    // Answers a scroll code from the bar's own range and track position: moves the bar's thumb and returns
    // the new position, or nothing when the code moves nothing.
    std::optional<int> Scroll(UINT code, int current) const noexcept;
};

// A slider (trackbar).
class CTrackBar : public CControl
{
public:
    CTrackBar() noexcept : CControl(TRACKBAR_CLASSW) {}
    void SetRange(int minimum, int maximum, bool redraw = true) const noexcept;
    int GetPos() const noexcept { return static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0)); }
    void SetPos(int position, bool redraw = true) const noexcept;
};

// A spin button (up-down control).
class CUpDown : public CControl
{
public:
    CUpDown() noexcept : CControl(UPDOWN_CLASSW) {}
    void SetRange(int minimum, int maximum) const noexcept;
    int GetPos() const noexcept;
    void SetPos(int position) const noexcept { SendMessageW(Handle(), UDM_SETPOS32, 0, position); }
};

class CProgressBar : public CControl
{
public:
    CProgressBar() noexcept : CControl(PROGRESS_CLASSW) {}
    void SetPos(int position) const noexcept { SendMessageW(Handle(), PBM_SETPOS, position, 0); }
    void SetBarColor(COLORREF colour) const noexcept { SendMessageW(Handle(), PBM_SETBARCOLOR, 0, colour); }
};
