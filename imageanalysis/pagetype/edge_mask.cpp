// The edge mask of the picture pass: the edge strength of every pixel (the mean absolute
// difference to its diagonal neighbours, over the three colour planes of a colour image), cut at a
// threshold read from the strength histogram. The threshold sits in the first valley after the
// histogram's low peak of flat areas; on pages with few strong edges it is moved to the largest
// relative drop below the strongest half percent. Pixels below the threshold are 0, the others 1.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pagetype {
namespace {

// Works in two steps: gradient_image turns the planes that load_image filled into a strength
// image, and binarize_gradient counts those strengths and cuts them. The cut is chosen in a chain:
// gradient_threshold reads the histogram first, and when it answers 10 or less,
// refined_gradient_threshold decides from the same histogram instead. The threshold that is
// applied therefore lies between 10 and 32. Apart from lookup tables that are built once and then
// only read, no state outlives a call.
constexpr int kLevels = 256;
constexpr int kGradientScaleNumerator = 7, kGradientScaleDenominator = 10;
constexpr int kLowestEdgeThreshold = 8;
constexpr int kRefinedEdgeThreshold = 10;
constexpr int kEdgeThresholdSearchEnd = 32;
constexpr double kEdgeTailShare = 0.005;
constexpr double kEdgeBodyShare = 0.02;
constexpr int kRefinementSteps = 20;

// The mean absolute difference to the diagonal neighbours, rounded, and scaled by 7 / 10.
uint8_t scaled_mean(int sum, int count)
{
    // A picture one pixel wide or high has no diagonal neighbours, which would make the division
    // below one by zero; its strength is 0.
    if (count == 0)
        return 0;
    // Rounds half up in integers, while the scaling after it rounds down: a sum of 50 over 4 gives
    // 104 / 8 = 13, then 91 / 10 = 9. The largest mean, 255, becomes 178.
    const int rounded = (2 * sum + count) / (2 * count);
    return static_cast<uint8_t>(kGradientScaleNumerator * rounded / kGradientScaleDenominator);
}

// Scaled means of every sum an inner pixel can have: four neighbours, one or three planes each.
template <int Planes>
const std::array<uint8_t, 4 * Planes * 255 + 1>& inner_gradient_table()
{
    static const std::array<uint8_t, 4 * Planes* 255 + 1> table = [] {
        std::array<uint8_t, 4 * Planes * 255 + 1> values{};
        for (int sum = 0; sum < static_cast<int>(values.size()); ++sum) {
            values[static_cast<size_t>(sum)] = scaled_mean(sum, 4 * Planes);
        }
        return values;
    }();
    return table;
}

template <int Planes>
void fill_gradient(const std::array<const uint8_t*, Planes>& planes, int w, int h, label_mask& out)
{
    const std::array<uint8_t, 4 * Planes* 255 + 1>& table = inner_gradient_table<Planes>();
    auto at = [w](const uint8_t* plane, int x, int y) {
        return plane[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    auto edge_pixel = [&](int x, int y) {
        int sum = 0, count = 0;
        for (int ny = y - 1; ny <= y + 1; ny += 2) {
            for (int nx = x - 1; nx <= x + 1; nx += 2) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                for (const uint8_t* plane : planes)
                    sum += std::abs(at(plane, x, y) - at(plane, nx, ny));
                count += Planes;
            }
        }
        out.row(y)[x] = scaled_mean(sum, count);
    };
    std::vector<uint16_t> sums(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        // The inner loop reads the rows above and below, which the first and last row lack. Rows
        // narrower than three pixels have no inner pixel, so they also go through the
        // bounds-checked path.
        if (y == 0 || y == h - 1 || w < 3) {
            for (int x = 0; x < w; ++x)
                edge_pixel(x, y);
            continue;
        }
        edge_pixel(0, y);
        // Inner pixels: the sums of the row first, plane by plane, in loops the compiler widens.
        const size_t stride = static_cast<size_t>(w);
        std::fill(sums.begin(), sums.end(), uint16_t{0});
        for (const uint8_t* plane : planes) {
            const uint8_t* centre = plane + static_cast<size_t>(y) * stride;
            const uint8_t* up = centre - stride;
            const uint8_t* down = centre + stride;
            for (int x = 1; x < w - 1; ++x) {
                const int v = centre[x];
                // Sixteen bits are enough: three planes with four differences of at most 255 add
                // up to 3060, which is also the last index of the table.
                sums[static_cast<size_t>(x)] = static_cast<uint16_t>(
                    sums[static_cast<size_t>(x)] + std::abs(v - up[x - 1]) + std::abs(v - up[x + 1]) +
                    std::abs(v - down[x - 1]) + std::abs(v - down[x + 1]));
            }
        }
        uint8_t* row = out.row(y);
        for (int x = 1; x < w - 1; ++x)
            row[x] = table[sums[static_cast<size_t>(x)]];
        edge_pixel(w - 1, y);
    }
}

} // namespace

label_mask gradient_image(const page_analyzer& analyzer)
{
    label_mask gradient(analyzer.width, analyzer.height);
    // Colour is measured on its planes because grey can hide an edge: (90, 0, 0) next to (0, 90,
    // 0) has equal grey, yet a mean plane difference of 60.
    if (analyzer.is_colour) {
        fill_gradient<3>(
            {analyzer.colour_planes[0].data(), analyzer.colour_planes[1].data(), analyzer.colour_planes[2].data()},
            analyzer.width, analyzer.height, gradient);
    } else {
        fill_gradient<1>({analyzer.grey.data()}, analyzer.width, analyzer.height, gradient);
    }
    return gradient;
}

int gradient_threshold(const uint32_t h[256])
{
    int t = kEdgeThresholdSearchEnd;
    int start = -1;
    if (h[0] > h[1]) {
        start = 0;
    } else {
        // If no peak turns up here, the counts rise all the way to level 32 and the threshold
        // stays at 32.
        for (int i = 1; i < kEdgeThresholdSearchEnd; ++i) {
            if (h[i] >= h[i - 1] && h[i] >= h[i + 1]) {
                start = i;
                break;
            }
        }
    }
    if (start >= 0) {
        t = kLowestEdgeThreshold;
        for (int i = start + 1; i < kEdgeThresholdSearchEnd; ++i) {
            // The first valley ends the search even when it lies below 8; the threshold is then 8,
            // and later valleys are not considered. A level equal to its neighbours counts as a
            // valley too.
            if (h[i] <= h[i - 1] && h[i] <= h[i + 1]) {
                if (i >= kLowestEdgeThreshold)
                    t = i;
                break;
            }
        }
    }
    if (t <= kLowestEdgeThreshold)
        return t;
    uint64_t total = 0, tail = 0;
    for (int i = 0; i < kLevels; ++i)
        total += h[i];
    for (int i = t; i < kLevels; ++i)
        tail += h[i];
    if (static_cast<double>(tail) >= kEdgeTailShare * static_cast<double>(total))
        return t;

    const uint64_t tail_limit = static_cast<uint64_t>(round_half_away(kEdgeTailShare * static_cast<double>(total)));
    const uint64_t body_limit = static_cast<uint64_t>(round_half_away(kEdgeBodyShare * static_cast<double>(total)));
    uint64_t sum = 0;
    int top = 0, i = kLevels - 1;
    for (; i >= 0; --i) {
        sum += h[i];
        if (sum > tail_limit) {
            top = i;
            break;
        }
    }
    // The sum carries on from the loop above, so the body share of 2 percent includes the
    // strongest half percent.
    t = 0;
    for (i = top - 1; i >= 0; --i) {
        sum += h[i];
        if (sum > body_limit) {
            t = i;
            break;
        }
    }
    t = std::max(t, kLowestEdgeThreshold);
    const int high = std::min(top, kEdgeThresholdSearchEnd);
    if (t >= high)
        return t;
    // Fixed before t may move, so the search below starts at the same level either way. The drop
    // taken by this first step is not entered in largest_drop, so any later drop replaces it.
    const int first = t + 1;
    if (h[t] > h[t + 1] && h[t + 1] >= 1)
        ++t;
    double largest_drop = 0;
    for (i = first; i < high; ++i) {
        // An empty next level is skipped, as the drop is divided by its count. Falling from 60 to
        // 20 scores 2 and beats 300 to 200, which scores 0.5.
        if (h[i] > h[i + 1] && h[i + 1] >= 1) {
            const double drop = (static_cast<double>(h[i]) - h[i + 1]) / h[i + 1];
            if (drop > largest_drop) {
                largest_drop = drop;
                t = i + 1;
            }
        }
    }
    return t;
}

int refined_gradient_threshold(const uint32_t h[256])
{
    double d[kRefinementSteps];
    for (int i = 0; i < kRefinementSteps; ++i) {
        const uint32_t here = h[kRefinedEdgeThreshold + i], next = h[kRefinedEdgeThreshold + i + 1];
        // The share of pixels lost from one level to the next, negative where the count rises. The
        // cast keeps that difference from wrapping around as unsigned.
        d[i] = here == 0 ? 0.0 : (static_cast<double>(here) - next) / here;
    }
    int p1 = 0;
    for (int i = 1; i < kRefinementSteps; ++i) {
        if (d[i] > d[p1])
            p1 = i;
    }
    // Starts at an index other than p1, so that the two steepest steps stay distinct.
    int p2 = p1 == 0 ? 1 : 0;
    for (int i = p2 + 1; i < kRefinementSteps; ++i) {
        if (i != p1 && d[i] > d[p2])
            p2 = i;
    }
    int t = kRefinedEdgeThreshold;
    // Goes on only when the two steepest steps are 0 and 1, in either order, or 0 followed by 2;
    // otherwise the threshold is 10.
    if (p1 >= 2 || p2 >= 3 || p1 + p2 >= 3)
        return t;
    // Counts the steps that are flatter than both of the next two. Drops of 0.5, 0.4, 0.1, 0.2,
    // 0.3 and then zeros have one such step, the 0.1, and give 11.
    for (int i = 0; i + 2 < kRefinementSteps; ++i) {
        if (d[i + 1] > d[i] && d[i + 2] > d[i])
            ++t;
    }
    return t;
}

label_mask binarize_gradient(const label_mask& gradient)
{
    uint32_t histogram[kLevels] = {};
    for (uint8_t value : gradient.labels)
        ++histogram[value];
    int t = gradient_threshold(histogram);
    if (t <= kRefinedEdgeThreshold)
        t = refined_gradient_threshold(histogram);
    label_mask edges(gradient.width, gradient.height);
    const uint8_t threshold = static_cast<uint8_t>(std::min(t, 255));
    for (size_t i = 0, n = gradient.labels.size(); i < n; ++i) {
        edges.labels[i] = gradient.labels[i] < threshold ? kBackground : kInk;
    }
    return edges;
}

} // namespace pagetype
