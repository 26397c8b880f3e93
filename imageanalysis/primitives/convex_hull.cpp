// Convex hull as a lower and an upper monotone chain; each chain pops the points that do not turn
// the chain's way, so collinear points are dropped.
#include "primitives/convex_hull.h"

#include <algorithm>
#include <utility>

namespace {

// Turn of p[s - 1] -> p[s] -> q; only positive turns stay on a chain.
std::int64_t turn(const point& before, const point& at, const point& next)
{
    return std::int64_t{before.y - at.y} * (next.x - at.x) - std::int64_t{before.x - at.x} * (next.y - at.y);
}

} // namespace

bool hull_compare_x_asc(const point* a, const point* b)
{
    return a->x < b->x || (a->x == b->x && a->y > b->y);
}

bool hull_compare_x_desc(const point* a, const point* b)
{
    return a->x > b->x || (a->x == b->x && a->y < b->y);
}

std::int32_t hull_make_chain(const point** points, std::int32_t n, hull_order order)
{
    if (n > 1)
        std::sort(points, points + n, order);
    if (n < 3)
        return 1;
    std::int32_t top = 1;
    for (std::int32_t i = 2; i < n; ++i) {
        while (top >= 1 && turn(*points[top - 1], *points[top], *points[i]) <= 0)
            --top;
        ++top;
        std::swap(points[top], points[i]);
    }
    return top;
}

std::int32_t contour_convex_hull(const point** points, std::int32_t n)
{
    const std::int32_t lower_end = hull_make_chain(points, n, hull_compare_x_asc);
    if (n == 0)
        return 0;
    points[n] = points[0];
    const std::int32_t upper_end = hull_make_chain(points + lower_end, n - lower_end + 1, hull_compare_x_desc);
    return lower_end + upper_end;
}
