#include "uikit/controls/LumoraImgButton.h"

#include "framework/Gdi.h"

#include "uikit/CommonUI.h"
#include "uikit/controls/PicturePart.h"
#include "uikit/controls/RightToLeft.h"

namespace {

constexpr int kFrames = 5;
constexpr int kHoverFrame = 2;
constexpr int kDisabledFrame = 4;
constexpr int kFocusInset = 2;

} // namespace

bool CLumoraImgButton::Create(HWND parent, UINT commandId, UINT stripBitmapId, bool mirrored, POINT position)
{
    m_commandId = commandId;
    m_mirrored = mirrored;
    m_strip = LoadResourceBitmap(stripBitmapId, mirrored);
    if (m_strip) {
        m_stripHeight = static_cast<int>(m_strip->GetHeight());
        m_frameWidth = static_cast<int>(m_strip->GetWidth()) / kFrames;
    }
    m_imageRect = RECT{0, 0, Scaled(m_frameWidth), Scaled(m_stripHeight)};
    const RECT window{position.x, position.y, position.x + m_imageRect.right, position.y + m_imageRect.bottom};
    if (!CControl::Create(parent, commandId, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, window))
        return false;
    if (mirrored)
        TakeRightToLeftLayout(*this);
    return true;
}

bool CLumoraImgButton::EnableButton(bool enable)
{
    const bool wasDisabled = EnableWindow(*this, enable ? TRUE : FALSE) != FALSE;
    CClientDC dc(*this);
    Paint(dc);
    return wasDisabled;
}

int CLumoraImgButton::FrameIndex() const
{
    int index = Hovering() ? kHoverFrame : 0;
    if (!IsWindowEnabled(*this))
        index = kDisabledFrame;
    // A strip loaded mirrored has its frames in reverse order.
    return m_mirrored ? kFrames - 1 - index : index;
}

void CLumoraImgButton::Paint(HDC dc)
{
    if (!m_strip)
        return;
    {
        // A mirrored strip is drawn as it was loaded.
        CRtlPaintScope scope(*this, dc, CRtlPaintScope::Drawing::AsIs);
        Gdiplus::Graphics& graphics = scope.Graphics();
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        DrawPicturePart(graphics, *m_strip, Gdiplus::Rect(0, 0, m_imageRect.right, m_imageRect.bottom),
                        FrameIndex() * m_frameWidth, 0, m_frameWidth, m_stripHeight);
    }
    if (GetFocus() == Handle()) {
        RECT cue = m_imageRect;
        InflateRect(&cue, -Scaled(kFocusInset), -Scaled(kFocusInset));
        DrawFocusRect(dc, &cue);
    }
}

bool CLumoraImgButton::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    return true;
}

bool CLumoraImgButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (m_listener)
            m_listener->OnNotify(static_cast<int>(m_commandId), 0);
        // Not handled: the parent hears of the click too.
        return false;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

bool CLumoraImgButton::OnEraseBkgnd(HDC)
{
    return true;
}
