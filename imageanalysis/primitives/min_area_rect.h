// Minimum-area enclosing rectangle of a contour.
#pragma once

#include "primitives/contour_trace.h"

struct min_area_rect
{
    float center_x;
    float center_y;
    float width;  // length of the side whose direction is `angle`
    float height; // length of the other side
    float angle;  // direction of the width side in radians, -pi..pi, as atan2 gives it
};

// The rectangle of least area around the contour's points. Points that all lie on one line give the
// segment between the two outermost (height 0), a single point a rectangle of size 0 at the point.
// `rect` is not written when memory runs out.
void contour_min_area_rect(const contour_entry* contour, min_area_rect* rect);
