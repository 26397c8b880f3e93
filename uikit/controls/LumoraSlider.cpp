#include "uikit/controls/LumoraSlider.h"

#include "framework/Gdi.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/controls/RightToLeft.h"

#include <windowsx.h>

#include <cmath>

namespace {

constexpr int kThumbTravelInset = 13;
constexpr int kChannelOverhang = 6;
constexpr int kThumbTop = 3;
constexpr int kArchLean = 10;
constexpr int kChannelRows = 3;
constexpr int kFilledRow = 0;
constexpr int kUnfilledRow = 1;
constexpr int kDisabledRow = 2;
constexpr int kThumbFrames = 4;
constexpr int kThumbHoverFrame = 2;

struct KindPictures
{
    UINT channel;
    UINT thumb;
    UINT thumbMask;
};

KindPictures PicturesOf(SliderKind kind) noexcept
{
    switch (kind) {
    case SliderKind::Wedge:
        return {IDB_WEDGE_CHANNEL, IDB_SLIDER_THUMB, IDB_SLIDER_THUMB_MASK};
    case SliderKind::Arch:
        return {IDB_ARCH_CHANNEL, IDB_ARCH_THUMB, IDB_ARCH_THUMB_MASK};
    case SliderKind::Straight:
        break;
    }
    return {IDB_SLIDER_CHANNEL, IDB_SLIDER_THUMB, IDB_SLIDER_THUMB_MASK};
}

} // namespace

double SliderGeometry::Fraction(int value, int minimum, int maximum) noexcept
{
    if (maximum == minimum)
        return 0.0;
    return (static_cast<double>(value) - minimum) / (static_cast<double>(maximum) - minimum);
}

int SliderGeometry::ThumbX(double fraction) const noexcept
{
    return static_cast<int>(std::trunc((rightLimit - leftLimit) * fraction)) + leftLimit;
}

int SliderGeometry::ArchSkew(double fraction) noexcept
{
    return static_cast<int>(std::trunc(Scaled(2 * kArchLean) * fraction - Scaled(kArchLean)));
}

bool CLumoraSlider::Create(HWND parent, UINT id, SliderKind kind, const ControlBounds& bounds)
{
    m_kind = kind;
    if (!CControl::Create(parent, id, WS_VISIBLE | WS_TABSTOP | TBS_BOTH | TBS_NOTICKS, bounds.Rect()))
        return false;
    const RECT client = ClientRect();
    m_size = SIZE{client.right, client.bottom};
    m_backBuffer = CreateArgbBitmap(m_size.cx, m_size.cy);
    m_geometry = SliderGeometry{Scaled(kThumbTravelInset), m_size.cx - Scaled(kThumbTravelInset)};

    const KindPictures pictures = PicturesOf(kind);
    m_channel = LoadResourceBitmap(pictures.channel);
    if (m_channel) {
        m_channelRowHeight = static_cast<int>(m_channel->GetHeight()) / kChannelRows;
        m_channelWidth = static_cast<int>(m_channel->GetWidth());
    }
    m_thumb = LoadResourceBitmap(pictures.thumb);
    if (m_thumb) {
        ApplyResourceAlphaMask(m_thumb, pictures.thumbMask);
        m_thumbHeight = static_cast<int>(m_thumb->GetHeight());
        m_thumbFrameWidth = static_cast<int>(m_thumb->GetWidth()) / kThumbFrames;
    }
    FollowTrackBar();
    return true;
}

void CLumoraSlider::SetRange(int minimum, int maximum)
{
    CTrackBar::SetRange(minimum, maximum, false);
    PaintNow();
}

void CLumoraSlider::SetPos(int value)
{
    CTrackBar::SetPos(value, false);
    PaintNow();
}

POINT CLumoraSlider::ThumbCentre() const noexcept
{
    return POINT{m_thumbX, Scaled(kThumbTop) + m_thumbHeight / 2};
}

void CLumoraSlider::FollowTrackBar()
{
    const int minimum = static_cast<int>(SendMessageW(*this, TBM_GETRANGEMIN, 0, 0));
    const int maximum = static_cast<int>(SendMessageW(*this, TBM_GETRANGEMAX, 0, 0));
    m_fraction = SliderGeometry::Fraction(GetPos(), minimum, maximum);
    m_thumbX = m_geometry.ThumbX(m_fraction);
}

void CLumoraSlider::PaintNow()
{
    CClientDC dc(*this);
    Draw(dc);
}

void CLumoraSlider::DrawChannel(Gdiplus::Graphics& graphics)
{
    if (!m_channel)
        return;
    const bool enabled = IsWindowEnabled(*this) != FALSE;
    const int filledRow = enabled ? kFilledRow : kDisabledRow;
    const int unfilledRow = enabled ? kUnfilledRow : kDisabledRow;
    const int split = static_cast<int>(std::trunc(m_channelWidth * m_fraction));
    const int left = m_geometry.leftLimit;
    const int overhang = Scaled(kChannelOverhang);
    DrawPicturePart(graphics, *m_channel, Gdiplus::Rect(left - overhang, 0, m_thumbX - left + overhang, m_size.cy), 0,
                    filledRow * m_channelRowHeight, split, m_channelRowHeight);
    DrawPicturePart(graphics, *m_channel, Gdiplus::Rect(m_thumbX, 0, m_size.cx - m_thumbX - left + overhang, m_size.cy),
                    split, unfilledRow * m_channelRowHeight, m_channelWidth - split, m_channelRowHeight);
}

