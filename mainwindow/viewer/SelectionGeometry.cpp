#include "mainwindow/viewer/SelectionGeometry.h"

#include "uikit/bound/EditInput.h"

#include <cmath>

namespace Selection {
namespace {

constexpr double kSnapToUnrotated = 0.0001;
constexpr double kSmallestRotation = 0.0006;

float F(double value) noexcept
{
    return static_cast<float>(value);
}

void SetAngle(SelectionGeometry& selection, double degrees) noexcept
{
    selection.angleDegrees = degrees;
    selection.angleRadians = ToRadians(degrees);
    selection.absSin = std::fabs(std::sin(selection.angleRadians));
    selection.absCos = std::fabs(std::cos(selection.angleRadians));
    selection.absTan = std::fabs(std::tan(selection.angleRadians));
}

// The bounding box of the corners for angles between -90 and 90 degrees: which corner is leftmost and which
// is topmost depends only on the sign of the angle.
FloatRect SignRuleBounds(const FloatPoint (&c)[4], double angleDegrees) noexcept
{
    if (angleDegrees < 0)
        return {c[0].x, c[1].y, c[2].x - c[0].x, c[3].y - c[1].y};
    return {c[3].x, c[0].y, c[1].x - c[3].x, c[2].y - c[0].y};
}

double Distance(FloatPoint a, FloatPoint b) noexcept
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Steps 3 to 6 of a rotation, once the corners are turned: the new angle, and the origin, sizes and boxes
// from the corners.
void FinishRotation(SelectionGeometry& s, double deltaDegrees) noexcept
{
    SetAngle(s, s.angleDegrees + deltaDegrees);
    if (s.angleDegrees > -kSnapToUnrotated && s.angleDegrees < kSnapToUnrotated) {
        s.angleDegrees = 0.0;
        s.angleRadians = 0.0;
        s.x = s.corners[0].x;
        s.y = s.corners[0].y;
        s.width = s.corners[2].x - s.x;
        s.height = s.corners[2].y - s.y;
        s.bounds = {F(s.x), F(s.y), F(s.width), F(s.height)};
    } else {
        s.x = s.corners[0].x;
        s.y = s.corners[0].y;
        s.width = std::trunc(Distance(s.corners[0], s.corners[1]));
        s.height = std::trunc(Distance(s.corners[1], s.corners[2]));
        s.bounds = SignRuleBounds(s.corners, s.angleDegrees);
    }
    UpdateFrame(s);
}

float RoundHalfUp(double value, double factor) noexcept
{
    return static_cast<float>(EditInput::AddHalfAndTruncate(value * factor));
}

} // namespace

FloatPoint TurnPoint(FloatPoint point, double radians) noexcept
{
    const float radius = std::sqrt(point.x * point.x + point.y * point.y);
    float angle;
    if (point.x == 0.0f)
        angle = F(point.y < 0.0f ? -kHalfPi : kHalfPi);
    else
        angle = F(std::atan(point.y / point.x));
    if (point.x < 0.0f)
        angle = F(angle + kPi);
    angle = F(angle + radians);
    return {F(std::cos(angle) * radius), F(std::sin(angle) * radius)};
}

SelectionGeometry MakeRect(FloatRect rect) noexcept
{
    SelectionGeometry selection;
    SetRect(selection, rect);
    return selection;
}

SelectionGeometry MakeRotated(double x, double y, double width, double height, double angleDegrees) noexcept
{
    SelectionGeometry selection;
    SetRotated(selection, x, y, width, height, angleDegrees);
    return selection;
}

void SetRect(SelectionGeometry& s, FloatRect r) noexcept
{
    s.bounds = r;
    s.angleDegrees = 0.0;
    s.angleRadians = 0.0;
    s.absSin = 0.0;
    s.absCos = 1.0;
    s.absTan = 0.0;
    s.x = r.x;
    s.y = r.y;
    s.width = r.width;
    s.height = r.height;
    const float right = r.x + r.width;
    const float bottom = r.y + r.height;
    s.corners[0] = {r.x, r.y};
    s.corners[1] = {right, r.y};
    s.corners[2] = {right, bottom};
    s.corners[3] = {r.x, bottom};
    UpdateFrame(s);
}

void SetRotated(SelectionGeometry& s, double x, double y, double width, double height, double angleDegrees) noexcept
{
    s.bounds = {};
    s.frame = {};
    for (FloatPoint& corner : s.corners)
        corner = {};
    if (std::fabs(angleDegrees) < kSmallestRotation) {
        SetRect(s, {F(x), F(y), F(width), F(height)});
        return;
    }
    SetAngle(s, angleDegrees);
    const double sine = std::sin(s.angleRadians);
    const double cosine = std::cos(s.angleRadians);
    s.corners[0] = {F(x), F(y)};
    s.corners[1] = {F(x + cosine * width), F(y + sine * width)};
    s.corners[2] = {F(s.corners[1].x - sine * height), F(s.corners[1].y + cosine * height)};
    s.corners[3] = {F(x - sine * height), F(y + cosine * height)};
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    s.bounds = SignRuleBounds(s.corners, angleDegrees);
    UpdateFrame(s);
}

void UpdateFrame(SelectionGeometry& s) noexcept
{
    if (s.angleDegrees == 0.0) {
        s.frame = s.bounds;
        return;
    }
    const FloatPoint p0 = TurnPoint(s.corners[0], -s.angleRadians);
    const FloatPoint p2 = TurnPoint(s.corners[2], -s.angleRadians);
    s.frame = {p0.x, p0.y, p2.x - p0.x, p2.y - p0.y};
}

void Drag(SelectionGeometry& s, DragCode code, float x, float y) noexcept
{
    if (code == DragCode::Move) {
        Offset(s, std::trunc(x) - s.x, std::trunc(y) - s.y);
        return;
    }
    const FloatRect f = s.frame;
    if (code == DragCode::RubberBand) {
        SetRect(s, {f.x, f.y, x - f.x, y - f.y});
        return;
    }
    if (!IsHandle(code))
        return;
    const FloatPoint q = TurnPoint({x, y}, -s.angleRadians);
    const float right = f.x + f.width;
    const float bottom = f.y + f.height;
    FloatRect n = f;
    switch (code) {
    case DragCode::TopLeft:
        n = {q.x, q.y, right - q.x, bottom - q.y};
        break;
    case DragCode::Top:
        n = {f.x, q.y, f.width, bottom - q.y};
        break;
    case DragCode::TopRight:
        n = {f.x, q.y, q.x - f.x, bottom - q.y};
        break;
    case DragCode::Right:
        n = {f.x, f.y, q.x - f.x, f.height};
        break;
    case DragCode::BottomRight:
        n = {f.x, f.y, q.x - f.x, q.y - f.y};
        break;
    case DragCode::Bottom:
        n = {f.x, f.y, f.width, q.y - f.y};
        break;
    case DragCode::BottomLeft:
        n = {q.x, f.y, right - q.x, q.y - f.y};
        break;
    case DragCode::Left:
        n = {q.x, f.y, right - q.x, f.height};
        break;
    default:
        break;
    }
    const double angle = s.angleDegrees;
    SetRect(s, n);
    Rotate(s, angle);
}

void Offset(SelectionGeometry& s, double dx, double dy) noexcept
{
    s.x += dx;
    s.y += dy;
    s.bounds.x = F(s.bounds.x + dx);
    s.bounds.y = F(s.bounds.y + dy);
    for (FloatPoint& corner : s.corners)
        corner = {F(corner.x + dx), F(corner.y + dy)};
    UpdateFrame(s);
}

void Rotate(SelectionGeometry& s, double deltaDegrees) noexcept
{
    if (deltaDegrees > -kSnapToUnrotated && deltaDegrees < kSnapToUnrotated)
        return;
    const double radians = ToRadians(deltaDegrees);
    for (FloatPoint& corner : s.corners)
        corner = TurnPoint(corner, radians);
    FinishRotation(s, deltaDegrees);
}

void RotateAboutCenter(SelectionGeometry& s, double deltaDegrees) noexcept
{
    if (deltaDegrees > -kSnapToUnrotated && deltaDegrees < kSnapToUnrotated)
        return;
    const double radians = ToRadians(deltaDegrees);
    const float cx = F(s.bounds.x + s.bounds.width * 0.5);
    const float cy = F(s.bounds.y + s.bounds.height * 0.5);
    for (FloatPoint& corner : s.corners) {
        const FloatPoint turned = TurnPoint({corner.x - cx, corner.y - cy}, radians);
        corner = {turned.x + cx, turned.y + cy};
    }
    FinishRotation(s, deltaDegrees);
}

void Scale(SelectionGeometry& s, double factor) noexcept
{
    s.x = EditInput::AddHalfAndTruncate(s.x * factor);
    s.y = EditInput::AddHalfAndTruncate(s.y * factor);
    s.width = EditInput::AddHalfAndTruncate(s.width * factor);
    s.height = EditInput::AddHalfAndTruncate(s.height * factor);
    s.bounds = {RoundHalfUp(s.bounds.x, factor), RoundHalfUp(s.bounds.y, factor), RoundHalfUp(s.bounds.width, factor),
                RoundHalfUp(s.bounds.height, factor)};
    for (FloatPoint& corner : s.corners)
        corner = {RoundHalfUp(corner.x, factor), RoundHalfUp(corner.y, factor)};
    UpdateFrame(s);
}

bool Contains(const SelectionGeometry& s, POINT point) noexcept
{
    const FloatPoint q = TurnPoint({static_cast<float>(point.x), static_cast<float>(point.y)}, -s.angleRadians);
    const FloatRect& f = s.frame;
    return f.x <= q.x && q.x < f.x + f.width && f.y <= q.y && q.y < f.y + f.height;
}

void Normalize(SelectionGeometry& s) noexcept
{
    if (s.angleDegrees != 0.0 || (s.bounds.width >= 0.0f && s.bounds.height >= 0.0f))
        return;
    FloatRect r = s.bounds;
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    SetRect(s, r);
}

SelectionGeometry PlaceHandle(const SelectionGeometry& selection, DragCode code, float size) noexcept
{
    const double half = size * 0.5;
    const FloatRect& f = selection.frame;
    const float left = f.x;
    const float top = f.y;
    const float right = f.x + f.width - size;
    const float bottom = f.y + f.height - size;
    const float middleX = F((f.width + f.x + f.x) * 0.5 - half);
    const float middleY = F((f.height + f.y + f.y) * 0.5 - half);
    FloatPoint corner{left, top};
    switch (code) {
    case DragCode::Top:
        corner = {middleX, top};
        break;
    case DragCode::TopRight:
        corner = {right, top};
        break;
    case DragCode::Right:
        corner = {right, middleY};
        break;
    case DragCode::BottomRight:
        corner = {right, bottom};
        break;
    case DragCode::Bottom:
        corner = {middleX, bottom};
        break;
    case DragCode::BottomLeft:
        corner = {left, bottom};
        break;
    case DragCode::Left:
        corner = {left, middleY};
        break;
    default:
        break;
    }
    SelectionGeometry square = MakeRect(FloatRect{corner.x, corner.y, size, size});
    Rotate(square, selection.angleDegrees);
    return square;
}

} // namespace Selection
