// Breadth-first flood fills over one queue. The queue grows as needed, so every fill reaches all
// that it can. A neighbour's mask value is written when it is queued, so no pixel is queued twice
// and a fill ends after at most one visit a pixel.
#include "multiphoto/background_fill.h"

#include <cstdlib>

namespace {

constexpr std::uint8_t kUnfilled = 255;
constexpr std::uint8_t kBackgroundAbove = 160;

bool same_geometry(const image_record& a, const image_record& b)
{
    return a.width == b.width && a.height == b.height && a.bytes_per_row == b.bytes_per_row && a.channels == 1 &&
           b.channels == 1;
}

// Runs the fill: `joins(p, n)` says whether neighbour n (a byte offset) of point p may join.
template <typename Joins>
bool fill_from_queue(ring_queue& q, image_record& mask, std::uint8_t fill, Joins joins)
{
    if (fill == kUnfilled) // it would never mark a pixel as reached
        return true;
    const auto last_x = static_cast<std::int32_t>(mask.width) - 1;
    const auto last_y = static_cast<std::int32_t>(mask.height) - 1;
    const std::size_t row_bytes = mask.bytes_per_row;
    std::uint8_t* const marks = mask.pixels;
    std::int32_t x = 0, y = 0;
    while (ring_queue_pop(&q, &x, &y) == 0) {
        const std::size_t p = static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x);
        const std::int32_t top = y > 0 ? y - 1 : 0, bottom = y < last_y ? y + 1 : last_y;
        const std::int32_t left = x > 0 ? x - 1 : 0, right = x < last_x ? x + 1 : last_x;
        for (std::int32_t ny = top; ny <= bottom; ++ny) {
            const std::size_t row = static_cast<std::size_t>(ny) * row_bytes;
            for (std::int32_t nx = left; nx <= right; ++nx) {
                const std::size_t n = row + static_cast<std::size_t>(nx);
                if (marks[n] != kUnfilled || !joins(p, n))
                    continue;
                if (!ring_queue_push(&q, nx, ny))
                    return false;
                marks[n] = fill;
            }
        }
    }
    return true;
}

} // namespace

bool multiphoto_fill_background(ring_queue& q, const image_record& A, image_record& mask, const image_record& B,
                                const image_record& K, std::uint8_t fill, std::int32_t contrast_limit,
                                std::int32_t difference_limit)
{
    if (!same_geometry(A, mask) || !same_geometry(B, mask) || !same_geometry(K, mask))
        return false;
    const std::uint8_t* const a = A.pixels;
    const std::uint8_t* const b = B.pixels;
    const std::uint8_t* const k = K.pixels;
    return fill_from_queue(q, mask, fill, [=](std::size_t p, std::size_t n) {
        if (b[n] <= kBackgroundAbove)
            return false;
        const bool flat_at_p = k[p] <= contrast_limit;
        return (flat_at_p && std::abs(a[n] - a[p]) <= difference_limit) || std::abs(b[n] - b[p]) <= difference_limit;
    });
}

bool multiphoto_fill_equal(ring_queue& q, const image_record& M, image_record& mask, std::uint8_t fill)
{
    if (!same_geometry(M, mask))
        return false;
    const std::uint8_t* const m = M.pixels;
    return fill_from_queue(q, mask, fill, [=](std::size_t p, std::size_t n) { return m[n] == m[p]; });
}
