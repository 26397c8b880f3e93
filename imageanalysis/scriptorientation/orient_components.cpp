// Binarisation in 4 x 4 tiles and one-pass labelling of the ink.
//
// Each tile gets its own Otsu threshold, so uneven lighting and grey backgrounds still give
// clean ink. A tile whose best split is hardly better than none (between-class variance not
// above 0.13333 x dpi) is paper. A tile with more dark than light is light print on a dark
// ground and is inverted. Labelling is 8-connected; a label that meets another is merged into
// the smaller one, whose record takes both. It fails on pages so noisy that they exhaust the
// 60,000 labels: labelling then stops after the current row and works with what it has.
//
// The tiles' thresholds become one lookup table a tile, read while labelling, so the page is
// binarised on the fly and no binary copy of it is kept: a pixel is accepted ink when its
// label's component is accepted.
#include "scriptorientation/orient_arena.h"

#include <array>
#include <cstring>

namespace {

constexpr int kTiles = 4;
constexpr double kContrastPerDpi = 0.13333;
constexpr double kSmallestSidePerDpi = 0.03;
constexpr double kLargestSidePerDpi = 0.45555;

struct tile_box
{
    uint32_t x0, y0, x1, y1;
};

// The threshold of a tile, whether to invert it, and whether it has contrast at all.
struct tile_split
{
    int threshold;
    bool inverted;
    bool contrast;
};

tile_split otsu_split(const std::array<uint32_t, 256>& histogram, uint64_t total, uint32_t working_dpi)
{
    std::array<double, 256> omega{};
    std::array<double, 256> mu{};
    double cumulative = 0.0;
    double moment = 0.0;
    for (int i = 0; i < 256; ++i) {
        const double p = static_cast<double>(histogram[i]) / static_cast<double>(total);
        cumulative += p;
        moment += i * p;
        omega[i] = cumulative;
        mu[i] = moment;
    }
    const double mu_total = mu[255];
    double best = -1.0;
    int threshold = 0;
    for (int t = 0; t < 255; ++t) {
        double variance = 0.0;
        if (omega[t] > 0.0 && omega[t] < 1.0) {
            const double d = mu_total * omega[t] - mu[t];
            variance = d * d / (omega[t] * (1.0 - omega[t]));
        }
        if (variance > best) {
            best = variance;
            threshold = t;
        }
    }
    tile_split split{threshold, false, best > kContrastPerDpi * working_dpi};
    const double above = 1.0 - omega[threshold];
    const double at_or_below_previous = omega[threshold > 0 ? threshold - 1 : 0];
    split.inverted = above <= at_or_below_previous;
    return split;
}

// Ink tables of the 4 x 4 tiles: ink[ty][tx][value] is 1 where the tile's pixel value is ink.
struct tile_tables
{
    uint8_t ink[kTiles][kTiles][256];
    uint32_t tile_w;
    uint32_t tile_h;
};

// Finds every tile's split; false when no tile had contrast.
bool split_tiles(const orient_image& image, uint32_t working_dpi, tile_tables& tables)
{
    tables.tile_w = image.width / kTiles;
    tables.tile_h = image.height / kTiles;
    bool any_contrast = false;
    for (int ty = 0; ty < kTiles; ++ty) {
        for (int tx = 0; tx < kTiles; ++tx) {
            const tile_box box{tx * tables.tile_w, ty * tables.tile_h,
                               tx == kTiles - 1 ? image.width : (tx + 1) * tables.tile_w,
                               ty == kTiles - 1 ? image.height : (ty + 1) * tables.tile_h};
            // Four part histograms, so that successive pixels do not wait on one counter.
            std::array<std::array<uint32_t, 256>, 4> parts{};
            for (uint32_t y = box.y0; y < box.y1; ++y) {
                const uint8_t* row = image.pixels + static_cast<size_t>(y) * image.width;
                uint32_t x = box.x0;
                for (; x + 4 <= box.x1; x += 4) {
                    ++parts[0][row[x]];
                    ++parts[1][row[x + 1]];
                    ++parts[2][row[x + 2]];
                    ++parts[3][row[x + 3]];
                }
                for (; x < box.x1; ++x)
                    ++parts[0][row[x]];
            }
            std::array<uint32_t, 256> histogram{};
            for (int v = 0; v < 256; ++v)
                histogram[v] = parts[0][v] + parts[1][v] + parts[2][v] + parts[3][v];
            const uint64_t total = uint64_t{box.x1 - box.x0} * (box.y1 - box.y0);
            const tile_split split = otsu_split(histogram, total, working_dpi);
            any_contrast = any_contrast || split.contrast;
            for (int v = 0; v < 256; ++v) {
                const bool above = v > split.threshold;
                tables.ink[ty][tx][v] = split.contrast && (above == split.inverted) ? 1 : 0;
            }
        }
    }
    return any_contrast;
}

uint32_t find_root(uint32_t* parent, uint32_t label)
{
    while (parent[label] != label) {
        parent[label] = parent[parent[label]];
        label = parent[label];
    }
    return label;
}

void start_component(orient_component& c, uint32_t x, uint32_t y)
{
    c = orient_component{};
    c.min_x = c.max_x = x;
    c.min_y = c.max_y = y;
    c.set = 1;
    c.root = 1;
}

void add_pixel(orient_component& c, uint32_t x, uint32_t y)
{
    ++c.pixel_count;
    c.sum_x += x;
    c.sum_y += y;
    if (x < c.min_x)
        c.min_x = x;
    if (x > c.max_x)
        c.max_x = x;
    if (y < c.min_y)
        c.min_y = y;
    if (y > c.max_y)
        c.max_y = y;
}

void absorb(orient_component& into, orient_component& from)
{
    into.pixel_count += from.pixel_count;
    into.sum_x += from.sum_x;
    into.sum_y += from.sum_y;
    if (from.min_x < into.min_x)
        into.min_x = from.min_x;
    if (from.max_x > into.max_x)
        into.max_x = from.max_x;
    if (from.min_y < into.min_y)
        into.min_y = from.min_y;
    if (from.max_y > into.max_y)
        into.max_y = from.max_y;
    from.root = 0;
}

// Labels the ink; orient_ok or orient_too_many_components.
int label_ink(orient_engine& engine, const orient_image& image, const tile_tables& tables, uint32_t* label_end)
{
    const uint32_t width = image.width;
    uint32_t* parent = engine.parent;
    orient_component* components = engine.components;
    uint32_t next = 1;
    for (uint32_t y = 0; y < image.height; ++y) {
        const uint8_t* row = image.pixels + static_cast<size_t>(y) * width;
        const int ty = y / tables.tile_h < kTiles ? static_cast<int>(y / tables.tile_h) : kTiles - 1;
        // Along the row, tile by tile, each with its own ink table.
        uint16_t* labels = engine.labels + static_cast<size_t>(y) * width;
        const uint16_t* above = y > 0 ? labels - width : nullptr;
        std::memset(labels, 0, width * sizeof(uint16_t));
        for (int tx = 0; tx < kTiles; ++tx) {
            const uint8_t* ink = tables.ink[ty][tx];
            const uint32_t x_end = tx == kTiles - 1 ? width : (tx + 1) * tables.tile_w;
            for (uint32_t x = tx * tables.tile_w; x < x_end; ++x) {
                if (!ink[row[x]])
                    continue;
                uint32_t neighbours[4];
                int n = 0;
                if (x > 0 && labels[x - 1])
                    neighbours[n++] = labels[x - 1];
                if (above) {
                    if (x > 0 && above[x - 1])
                        neighbours[n++] = above[x - 1];
                    if (above[x])
                        neighbours[n++] = above[x];
                    if (x + 1 < width && above[x + 1])
                        neighbours[n++] = above[x + 1];
                }
                uint32_t label;
                if (n == 0) {
                    if (next > kOrientMaxLabels)
                        return orient_too_many_components;
                    label = next++;
                    parent[label] = label;
                    start_component(components[label], x, y);
                } else {
                    label = find_root(parent, neighbours[0]);
                    for (int i = 1; i < n; ++i) {
                        const uint32_t other = find_root(parent, neighbours[i]);
                        if (other == label)
                            continue;
                        const uint32_t smaller = other < label ? other : label;
                        const uint32_t larger = other < label ? label : other;
                        absorb(components[smaller], components[larger]);
                        parent[larger] = smaller;
                        label = smaller;
                    }
                }
                labels[x] = static_cast<uint16_t>(label);
                add_pixel(components[label], x, y);
            }
        }
        const uint32_t free_labels = kOrientMaxLabels + 1 - next;
        if (free_labels < 2 * width) {
            // The rows below stay unlabelled.
            std::memset(engine.labels + static_cast<size_t>(y + 1) * width, 0,
                        static_cast<size_t>(image.height - y - 1) * width * sizeof(uint16_t));
            break;
        }
    }
    for (uint32_t label = 1; label < next; ++label)
        parent[label] = find_root(parent, label);
    parent[0] = 0;
    *label_end = next;
    return orient_ok;
}

} // namespace

