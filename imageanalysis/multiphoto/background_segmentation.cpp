// Background segmentation of a page with photos on it.
//
// A grey copy of the page has its dark scanner border (and, for colour, its bright one) painted
// over, and is smoothed twice (3 x 3 and 5 x 5). Local contrast marks texture, and strong colour
// marks a photo outright. The background then grows from each of the four corners that looks like
// light, flat, uncoloured paper. When no corner does, or the fills reach under 3 % of the page, a
// global threshold decides: flat light pixels connected to the page's border are background.
// Where it fails: a photo that is itself light and flat at its edge merges with the paper there, and
// a page fully covered by photos has no background to find.
#include "multiphoto/background_segmentation.h"

#include "multiphoto/background_fill.h"
#include "multiphoto/histogram_threshold.h"
#include "multiphoto/scanner_margins.h"
#include "primitives/box_filter.h"
#include "primitives/pixel_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::int32_t kContrastReach = 3;        // the diagonal samples lie this far away
constexpr std::int32_t kColourfulDifference = 30; // a channel difference above this is colour
constexpr std::uint8_t kColourfulContrast = 255;
constexpr std::int32_t kFineMean = 3;
constexpr std::int32_t kCoarseMean = 5;

constexpr std::int32_t kCornerInset = 6;
constexpr std::int32_t kCornerBlock = 6;
constexpr float kFlatCornerDeviation = 15.0f;
constexpr std::uint8_t kLightCornerAbove = 160;

constexpr std::uint32_t kQueueCapacity = 10000;
constexpr std::uint8_t kBackground = 0;
constexpr std::uint8_t kForeground = 255;
// The contrast limit is compared with K and the difference limit with steps between neighbours. A
// step of 1 lets a fill follow slow shading, such as 200, 199, 198, over any distance, while a
// jump from 200 to 198 fails that test.
constexpr std::int32_t kFillContrastLimit = 6;
constexpr std::int32_t kFillDifferenceLimit = 1;
constexpr double kSmallestBackgroundShare = 0.03;
constexpr std::int32_t kFlatContrastBelow = 10;

// All three channel pairs are compared and the limit itself still passes as uncoloured: 200, 185,
// 170 has a largest difference of 30 and is not colourful, while 201, 185, 170 is.
bool is_colourful(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return std::abs(red - green) > kColourfulDifference || std::abs(green - blue) > kColourfulDifference ||
           std::abs(blue - red) > kColourfulDifference;
}

// Takes the larger distance to the extremes of the samples. A value of 100 with samples from 90 to
// 130 gives max(10, 30) = 30. With no samples the callers' starting extremes, 255 and 0, make both
// differences zero or negative, and the clamp turns that into contrast 0.
std::uint8_t contrast_of(std::int32_t value, std::int32_t lowest, std::int32_t highest)
{
    const std::int32_t contrast = std::max(value - lowest, highest - value);
    return static_cast<std::uint8_t>(std::clamp(contrast, 0, 255));
}

// Contrast of one row where some diagonal samples may lie outside the image.
void contrast_near_border(const image_record& A, std::uint32_t y, std::int32_t from, std::int32_t to, std::uint8_t* out)
{
    const auto w = static_cast<std::int32_t>(A.width), h = static_cast<std::int32_t>(A.height);
    const std::uint8_t* row = image_row(A, y);
    for (std::int32_t x = from; x < to; ++x) {
        std::int32_t lowest = 255, highest = 0;
        for (const std::int32_t dy : {-kContrastReach, kContrastReach})
            for (const std::int32_t dx : {-kContrastReach, kContrastReach}) {
                const std::int32_t sx = x + dx, sy = static_cast<std::int32_t>(y) + dy;
                // A sample outside the image is left out rather than replaced, so a pixel in the
                // image's corner may be judged by a single diagonal sample.
                if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                    continue;
                const std::int32_t sample = image_row(A, static_cast<std::uint32_t>(sy))[sx];
                lowest = std::min(lowest, sample);
                highest = std::max(highest, sample);
            }
        out[x] = contrast_of(row[x], lowest, highest);
    }
}

