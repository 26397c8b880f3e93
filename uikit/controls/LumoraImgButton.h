// A button made of a picture only (the close cross, the rotate buttons, the colour picker): a strip of five
// frames side by side (normal, pressed, hover, pressed, disabled; the pressed ones are not shown), one frame
// in size, scaled. A click (mouse or Space) tells the click listener, when one is set, and then reaches the
// parent as BN_CLICKED with the command id. Mirrored, the strip is loaded mirrored and the button is laid
// out right to left. A missing bitmap gives a button that works but draws nothing. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/HoverControl.h"
#include "uikit/controls/NotifyHandler.h"

class CLumoraImgButton : public CHoverControl<CButton>
{
public:
    CLumoraImgButton() noexcept : CHoverControl(HoverErase::Always) {}

    bool Create(HWND parent, UINT commandId, UINT stripBitmapId, bool mirrored, POINT position);

    bool EnableButton(bool enable);
    void Paint(HDC dc);

    // Told (commandId, 0) before the parent on every click; its answer is ignored. Not owned.
    void SetClickListener(CNotifyHandler* listener) noexcept { m_listener = listener; }
    bool HasPicture() const noexcept { return m_strip != nullptr; }
    // The picture's room, in client coordinates: one frame, scaled.
    RECT ImageRect() const noexcept { return m_imageRect; }

protected:
    int FrameIndex() const;
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    UINT m_commandId = 0;
    BitmapPtr m_strip;
    int m_frameWidth = 0;
    int m_stripHeight = 0;
    RECT m_imageRect{};
    CNotifyHandler* m_listener = nullptr;
    bool m_mirrored = false;
};
