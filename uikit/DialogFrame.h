// The borderless dialog frame under every dialog of the system: the white caption strip with its grey
// separator, the scanner mark and the product caption ("Orvan Scan", or "Orvan TWAIN" when the host runs as
// the TWAIN driver's interface); the close button at the top right (bitmap 105, command kFrameCloseCommand,
// tooltip "Close", last in the tab order once the dialog's own controls exist), which ends a modal dialog
// with IDCANCEL; the optional white button band at the bottom;
// the grey border; and painting through one ARGB back buffer of the dialog's size, copied in one piece.
//
// The window is dragged by its strip: CaptionHitTest answers HTCAPTION over the top CaptionHeight pixels
// (child windows keep their own hit testing). A child in the strip that reports clicks as
// kCaptionClickCommand (a notifying label, LumoraLabel.h) starts and stops a manual drag instead (CCaptionDrag).
//
// A derived dialog sizes the frame in its OnInitDialog (SetFrameSize), creates its controls and paints its
// own content in PaintContent, over the frame's ground and under the border. Sizes are device pixels;
// positions are client coordinates. The frame mirrors its drawing for a window laid out right to left.
// Thread: the dialog's own UI thread.
#pragma once

#include "framework/HoverTracker.h"
#include "framework/ToolTip.h"
#include "framework/Wnd.h"
#include "uikit/Painting.h"
#include "uikit/Sync.h"

#include <string>

inline constexpr UINT kFrameCloseCommand = 1164;

// HTCAPTION for a point (screen coordinates) in the top CaptionHeight pixels of the window's client area,
// else the default hit test's answer.
LRESULT CaptionHitTest(HWND window, POINT screenPoint, LRESULT defaultHit);

// A drag of a window by the mouse, started by a click on its caption: each mouse move moves the window by
// the cursor's movement, without sizing it; the button's release or a second click ends it.
class CCaptionDrag
{
public:
    // Starts when the cursor lies in the window's caption strip; captures the mouse. False otherwise.
    bool Begin(HWND window);
    // From WM_MOUSEMOVE while active: follows the cursor.
    void Follow();
    // Ends the drag and releases the capture.
    void End();
    // Ends the drag and puts the window back where it stood when the drag began (Esc).
    void Cancel();
    bool Active() const noexcept { return m_window != nullptr; }

private:
    HWND m_window = nullptr;
    POINT m_lastCursor{};
    POINT m_startOrigin{};
};

// The close button of the caption strip: an owner-drawn push button (a tab stop) drawn from the five-frame
// strip of bitmap 105 — normal, hover, disabled — that reports BN_CLICKED with kFrameCloseCommand.
class CFrameCloseButton : public CWnd
{
public:
    // Top-right of the frame of the given width: (width - S(13) - S(15), S(8)), one scaled frame in size.
    bool Create(HWND parent, int frameWidth);
    void MoveFor(int frameWidth);
    void Paint(HDC dc);
    bool Hovering() const noexcept { return m_hover.Hovering(); }

protected:
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;

private:
    POINT PlaceFor(int frameWidth) const;

    BitmapPtr m_strip;
    CHoverTracker m_hover;
};

class CBorderlessDialog : public CSyncDialogEx
{
public:
    // The frame of an empty borderless template: a popup with clip-children, system menu and minimise box,
    // shell font, system-modal at creation (the frame then makes it non-topmost), control parent.
    static DialogFrame BorderlessTemplate();

    explicit CBorderlessDialog(CWnd* parent = nullptr);
    CBorderlessDialog(UINT templateId, CWnd* parent = nullptr);

    SIZE FrameSize() const noexcept { return m_size; }
    const CFrameCloseButton& CloseButton() const noexcept { return m_close; }

protected:
    // Resizes the window without moving it and (re)makes the back buffer; moves the close button.
    void SetFrameSize(int width, int height);
    // The bottom band of ButtonBandHeight (on by default).
    void ShowButtonBand(bool show) noexcept { m_buttonBand = show; }
    // The caption painted in the strip; by default the product caption.
    void SetCaption(std::wstring caption) { m_caption = std::move(caption); }
    std::wstring Caption() const;
    // Where the painted caption's text ends, in client pixels.
    int CaptionEnd() const;
    // Without the caption text (the mark stays), for a dialog too narrow for it that places its own title.
    void ShowCaptionText(bool show) noexcept { m_captionText = show; }

    // Paints the dialog's own content into the back buffer, after the ground, strip and band, before the
    // border. The graphics is mirrored for a right-to-left window.
    virtual void PaintContent(Gdiplus::Graphics& graphics);

    // The close button or Alt+F4 / SC_CLOSE: the default ends a modal dialog with IDCANCEL.
    virtual void OnFrameClose();

    // Paints at once (outside WM_PAINT), e.g. after a change that must show before the next message.
    void RepaintNow();

    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    LRESULT OnNcHitTest(POINT screenPoint) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    bool PreTranslateMessage(MSG& message) override;

private:
    void PaintTo(HDC dc);
    void PaintFrame(Gdiplus::Graphics& graphics);

    SIZE m_size{};
    BitmapPtr m_backBuffer;
    BitmapPtr m_logo;
    CFrameCloseButton m_close;
    CToolTip m_toolTip;
    CCaptionDrag m_drag;
    std::wstring m_caption;
    bool m_buttonBand = true;
    bool m_captionText = true;
};
