// Convex hull of a set of integer points, by two monotone chains over sorted pointers.
#pragma once

#include <cstdint>

struct point
{
    std::int32_t x;
    std::int32_t y;
};

// x ascending, equal x by y descending.
bool hull_compare_x_asc(const point* a, const point* b);
// x descending, equal x by y ascending.
bool hull_compare_x_desc(const point* a, const point* b);

using hull_order = bool (*)(const point*, const point*);

// Sorts the first n entries by `order` and keeps one convex chain of them in place, dropping
// collinear points; returns the chain's last index (1 when n is below 3).
std::int32_t hull_make_chain(const point** points, std::int32_t n, hull_order order);

// Reorders an array of n + 1 entries whose first n point at the points so that its first h entries
// are the convex hull, and returns h (0 for no points).
std::int32_t contour_convex_hull(const point** points, std::int32_t n);
