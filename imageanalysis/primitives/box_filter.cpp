// Mean filter in two passes: column sums over the window's rows, kept up to date as the window moves
// down, then the sums of neighbouring column sums along each row. The sums are exact integers, so the
// result is that of summing the window pixel by pixel.
// The rounded division is a multiplication by a reciprocal found and checked for every sum the window
// can have (a table of the quotients where no reciprocal is exact), computed once a filter.
#include "primitives/box_filter.h"

#include <cstring>

namespace {

// The sums are 32-bit and the rounded means a table indexed by the sum: windows up to 257 x 257.
constexpr std::uint64_t kLargestWindowSum = 255ull * 257 * 257;

void add_row(std::vector<std::uint32_t>& sums, const std::uint8_t* row)
{
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] += row[i];
}

void subtract_row(std::vector<std::uint32_t>& sums, const std::uint8_t* row)
{
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] -= row[i];
}

// Finds a multiplier and shift that divide every numerator up to `largest` by `divisor` exactly in
// 32-bit arithmetic, checked numerator by numerator; false when there is none.
bool find_reciprocal(std::uint64_t divisor, std::uint64_t largest, std::uint32_t& multiplier, std::uint32_t& shift)
{
    for (std::uint32_t s = 0; s < 32; ++s) {
        const std::uint64_t m = ((std::uint64_t{1} << s) + divisor - 1) / divisor;
        if (m > 0xFFFFFFFFu || largest * m > 0xFFFFFFFFu)
            return false;
        bool exact = true;
        for (std::uint64_t n = 0; n <= largest && exact; ++n)
            exact = (n * m) >> s == n / divisor;
        if (exact) {
            multiplier = static_cast<std::uint32_t>(m);
            shift = s;
            return true;
        }
    }
    return false;
}

bool has_interior(const box_filter_rows& rows)
{
    return rows.src->height > 2 * std::uint64_t{rows.half_h} && rows.src->width > 2 * std::uint64_t{rows.half_w};
}

} // namespace

bool box_filter_begin(box_filter_rows& rows, const image_record& src, std::int32_t kh, std::int32_t kw)
{
    if (kh < 1 || kw < 1 || (src.channels != 1 && src.channels != 3))
        return false;
    if (std::uint64_t{src.width} * src.channels > src.bytes_per_row)
        return false;
    rows.src = &src;
    rows.half_h = static_cast<std::uint32_t>(kh / 2);
    rows.half_w = static_cast<std::uint32_t>(kw / 2);
    if (!has_interior(rows))
        return true;

    const std::uint64_t window = std::uint64_t{2 * rows.half_h + 1} * (2 * rows.half_w + 1);
    const std::uint64_t largest_sum = 255 * window;
    if (largest_sum > kLargestWindowSum)
        return false;
    const std::uint64_t divisor = std::uint64_t{static_cast<std::uint32_t>(kh)} * static_cast<std::uint32_t>(kw);
    rows.rounding = static_cast<std::uint32_t>(divisor / 2);
    const bool divides = find_reciprocal(divisor, largest_sum + divisor / 2, rows.multiplier, rows.shift);
    try {
        if (!divides)
            rows.rounded_mean.resize(static_cast<std::size_t>(largest_sum + 1));
        rows.column_sums.assign(std::size_t{src.width} * src.channels, 0);
        rows.window_sums.resize(std::size_t{src.width} * src.channels);
    } catch (...) {
        return false;
    }
    for (std::size_t sum = 0; sum < rows.rounded_mean.size(); ++sum)
        rows.rounded_mean[sum] = static_cast<std::uint8_t>((sum + divisor / 2) / divisor);
    for (std::uint32_t y = 0; y < 2 * rows.half_h; ++y)
        add_row(rows.column_sums, image_row(src, y));
    return true;
}

void box_filter_row(box_filter_rows& rows, std::uint32_t y, std::uint8_t* out)
{
    const image_record& src = *rows.src;
    const std::uint32_t width = src.width, height = src.height, channels = src.channels;
    const std::uint32_t half_h = rows.half_h, half_w = rows.half_w;
    const std::uint8_t* in = image_row(src, y);
    const std::size_t pixel_bytes = std::size_t{width} * channels;
    if (!has_interior(rows) || y < half_h || y >= height - half_h) {
        std::memcpy(out, in, pixel_bytes);
        return;
    }

    add_row(rows.column_sums, image_row(src, y + half_h));
    const std::size_t left_bytes = std::size_t{half_w} * channels;
    const std::size_t right_start = std::size_t{width - half_w} * channels;
    std::memcpy(out, in, left_bytes);
    std::memcpy(out + right_start, in + right_start, pixel_bytes - right_start);
    // Window sums along the row, added column offset by column offset so that each pass runs over
    // the whole row at once.
    const std::size_t inner_bytes = right_start - left_bytes;
    std::uint32_t* window = rows.window_sums.data();
    const std::uint32_t* sums = rows.column_sums.data();
    std::memcpy(window, sums, inner_bytes * sizeof *window);
    for (std::uint32_t offset = 1; offset <= 2 * half_w; ++offset) {
        const std::uint32_t* shifted = sums + std::size_t{offset} * channels;
        for (std::size_t i = 0; i < inner_bytes; ++i)
            window[i] += shifted[i];
    }
    std::uint8_t* inner = out + left_bytes;
    if (rows.rounded_mean.empty()) {
        const std::uint32_t rounding = rows.rounding, multiplier = rows.multiplier, shift = rows.shift;
        for (std::size_t i = 0; i < inner_bytes; ++i)
            inner[i] = static_cast<std::uint8_t>(((window[i] + rounding) * multiplier) >> shift);
    } else {
        const std::uint8_t* mean = rows.rounded_mean.data();
        for (std::size_t i = 0; i < inner_bytes; ++i)
            inner[i] = mean[window[i]];
    }
    subtract_row(rows.column_sums, image_row(src, y - half_h));
}

void image_box_filter(const image_record* src, image_record* dst, std::int32_t mode, std::int32_t kh, std::int32_t kw)
{
    if (mode != kBoxFilterMean || src->height != dst->height || src->bytes_per_row != dst->bytes_per_row ||
        src->channels != dst->channels)
        return;
    box_filter_rows rows;
    if (!box_filter_begin(rows, *src, kh, kw))
        return;
    std::uint8_t* const pixels = dst->pixels;
    *dst = *src;
    dst->pixels = pixels;
    const std::size_t pixel_bytes = std::size_t{src->width} * src->channels;
    for (std::uint32_t y = 0; y < src->height; ++y) {
        box_filter_row(rows, y, image_row(*dst, y));
        std::memcpy(image_row(*dst, y) + pixel_bytes, image_row(*src, y) + pixel_bytes,
                    src->bytes_per_row - pixel_bytes);
    }
}
