// Page-type classification: is a scanned page a picture page (photos or solid graphics, no text)
// or not? The page is reduced to an ink mask, the ink is smeared into blobs, each blob becomes a
// region that is classed as picture or not, and three passes then look for text (regions of text
// size), for textured and smooth picture areas, and for lines of text inside large pictures.
//
// Every length and area is counted in pixels of a nominal 75 dots per inch, whatever the image's
// own resolution: one square inch is 75 x 75 pixels. Masks hold one byte a pixel, rows packed,
// with the labels background (0), ink (1) and smear-filled (2).
//
// One analyser serves one call; it owns all its buffers and keeps nothing between calls, so any
// number of analyses may run at once. Running out of memory surfaces as std::bad_alloc, which
// the analysis turns into its out-of-memory result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pagetype {

// Result codes of the stages.
inline constexpr int kStatusSuccess = 0;
inline constexpr int kStatusOutOfMemory = -1;
inline constexpr int kStatusBadResolution = -3;

// Page types reported to the caller.
inline constexpr int kPageTypeFailure = -1;
inline constexpr int kPageTypeText = 1;
inline constexpr int kPageTypePicture = 2;

inline constexpr uint8_t kBackground = 0;
inline constexpr uint8_t kInk = 1;
inline constexpr uint8_t kSmearFilled = 2;

inline constexpr int kNominalResolution = 75;
inline constexpr double kSquareInch = 75.0 * 75.0;
inline constexpr double kSmallestRegionSquareInches = 0.00045; // smaller regions are dropped

// The caller's pixels as the analyser reads them: the first byte of a pixel is its value.
struct source_image
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytes_per_pixel = 0;
    uint32_t bytes_per_line = 0;
    const uint8_t* pixels = nullptr;
};

