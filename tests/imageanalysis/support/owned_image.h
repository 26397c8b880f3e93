// Image records for the analysis tests: made cleared, or drawn from rows of text.
#pragma once

#include "primitives/image_record.h"
#include "test_image.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace analysis_test {

using owned_image = image_ptr;

// A new image cleared to `value`.
inline owned_image make_image(std::uint32_t width, std::uint32_t height, std::uint32_t channels = 1,
                              std::uint8_t value = 0)
{
    owned_image image(image_create(height, width, 0, channels));
    if (image)
        std::fill(image->pixels, image->pixels + image_byte_count(*image), value);
    return image;
}

// A binary image from rows of text: '#' is 255, anything else 0, inside a clear border of `border`.
inline owned_image binary_from_rows(const std::vector<std::string>& rows, std::uint32_t border = 1)
{
    const auto width = static_cast<std::uint32_t>(rows.front().size()) + 2 * border;
    const auto height = static_cast<std::uint32_t>(rows.size()) + 2 * border;
    owned_image image = make_image(width, height);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                image_row(*image, static_cast<std::uint32_t>(y + border))[x + border] = 255;
    return image;
}

inline std::uint8_t& pixel_at(const image_record& image, std::uint32_t x, std::uint32_t y, std::uint32_t channel = 0)
{
    return image_row(image, y)[std::size_t{x} * image.channels + channel];
}

// A record over a test image's pixels, for engine functions that only read their image; it owns
// nothing and must not outlive the image.
inline image_record record_view(const test_image& image)
{
    image_record view{};
    view.width = image.width;
    view.height = image.height;
    view.channels = image.channels;
    view.pixels = const_cast<std::uint8_t*>(image.pixels.data());
    view.resolution = kImageResolution;
    view.bytes_per_row = image.bytes_per_line;
    view.rows = image.height;
    return view;
}

} // namespace analysis_test
