// The page's edges are smeared along rows and columns until blocks and lines of content become
// solid, the outlines of those blocks are traced, and a minimum-area rectangle is fitted to each.
// Long thin rectangles that fill their outline well say the most about the skew; their median angle
// is the estimate. A page of scattered small marks yields no rectangle, and the score 0.
#include "Deskew/lib_deskew_page_edge.h"

#include "Deskew/lib_deskew_edge_detector.h"
#include "primitives/box_filter.h"
#include "primitives/contour_measures.h"
#include "primitives/contour_trace.h"
#include "primitives/erode.h"
#include "primitives/image_record.h"
#include "primitives/min_area_rect.h"
#include "primitives/pixel_maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

struct lib_deskew_page_edge_work
{
    image_record* edges = nullptr;
    image_record* smear_a = nullptr;
    image_record* smear_b = nullptr;
};

namespace {

constexpr uint8_t kSet = 255;
constexpr uint32_t kSmearStart = 14; // rows and columns before it are not smeared
constexpr int32_t kBoxWidening = 32;
constexpr uint32_t kResolutionsPerSmearEntry = 75;
constexpr std::array<uint32_t, 9> kLongSmear = {8, 8, 16, 32, 32, 32, 64, 64, 64};
constexpr std::array<uint32_t, 9> kShortSmear = {4, 4, 8, 16, 16, 16, 32, 32, 32};
constexpr int32_t kErosionPasses = 2;
constexpr int32_t kMeanWindow = 3;
constexpr size_t kSmallestOutline = 4;
constexpr double kPi = 3.14159;
constexpr uint32_t kFineResolution = 150;
constexpr float kShortLimitCoarse = 8, kLongLimitCoarse = 75;
constexpr float kShortLimitFine = 10, kLongLimitFine = 100;
constexpr float kLargestFillRatio = 2.0f; // rectangle area over outline area
constexpr size_t kMostRectangles = 1000;
constexpr int32_t kThinAspect = 5;
constexpr float kMedianNeighbourhood = 0.15f; // degrees
constexpr float kGoodWeight = 0.7f, kFullWeight = 0.9f;
constexpr float kFinalScore = 0.975f, kStrongScore = 0.91f;
constexpr float kFinalMeanWeight = 0.65f, kStrongMeanWeight = 0.6f;
constexpr uint32_t kFinalNeighbours = 5, kStrongNeighbours = 3;
constexpr uint32_t kFewRectangles = 15, kManyThinNeeded = 10;
constexpr float kHundred = 100.0f;

struct box
{
    uint32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0; // from inclusive to exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Every image the estimate smears holds only 0 and 255. Along a row a smear is an OR of shifted
// copies: a window of 2^k pixels is the OR of two windows of 2^(k-1), one 2^(k-1) further on, and
// every smear length is a power of two. Each doubling is one vectorisable pass over a row in cache.
void or_ahead(uint8_t* row, uint32_t count, uint32_t shift)
{
    for (uint32_t x = 0; x + shift < count; ++x)
        row[x] |= row[x + shift];
}

// dst(x, y) is set where any of the `length` pixels of src from (x, y) rightward is, inside `area`;
// pixels of src right of the area are read too.
void smear_rows(const image_record& src, image_record& dst, uint32_t length, const box& area)
{
    for (uint32_t y = area.y0; y < area.y1; ++y) {
        uint8_t* out = image_row(dst, y);
        std::copy(image_row(src, y) + area.x0, image_row(src, y) + src.width, out + area.x0);
        for (uint32_t shift = 1; shift < length; shift *= 2)
            or_ahead(out + area.x0, src.width - area.x0, shift);
        std::fill(out + area.x1, out + src.width, uint8_t{0});
    }
}

// dst(x, y) is set where any of the `length` pixels of src from (x, y) downward is, inside `area`:
// rows are taken from the bottom up, keeping for each column the nearest set row below.
void smear_columns(const image_record& src, image_record& dst, uint32_t length, const box& area,
                   std::vector<uint16_t>& nearest_set)
{
    const uint32_t reach = std::min<uint32_t>(src.height, area.y1 + length - 1);
    const uint32_t columns = area.x1 - area.x0;
    nearest_set.assign(columns, static_cast<uint16_t>(reach + length));
    uint16_t* nearest = nearest_set.data();
    for (uint32_t y = reach; y-- > area.y0;) {
        const uint8_t* in = image_row(src, y) + area.x0;
        const auto row = static_cast<uint16_t>(y);
        for (uint32_t x = 0; x < columns; ++x)
            nearest[x] = in[x] != 0 ? row : nearest[x];
        if (y >= area.y1)
            continue;
        uint8_t* out = image_row(dst, y) + area.x0;
        for (uint32_t x = 0; x < columns; ++x)
            out[x] = static_cast<uint16_t>(nearest[x] - row) < length ? kSet : uint8_t{0};
    }
}

// The box around the set pixels inside `area`; rows are skipped eight pixels at a time.
box set_pixels_box(const image_record& image, const box& area)
{
    box found{area.x1, area.y1, area.x0, area.y0};
    for (uint32_t y = area.y0; y < area.y1; ++y) {
        const uint8_t* row = image_row(image, y);
        uint32_t x = area.x0;
        while (x + 8 <= area.x1) {
            uint64_t word;
            std::memcpy(&word, row + x, sizeof word);
            if (word != 0)
                break;
            x += 8;
        }
        while (x < area.x1 && row[x] == 0)
            ++x;
        if (x == area.x1)
            continue;
        uint32_t last = area.x1 - 1;
        while (row[last] == 0)
            --last;
        found.x0 = std::min(found.x0, x), found.x1 = std::max(found.x1, last + 1);
        found.y0 = std::min(found.y0, y), found.y1 = y + 1;
    }
    return found;
}

box widened(const box& b, const image_record& image)
{
    auto lower = [](uint32_t v) { return v > static_cast<uint32_t>(kBoxWidening) ? v - kBoxWidening : 0; };
    return {lower(b.x0), lower(b.y0), std::min(b.x1 + kBoxWidening, image.width),
            std::min(b.y1 + kBoxWidening, image.height)};
}

// How much of the content's spacing lies along rows and along columns: per line of the box, the
// short gaps between set pixels over their number, added up.
struct gap_measure
{
    double rows = 0, columns = 0;
    uint32_t empty_rows = 0, empty_columns = 0;
};

gap_measure measure_gaps(const image_record& image, const box& area, uint32_t shortest_long_gap)
{
    gap_measure m;
    const uint32_t width = area.x1 - area.x0;
    std::vector<int64_t> last_row(width, -1);
    std::vector<uint64_t> column_gaps(width, 0), column_count(width, 0);
    for (uint32_t y = area.y0; y < area.y1; ++y) {
        const uint8_t* row = image_row(image, y);
        int64_t last = -1;
        uint64_t gaps = 0, count = 0;
        for (uint32_t i = 0; i < width; ++i) {
            if (row[area.x0 + i] == 0)
                continue;
            const int64_t x = i;
            if (last >= 0 && x - last - 1 < shortest_long_gap)
                gaps += static_cast<uint64_t>(x - last - 1);
            last = x;
            ++count;
            if (last_row[i] >= 0 && y - last_row[i] - 1 < shortest_long_gap)
                column_gaps[i] += static_cast<uint64_t>(y - last_row[i] - 1);
            last_row[i] = y;
            ++column_count[i];
        }
        if (count == 0)
            ++m.empty_rows;
        else
            m.rows += static_cast<double>(gaps) / static_cast<double>(count);
    }
    for (uint32_t i = 0; i < width; ++i) {
        if (column_count[i] == 0)
            ++m.empty_columns;
        else
            m.columns += static_cast<double>(column_gaps[i]) / static_cast<double>(column_count[i]);
    }
    return m;
}

bool smear_along_rows(const gap_measure& m)
{
    constexpr double kClearly = 0.9, kNearly = 1.1, kEmptier = 1.2;
    return m.columns * kClearly >= m.rows ||
           (m.columns * kNearly >= m.rows && m.empty_rows > kEmptier * m.empty_columns);
}

struct rectangle
{
    float angle;    // degrees, -45..45
    int32_t aspect; // longer side over shorter, truncated
    float weight;   // outline area over rectangle area
};

std::vector<rectangle> fit_rectangles(const contour_list& contours, uint32_t resolution)
{
    const bool fine = resolution >= kFineResolution;
    const float short_limit = fine ? kShortLimitFine : kShortLimitCoarse;
    const float long_limit = fine ? kLongLimitFine : kLongLimitCoarse;
    std::vector<rectangle> found;
    for (const contour_entry* c = contours.first; c != nullptr && found.size() < kMostRectangles; c = c->next) {
        if (c->first == nullptr || c->first->count < kSmallestOutline)
            continue;
        float area = std::abs(contour_area(c));
        if (area == 0)
            area = 1;
        min_area_rect rect{};
        contour_min_area_rect(c, &rect);
        const float s1 = rect.width, s2 = rect.height;
        const bool long_and_thin = (s1 > short_limit && s2 > long_limit) || (s2 > short_limit && s1 > long_limit);
        const float ratio = s1 * s2 / area;
        if (!long_and_thin || !(ratio < kLargestFillRatio))
            continue;
        auto angle = static_cast<float>(rect.angle * 180.0 / kPi);
        while (angle > 45)
            angle -= 90;
        while (angle < -45)
            angle += 90;
        found.push_back({angle, static_cast<int32_t>(std::max(s1, s2) / std::min(s1, s2)), 1 / ratio});
    }
    return found;
}

lib_deskew_page_edge_reading score_rectangles(std::vector<rectangle> r)
{
    float angle = 0, score = 0;
    const size_t n = r.size();
    if (n == 0)
        return {};
    if (n < 4) {
        size_t thin = 0;
        for (const rectangle& each : r)
            if (each.aspect > kThinAspect) {
                angle += each.angle, score += each.weight;
                ++thin;
            }
        if (thin != 0) {
            angle /= static_cast<float>(thin), score /= static_cast<float>(thin);
            if (score >= kGoodWeight)
                score = kStrongScore;
            else
                for (const rectangle& each : r)
                    if (each.weight >= kFullWeight)
                        angle = each.angle, score = each.weight;
        } else
            for (size_t i = 0; i + 1 < n; ++i)
                if (r[i].weight >= r[i + 1].weight)
                    angle = r[i].angle, score = r[i].weight;
    } else {
        std::stable_sort(r.begin(), r.end(), [](const rectangle& a, const rectangle& b) { return a.angle < b.angle; });
        const rectangle& lower = r[(n - 1) / 2];
        const rectangle& upper = r[n / 2];
        const rectangle& median = n % 2 == 1 || upper.weight >= lower.weight ? upper : lower;
        uint32_t near = 0, thin = 0;
        float weights = 0;
        for (const rectangle& each : r)
            if (std::abs(each.angle - median.angle) <= kMedianNeighbourhood) {
                ++near;
                weights += each.weight;
                thin += each.aspect > kThinAspect;
            }
        const float mean_weight = weights / static_cast<float>(near);
        const size_t thin_needed = n < kFewRectangles ? 3 * n / 4 : kManyThinNeeded;
        if (near >= kFinalNeighbours && thin >= thin_needed && mean_weight >= kFinalMeanWeight)
            score = kFinalScore;
        else if (near >= kStrongNeighbours && thin >= kStrongNeighbours && mean_weight >= kStrongMeanWeight)
            score = kStrongScore;
        else
            score = mean_weight;
        angle = median.angle;
    }
    return {static_cast<int32_t>(angle * kHundred), static_cast<int32_t>(score * kHundred)};
}

// An image record over the caller's rows, for the primitives that read them; never freed.
image_record view_of(const lib_deskew_image_block& input)
{
    image_record view{};
    view.width = input.u32_width;
    view.height = input.u32_height;
    view.channels = 3;
    view.pixels = const_cast<uint8_t*>(input.pu8_data);
    view.resolution = input.u32_resolution;
    view.bytes_per_row = input.u32_bytes_per_line;
    view.rows = input.u32_height;
    return view;
}

lib_deskew_page_edge_reading estimate(lib_deskew_page_edge_work& work, const lib_deskew_image_block& input,
                                      uint32_t resolution)
{
    image_record& edges = *work.edges;
    image_record& a = *work.smear_a;
    image_record& b = *work.smear_b;
    lib_deskew_grey_rows grey{input.pu8_data, input.u32_bytes_per_line};
    if (input.u32_mode != LIB_DESKEW_MODE_GREY) {
        const image_record colour = view_of(input);
        image_rgb_to_gray(&colour, &edges, kGreyModeLuma);
        grey = {edges.pixels, edges.bytes_per_row};
    }
    if (!lib_deskew_detect_edges(grey, edges, b, a))
        return {};

    const size_t smear = std::min<size_t>(resolution / kResolutionsPerSmearEntry, kLongSmear.size() - 1);
    const uint32_t long_smear = kLongSmear[smear], short_smear = kShortSmear[smear];
    image_fill(&a, 0);
    const box smeared{kSmearStart, kSmearStart, edges.width, edges.height};
    smear_rows(edges, a, long_smear, smeared);
    const box content = set_pixels_box(a, smeared);
    if (content.empty())
        return {};
    const box area = widened(content, edges);
    std::vector<uint16_t> nearest_set;
    smear_columns(edges, b, long_smear, area, nearest_set);
    for (uint32_t y = area.y0; y < area.y1; ++y) {
        uint8_t* row_a = image_row(a, y);
        const uint8_t* row_b = image_row(b, y);
        for (uint32_t x = area.x0; x < area.x1; ++x)
            row_a[x] &= row_b[x];
    }
    const bool along_rows = smear_along_rows(measure_gaps(a, area, 2 * long_smear));
    image_fill(&b, 0);
    if (along_rows)
        smear_rows(a, b, short_smear, {area.x0, area.y0, area.x1, edges.height});
    else
        smear_columns(a, b, short_smear, area, nearest_set);

    // The outline of the smeared blocks: what erosion keeps, less the interior the mean filter finds.
    image_erode(&b, &b, kErosionPasses);
    image_box_filter(&b, &a, kBoxFilterMean, kMeanWindow, kMeanWindow);
    for (uint32_t y = 0; y < edges.height; ++y) {
        const uint8_t* row_a = image_row(a, y);
        const uint8_t* row_b = image_row(b, y);
        uint8_t* out = image_row(edges, y);
        for (uint32_t x = 0; x < edges.width; ++x)
            out[x] = row_b[x] == kSet && row_a[x] != kSet ? kSet : uint8_t{0};
    }
    image_copy(&edges, &a);
    contour_list contours{0, nullptr};
    image_find_contours(&a, &contours, kStrictStart);
    contour_simplify(&contours);
    std::vector<rectangle> rectangles;
    try {
        rectangles = fit_rectangles(contours, resolution);
    } catch (const std::bad_alloc&) {
        rectangles.clear();
    }
    contour_list_free(&contours);
    return score_rectangles(std::move(rectangles));
}

} // namespace

int32_t lib_deskew_page_edge_alloc(lib_deskew_page_edge_work** work, const lib_deskew_image_block& input)
{
    *work = new (std::nothrow) lib_deskew_page_edge_work{};
    if (*work == nullptr)
        return LIB_DESKEW_ARENA_TOO_SMALL;
    for (image_record** image : {&(*work)->edges, &(*work)->smear_a, &(*work)->smear_b}) {
        *image = image_create(input.u32_height, input.u32_width, 0, 1);
        if (*image == nullptr)
            return LIB_DESKEW_ARENA_TOO_SMALL;
    }
    return LIB_DESKEW_OK;
}

lib_deskew_page_edge_reading lib_deskew_page_edge_estimate(lib_deskew_page_edge_work* work,
                                                           const lib_deskew_image_block& input, uint32_t resolution)
{
    if (work == nullptr || work->edges == nullptr || work->smear_a == nullptr || work->smear_b == nullptr)
        return {};
    try {
        return estimate(*work, input, resolution);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void lib_deskew_page_edge_free(lib_deskew_page_edge_work** work)
{
    if (*work == nullptr)
        return;
    image_free(&(*work)->edges);
    image_free(&(*work)->smear_a);
    image_free(&(*work)->smear_b);
    delete *work;
    *work = nullptr;
}
