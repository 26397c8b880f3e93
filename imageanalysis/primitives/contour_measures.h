// Measures of one traced contour, and the removal of its collinear points.
#pragma once

#include "primitives/contour_trace.h"

#include <cstdint>

// Spans are largest minus smallest coordinate; the height comes before the width.
struct contour_box
{
    std::int32_t x;
    std::int32_t y;
    std::int32_t height;
    std::int32_t width;
};

// Removes every point that lies on the line between its neighbours, from each contour of more than
// three points; the first and the last point stay. Returns 1.
std::int32_t contour_simplify(contour_list* list);
void contour_bounding_box(const contour_entry* contour, contour_box* box);
// Area of the closed polygon through the points (the edge from the last point back to the first
// included); 0 for a single point.
float contour_area(const contour_entry* contour);
// 1 + the 4-neighbour length of the chain from its first to its last point; 0 for no contour.
std::int32_t contour_perimeter(const contour_entry* contour);
