// Simplification, bounding box, area and length of a contour.
//
// A traced chain moves in 4-neighbour steps, and dropping collinear points keeps every edge
// horizontal or vertical, so the area summed as (q.y - p.y) x p.x over the closed polygon is exact.
#include "primitives/contour_measures.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Reduces traced chains to their corners and measures them. Simplification edits the linked points
// in place and keeps the count in the head node in step. The measures only read a chain, following
// next until null without consulting that count, so they work on a chain before or after
// simplification.
constexpr std::uint32_t kSmallestSimplifiedCount = 4;

bool collinear(const contour_point& a, const contour_point& b, const contour_point& c)
{
    const std::int64_t cross = std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
    return cross == 0;
}

// Needs at least two points, since candidate is dereferenced at once. The head is never a
// candidate and the last point never has an after, so neither is deleted.
void simplify_chain(contour_point* first)
{
    contour_point* anchor = first;
    contour_point* candidate = first->next;
    contour_point* after = candidate->next;
    while (after != nullptr) {
        // The anchor stays put after a removal, so a whole run collapses: (0,0), (1,0), (2,0),
        // (2,1) loses (1,0), then (2,0) is tested against (0,0) and kept.
        if (collinear(*anchor, *candidate, *after)) {
            anchor->next = after;
            delete candidate;
            --first->count;
        } else {
            anchor = candidate;
        }
        candidate = after;
        after = candidate->next;
    }
}

// Signed edge term of the area sum; 64-bit so that no product wraps.
float area_term(const contour_point& p, const contour_point& q)
{
    return static_cast<float>(std::int64_t{q.y - p.y} * p.x);
}

} // namespace

std::int32_t contour_simplify(contour_list* list)
{
    for (contour_entry* entry = list->first; entry != nullptr; entry = entry->next)
        if (entry->first != nullptr && entry->first->count >= kSmallestSimplifiedCount)
            simplify_chain(entry->first);
    return 1;
}

void contour_bounding_box(const contour_entry* contour, contour_box* box)
{
    std::int32_t min_x = std::numeric_limits<std::int32_t>::max(), min_y = min_x;
    std::int32_t max_x = 0, max_y = 0;
    for (const contour_point* p = contour->first; p != nullptr; p = p->next) {
        min_x = p->x < min_x ? p->x : min_x;
        min_y = p->y < min_y ? p->y : min_y;
        max_x = p->x > max_x ? p->x : max_x;
        max_y = p->y > max_y ? p->y : max_y;
    }
    box->x = min_x;
    box->y = min_y;
    // Widened before subtracting; rows 3 to 5 give 2, not 3.
    box->height = static_cast<std::int32_t>(std::int64_t{max_y} - min_y);
    box->width = static_cast<std::int32_t>(std::int64_t{max_x} - min_x);
}

float contour_area(const contour_entry* contour)
{
    const contour_point* first = contour->first;
    if (first == nullptr)
        return 0.0f;
    float sum = 0.0f;
    const contour_point* p = first;
    for (; p->next != nullptr; p = p->next)
        sum += area_term(*p, *p->next);
    // Closing edge. For (0,0), (0,2), (2,2), (2,0) the terms are 0, 0, -4 and 0, giving area 4.
    sum += area_term(*p, *first);
    // The sign depends only on the direction of the walk.
    return std::fabs(sum);
}

std::int32_t contour_perimeter(const contour_entry* contour)
{
    if (contour == nullptr || contour->first == nullptr)
        return 0;
    // Counts the start pixel, so a chain of unit steps measures its number of points; the closing
    // edge is left out.
    std::int64_t length = 1;
    for (const contour_point* p = contour->first; p->next != nullptr; p = p->next)
        length += std::llabs(std::int64_t{p->next->x} - p->x) + std::llabs(std::int64_t{p->next->y} - p->y);
    // Saturates instead of wrapping.
    return length > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(length);
}
