// The operations on the viewer's rotatable selection record (OrvanScanUI/SelectionGeometry.h): plain
// functions over values, which the selection tracker and the viewer feed with the mouse and paint.
//
// Coordinates are viewer pixels, origin at the top-left corner of the displayed page image, y downward;
// a positive angle turns clockwise on screen. Every operation keeps the record's three descriptions in step
// (origin, sizes and angle; four corners; bounding box and unrotated frame). Points are always turned about
// (0, 0) in polar form, and the record mixes single and double precision exactly where the stored bytes do:
// the host keeps the record and hands it back unchanged, so the same steps must give the same bytes. Pi is
// the literal 3.141592 (and pi / 2 1.570796) throughout, not a full-precision constant, for that reason.
//
// None of them fails. Angles outside -90 .. 90 degrees give corners that are right but a bounding box by a
// sign rule that only holds inside that range.
#pragma once

#include <OrvanScanUI/SelectionGeometry.h>

namespace Selection {

using Quelto::FloatPoint;
using Quelto::FloatRect;
using Quelto::SelectionGeometry;

inline constexpr double kPi = 3.141592;
inline constexpr double kHalfPi = 1.570796;

// What a drag step changes: the move, the eight handles clockwise from the top-left corner, the rubber band
// of a new selection. Outside is the tracker's answer for a point that lies outside the selection.
enum class DragCode : int
{
    Move = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Right = 4,
    BottomRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    Left = 8,
    RubberBand = 9,
    Outside = 14,
};

inline bool IsHandle(DragCode code) noexcept
{
    return code >= DragCode::TopLeft && code <= DragCode::Left;
}

inline double ToRadians(double degrees) noexcept
{
    return degrees / 180.0 * kPi;
}

// The point turned by the angle about (0, 0), through its radius and polar angle in single precision.
FloatPoint TurnPoint(FloatPoint point, double radians) noexcept;

// The unrotated rectangle.
SelectionGeometry MakeRect(FloatRect rect) noexcept;
inline SelectionGeometry MakeRect(int x, int y, int width, int height) noexcept
{
    return MakeRect(
        FloatRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)});
}
// The rectangle with corner 0 at (x, y) and its edges turned by the angle; below 0.0006 degrees unrotated.
SelectionGeometry MakeRotated(double x, double y, double width, double height, double angleDegrees) noexcept;

void SetRect(SelectionGeometry& selection, FloatRect rect) noexcept;
void SetRotated(SelectionGeometry& selection, double x, double y, double width, double height,
                double angleDegrees) noexcept;
// Recomputes the unrotated frame from the corners and the angle.
void UpdateFrame(SelectionGeometry& selection) noexcept;

// One step of a mouse drag to the point: Move puts corner 0 on the point's whole pixel, RubberBand spans
// from the frame's top-left corner to the point (a negative size when the point lies left or above), a
// handle moves its corner or edge in the selection's own frame and keeps the angle.
void Drag(SelectionGeometry& selection, DragCode code, float x, float y) noexcept;
void Offset(SelectionGeometry& selection, double dx, double dy) noexcept;
// Turns the selection about (0, 0); a change below 0.0001 degrees does nothing, and an angle that comes
// within 0.0001 of 0 snaps to an unrotated record.
void Rotate(SelectionGeometry& selection, double deltaDegrees) noexcept;
// As Rotate, about the centre of the bounding box.
void RotateAboutCenter(SelectionGeometry& selection, double deltaDegrees) noexcept;
// Every coordinate times the factor, rounded half up to a whole pixel; the angle stays.
void Scale(SelectionGeometry& selection, double factor) noexcept;
// Inside the turned rectangle, right and bottom edges excluded.
bool Contains(const SelectionGeometry& selection, POINT point) noexcept;
// An unrotated record with a negative width or height is made positive with the same extent.
void Normalize(SelectionGeometry& selection) noexcept;

// The side of a resize handle's square, in viewer pixels.
inline constexpr float kHandleSize = 8.0f;

// One resize handle: its square, inside the selection at a corner or the middle of an edge, turned with it.
struct SelectionHandle
{
    SelectionGeometry square;
    DragCode code = DragCode::Move;
};

// The square of the handle with the code (TopLeft .. Left) on the selection.
SelectionGeometry PlaceHandle(const SelectionGeometry& selection, DragCode code, float size) noexcept;

} // namespace Selection
