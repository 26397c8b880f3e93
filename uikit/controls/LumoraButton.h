// The push button of every dialog: a flat coloured face with its bottom-left and top-right corners rounded,
// a bold white caption centred on it, a lighter face under the mouse and a pale grey face when disabled, and
// optionally an icon (four frames: normal, pressed, hover, disabled) to the left of the face. The primary kind
// (blue, ARGB FF0196D6) is the dialog's default button; the secondary kind is grey (ARGB FF767676).
//
// It is a real BUTTON: Space clicks it, and in a dialog Enter clicks the focused button (or the default one);
// clicks reach the parent as BN_CLICKED with the button's id. Whatever style the dialog manager gives it, it
// stays owner-drawn, and the default state follows BM_SETSTYLE without changing a pixel.
// The faces are made once by Create; the button owns them. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"

#include <string>

enum class ButtonKind
{
    Secondary,
    Primary
};

class CLumoraButton : public CHoverControl<CButton>
{
public:
    // The height given grows by the language's MetricId::ButtonExtraHeight. False when the window could not
    // be created.
    bool Create(HWND parent, UINT id, const std::wstring& caption, ButtonKind kind, const ControlBounds& bounds);
    // The same with the icon strip of a bitmap resource left of the face, which then starts at x = 2 * height.
    // A missing bitmap leaves the button without an icon.
    bool CreateWithImage(HWND parent, UINT id, const std::wstring& caption, ButtonKind kind, UINT iconBitmapId,
                         const ControlBounds& bounds);

    // Enables or disables the button and repaints it at once.
    bool EnableButton(bool enable);
    // Paints the current state into the DC at once.
    void Paint(HDC dc);

    bool IsDefault() const noexcept { return m_default; }
    bool HasIcon() const noexcept { return m_icon != nullptr; }
    // Where the coloured face lies, in client coordinates.
    RECT FaceRect() const noexcept { return m_captionRect; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    void MakeFaces(Gdiplus::Color colour, UINT cornerBitmapId);

    SIZE m_size{};
    RECT m_captionRect{};
    BitmapPtr m_icon;
    int m_iconFrameWidth = 0;
    int m_iconFrameHeight = 0;
    BitmapPtr m_normalFace;
    BitmapPtr m_disabledFace;
    BitmapPtr m_hoverFace;
    bool m_default = false;
};
