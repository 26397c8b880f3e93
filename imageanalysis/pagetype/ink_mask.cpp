// The ink mask and the passes along its lines: the removal of dark border remnants, run-length
// smearing that joins characters and picture pieces into blobs, the removal of thin smear bridges,
// peeling and the removal of short runs. A pass "along the columns" walks the mask row by row with
// one state a column, so that every pass reads the mask in memory order.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace pagetype {
namespace {

// Border clean-up, in pixels of the nominal resolution.
constexpr double kBorderReachInches = 0.2;
constexpr double kBorderReachShare = 0.05;
constexpr double kBorderShortRunInches = 0.066667;
constexpr int kBorderLongStripLines = 5; // a strip longer than this many reaches is page edge

// Line runs are found with the same walk in both directions; `visit` gets [start, end) of each
// maximal run of pixels for which `member` holds.
template <typename Member, typename Visit>
void for_each_run(const uint8_t* line, int length, Member member, Visit visit)
{
    int x = 0;
    while (x < length) {
        while (x < length && !member(line[x]))
            ++x;
        const int start = x;
        while (x < length && member(line[x]))
            ++x;
        if (start < x)
            visit(start, x);
    }
}

// Column state for runs along the columns, walked row by row.
struct column_runs
{
    std::vector<int> start; // row where the column's current run began, -1 for none
    explicit column_runs(int width) : start(static_cast<size_t>(width), -1) {}
};

constexpr uint8_t kNoInkYet = 255;

// Index of the first pixel in [from, to) with (find_label) or without (find_other_label) the label,
// or `to`. Masks are mostly long runs: they are skipped eight pixels at a time.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

uint64_t word_at(const uint8_t* line, int x)
{
    uint64_t word;
    std::memcpy(&word, line + x, sizeof word);
    return word;
}

int find_label(const uint8_t* line, int from, int to, uint8_t label)
{
    const uint64_t pattern = kOnes * label;
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const uint64_t v = word_at(line, x) ^ pattern; // a zero byte where the label is
        if ((v - kOnes) & ~v & kHighs)
            break;
    }
    while (x < to && line[x] != label)
        ++x;
    return x;
}

int find_other_label(const uint8_t* line, int from, int to, uint8_t label)
{
    const uint64_t pattern = kOnes * label;
    int x = from;
    for (; x + 8 <= to; x += 8) {
        if (word_at(line, x) != pattern)
            break;
    }
    while (x < to && line[x] == label)
        ++x;
    return x;
}

void fill_column(label_mask& mask, int x, int from_row, int to_row, uint8_t label)
{
    for (int y = from_row; y < to_row; ++y)
        mask.row(y)[x] = label;
}

// Marks the lines of one edge whose edge run is to be erased. `runs` holds every line's edge run.
std::vector<bool> border_lines_to_erase(const std::vector<int>& runs, int reach, int short_run)
{
    enum code : uint8_t
    {
        kShort,
        kPartial,
        kFull
    };
    const int lines = static_cast<int>(runs.size());
    std::vector<uint8_t> codes(runs.size());
    for (int i = 0; i < lines; ++i) {
        const int run = runs[static_cast<size_t>(i)];
        codes[static_cast<size_t>(i)] = run < short_run ? kShort : run < reach ? kPartial : kFull;
    }
    std::vector<bool> erase(runs.size(), false);
    int i = 0;
    while (i < lines) {
        if (codes[static_cast<size_t>(i)] == kShort) {
            erase[static_cast<size_t>(i++)] = true;
            continue;
        }
        const int group_start = i;
        while (i < lines && codes[static_cast<size_t>(i)] != kShort)
            ++i;
        const int group_end = i; // one past
        // A group away from both ends of the edge is content that touches the border: kept whole.
        if (group_start != 0 && group_end != lines)
            continue;
        int j = group_start;
        while (j < group_end) {
            if (codes[static_cast<size_t>(j)] == kFull) {
                ++j;
                continue;
            }
            const int run_start = j;
            while (j < group_end && codes[static_cast<size_t>(j)] == kPartial)
                ++j;
            const int length = j - run_start;
            const bool at_group_end = run_start == group_start || j == group_end;
            const bool kept = at_group_end && length >= reach && length <= kBorderLongStripLines * reach;
            if (!kept) {
                for (int k = run_start; k < j; ++k)
                    erase[static_cast<size_t>(k)] = true;
            }
        }
    }
    return erase;
}

