// The regions of the page: the blobs of the smeared working mask, each classed as picture or not.
// A region is a picture when it is large and densely inked and fills its box, or when a solid core
// of at least a square inch survives nine peelings (a smooth area with text-like holes in it).
// Small dense marks (heavy characters, rules) stay non-pictures; so does any region under half a
// square inch.
#include "pagetype/page_type_analyzer.h"

#include <cmath>

namespace pagetype {
namespace {

constexpr double kSmearInches = 0.05;

constexpr double kDense = 0.7;
constexpr double kFairlyDense = 0.6;
constexpr double kLargeDensePicture = 2.5; // square inches
constexpr double kLargeFairlyDensePicture = 3.0;
constexpr double kSmallestPicture = 0.5;
constexpr double kThinBoxInches = 0.1;
constexpr double kBoxFill = 0.6;
constexpr double kStrictBoxFill = 0.7;
constexpr double kInkWeight = 10.0;
constexpr int kPeelingsPerSmear = 3;
constexpr double kCoreSquareInches = 1.0;

// The box tests shared by the three cases: a mark smaller than a tenth of an inch each way is
// no picture; otherwise the region must fill its box.
bool box_says_picture(int box_width, int box_height, double fill, double fill_needed)
{
    if (box_width / double(kNominalResolution) <= kThinBoxInches &&
        box_height / double(kNominalResolution) <= kThinBoxInches) {
        return false;
    }
    if (box_width == 0 || box_height == 0)
        return true;
    return fill >= fill_needed;
}

} // namespace

void classify_region(page_analyzer& analyzer, page_region& region)
{
    region.is_picture = false;
    if (region.area == 0)
        return;
    const int ink = count_ink_in_spans(analyzer.ink_mask, region.spans);
    const double area = region.area / kSquareInch;
    const double density = static_cast<double>(ink) / region.area;
    const double extra = ink / kSquareInch / kInkWeight + density;
    const int w = region.box_width(), h = region.box_height();
    const double fill = static_cast<double>(ink) / (static_cast<double>(w) * h);
    const double loose_fill = region.area < 2 ? kStrictBoxFill : kBoxFill;

    bool picture;
    if (density >= kDense && area > 1) {
        picture = area >= kLargeDensePicture || box_says_picture(w, h, fill, loose_fill);
    } else if (density >= kFairlyDense && extra >= kDense && area > 1) {
        picture = area >= kLargeFairlyDensePicture || box_says_picture(w, h, fill, loose_fill);
    } else {
        picture = density >= kDense && area >= 1e-6 && 1 - (1 - density) / area >= kDense &&
                  box_says_picture(w, h, fill, kStrictBoxFill);
    }
    if (picture && area < kSmallestPicture)
        picture = false;
    if (!picture && area > 1)
        picture = count_solid_cores(analyzer, region) > 0;
    region.is_picture = picture;
}

int count_solid_cores(const page_analyzer& analyzer, const page_region& region)
{
    const int w = region.box_width(), h = region.box_height();
    if (region.left < 0 || region.top < 0 || region.right > analyzer.width || region.bottom > analyzer.height ||
        w <= 0 || h <= 0) {
        return 0;
    }
    const int smallest_core = square_inches_in_pixels(kCoreSquareInches);
    if (region.area < smallest_core)
        return 0;
    label_mask box(w, h);
    paint_spans(box, region.spans, region.left, region.top, kInk);
    const int peelings = ((analyzer.smear_horizontal + analyzer.smear_vertical + 1) / 2) * kPeelingsPerSmear;
    for (int i = 0; i < peelings; ++i)
        peel_runs(box, kInk);
    // Only whether a core exists is read, so the search ends at the first one.
    blob_scan scan;
    page_region core;
    while (take_next_blob(box, scan, core)) {
        if (core.area >= smallest_core)
            return 1;
    }
    return 0;
}

void extract_regions(page_analyzer& analyzer)
{
    binarize(analyzer);
    label_mask& mask = analyzer.working_mask;
    clean_borders(mask);
    const int smear = std::max(0, static_cast<int>(kNominalResolution * kSmearInches));
    analyzer.smear_horizontal = analyzer.smear_vertical = smear;
    smear_runs(mask, analyzer.smear_horizontal, analyzer.smear_vertical, kSmearFilled);
    if (analyzer.smear_horizontal > 0)
        remove_smear_bridges(mask, analyzer.smear_horizontal);
    for (uint8_t& label : mask.labels)
        label = label == kSmearFilled ? kInk : label;

    analyzer.regions = take_blobs(mask, square_inches_in_pixels(kSmallestRegionSquareInches));
    for (page_region& r : analyzer.regions)
        classify_region(analyzer, r);
}

} // namespace pagetype
