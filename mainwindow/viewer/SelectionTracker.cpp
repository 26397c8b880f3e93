/*
 * Carries a mouse drag from press to release against two limits and paints the outcome. BeginTrack
 * or BeginRubberBand fixes the drag code, the grab offset and the limits: one rectangle for the
 * point in image pixels and one for the same point in the unturned frame. Track passes a move
 * through both, hands the result to Drag and invalidates the old and new extents; EndTrack
 * releases the capture and settles the size. The handle squares derive from m_selection, so a
 * method that changes the record has to call PlaceHandles afterwards, or hit tests and painting
 * would use stale squares.
 */
#include "mainwindow/viewer/SelectionTracker.h"

#include "framework/Resources.h"
#include "framework/Wnd.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"

#include <algorithm>
#include <cmath>

using namespace Selection;

namespace {

// Limits that a side does not have.
constexpr float kFar = 10000.0f;
constexpr float kFarSpan = 20000.0f;
// Handles keep the dragged point this far (at 96 dpi) from the image's far edges.
constexpr int kEdgeMargin = 20;
constexpr int kInvalidateMargin = 3;
// The frame of an unrotated selection: diagonal stripes, one 8 by 8 pattern (rows as 16-bit words).
constexpr WORD kStripes[8] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C};
// The dashes along a turned frame: a white dash over every other fifth.
constexpr float kDashPitch = 5.0f;
constexpr float kDashLength = 0.6f;

const Gdiplus::Color kFrameColour(255, 0, 0, 0);
const Gdiplus::Color kHandleColour(0xFFFFFFFF);

bool InHalfOpen(const FloatRect& r, float x, float y) noexcept
{
    return r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height;
}

// When high lies below low the answer is low, a case std::clamp leaves undefined. It occurs when a
// selection larger than the image is moved: limits 0 and 100 - 150 = -50 give 0.
float Clamp(float value, float low, float high) noexcept
{
    return std::max(low, std::min(value, high));
}

// The rectangle with a negative width or height flipped to positive.
FloatRect Positive(FloatRect r) noexcept
{
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Gdiplus::Point Shifted(FloatPoint p, int dx, int dy, int ox, int oy) noexcept
{
    return {static_cast<int>(p.x + dx + ox), static_cast<int>(p.y + dy + oy)};
}

} // namespace

CSelectionTracker::CSelectionTracker(const SelectionGeometry& selection, FloatRect imageBounds)
    : m_selection(selection), m_imageBounds(imageBounds), m_minSize(Scaled(kEdgeMargin))
{
    PlaceHandles();
    m_patternBitmap.Reset(CreateBitmap(8, 8, 1, 1, kStripes));
    m_patternBrush.Reset(CreatePatternBrush(m_patternBitmap.Get()));
}

void CSelectionTracker::SetSelection(const SelectionGeometry& selection)
{
    m_selection = selection;
    PlaceHandles();
    m_tracking = false;
}

void CSelectionTracker::SetRightToLeft(bool rightToLeft, int mirrorWidth) noexcept
{
    m_leftToRight = !rightToLeft;
    m_mirrorWidth = mirrorWidth;
}

// The loop relies on the handle codes running from 1 to 8, clockwise from TopLeft; entry 0 gets
// code 1. The order also settles ties in HitTest.
void CSelectionTracker::PlaceHandles()
{
    for (int i = 0; i < 8; ++i) {
        const auto code = static_cast<Selection::DragCode>(i + 1);
        m_handles[i] = {PlaceHandle(m_selection, code, kHandleSize), code};
    }
}

// The selection is tested first, so a handle answers only where its square overlaps the selection.
// On a selection too small to keep the squares apart, the first match in m_handles wins, so
// TopLeft comes before the others.
Selection::DragCode CSelectionTracker::HitTest(POINT point) const
{
    if (!Contains(m_selection, point))
        return Selection::DragCode::Outside;
    for (const SelectionHandle& handle : m_handles) {
        if (Contains(handle.square, point))
            return handle.code;
    }
    return Selection::DragCode::Move;
}

