// The first stages of the page-type analysis: background level, border clean-up, blobs and regions.
#include "page_pictures.h"
#include "pagetype/page_type_analyzer.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pagetype {
namespace {

label_mask mask_of(const std::vector<const char*>& rows)
{
    label_mask mask(static_cast<int>(std::strlen(rows[0])), static_cast<int>(rows.size()));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x)
            mask.row(y)[x] = rows[static_cast<size_t>(y)][x] == '#' ? kInk : kBackground;
    }
    return mask;
}

std::vector<page_region> blobs_of(label_mask mask)
{
    std::vector<page_region> blobs;
    blob_scan scan;
    page_region blob;
    while (take_next_blob(mask, scan, blob))
        blobs.push_back(blob);
    for (uint8_t label : mask.labels)
        EXPECT_EQ(label, kBackground) << "a blob's pixels are erased as it is taken";
    return blobs;
}

TEST(PageTypeBlobs, OutlinesGiveAreaBoxAndSpans)
{
    const std::vector<page_region> dot = blobs_of(mask_of({"....", "..#.", "...."}));
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].area, 1);
    EXPECT_EQ((std::vector<int>{dot[0].left, dot[0].right, dot[0].top, dot[0].bottom}), (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(dot[0].outline_x.size(), 5u); // four corners and the start again

    // Pixels touching only at a corner are separate blobs.
    EXPECT_EQ(blobs_of(mask_of({"#..", ".#.", "..#"})).size(), 3u);

    // A ring is one region whose area includes its hole, and a dot in the hole is covered by it.
    const std::vector<page_region> ring = blobs_of(mask_of({"#####", "#...#", "#.#.#", "#...#", "#####"}));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].area, 25);

    // A blob with notches open to the top and to the bottom edge.
    const std::vector<page_region> shape = blobs_of(mask_of({"##..##", "######", "#.##..", "#..#.."}));
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0].area, 15);
    EXPECT_EQ(shape[0].spans.row_count(), 4);
}

TEST(PageTypeBlobs, RegionsKeepOnlyTheirOwnRows)
{
    label_mask mask(50, 1000);
    mask.row(700)[10] = mask.row(701)[10] = kInk;
    const std::vector<page_region> blobs = blobs_of(mask);
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_EQ(blobs[0].spans.row_offsets.size(), 3u);
}

TEST(PageTypeBorders, EdgeStripsGoAndContentTouchingTheEdgeStays)
{
    label_mask mask(300, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 10; ++x)
            mask.row(y)[x] = kInk; // a dark band along the whole left edge
    }
    for (int y = 100; y < 110; ++y) {
        for (int x = 280; x < 300; ++x)
            mask.row(y)[x] = kInk; // a mark running 20 pixels in from the right edge
    }
    clean_borders(mask);
    int band = 0, mark = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 10; ++x)
            band += mask.row(y)[x];
        for (int x = 280; x < 300; ++x)
            mark += mask.row(y)[x];
    }
    EXPECT_EQ(band, 0);
    EXPECT_EQ(mark, 200);
}

TEST(PageTypeBackground, LevelFollowsThePaperAndStaysAbove144)
{
    uint32_t paper[256] = {};
    for (int level = 225; level < 245; ++level)
        paper[level] = 1000;
    for (int level = 0; level < 60; ++level)
        paper[level] = 30; // ink
    const int level = background_level_from_histogram(paper);
    EXPECT_GE(level, 208);
    EXPECT_LE(level, 228);

    // A histogram that climbs all the way from level 101 to white: the foot of its flank lies far
    // below 144.
    std::vector<uint8_t> ramp;
    for (int level = 101; level < 256; ++level)
        ramp.insert(ramp.end(), static_cast<size_t>(level - 100), static_cast<uint8_t>(level));
    page_analyzer dark;
    load_image(dark,
               source_image{static_cast<uint32_t>(ramp.size()), 1, 1, static_cast<uint32_t>(ramp.size()), ramp.data()});
    find_background_levels(dark);
    EXPECT_EQ(dark.background_level, 144);
}

TEST(PageTypeRegions, SmearedWordsBecomeRegionsAndLargeDarkAreasPictures)
{
    analysis_test::text_page_options text;
    text.dpi = 75;
    text.width_inches = 5;
    text.height_inches = 1;
    text.margin_inches = 0.1;
    text.line_spacing = 2;
    analysis_test::test_image page = analysis_test::test_image::filled(400, 400, 1, text.paper);
    analysis_test::paste(page, analysis_test::draw_text_page(text), 10, 10);
    analysis_test::fill_box(page, 50, 150, 200, 150, 40); // eight square inches
    page_analyzer analyzer;
    load_image(analyzer, source_image{page.width, page.height, 1, page.bytes_per_line, page.pixels.data()});
    find_background_levels(analyzer);
    extract_regions(analyzer);
    int pictures = 0, words = 0;
    for (const page_region& region : analyzer.regions) {
        if (region.is_picture) {
            ++pictures;
            EXPECT_EQ(region.area, 200 * 150);
        } else {
            ++words;
            EXPECT_LE(region.box_height(), 16) << "letters of one line join, lines stay apart";
        }
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_GT(words, 6);
}

} // namespace
} // namespace pagetype
