// Blobs of a mask, found by tracing their outlines rather than by labelling every pixel.
// A blob is a 4-connected set of non-background pixels. Its outline runs along the outer pixel
// edges, clockwise from the top-left corner of its first pixel in row order (right along the top
// edge first); where two of its pixels touch only at a corner the outline keeps them apart. Every
// vertical step of the outline crosses the centre line of one row, so the crossings of a row come
// straight from the tracer; paired in order they give the blob's spans, holes included. Holes give
// no outline of their own, so a blob inside another's hole is covered by the outer one's spans.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pagetype {
namespace {

enum direction
{
    kRight,
    kDown,
    kLeft,
    kUp
};
constexpr int kStepX[4] = {1, 0, -1, 0};
constexpr int kStepY[4] = {0, 1, 0, -1};
// From the corner reached, the pixel ahead on the blob's side of the way, and the one on the other.
constexpr int kInsideX[4] = {0, -1, -1, 0};
constexpr int kInsideY[4] = {0, 0, -1, -1};
constexpr int kOutsideX[4] = {0, 0, -1, -1};
constexpr int kOutsideY[4] = {-1, 0, 0, -1};

size_t find_first_ink(const label_mask& mask, size_t from)
{
    const uint8_t* labels = mask.labels.data();
    const size_t count = mask.labels.size();
    size_t i = from;
    // Masks are mostly background: skip eight pixels at a time.
    while (i < count && (i & 7) != 0) {
        if (labels[i] != kBackground)
            return i;
        ++i;
    }
    while (i + 8 <= count) {
        uint64_t word;
        std::memcpy(&word, labels + i, sizeof word);
        if (word != 0)
            break;
        i += 8;
    }
    while (i < count && labels[i] == kBackground)
        ++i;
    return i;
}

bool is_set(const label_mask& mask, int x, int y)
{
    return static_cast<unsigned>(x) < static_cast<unsigned>(mask.width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(mask.height) && mask.row(y)[x] != kBackground;
}

// Traces the outline of the blob whose first pixel is (x0, y0) and fills the region's outline,
// box and spans. The crossings are gathered as (row, x) pairs in the scratch list first.
void trace_blob_outline(const label_mask& mask, int x0, int y0, page_region& region, std::vector<int64_t>& scratch)
{
    region.outline_x.assign(1, x0);
    region.outline_y.assign(1, y0);
    scratch.clear();
    int left = x0, right = x0, bottom = y0;
    int x = x0, y = y0, heading = kRight;
    for (;;) {
        if (heading == kDown) {
            scratch.push_back(static_cast<int64_t>(y) << 32 | static_cast<uint32_t>(x));
        } else if (heading == kUp) {
            scratch.push_back(static_cast<int64_t>(y - 1) << 32 | static_cast<uint32_t>(x));
        }
        x += kStepX[heading];
        y += kStepY[heading];
        if (x == x0 && y == y0)
            break;
        // The two pixels ahead of the corner: the one on the blob's side of the way and the other.
        // Ahead lies ink with background beside it: straight on; ink on both: turn left; no ink
        // (also where the two touch only at the corner): turn right.
        const bool inside = is_set(mask, x + kInsideX[heading], y + kInsideY[heading]);
        const bool outside = is_set(mask, x + kOutsideX[heading], y + kOutsideY[heading]);
        const int next = (heading + (inside ? (outside ? 3 : 0) : 1)) & 3;
        if (next != heading) {
            region.outline_x.push_back(x);
            region.outline_y.push_back(y);
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
            heading = next;
        }
    }
    region.outline_x.push_back(x0);
    region.outline_y.push_back(y0);
    region.left = left;
    region.right = right;
    region.top = y0;
    region.bottom = bottom;

    blob_spans& spans = region.spans;
    spans.top = y0;
    spans.bottom = bottom;
    const size_t rows = static_cast<size_t>(bottom - y0);
    spans.row_offsets.assign(rows + 1, 0);
    for (int64_t crossing : scratch) {
        ++spans.row_offsets[static_cast<size_t>((crossing >> 32) - y0) + 1];
    }
    for (size_t r = 0; r < rows; ++r)
        spans.row_offsets[r + 1] += spans.row_offsets[r];
    // Each row's start serves as its write cursor and ends at the next row's start.
    spans.crossings.resize(scratch.size());
    for (int64_t crossing : scratch) {
        const size_t r = static_cast<size_t>((crossing >> 32) - y0);
        spans.crossings[spans.row_offsets[r]++] = static_cast<int32_t>(static_cast<uint32_t>(crossing & 0xffffffff));
    }
    for (size_t r = rows; r > 0; --r)
        spans.row_offsets[r] = spans.row_offsets[r - 1];
    spans.row_offsets[0] = 0;
    for (size_t r = 0; r < rows; ++r) {
        std::sort(spans.crossings.begin() + spans.row_offsets[r], spans.crossings.begin() + spans.row_offsets[r + 1]);
    }
}

} // namespace

long long round_half_away(double value)
{
    return static_cast<long long>(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

int square_inches_in_pixels(double square_inches)
{
    return static_cast<int>(round_half_away(square_inches * kSquareInch));
}

int hundredths_of_inch(double pixels)
{
    return static_cast<int>(round_half_away(pixels * 100.0 / kNominalResolution));
}

std::vector<page_region> take_blobs(label_mask& mask, int smallest_area)
{
    std::vector<page_region> blobs;
    blob_scan scan;
    page_region blob;
    while (take_next_blob(mask, scan, blob)) {
        if (blob.area >= smallest_area) {
            blobs.push_back(std::move(blob));
            blob = page_region();
        }
    }
    return blobs;
}

bool take_next_blob(label_mask& mask, blob_scan& scan, page_region& region)
{
    scan.position = find_first_ink(mask, scan.position);
    if (scan.position >= mask.labels.size())
        return false;
    const int y0 = static_cast<int>(scan.position / static_cast<size_t>(mask.width));
    const int x0 = static_cast<int>(scan.position % static_cast<size_t>(mask.width));
    trace_blob_outline(mask, x0, y0, region, scan.scratch);
    region.is_picture = false;
    region.area = spans_area(region.spans, mask.width);
    erase_spans(mask, region.spans);
    return true;
}

int spans_area(const blob_spans& spans, int width)
{
    long long area = 0;
    for (int y = spans.top; y < spans.bottom; ++y) {
        const int32_t* end = spans.row_end(y);
        for (const int32_t* c = spans.row_begin(y); c + 1 < end; c += 2) {
            area += std::max(0, std::min(c[1], width) - std::max(c[0], 0));
        }
    }
    return static_cast<int>(area);
}

void paint_spans(label_mask& mask, const blob_spans& spans, int box_x, int box_y, uint8_t label)
{
    for (int y = spans.top; y < spans.bottom; ++y) {
        const int mask_y = y - box_y;
        if (mask_y < 0 || mask_y >= mask.height)
            continue;
        uint8_t* row = mask.row(mask_y);
        const int32_t* end = spans.row_end(y);
        for (const int32_t* c = spans.row_begin(y); c + 1 < end; c += 2) {
            const int from = std::max(c[0] - box_x, 0);
            const int to = std::min(c[1] - box_x, mask.width);
            if (from < to)
                std::memset(row + from, label, static_cast<size_t>(to - from));
        }
    }
}

void erase_spans(label_mask& mask, const blob_spans& spans)
{
    paint_spans(mask, spans, 0, 0, kBackground);
}

int count_ink_in_spans(const label_mask& mask, const blob_spans& spans)
{
    int count = 0;
    for (int y = std::max(spans.top, 0); y < std::min(spans.bottom, mask.height); ++y) {
        const uint8_t* row = mask.row(y);
        const int32_t* end = spans.row_end(y);
        for (const int32_t* c = spans.row_begin(y); c + 1 < end; c += 2) {
            const int to = std::min(c[1], mask.width);
            for (int x = std::max(c[0], 0); x < to; ++x)
                count += row[x] == kInk;
        }
    }
    return count;
}

void spans_centroid(const blob_spans& spans, double& x, double& y)
{
    long long sum_x = 0, sum_y = 0, pixels = 0;
    for (int row = spans.top; row < spans.bottom; ++row) {
        const int32_t* end = spans.row_end(row);
        for (const int32_t* c = spans.row_begin(row); c + 1 < end; c += 2) {
            const long long n = c[1] - c[0];
            if (n <= 0)
                continue;
            sum_x += n * (2LL * c[0] + n - 1) / 2; // the columns c0 .. c1 - 1
            sum_y += n * row;
            pixels += n;
        }
    }
    if (pixels == 0) {
        x = y = 0.0;
        return;
    }
    x = static_cast<double>(sum_x) / static_cast<double>(pixels) + 0.5;
    y = static_cast<double>(sum_y) / static_cast<double>(pixels) + 0.5;
}

} // namespace pagetype
