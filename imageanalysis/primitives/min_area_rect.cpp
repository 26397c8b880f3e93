// Minimum-area rectangle by rotating calipers over the convex hull.
//
// Four calipers start on the hull's lowest, rightmost, highest and leftmost points, squared to one
// another. At each step the caliper whose side makes the smallest angle with its hull edge lays that
// edge down as the new base direction and moves on to the next point; the rectangle of the four
// calipers then has one side on a hull edge, and the smallest of those is the answer. A hull with no
// turn (all points on one line) has no rectangle of this kind and is answered as a segment.
#include "primitives/min_area_rect.h"

#include "primitives/convex_hull.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr float kLargestArea = 1e13f;
constexpr int kCalipers = 4;

enum caliper : int
{
    kBottom,
    kRight,
    kTop,
    kLeft,
};

struct edge
{
    std::int32_t dx;
    std::int32_t dy;
    float inverse_length;
};

std::int64_t cross(const edge& a, const edge& b)
{
    return std::int64_t{a.dx} * b.dy - std::int64_t{a.dy} * b.dx;
}

// Turn sense of the hull's points: +1 or -1, 0 when no two edges turn.
int hull_orientation(const std::vector<edge>& edges)
{
    const edge* previous = &edges.back();
    for (const edge& e : edges) {
        const std::int64_t c = cross(*previous, e);
        if (c != 0)
            return c > 0 ? 1 : -1;
        previous = &e;
    }
    return 0;
}

// The segment between the two hull points farthest apart.
min_area_rect segment_rect(const std::vector<point>& hull)
{
    std::size_t from = 0, to = 0;
    std::int64_t longest = -1;
    for (std::size_t i = 0; i < hull.size(); ++i)
        for (std::size_t j = i; j < hull.size(); ++j) {
            const std::int64_t dx = std::int64_t{hull[j].x} - hull[i].x, dy = std::int64_t{hull[j].y} - hull[i].y;
            if (dx * dx + dy * dy > longest) {
                longest = dx * dx + dy * dy;
                from = i;
                to = j;
            }
        }
    const float dx = static_cast<float>(hull[to].x - hull[from].x);
    const float dy = static_cast<float>(hull[to].y - hull[from].y);
    min_area_rect rect{};
    rect.center_x = static_cast<float>(hull[from].x) + dx * 0.5f;
    rect.center_y = static_cast<float>(hull[from].y) + dy * 0.5f;
    rect.width = std::sqrt(dx * dx + dy * dy);
    rect.height = 0.0f;
    rect.angle = longest > 0 ? std::atan2(dy, dx) : 0.0f;
    return rect;
}