bool CSelectionTracker::BeginTrack(CWnd& window, int x, int y, int originX, int originY)
{
    if (m_tracking)
        EndTrack();
    const POINT p{x - originX, y - originY};
    const Selection::DragCode code = HitTest(p);
    if (code == Selection::DragCode::Outside)
        return false;
    // A selection that covers the whole image cannot be moved.
    if (code == Selection::DragCode::Move && m_selection.angleDegrees == 0.0 && m_selection.bounds == m_imageBounds)
        return false;
    m_hitCode = code;
    m_tracking = true;
    SetCapture(window);
    m_window = &window;
    m_origin = {originX, originY};

    const auto fx = static_cast<float>(p.x);
    const auto fy = static_cast<float>(p.y);
    const FloatPoint* c = m_selection.corners;
    // The grab offset is the distance from the dragged corner, or from the middle of the dragged
    // edge, to the press point. Track subtracts it, so the selection does not jump on the first
    // move: a press at (296, 195) on corner (300, 200) gives (-4, -5), and the same mouse position
    // maps back to (300, 200). Edge handles use one axis and leave the other at zero.
    float gx = 0.0f;
    float gy = 0.0f;
    switch (code) {
    case Selection::DragCode::Move:
    case Selection::DragCode::TopLeft:
        gx = fx - c[0].x;
        gy = fy - c[0].y;
        break;
    case Selection::DragCode::Top:
        gy = static_cast<float>(fy - (c[1].y + c[0].y) * 0.5);
        break;
    case Selection::DragCode::TopRight:
        gx = fx - c[1].x;
        gy = fy - c[1].y;
        break;
    case Selection::DragCode::Right:
        gx = static_cast<float>(fx - (c[2].x + c[1].x) * 0.5);
        break;
    case Selection::DragCode::BottomRight:
        gx = fx - c[2].x;
        gy = fy - c[2].y;
        break;
    case Selection::DragCode::Bottom:
        gy = static_cast<float>(fy - (c[2].y + c[3].y) * 0.5);
        break;
    case Selection::DragCode::BottomLeft:
        gx = fx - c[3].x;
        gy = fy - c[3].y;
        break;
    case Selection::DragCode::Left:
        gx = static_cast<float>(fx - (c[3].x + c[0].x) * 0.5);
        break;
    default:
        break;
    }
    m_grabOffset = {static_cast<LONG>(gx), static_cast<LONG>(gy)};
    const POINT r{p.x - m_grabOffset.x, p.y - m_grabOffset.y};
    m_lastPoint = r;
    m_frameLimit = m_imageBounds;
    m_pointLimit = m_imageBounds;

    const float w = m_imageBounds.width;
    const float h = m_imageBounds.height;
    const auto edge = static_cast<float>(Scaled(kEdgeMargin));
    // m keeps the dragged side away from the opposite one; it is never less than the scaled edge
    // margin, even if the smallest size is.
    const auto m = static_cast<float>(std::max(m_minSize, Scaled(kEdgeMargin)));
    if (code == Selection::DragCode::Move) {
        m_dragAngle = 0.0;
        const FloatRect& b = m_selection.bounds;
        // Corner 0 is what moves, but the bounding box has to stay in the image, and for a turned
        // selection the two differ. With corner 0 at x 60, box left 40 and width 200 in an image
        // 800 wide, the limit runs from 20 to 620, which puts the box at 0 to 200 and at 600 to
        // 800.
        m_pointLimit = {r.x - b.x, r.y - b.y, w - b.width, h - b.height};
        return true;
    }
    m_dragAngle = m_selection.angleRadians;
    // The copy is turned back about (0, 0), the same centre TurnPoint uses in Track, so its box
    // edges can be compared directly with the turned-back mouse point. m_selection itself stays
    // turned.
    SelectionGeometry unturned = m_selection;
    Rotate(unturned, -unturned.angleDegrees);
    const float left = unturned.bounds.x;
    const float top = unturned.bounds.y;
    const float right = unturned.bounds.x + unturned.bounds.width;
    const float bottom = unturned.bounds.y + unturned.bounds.height;
    switch (code) {
    case Selection::DragCode::TopLeft:
        // The third and fourth values are sizes, so the far ends are right - m and bottom - m.
        // With right 300 and m 20, the corner may go from -10000 to 280; past that the width would
        // fall below m.
        m_frameLimit = {-kFar, -kFar, right + kFar - m, bottom + kFar - m};
        m_pointLimit = {0, 0, w - edge, h - edge};
        break;
    case Selection::DragCode::Top:
        m_frameLimit = {-kFar, -kFar, kFarSpan, bottom + kFar - m};
        m_pointLimit = {0, 0, w, h - edge};
        break;
    case Selection::DragCode::TopRight:
        // Here the near end of x is the real bound, left + m, and the span of kFar leaves the
        // other side open.
        m_frameLimit = {left + m, -kFar, kFar, bottom + kFar - m};
        m_pointLimit = {edge, 0, w - edge, h - edge};
        break;
    case Selection::DragCode::Right:
        m_frameLimit = {left + m, -kFar, kFar, kFarSpan};
        m_pointLimit = {edge, 0, w - edge, h};
        break;
    case Selection::DragCode::BottomRight:
        m_frameLimit = {left + m, top + m, kFar, kFar};
        m_pointLimit = {edge, edge, w - edge, h - edge};
        break;
    case Selection::DragCode::Bottom:
        m_frameLimit = {-kFar, top + m, kFarSpan, kFar};
        m_pointLimit = {0, edge, w, h - edge};
        break;
    case Selection::DragCode::BottomLeft:
        m_frameLimit = {-kFar, top + m, right + kFar - m, kFar};
        m_pointLimit = {0, edge, w - edge, h - edge};
        break;
    case Selection::DragCode::Left:
        m_frameLimit = {-kFar, -kFar, right + kFar - m, kFarSpan};
        m_pointLimit = {0, 0, w - edge, h};
        break;
    default:
        break;
    }
    return true;
}

