// Photo regions from the background mask.
//
// The mask is eroded twice so that photos touching through a thin bridge come apart, its contours are
// traced, and each contour long and large enough, and filling enough of its box, becomes a region
// with its minimum-area rectangle. A region lying inside another's rectangle (a hole, or a second
// outline of the same photo) is dropped. Where it fails: photos that overlap or touch along an edge
// become one region, and a photo lying across the page's border is cut by it.
#include "multiphoto/photo_regions.h"

#include "multiphoto/background_segmentation.h"
#include "primitives/contour_measures.h"
#include "primitives/contour_trace.h"
#include "primitives/erode.h"
#include "primitives/min_area_rect.h"
#include "primitives/truncate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kErosionPasses = 2;
constexpr std::int64_t kPerimeterDivisor = 20; // of the page's own perimeter
constexpr double kSmallestPageShare = 0.001;   // of the page's area
constexpr double kSmallestBoxShare = 0.05;     // of the contour's box
constexpr double kDegreesPerRadian = 180.0 / 3.14159;
constexpr std::int32_t kNestingMargin = 10;
constexpr double kLongestSideRatio = 6.0;

struct contour_list_owner
{
    contour_list list{0, nullptr};
    ~contour_list_owner() { contour_list_free(&list); }
};

// The region of one contour whose rectangle is known.
photo_region region_of(const contour_entry& contour, const min_area_rect& rect)
{
    const float a = std::cos(rect.angle) * 0.5f, b = std::sin(rect.angle) * 0.5f;
    const float cx = rect.center_x, cy = rect.center_y, rw = rect.width, rh = rect.height;
    const float p0x = cx - a * rw - b * rh, p0y = cy - b * rw + a * rh;
    const float p1x = cx - a * rw + b * rh, p1y = cy - b * rw - a * rh;
    const float corners[8] = {p0x, p0y, p1x, p1y, 2 * cx - p0x, 2 * cy - p0y, 2 * cx - p1x, 2 * cy - p1y};

    photo_region region;
    float min_x = corners[0], max_x = corners[0], min_y = corners[1], max_y = corners[1];
    for (int i = 0; i < 8; i += 2) {
        min_x = std::min(min_x, corners[i]);
        max_x = std::max(max_x, corners[i]);
        min_y = std::min(min_y, corners[i + 1]);
        max_y = std::max(max_y, corners[i + 1]);
        region.corners[i] = truncate_to_int32(corners[i]);
        region.corners[i + 1] = truncate_to_int32(corners[i + 1]);
    }
    region.x = truncate_to_int32(min_x);
    region.y = truncate_to_int32(min_y);
    region.width = truncate_to_int32(max_x) - region.x;
    region.height = truncate_to_int32(max_y) - region.y;
    region.start_x = contour.first->x;
    region.start_y = contour.first->y;
    region.angle = static_cast<double>(rect.angle) * kDegreesPerRadian;
    std::size_t kept = 0;
    for (const contour_point* p = contour.first; p != nullptr && kept < kMostOutlinePoints; p = p->next, ++kept) {
        region.outline.push_back(p->x);
        region.outline.push_back(p->y);
    }
    return region;
}

// Whether a contour is large enough, and fills enough of its box, to be a photo.
bool is_photo_sized(const contour_entry& contour, std::uint32_t page_width, std::uint32_t page_height)
{
    const std::int64_t page_perimeter = 2 * (std::int64_t{page_width} + page_height);
    if (contour_perimeter(&contour) <= page_perimeter / kPerimeterDivisor)
        return false;
    const double area = contour_area(&contour);
    contour_box box{};
    contour_bounding_box(&contour, &box);
    const double page_area = static_cast<double>(std::uint64_t{page_width} * page_height);
    const double box_area = static_cast<double>(box.width) * box.height;
    if (area / page_area < kSmallestPageShare)
        return false;
    return box_area <= 0.0 || area / box_area >= kSmallestBoxShare;
}

// The smallest and largest x and y of four (x, y) pairs turned back by `angle_deg`.
struct turned_box
{
    std::int32_t min_x, min_y, max_x, max_y;
};

turned_box turned_corners(const photo_region& region, double angle_deg)
{
    std::int32_t turned[8];
    multiphoto_rotate_points(region.corners, angle_deg, 4, turned);
    turned_box box{turned[0], turned[1], turned[0], turned[1]};
    for (int i = 2; i < 8; i += 2) {
        box.min_x = std::min(box.min_x, turned[i]);
        box.max_x = std::max(box.max_x, turned[i]);
        box.min_y = std::min(box.min_y, turned[i + 1]);
        box.max_y = std::max(box.max_y, turned[i + 1]);
    }
    return box;
}

