// The check box: a box from the six-frame strip 207 (unchecked, checked, both under the mouse, both disabled)
// and a 10-point caption. BM_SETCHECK and BM_GETCHECK read and write its own checked flag (any non-zero
// state checks it); the owner toggles it on BN_CLICKED. A disabled check box draws a grey caption.
// The background behind box and caption is a colour of the owner's (white by default, grey 240 on the
// panels' grey ground). UI thread only.
#pragma once

#include "uikit/controls/ToggleButton.h"

class CLumoraCheckBox : public CLumoraToggleButton
{
public:
    bool Create(HWND parent, UINT id, const std::wstring& caption, const ControlBounds& bounds);

    void SetBackgroundColour(COLORREF colour);

    // The focus cue's rectangle: the client area widened S(3) to the left and deflated by 2.
    RECT FocusRect() const noexcept;

protected:
    int FrameIndex() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool DrawItem(DRAWITEMSTRUCT& item) override;
};