// The press coordinates are unused: the starting point comes from the selection's bounds, so the
// caller must have loaded that rectangle before the call.
bool CSelectionTracker::BeginRubberBand(CWnd& window, int, int, int originX, int originY)
{
    if (m_tracking)
        EndTrack();
    m_hitCode = Selection::DragCode::RubberBand;
    m_tracking = true;
    SetCapture(window);
    m_window = &window;
    m_frameLimit = {-kFar, -kFar, kFarSpan, kFarSpan};
    m_pointLimit = m_imageBounds;
    m_origin = {originX, originY};
    m_grabOffset = {0, 0};
    m_dragAngle = 0.0;
    m_lastPoint = {static_cast<LONG>(m_selection.bounds.x), static_cast<LONG>(m_selection.bounds.y)};
    return true;
}

void CSelectionTracker::Track(int x, int y)
{
    if (!m_tracking)
        return;
    FloatPoint p{static_cast<float>(x - m_grabOffset.x - m_origin.x),
                 static_cast<float>(y - m_grabOffset.y - m_origin.y)};
    // Taken before Drag changes the record, so that the old outline is repainted too; a rubber
    // band drawn to the left or upward has a negative size here.
    const FloatRect before = Positive(m_selection.bounds);

    const bool inPoint = InHalfOpen(m_pointLimit, p.x, p.y);
    // The point is tested twice, because the image limit is upright while the smallest size is
    // measured along the selection's own edges. A move has angle 0 and skips the second test.
    FloatPoint q = TurnPoint(p, -m_dragAngle);
    const bool frameBad = !InHalfOpen(m_frameLimit, q.x, q.y) && m_hitCode != Selection::DragCode::Move;
    const FloatPoint last{static_cast<float>(m_lastPoint.x), static_cast<float>(m_lastPoint.y)};
    if (!inPoint) {
        if (frameBad) {
            // Clamping to one limit could break the other, so with both broken the previous point
            // is used again.
            p = last;
        } else {
            // Clamp can return the far edge that InHalfOpen excludes, so a dragged edge can lie
            // exactly on the image's border: at a limit of 800, points 800 and 950 both give 800.
            p.x = std::trunc(Clamp(p.x, m_pointLimit.x, m_pointLimit.x + m_pointLimit.width));
            p.y = std::trunc(Clamp(p.y, m_pointLimit.y, m_pointLimit.y + m_pointLimit.height));
        }
    } else if (frameBad) {
        q.x = Clamp(q.x, m_frameLimit.x, m_frameLimit.x + m_frameLimit.width);
        q.y = Clamp(q.y, m_frameLimit.y, m_frameLimit.y + m_frameLimit.height);
        const FloatPoint back = TurnPoint(q, m_dragAngle);
        p = {std::trunc(back.x), std::trunc(back.y)};
    }
    Drag(m_selection, m_hitCode, p.x, p.y);

    // A step that would take the selection wholly off the image is taken back.
    const FloatRect& b = m_selection.bounds;
    const auto bx = static_cast<int>(b.x);
    const auto by = static_cast<int>(b.y);
    const auto bw = static_cast<int>(b.width);
    const auto bh = static_cast<int>(b.height);
    if (bx + bw < 0 || by + bh < 0 || by > m_pointLimit.y + m_pointLimit.height ||
        bx > m_pointLimit.x + m_pointLimit.width) {
        p = last;
        Drag(m_selection, m_hitCode, p.x, p.y);
    }
    m_lastPoint = {static_cast<LONG>(p.x), static_cast<LONG>(p.y)};
    PlaceHandles();

    const FloatRect after = Positive(m_selection.bounds);
    // The union of both extents covers what disappears and what appears. The margin takes in the
    // one-pixel black rim of the handles and the fractions cut off by the casts.
    const float left = std::min(before.x, after.x) + m_origin.x;
    const float top = std::min(before.y, after.y) + m_origin.y;
    const float right = std::max(before.x + before.width, after.x + after.width) + m_origin.x;
    const float bottom = std::max(before.y + before.height, after.y + after.height) + m_origin.y;
    RECT dirty{static_cast<LONG>(left - kInvalidateMargin), static_cast<LONG>(top - kInvalidateMargin),
               static_cast<LONG>(right + kInvalidateMargin), static_cast<LONG>(bottom + kInvalidateMargin)};
    if (!m_leftToRight) {
        // Both ends swap in a mirror, so the new left comes from the old right and is kept aside
        // until the old left has been used: 100 to 200 in a width of 800 becomes 600 to 700.
        const LONG mirroredLeft = m_mirrorWidth - dirty.right;
        dirty.right = m_mirrorWidth - dirty.left;
        dirty.left = mirroredLeft;
    }
    m_lastInvalidated = dirty;
    if (m_window)
        InvalidateRect(*m_window, &dirty, FALSE);
}

