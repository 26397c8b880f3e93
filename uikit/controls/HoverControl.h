// A control that looks different under the mouse: the one hover tracker of the layer, and a repaint when the
// pointer comes in and when it leaves, never on the moves in between. Whether those repaints erase first is
// the control's choice (most answer WM_ERASEBKGND without painting anyway). UI thread only.
#pragma once

#include "framework/HoverTracker.h"

#include <windows.h>

enum class HoverErase
{
    Never,
    OnLeave,
    Always
};

template <typename Control>
class CHoverControl : public Control
{
public:
    explicit CHoverControl(HoverErase erase = HoverErase::Never) noexcept : m_erase(erase) {}

    bool Hovering() const noexcept { return m_hover.Hovering(); }

protected:
    void OnMouseMove(UINT keys, POINT point) override
    {
        if (m_hover.OnMouseMove(*this))
            InvalidateRect(*this, nullptr, m_erase == HoverErase::Always);
        Control::OnMouseMove(keys, point);
    }

    void OnMouseLeave() override
    {
        if (m_hover.OnMouseLeave())
            InvalidateRect(*this, nullptr, m_erase != HoverErase::Never);
        Control::OnMouseLeave();
    }

private:
    CHoverTracker m_hover;
    HoverErase m_erase;
};
