/*
 * Works backwards from the output: each pixel of the new frame is turned back into the source and
 * blended from the four pixels around that spot, so the result has no holes.
 */
#include "turn_image.h"

#include <cmath>

namespace analysis_test {

test_image turn_image(const test_image& image, double degrees, uint8_t background, turned_frame frame)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    uint32_t width = image.width, height = image.height;
    if (frame == turned_frame::enclosing) {
        // A 100 x 100 image at 45 degrees needs 141.42 pixels each way, rounded up to 142.
        width = static_cast<uint32_t>(std::ceil(std::abs(c) * image.width + std::abs(s) * image.height));
        height = static_cast<uint32_t>(std::ceil(std::abs(s) * image.width + std::abs(c) * image.height));
    }
    test_image out = test_image::filled(width, height, 1, background);
    const double cx = (image.width - 1) / 2.0, cy = (image.height - 1) / 2.0;
    const double ox = (width - 1) / 2.0, oy = (height - 1) / 2.0;
    const double last_x = image.width - 1.0, last_y = image.height - 1.0;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* o = out.row(y);
        const double dy = y - oy;
        for (uint32_t x = 0; x < width; ++x) {
            // The source of an output pixel: the output position turned back.
            const double dx = x - ox;
            // At 90 degrees the pixel right of the centre (dx = 1, dy = 0) reads the one above it,
            // hence clockwise.
            const double sx = cx + c * dx + s * dy;
            const double sy = cy - s * dx + c * dy;
            if (sx < 0 || sy < 0 || sx > last_x || sy > last_y)
                continue;
            const auto x0 = static_cast<uint32_t>(sx), y0 = static_cast<uint32_t>(sy);
            // On the last column or row the neighbour has weight 0, but reading it would leave the
            // image.
            const uint32_t x1 = x0 + 1 < image.width ? x0 + 1 : x0, y1 = y0 + 1 < image.height ? y0 + 1 : y0;
            const double fx = sx - x0, fy = sy - y0;
            const double top = image.at(x0, y0) * (1 - fx) + image.at(x1, y0) * fx;
            const double bottom = image.at(x0, y1) * (1 - fx) + image.at(x1, y1) * fx;
            o[x] = static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
        }
    }
    return out;
}

} // namespace analysis_test