// The 5 x 5 rounded mean of a colour pixel, or the pixel itself where the window does not fit, as
// the coarse mean filter gives it.
void colour_mean_at(const image_record& page, std::int32_t x, std::int32_t y, std::int32_t (&mean)[3])
{
    constexpr std::int32_t half = kCoarseMean / 2, window = kCoarseMean * kCoarseMean;
    const auto w = static_cast<std::int32_t>(page.width), h = static_cast<std::int32_t>(page.height);
    const bool fits = x >= half && y >= half && x + half < w && y + half < h;
    for (std::int32_t c = 0; c < 3; ++c) {
        if (!fits) {
            mean[c] = image_row(page, static_cast<std::uint32_t>(y))[x * 3 + c];
            continue;
        }
        std::int32_t sum = 0;
        for (std::int32_t wy = y - half; wy <= y + half; ++wy)
            for (std::int32_t wx = x - half; wx <= x + half; ++wx)
                sum += image_row(page, static_cast<std::uint32_t>(wy))[wx * 3 + c];
        // Adding half the window before dividing rounds to nearest: a sum of 2512 gives 2524 / 25
        // = 100, and 2513 gives 2525 / 25 = 101.
        mean[c] = (sum + window / 2) / window;
    }
}

// The flat, light area connected to the page's border, found from a global threshold.
bool segment_by_threshold(ring_queue& q, image_record& A, image_record& B, const image_record& K, image_record& mask)
{
    const std::uint32_t w = A.width, h = A.height;
    double histogram[kHistogramLevels] = {};
    std::uint64_t counts[kHistogramLevels] = {};
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = image_row(A, y);
        for (std::uint32_t x = 0; x < w; ++x)
            ++counts[row[x]];
    }
    // The product is formed in 64 bits, and dividing by it makes the levels sum to 1, as
    // histogram_threshold requires.
    const double pixels = static_cast<double>(std::uint64_t{w} * h);
    for (int level = 0; level < kHistogramLevels; ++level)
        histogram[level] = static_cast<double>(counts[level]) / pixels;
    const std::int32_t light_from = histogram_threshold(histogram, kThresholdWithinClassVariance);

    image_threshold(&A, &mask, light_from, kBackground, kThresholdStartWhite);
    image_threshold(&K, &B, kFlatContrastBelow, kBackground, kThresholdStartWhite);
    image_mask_combine(&B, &mask, &mask); // 255 where flat and light
    // The outermost ring is forced to 255 so that every flat, light area touching any edge is
    // joined to one connected region. A single seed can then reach them all. The ring itself
    // becomes background too, whatever lay there.
    std::memset(image_row(mask, 0), kForeground, w);
    std::memset(image_row(mask, h - 1), kForeground, w);
    for (std::uint32_t y = 0; y < h; ++y)
        image_row(mask, y)[0] = image_row(mask, y)[w - 1] = kForeground;

    // The fill needs a fixed picture to compare and a separate mask in which 255 means not yet
    // reached. The combined picture therefore moves into A before the mask is reset. This single
    // copy relies on A and the mask having the same row layout.
    std::memcpy(A.pixels, mask.pixels, static_cast<std::size_t>(image_byte_count(mask)));
    image_fill(&mask, kForeground);
    // The seed lies on the forced ring, so its value is 255 and the fill spreads over 255 only. A
    // light patch enclosed by a photo is not connected to the ring and stays foreground.
    return ring_queue_push(&q, 0, 0) && multiphoto_fill_equal(q, A, mask, kBackground);
}

} // namespace

