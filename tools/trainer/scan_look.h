// Makes a rendered page look scanned: the sensor's integration over larger pixels, the optics'
// blur, paper and ink levels with uneven lighting and a shadowed edge, stroke weight, noise,
// bilevel thresholding and JPEG loss. The renderer hands over the ink coverage of a page (0 paper,
// 1 ink) and gets the grey page that the detector reads. Single-threaded; all randomness comes
// from the caller's generator, so a seed repeats a page.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

struct grey_page
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

// Ink coverage of a page, row after row.
struct coverage_plane
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<float> values;
};

// Averages each `factor` x `factor` block into one pixel, as a sensor of larger cells would (a page
// set at a multiple of its resolution and scanned down). Leftover rows and columns are dropped.
coverage_plane area_downsample(const coverage_plane& plane, uint32_t factor);

// Separable Gaussian blur of `sigma` pixels; nothing below a tenth of a pixel.
void gaussian_blur(coverage_plane& plane, double sigma);

// Compresses the page as a grey JPEG of `quality` and decodes it again.
void jpeg_round_trip(grey_page& page, int quality);

// The scanned look of a page at `dpi` from its coverage, with every choice drawn from `rng`.
// `spread_ink` makes the print heavier than the heavy print it may draw: a wider blur cut lower.
grey_page scanned_look(coverage_plane plane, int dpi, std::mt19937& rng, bool spread_ink = false);

// The page turned clockwise by `turn` degrees (0, 90, 180 or 270).
grey_page turned(const grey_page& page, int turn);
