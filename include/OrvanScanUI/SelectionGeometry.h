// SelectionGeometry: the rotatable selection rectangle of the viewer as the host stores it, whole
// and byte for byte, as setting SettingId::SelectionGeometry (136 bytes, little-endian, no padding).
//
// This header holds only the record and its default value; the operations that move, resize, rotate
// and scale it belong to the viewer. The host keeps the bytes and hands them back unchanged.
//
// Coordinates are viewer pixels with the origin at the top-left corner of the displayed page image,
// x to the right and y downward. Angles are in degrees (and radians beside them); with y downward a
// positive angle turns the rectangle clockwise on screen. The rectangle is carried three times over,
// kept in step by every operation: origin, sizes and angle; four corners; and two axis-aligned
// rectangles (the bounding box on screen and the rectangle in the unrotated frame).
//
// The single-precision parts have the layout of GDI+'s RectF and PointF but are plain structures of
// their own, so that the record stays trivially copyable (GDI+'s PointF has a copy constructor);
// the conversions below turn them into the GDI+ types for drawing.
#pragma once

#include "OrvanScanUI/Platform.h"

#include <cstddef>
#include <type_traits>

namespace Quelto {

// x, y, width, height, like Gdiplus::RectF.
struct FloatRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const FloatRect&, const FloatRect&) = default;
};

// x, y, like Gdiplus::PointF.
struct FloatPoint
{
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const FloatPoint&, const FloatPoint&) = default;
};

inline Gdiplus::RectF ToRectF(const FloatRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Gdiplus::PointF ToPointF(const FloatPoint& point)
{
    return {point.x, point.y};
}

struct SelectionGeometry
{
    // Corner 0, the rectangle's own top-left corner before rotation.
    double x = 0.0;
    double y = 0.0;
    // The edge from corner 0 to corner 1, and from corner 1 to corner 2.
    double width = 0.0;
    double height = 0.0;
    double angleDegrees = 0.0;
    double angleRadians = 0.0;
    // The axis-aligned bounding box of the four corners.
    FloatRect bounds{0.0f, 0.0f, 1.0f, 1.0f};
    // The rectangle in the unrotated frame: corners 0 and 2 turned back by the angle about (0, 0).
    FloatRect frame{0.0f, 0.0f, 1.0f, 1.0f};
    // Absolute sine, cosine and tangent of angleRadians.
    double absSin = 0.0;
    double absCos = 1.0;
    double absTan = 0.0;
    // Corner 0 (the origin), corner 1 (along the turned x axis), corner 2 (opposite corner 0),
    // corner 3 (along the turned y axis).
    FloatPoint corners[4]{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
};

inline constexpr std::size_t kSelectionGeometrySize = 136;

static_assert(std::is_standard_layout_v<SelectionGeometry> && std::is_trivially_copyable_v<SelectionGeometry>);
static_assert(sizeof(FloatRect) == 16 && sizeof(FloatPoint) == 8);
static_assert(sizeof(SelectionGeometry) == kSelectionGeometrySize);
static_assert(offsetof(SelectionGeometry, x) == 0);
static_assert(offsetof(SelectionGeometry, y) == 8);
static_assert(offsetof(SelectionGeometry, width) == 16);
static_assert(offsetof(SelectionGeometry, height) == 24);
static_assert(offsetof(SelectionGeometry, angleDegrees) == 32);
static_assert(offsetof(SelectionGeometry, angleRadians) == 40);
static_assert(offsetof(SelectionGeometry, bounds) == 48);
static_assert(offsetof(SelectionGeometry, frame) == 64);
static_assert(offsetof(SelectionGeometry, absSin) == 80);
static_assert(offsetof(SelectionGeometry, absCos) == 88);
static_assert(offsetof(SelectionGeometry, absTan) == 96);
static_assert(offsetof(SelectionGeometry, corners) == 104);

} // namespace Quelto
