// Pictures: how much of the picture regions' area is textured (a photo) and how much smooth
// (solid graphics). The edge mask marks strong local grey or colour changes; the parts of the
// picture regions free of edges that cover at least a square inch are smooth, the rest textured.
// Holes in a smooth part that are full of edges are textured again, and smooth islands inside those
// holes smooth again, to any depth. Large picture regions are also searched for lines of text, and
// when no text was found anywhere, the edges inside smooth areas (text printed on a solid ground)
// are tried as text regions. A photo that goes with text is withdrawn when its ink has one tone.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pagetype {
namespace {

constexpr int kLevels = 256;
constexpr double kLargePictureSquareInches = 2.0; // searched for text lines
constexpr double kTextLinesPerSquareInch = 0.75;
constexpr double kPieceSquareInches = 1.0;
constexpr double kClearSquareInches = 2.0;
constexpr double kSomeSquareInches = 1.0;
constexpr double kSomeShare = 0.1;
constexpr double kShortRunInches = 0.1;
constexpr double kOneTone = 0.99;
constexpr double kMostlyOneGrey = 0.5;
constexpr double kPeakWindowShare = 0.3 * 0.125;

bool large_picture(const page_region& region)
{
    return region.is_picture && region.area / kSquareInch >= kLargePictureSquareInches;
}

void clear_where_set(label_mask& mask, const label_mask& edges)
{
    uint8_t* m = mask.labels.data();
    const uint8_t* e = edges.labels.data();
    for (size_t i = 0, n = mask.labels.size(); i < n; ++i)
        m[i] &= static_cast<uint8_t>(e[i] ^ kInk);
}

void keep_where_set(label_mask& mask, const label_mask& edges)
{
    uint8_t* m = mask.labels.data();
    const uint8_t* e = edges.labels.data();
    for (size_t i = 0, n = mask.labels.size(); i < n; ++i)
        m[i] &= e[i];
}

// The search range of the peak band: the first window of k bins with the largest sum.
void strongest_window(const uint32_t* histogram, int window, int& start, int& end)
{
    uint64_t best = 0;
    int best_start = start;
    bool any = false;
    for (int i = start; i + window <= end; ++i) {
        uint64_t sum = 0;
        for (int j = i; j < i + window; ++j)
            sum += histogram[j];
        if (!any || sum > best) {
            best = sum;
            best_start = i;
            any = true;
        }
    }
    if (!any)
        return;
    start = best_start;
    end = std::min(best_start + window, end);
}

// Text already found: a page whose large pictures all hold dense lines of text is a text page
// with tinted panels, so those pictures are no pictures. The text score is the last one measured.
void clear_pictures_of_text(std::vector<page_region>& regions, double angle, const label_mask& edges,
                            text_finding& text)
{
    const double remembered = text.score;
    for (const page_region& region : regions) {
        if (!large_picture(region))
            continue;
        const text_finding lines = detect_text_in_region(region, angle, edges);
        if (!lines.found) {
            text.score = remembered;
            return;
        }
        text.score = lines.score;
        const double area = region.area / kSquareInch;
        const double density = area < 1e-6 ? 0.0 : lines.score / area;
        if (density < kTextLinesPerSquareInch)
            return;
    }
    for (page_region& region : regions)
        region.is_picture = false;
}

// No text found yet: the first large picture that holds lines of text gives the text.
void find_text_lines_in_pictures(const std::vector<page_region>& regions, double angle, const label_mask& edges,
                                 text_finding& text)
{
    for (const page_region& region : regions) {
        if (!large_picture(region))
            continue;
        const text_finding lines = detect_text_in_region(region, angle, edges);
        if (lines.found) {
            text = lines;
            return;
        }
    }
}

// Sorts the picture area (`unsorted`, consumed) into smooth parts, painted into `smooth`, and the
// textured rest; returns the smooth area. Parts free of edges of at least a square inch are smooth;
// holes of at least a square inch full of edges inside them are textured, and edge-free islands
// inside those holes are sorted again, to any depth. Blobs are collected before any is painted back.
double sort_smooth_parts(label_mask& unsorted, const label_mask& edges, label_mask& smooth)
{
    const int piece = square_inches_in_pixels(kPieceSquareInches);
    double smooth_area = 0;
    for (;;) {
        clear_where_set(unsorted, edges);
        const std::vector<page_region> parts = take_blobs(unsorted, piece);
        if (parts.empty())
            return smooth_area;
        for (const page_region& part : parts) {
            paint_spans(smooth, part.spans, 0, 0, kInk);
            smooth_area += part.area;
        }
        label_mask holes_mask = smooth;
        keep_where_set(holes_mask, edges);
        const std::vector<page_region> holes = take_blobs(holes_mask, piece);
        if (holes.empty())
            return smooth_area;
        for (const page_region& hole : holes) {
            paint_spans(holes_mask, hole.spans, 0, 0, kInk);
            smooth_area -= hole.area;
            erase_spans(smooth, hole.spans);
        }
        clear_where_set(holes_mask, edges);
        const std::vector<page_region> islands = take_blobs(holes_mask, piece);
        if (islands.empty())
            return smooth_area;
        for (const page_region& island : islands)
            paint_spans(unsorted, island.spans, 0, 0, kInk);
    }
}

// A kind of picture is present when it covers two square inches, or one square inch and a tenth
// of the picture area.
bool covers_enough(double square_inches, double share)
{
    return square_inches >= kClearSquareInches || (square_inches >= kSomeSquareInches && share >= kSomeShare);
}

void decide_picture_kinds(double picture_area, double smooth_area, picture_finding& pictures)
{
    const double textured_area = picture_area - smooth_area;
    const double textured_share = picture_area == 0 ? 0.0 : textured_area / picture_area;
    if (covers_enough(textured_area / kSquareInch, textured_share)) {
        pictures.photo = true;
        pictures.photo_score = textured_area / kSquareInch;
    }
    if (covers_enough(smooth_area / kSquareInch, 1 - textured_share)) {
        pictures.solid = true;
        pictures.solid_score = smooth_area / kSquareInch;
    }
}

// Text printed on a solid ground: the edges inside the smooth parts (`smooth`, consumed), thinned
// once, are tried as text regions.
void find_text_on_smooth_ground(label_mask& smooth, const label_mask& edges, double angle, text_finding& text)
{
    keep_where_set(smooth, edges);
    peel_runs(smooth, kInk);
    const std::vector<page_region> marks = take_blobs(smooth, square_inches_in_pixels(kSmallestRegionSquareInches));
    detect_text(marks, angle, text);
}

} // namespace

