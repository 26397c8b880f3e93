// The direction estimate and the text and picture passes of the page-type analysis.
#include "page_pictures.h"
#include "pagetype/page_type_analyzer.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pagetype {
namespace {

using analysis_test::test_image;

constexpr uint8_t kPaper = 235;

page_analyzer analysed_regions(const test_image& page)
{
    page_analyzer analyzer;
    load_image(analyzer, source_image{page.width, page.height, page.channels, page.bytes_per_line, page.pixels.data()});
    find_background_levels(analyzer);
    extract_regions(analyzer);
    return analyzer;
}

// The bin as the direction histogram defines it, computed straight from atan.
int direction_bin_by_formula(double dx, double dy)
{
    if (std::abs(dx) < 1e-6 || std::abs(dy) < 1e-6)
        return 180;
    const bool same_sign = (dx > 0) == (dy > 0);
    const bool flat = std::abs(dx) >= std::abs(dy);
    const double ratio = flat ? std::abs(dy) / std::abs(dx) : std::abs(dx) / std::abs(dy);
    const long long a = round_half_away(std::atan(ratio) * 229.1831180523142);
    return static_cast<int>(flat == same_sign ? 180 + a : 180 - a);
}

TEST(PageTypeDirection, BinsAgreeWithTheFormulaEverywhere)
{
    analysis_test::page_random random(11);
    for (int i = 0; i < 200000; ++i) {
        const double dx = random.between(-10000, 10000) / 7.0;
        const double dy = random.between(-10000, 10000) / 3.0;
        ASSERT_EQ(direction_bin(dx, dy), direction_bin_by_formula(dx, dy)) << dx << " " << dy;
    }
    // Offsets right at a change of bin: tan of every half step, and the doubles beside it.
    for (int half = 1; half < 360; half += 2) {
        const double ratio = std::tan(half * 0.5 / 229.1831180523142);
        for (double r : {std::nextafter(ratio, 0.0), ratio, std::nextafter(ratio, 2.0)}) {
            ASSERT_EQ(direction_bin(1000.0, 1000.0 * r), direction_bin_by_formula(1000.0, 1000.0 * r)) << r;
            ASSERT_EQ(direction_bin(-1000.0 * r, 1000.0), direction_bin_by_formula(-1000.0 * r, 1000.0)) << r;
        }
    }
}

// Centres of the kinds that set rounding against a count by sweeps: on a pixel grid (rows, columns
// and diagonals tie exactly), on the edges of bins seen from one centre, a few thousandths of a pixel
// apart (where the rule for aligned pairs decides), and the regions of a speckled page.
struct centre_set
{
    const char* what;
    std::vector<double> xs, ys;
};

std::vector<centre_set> centre_sets()
{
    analysis_test::page_random random(23);
    std::vector<centre_set> sets;
    centre_set grid{"grid", {}, {}};
    for (int i = 0; i < 600; ++i) {
        grid.xs.push_back(random.between(0, 40));
        grid.ys.push_back(random.between(0, 40) + 0.5);
    }
    sets.push_back(grid);
    centre_set edges{"bin edges", {100.0}, {200.0}};
    for (int half = 1; half < 360; half += 2) {
        const double ratio = std::tan(half * 0.5 / 229.1831180523142);
        const double d = random.between(10, 3000);
        for (const double r : {std::nextafter(ratio, 0.0), ratio, std::nextafter(ratio, 2.0)}) {
            edges.xs.push_back(100.0 + d);
            edges.ys.push_back(200.0 + d * r);
            edges.xs.push_back(100.0 - d * r);
            edges.ys.push_back(200.0 + d);
        }
    }
    sets.push_back(edges);
    centre_set close{"close", {}, {}};
    for (int i = 0; i < 400; ++i) {
        close.xs.push_back(500.0 + random.between(0, 9) * 1e-7 + (i % 3) * 100.0);
        close.ys.push_back(700.0 + random.between(0, 99) * 3e-6);
    }
    sets.push_back(close);
    test_image page = test_image::filled(640, 825, 1, kPaper);
    analysis_test::draw_specks(page, 6250, 2, 4);
    centre_set specks{"specks", {}, {}};
    for (const page_region& region : analysed_regions(page).regions) {
        double x = 0, y = 0;
        spans_centroid(region.spans, x, y);
        specks.xs.push_back(x);
        specks.ys.push_back(y);
    }
    sets.push_back(specks);
    return sets;
}

TEST(PageTypeDirection, SweepsCountWhatThePairLoopCounts)
{
    for (const centre_set& set : centre_sets()) {
        uint64_t by_pairs[361] = {}, by_sweeps[361] = {};
        count_pair_directions(set.xs, set.ys, by_pairs, pair_counting::pair_by_pair);
        count_pair_directions(set.xs, set.ys, by_sweeps, pair_counting::sweeps);
        for (int bin = 0; bin < 361; ++bin)
            ASSERT_EQ(by_sweeps[bin], by_pairs[bin]) << set.what << ", bin " << bin;
    }
}

TEST(PageTypeDirection, FindsTheTiltOfTextLines)
{
    const double tilts[] = {0.0, 3.0, -2.0};
    for (double tilt : tilts) {
        analysis_test::text_page_options text;
        text.dpi = 75;
        text.angle_degrees = tilt;
        text.seed = 2;
        const page_analyzer analyzer = analysed_regions(analysis_test::draw_text_page(text));
        double angle = 0, confidence = 0;
        ASSERT_EQ(find_dominant_direction(analyzer.regions, angle, confidence), kStatusSuccess);
        EXPECT_NEAR(angle * 180 / 3.14159265358979, tilt, 0.3) << tilt;
        EXPECT_GT(confidence, 0.999) << tilt;
    }
}

TEST(PageTypeDirection, NormalTableAndConfidence)
{
    // The printed table: Phi(z) - 0.5 at z = 0.1, 1.0, 2.0, 3.0 and 3.1.
    EXPECT_DOUBLE_EQ(normal_tail_value(0.1), 0.0398);
    EXPECT_DOUBLE_EQ(normal_tail_value(1.0), 0.3413);
    EXPECT_DOUBLE_EQ(normal_tail_value(2.0), 0.4772);
    EXPECT_DOUBLE_EQ(normal_tail_value(3.0), 0.4987);
    EXPECT_DOUBLE_EQ(normal_tail_value(3.1), 0.499);
    EXPECT_NEAR(normal_tail_value(0.15), (0.0398 + 0.0793) / 2, 1e-12);
    EXPECT_EQ(normal_tail_value(-1.0), 0.0);
    EXPECT_LT(normal_tail_value(10.0), 0.5);

    uint64_t flat[361];
    std::fill(std::begin(flat), std::end(flat), uint64_t{3});
    double confidence = 1;
    EXPECT_EQ(peak_confidence(flat, 361, 180, confidence), kStatusSuccess);
    EXPECT_EQ(confidence, 0.0);
    EXPECT_NE(peak_confidence(flat, 361, 361, confidence), kStatusSuccess);
}

TEST(PageTypeText, TextSizedRegionsCoveringEnoughAreaAreText)
{
    // Forty boxes of 12 x 12 pixels: 40 x 144 x 2.5 / 5625 = 2.56, and 16 hundredths of an inch.
    std::vector<page_region> regions(40);
    for (page_region& region : regions) {
        region.right = 12;
        region.bottom = 12;
        region.area = 144;
    }
    text_finding text;
    detect_text(regions, 0.0, text);
    EXPECT_TRUE(text.found);
    EXPECT_NEAR(text.score, 2.56, 1e-9);

    // At 30 x 30 pixels the boxes are too large for characters, but they weigh 16: text by area alone.
    for (page_region& region : regions) {
        region.right = region.bottom = 30;
        region.area = 900;
    }
    text = {};
    detect_text(regions, 0.0, text);
    EXPECT_TRUE(text.found);

    // Two of them weigh 0.8: too little for text.
    regions.resize(2);
    text = {};
    detect_text(regions, 0.0, text);
    EXPECT_FALSE(text.found);

    // Pictures are not counted.
    regions.assign(40, page_region{});
    for (page_region& region : regions) {
        region.right = region.bottom = 12;
        region.area = 144;
        region.is_picture = true;
    }
    text = {};
    detect_text(regions, 0.0, text);
    EXPECT_FALSE(text.found);
}

TEST(PageTypeTextLines, ScoreCombinesRunsGapsAndPeriodicity)
{
    profile_measures rows, columns;
    rows.dense_runs = 8;
    rows.gaps = 12;
    rows.gap_length = 10;
    rows.periodicity = 0.095;
    columns.dense_runs = 2;
    columns.periodicity = 0.05;
    EXPECT_NEAR(text_line_score(rows, columns), 0.095 + 0.0008 + 0.006 + 0.005, 1e-12);

    // The profiles disagree on which is stronger: no score.
    columns.periodicity = 0.2;
    EXPECT_EQ(text_line_score(rows, columns), 0.0);
    // Fewer than five dense runs either way: no score.
    rows.dense_runs = 4;
    columns.periodicity = 0.05;
    EXPECT_EQ(text_line_score(rows, columns), 0.0);
    // A strong periodicity outside the borderline band is the score as it stands.
    rows.dense_runs = 9;
    rows.periodicity = 0.3;
    EXPECT_DOUBLE_EQ(text_line_score(rows, columns), 0.3);
}

TEST(PageTypeTextLines, LinesOfTextInsideAPictureAreFoundAndPhotosShowNone)
{
    // A grey panel that fades in from the paper, with small print on it: each printed line is a
    // band of edges a few pixels high.
    test_image page = test_image::filled(500, 500, 1, kPaper);
    for (int i = 0; i < 12; ++i)
        analysis_test::fill_box(page, 50 + i, 50 + i, 400 - 2 * i, 300 - 2 * i, static_cast<uint8_t>(225 - 9 * i));
    analysis_test::text_page_options print;
    print.dpi = 75;
    print.width_inches = 376 / 75.0;
    print.height_inches = 276 / 75.0;
    print.margin_inches = 0.05;
    print.point_size = 4.5;
    print.paper = 126;
    print.ink = 10;
    print.noise = 0;
    print.seed = 4;
    analysis_test::paste(page, analysis_test::draw_text_page(print), 62, 62);
    analysis_test::draw_photo(page, 50, 370, 400, 120, 8);
    page_analyzer analyzer = analysed_regions(page);
    label_mask edges = binarize_gradient(gradient_image(analyzer));
    smear_runs(edges, 1, 1, kInk);
    int panels = 0, photos = 0;
    for (const page_region& region : analyzer.regions) {
        if (!region.is_picture)
            continue;
        const text_finding lines = detect_text_in_region(region, 0.0, edges);
        if (region.top < 360) {
            ++panels;
            EXPECT_TRUE(lines.found);
        } else {
            ++photos;
            EXPECT_FALSE(lines.found);
        }
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(photos, 1);
}

TEST(PageTypePictures, TexturedAndSmoothAreasAndTheirTones)
{
    test_image page = test_image::filled(500, 500, 1, kPaper);
    analysis_test::fill_box(page, 40, 40, 110, 110, 30);    // a black logo of about two square inches
    analysis_test::draw_photo(page, 200, 200, 130, 130, 3); // three square inches of texture
    page_analyzer analyzer = analysed_regions(page);
    text_finding text;
    picture_finding pictures;
    detect_pictures(analyzer, text, pictures);
    EXPECT_TRUE(pictures.photo);
    // The logo's outline is edge, so it is textured; its inside is smooth.
    EXPECT_NEAR(pictures.photo_score, (130.0 * 130.0 + 4 * 110.0) / 5625, 0.1);
    EXPECT_TRUE(pictures.solid);
    EXPECT_NEAR(pictures.solid_score, 108.0 * 108.0 / 5625, 0.1);
    EXPECT_FALSE(text.found);

    // A photo framed by a flat border: the frame is smooth, the photo in its hole textured again.
    test_image framed = test_image::filled(400, 400, 1, kPaper);
    analysis_test::fill_box(framed, 100, 100, 200, 200, 40);
    analysis_test::draw_photo(framed, 140, 140, 120, 120, 5);
    page_analyzer framed_analyzer = analysed_regions(framed);
    picture_finding frame_and_photo;
    text = {};
    detect_pictures(framed_analyzer, text, frame_and_photo);
    EXPECT_TRUE(frame_and_photo.photo);
    EXPECT_NEAR(frame_and_photo.photo_score, 120.0 * 120.0 / 5625, 0.3);
    EXPECT_TRUE(frame_and_photo.solid);
    EXPECT_NEAR(frame_and_photo.solid_score, (200.0 * 200.0 - 120.0 * 120.0) / 5625, 0.3);

    // Pictures whose ink has one grey level are no photo next to text.
    test_image flat = test_image::filled(300, 300, 1, kPaper);
    analysis_test::fill_box(flat, 40, 40, 200, 200, 60);
    page_analyzer flat_analyzer = analysed_regions(flat);
    picture_finding withdrawn;
    withdrawn.photo = true;
    withdrawn.photo_score = 5;
    check_picture_colours(flat_analyzer, withdrawn);
    EXPECT_FALSE(withdrawn.photo);
    picture_finding kept;
    kept.photo = true;
    kept.photo_score = 5;
    check_picture_colours(analyzer, kept);
    EXPECT_TRUE(kept.photo);
}

} // namespace
} // namespace pagetype
