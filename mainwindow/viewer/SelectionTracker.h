// CSelectionTracker turns the viewer's mouse presses, moves and releases into edits of one selection:
// moving it, resizing it by one of its eight handles (also when it is turned), and drawing a new one as a
// rubber band. It draws the selection with its handles and chooses the cursor over it.
//
// Coordinates: the tracker works in image pixels, (0, 0) the top-left corner of the displayed page image.
// The viewer passes points in left-to-right client coordinates together with where that corner lies
// (origin), and the tracker subtracts it. In a window laid out right to left the viewer mirrors the mouse
// before it calls, and paints unmirrored; the tracker mirrors only what goes back to the window in its own
// coordinates (the rectangle it invalidates, the cursor position it reads), so that frame, handles and
// mouse agree.
//
// Owned by the viewer, created with its window; UI thread only. The window holds the mouse capture for the
// whole of a drag; every way a drag ends releases it.
#pragma once

#include "mainwindow/viewer/SelectionGeometry.h"

#include "framework/Gdi.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <array>

class CWnd;

class CSelectionTracker
{
public:
    CSelectionTracker(const Selection::SelectionGeometry& selection, Selection::FloatRect imageBounds);
    CSelectionTracker(const CSelectionTracker&) = delete;
    CSelectionTracker& operator=(const CSelectionTracker&) = delete;

    // A new selection to show; a drag in progress ends without releasing the capture.
    void SetSelection(const Selection::SelectionGeometry& selection);
    const Selection::SelectionGeometry& GetSelection() const noexcept { return m_selection; }

    // The displayed page image, (0, 0, width, height) in image pixels; set before every press.
    void SetImageBounds(Selection::FloatRect bounds) noexcept { m_imageBounds = bounds; }
    // The smallest width and height that a drag leaves, in image pixels; set before every press.
    void SetMinSize(int pixels) noexcept { m_minSize = pixels; }
    // For a window laid out right to left: its width, within which window x coordinates are mirrored.
    void SetRightToLeft(bool rightToLeft, int mirrorWidth) noexcept;

    // What lies under a point in image pixels: a handle, the inside (Move) or Outside.
    Selection::DragCode HitTest(POINT point) const;

    // A press at the client point; false (and nothing changed, no capture) when it is outside the selection
    // or the selection fills the whole image and cannot be moved.
    bool BeginTrack(CWnd& window, int x, int y, int originX, int originY);
    // A press that starts a new selection: the selection is already the 1 by 1 rectangle at the point.
    bool BeginRubberBand(CWnd& window, int x, int y, int originX, int originY);
    // One step of the drag to the client point: limited to the image and to the smallest size.
    void Track(int x, int y);
    // Ends the drag and releases the capture: the selection normalised and grown to the smallest size, kept
    // inside the image. False when no drag was in progress.
    bool EndTrack();
    bool IsTracking() const noexcept { return m_tracking; }
    Selection::DragCode DragCode() const noexcept { return m_hitCode; }

    // The selection's frame, with its handles when asked, with the image's top-left corner at the origin.
    void Draw(Gdiplus::Graphics& graphics, bool withHandles, int originX, int originY) const;
    // For WM_SETCURSOR: sets the cursor for the pointer over the client area, whose left-to-right client
    // coordinates plus the offset are image pixels; false for any other area.
    bool OnSetCursor(CWnd& window, UINT hitTestArea, int offsetX, int offsetY) const;
    // The cursor for a point in image pixels.
    void SetCursorFor(int x, int y) const;
    // The cursor resource that SetCursorFor shows for a drag code (0: the system arrow).
    static UINT CursorIdFor(Selection::DragCode code) noexcept;

    // The rectangle that the last drag step invalidated, in window coordinates (for tests).
    RECT LastInvalidated() const noexcept { return m_lastInvalidated; }

private:
    void PlaceHandles();
    void DrawUnrotatedFrame(Gdiplus::Graphics& graphics, bool withHandles, int originX, int originY) const;
    void DrawRotatedFrame(Gdiplus::Graphics& graphics, bool withHandles, int originX, int originY) const;

    Selection::SelectionGeometry m_selection;
    Selection::FloatRect m_imageBounds;
    Selection::FloatRect m_frameLimit{};
    Selection::FloatRect m_pointLimit{};
    POINT m_lastPoint{};
    std::array<Selection::SelectionHandle, 8> m_handles{};
    bool m_tracking = false;
    CWnd* m_window = nullptr;
    Selection::DragCode m_hitCode = Selection::DragCode::Outside;
    double m_dragAngle = 0.0;
    POINT m_grabOffset{};
    POINT m_origin{};
    int m_minSize;
    bool m_leftToRight = true;
    int m_mirrorWidth = 0;
    RECT m_lastInvalidated{};
    CGdiBitmap m_patternBitmap;
    CGdiBrush m_patternBrush;
};