// K must not share pixels with A: row y of K is written while later rows still read A up to three
// rows back.
bool multiphoto_local_contrast(const image_record& A, image_record& K, const image_record* colour_page)
{
    const std::uint32_t w = A.width, h = A.height;
    box_filter_rows colour_means;
    std::vector<std::uint8_t> colour_row;
    const bool coloured = colour_page != nullptr && colour_page->channels == 3;
    if (coloured) {
        if (!box_filter_begin(colour_means, *colour_page, kCoarseMean, kCoarseMean))
            return false;
        // An allocation failure is turned into the false result here, so it does not leave the
        // function as an exception.
        try {
            colour_row.resize(std::size_t{w} * 3);
        } catch (...) {
            return false;
        }
    }

    const auto width = static_cast<std::int32_t>(w);
    for (std::uint32_t y = 0; y < h; ++y) {
        std::uint8_t* out = image_row(K, y);
        // With a height of 64, rows 3 to 60 have all their samples inside. Those rows take the
        // unchecked loop for their middle columns and the checked helper for three columns at each
        // end. A width of 6 or less has no middle columns, so the helper does the whole row.
        const bool rows_inside = y >= kContrastReach && y + kContrastReach < h;
        if (!rows_inside || width <= 2 * kContrastReach) {
            contrast_near_border(A, y, 0, width, out);
        } else {
            const std::uint8_t* row = image_row(A, y);
            const std::uint8_t* up = image_row(A, y - kContrastReach);
            const std::uint8_t* down = image_row(A, y + kContrastReach);
            contrast_near_border(A, y, 0, kContrastReach, out);
            for (std::int32_t x = kContrastReach; x < width - kContrastReach; ++x) {
                const std::int32_t s0 = up[x - kContrastReach], s1 = up[x + kContrastReach];
                const std::int32_t s2 = down[x - kContrastReach], s3 = down[x + kContrastReach];
                const std::int32_t lowest = std::min(std::min(s0, s1), std::min(s2, s3));
                const std::int32_t highest = std::max(std::max(s0, s1), std::max(s2, s3));
                out[x] = contrast_of(row[x], lowest, highest);
            }
            contrast_near_border(A, y, width - kContrastReach, width, out);
        }
        // Runs after the grey contrast so that it can replace it. The value 255 lies above both
        // contrast limits used later, so an evenly coloured photo does not count as flat however
        // little its grey level varies.
        if (coloured) {
            box_filter_row(colour_means, y, colour_row.data());
            const std::uint8_t* rgb = colour_row.data();
            for (std::uint32_t x = 0; x < w; ++x, rgb += 3)
                if (is_colourful(rgb[0], rgb[1], rgb[2]))
                    out[x] = kColourfulContrast;
        }
    }
    return true;
}

// Two passes, the mean first and then the squared distances, divided by n rather than n - 1: the
// values 10 and 20 have mean 15 and deviation 5.
float pixel_std_dev(const std::uint8_t* values, std::int32_t n)
{
    if (n <= 0)
        return 0.0f;
    float sum = 0.0f;
    for (std::int32_t i = 0; i < n; ++i)
        sum += static_cast<float>(values[i]);
    const float mean = sum / static_cast<float>(n);
    float squares = 0.0f;
    for (std::int32_t i = 0; i < n; ++i) {
        const float difference = static_cast<float>(values[i]) - mean;
        squares += difference * difference;
    }
    return std::sqrt(squares / static_cast<float>(n));
}

bool multiphoto_corner_is_background(image_corner corner, const image_record* colour_page, const image_record& A)
{
    const auto w = static_cast<std::int32_t>(A.width), h = static_cast<std::int32_t>(A.height);
    const bool left = corner == image_corner::top_left || corner == image_corner::bottom_left;
    const bool top = corner == image_corner::top_left || corner == image_corner::top_right;
    // With a width of 100 the left block covers columns 6 to 11 and the right block columns 89 to
    // 94. Rows follow the same pattern.
    const std::int32_t first_x = left ? kCornerInset : w - kCornerInset - (kCornerBlock - 1);
    const std::int32_t first_y = top ? kCornerInset : h - kCornerInset - (kCornerBlock - 1);

    std::uint8_t values[kCornerBlock * kCornerBlock];
    std::int32_t n = 0;
    for (std::int32_t y = first_y; y < first_y + kCornerBlock; ++y)
        for (std::int32_t x = first_x; x < first_x + kCornerBlock; ++x)
            if (x >= 0 && y >= 0 && x < w && y < h)
                values[n++] = image_row(A, static_cast<std::uint32_t>(y))[x];
    // If no pixel of the block lies inside the image, n is 0 and the deviation 0, which counts as
    // flat. The range test below then rejects the corner.
    const bool flat = pixel_std_dev(values, n) < kFlatCornerDeviation;

    // The block's innermost pixel.
    const std::int32_t tested_x = first_x + kCornerBlock - 1, tested_y = first_y + kCornerBlock - 1;
    if (tested_x < 0 || tested_y < 0 || tested_x >= w || tested_y >= h)
        return false;
    const std::uint8_t level = image_row(A, static_cast<std::uint32_t>(tested_y))[tested_x];
    if (colour_page == nullptr || colour_page->channels != 3)
        return level > kLightCornerAbove && flat;
    std::int32_t mean[3];
    colour_mean_at(*colour_page, tested_x, tested_y, mean);
    const bool uncoloured =
        std::abs(mean[0] - mean[1]) < kColourfulDifference && std::abs(mean[0] - mean[2]) < kColourfulDifference;
    return uncoloured && level > kLightCornerAbove && flat;
}

