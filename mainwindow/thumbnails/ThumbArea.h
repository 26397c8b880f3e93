// CThumbArea, the strip of page thumbnails at the side of the main window: every page of the host as a
// thumbnail in a grid, the current page framed with its size under it, multi-selected pages framed, pages
// marked deleted marked. The user changes the current page (click, arrow keys), selects several pages
// (Ctrl+click, Ctrl+A), reorders pages by dragging, and moves, deletes, undeletes or rotates pages from a
// context menu. One column while the viewer is open (narrow), several while it is closed (wide).
//
// All page data lives in the host; the strip asks for the cells it shows, on every paint, and changes pages
// only through host operations. Whether any page is multi-selected is asked again only when the selection
// may have changed (its own clicks, keys and menu, and the page broadcasts), never for a paint.
//
// While the left button is down on the strip a low-level keyboard hook swallows key presses (key releases
// pass); there is at most one, removed on release, on mouse leave, on losing the focus and at destruction.
//
// The main window owns one: Create places it, UpdateLayout follows setting ViewerClosed, the main window
// shows and hides it. It hears WM_COMMAND ids from the strip: kPageCounterCommand after every change,
// kUpdateControlsCommand, kDeleteSelectedCommand (a click of its delete button), and the adjustments strip's
// rotate commands (CAdjustmentsBody), which it passes on to that strip. UI thread only.
#pragma once

#include "mainwindow/thumbnails/StretchedPicture.h"
#include "mainwindow/thumbnails/ThumbLayout.h"

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/ScopedHandle.h"
#include "uikit/Messenger.h"
#include "uikit/Painting.h"
#include "uikit/Sync.h"

#include <optional>
#include <vector>

class CThumbArea : public CSyncDialogEx, public CMessenger
{
public:
    static constexpr UINT kScrollBarId = 1089;
    static constexpr UINT kPageCounterCommand = 1847;
    static constexpr UINT kUpdateControlsCommand = 1852;
    static constexpr UINT kDeleteSelectedCommand = 1023;

    // The context menu's commands.
    enum MenuCommand : UINT
    {
        MoveNext = 1,
        MovePrevious = 2,
        Delete = 5,
        RotateLeft = 6,
        RotateRight = 7,
        Undelete = 9,
    };

    // The parent's refresh node, when it is one, becomes the strip's parent node.
    explicit CThumbArea(CWnd* parent = nullptr);
    ~CThumbArea() override;

    // Creates the strip, hidden, at (0, y) of the parent: wide while the viewer is closed, narrow while open.
    bool Create(HWND parent, int y, int wideWidth, int height, int narrowWidth);
    // Follows setting ViewerClosed: width, scroll bar and scroll range.
    void UpdateLayout();
    // The cell's top-left corner, unscrolled.
    POINT GetCellOrigin(int index) const noexcept { return CurrentGrid().CellOrigin(index); }

    // For tests.
    int ScrollOffset() const noexcept { return m_scrollOffset; }
    bool ScrollBarShown() const noexcept { return m_scrollShown; }
    bool KeyboardHooked() const noexcept { return static_cast<bool>(m_keyboardHook); }
    bool IsDragging() const noexcept { return m_dragging; }
    // The cells that the last paint asked the host for.
    int LastPaintedFirst() const noexcept { return m_paintedFirst; }
    int LastPaintedEnd() const noexcept { return m_paintedEnd; }
    // One item of the context menu.
    struct MenuItem
    {
        UINT command;
        int textId;
        bool enabled;
    };

protected:
    // Shows the menu at the point and answers the command chosen, or nothing.
    virtual std::optional<UINT> TrackMenu(const std::vector<MenuItem>& items, POINT screenPoint);

    bool OnInitDialog() override;
    bool PreTranslateMessage(MSG& message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    void OnKillFocus(HWND next) override;
    void OnVScroll(UINT code, int position, HWND scrollBar) override;
    void OnContextMenu(HWND window, POINT screenPoint) override;
    LRESULT OnNcHitTest(POINT screenPoint) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

    void OnMessage(Quelto::Notice code, int argument) override;
    void OnUpdate(int settingId) override;

private:
    static constexpr int kScrollBarWidth = 15;

    // The page's thumbnail from the image store, or null.
    static Gdiplus::Image* Thumbnail(int index);
    static LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
    void Unhook() noexcept;

    Thumbnails::Grid CurrentGrid() const;
    bool RightToLeft() const noexcept;
    int Mirrored(int x, int width) const noexcept;
    POINT Unscrolled(POINT client) const noexcept;
    int PageAt(POINT client, bool grown) const;
    void RefreshAnySelected();
    void ClearSelection();
    void NotifyParent(UINT command, bool post = false) const;
    void RecomputeScrollRange();
    void SetScrollOffset(int offset);
    void PaintBuffer(Gdiplus::Graphics& graphics, int height);
    void PaintLiveCaption();
    void Repaint(bool now);
    void OnKey(int virtualKey);

    CScrollBar m_scrollBar;
    int m_scrollOffset = 0;
    bool m_scrollShown = false;
    CGdiBrush m_whiteBrush;
    int m_rememberedPage = 0;
    int m_enlargement = 0;
    int m_currentWidth = 0;
    int m_wideWidth = 0;
    int m_narrowWidth = 0;
    int m_height = 0;
    bool m_wide = true;
    int m_cellSize = 0;
    bool m_busy = false;
    bool m_dragging = false;
    bool m_anySelected = false;
    CStretchedPicture m_shadow;
    BitmapPtr m_deletedMark;
    Gdiplus::PointF m_captionPosition{};
    int m_pressedPage = -1;
    POINT m_dragImagePosition{};
    POINT m_pressPoint{};
    POINT m_grabOffset{};
    int m_buttonCounter = 0;
    bool m_pressedOnPage = false;
    CHookHandle m_keyboardHook;
    HWND m_parent = nullptr;
    int m_paintedFirst = 0;
    int m_paintedEnd = 0;
    BitmapPtr m_buffer;
};
