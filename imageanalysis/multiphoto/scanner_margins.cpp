// Scanner margins: lines are counted in one pass over the rows, the columns near the left and right
// side with a counter each, so that no column is walked down the image.
//
// Where it fails: a photo lying against the page's edge is dark there too, and its outer lines are
// painted over like a scanner border; at most the search depth is lost.
#include "multiphoto/scanner_margins.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr std::uint8_t kDarkBelow = 45;
constexpr std::uint32_t kDarkSearchDepth = 24;
constexpr std::int32_t kDarkMarginExtra = 2;

constexpr std::uint8_t kBrightAbove = 250;
constexpr std::uint32_t kBrightSearchDepth = 40;
constexpr std::uint32_t kSmallImageBrightSearchDepth = 13;
constexpr std::uint32_t kSmallImageSide = 1000;
constexpr std::int32_t kBrightMarginExtra = 8;
constexpr std::uint32_t kBrightLinePercent = 85;

// Pixels that pass a test in each of the first `row_depth` rows from the top and from the bottom,
// and in each of the first `column_depth` columns from the left and from the right; index 0 is the
// outermost line.
struct side_counts
{
    std::vector<std::uint32_t> top_rows, bottom_rows, left_columns, right_columns;
};

template <typename Test>
side_counts count_sides(const image_record& grey, std::uint32_t row_depth, std::uint32_t column_depth, Test test)
{
    const std::uint32_t w = grey.width, h = grey.height;
    side_counts counts;
    counts.top_rows.assign(row_depth, 0);
    counts.bottom_rows.assign(row_depth, 0);
    counts.left_columns.assign(column_depth, 0);
    counts.right_columns.assign(column_depth, 0);
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = image_row(grey, y);
        for (std::uint32_t i = 0; i < column_depth; ++i) {
            counts.left_columns[i] += test(row[i]) ? 1 : 0;
            counts.right_columns[i] += test(row[w - 1 - i]) ? 1 : 0;
        }
        const bool near_top = y < row_depth, near_bottom = h - 1 - y < row_depth;
        if (near_top || near_bottom) {
            const auto in_row = static_cast<std::uint32_t>(std::count_if(row, row + w, test));
            if (near_top)
                counts.top_rows[y] = in_row;
            if (near_bottom)
                counts.bottom_rows[h - 1 - y] = in_row;
        }
    }
    return counts;
}

bool is_dark(std::uint8_t value)
{
    return value < kDarkBelow;
}
bool is_bright(std::uint8_t value)
{
    return value > kBrightAbove;
}

// Fewer than 0.5 % dark: dark x 100 below half the length.
bool is_clean_line(std::uint32_t dark, std::uint32_t length)
{
    return dark * std::uint64_t{100} < length / 2;
}

// Fewer than 85 % bright.
bool ends_bright_margin(std::uint32_t bright, std::uint32_t length)
{
    return bright * std::uint64_t{100} < std::uint64_t{kBrightLinePercent} * length;
}

// Index from the side of the first of the outermost `searched` lines that `ends`; -1 for none.
template <typename Ends>
std::int32_t first_line(const std::vector<std::uint32_t>& counts, std::uint32_t searched, std::uint32_t length,
                        Ends ends)
{
    for (std::uint32_t i = 0; i < searched && i < counts.size(); ++i)
        if (ends(counts[i], length))
            return static_cast<std::int32_t>(i);
    return -1;
}

// Depth of a margin from its first ending line: that line's index plus `extra` (index 0 is the
// outermost line), at most `cap`; `none` when no line ends it.
std::int32_t margin_depth(std::int32_t line, std::int32_t extra, std::int32_t cap, std::int32_t none)
{
    return line < 0 ? none : std::min(line + extra, cap);
}

// Copies the pixels of row `from` over row `to`.
void copy_row(image_record& image, std::uint32_t from, std::uint32_t to)
{
    std::memcpy(image_row(image, to), image_row(image, from), image.width);
}

// In every row, the columns left of `left` take the pixel at `left` and those right of `right` the
// pixel at `right`.
void extend_columns(image_record& image, std::uint32_t left, std::uint32_t right)
{
    for (std::uint32_t y = 0; y < image.height; ++y) {
        std::uint8_t* row = image_row(image, y);
        std::memset(row, row[left], left);
        std::memset(row + right + 1, row[right], image.width - 1 - right);
    }
}

} // namespace

