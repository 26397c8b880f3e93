// CViewerArea, the preview pane of the main window: it shows the current page of the host's image store,
// lets the user crop it with a rotatable selection (CSelectionTracker), draws a new selection on request,
// previews a straightening angle, scrolls a zoomed page, picks a colour from the page for colour drop-out,
// and offers two picture buttons: close the viewer and undo the last change of the selection.
//
// The selection lives in the settings store as the whole record (SettingId::SelectionGeometry); the viewer
// reads it back after each change and writes the live rectangle on every drag step. It talks to the other
// panels through the bus and through settings only.
//
// The main window owns one as a member: Create places it, the main window moves it (MoveWindow), shows and
// hides it, and calls LoadSelection after it changed the page. Coordinates inside are left-to-right client
// pixels: in a window laid out right to left the mouse is mirrored on entry, and the page, the frame and its
// handles are painted unmirrored, so all three agree. UI thread only.
#pragma once

#include "mainwindow/viewer/PickedImage.h"
#include "mainwindow/viewer/SelectionTracker.h"

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/ToolTip.h"
#include "framework/Wnd.h"
#include "uikit/Messenger.h"
#include "uikit/Painting.h"
#include "uikit/Sync.h"
#include "uikit/controls/LumoraImgButton.h"

#include <memory>
#include <optional>

class CViewerArea : public CWnd, public CMessenger, public CSync
{
public:
    // The viewer's control id and its commands.
    static constexpr UINT kControlId = 1002;
    static constexpr UINT kCloseCommand = 1008;
    static constexpr UINT kUndoCommand = 1859;
    static constexpr UINT kVerticalBarId = 1857;
    static constexpr UINT kHorizontalBarId = 1858;

    enum class NewSelection
    {
        None,
        Armed,   // waiting for the press of a new selection; the viewer holds the capture
        Drawing, // the rubber band is being dragged
    };

    explicit CViewerArea(CSync* parentNode = nullptr);
    ~CViewerArea() override;

    // Creates the window at the rectangle of the parent's client area (the main window passes the viewer's
    // layout metrics).
    bool Create(HWND parent, const RECT& rect);
    // Rereads the stored selection and hands it to the tracker (also after the page changed or was deleted).
    void LoadSelection();

    // For tests and the main window's painting decisions.
    const Selection::SelectionGeometry& Selection() const noexcept { return m_selection; }
    const CSelectionTracker& Tracker() const noexcept { return *m_tracker; }
    RECT ImageRect() const noexcept { return m_imageRect; }
    NewSelection NewSelectionMode() const noexcept { return m_newSelection; }
    bool IsPickingColour() const noexcept { return m_picked.has_value(); }
    bool IsUndoShown() const noexcept { return IsWindowVisible(m_undo) != FALSE; }
    HWND HorizontalBar() const noexcept { return m_horizontalBar; }
    HWND VerticalBar() const noexcept { return m_verticalBar; }
    POINT ScrollPosition() const noexcept { return m_scroll; }

protected:
    bool PreTranslateMessage(MSG& message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSize(UINT type, int width, int height) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnHScroll(UINT code, int position, HWND scrollBar) override;
    void OnVScroll(UINT code, int position, HWND scrollBar) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnMessage(Quelto::Notice code, int argument) override;
    void OnUpdate(int settingId) override;

private:
    // The mouse point in left-to-right client coordinates.
    POINT Unmirrored(POINT point) const noexcept;
    bool RightToLeft() const noexcept;
    void PlaceChildren();
    void UpdateBaseSize();
    void SetUpScrollBars(double zoom);
    // One bar's step: the position it gives, the same share of the range kept for a zoom, and a repaint.
    void ScrollBy(const CScrollBar& bar, UINT code, LONG& position, int range, float& relative);
    void Paint(HDC target, const RECT& dirty);
    bool EnsureBackBuffer();
    Gdiplus::Bitmap* DisplayedImage(Gdiplus::Bitmap* page);
    void PaintCaptions(Gdiplus::Graphics& graphics);
    void PaintNow();
    void Repaint(bool erase);
    void UpdateUndoButton();
    void StoreSelection(const Selection::SelectionGeometry& selection);
    void StartColourPick();
    void EndColourPick();
    bool OverImage(POINT point) const noexcept;
    POINT ImagePixel(POINT point) const noexcept;
    bool OnSetCursor(HWND window, UINT hitTest);
    void OnCaptureLost(HWND newCapture);
    // Zoom factor of setting ViewerZoom (1 for a host's 0) and the page image's reference zoom ratio.
    static double Zoom();
    static double ZoomToReference();

    CLumoraImgButton m_close;
    CLumoraImgButton m_undo;
    Selection::SelectionGeometry m_selection;
    std::unique_ptr<CSelectionTracker> m_tracker;
    bool m_straightenPreview = false;
    bool m_zoomMode = false;
    NewSelection m_newSelection = NewSelection::None;
    int m_width = 0;
    int m_height = 0;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_displayedWidth = 1;
    int m_displayedHeight = 1;
    float m_relativeScrollX = 0.0f;
    float m_relativeScrollY = 0.0f;
    bool m_userScrolled = false;
    int m_baseWidth = 0;
    int m_baseHeight = 0;
    HWND m_parent = nullptr;
    POINT m_scroll{};
    POINT m_originOffset{};
    RECT m_imageRect{};
    CScrollBar m_verticalBar;
    CScrollBar m_horizontalBar;
    POINT m_pressPoint{};
    std::optional<CPickedImage> m_picked;
    CToolTip m_toolTip;
    BitmapPtr m_closePlate;
    // The back buffer: a DIB section of the window's size, kept between paints.
    CMemoryDC m_bufferDC{nullptr};
    CGdiBitmap m_buffer;
    std::optional<CSelection> m_bufferSelection;
    SIZE m_bufferSize{};
    // The zoomed page as last scaled, and what it was scaled from.
    BitmapPtr m_scaled;
    Gdiplus::Bitmap* m_scaledFrom = nullptr;
    SIZE m_scaledSize{};
};
