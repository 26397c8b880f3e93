// Measures both skew exports on real pages: each page (a grey PGM file, at 300 dpi) is turned by
// known angles, and the error of each result is taken after the page's own skew, the median of its
// offsets, is removed. Prints one line a page and a summary a export.
//   skew_measure PAGE.pgm...
#include <OrvanScanUI/ImageAnalysis.h>

#include "test_image.h"
#include "turn_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using analysis_test::test_image;

// Degrees, the same on both sides of zero. The count is even, so a page's median offset is the
// mean of its two middle ones.
constexpr std::array<double, 16> kTurns = {-13, -11, -9, -7, -5, -3.5, -2, -1, 1, 2, 3.5, 5, 7, 9, 11, 13};
// Degrees either way, the limit itself included.
constexpr double kWithin = 0.5;
constexpr uint8_t kScannerLid = 255;

// Returns false for a bad header or too few pixels. In the second case the image has already been
// replaced and is only partly filled, so callers must not use it after a failure.
bool read_pgm(const std::string& path, test_image& image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    uint32_t header[3] = {};
    in >> magic;
    for (uint32_t& value : header) {
        // Comment lines may stand before any of the three numbers, so whitespace and lines
        // starting with # are skipped before each one.
        while (in >> std::ws && in.peek() == '#')
            in.ignore(1 << 16, '\n');
        in >> value;
    }
    in.get();
    const uint32_t width = header[0], height = header[1], largest = header[2];
    if (!in || magic != "P5" || largest != 255 || width == 0 || height == 0)
        return false;
    image = test_image::filled(width, height, 1, 0);
    in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
    return static_cast<bool>(in);
}

// One export's totals over all pages. add_page updates the list, the count and the sum together,
// so the list's size is the divisor for both the share and the mean.
struct export_errors
{
    const char* name = "";
    std::vector<double> all; // after each page's offset is removed
    size_t within = 0;
    double sum = 0;
};

// Takes a copy, since sorting would break the caller's pairing of offsets with turns. Needs at
// least one value. For 0.1, 0.6, 0.2 and 0.3 it gives (0.2 + 0.3) / 2 = 0.25.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Adds one page's offsets (result minus turn) to the export's errors; returns the page's share within.
double add_page(export_errors& errors, const std::vector<double>& offsets, double* page_offset)
{
    *page_offset = median(offsets);
    // Offsets of 0.2, 0.4 and 1.2 have the median 0.4 and errors of 0.2, 0 and 0.8, so two of
    // three are within and the share is 66.7.
    size_t within = 0;
    for (double offset : offsets) {
        const double error = std::abs(offset - *page_offset);
        errors.all.push_back(error);
        errors.sum += error;
        within += error <= kWithin;
    }
    errors.within += within;
    return 100.0 * within / offsets.size();
}

} // namespace

int main(int argc, char** argv)
{
    export_errors page_export, buffer_export;
    page_export.name = "deskew";
    buffer_export.name = "skewdetectbuffer";
    for (int i = 1; i < argc; ++i) {
        test_image page;
        // One unreadable page ends the whole run before the summary, so the totals never silently
        // leave a page out.
        if (!read_pgm(argv[i], page)) {
            std::fprintf(stderr, "%s: not an 8-bit PGM file\n", argv[i]);
            return 1;
        }
        std::vector<double> page_offsets, buffer_offsets;
        for (double turn : kTurns) {
            const test_image turned =
                analysis_test::turn_image(page, turn, kScannerLid, analysis_test::turned_frame::enclosing);
            const image_descriptor descriptor = turned.descriptor();
            // What remains after the turn is taken off is the page's own skew plus the export's
            // error; add_page separates the two with the median.
            page_offsets.push_back(deskew(&descriptor) - turn);
            skew_settings settings{};
            settings.resolution = 300;
            const skew_buffer_image buffer = turned.buffer();
            // This export's result is scaled by 100 to compare it in degrees: 350 becomes 3.5. The
            // divisor is a double so that the fraction survives.
            buffer_offsets.push_back(skewdetectbuffer(&settings, &buffer) / 100.0 - turn);
        }
        double page_offset = 0, buffer_offset = 0;
        const double page_within = add_page(page_export, page_offsets, &page_offset);
        const double buffer_within = add_page(buffer_export, buffer_offsets, &buffer_offset);
        // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, which keeps the
        // whole name.
        const std::string name = std::string(argv[i]).substr(std::string(argv[i]).find_last_of('/') + 1);
        std::printf("%-24s %5ux%-5u deskew %5.1f %% (own skew %+.2f)  skewdetectbuffer %5.1f %% (own skew %+.2f)\n",
                    name.c_str(), page.width, page.height, page_within, page_offset, buffer_within, buffer_offset);
        // Adding the turn back restores the angle each export reported.
        for (size_t t = 0; t < kTurns.size(); ++t)
            std::printf("    turn %+6.2f: deskew %+6.2f  skewdetectbuffer %+6.2f\n", kTurns[t],
                        page_offsets[t] + kTurns[t], buffer_offsets[t] + kTurns[t]);
    }
    for (const export_errors* e : {&page_export, &buffer_export}) {
        // With no pages named there is nothing to divide by.
        if (e->all.empty())
            continue;
        std::printf("%-17s %zu turns: %.1f %% within %.1f degree, mean error %.3f degree\n", e->name, e->all.size(),
                    100.0 * e->within / e->all.size(), kWithin, e->sum / e->all.size());
    }
    return 0;
}