double peak_band(const uint32_t* histogram, int count, int& band_start, int& band_end)
{
    const int window = std::min(std::max(1, static_cast<int>(round_half_away(count * kPeakWindowShare))), count);
    int start = std::max(band_start, 0), end = std::min(band_end, count);
    if (start >= end)
        return 0.0;
    strongest_window(histogram, window, start, end);
    int peak = start;
    for (int i = start + 1; i < end; ++i) {
        if (histogram[i] > histogram[peak])
            peak = i;
    }
    int low = peak, high = peak;
    while (low > start && histogram[low - 1] <= histogram[low])
        --low;
    while (high + 1 < end && histogram[high + 1] <= histogram[high])
        ++high;
    band_start = low;
    band_end = high + 1;
    uint64_t total = 0, in_band = 0;
    for (int i = 0; i < count; ++i)
        total += histogram[i];
    for (int i = low; i <= high; ++i)
        in_band += histogram[i];
    return total == 0 ? 0.0 : static_cast<double>(in_band) / static_cast<double>(total);
}

void check_picture_colours(const page_analyzer& analyzer, picture_finding& pictures)
{
    if (analyzer.width == 0 || analyzer.height == 0)
        return;
    label_mask tones(analyzer.width, analyzer.height);
    for (const page_region& region : analyzer.regions) {
        if (region.is_picture)
            paint_spans(tones, region.spans, 0, 0, kInk);
    }
    keep_where_set(tones, analyzer.ink_mask);
    erase_short_runs(tones, static_cast<int>(round_half_away(kNominalResolution * kShortRunInches)));
    peel_runs(tones, kInk);

    uint32_t greys[kLevels] = {}, chroma[kLevels] = {};
    for (size_t i = 0, n = tones.labels.size(); i < n; ++i) {
        if (tones.labels[i] != kInk)
            continue;
        ++greys[analyzer.grey[i]];
        if (analyzer.is_colour) {
            const int b0 = analyzer.colour_planes[0][i], b1 = analyzer.colour_planes[1][i],
                      b2 = analyzer.colour_planes[2][i];
            ++chroma[std::min((2 * b0 + 514 - b2 - b1) / 4, kLevels - 1)];
        }
    }
    int start = 0, end = kLevels;
    const double grey_share = peak_band(greys, kLevels, start, end);
    if (grey_share >= kOneTone) {
        pictures.photo = false;
        pictures.photo_score = 0;
        return;
    }
    if (!analyzer.is_colour || grey_share < kMostlyOneGrey)
        return;
    start = 0;
    end = kLevels;
    if (peak_band(chroma, kLevels, start, end) >= kOneTone) {
        pictures.photo = false;
        pictures.photo_score = 0;
    }
}

void detect_pictures(page_analyzer& analyzer, text_finding& text, picture_finding& pictures)
{
    std::vector<page_region>& regions = analyzer.regions;
    // Every step below starts from the picture regions: without any, the pass finds nothing.
    if (std::none_of(regions.begin(), regions.end(), [](const page_region& r) { return r.is_picture; }))
        return;
    const double angle = analyzer.dominant_angle;
    label_mask edges = binarize_gradient(gradient_image(analyzer));
    smear_runs(edges, 1, 1, kInk);

    if (text.found)
        clear_pictures_of_text(regions, angle, edges, text);
    label_mask unsorted(analyzer.width, analyzer.height);
    double picture_area = 0;
    for (const page_region& region : regions) {
        if (!region.is_picture)
            continue;
        paint_spans(unsorted, region.spans, 0, 0, kInk);
        picture_area += region.area;
    }
    if (!text.found)
        find_text_lines_in_pictures(regions, angle, edges, text);

    label_mask smooth(analyzer.width, analyzer.height);
    const double smooth_area = sort_smooth_parts(unsorted, edges, smooth);
    decide_picture_kinds(picture_area, smooth_area, pictures);
    if (!text.found)
        find_text_on_smooth_ground(smooth, edges, angle, text);
}

} // namespace pagetype
