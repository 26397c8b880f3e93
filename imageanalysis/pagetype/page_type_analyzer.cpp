// The page-type analysis as a whole: load the image into grey (and colour) planes, find the
// background, the regions and the dominant direction, run the text and picture passes and weigh
// text against pictures. A page is a picture page only when pictures were found and no text.
#include "pagetype/page_type_analyzer.h"

#include <array>
#include <new>

namespace pagetype {
namespace {

constexpr double kDominantConfidence = 0.999;
constexpr double kShareFloor = 1e-6;
// The smallest text score the passes can leave once text is found: a picture region that shows
// text lines scores at least 0.05 of its area, and such regions have at least 2 square inches.
constexpr double kLeastTextScore = 0.1;

// With text found, the page is a picture page only when the photo area outweighs the text a
// million to one. A page smaller than that can skip the picture pass: its answer is text.
bool text_outweighs_any_picture(const page_analyzer& analyzer)
{
    const double most_picture =
        static_cast<double>(analyzer.width) * static_cast<double>(analyzer.height) / kSquareInch;
    return most_picture < kLeastTextScore * (1 - kShareFloor) / kShareFloor;
}

void decide_shares(page_analyzer& analyzer, const text_finding& text, picture_finding& pictures)
{
    analyzer.picture_share = analyzer.text_share = 0.0;
    if (!text.found) {
        if (pictures.photo || pictures.solid)
            analyzer.picture_share = 1.0;
        return;
    }
    if (pictures.photo)
        check_picture_colours(analyzer, pictures);
    if (!pictures.photo) {
        analyzer.text_share = 1.0;
        return;
    }
    const double sum = text.score + pictures.photo_score;
    if (sum > kShareFloor) {
        analyzer.text_share = text.score / sum;
        analyzer.picture_share = pictures.photo_score / sum;
    } else {
        analyzer.text_share = analyzer.picture_share = 0.5;
    }
}

// The grey of a colour pixel, (b0 + b1 + b2 + 1) / 3, for every sum of its three bytes.
const std::array<uint8_t, 3 * 255 + 1>& grey_of_sum()
{
    static const std::array<uint8_t, 3 * 255 + 1> table = [] {
        std::array<uint8_t, 3 * 255 + 1> values{};
        for (size_t sum = 0; sum < values.size(); ++sum)
            values[sum] = static_cast<uint8_t>((sum + 1) / 3);
        return values;
    }();
    return table;
}

} // namespace

void load_image(page_analyzer& analyzer, const source_image& image)
{
    analyzer.width = static_cast<int>(image.width);
    analyzer.height = static_cast<int>(image.height);
    analyzer.is_colour = image.bytes_per_pixel == 3;
    const size_t w = image.width, h = image.height;
    analyzer.grey.resize(w * h);
    if (!analyzer.is_colour) {
        for (size_t y = 0; y < h; ++y) {
            const uint8_t* row = image.pixels + y * image.bytes_per_line;
            std::copy(row, row + w, analyzer.grey.begin() + static_cast<ptrdiff_t>(y * w));
        }
        return;
    }
    for (std::vector<uint8_t>& plane : analyzer.colour_planes)
        plane.resize(w * h);
    const std::array<uint8_t, 3 * 255 + 1>& greys = grey_of_sum();
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* pixel = image.pixels + y * image.bytes_per_line;
        uint8_t* grey = analyzer.grey.data() + y * w;
        uint8_t* b0 = analyzer.colour_planes[0].data() + y * w;
        uint8_t* b1 = analyzer.colour_planes[1].data() + y * w;
        uint8_t* b2 = analyzer.colour_planes[2].data() + y * w;
        for (size_t x = 0; x < w; ++x, pixel += 3) {
            b0[x] = pixel[0];
            b1[x] = pixel[1];
            b2[x] = pixel[2];
            grey[x] = greys[pixel[0] + pixel[1] + pixel[2]];
        }
    }
}

int analyse_page(page_analyzer& analyzer)
{
    analyzer.resolution = (analyzer.resolution_x + 1 + analyzer.resolution_y) / 2;
    if (analyzer.resolution < 1)
        return kStatusBadResolution;
    find_background_levels(analyzer);
    extract_regions(analyzer);

    double angle = 0.0, confidence = 0.0;
    const int status = find_dominant_direction(analyzer.regions, angle, confidence);
    if (status != kStatusSuccess)
        return status;
    analyzer.dominant_angle = confidence > kDominantConfidence ? angle : 0.0;

    text_finding text;
    detect_text(analyzer.regions, analyzer.dominant_angle, text);
    picture_finding pictures;
    if (text.found && text_outweighs_any_picture(analyzer)) {
        analyzer.text_share = 1.0;
        analyzer.picture_share = 0.0;
        return kStatusSuccess;
    }
    detect_pictures(analyzer, text, pictures);
    decide_shares(analyzer, text, pictures);
    return kStatusSuccess;
}

int classify_page(const source_image& image)
{
    try {
        page_analyzer analyzer;
        load_image(analyzer, image);
        if (analyse_page(analyzer) == kStatusOutOfMemory)
            return kPageTypeFailure;
        if (analyzer.text_share > kShareFloor)
            return kPageTypeText;
        if (analyzer.picture_share > kShareFloor)
            return kPageTypePicture;
        return kPageTypeText;
    } catch (const std::bad_alloc&) {
        return kPageTypeFailure;
    }
}

} // namespace pagetype