bool CSelectionTracker::EndTrack()
{
    if (!m_tracking)
        return false;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; the viewer's handler
    // asks IsTracking and would otherwise treat this release as a lost drag.
    m_tracking = false;
    ReleaseCapture();
    if (m_selection.angleDegrees == 0.0)
        Normalize(m_selection);

    const auto w = static_cast<int>(m_selection.width);
    const auto h = static_cast<int>(m_selection.height);
    if (m_minSize <= w && m_minSize <= h) {
        PlaceHandles();
        return true;
    }
    SetRotated(m_selection, m_selection.x, m_selection.y, std::max(w, m_minSize), std::max(h, m_minSize),
               m_selection.angleDegrees);
    if (m_selection.angleDegrees == 0.0) {
        // Grown to the right and downward; pushed back so that it stays inside the image. (The whole size is
        // taken back, not only the smallest one, and never past the image's top-left corner.)
        const FloatRect& limit = m_imageBounds;
        int x = static_cast<int>(m_selection.bounds.x);
        int y = static_cast<int>(m_selection.bounds.y);
        const auto bw = static_cast<int>(m_selection.bounds.width);
        const auto bh = static_cast<int>(m_selection.bounds.height);
        // A selection at 790 grown to 20 ends at 810, past an image width of 800, so x becomes
        // 780.
        if (x + bw > static_cast<int>(limit.width))
            x = std::max(0, static_cast<int>(limit.width) - bw);
        if (y + bh > static_cast<int>(limit.height))
            y = std::max(0, static_cast<int>(limit.height) - bh);
        if (x != static_cast<int>(m_selection.x) || y != static_cast<int>(m_selection.y))
            Offset(m_selection, x - m_selection.x, y - m_selection.y);
    }
    PlaceHandles();
    return true;
}

void CSelectionTracker::Draw(Gdiplus::Graphics& graphics, bool withHandles, int originX, int originY) const
{
    if (m_selection.angleDegrees == 0.0)
        DrawUnrotatedFrame(graphics, withHandles, originX, originY);
    else
        DrawRotatedFrame(graphics, withHandles, originX, originY);
}

void CSelectionTracker::DrawUnrotatedFrame(Gdiplus::Graphics& graphics, bool withHandles, int originX,
                                           int originY) const
{
    const FloatRect b = Positive(m_selection.bounds);
    const auto l = static_cast<int>(b.x + originX);
    const auto t = static_cast<int>(b.y + originY);
    const auto w = static_cast<int>(b.width);
    const auto h = static_cast<int>(b.height);
    // Between GetHDC and ReleaseHDC the Graphics object refuses GDI+ calls, so the handles are
    // painted after the DC is returned. The inner block ends the brush object's life while the DC
    // is still held.
    if (HDC dc = graphics.GetHDC()) {
        UnrealizeObject(m_patternBrush.Get());
        {
            const CSelection brush(dc, m_patternBrush.Get());
            PatBlt(dc, l, t, w, 1, PATCOPY);
            PatBlt(dc, l, t + h - 1, w, 1, PATCOPY);
            PatBlt(dc, l, t, 1, h, PATCOPY);
            PatBlt(dc, l + w - 1, t, 1, h, PATCOPY);
        }
        graphics.ReleaseHDC(dc);
    }
    if (!withHandles)
        return;
    Gdiplus::SolidBrush black(kFrameColour);
    Gdiplus::SolidBrush white(kHandleColour);
    for (const SelectionHandle& handle : m_handles) {
        const FloatRect& f = handle.square.frame;
        const float x = f.x + originX;
        const float y = f.y + originY;
        graphics.FillRectangle(&black, x - 1, y - 1, f.width + 2, f.height + 2);
        graphics.FillRectangle(&white, x, y, f.width, f.height);
    }
}

