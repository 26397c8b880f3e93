#include "framework/Controls.h"

#include <algorithm>

namespace {

// The common controls' classes (trackbar, up-down, progress, tooltips) exist once they are registered.
void RegisterCommonControls() noexcept
{
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)registered;
}

} // namespace

bool CControl::Create(HWND parent, UINT id, DWORD style, const RECT& rect, const std::wstring& text, DWORD exStyle)
{
    RegisterCommonControls();
    return CreateEx(exStyle, m_className, text, WS_CHILD | style, rect, parent, id);
}

bool CControl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    bool handled = false;
    if (message == WM_DRAWITEM)
        handled = DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    else if (message == WM_MEASUREITEM)
        handled = MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    if (handled)
        result = TRUE;
    return handled;
}

int CComboBox::AddString(const std::wstring& text) const noexcept
{
    return static_cast<int>(SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

std::wstring CComboBox::ItemText(int index) const
{
    const auto length = SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0);
    if (length < 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    return text;
}

int CListBox::AddString(const std::wstring& text) const noexcept
{
    return static_cast<int>(SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

RECT CListBox::ItemRect(int index) const noexcept
{
    RECT rect{};
    SendMessageW(Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

int CListBox::ItemFromPoint(POINT point) const noexcept
{
    const auto answer = static_cast<DWORD>(SendMessageW(Handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    return HIWORD(answer) ? -1 : static_cast<int>(LOWORD(answer));
}

std::optional<int> ScrollPositionFor(const SCROLLINFO& info, UINT code, int current) noexcept
{
    const int page = static_cast<int>(info.nPage);
    const int last = std::max(info.nMin, info.nMax - page);
    int next = current;
    switch (code) {
    case SB_LINEUP:
        next = current - 1;
        break;
    case SB_LINEDOWN:
        next = current + 1;
        break;
    case SB_PAGEUP:
        next = current - page;
        break;
    case SB_PAGEDOWN:
        next = current + page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The message carries 16 bits of the position; the bar keeps all 32.
        next = info.nTrackPos;
        break;
    case SB_TOP:
        next = info.nMin;
        break;
    case SB_BOTTOM:
        next = last;
        break;
    default:
        return std::nullopt;
    }
    return std::clamp(next, info.nMin, last);
}

void CScrollBar::SetScrollInfo(const SCROLLINFO& info, bool redraw) const noexcept
{
    ::SetScrollInfo(Handle(), SB_CTL, &info, redraw ? TRUE : FALSE);
}

std::optional<int> CScrollBar::Scroll(UINT code, int current) const noexcept
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(Handle(), SB_CTL, &info))
        return std::nullopt;
    const std::optional<int> next = ScrollPositionFor(info, code, current);
    if (next) {
        SCROLLINFO position{};
        position.cbSize = sizeof(position);
        position.fMask = SIF_POS;
        position.nPos = *next;
        SetScrollInfo(position);
    }
    return next;
}

void CTrackBar::SetRange(int minimum, int maximum, bool redraw) const noexcept
{
    SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, minimum);
    SendMessageW(Handle(), TBM_SETRANGEMAX, redraw ? TRUE : FALSE, maximum);
}

void CTrackBar::SetPos(int position, bool redraw) const noexcept
{
    SendMessageW(Handle(), TBM_SETPOS, redraw ? TRUE : FALSE, position);
}

void CUpDown::SetRange(int minimum, int maximum) const noexcept
{
    SendMessageW(Handle(), UDM_SETRANGE32, minimum, maximum);
}

int CUpDown::GetPos() const noexcept
{
    return static_cast<int>(SendMessageW(Handle(), UDM_GETPOS32, 0, 0));
}