// One edge: `pixel(line, depth)` is the pixel `depth` steps in from the edge on `line`.
void clean_edge(int lines, int reach, int short_run, const std::function<uint8_t&(int, int)>& pixel)
{
    std::vector<int> runs(static_cast<size_t>(lines));
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        while (run < reach && pixel(line, run) == kInk)
            ++run;
        runs[static_cast<size_t>(line)] = run;
    }
    const std::vector<bool> erase = border_lines_to_erase(runs, reach, short_run);
    for (int line = 0; line < lines; ++line) {
        const int run = runs[static_cast<size_t>(line)];
        if (!erase[static_cast<size_t>(line)] || run < 1 || run >= reach)
            continue;
        for (int depth = 0; depth < run; ++depth)
            pixel(line, depth) = kBackground;
    }
}

} // namespace

void binarize(page_analyzer& analyzer)
{
    analyzer.ink_mask = label_mask(analyzer.width, analyzer.height);
    const uint8_t level = analyzer.background_level;
    uint8_t* ink = analyzer.ink_mask.labels.data();
    const uint8_t* grey = analyzer.grey.data();
    const size_t count = analyzer.grey.size();
    for (size_t i = 0; i < count; ++i)
        ink[i] = grey[i] < level ? kInk : kBackground;
    analyzer.working_mask = analyzer.ink_mask;
}

void clean_borders(label_mask& mask)
{
    const int w = mask.width, h = mask.height;
    int reach = static_cast<int>(round_half_away(kNominalResolution * kBorderReachInches));
    reach = std::min(reach, static_cast<int>(round_half_away(kBorderReachShare * w)));
    reach = std::min(reach, static_cast<int>(round_half_away(kBorderReachShare * h)));
    const int short_run = static_cast<int>(round_half_away(kNominalResolution * kBorderShortRunInches));
    if (reach < 1)
        return;
    clean_edge(h, reach, short_run, [&](int y, int d) -> uint8_t& { return mask.row(y)[d]; });
    clean_edge(h, reach, short_run, [&](int y, int d) -> uint8_t& { return mask.row(y)[w - 1 - d]; });
    clean_edge(w, reach, short_run, [&](int x, int d) -> uint8_t& { return mask.row(d)[x]; });
    clean_edge(w, reach, short_run, [&](int x, int d) -> uint8_t& { return mask.row(h - 1 - d)[x]; });
}

void smear_runs(label_mask& mask, int horizontal_length, int vertical_length, uint8_t fill_label)
{
    const int w = mask.width, h = mask.height;
    if (horizontal_length > 0) {
        for (int y = 0; y < h; ++y) {
            uint8_t* row = mask.row(y);
            int x = find_label(row, 0, w, kInk);
            while (x < w) {
                const int gap = find_other_label(row, x, w, kInk);
                if (gap >= w)
                    break;
                const int next = find_label(row, gap, w, kInk);
                if (next - gap <= horizontal_length)
                    std::memset(row + gap, fill_label, static_cast<size_t>(next - gap));
                x = next;
            }
        }
    }
    if (vertical_length > 0) {
        // Per column: the pixels since the column's last ink, up to one more than the length;
        // kNoInkYet before the first. Only a gap that ends on ink within the length is filled.
        const uint8_t longest = static_cast<uint8_t>(std::min(vertical_length, 250));
        std::vector<uint8_t> since(static_cast<size_t>(w), kNoInkYet);
        std::vector<uint8_t> ends_gap(static_cast<size_t>(w)); // the gap a pixel's ink ends, if filled
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = mask.row(y);
            // Byte arithmetic without branches, so that the loop is widened.
            uint8_t any = 0;
            for (int x = 0; x < w; ++x) {
                const uint8_t gap = since[static_cast<size_t>(x)];
                const uint8_t ink = row[x] == kInk;
                const uint8_t fills = ink & (static_cast<uint8_t>(gap - 1) < longest); // gap in 1..longest
                ends_gap[static_cast<size_t>(x)] = gap & static_cast<uint8_t>(0 - fills);
                any |= fills;
                const uint8_t grown = static_cast<uint8_t>(gap + (gap <= longest)); // kNoInkYet stays
                since[static_cast<size_t>(x)] = grown & static_cast<uint8_t>(ink - 1);
            }
            if (!any)
                continue;
            for (int x = 0; x < w; ++x) {
                if (const int gap = ends_gap[static_cast<size_t>(x)])
                    fill_column(mask, x, y - gap, y, fill_label);
            }
        }
        for (int x = 0; x < w; ++x) {
            const uint8_t gap = since[static_cast<size_t>(x)];
            if (gap >= 1 && gap <= longest)
                fill_column(mask, x, h - gap, h, fill_label);
        }
    }
}

