// Automatic tone: percentiles of the histogram place the black and the white point.
//
// Counts are 64-bit, so no image is too large to count. A share is clamped to 0..100 percent and a
// share that is not a number counts no pixel, so it clips nothing. Where it fails: an image whose
// content fills only a few levels gets a steep curve; the bounds are the caller's guard against it.
#include "tone/autotone.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kAllPercent = 100.0;
constexpr int kDarkest = 0;
constexpr int kLightest = kToneLevels - 1;

std::uint64_t total_count(const tone_histogram& bins)
{
    std::uint64_t total = 0;
    for (const std::uint64_t bin : bins)
        total += bin;
    return total;
}

// percent / 100 of total, truncated; NaN counts nothing.
std::uint64_t share_of(double percent, std::uint64_t total)
{
    if (!(percent > 0.0))
        return 0;
    if (percent >= kAllPercent)
        return total;
    return static_cast<std::uint64_t>(percent / kAllPercent * static_cast<double>(total));
}

// Four partial histograms, so that runs of one level do not wait on one counter.
constexpr int kPartialHistograms = 4;

void count_packed_row(const std::uint8_t* row, std::uint32_t width,
                      std::uint32_t (&partial)[kPartialHistograms][kToneLevels])
{
    std::uint32_t x = 0;
    for (; x + kPartialHistograms <= width; x += kPartialHistograms) {
        ++partial[0][row[x]];
        ++partial[1][row[x + 1]];
        ++partial[2][row[x + 2]];
        ++partial[3][row[x + 3]];
    }
    for (; x < width; ++x)
        ++partial[0][row[x]];
}

} // namespace

tone_fields autotone_fields(const autotone_params& params)
{
    return {params.low_percent, params.high_percent, params.white_max,
            params.white_min,   params.black_max,    params.black_min};
}

void autotone_histogram(tone_histogram& bins, const image_descriptor& image)
{
    bins.fill(0);
    if (image.width == 0 || image.height == 0) // an empty image may have no pixels at all
        return;
    // 32-bit partial counts are folded into the 64-bit bins before any of them could wrap.
    std::uint32_t partial[kPartialHistograms][kToneLevels];
    std::memset(partial, 0, sizeof partial);
    std::uint64_t counted_since_fold = 0;
    const auto fold = [&] {
        for (int h = 0; h < kPartialHistograms; ++h)
            for (int level = 0; level < kToneLevels; ++level)
                bins[level] += partial[h][level];
        std::memset(partial, 0, sizeof partial);
        counted_since_fold = 0;
    };
    constexpr std::uint64_t kFoldAfter = 0x7FFFFFFFu;

    for (std::uint32_t y = 0; y < image.height; ++y) {
        if (counted_since_fold + image.width > kFoldAfter)
            fold();
        const std::uint8_t* row = image.pixels + std::size_t{image.bytes_per_line} * y;
        if (image.bytes_per_pixel == 1) {
            count_packed_row(row, image.width, partial);
        } else {
            for (std::uint32_t x = 0; x < image.width; ++x)
                ++partial[x % kPartialHistograms][row[std::size_t{x} * image.bytes_per_pixel]];
        }
        counted_since_fold += image.width;
    }
    fold();
}

std::uint8_t autotone_black_point(const tone_histogram& bins, const tone_fields& fields)
{
    const std::uint64_t wanted = share_of(fields.low_percent, total_count(bins));
    int black = kLightest;
    std::uint64_t running = 0;
    for (int level = kDarkest; level < kLightest; ++level) {
        running += bins[level];
        if (running >= wanted) {
            black = level;
            break;
        }
    }
    if (black < fields.black_min)
        black = fields.black_min;
    if (black >= fields.black_max)
        black = fields.black_max;
    return static_cast<std::uint8_t>(black);
}

std::uint8_t autotone_white_point(const tone_histogram& bins, const tone_fields& fields)
{
    const std::uint64_t wanted = share_of(kAllPercent - fields.high_percent, total_count(bins));
    int white = kDarkest;
    std::uint64_t running = 0;
    for (int level = kLightest; level > kDarkest; --level) {
        running += bins[level];
        if (running >= wanted) {
            white = level;
            break;
        }
    }
    if (white < fields.white_min)
        white = fields.white_min;
    if (white > fields.white_max)
        white = fields.white_max;
    return static_cast<std::uint8_t>(white);
}

void autotone_levels_curve(std::uint8_t curve[kToneLevels], const tone_fields& fields, const tone_histogram& bins)
{
    const int black = autotone_black_point(bins, fields);
    const int white = autotone_white_point(bins, fields);
    for (int level = 0; level < kToneLevels; ++level) {
        if (level <= black)
            curve[level] = 0;
        else if (level >= white)
            curve[level] = 255;
        else
            curve[level] = static_cast<std::uint8_t>(std::lround(255.0 / (white - black) * (level - black)));
    }
}
