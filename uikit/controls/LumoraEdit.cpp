#include "uikit/controls/LumoraEdit.h"

#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/controls/RightToLeft.h"

namespace {

constexpr int kFontHeight = 15;
constexpr float kBorderWidth = 3.0f;
const Gdiplus::Color kBorder(0xFFC8C8C8);
const Gdiplus::Color kHoverBorder(0xFF7F7F7F);
const Gdiplus::Color kDisabledBorder(0xFFDCDCDC);

} // namespace

bool CLumoraEdit::Create(HWND parent, UINT id, const ControlBounds& bounds)
{
    m_parent = parent;
    m_size = SIZE{bounds.width, bounds.height};
    if (!CControl::Create(parent, id, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, bounds.Rect()))
        return false;
    m_font = CreateUiGdiFont(Scaled(kFontHeight));
    SendMessageW(*this, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), TRUE);
    return true;
}

void CLumoraEdit::SetFixedToolTip(std::wstring text)
{
    m_fixedToolTip = std::move(text);
}

std::wstring CLumoraEdit::ToolTipText() const
{
    return m_fixedToolTip ? *m_fixedToolTip : Text();
}

void CLumoraEdit::DrawBorder(HDC dc)
{
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::Color& colour = !IsWindowEnabled(*this) ? kDisabledBorder : Hovering() ? kHoverBorder : kBorder;
    Gdiplus::Pen pen(colour, kBorderWidth);
    // Centred on the edges: about half of the pen lies inside the client area, over the system's frame.
    graphics.DrawRectangle(&pen, 0, 0, m_size.cx - 1, m_size.cy - 1);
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
    CClientDC dc(*this);
    DrawBorder(dc);
}

bool CLumoraEdit::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    return m_toolTip.TryAnswer(header, result, [this] { return ToolTipText(); }) ||
           CEdit::OnNotify(wParam, header, result);
}
