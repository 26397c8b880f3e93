// Gradients are computed for the whole image first, so the detector can write its result over the
// grey rows, and the thinning reads the two neighbours of each pixel without a branch. Magnitudes are sqrt(gx^2 + gy^2)
// / 8, truncated; directions fall in four sectors bounded at 22.5, 67.5, 112.5 and 157.5 degrees, found exactly from
// the integer gradients. Hysteresis grows the strong edges into touching weak ones from a stack that
// holds only the weak pixels just taken up.
#include "Deskew/lib_deskew_edge_detector.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr uint8_t kStrongEdge = 255;
constexpr uint8_t kWeakEdge = 128;
constexpr uint8_t kStrongMagnitude = 21; // and above
constexpr uint8_t kWeakMagnitude = 1;    // above
// Magnitudes are floor(sqrt(gx^2 + gy^2) / 8) = floor(sqrt((gx^2 + gy^2) / 64)), from a table of
// the integer square roots of the squared gradients' 64ths.
constexpr int32_t kMagnitudeShift = 6;
constexpr int32_t kLargestSquaredGradient = 2 * (4 * 255) * (4 * 255);
using magnitude_table = std::array<uint8_t, (kLargestSquaredGradient >> kMagnitudeShift) + 1>;

const magnitude_table& magnitude_roots()
{
    static const magnitude_table table = [] {
        magnitude_table t{};
        uint32_t root = 0;
        for (uint32_t i = 0; i < t.size(); ++i) {
            while ((root + 1) * (root + 1) <= i)
                ++root;
            t[i] = static_cast<uint8_t>(root);
        }
        return t;
    }();
    return table;
}

enum gradient_sector : uint8_t
{
    horizontal, // the gradient runs along the row: compare with the left and right neighbours
    falling,    // 22.5..67.5 degrees: down-right and up-left
    vertical,
    rising, // 112.5..157.5 degrees: down-left and up-right
};

// The gradients of one row, in passes simple enough for the compiler to vectorise.
struct gradient_rows
{
    std::vector<int16_t> gx, gy;
};

void sobel_row(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t width, gradient_rows& g)
{
    int16_t* gx = g.gx.data();
    int16_t* gy = g.gy.data();
    for (uint32_t x = 1; x + 1 < width; ++x) {
        gx[x] = static_cast<int16_t>((a[x + 1] + 2 * b[x + 1] + c[x + 1]) - (a[x - 1] + 2 * b[x - 1] + c[x - 1]));
        gy[x] = static_cast<int16_t>((c[x - 1] + 2 * c[x] + c[x + 1]) - (a[x - 1] + 2 * a[x] + a[x + 1]));
    }
}

// The sector of each gradient, with tan 22.5 = sqrt 2 - 1 and tan 67.5 = sqrt 2 + 1 compared exactly.
void sector_row(const gradient_rows& g, uint32_t width, uint8_t* sectors)
{
    const int16_t* gxs = g.gx.data();
    const int16_t* gys = g.gy.data();
    for (uint32_t x = 1; x + 1 < width; ++x) {
        const int32_t gx = gxs[x], gy = gys[x];
        const int32_t ax = gx < 0 ? -gx : gx, ay = gy < 0 ? -gy : gy;
        const int32_t twice_square = 2 * ax * ax;
        const bool flat = (ay < ax) & ((ay + ax) * (ay + ax) < twice_square);
        const bool steep = (gx == 0) | ((ay > ax) & ((ay - ax) * (ay - ax) > twice_square));
        const int32_t diagonal = (gx > 0) == (gy > 0) ? falling : rising;
        sectors[x] = static_cast<uint8_t>(flat ? horizontal : steep ? vertical : diagonal);
    }
}

void magnitude_row(const gradient_rows& g, uint32_t width, uint8_t* magnitudes)
{
    const magnitude_table& magnitude_of = magnitude_roots();
    const int16_t* gxs = g.gx.data();
    const int16_t* gys = g.gy.data();
    for (uint32_t x = 1; x + 1 < width; ++x) {
        const int32_t gx = gxs[x], gy = gys[x];
        magnitudes[x] = magnitude_of[static_cast<uint32_t>(gx * gx + gy * gy) >> kMagnitudeShift];
    }
}

