/*
 * Creates test images with a chosen row padding, converts them to other layouts and wraps them in
 * the records the analysis functions take. Those records point into the image's own pixels, so the
 * image must outlive them and keep its buffer unchanged in size.
 */
#include "test_image.h"

#include <algorithm>

namespace analysis_test {

test_image test_image::filled(uint32_t width, uint32_t height, uint32_t channels, uint8_t value, uint32_t padding,
                              uint8_t padding_value)
{
    test_image image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.bytes_per_line = width * channels + padding;
    // The whole buffer first gets the padding value, then each row's pixels are overwritten, which
    // leaves the padding marked. Ten pixels of 3 channels with 5 bytes of padding make a line of
    // 35.
    image.pixels.assign(static_cast<size_t>(image.bytes_per_line) * height, padding_value);
    for (uint32_t y = 0; y < height; ++y)
        std::fill_n(image.row(y), static_cast<size_t>(width) * channels, value);
    return image;
}

image_descriptor test_image::descriptor() const
{
    // The values are matched by position, so they have to follow the member order of
    // image_descriptor.
    return {width, height, channels, bytes_per_line, 0, pixels.data()};
}

skew_buffer_image test_image::buffer() const
{
    skew_buffer_image buffer{};
    buffer.pixels = pixels.data();
    buffer.width = width;
    buffer.height = height;
    buffer.channels = channels;
    return buffer;
}

test_image repack(const test_image& image, uint32_t channels, uint32_t padding, uint8_t padding_value)
{
    test_image out = test_image::filled(image.width, image.height, channels, 0, padding, padding_value);
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* o = out.row(y);
        for (uint32_t x = 0; x < image.width; ++x, o += channels) {
            const uint8_t value = image.at(x, y);
            o[0] = value;
            // A value of 200 gives 140 and 180 in the second and third bytes; even 255 gives at
            // most 127 + 80 = 207, so three channels never overflow.
            for (uint32_t c = 1; c < channels; ++c)
                o[c] = static_cast<uint8_t>(value / 2 + 40 * c); // a tint the measurement must ignore
        }
    }
    return out;
}

} // namespace analysis_test
