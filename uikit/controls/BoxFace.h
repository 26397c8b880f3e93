// The closed look shared by the drop-down box, the feature combo and the rollout header: a white box with a
// 2-pixel grey frame (darker under the mouse, paler when disabled), a bold value text in the box's text area,
// and a picture (chevron or plus sign) at the right behind a 1-pixel separator. Drawn with GDI into a memory
// bitmap of the client size and copied to the target in one piece; the picture goes through GDI+, mirrored
// for a window laid out right to left.
#pragma once

#include "framework/Gdi.h"
#include "uikit/Painting.h"

#include <windows.h>

#include <string>

// The frame's grey for the state: 220 disabled (whatever the mouse does), 127 under the mouse, else 200.
COLORREF BoxFrameColour(bool enabled, bool hovering) noexcept;
// The separator's grey: 200, or 220 when disabled.
COLORREF BoxSeparatorColour(bool enabled) noexcept;

struct BoxFace
{
    std::wstring text;       // drawn as it is, cut at the text area (or see `ellipsis`)
    COLORREF textColour = 0; // the caller's colour for the state
    UINT textOptions = ETO_OPAQUE | ETO_CLIPPED;
    bool ellipsis = false; // a text wider than the text area is cut and ended with an ellipsis
    bool enabled = true;
    bool hovering = false;
    bool focused = false;               // the focus cue on the text area
    Gdiplus::Bitmap* picture = nullptr; // not owned; none drawn when null
    RECT pictureRect{};                 // where the picture is drawn, scaled into it
    RECT separator{};                   // the 1-pixel bar beside the picture
};

// The text area of a box, in client coordinates: the client rectangle less 2 pixels at the top, left and
// bottom and less 3 + S(29) at the right (the picture's room).
RECT BoxTextRect(HWND window) noexcept;

// The bold box font: the language's face, S(13) pixels high.
CGdiFont CreateBoxFont();

// The text's origin for the box font selected into the DC, in client coordinates: x half the widest
// character less 2, y centred in the text area.
POINT BoxTextOrigin(HDC dc, const RECT& textArea) noexcept;

// The text as it fits `room` pixels in the DC's font: whole, or cut and ended with an ellipsis, so that a long
// choice never ends in half a letter at the arrow.
std::wstring FitBoxText(HDC dc, const std::wstring& text, int room);

void PaintBoxFace(HWND window, HDC target, const BoxFace& face);