// The gradient magnitude and sector of every pixel, in two scratch images of the grey image's size;
// the outermost rows and columns have none.
void compute_gradients(const lib_deskew_grey_rows& grey, image_record& magnitude, image_record& sector)
{
    const uint32_t width = magnitude.width, height = magnitude.height;
    gradient_rows g{std::vector<int16_t>(width), std::vector<int16_t>(width)};
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* m = image_row(magnitude, y);
        uint8_t* d = image_row(sector, y);
        m[0] = m[width - 1] = 0;
        d[0] = d[width - 1] = horizontal;
        if (y == 0 || y + 1 >= height || width < 3) {
            std::fill_n(m, width, uint8_t{0});
            std::fill_n(d, width, uint8_t{horizontal});
            continue;
        }
        const uint8_t* a = grey.first + (y - 1) * grey.bytes_per_line;
        sobel_row(a, a + grey.bytes_per_line, a + 2 * grey.bytes_per_line, width, g);
        sector_row(g, width, d);
        magnitude_row(g, width, m);
    }
}

// Keeps the local maxima across each edge and classes them strong, weak or none. The two neighbours
// along a sector's gradient lie at fixed offsets in the magnitude image.
void thin_edges(const image_record& magnitude, const image_record& sector, image_record& edges)
{
    const uint32_t width = magnitude.width, height = magnitude.height;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* out = image_row(edges, y);
        std::fill_n(out, width, uint8_t{0});
        if (y == 0 || y + 1 >= height)
            continue;
        const uint8_t* m = image_row(magnitude, y);
        const uint8_t* d = image_row(sector, y);
        const uint8_t* above = m - magnitude.bytes_per_row;
        const uint8_t* below = m + magnitude.bytes_per_row;
        for (uint32_t x = 1; x + 1 < width; ++x) {
            // Every candidate neighbour is read and chosen by masks, so that the loop vectorises.
            const uint8_t sector = d[x], here = m[x];
            const auto falls = static_cast<uint8_t>(-(sector == falling));
            const auto stands = static_cast<uint8_t>(-(sector == vertical));
            const auto rises = static_cast<uint8_t>(-(sector == rising));
            const auto lies = static_cast<uint8_t>(~(falls | stands | rises));
            const auto forward = static_cast<uint8_t>((m[x + 1] & lies) | (below[x + 1] & falls) | (below[x] & stands) |
                                                      (below[x - 1] & rises));
            const auto backward = static_cast<uint8_t>((m[x - 1] & lies) | (above[x - 1] & falls) |
                                                       (above[x] & stands) | (above[x + 1] & rises));
            const auto kept = static_cast<uint8_t>(-((here > forward) & (here >= backward) & (here > kWeakMagnitude)));
            const auto strong = static_cast<uint8_t>(-(here >= kStrongMagnitude));
            out[x] = static_cast<uint8_t>(kept & ((strong & kStrongEdge) | (~strong & kWeakEdge)));
        }
    }
}

void grow_strong_edges(image_record& edges, std::vector<uint32_t>& stack)
{
    const uint32_t width = edges.width, height = edges.height;
    auto take_up_neighbours = [&](uint32_t x, uint32_t y) {
        for (uint32_t ny = y - 1; ny <= y + 1; ++ny) {
            uint8_t* row = image_row(edges, ny);
            for (uint32_t nx = x - 1; nx <= x + 1; ++nx)
                if (row[nx] == kWeakEdge) {
                    row[nx] = kStrongEdge;
                    stack.push_back(ny * width + nx);
                }
        }
    };
    // Edge pixels never lie on the outermost rows and columns, so neighbours stay inside.
    for (uint32_t y = 1; y + 1 < height; ++y) {
        const uint8_t* row = image_row(edges, y);
        const uint8_t* end = row + width;
        for (const uint8_t* p = row; (p = static_cast<const uint8_t*>(std::memchr(p, kStrongEdge, end - p))) != nullptr;
             ++p) {
            take_up_neighbours(static_cast<uint32_t>(p - row), y);
            while (!stack.empty()) {
                const uint32_t at = stack.back();
                stack.pop_back();
                take_up_neighbours(at % width, at / width);
            }
        }
    }
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = image_row(edges, y);
        for (uint32_t x = 0; x < width; ++x)
            row[x] = row[x] == kWeakEdge ? uint8_t{0} : row[x];
    }
}

} // namespace

bool lib_deskew_detect_edges(const lib_deskew_grey_rows& grey, image_record& edges, image_record& magnitude_scratch,
                             image_record& sector_scratch)
{
    try {
        compute_gradients(grey, magnitude_scratch, sector_scratch);
        // The grey rows are no longer read: the result may replace them.
        thin_edges(magnitude_scratch, sector_scratch, edges);
        std::vector<uint32_t> stack;
        grow_strong_edges(edges, stack);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