void CSelectionTracker::DrawRotatedFrame(Gdiplus::Graphics& graphics, bool withHandles, int originX, int originY) const
{
    const FloatPoint* c = m_selection.corners;
    const auto at = [&](int i) { return Gdiplus::PointF(c[i].x + originX, c[i].y + originY); };
    const Gdiplus::PointF p[4] = {at(0), at(1), at(2), at(3)};
    Gdiplus::Pen black(kFrameColour, 1.0f);
    Gdiplus::Pen white(kHandleColour, 1.0f);
    graphics.DrawPolygon(&black, p, 4);
    // White dashes over every other fifth of two parallel edges at a time.
    const auto dashes = [&](const Gdiplus::PointF& from, const Gdiplus::PointF& to, const Gdiplus::PointF& alsoFrom) {
        const float dx = to.X - from.X;
        const float dy = to.Y - from.Y;
        // n divides the edge into whole steps of at least 5 pixels. A length of 52 gives n 10 and
        // steps of 5.2, with dashes 3.12 long at steps 0, 2, 4, 6 and 8. An edge shorter than 5
        // gives 0 and stays black, which also avoids dividing by zero.
        const int n = static_cast<int>(std::sqrt(dx * dx + dy * dy) / kDashPitch);
        if (n <= 0)
            return;
        const float sx = dx / n;
        const float sy = dy / n;
        for (int i = 0; i < n; i += 2) {
            for (const Gdiplus::PointF& start : {from, alsoFrom})
                graphics.DrawLine(&white, start.X + i * sx, start.Y + i * sy, start.X + (i + kDashLength) * sx,
                                  start.Y + (i + kDashLength) * sy);
        }
    };
    // p[3] to p[2] runs parallel to p[0] to p[1], so the same steps serve both edges; the second
    // call does this for the two remaining edges.
    dashes(p[0], p[1], p[3]);
    dashes(p[0], p[3], p[1]);
    if (!withHandles)
        return;
    Gdiplus::SolidBrush blackFill(kFrameColour);
    Gdiplus::SolidBrush whiteFill(kHandleColour);
    static constexpr int kOut[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const SelectionHandle& handle : m_handles) {
        Gdiplus::Point outer[4];
        Gdiplus::Point inner[4];
        for (int i = 0; i < 4; ++i) {
            outer[i] = Shifted(handle.square.corners[i], kOut[i][0], kOut[i][1], originX, originY);
            inner[i] = Shifted(handle.square.corners[i], 0, 0, originX, originY);
        }
        graphics.FillPolygon(&blackFill, outer, 4);
        graphics.FillPolygon(&whiteFill, inner, 4);
    }
}

bool CSelectionTracker::OnSetCursor(CWnd& window, UINT hitTestArea, int offsetX, int offsetY) const
{
    if (hitTestArea != HTCLIENT)
        return false;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    // Mirrored first, so that the offset applies in the same left-to-right space as the drawing.
    if (!m_leftToRight)
        cursor.x = m_mirrorWidth - cursor.x;
    SetCursorFor(cursor.x + offsetX, cursor.y + offsetY);
    return true;
}

// Opposite handles share a cursor, and the choice ignores the angle of a turned selection.
// RubberBand and Outside yield 0.
UINT CSelectionTracker::CursorIdFor(Selection::DragCode code) noexcept
{
    switch (code) {
    case Selection::DragCode::Move:
        return IDC_MOVE_CURSOR;
    case Selection::DragCode::TopLeft:
    case Selection::DragCode::BottomRight:
        return IDC_SIZE_NWSE_CURSOR;
    case Selection::DragCode::TopRight:
    case Selection::DragCode::BottomLeft:
        return IDC_SIZE_NESW_CURSOR;
    case Selection::DragCode::Top:
    case Selection::DragCode::Bottom:
        return IDC_SIZE_NS_CURSOR;
    case Selection::DragCode::Right:
    case Selection::DragCode::Left:
        return IDC_SIZE_WE_CURSOR;
    default:
        return 0;
    }
}

void CSelectionTracker::SetCursorFor(int x, int y) const
{
    const UINT id = CursorIdFor(HitTest({x, y}));
    HCURSOR cursor = id != 0 ? LoadCursorW(Framework::ModuleInstance(), MAKEINTRESOURCEW(id)) : nullptr;
    SetCursor(cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW));
}
