#include "uikit/controls/ToggleButton.h"

#include "uikit/CommonUI.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/RightToLeft.h"

namespace {

constexpr int kBoxTop = 5;
constexpr int kCaptionLeft = 20;
constexpr float kCaptionPoints = 10.0f;
const Gdiplus::Color kCaptionColour(0xFF000000);
const Gdiplus::Color kDisabledCaptionColour(0xFF8C8C8C);

} // namespace

bool CLumoraToggleButton::CreateToggle(HWND parent, UINT id, const std::wstring& caption, DWORD style,
                                       const ControlBounds& bounds, const Look& look)
{
    m_look = look;
    m_caption = caption;
    m_size = SIZE{bounds.width, bounds.height};
    const bool parentMirrored = IsLaidOutRightToLeft(parent);
    m_stripMirrored = look.mirrorStrip && parentMirrored;
    m_strip = LoadResourceBitmap(look.stripId, m_stripMirrored);
    if (m_strip) {
        m_stripHeight = static_cast<int>(m_strip->GetHeight());
        m_frameWidth = static_cast<int>(m_strip->GetWidth()) / look.frameCount;
    }
    m_boxRect = RECT{0, Scaled(kBoxTop), Scaled(m_frameWidth), Scaled(kBoxTop) + Scaled(m_stripHeight)};
    if (!CControl::Create(parent, id, WS_VISIBLE | BS_OWNERDRAW | style, bounds.Rect(), caption))
        return false;
    if (parentMirrored)
        TakeRightToLeftLayout(*this);
    return true;
}

bool CLumoraToggleButton::Mirrored() const noexcept
{
    return IsLaidOutRightToLeft(Handle());
}

void CLumoraToggleButton::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    if (Handle())
        InvalidateRect(*this, nullptr, FALSE);
}

void CLumoraToggleButton::DrawBox(Gdiplus::Graphics& graphics, int index)
{
    if (!m_strip)
        return;
    // A strip loaded mirrored is drawn mirrored once more, so the box stands at the right the right way round.
    CRtlMirrorTransform mirror(*this, &graphics);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    DrawPicturePart(graphics, *m_strip,
                    Gdiplus::Rect(m_boxRect.left, m_boxRect.top, m_boxRect.right - m_boxRect.left,
                                  m_boxRect.bottom - m_boxRect.top),
                    m_frameWidth * index, 0, m_frameWidth, m_stripHeight);
}

void CLumoraToggleButton::Paint(HDC dc)
{
    const BitmapPtr buffer = CreateArgbBitmap(m_size.cx, m_size.cy);
    if (!buffer)
        return;
    const bool mirrored = Mirrored();
    {
        Gdiplus::Graphics graphics(buffer.get());
        const COLORREF ground = m_look.paintsBackground ? m_background : RGB(255, 255, 255);
        graphics.Clear(Gdiplus::Color(255, GetRValue(ground), GetGValue(ground), GetBValue(ground)));
        DrawBox(graphics, FrameIndex());

        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        TextStyle style;
        style.points = kCaptionPoints;
        style.color = IsWindowEnabled(*this) ? kCaptionColour : kDisabledCaptionColour;
        style.rightToLeft = mirrored;
        // A caption longer than the control ends with "..." rather than stopping mid-letter at its edge.
        style.ellipsis = true;
        const float left = mirrored ? 0.0f : static_cast<float>(Scaled(kCaptionLeft));
        const float width = static_cast<float>(m_size.cx - Scaled(kCaptionLeft));
        const Gdiplus::RectF box(left, static_cast<float>(Scaled(kBoxTop)), width,
                                 static_cast<float>(m_size.cy - Scaled(kBoxTop)));
        DrawUiText(graphics, m_caption, box, style);
    }

    const int x = mirrored ? -1 : 0;
    const int width = mirrored ? m_size.cx + Scaled(1) : m_size.cx;
    // The buffer was painted mirrored already.
    CRtlPaintScope scope(*this, dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(buffer.get(), x, 0, width, m_size.cy);
}

bool CLumoraToggleButton::OnEraseBkgnd(HDC)
{
    return true;
}
