// An image owned by a test, in the layouts the analysis exports take: grey or colour pixels, rows
// optionally padded beyond their pixels.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace analysis_test {

struct test_image
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 1;       // bytes per pixel
    uint32_t bytes_per_line = 0; // at least width x channels
    std::vector<uint8_t> pixels;

    // A width x height image filled with `value` (every byte of every pixel), each row padded by
    // `padding` bytes that hold `padding_value`.
    static test_image filled(uint32_t width, uint32_t height, uint32_t channels, uint8_t value, uint32_t padding = 0,
                             uint8_t padding_value = 0xA5);

    uint8_t* row(uint32_t y) { return pixels.data() + static_cast<size_t>(y) * bytes_per_line; }
    const uint8_t* row(uint32_t y) const { return pixels.data() + static_cast<size_t>(y) * bytes_per_line; }

    // The first byte of the pixel, which the exports measure.
    uint8_t at(uint32_t x, uint32_t y) const { return row(y)[static_cast<size_t>(x) * channels]; }

    image_descriptor descriptor() const;
    // Packed rows only: the buffer record has no row length.
    skew_buffer_image buffer() const;
};

// The same pixels in another layout: with `channels` 3 a grey image's value goes to the first byte
// and the other two get a tint of their own, so only the first byte carries the page; `padding`
// bytes of `padding_value` end every row.
test_image repack(const test_image& image, uint32_t channels, uint32_t padding, uint8_t padding_value = 0xA5);

} // namespace analysis_test