void CLumoraSlider::DrawThumb(Gdiplus::Graphics& graphics)
{
    if (!m_thumb)
        return;
    const int sourceX = (Hovering() ? kThumbHoverFrame : 0) * m_thumbFrameWidth;
    const int width = Scaled(m_thumbFrameWidth);
    const int height = Scaled(m_thumbHeight);
    const int left = m_thumbX - width / 2;
    if (m_kind != SliderKind::Arch) {
        DrawPicturePart(graphics, *m_thumb, Gdiplus::Rect(left, Scaled(kThumbTop), width, height), sourceX, 0,
                        m_thumbFrameWidth, m_thumbHeight);
        return;
    }
    // The arch thumb leans along the arch: its top moves right as much as its bottom moves left.
    const BitmapPtr frame = CreateArgbBitmap(m_thumbFrameWidth, m_thumbHeight);
    if (!frame)
        return;
    {
        Gdiplus::Graphics copy(frame.get());
        copy.DrawImage(m_thumb.get(), Gdiplus::Rect(0, 0, m_thumbFrameWidth, m_thumbHeight), sourceX, 0,
                       m_thumbFrameWidth, m_thumbHeight, Gdiplus::UnitPixel);
    }
    const int skew = SliderGeometry::ArchSkew(m_fraction);
    const Gdiplus::Point corners[3] = {{left + skew, 0}, {left + skew + width, 0}, {left - skew, height - 1}};
    graphics.DrawImage(frame.get(), corners, 3, 0, 0, m_thumbFrameWidth, m_thumbHeight, Gdiplus::UnitPixel);
}

void CLumoraSlider::Draw(HDC dc)
{
    if (!m_backBuffer)
        return;
    FollowTrackBar();
    const bool mirrored = IsLaidOutRightToLeft(*this);
    const Look look{m_fraction, IsWindowEnabled(*this) != FALSE, Hovering(), mirrored};
    if (look != m_drawnLook) {
        Gdiplus::Graphics graphics(m_backBuffer.get());
        graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        CRtlMirrorTransform mirror(*this, &graphics);
        DrawChannel(graphics);
        DrawThumb(graphics);
        m_drawnLook = look;
    }
    // The buffer is opaque (cleared to white) and goes to the screen as it is, unless the control is laid
    // out right to left and the buffer goes one pixel to the left.
    if (mirrored || !CopyOpaqueBuffer(dc, *m_backBuffer)) {
        // The buffer was painted mirrored already.
        CRtlPaintScope scope(*this, dc, CRtlPaintScope::Drawing::AsIs);
        const int x = mirrored ? -1 : 0;
        const int width = mirrored ? m_size.cx + Scaled(1) : m_size.cx;
        scope.Graphics().DrawImage(m_backBuffer.get(), Gdiplus::Rect(x, 0, width, m_size.cy), 0, 0, m_size.cx,
                                   m_size.cy, Gdiplus::UnitPixel);
    }
    if (GetFocus() == Handle()) {
        const RECT client = ClientRect();
        DrawFocusRect(dc, &client);
    }
}

LRESULT CLumoraSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LBUTTONDOWN || m_redirecting)
        return CTrackBar::WindowProc(message, wParam, lParam);
    // A press on the painted thumb is handed to the trackbar on its own thumb, so that it drags rather than
    // steps a page.
    const POINT press{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const POINT centre = ThumbCentre();
    const double distance = std::hypot(press.x - centre.x, press.y - centre.y);
    const int reach = m_thumbHeight / 2;
    if (!(reach > distance))
        return CTrackBar::WindowProc(message, wParam, lParam);
    RECT thumb{};
    SendMessageW(*this, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const POINT onThumb{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    m_redirecting = true;
    const LRESULT result = SendMessageW(*this, WM_LBUTTONDOWN, wParam, MAKELPARAM(onThumb.x, onThumb.y));
    m_redirecting = false;
    return result;
}

void CLumoraSlider::OnPaint()
{
    // The trackbar invalidates only what it would paint itself; the painted thumb may stand elsewhere, so
    // the whole control is drawn.
    {
        CPaintDC validate(*this);
    }
    PaintNow();
}

bool CLumoraSlider::OnEraseBkgnd(HDC)
{
    return true;
}

void CLumoraSlider::OnSetFocus(HWND previous)
{
    CTrackBar::OnSetFocus(previous);
    InvalidateRect(*this, nullptr, FALSE);
}

void CLumoraSlider::OnKillFocus(HWND next)
{
    CTrackBar::OnKillFocus(next);
    InvalidateRect(*this, nullptr, FALSE);
}
