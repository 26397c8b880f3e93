// What the check box and the radio button share: an owner-drawn BUTTON that shows a 17 x 17 box from a strip
// of state frames at (0, S(5)) and its caption to the right of it (to the left in a right-to-left layout),
// drawn through an ARGB back buffer of the control's size. The checked state is a flag of the control that
// its owner sets; a click (mouse or Space) only reaches the parent as BN_CLICKED, and the owner decides.
// UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"

#include <string>

class CLumoraToggleButton : public CHoverControl<CButton>
{
public:
    void Paint(HDC dc);

    bool IsChecked() const noexcept { return m_checked; }
    // Sets the checked flag and repaints when it changed.
    void SetChecked(bool checked);
    const std::wstring& Caption() const noexcept { return m_caption; }
    // Where the box is drawn, in client coordinates.
    RECT BoxRect() const noexcept { return m_boxRect; }

protected:
    struct Look
    {
        UINT stripId = 0;
        int frameCount = 0;
        bool mirrorStrip = false;      // the strip is loaded mirrored in a mirrored parent
        bool scaledCaption = false;    // the caption's offsets are scaled with the screen
        bool paintsBackground = false; // the background colour, else white
    };

    bool CreateToggle(HWND parent, UINT id, const std::wstring& caption, DWORD style, const ControlBounds& bounds,
                      const Look& look);

    // The strip frame for the state (the window's enabled state, the flag, the hover).
    virtual int FrameIndex() const = 0;
    bool Mirrored() const noexcept;

    bool OnEraseBkgnd(HDC dc) override;

    COLORREF m_background = RGB(255, 255, 255);
    bool m_checked = false;

private:
    void DrawBox(Gdiplus::Graphics& graphics, int index);

    Look m_look;
    std::wstring m_caption;
    SIZE m_size{};
    RECT m_boxRect{};
    BitmapPtr m_strip;
    bool m_stripMirrored = false;
    int m_frameWidth = 0;
    int m_stripHeight = 0;
};
