#include "scan_look.h"

#include <jpeg_file.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double uniform(std::mt19937& rng, double a, double b)
{
    return std::uniform_real_distribution<double>(a, b)(rng);
}

bool chance(std::mt19937& rng, double p)
{
    return uniform(rng, 0, 1) < p;
}

// One pass of a symmetric kernel along rows (`step` 1) or columns (`step` width), edges clamped.
void convolve(coverage_plane& plane, const std::vector<float>& kernel, bool along_rows)
{
    const int radius = static_cast<int>(kernel.size() / 2);
    const int length = static_cast<int>(along_rows ? plane.width : plane.height);
    const int lines = static_cast<int>(along_rows ? plane.height : plane.width);
    const size_t step = along_rows ? 1 : plane.width;
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        float* start =
            plane.values.data() + (along_rows ? static_cast<size_t>(l) * plane.width : static_cast<size_t>(l));
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += kernel[static_cast<size_t>(k + radius)] *
                       start[static_cast<size_t>(std::clamp(i + k, 0, length - 1)) * step];
            line[static_cast<size_t>(i)] = sum;
        }
        for (int i = 0; i < length; ++i)
            start[static_cast<size_t>(i) * step] = line[static_cast<size_t>(i)];
    }
}

} // namespace

coverage_plane area_downsample(const coverage_plane& plane, uint32_t factor)
{
    if (factor <= 1)
        return plane;
    coverage_plane out;
    out.width = plane.width / factor;
    out.height = plane.height / factor;
    out.values.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
    const float scale = 1.0f / static_cast<float>(factor * factor);
    for (uint32_t y = 0; y < out.height * factor; ++y)
        for (uint32_t x = 0; x < out.width * factor; ++x)
            out.values[static_cast<size_t>(y / factor) * out.width + x / factor] +=
                plane.values[static_cast<size_t>(y) * plane.width + x] * scale;
    return out;
}

void gaussian_blur(coverage_plane& plane, double sigma)
{
    if (sigma < 0.1 || plane.width == 0 || plane.height == 0)
        return;
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> kernel(static_cast<size_t>(2 * radius + 1));
    float total = 0;
    for (int k = -radius; k <= radius; ++k) {
        kernel[static_cast<size_t>(k + radius)] = static_cast<float>(std::exp(-0.5 * k * k / (sigma * sigma)));
        total += kernel[static_cast<size_t>(k + radius)];
    }
    for (float& weight : kernel)
        weight /= total;
    convolve(plane, kernel, true);
    convolve(plane, kernel, false);
}

void jpeg_round_trip(grey_page& page, int quality)
{
    const std::vector<uint8_t> file =
        jpeg_file::encode({page.pixels.data(), page.width, page.height, 1, page.width}, {quality});
    page.pixels = jpeg_file::decode(file).pixels;
}

