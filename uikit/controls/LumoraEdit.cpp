#include "uikit/controls/LumoraEdit.h"

#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/controls/RightToLeft.h"

#include <algorithm>

namespace {

constexpr int kFontHeight = 15;
// Of the 3-pixel pen centred on the window's edge, this much lies inside the window.
constexpr int kBorderInside = 2;
// Between the border and the text, scaled.
constexpr int kTextMargin = 2;
const Gdiplus::Color kBorder(0xFFC8C8C8);
const Gdiplus::Color kHoverBorder(0xFF7F7F7F);
const Gdiplus::Color kDisabledBorder(0xFFDCDCDC);

} // namespace

Gdiplus::Color FieldBorderColour(bool enabled, bool hovering) noexcept
{
    return !enabled ? kDisabledBorder : hovering ? kHoverBorder : kBorder;
}

bool CLumoraEdit::Create(HWND parent, UINT id, const ControlBounds& bounds)
{
    m_parent = parent;
    if (!CControl::Create(parent, id, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, bounds.Rect()))
        return false;
    m_font = CreateUiGdiFont(Scaled(kFontHeight));
    SendMessageW(*this, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), TRUE);
    // The frame keeps the text off the border; the system's own margins would only narrow the field.
    SendMessageW(*this, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    {
        const CClientDC dc(*this);
        const CSelection font(dc, m_font.Get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        m_lineHeight = metrics.tmHeight;
    }
    // The text's line is known now: lay the client area out again around it.
    SetWindowPos(*this, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

RECT CLumoraEdit::TextArea(const RECT& window) const noexcept
{
    const int side = kBorderInside + Scaled(kTextMargin);
    RECT area{window.left + side, window.top + kBorderInside, window.right - side, window.bottom - kBorderInside};
    const int spare = (area.bottom - area.top) - m_lineHeight;
    if (m_lineHeight > 0 && spare > 0) {
        area.top += spare / 2;
        area.bottom = area.top + m_lineHeight;
    }
    area.right = std::max(area.left, area.right);
    area.bottom = std::max(area.top, area.bottom);
    return area;
}

void CLumoraEdit::SetFixedToolTip(std::wstring text)
{
    m_fixedToolTip = std::move(text);
}

std::wstring CLumoraEdit::ToolTipText() const
{
    return m_fixedToolTip ? *m_fixedToolTip : Text();
}

void CLumoraEdit::DrawBorder(HDC windowDc)
{
    RECT window{};
    GetWindowRect(*this, &window);
    OffsetRect(&window, -window.left, -window.top);
    const RECT text = TextArea(window);
    // The margin takes the colour that the parent gives the edit's own ground.
    const bool editable = IsWindowEnabled(*this) && (GetWindowLongW(*this, GWL_STYLE) & ES_READONLY) == 0;
    auto ground = reinterpret_cast<HBRUSH>(
        SendMessageW(m_parent ? m_parent : GetParent(*this), editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                     reinterpret_cast<WPARAM>(windowDc), reinterpret_cast<LPARAM>(Handle())));
    if (ground == nullptr)
        ground = GetSysColorBrush(editable ? COLOR_WINDOW : COLOR_BTNFACE);
    const int saved = SaveDC(windowDc);
    ExcludeClipRect(windowDc, text.left, text.top, text.right, text.bottom);
    FillRect(windowDc, &window, ground);
    RestoreDC(windowDc, saved);

    Gdiplus::Graphics graphics(windowDc);
    Gdiplus::Pen pen(FieldBorderColour(IsWindowEnabled(*this) != FALSE, Hovering()), kFieldBorderWidth);
    // Centred on the window's edges: kBorderInside pixels of the pen show.
    graphics.DrawRectangle(&pen, 0, 0, window.right - 1, window.bottom - 1);
}

void CLumoraEdit::DrawFrame()
{
    const CWindowDC dc(*this);
    DrawBorder(dc);
}

LRESULT CLumoraEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCALCSIZE: {
        RECT& proposed =
            wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
        proposed = TextArea(proposed);
        return 0;
    }
    case WM_NCHITTEST: {
        // The margin and the border belong to the field: a click there puts the caret into it.
        const LRESULT hit = CHoverControl::WindowProc(message, wParam, lParam);
        return hit == HTNOWHERE || hit == HTBORDER ? HTCLIENT : hit;
    }
    case WM_NCPAINT:
        DrawFrame();
        return 0;
    default:
        return CHoverControl::WindowProc(message, wParam, lParam);
    }
}

INT_PTR CLumoraEdit::OnToolHitTest(POINT, TOOLINFOW& info) const
{
    SendMessageW(*this, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&info.rect));
    info.hwnd = Handle();
    info.uId = 0;
    info.uFlags = 0;
    info.lpszText = LPSTR_TEXTCALLBACKW;
    if (IsLaidOutRightToLeft(m_parent))
        info.uFlags = TTF_RTLREADING;
    return 0;
}

void CLumoraEdit::PreSubclassWindow()
{
    EnableToolTips();
}

void CLumoraEdit::OnPaint()
{
    Default();
    // The frame follows the hover and the enabled state, which repaint the client area.
    DrawFrame();
}

bool CLumoraEdit::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    return m_toolTip.TryAnswer(header, result, [this] { return ToolTipText(); }) ||
           CEdit::OnNotify(wParam, header, result);
}
