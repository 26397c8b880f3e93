// Text from region sizes: the non-picture regions whose box widths and heights lie inside the
// 10 %-trimmed ranges of all of them are taken as text-sized. Enough of them (by area) is text;
// fewer is text only when their typical size is that of printed characters (6 to 18 hundredths of
// an inch) and they make up most of the regions. On a tilted page every box is first widened to
// what an upright box of the same region would measure.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <cmath>

namespace pagetype {
namespace {

constexpr double kTrimShare = 0.1;
constexpr double kTextAreaWeight = 2.5;
constexpr double kSureText = 4.0; // weighted square inches
constexpr double kLikelyText = 2.0;
constexpr double kPossibleText = 1.0;
constexpr int kSmallestCharacter = 6; // hundredths of an inch
constexpr int kLargestCharacter = 18;
constexpr double kLikelyTextRatio = 0.64;
constexpr double kPossibleTextRatio = 0.8;

struct size_range
{
    int from = 0;
    int to = 0; // included
};

struct corrected_box
{
    int width = 0;
    int height = 0;
};

size_range trimmed_range(const std::vector<uint32_t>& histogram)
{
    uint64_t total = 0;
    for (uint32_t count : histogram)
        total += count;
    const uint64_t trim = static_cast<uint64_t>(round_half_away(kTrimShare * static_cast<double>(total)));
    const int bins = static_cast<int>(histogram.size());
    size_range range;
    uint64_t sum = 0;
    for (range.from = 0; range.from < bins - 1; ++range.from) {
        sum += histogram[static_cast<size_t>(range.from)];
        if (sum >= trim)
            break;
    }
    sum = 0;
    int top = bins - 1;
    for (; top > 0; --top) {
        sum += histogram[static_cast<size_t>(top)];
        if (sum >= trim)
            break;
    }
    range.to = top + 1;
    return range;
}

bool character_sized(double pixels)
{
    const int size = hundredths_of_inch(pixels);
    return size >= kSmallestCharacter && size <= kLargestCharacter;
}

} // namespace

int histogram_median(const uint32_t* histogram, int count)
{
    uint64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += histogram[i];
    const uint64_t half = static_cast<uint64_t>(round_half_away(static_cast<double>(total) * 0.5));
    uint64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += histogram[i];
        if (sum >= half)
            return i;
    }
    return count - 1;
}

void detect_text(const std::vector<page_region>& regions, double angle, text_finding& text)
{
    int widest = 0, highest = 0, candidates = 0;
    for (const page_region& region : regions) {
        if (region.is_picture)
            continue;
        widest = std::max(widest, region.box_width());
        highest = std::max(highest, region.box_height());
        ++candidates;
    }
    const bool tilted = std::abs(angle) > 1e-6;
    const double c = std::abs(std::cos(angle)), t = std::abs(std::tan(angle));
    int width_bins = widest, height_bins = highest;
    if (tilted) {
        width_bins = static_cast<int>(round_half_away(widest * c + highest * t));
        height_bins = static_cast<int>(round_half_away(widest * t + highest * c));
    }
    if (width_bins < 1 || height_bins < 1)
        return;

    auto corrected = [&](const page_region& region) {
        const int w = region.box_width(), h = region.box_height();
        if (!tilted)
            return corrected_box{w, h};
        const long long cw = round_half_away(h * t) + round_half_away(w * c);
        const long long ch = round_half_away(h * c) + round_half_away(w * t);
        return corrected_box{static_cast<int>(std::clamp<long long>(cw, 0, width_bins)),
                             static_cast<int>(std::clamp<long long>(ch, 0, height_bins))};
    };
    std::vector<uint32_t> widths(static_cast<size_t>(width_bins) + 1, 0);
    std::vector<uint32_t> heights(static_cast<size_t>(height_bins) + 1, 0);
    for (const page_region& region : regions) {
        if (region.is_picture)
            continue;
        const corrected_box box = corrected(region);
        ++widths[static_cast<size_t>(box.width)];
        ++heights[static_cast<size_t>(box.height)];
    }
    const size_range width_range = trimmed_range(widths);
    const size_range height_range = trimmed_range(heights);

    int text_sized = 0;
    double text_area = 0;
    for (const page_region& region : regions) {
        if (region.is_picture)
            continue;
        const corrected_box box = corrected(region);
        if (box.width >= width_range.from && box.width <= width_range.to && box.height >= height_range.from &&
            box.height <= height_range.to) {
            ++text_sized;
            text_area += region.area;
        }
    }
    const double ratio = static_cast<double>(text_sized) / candidates;
    const double score = kTextAreaWeight * text_area / kSquareInch;

    bool found = score >= kSureText;
    if (!found && score >= kPossibleText) {
        const int mw = histogram_median(widths.data(), static_cast<int>(widths.size()));
        const int mh = histogram_median(heights.data(), static_cast<int>(heights.size()));
        if (score >= kLikelyText) {
            // The character size is the box's smaller side when one side is clearly longer.
            int size = mw;
            if (3 * mw > 2 * mh)
                size = 3 * mh <= 2 * mw ? mh : 0;
            found = character_sized(size);
        }
        const int smaller = std::min(mw, mh);
        if (!found && score >= kLikelyText)
            found = character_sized(smaller) && ratio > kLikelyTextRatio;
        if (!found)
            found = character_sized(smaller) && ratio > kPossibleTextRatio;
    }
    if (found) {
        text.found = true;
        text.score = score;
    }
}

} // namespace pagetype
