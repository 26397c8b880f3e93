#include "uikit/controls/LumoraNavButton.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/StateImages.h"

namespace {

constexpr float kWordPoints = 12.0f;
const Gdiplus::Color kWordColour(0xFF0095D6);
constexpr int kChevronTop = 1;

struct LookText
{
    UINT stringId;
    bool chevronAtRight; // More; Less has it at the left
};

constexpr LookText kLookTexts[] = {
    {IDS_NAV_MORE_FIRST, true},
    {IDS_NAV_MORE_SECOND, true},
    {IDS_NAV_LESS_FIRST, false},
    {IDS_NAV_LESS_SECOND, false},
};

} // namespace

bool CLumoraNavButton::Create(HWND parent, const ControlBounds& bounds)
{
    const BitmapPtr less = LoadResourceBitmapKeyed(IDB_LESS_CHEVRON);
    const BitmapPtr more = LoadResourceBitmapKeyed(IDB_MORE_CHEVRON);
    if (!less || !more)
        return false;
    m_size = SIZE{bounds.width, bounds.height};
    const int chevronWidth = Scaled(static_cast<int>(less->GetWidth()));
    const int chevronHeight = Scaled(static_cast<int>(less->GetHeight()));
    const Gdiplus::Color ground(kArrowBackground);

    for (size_t look = 0; look < m_looks.size(); ++look) {
        const LookText& text = kLookTexts[look];
        Pictures& pictures = m_looks[look];
        pictures.normal = CreateArgbBitmap(m_size.cx, m_size.cy);
        if (!pictures.normal)
            return false;
        {
            Gdiplus::Graphics graphics(pictures.normal.get());
            graphics.Clear(ground);
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
            graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
            Gdiplus::Bitmap& chevron = text.chevronAtRight ? *more : *less;
            const int chevronX = text.chevronAtRight ? m_size.cx - chevronWidth : 0;
            graphics.DrawImage(&chevron, Gdiplus::Rect(chevronX, Scaled(kChevronTop), chevronWidth, chevronHeight), 0,
                               0, static_cast<INT>(chevron.GetWidth()), static_cast<INT>(chevron.GetHeight()),
                               Gdiplus::UnitPixel);

            graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
            TextStyle style;
            style.points = kWordPoints;
            style.color = kWordColour;
            const float wordX =
                static_cast<float>(Metric(text.chevronAtRight ? MetricId::NavMoreTextX : MetricId::NavLessTextX));
            const float wordY = static_cast<float>(Metric(MetricId::NavTextY));
            // The word's room ends where the More chevron begins; the Less chevron stands before the word.
            const float wordEnd = static_cast<float>(text.chevronAtRight ? chevronX : m_size.cx);
            DrawUiText(graphics, Framework::LoadText(text.stringId),
                       Gdiplus::RectF(wordX, wordY, wordEnd - wordX, static_cast<float>(m_size.cy) - wordY), style);
        }
        pictures.hover = MakeHoverImage(*pictures.normal, ArrowBackground::Keep);
        pictures.disabled = MakeArrowDisabledImage(*pictures.normal);
    }
    return CControl::Create(parent, kNavButtonCommand, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, bounds.Rect());
}

void CLumoraNavButton::ShowLook(NavLook look)
{
    m_current = &m_looks[static_cast<size_t>(look)];
    if (Handle())
        InvalidateRect(*this, nullptr, FALSE);
}

bool CLumoraNavButton::EnableButton(bool enable)
{
    const bool wasDisabled = EnableWindow(*this, enable ? TRUE : FALSE) != FALSE;
    CClientDC dc(*this);
    Paint(dc);
    return wasDisabled;
}

void CLumoraNavButton::Paint(HDC dc)
{
    if (!m_current)
        return;
    // Under the mouse or with the focus the button lightens, also when it is disabled.
    Gdiplus::Bitmap* picture = m_current->normal.get();
    if (!IsWindowEnabled(*this))
        picture = m_current->disabled.get();
    if (Hovering() || GetFocus() == Handle())
        picture = m_current->hover.get();
    if (!picture)
        return;
    // The pictures hold their words; they are shown as they are, also in a right-to-left layout.
    CRtlPaintScope scope(*this, dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(picture, 0, 0, m_size.cx, m_size.cy);
}

bool CLumoraNavButton::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    if (item.itemState & ODS_FOCUS) {
        const RECT cue{0, 0, m_size.cx, m_size.cy};
        DrawFocusRect(item.hDC, &cue);
    }
    return true;
}

bool CLumoraNavButton::OnEraseBkgnd(HDC)
{
    return true;
}
