#include "uikit/controls/LumoraLabel.h"

#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/controls/RightToLeft.h"

#include <cmath>

namespace {

constexpr wchar_t kRightToLeftEmbedding = L'\u202B';
constexpr wchar_t kLeftToRightEmbedding = L'\u202A';
constexpr wchar_t kPopDirectionalFormatting = L'\u202C';
constexpr int kPointsPerInch = 72;

std::wstring Embedded(wchar_t embedding, const std::wstring& text)
{
    return embedding + text + kPopDirectionalFormatting;
}

} // namespace

bool CLumoraLabel::Create(HWND parent, UINT id, const std::wstring& text, bool bold, const ControlBounds& bounds,
                          float points)
{
    m_parent = parent;
    m_points = points;
    m_bold = bold;
    const std::wstring shown = ParentIsRightToLeft() && !text.empty() ? Embedded(kRightToLeftEmbedding, text) : text;
    return CControl::Create(parent, id, WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX, bounds.Rect(), shown);
}

void CLumoraLabel::SetText(const std::wstring& text)
{
    // Compared as shown, marks and all: the window's text of a right-to-left label never equals the text
    // given, and a label set on every paint would otherwise repaint on every paint.
    const std::wstring shown = ParentIsRightToLeft() && !text.empty() ? Embedded(kLeftToRightEmbedding, text) : text;
    if (Text() != shown)
        CWnd::SetText(shown);
}

void CLumoraLabel::SetTextColour(COLORREF colour)
{
    if (colour == m_textColour)
        return;
    m_textColour = colour;
    if (Handle())
        InvalidateRect(*this, nullptr, FALSE);
}

void CLumoraLabel::SetBackgroundColour(COLORREF colour)
{
    if (colour == m_backgroundColour)
        return;
    m_backgroundColour = colour;
    if (Handle())
        InvalidateRect(*this, nullptr, TRUE);
}

bool CLumoraLabel::ParentIsRightToLeft() const noexcept
{
    return IsLaidOutRightToLeft(m_parent);
}

LRESULT CLumoraLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The font is the label's own, selected when it paints; the system's static knows nothing of it.
    if (message == WM_GETFONT)
        return reinterpret_cast<LRESULT>(m_font.Get());
    return CStatic::WindowProc(message, wParam, lParam);
}

bool CLumoraLabel::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_CTLCOLORSTATIC)
        return CStatic::OnChildNotify(message, wParam, lParam, result);
    const HDC dc = reinterpret_cast<HDC>(wParam);
    if (!m_font) {
        // Whole points, for the resolution that every size of the user interface is scaled to.
        const int pixels = MulDiv(static_cast<int>(std::trunc(m_points)), ScreenDpi(), kPointsPerInch);
        m_font = CreateUiGdiFont(pixels, m_bold ? FontWeight::Bold : FontWeight::Regular);
    }
    SelectObject(dc, m_font.Get());
    SetTextColor(dc, m_textColour);
    SetBkColor(dc, m_backgroundColour);
    SetDCBrushColor(dc, m_backgroundColour);
    result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    return true;
}
