// The up-down arrows beside a numeric field, bound to the field's setting. They have no buddy: each click
// stores the setting itself and lets the group's slider and edit reread the store. The straighten angle,
// kept in thousandths of a degree, steps whole degrees from the exact stored angle. After a change of
// brightness, contrast or midtone the page image changed, and the bus hears of it.
//
// The system's up-down control does the clicking, the repeat and the arrow keys; the arrows are painted in
// the flat family's look: a white box with the edit's grey border, a line between its halves, a blue
// triangle in each, the half under the pointer outlined darker and the pressed half filled blue. UI thread.
#pragma once

#include "framework/Controls.h"
#include "uikit/Messenger.h"
#include "uikit/bound/BoundNode.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"

#include <string>

class CTavoSpinCtrl : public CHoverControl<CUpDown>, public CBoundNode, public CMessenger
{
public:
    explicit CTavoSpinCtrl(CSync* parent) noexcept : CBoundNode(parent, static_cast<Quelto::SettingId>(0)) {}
    ~CTavoSpinCtrl() override;

    bool Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                const ControlBounds& bounds);

    int Low() const noexcept { return m_low; }
    int High() const noexcept { return m_high; }

protected:
    bool NeedsRefresh() override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnMouseMove(UINT keys, POINT point) override;

private:
    enum class Half
    {
        None,
        Up,
        Down,
    };
    Half HalfUnderCursor() const noexcept;
    void OnClick(int position);
    bool InDegrees() const noexcept { return Setting() == Quelto::SettingId::StraightenAngle; }

    int m_low = 0;
    int m_high = 100;
    std::wstring m_caption;
    Half m_hoverHalf = Half::None;
};