// The mask must have one channel and the page's size, because the fills refuse images whose
// geometry differs. Its earlier content does not matter. On a false return it may be partly filled
// and must not be used.
bool multiphoto_segment_background(const image_record& page, image_record& mask)
{
    const std::uint32_t w = page.width, h = page.height;
    const bool colour = page.channels == 3;
    const image_record* colour_page = colour ? &page : nullptr;

    image_ptr A, B, K;
    {
        // The grey page with its margins repaired; only the two means of it are kept.
        const image_ptr E = image_create_like(page);
        A = image_create_like(page);
        B = image_create_like(page);
        if (!E || !A || !B)
            return false;
        if (colour) {
            image_rgb_to_gray(&page, E.get(), kGreyModeLuma);
        } else {
            // Copied row by row, since the page may be a view whose rows have a different byte
            // length from those of E.
            for (std::uint32_t y = 0; y < h; ++y)
                std::memcpy(image_row(*E, y), image_row(page, y), w);
        }
        // The margins are repaired before smoothing; otherwise the means would carry the scanner
        // border's levels into the paper beside it.
        multiphoto_clean_dark_margins(*E);
        if (colour)
            multiphoto_clean_bright_margins(*E);
        // B, the finer mean, decides in the fill whether a pixel is light enough. A, the coarser
        // one, serves the corner test, the contrast and the histogram.
        image_box_filter(E.get(), B.get(), kBoxFilterMean, kFineMean, kFineMean);
        image_box_filter(E.get(), A.get(), kBoxFilterMean, kCoarseMean, kCoarseMean);
    }
    K = image_create_like(page);
    if (!K || !multiphoto_local_contrast(*A, *K, colour_page))
        return false;

    // The fills treat 255 as not yet reached, so this must come before the first one. The mask is
    // not reset between corners, so each fill adds to the area already found.
    image_fill(&mask, kForeground);
    ring_queue q;
    if (!ring_queue_init(&q, kQueueCapacity))
        return false;
    const auto inset = static_cast<std::int32_t>(kCornerInset);
    // The far seeds lie six pixels back from the size, at 58 for a side of 64. They are the last
    // column or row of the far corner blocks.
    const auto far_x = static_cast<std::int32_t>(w) - inset, far_y = static_cast<std::int32_t>(h) - inset;
    struct
    {
        image_corner corner;
        std::int32_t x, y;
    } const seeds[] = {{image_corner::top_left, inset, inset},
                       {image_corner::bottom_right, far_x, far_y},
                       {image_corner::bottom_left, inset, far_y},
                       {image_corner::top_right, far_x, inset}};
    int background_corners = 0;
    for (const auto& seed : seeds) {
        // A corner that an earlier fill has already reached is still tested and counted; its own
        // fill then finds nothing new and ends quickly.
        if (!multiphoto_corner_is_background(seed.corner, colour_page, *A))
            continue;
        ++background_corners;
        if (!ring_queue_push(&q, seed.x, seed.y) ||
            !multiphoto_fill_background(q, *A, mask, *B, *K, kBackground, kFillContrastLimit, kFillDifferenceLimit))
            return false;
    }

    const double background = static_cast<double>(image_count_value(&mask, kBackground));
    // A 64 x 64 page needs at least 123 background pixels, as 0.03 x 4096 = 122.88. The product
    // starts from a double, so large pages do not overflow 32 bits.
    if (background_corners > 0 && background >= kSmallestBackgroundShare * w * h)
        return true;
    // The fallback discards what the corner fills found. It can reuse the queue because each
    // successful fill leaves it empty, and may overwrite A and B because nothing reads them
    // afterwards.
    return segment_by_threshold(q, *A, *B, *K, mask);
}
