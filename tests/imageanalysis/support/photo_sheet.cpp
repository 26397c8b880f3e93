/*
 * Renders a noisy light sheet and then paints each photo over it as a turned rectangle filled with
 * a computed scene. The corner calculation and the painting share one frame, a centre with a unit
 * direction and half sides, so the corners a test expects agree with the pixels drawn. One seeded
 * generator supplies the grain for sheet and photos in turn, so adding a photo leaves the sheet
 * and the earlier photos' grain as they were. Where photos overlap, the later one wins.
 */
#include "photo_sheet.h"

#include <algorithm>

#include <cmath>
#include <numbers>
#include <random>

namespace analysis_test {

namespace {

constexpr int kSheetLevel = 236;
constexpr int kSheetNoise = 3;

// The height direction is not stored: it is the width direction turned by a quarter, (-uy, ux).
struct photo_frame
{
    double cx, cy, ux, uy, half_w, half_h; // centre, unit width direction, half sides
};

photo_frame frame_of(const drawn_photo& photo)
{
    const double turn = photo.angle_deg * std::numbers::pi / 180.0;
    return {photo.center_x, photo.center_y, std::cos(turn), std::sin(turn), photo.width / 2, photo.height / 2};
}

// Clamping has to come before the cast, since converting a double outside the byte's range is
// undefined. The fraction is cut off.
std::uint8_t clamp_level(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

} // namespace

std::array<corner_point, 4> corners_of(const drawn_photo& photo)
{
    const photo_frame f = frame_of(photo);
    std::array<corner_point, 4> corners{};
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const double a = signs[i][0] * f.half_w, b = signs[i][1] * f.half_h;
        // Steps from the centre along both photo axes. A 200 x 100 photo at (300, 300) turned by
        // 90 degrees has u = (0, 1), so its first corner, a = -100 and b = -50, lands at (350,
        // 200): top left has become top right.
        corners[static_cast<std::size_t>(i)] = {f.cx + a * f.ux - b * f.uy, f.cy + a * f.uy + b * f.ux};
    }
    return corners;
}

test_image draw_photo_sheet(std::uint32_t width, std::uint32_t height, std::uint32_t channels,
                            const std::vector<drawn_photo>& photos, unsigned seed)
{
    test_image sheet = test_image::filled(width, height, channels, 0);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-kSheetNoise, kSheetNoise);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            for (std::uint32_t c = 0; c < channels; ++c)
                sheet.row(y)[std::size_t{x} * channels + c] = clamp_level(kSheetLevel + noise(random));

    for (std::size_t index = 0; index < photos.size(); ++index) {
        const photo_frame f = frame_of(photos[index]);
        // Half the diagonal covers the photo at any angle: 300 x 400 gives 250, plus one pixel of
        // margin.
        const double reach = std::hypot(f.half_w, f.half_h) + 1;
        const auto x0 = static_cast<std::int64_t>(std::max(0.0, f.cx - reach));
        // Signed bounds let a photo wholly off the sheet end up with its last column before its
        // first, so the loops do nothing.
        const auto x1 = static_cast<std::int64_t>(std::min<double>(width - 1, f.cx + reach));
        const auto y0 = static_cast<std::int64_t>(std::max(0.0, f.cy - reach));
        const auto y1 = static_cast<std::int64_t>(std::min<double>(height - 1, f.cy + reach));
        // Shifts the pattern and tint from photo to photo, so that neighbours do not look alike.
        const double hue = static_cast<double>(index) * 1.7;
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x) {
                const double dx = static_cast<double>(x) - f.cx, dy = static_cast<double>(y) - f.cy;
                // The inverse turn: the pixel's offset is projected onto the photo's own axes,
                // where the inside test is a plain comparison with the half sides.
                const double along = dx * f.ux + dy * f.uy, across = -dx * f.uy + dy * f.ux;
                if (std::abs(along) > f.half_w || std::abs(across) > f.half_h)
                    continue;
                // A scene of soft bands and blobs, darker than the sheet, with a little grain.
                const double scene = 95 + 45 * std::sin(along / 23.0 + hue) * std::cos(across / 31.0) +
                                     25 * std::sin((along + across) / 9.0);
                for (std::uint32_t c = 0; c < channels; ++c) {
                    // The scene spans 25 to 165, so with 25 of tint and 3 of noise it stays at or
                    // below 193, under the sheet's minimum of 233.
                    const double tint = channels == 3 ? 25 * std::sin(hue + 2.1 * c) : 0.0;
                    sheet.row(static_cast<std::uint32_t>(y))[static_cast<std::size_t>(x) * channels + c] =
                        clamp_level(scene + tint + noise(random));
                }
            }
    }
    return sheet;
}

} // namespace analysis_test
