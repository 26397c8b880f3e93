// The static text of the user interface: captions, titles, dialog texts. The system STATIC paints it, with
// the language's face at a size in points, regular or bold, in the label's own text and background colours;
// SS_NOTIFY reports a click to the parent as its command, and no '&' is taken for a mnemonic. In a parent
// laid out right to left, a text given at creation is embedded right to left (U+202B ... U+202C) and a text
// set later left to right (U+202A ... U+202C), as the captions of such windows have it.
// The font is made when the label first paints, for ScreenDpi. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "uikit/controls/ControlBounds.h"

#include <string>

// The id of every label that answers no command of its own. A click on such a label reaches its parent as
// this command, which the dialog frame takes, over its caption strip, for the start or end of a drag by the
// caption.
inline constexpr UINT kCaptionClickCommand = 1066;

class CLumoraLabel : public CStatic
{
public:
    bool Create(HWND parent, UINT id, const std::wstring& text, bool bold, const ControlBounds& bounds,
                float points = 10.0f);

    // Sets nothing, and so repaints nothing, when the label already shows this text.
    void SetText(const std::wstring& text);

    // The colours of the next paint; the setters repaint when the colour changed.
    void SetTextColour(COLORREF colour);
    void SetBackgroundColour(COLORREF colour);
    COLORREF TextColour() const noexcept { return m_textColour; }
    // The font in use; null before the first paint. WM_GETFONT answers it too, as a static control does.
    HFONT Font() const noexcept { return m_font.Get(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool ParentIsRightToLeft() const noexcept;

    HWND m_parent = nullptr;
    CGdiFont m_font;
    float m_points = 10.0f;
    bool m_bold = false;
    COLORREF m_backgroundColour = RGB(255, 255, 255);
    COLORREF m_textColour = RGB(0, 0, 0);
};