min_area_rect rotating_calipers(const std::vector<point>& hull, const std::vector<edge>& edges, int orientation)
{
    const auto h = static_cast<std::int32_t>(hull.size());
    std::int32_t extreme[kCalipers] = {0, 0, 0, 0};
    for (std::int32_t i = 1; i < h; ++i) {
        if (hull[i].y < hull[extreme[kBottom]].y)
            extreme[kBottom] = i;
        if (hull[i].x > hull[extreme[kRight]].x)
            extreme[kRight] = i;
        if (hull[i].y > hull[extreme[kTop]].y)
            extreme[kTop] = i;
        if (hull[i].x < hull[extreme[kLeft]].x)
            extreme[kLeft] = i;
    }

    float a = static_cast<float>(orientation), b = 0.0f;
    float smallest_area = kLargestArea;
    float kept_a = a, kept_b = b, kept_width = 0.0f, kept_height = 0.0f;
    std::int32_t kept_left = extreme[kLeft], kept_bottom = extreme[kBottom];

    for (std::int32_t step = 0; step < h; ++step) {
        const float side_x[kCalipers] = {a, -b, -a, b};
        const float side_y[kCalipers] = {b, a, -b, -a};
        int best = 0;
        float best_cosine = -2.0f;
        for (int k = 0; k < kCalipers; ++k) {
            const edge& e = edges[static_cast<std::size_t>(extreme[k])];
            const float cosine =
                (side_x[k] * static_cast<float>(e.dx) + side_y[k] * static_cast<float>(e.dy)) * e.inverse_length;
            if (cosine > best_cosine) {
                best_cosine = cosine;
                best = k;
            }
        }
        const edge& e = edges[static_cast<std::size_t>(extreme[best])];
        const float ex = static_cast<float>(e.dx) * e.inverse_length, ey = static_cast<float>(e.dy) * e.inverse_length;
        switch (best) {
        case kBottom:
            a = ex, b = ey;
            break;
        case kRight:
            a = ey, b = -ex;
            break;
        case kTop:
            a = -ex, b = -ey;
            break;
        default:
            a = -ey, b = ex;
            break;
        }
        extreme[best] = (extreme[best] + 1) % h;

        const point& right = hull[static_cast<std::size_t>(extreme[kRight])];
        const point& left = hull[static_cast<std::size_t>(extreme[kLeft])];
        const point& top = hull[static_cast<std::size_t>(extreme[kTop])];
        const point& bottom = hull[static_cast<std::size_t>(extreme[kBottom])];
        const float width = static_cast<float>(right.x - left.x) * a + static_cast<float>(right.y - left.y) * b;
        const float height = static_cast<float>(top.x - bottom.x) * -b + static_cast<float>(top.y - bottom.y) * a;
        const float area = std::fabs(width * height);
        if (area <= smallest_area) {
            smallest_area = area;
            kept_a = a, kept_b = b, kept_width = width, kept_height = height;
            kept_left = extreme[kLeft];
            kept_bottom = extreme[kBottom];
        }
    }

    // Corner: where the line through the left point across (a, b) meets the line through the bottom
    // point across (-b, a).
    const point& left = hull[static_cast<std::size_t>(kept_left)];
    const point& bottom = hull[static_cast<std::size_t>(kept_bottom)];
    const float along = kept_a * static_cast<float>(left.x) + kept_b * static_cast<float>(left.y);
    const float across = -kept_b * static_cast<float>(bottom.x) + kept_a * static_cast<float>(bottom.y);
    const float corner_x = along * kept_a - across * kept_b;
    const float corner_y = along * kept_b + across * kept_a;
    const float side1_x = kept_a * kept_width, side1_y = kept_b * kept_width;
    const float side2_x = -kept_b * kept_height, side2_y = kept_a * kept_height;

    min_area_rect rect{};
    rect.center_x = corner_x + (side1_x + side2_x) * 0.5f;
    rect.center_y = corner_y + (side1_y + side2_y) * 0.5f;
    rect.width = std::sqrt(side1_x * side1_x + side1_y * side1_y);
    rect.height = std::sqrt(side2_x * side2_x + side2_y * side2_y);
    rect.angle = std::atan2(side1_y, side1_x);
    return rect;
}

} // namespace

void contour_min_area_rect(const contour_entry* contour, min_area_rect* rect)
{
    if (contour == nullptr || contour->first == nullptr)
        return;
    try {
        std::vector<point> points;
        points.reserve(contour->first->count);
        for (const contour_point* p = contour->first; p != nullptr; p = p->next)
            points.push_back({p->x, p->y});
        const auto n = static_cast<std::int32_t>(points.size());
        std::vector<const point*> order(points.size() + 1);
        for (std::size_t i = 0; i < points.size(); ++i)
            order[i] = &points[i];
        const std::int32_t h = contour_convex_hull(order.data(), n);

        std::vector<point> hull;
        hull.reserve(static_cast<std::size_t>(h));
        for (std::int32_t i = 0; i < h; ++i)
            hull.push_back(*order[static_cast<std::size_t>(i)]);

        std::vector<edge> edges(hull.size());
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const point& next = hull[(i + 1) % hull.size()];
            const std::int32_t dx = next.x - hull[i].x, dy = next.y - hull[i].y;
            const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
            edges[i] = {dx, dy, length > 0.0 ? static_cast<float>(1.0 / length) : 0.0f};
        }
        const int orientation = hull.size() < 3 ? 0 : hull_orientation(edges);
        *rect = orientation == 0 ? segment_rect(hull) : rotating_calipers(hull, edges, orientation);
    } catch (...) {
        // Out of memory: the rectangle is left as it was.
    }
}
