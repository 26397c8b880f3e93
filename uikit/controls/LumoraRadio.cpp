#include "uikit/controls/LumoraRadio.h"

#include "resources/ResourceIds.h"

namespace {

constexpr int kFrames = 5;
constexpr int kOnFrame = 1;
constexpr int kHoverFrames = 2;
constexpr int kDisabledFrame = 4;
constexpr int kFocusInset = 3;

} // namespace

bool CLumoraRadio::Create(HWND parent, UINT id, const std::wstring& caption, bool startsGroup,
                          const ControlBounds& bounds)
{
    Look look;
    look.stripId = IDB_RADIO_STRIP;
    look.frameCount = kFrames;
    return CreateToggle(parent, id, caption, startsGroup ? WS_GROUP | WS_TABSTOP : 0, bounds, look);
}

int CLumoraRadio::FrameIndex() const
{
    if (!IsWindowEnabled(*this))
        return kDisabledFrame;
    const bool on = m_checked || GetCheck() != BST_UNCHECKED;
    return (on ? kOnFrame : 0) + (Hovering() ? kHoverFrames : 0);
}

bool CLumoraRadio::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    if (item.itemState & ODS_FOCUS) {
        const RECT client = ClientRect();
        const RECT cue{0, kFocusInset, client.right, client.bottom - kFocusInset};
        DrawFocusRect(item.hDC, &cue);
    }
    return true;
}