struct label_mask
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> labels;

    label_mask() = default;
    label_mask(int mask_width, int mask_height)
        : width(mask_width),
          height(mask_height),
          labels(static_cast<size_t>(mask_width) * static_cast<size_t>(mask_height), kBackground)
    {}
    uint8_t* row(int y) { return labels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const uint8_t* row(int y) const { return labels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

// The pixels of one blob, kept as the places where its outline crosses the centre line of each of
// its rows: the pixels of row y are the spans [c0, c1), [c2, c3), ... of that row's sorted crossings.
// Only the blob's own rows are stored.
struct blob_spans
{
    int top = 0;                       // first row
    int bottom = 0;                    // one past the last row
    std::vector<uint32_t> row_offsets; // bottom - top + 1 entries: row y's crossings start at [y - top]
    std::vector<int32_t> crossings;

    int row_count() const { return bottom - top; }
    const int32_t* row_begin(int y) const { return crossings.data() + row_offsets[static_cast<size_t>(y - top)]; }
    const int32_t* row_end(int y) const { return crossings.data() + row_offsets[static_cast<size_t>(y - top) + 1]; }
};

// One blob: its outline (corners in pixel-corner coordinates, the start corner repeated last),
// its spans, its box and its area (holes included).
struct page_region
{
    int left = 0, right = 0, top = 0, bottom = 0; // right and bottom are one past the last column and row
    std::vector<int32_t> outline_x, outline_y;
    blob_spans spans;
    bool is_picture = false;
    int32_t area = 0;

    int box_width() const { return right - left; }
    int box_height() const { return bottom - top; }
};

struct page_analyzer
{
    double picture_share = 0.0;
    double text_share = 0.0;
    int width = 0;
    int height = 0;
    bool is_colour = false;
    int resolution_x = kNominalResolution;
    int resolution_y = kNominalResolution;
    int resolution = 0;

    std::vector<uint8_t> grey;
    std::vector<uint8_t> colour_planes[3];
    uint8_t background_level = 208;
    label_mask ink_mask;
    label_mask working_mask;
    std::vector<page_region> regions;
    int smear_horizontal = 3;
    int smear_vertical = 3;
    double dominant_angle = 0.0;
};

// Whole classification: -1, 1 or 2. The image must have passed the export's checks.
int classify_page(const source_image& image);

void load_image(page_analyzer& analyzer, const source_image& image);
int analyse_page(page_analyzer& analyzer);

// Background, ink mask and line passes.
void find_background_levels(page_analyzer& analyzer);
uint8_t background_level_from_histogram(const uint32_t histogram[256]);
void histogram_moving_average(const uint32_t* in, double* out, int count, int half_width);
void binarize(page_analyzer& analyzer);
void clean_borders(label_mask& mask);
void smear_runs(label_mask& mask, int horizontal_length, int vertical_length, uint8_t fill_label);
void remove_smear_bridges(label_mask& mask, int length);
void peel_runs(label_mask& mask, uint8_t label);
void erase_short_runs(label_mask& mask, int length);

// Blobs: outline tracing and spans.
struct blob_scan
{
    size_t position = 0; // every pixel before it in row order is background
    std::vector<int64_t> scratch;
};
bool take_next_blob(label_mask& mask, blob_scan& scan, page_region& region);
// Takes every blob out of the mask (consuming it) and keeps, in order, those of at least `smallest_area`.
std::vector<page_region> take_blobs(label_mask& mask, int smallest_area);
int spans_area(const blob_spans& spans, int width);
void erase_spans(label_mask& mask, const blob_spans& spans);
void paint_spans(label_mask& mask, const blob_spans& spans, int box_x, int box_y, uint8_t label);
int count_ink_in_spans(const label_mask& mask, const blob_spans& spans);
void spans_centroid(const blob_spans& spans, double& x, double& y);
long long round_half_away(double value);
int square_inches_in_pixels(double square_inches);
int hundredths_of_inch(double pixels);

// Regions and their classes.
void extract_regions(page_analyzer& analyzer);
void classify_region(page_analyzer& analyzer, page_region& region);
int count_solid_cores(const page_analyzer& analyzer, const page_region& region);

// Dominant direction.
int direction_bin(double dx, double dy); // the histogram bin of one pair's offset
// Adds the bins of every pair of the points (xs[i], ys[i]) to the 361 of `histogram`. Pair by pair
// or by sweeps along the bins' edges, the counts are the same; `cheapest` takes the cheaper way.
enum class pair_counting
{
    cheapest,
    pair_by_pair,
    sweeps
};
void count_pair_directions(const std::vector<double>& xs, const std::vector<double>& ys, uint64_t* histogram,
                           pair_counting counting = pair_counting::cheapest);
int find_dominant_direction(const std::vector<page_region>& regions, double& angle, double& confidence);
void suppress_zero_bin(uint64_t* histogram, int count, int step);
int peak_confidence(const uint64_t* histogram, int count, int peak, double& confidence);
double normal_tail_value(double z);

// Text and picture passes.
struct text_finding
{
    bool found = false;
    double score = 0.0;
};
struct picture_finding
{
    bool photo = false;
    double photo_score = 0.0;
    bool solid = false;
    double solid_score = 0.0;
};
void detect_text(const std::vector<page_region>& regions, double angle, text_finding& text);
int histogram_median(const uint32_t* histogram, int count);
void detect_pictures(page_analyzer& analyzer, text_finding& text, picture_finding& pictures);
label_mask gradient_image(const page_analyzer& analyzer); // edge strengths 0..178, one byte a pixel
int gradient_threshold(const uint32_t histogram[256]);
int refined_gradient_threshold(const uint32_t histogram[256]);
label_mask binarize_gradient(const label_mask& gradient);
void check_picture_colours(const page_analyzer& analyzer, picture_finding& pictures);
// [band_start, band_end): the bins searched on entry, the band around the strongest peak on return.
// Returns the band's share of all counts.
double peak_band(const uint32_t* histogram, int count, int& band_start, int& band_end);

// Text lines inside a picture region.
text_finding detect_text_in_region(const page_region& region, double angle, const label_mask& edges);
struct profile_line
{
    int region_pixels = 0;
    int ink = 0;
};
struct profile_measures
{
    int dense_runs = 0;     // a
    int gaps = 0;           // b
    int gap_length = 0;     // c, hundredths of an inch
    double periodicity = 0; // d
};
profile_measures analyse_profile(const std::vector<profile_line>& profile);
double text_line_score(const profile_measures& rows, const profile_measures& columns);

} // namespace pagetype
