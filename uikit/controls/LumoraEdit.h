// The single-line edit box: the system EDIT in the language's face (height S(15)), scrolling sideways, with a
// 3-pixel grey border that darkens under the mouse (ARGB FFC8C8C8, FF7F7F7F under the mouse, FFDCDCDC when
// disabled). The border and a margin lie in the window's non-client area, so that the system edit's client
// area, and with it the text, stands centred in the box at any height and clear of the border at both ends;
// the whole box answers the mouse as client area. Its tooltip shows the whole text, also what is scrolled out of view,
// or a fixed hint that the owner sets; ampersands show as they are. Keyboard, clipboard and EN_* notifications are the
// system edit's. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"
#include "uikit/controls/ToolTipText.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <optional>
#include <string>

// The border of an entry field, which the arrows beside a number field share: its colour by state, and the
// width of a pen centred on the window's edge.
Gdiplus::Color FieldBorderColour(bool enabled, bool hovering) noexcept;
inline constexpr float kFieldBorderWidth = 3.0f;

class CLumoraEdit : public CHoverControl<CEdit>
{
public:
    CLumoraEdit() noexcept : CHoverControl(HoverErase::OnLeave) {}

    bool Create(HWND parent, UINT id, const ControlBounds& bounds);

    // A hint shown as the tooltip in place of the text; ClearFixedToolTip goes back to the text.
    void SetFixedToolTip(std::wstring text);
    void ClearFixedToolTip() noexcept { m_fixedToolTip.reset(); }
    // The text the tooltip shows now.
    std::wstring ToolTipText() const;

    // Paints the border and the margin around the text into a DC of the whole window (window coordinates).
    void DrawBorder(HDC windowDc);

    INT_PTR OnToolHitTest(POINT point, TOOLINFOW& info) const override;

protected:
    void PreSubclassWindow() override;
    void OnPaint() override;
    bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The client area inside a window rectangle: the border and margin at the sides, the rest of the height
    // shared above and below one line of text.
    RECT TextArea(const RECT& window) const noexcept;
    void DrawFrame();

    HWND m_parent = nullptr;
    int m_lineHeight = 0;
    std::optional<std::wstring> m_fixedToolTip;
    CGdiFont m_font;
    CToolTipText m_toolTip;
};
