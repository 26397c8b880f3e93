// Mean filter as two running sums: column sums over the window's rows, kept up to date as the window
// moves down, and a running sum of those along each row. Each output pixel costs a few additions
// whatever the window size; the sums are exact integers, so the result is that of summing the window.
// The rounded division is a table computed once a call.
#include "primitives/box_filter.h"

#include <cstring>
#include <vector>

namespace {

// The sums are 32-bit and the rounded means a table indexed by the sum: windows up to 257 x 257.
constexpr std::uint64_t kLargestWindowSum = 255ull * 257 * 257;

// Copies bytes from..to (exclusive) of row y from src into dst.
void copy_row_bytes(const image_record& src, image_record& dst, std::uint32_t y, std::size_t from, std::size_t to)
{
    if (to > from)
        std::memcpy(image_row(dst, y) + from, image_row(src, y) + from, to - from);
}

} // namespace

void image_box_filter(const image_record* src, image_record* dst, std::int32_t mode, std::int32_t kh, std::int32_t kw)
{
    if (kh < 1 || kw < 1 || mode != kBoxFilterMean)
        return;
    if (src->height != dst->height || src->bytes_per_row != dst->bytes_per_row)
        return;
    const std::uint32_t channels = src->channels;
    if (channels != 1 && channels != 3)
        return;
    if (std::uint64_t{src->width} * channels > src->bytes_per_row)
        return;

    std::uint8_t* const dst_pixels = dst->pixels;
    *dst = *src;
    dst->pixels = dst_pixels;

    const std::uint32_t width = src->width;
    const std::uint32_t height = src->height;
    const std::uint32_t half_h = static_cast<std::uint32_t>(kh / 2);
    const std::uint32_t half_w = static_cast<std::uint32_t>(kw / 2);
    const std::size_t row_bytes = src->bytes_per_row;
    const std::size_t pixel_bytes = std::size_t{width} * channels;

    const bool has_interior = height > 2 * std::uint64_t{half_h} && width > 2 * std::uint64_t{half_w};
    if (!has_interior) {
        for (std::uint32_t y = 0; y < height; ++y)
            copy_row_bytes(*src, *dst, y, 0, row_bytes);
        return;
    }

    const std::uint32_t window_rows = 2 * half_h + 1;
    const std::uint32_t window_columns = 2 * half_w + 1;
    const std::uint64_t divisor = std::uint64_t{static_cast<std::uint32_t>(kh)} * static_cast<std::uint32_t>(kw);
    const std::uint64_t largest_sum = 255 * std::uint64_t{window_rows} * window_columns;

    if (largest_sum > kLargestWindowSum)
        return;

    std::vector<std::uint8_t> rounded_mean;
    std::vector<std::uint32_t> column_sums;
    try {
        rounded_mean.resize(static_cast<std::size_t>(largest_sum + 1));
        column_sums.assign(pixel_bytes, 0);
    } catch (...) {
        return;
    }
    for (std::uint64_t sum = 0; sum <= largest_sum; ++sum)
        rounded_mean[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>((sum + divisor / 2) / divisor);

    for (std::uint32_t y = 0; y < window_rows - 1; ++y) {
        const std::uint8_t* in = image_row(*src, y);
        for (std::size_t i = 0; i < pixel_bytes; ++i)
            column_sums[i] += in[i];
    }

    const std::size_t left_bytes = std::size_t{half_w} * channels;
    const std::size_t right_start = std::size_t{width - half_w} * channels;
    for (std::uint32_t y = 0; y < height; ++y) {
        if (y < half_h || y >= height - half_h) {
            copy_row_bytes(*src, *dst, y, 0, row_bytes);
            continue;
        }
        const std::uint8_t* entering = image_row(*src, y + half_h);
        for (std::size_t i = 0; i < pixel_bytes; ++i)
            column_sums[i] += entering[i];

        copy_row_bytes(*src, *dst, y, 0, left_bytes);
        copy_row_bytes(*src, *dst, y, right_start, row_bytes);
        std::uint8_t* out = image_row(*dst, y);
        for (std::uint32_t c = 0; c < channels; ++c) {
            std::uint32_t sum = 0;
            for (std::uint32_t x = 0; x < window_columns; ++x)
                sum += column_sums[std::size_t{x} * channels + c];
            for (std::uint32_t x = half_w;; ++x) {
                out[std::size_t{x} * channels + c] = rounded_mean[sum];
                if (x + 1 >= width - half_w)
                    break;
                sum += column_sums[std::size_t{x + half_w + 1} * channels + c];
                sum -= column_sums[std::size_t{x - half_w} * channels + c];
            }
        }

        const std::uint8_t* leaving = image_row(*src, y - half_h);
        for (std::size_t i = 0; i < pixel_bytes; ++i)
            column_sums[i] -= leaving[i];
    }
}