void remove_smear_bridges(label_mask& mask, int length)
{
    const int w = mask.width, h = mask.height;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = mask.row(y);
        int x = find_label(row, 0, w, kSmearFilled);
        while (x < w) {
            const int end = find_other_label(row, x, w, kSmearFilled);
            const bool open_before = x == 0 || row[x - 1] == kBackground;
            const bool open_after = end == w || row[end] == kBackground;
            if (end - x <= length && open_before && open_after)
                std::memset(row + x, kBackground, static_cast<size_t>(end - x));
            x = find_label(row, end, w, kSmearFilled);
        }
    }
    // Per column: the length of the current run of fill (up to one more than the length) and
    // whether the pixel above it is background or the image edge.
    const uint8_t longest = static_cast<uint8_t>(std::min(length, 250));
    std::vector<uint8_t> run(static_cast<size_t>(w), 0);
    std::vector<uint8_t> open_above(static_cast<size_t>(w), 0);
    std::vector<uint8_t> ends_bridge(static_cast<size_t>(w));             // the bridge a pixel ends, if any
    const std::vector<uint8_t> edge(static_cast<size_t>(w), kBackground); // what lies above the top row
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = mask.row(y);
        const uint8_t* above = y > 0 ? mask.row(y - 1) : edge.data();
        // Byte arithmetic without branches, so that the loop is widened.
        uint8_t any = 0;
        for (int x = 0; x < w; ++x) {
            const uint8_t label = row[x];
            const uint8_t so_far = run[static_cast<size_t>(x)];
            const uint8_t fill = label == kSmearFilled;
            const uint8_t bridge = (label == kBackground) & (static_cast<uint8_t>(so_far - 1) < longest) &
                                   open_above[static_cast<size_t>(x)];
            ends_bridge[static_cast<size_t>(x)] = so_far & static_cast<uint8_t>(0 - bridge);
            any |= bridge;
            const uint8_t starts = fill & (so_far == 0);
            const uint8_t open = above[x] == kBackground;
            open_above[static_cast<size_t>(x)] = starts ? open : open_above[static_cast<size_t>(x)];
            run[static_cast<size_t>(x)] =
                static_cast<uint8_t>(so_far + (so_far <= longest)) & static_cast<uint8_t>(0 - fill);
        }
        if (!any)
            continue;
        for (int x = 0; x < w; ++x) {
            if (const int bridge = ends_bridge[static_cast<size_t>(x)])
                fill_column(mask, x, y - bridge, y, kBackground);
        }
    }
    for (int x = 0; x < w; ++x) {
        const uint8_t length_so_far = run[static_cast<size_t>(x)];
        if (length_so_far >= 1 && length_so_far <= longest && open_above[static_cast<size_t>(x)])
            fill_column(mask, x, h - length_so_far, h, kBackground);
    }
}

void peel_runs(label_mask& mask, uint8_t label)
{
    // A pixel of the label is a run's end when a neighbour along the line is not of the label (or is
    // off the image). Both passes judge the mask as it was before the pass, from copies of the lines
    // around the one being changed, in loops the compiler widens.
    const int w = mask.width, h = mask.height;
    auto peel = [label](uint8_t* out, const uint8_t* before, const uint8_t* after, int from, int to) {
        for (int x = from; x < to; ++x) {
            const uint8_t inner = (before[x] == label) & (after[x] == label);
            out[x] = ((out[x] == label) & !inner) ? kBackground : out[x];
        }
    };
    std::vector<uint8_t> line(static_cast<size_t>(w) + 2, kBackground); // a row between two off-image pixels
    for (int y = 0; y < h; ++y) {
        uint8_t* row = mask.row(y);
        std::memcpy(line.data() + 1, row, static_cast<size_t>(w));
        peel(row, line.data(), line.data() + 2, 0, w);
    }
    const std::vector<uint8_t> edge(static_cast<size_t>(w), kBackground);
    std::vector<uint8_t> above(edge), current(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        uint8_t* row = mask.row(y);
        std::memcpy(current.data(), row, static_cast<size_t>(w));
        peel(row, above.data(), y + 1 < h ? mask.row(y + 1) : edge.data(), 0, w);
        above.swap(current);
    }
}

void erase_short_runs(label_mask& mask, int length)
{
    const int w = mask.width, h = mask.height;
    auto is_ink = [](uint8_t value) { return value == kInk; };
    for (int y = 0; y < h; ++y) {
        uint8_t* row = mask.row(y);
        for_each_run(row, w, is_ink, [&](int start, int end) {
            if (end - start <= length)
                std::memset(row + start, kBackground, static_cast<size_t>(end - start));
        });
    }
    column_runs runs(w);
    for (int y = 0; y <= h; ++y) {
        const uint8_t* row = y < h ? mask.row(y) : nullptr;
        for (int x = 0; x < w; ++x) {
            int& start = runs.start[static_cast<size_t>(x)];
            if (row && row[x] == kInk) {
                if (start < 0)
                    start = y;
                continue;
            }
            if (start >= 0 && y - start <= length)
                fill_column(mask, x, start, y, kBackground);
            start = -1;
        }
    }
}

} // namespace pagetype
