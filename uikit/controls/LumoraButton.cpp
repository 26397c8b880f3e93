#include "uikit/controls/LumoraButton.h"

#include "framework/Gdi.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/RightToLeft.h"
#include "uikit/controls/StateImages.h"

namespace {

const Gdiplus::Color kPrimaryFace(0xFF0196D6);
const Gdiplus::Color kSecondaryFace(0xFF767676);
const Gdiplus::Color kCaption(0xFFFFFFFF);
const Gdiplus::Color kDisabledCaption(0xFFB4B4B4);
const Gdiplus::Color kFocusHalo(0x40FFFFFF);
const Gdiplus::Color kFocusLine(0xFFFFFFFF);
constexpr float kCaptionPoints = 12.0f;
constexpr int kIconFrames = 4;
constexpr int kIconNormalFrame = 0;
constexpr int kIconHoverFrame = 2;
constexpr int kIconDisabledFrame = 3;
constexpr int kFocusInset = 3;

int Width(const RECT& rect) noexcept
{
    return rect.right - rect.left;
}

int Height(const RECT& rect) noexcept
{
    return rect.bottom - rect.top;
}

} // namespace

bool CLumoraButton::Create(HWND parent, UINT id, const std::wstring& caption, ButtonKind kind,
                           const ControlBounds& bounds)
{
    const int height = bounds.height + Metric(MetricId::ButtonExtraHeight);
    m_size = SIZE{bounds.width, height};
    const bool primary = kind == ButtonKind::Primary;
    if (primary)
        m_default = true;
    m_captionRect = RECT{0, 0, bounds.width, height};
    if (m_icon)
        m_captionRect.left = 2 * height;
    MakeFaces(primary ? kPrimaryFace : kSecondaryFace, primary ? IDB_PRIMARY_CORNER : IDB_SECONDARY_CORNER);
    const ControlBounds window{bounds.x, bounds.y, bounds.width, height};
    return CControl::Create(parent, id, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW, window.Rect(), caption);
}

bool CLumoraButton::CreateWithImage(HWND parent, UINT id, const std::wstring& caption, ButtonKind kind,
                                    UINT iconBitmapId, const ControlBounds& bounds)
{
    if (iconBitmapId != 0) {
        m_icon = LoadResourceBitmap(iconBitmapId);
        if (m_icon) {
            m_iconFrameWidth = static_cast<int>(m_icon->GetWidth()) / kIconFrames;
            m_iconFrameHeight = static_cast<int>(m_icon->GetHeight());
        }
    }
    return Create(parent, id, caption, kind, bounds);
}

void CLumoraButton::MakeFaces(Gdiplus::Color colour, UINT cornerBitmapId)
{
    const int width = Width(m_captionRect);
    const int height = Height(m_captionRect);
    m_normalFace = CreateArgbBitmap(width, height);
    if (!m_normalFace)
        return;
    {
        Gdiplus::Graphics graphics(m_normalFace.get());
        Gdiplus::SolidBrush fill(colour);
        graphics.FillRectangle(&fill, 0, 0, width, height);
        // The corner picture rounds the bottom-left corner as it is and, reflected across its diagonal,
        // the top-right one; the other two stay square.
        if (const BitmapPtr corner = LoadResourceBitmap(cornerBitmapId)) {
            const int c = static_cast<int>(corner->GetWidth());
            graphics.DrawImage(corner.get(), Gdiplus::Rect(0, height - c, c, c), 0, 0, c, c, Gdiplus::UnitPixel);
            const Gdiplus::Point reflected[3] = {{width - c, 0}, {width - c, c}, {width, 0}};
            graphics.DrawImage(corner.get(), reflected, 3, 0, 0, c, c, Gdiplus::UnitPixel);
        }
    }
    m_disabledFace = MakeButtonDisabledImage(*m_normalFace);
    m_hoverFace = MakeHoverImage(*m_normalFace);
}

bool CLumoraButton::EnableButton(bool enable)
{
    const bool wasDisabled = EnableWindow(*this, enable ? TRUE : FALSE) != FALSE;
    CClientDC dc(*this);
    Paint(dc);
    return wasDisabled;
}

void CLumoraButton::Paint(HDC dc)
{
    const bool enabled = IsWindowEnabled(*this) != FALSE;
    const bool hovering = Hovering();
    Gdiplus::Bitmap* face = !enabled ? m_disabledFace.get() : hovering ? m_hoverFace.get() : m_normalFace.get();

    const BitmapPtr buffer = CreateArgbBitmap(m_size.cx, m_size.cy);
    if (!buffer)
        return;
    // Laid out right to left, the icon and the face change sides; the caption stays readable.
    const RECT caption = IsLaidOutRightToLeft(*this) ? MirroredIn(m_captionRect, m_size.cx) : m_captionRect;
    {
        Gdiplus::Graphics graphics(buffer.get());
        graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
        CRtlMirrorTransform mirror(*this, &graphics);
        if (m_icon) {
            const int frame = !enabled ? kIconDisabledFrame : hovering ? kIconHoverFrame : kIconNormalFrame;
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
            graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
            DrawPicturePart(graphics, *m_icon, Gdiplus::Rect(0, 0, Scaled(m_iconFrameWidth), Scaled(m_iconFrameHeight)),
                            frame * m_iconFrameWidth, 0, m_iconFrameWidth, m_iconFrameHeight);
        }
        if (face)
            graphics.DrawImage(face, m_captionRect.left, m_captionRect.top, Width(m_captionRect),
                               Height(m_captionRect));
    }
    {
        Gdiplus::Graphics graphics(buffer.get());
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        TextStyle style;
        style.points = kCaptionPoints;
        style.weight = FontWeight::Bold;
        style.color = enabled ? kCaption : kDisabledCaption;
        style.horizontal = TextAlign::Center;
        style.vertical = TextAlign::Center;
        const Gdiplus::RectF box(static_cast<float>(caption.left), static_cast<float>(caption.top),
                                 static_cast<float>(Width(caption)), static_cast<float>(Height(caption)));
        DrawUiText(graphics, Text(), box, style);
    }

    // The buffer is opaque: its ground is cleared to white.
    const bool copied = CopyOpaqueBuffer(dc, *buffer);
    CRtlPaintScope scope(*this, dc, CRtlPaintScope::Drawing::AsIs);
    Gdiplus::Graphics& target = scope.Graphics();
    if (!copied)
        target.DrawImage(buffer.get(), 0, 0, m_size.cx, m_size.cy);
    if (GetFocus() == Handle()) {
        const int d = Scaled(kFocusInset);
        const Gdiplus::Rect cue(caption.left + d, caption.top + d, Width(caption) - 2 * d, Height(caption) - 2 * d);
        Gdiplus::Pen halo(kFocusHalo, 3.0f);
        Gdiplus::Pen line(kFocusLine, 1.0f);
        target.DrawRectangle(&halo, cue);
        target.DrawRectangle(&line, cue);
    }
}

bool CLumoraButton::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    return true;
}

LRESULT CLumoraButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETSTYLE:
        // The dialog manager moves the default state from button to button; the button stays owner-drawn
        // whatever type it is given, so only the flag follows.
        m_default = (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (lParam)
            InvalidateRect(*this, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_BUTTON | (m_default ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

bool CLumoraButton::OnEraseBkgnd(HDC)
{
    return true;
}
