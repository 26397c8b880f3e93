// Flood fills over one queue. The queue grows as needed, so every fill reaches all that it can. A
// pixel's mask value is written when it is reached, so no pixel is reached twice and a fill ends.
#include "multiphoto/background_fill.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint8_t kUnfilled = 255;
constexpr std::uint8_t kBackgroundAbove = 160;

bool same_geometry(const image_record& a, const image_record& b)
{
    return a.width == b.width && a.height == b.height && a.bytes_per_row == b.bytes_per_row && a.channels == 1 &&
           b.channels == 1;
}

// Runs the fill: `joins(p, n)` says whether neighbour n (a byte offset) of point p may join.
//
// The queue holds runs of a row whose pixels are reached (or a seed, which may not be). A popped run
// first grows along its row as far as each next pixel joins from the one before; then the rows above
// and below it are tested from every pixel of the run, and what joins there is queued as runs again.
// Every reached pixel thus has all eight neighbours tested from itself, so the fill reaches what a
// pixel-by-pixel fill reaches, with one queue entry a run instead of one a pixel.
template <typename Joins>
bool fill_from_queue(ring_queue& q, image_record& mask, std::uint8_t fill, Joins joins)
{
    if (fill == kUnfilled) // it would never mark a pixel as reached
        return true;
    const auto last_x = static_cast<std::int32_t>(mask.width) - 1;
    const auto last_y = static_cast<std::int32_t>(mask.height) - 1;
    const std::size_t row_bytes = mask.bytes_per_row;
    std::uint8_t* const marks = mask.pixels;
    const auto joins_unfilled = [&](std::size_t p, std::size_t n) { return marks[n] == kUnfilled && joins(p, n); };
    std::vector<std::uint8_t> newly_reached;
    try {
        newly_reached.reserve(mask.width);
    } catch (...) {
        return false;
    }

    queued_run run{};
    while (ring_queue_pop(&q, &run) == 0) {
        const std::int32_t y = run.y;
        const std::size_t row = static_cast<std::size_t>(y) * row_bytes;
        for (std::int32_t x = run.x_first; x <= run.x_last; ++x) // a seed joins from itself
            if (joins_unfilled(row + x, row + x))
                marks[row + static_cast<std::size_t>(x)] = fill;
        std::int32_t run_left = run.x_first, run_right = run.x_last;
        while (run_right < last_x && joins_unfilled(row + run_right, row + run_right + 1))
            marks[row + static_cast<std::size_t>(++run_right)] = fill;
        while (run_left > 0 && joins_unfilled(row + run_left, row + run_left - 1))
            marks[row + static_cast<std::size_t>(--run_left)] = fill;

        // Pixels of the rows beside reached from this run, at x - first, for x from first to last.
        const std::int32_t first = run_left > 0 ? run_left - 1 : 0;
        const std::int32_t last = run_right < last_x ? run_right + 1 : last_x;
        for (const std::int32_t ny : {y - 1, y + 1}) {
            if (ny < 0 || ny > last_y)
                continue;
            newly_reached.assign(static_cast<std::size_t>(last - first) + 1, 0);
            const std::size_t beside = static_cast<std::size_t>(ny) * row_bytes;
            for (std::int32_t rx = run_left; rx <= run_right; ++rx) {
                const std::size_t from = row + static_cast<std::size_t>(rx);
                const std::int32_t left = rx > 0 ? rx - 1 : 0, right = rx < last_x ? rx + 1 : last_x;
                for (std::int32_t nx = left; nx <= right; ++nx) {
                    const std::size_t n = beside + static_cast<std::size_t>(nx);
                    if (joins_unfilled(from, n)) {
                        marks[n] = fill;
                        newly_reached[static_cast<std::size_t>(nx - first)] = 1;
                    }
                }
            }
            for (std::int32_t nx = first; nx <= last; ++nx) {
                if (newly_reached[static_cast<std::size_t>(nx - first)] == 0)
                    continue;
                const std::int32_t start = nx;
                while (nx < last && newly_reached[static_cast<std::size_t>(nx + 1 - first)] != 0)
                    ++nx;
                if (!ring_queue_push_run(&q, start, nx, ny))
                    return false;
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
