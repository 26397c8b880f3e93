// A push button that looks like a closed drop-down box under a caption label: a framed box with a value
// text and the plus sign (bitmap 196) at the right behind a separator. A click drops nothing down: it
// reaches the parent as BN_CLICKED (Space and Enter as for any button). The tooltip shows the whole value
// text. Hiding or showing the button does the same to its label. The box is MetricId::RolloutHeaderHeight
// high whatever height it is given; the label lies S(20) above it, S(16) high, as wide as the box.
//
// Its two text operations serve every box-shaped painter of the toolkit (the drop-down box and the rollout
// header too), on any window: TextRect, the box's text area, and FitText, the cut of a text to a width in
// the bold box font. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/ToolTipText.h"

#include <functional>
#include <string>
#include <string_view>

class FeatureCombo : public CHoverControl<CButton>
{
public:
    FeatureCombo();

    // The caption label is created as a child of the parent. False when the button could not be created.
    bool Create(HWND parent, UINT id, const std::wstring& caption, const ControlBounds& bounds);

    void SetValueText(std::wstring text);
    const std::wstring& ValueText() const noexcept { return m_valueText; }

    CLumoraLabel& CaptionLabel() noexcept { return m_label; }

    // The text area of a box window in client coordinates: the client rectangle less 2 at the left and top,
    // 2 at the bottom and 3 + S(29) at the right.
    static RECT GetTextRect(HWND window) noexcept;

    // Cuts the text in place to about maxWidth pixels in the box font measured on the window's DC; true when
    // it was cut, and the caller then appends "..." (not counted in the width). Never divides by zero and
    // never keeps a negative count: a text that cannot be cut further stays as cut so far.
    static bool FitText(HWND window, std::wstring& text, int maxWidth);

    // The rule of FitText over any measure of a text's pixel width.
    using TextMeasure = std::function<int(std::wstring_view)>;
    static bool FitTextToWidth(std::wstring& text, int maxWidth, const TextMeasure& measure);

protected:
    // The text the box shows and the tooltip offers, and its colour when enabled.
    virtual std::wstring BoxText() const { return m_valueText; }
    virtual COLORREF BoxTextColour() const noexcept { return RGB(0, 0, 30); }
    // The box's text as drawn: cut to the text area, with "..." when cut.
    std::wstring FittedBoxText();

    void Paint(HDC dc);
    void MoveLabel(int x, int y);

    bool DrawItem(DRAWITEMSTRUCT& item) override;
    void PreSubclassWindow() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnShowWindow(bool show, UINT status) override;
    bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result) override;

private:
    std::wstring m_valueText;
    BitmapPtr m_plus;
    CLumoraLabel m_label;
    CToolTipText m_toolTip;
};