// Whether region `inner`'s corners, turned back by region `outer`'s angle, lie within outer's
// widened turned box.
bool lies_within(const photo_region& inner, const photo_region& outer)
{
    const turned_box own = turned_corners(outer, outer.angle);
    const turned_box other = turned_corners(inner, outer.angle);
    return other.min_x >= own.min_x - kNestingMargin && other.max_x <= own.max_x + kNestingMargin &&
           other.min_y >= own.min_y - kNestingMargin && other.max_y <= own.max_y + kNestingMargin;
}

double side_length(const std::int32_t* from, const std::int32_t* to)
{
    return std::hypot(static_cast<double>(to[0]) - from[0], static_cast<double>(to[1]) - from[1]);
}

} // namespace

void multiphoto_rotate_points(const std::int32_t* points, double angle_deg, std::int32_t n, std::int32_t* out)
{
    const std::size_t values = 2 * static_cast<std::size_t>(std::max(n, std::int32_t{0}));
    for (std::size_t k = 0; k < values; k += 2) {
        const double x = points[k], y = points[k + 1];
        const double r = std::sqrt(x * x + y * y);
        const double direction = std::atan2(y, x) * 180.0 / std::numbers::pi;
        const double turned = (direction - angle_deg) * std::numbers::pi / 180.0;
        out[k] = truncate_to_int32(std::cos(turned) * r);
        out[k + 1] = truncate_to_int32(std::sin(turned) * r);
    }
}

photo_region multiphoto_default_region(std::uint32_t width, std::uint32_t height)
{
    photo_region region;
    const auto w = static_cast<std::int32_t>(width), h = static_cast<std::int32_t>(height);
    region.width = w;
    region.height = h;
    const std::int32_t corners[8] = {0, 0, 0, h - 1, w - 1, h - 1, w - 1, 0};
    std::copy(std::begin(corners), std::end(corners), region.corners);
    region.outline.assign(std::begin(corners), std::end(corners));
    return region;
}

void multiphoto_drop_nested(std::vector<photo_region>& regions)
{
    const std::size_t n = regions.size();
    std::vector<bool> dropped(n, false);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j || !lies_within(regions[j], regions[i]))
                continue;
            // Of two regions that lie in each other only the later goes.
            if (j > i || !lies_within(regions[i], regions[j]))
                dropped[j] = true;
        }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!dropped[i]) {
            if (kept != i)
                regions[kept] = std::move(regions[i]);
            ++kept;
        }
    regions.resize(kept);
}

void multiphoto_extract_regions(image_record& mask, std::vector<photo_region>& regions)
{
    image_erode(&mask, &mask, kErosionPasses);
    contour_list_owner contours;
    image_find_contours(&mask, &contours.list, 0);
    contour_simplify(&contours.list);

    regions.clear();
    for (const contour_entry* contour = contours.list.first; contour != nullptr && regions.size() < kMostRegions;
         contour = contour->next) {
        if (contour->first == nullptr || !is_photo_sized(*contour, mask.width, mask.height))
            continue;
        min_area_rect rect{};
        contour_min_area_rect(contour, &rect);
        regions.push_back(region_of(*contour, rect));
    }
    multiphoto_drop_nested(regions);
}

bool multiphoto_find_regions(const image_record& page, std::vector<photo_region>& regions)
{
    regions.clear();
    if (page.width >= kSmallestSegmentedSide && page.height >= kSmallestSegmentedSide) {
        const image_ptr mask = image_create_like(page);
        if (!mask || !multiphoto_segment_background(page, *mask))
            return false;
        multiphoto_extract_regions(*mask, regions);
    }
    if (regions.empty())
        regions.push_back(multiphoto_default_region(page.width, page.height));
    return true;
}

bool multiphoto_has_photo_shape(const photo_region& region)
{
    // The width side runs from the second corner to the third, the other side from the first to the second.
    const auto along_width = static_cast<std::int32_t>(side_length(&region.corners[2], &region.corners[4]));
    const auto across = static_cast<std::int32_t>(side_length(&region.corners[0], &region.corners[2]));
    if (along_width <= 0)
        return false;
    const float ratio = static_cast<float>(across) / static_cast<float>(along_width);
    return ratio > 1.0 / kLongestSideRatio && ratio < kLongestSideRatio;
}
