// Mean filter as two running sums: column sums over the window's rows, kept up to date as the window
// moves down, and a running sum of those along each row. Each output pixel costs a few additions
// whatever the window size; the sums are exact integers, so the result is that of summing the window.
// The rounded division is a table computed once a filter.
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
    try {
        rows.rounded_mean.resize(static_cast<std::size_t>(largest_sum + 1));
        rows.column_sums.assign(std::size_t{src.width} * src.channels, 0);
    } catch (...) {
        return false;
    }
    for (std::uint64_t sum = 0; sum <= largest_sum; ++sum)
        rows.rounded_mean[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>((sum + divisor / 2) / divisor);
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
    const std::uint32_t* sums = rows.column_sums.data();
    const std::uint8_t* mean = rows.rounded_mean.data();
    for (std::uint32_t c = 0; c < channels; ++c) {
        std::uint32_t sum = 0;
        for (std::uint32_t x = 0; x <= 2 * half_w; ++x)
            sum += sums[std::size_t{x} * channels + c];
        for (std::uint32_t x = half_w;; ++x) {
            out[std::size_t{x} * channels + c] = mean[sum];
            if (x + 1 >= width - half_w)
                break;
            sum += sums[std::size_t{x + half_w + 1} * channels + c];
            sum -= sums[std::size_t{x - half_w} * channels + c];
        }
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