margin_depths multiphoto_find_dark_margins(const image_record& grey)
{
    const std::uint32_t w = grey.width, h = grey.height;
    const std::uint32_t row_depth = std::min(h, kDarkSearchDepth), column_depth = std::min(w, kDarkSearchDepth);
    const side_counts counts = count_sides(grey, row_depth, column_depth, is_dark);
    constexpr auto cap = static_cast<std::int32_t>(kDarkSearchDepth);
    constexpr auto uncapped = std::numeric_limits<std::int32_t>::max();

    margin_depths depths;
    depths.top =
        margin_depth(first_line(counts.top_rows, row_depth, w, is_clean_line), kDarkMarginExtra, uncapped, cap);
    depths.left =
        margin_depth(first_line(counts.left_columns, column_depth, h, is_clean_line), kDarkMarginExtra, uncapped, cap);
    // From the bottom and the right the search stops one line short of the depth, and the depth
    // counts the ending line itself.
    depths.bottom = margin_depth(first_line(counts.bottom_rows, row_depth - 1, w, is_clean_line), kDarkMarginExtra + 1,
                                 cap, static_cast<std::int32_t>(row_depth));
    depths.right = margin_depth(first_line(counts.right_columns, column_depth - 1, h, is_clean_line),
                                kDarkMarginExtra + 1, cap, static_cast<std::int32_t>(column_depth));
    return depths;
}

void multiphoto_clean_dark_margins(image_record& grey)
{
    const margin_depths depths = multiphoto_find_dark_margins(grey);
    if (depths.top == 0 && depths.left == 0 && depths.right == 0 && depths.bottom == 0)
        return;
    const std::int64_t w = grey.width, h = grey.height;
    const std::int64_t inner_right = w - depths.right - 1, inner_bottom = h - depths.bottom - 1;
    if (inner_right < depths.left || inner_bottom < depths.top)
        return;
    extend_columns(grey, static_cast<std::uint32_t>(depths.left), static_cast<std::uint32_t>(inner_right));
    for (std::int64_t y = 0; y < depths.top; ++y)
        copy_row(grey, static_cast<std::uint32_t>(depths.top), static_cast<std::uint32_t>(y));
    for (std::int64_t y = inner_bottom + 1; y < h; ++y)
        copy_row(grey, static_cast<std::uint32_t>(inner_bottom), static_cast<std::uint32_t>(y));
}

margin_depths multiphoto_find_bright_margins(const image_record& grey)
{
    const std::uint32_t w = grey.width, h = grey.height;
    const bool small = w < kSmallImageSide || grey.rows < kSmallImageSide;
    const std::uint32_t depth = small ? kSmallImageBrightSearchDepth : kBrightSearchDepth;
    const std::uint32_t row_depth = std::min(h, depth), column_depth = std::min(w, depth);
    const side_counts counts = count_sides(grey, row_depth, column_depth, is_bright);
    const auto cap = static_cast<std::int32_t>(depth);

    margin_depths depths;
    depths.bottom = margin_depth(first_line(counts.bottom_rows, row_depth - 1, w, ends_bright_margin),
                                 kBrightMarginExtra + 1, cap, static_cast<std::int32_t>(row_depth));
    depths.right = margin_depth(first_line(counts.right_columns, column_depth - 1, h, ends_bright_margin),
                                kBrightMarginExtra + 1, cap, static_cast<std::int32_t>(column_depth));
    return depths;
}

void multiphoto_clean_bright_margins(image_record& grey)
{
    const margin_depths depths = multiphoto_find_bright_margins(grey);
    if (depths.bottom == 0 && depths.right == 0)
        return;
    const std::int64_t w = grey.width, h = grey.height;
    const std::int64_t inner_right = w - depths.right - 1, inner_bottom = h - depths.bottom - 1;
    if (inner_right < 0 || inner_bottom < 0)
        return;
    for (std::int64_t y = inner_bottom + 1; y < h; ++y)
        copy_row(grey, static_cast<std::uint32_t>(inner_bottom), static_cast<std::uint32_t>(y));
    extend_columns(grey, 0, static_cast<std::uint32_t>(inner_right));
}