int orient_find_components(orient_engine& engine, const orient_image& image, uint32_t working_dpi)
{
    engine.root_count = 0;
    engine.accepted_count = 0;
    if (image.width < kTiles || image.height < kTiles)
        return orient_no_contrast;
    tile_tables tables;
    if (!split_tiles(image, working_dpi, tables))
        return orient_no_contrast;
    uint32_t next = 1;
    const int labelled = label_ink(engine, image, tables, &next);
    if (labelled != orient_ok)
        return labelled;

    const double smallest = kSmallestSidePerDpi * working_dpi;
    const double largest = kLargestSidePerDpi * working_dpi;
    for (uint32_t label = 1; label < next; ++label) {
        orient_component& c = engine.components[label];
        if (!c.root)
            continue;
        c.mean_x = static_cast<uint32_t>(c.sum_x / c.pixel_count);
        c.mean_y = static_cast<uint32_t>(c.sum_y / c.pixel_count);
        c.width = c.max_x - c.min_x + 1;
        c.height = c.max_y - c.min_y + 1;
        c.box_area = c.width * c.height;
        c.box_minus_count = c.box_area - c.pixel_count;
        c.accepted = c.width > smallest && c.height > smallest && c.width < largest && c.height < largest;
        engine.roots[engine.root_count++] = label;
        if (c.accepted)
            ++engine.accepted_count;
    }

    engine.label_accepted[0] = 0;
    for (uint32_t label = 1; label < next; ++label)
        engine.label_accepted[label] = engine.components[engine.parent[label]].accepted;
    return orient_ok;
}
