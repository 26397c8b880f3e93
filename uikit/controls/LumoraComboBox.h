// The drop-down list of the settings panels (no typing): a white box showing the selected item in bold, a
// blue chevron (bitmap 138) at the right behind a thin separator, and a 2-pixel grey frame that darkens under
// the mouse. The list is owner-drawn, rows of S(26) - 6 pixels, the selected row white on blue
// RGB(0, 150, 214). It is a real COMBOBOX: the arrow keys change the selection, F4 and Alt+Down open the
// list, and the parent gets the usual CBN_* notifications. The tooltip shows the selected item's text.
// UI thread only.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"
#include "uikit/controls/ToolTipText.h"

class CLumoraComboBox : public CHoverControl<CComboBox>
{
public:
    // bounds.height is the closed box's height plus 48 - 8 rows: the window takes height - 48 + 8 * S(26)
    // to hold the dropped list. False when the window could not be created, and also when the chevron
    // bitmap is missing: the box then exists and works, drawn without a chevron.
    bool Create(HWND parent, UINT id, const ControlBounds& bounds);

    // The chevron's room in client coordinates.
    RECT ArrowRect() const noexcept;
    // Paints the closed box into the DC at once.
    void DrawControl(HDC dc);

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool MeasureItem(MEASUREITEMSTRUCT& measure) override;
    void PreSubclassWindow() override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result) override;

private:
    void DrawListItem(const DRAWITEMSTRUCT& item);

    CGdiFont m_font;
    BitmapPtr m_chevron;
    BitmapPtr m_disabledChevron;
    CToolTipText m_toolTip;
};