grey_page scanned_look(coverage_plane plane, int dpi, std::mt19937& rng, bool spread_ink)
{
    // Optics: a scanner's blur spans about a pixel at its common resolutions and more above them.
    // Heavy print (spread ink or toner, a typewriter's ribbon, a dark bilevel threshold) is a
    // blurred page cut low, which widens every stroke by about a pixel on each side and joins
    // the parts of a character that nearly touch.
    // Spread ink widens the blur by half and lowers the cut by a third: strokes grow by one to
    // two and a half pixels on each side.
    const bool heavy = chance(rng, 0.3) || spread_ink;
    const double scale = std::max(1.0, dpi / 250.0) * (spread_ink ? 1.5 : 1.0);
    if (heavy || chance(rng, 0.75))
        gaussian_blur(plane, uniform(rng, heavy ? 0.5 : 0.25, heavy ? 1.2 : 0.9) * scale);

    const bool bilevel = chance(rng, 0.35);
    const float weight = heavy ? static_cast<float>(uniform(rng, 0.08, 0.25) * (spread_ink ? 0.67 : 1.0))
                               : static_cast<float>(uniform(rng, bilevel ? 0.25 : 0.3, bilevel ? 0.75 : 0.7));
    // The tone curve's slope keeps bare paper at the paper level however low the cut lies.
    const float slope = std::max(2.5f, 0.6f / weight);
    const float paper = static_cast<float>(uniform(rng, 175, 255));
    const float ink = static_cast<float>(uniform(rng, 0, 90));
    const float noise = static_cast<float>(chance(rng, 0.5) ? uniform(rng, 0, 14) : 0);
    const bool broken = chance(rng, 0.1);
    // Uneven lighting across the glass, and the dark band of a page edge or binding.
    const bool shaded = chance(rng, 0.3);
    const float shade_x = shaded ? static_cast<float>(uniform(rng, -30, 30)) : 0.0f;
    const float shade_y = shaded ? static_cast<float>(uniform(rng, -30, 30)) : 0.0f;
    const int shadow_side = chance(rng, 0.1) ? static_cast<int>(uniform(rng, 0, 4)) : -1;
    const double shadow_depth = uniform(rng, 0.02, 0.08);
    const double speckle = bilevel && chance(rng, 0.3) ? uniform(rng, 0, 0.002) : 0.0;
    std::normal_distribution<float> gauss(0.0f, 1.0f);

    grey_page page;
    page.width = plane.width;
    page.height = plane.height;
    page.pixels.resize(plane.values.size());
    const float inverse_w = 1.0f / std::max<uint32_t>(1, plane.width);
    const float inverse_h = 1.0f / std::max<uint32_t>(1, plane.height);
    for (uint32_t y = 0; y < plane.height; ++y) {
        for (uint32_t x = 0; x < plane.width; ++x) {
            const size_t i = static_cast<size_t>(y) * plane.width + x;
            float c = plane.values[i];
            if (broken && c > 0 && chance(rng, 0.02))
                c = 0;
            if (shadow_side >= 0) {
                const float along = shadow_side == 0   ? x * inverse_w
                                    : shadow_side == 1 ? 1 - x * inverse_w
                                    : shadow_side == 2 ? y * inverse_h
                                                       : 1 - y * inverse_h;
                if (along < shadow_depth)
                    c = std::max(c, static_cast<float>(1 - along / shadow_depth * 0.6));
            }
            float value;
            if (bilevel) {
                value = c + (noise > 0 ? gauss(rng) * noise / 255.0f : 0.0f) > weight ? 0.0f : 255.0f;
                if (speckle > 0 && chance(rng, speckle))
                    value = 255 - value;
            } else {
                // A tone curve around the stroke edge thickens or thins strokes.
                const float t = std::clamp((c - weight) * slope + 0.5f, 0.0f, 1.0f);
                const float local_paper = paper + shade_x * (x * inverse_w - 0.5f) + shade_y * (y * inverse_h - 0.5f);
                value = local_paper - (local_paper - ink) * t + (noise > 0 ? gauss(rng) * noise : 0.0f);
            }
            page.pixels[i] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
        }
    }
    if (chance(rng, 0.45))
        jpeg_round_trip(page, static_cast<int>(uniform(rng, 20, 92)));
    return page;
}

grey_page turned(const grey_page& page, int turn)
{
    if (turn == 0)
        return page;
    grey_page out;
    const bool sideways = turn == 90 || turn == 270;
    out.width = sideways ? page.height : page.width;
    out.height = sideways ? page.width : page.height;
    out.pixels.resize(page.pixels.size());
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            uint32_t ox = x;
            uint32_t oy = y;
            if (turn == 90) { // clockwise
                ox = page.height - 1 - y;
                oy = x;
            } else if (turn == 180) {
                ox = page.width - 1 - x;
                oy = page.height - 1 - y;
            } else if (turn == 270) {
                ox = y;
                oy = page.width - 1 - x;
            }
            out.pixels[static_cast<size_t>(oy) * out.width + ox] = page.pixels[static_cast<size_t>(y) * page.width + x];
        }
    }
    return out;
}
