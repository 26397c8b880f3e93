// The radio button: a box from the five-frame strip 255 (off, on, both under the mouse, disabled) and a
// 10-point caption. The first radio of a group is created with startsGroup: it alone is a tab stop and
// starts a dialog group, so the arrow keys move the focus within the group. The owner sets the checked
// flag (SetChecked) on BN_CLICKED. UI thread only.
#pragma once

#include "uikit/controls/ToggleButton.h"

class CLumoraRadio : public CLumoraToggleButton
{
public:
    bool Create(HWND parent, UINT id, const std::wstring& caption, bool startsGroup, const ControlBounds& bounds);

protected:
    int FrameIndex() const override;
    bool DrawItem(DRAWITEMSTRUCT& item) override;
};
