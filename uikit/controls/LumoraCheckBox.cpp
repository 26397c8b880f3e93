#include "uikit/controls/LumoraCheckBox.h"

#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"

namespace {

constexpr int kFrames = 6;
constexpr int kCheckedFrame = 1;
constexpr int kHoverFrames = 2;
constexpr int kDisabledFrame = 4;
constexpr int kFocusWidening = 3;

} // namespace

bool CLumoraCheckBox::Create(HWND parent, UINT id, const std::wstring& caption, const ControlBounds& bounds)
{
    Look look;
    look.stripId = IDB_CHECK_BOX_STRIP;
    look.frameCount = kFrames;
    look.mirrorStrip = true;
    look.paintsBackground = true;
    return CreateToggle(parent, id, caption, WS_GROUP | WS_TABSTOP, bounds, look);
}

void CLumoraCheckBox::SetBackgroundColour(COLORREF colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    if (Handle())
        InvalidateRect(*this, nullptr, FALSE);
}

RECT CLumoraCheckBox::FocusRect() const noexcept
{
    RECT rect = ClientRect();
    rect.left -= Scaled(kFocusWidening);
    InflateRect(&rect, -2, -2);
    if (Mirrored())
        OffsetRect(&rect, 1, 0);
    return rect;
}

int CLumoraCheckBox::FrameIndex() const
{
    int index = m_checked ? kCheckedFrame : 0;
    if (Hovering())
        index += kHoverFrames;
    if (!IsWindowEnabled(*this))
        index = kDisabledFrame + (m_checked ? kCheckedFrame : 0);
    // A strip loaded mirrored has its frames in reverse order.
    return Mirrored() ? kFrames - 1 - index : index;
}

LRESULT CLumoraCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETCHECK:
        m_checked = wParam != BST_UNCHECKED;
        InvalidateRect(*this, nullptr, FALSE);
        return 0;
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    default:
        return CLumoraToggleButton::WindowProc(message, wParam, lParam);
    }
}

bool CLumoraCheckBox::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    if (item.itemState & ODS_FOCUS) {
        RECT cue = FocusRect();
        InflateRect(&cue, -1, -1);
        DrawFocusRect(item.hDC, &cue);
    }
    return true;
}
