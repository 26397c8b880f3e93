// The detector's engine: binarisation, component sizes, and the codes it stops with.
#include "drawn_page.h"
#include "scriptorientation/orient_arena.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orient_test::draw_boxes;
using orient_test::drawn_page;

// An engine sized for one page, and the components it found on it.
class engine_run
{
public:
    // The parameters hold the address of m_image, and m_image holds a pointer into the page's
    // pixels. The page must therefore outlive the run, and a copied run would still point at the
    // image of the first one.
    engine_run(const drawn_page& page, uint32_t dpi, uint32_t mode = 1, uint32_t hint = 0)
        : m_image{page.pixels.data(), page.height, page.width, dpi}, m_params{&m_image, mode, hint}
    {
        // The memory needed depends on the parameters, so the size is asked for before orient_init
        // gets the block. The vector is not resized after this, which keeps the address given to
        // orient_init valid.
        m_arena.resize(orient_mem_req(&m_params));
        // A constructor cannot use the ASSERT macros, because they return from the function. A
        // failed start is recorded here and the test runs on.
        EXPECT_EQ(orient_init(m_arena.data(), &m_engine, &m_params), orient_ok);
    }
    // Runs the component search alone, at the working resolution derived from the page's dpi, so
    // size and position rules can be tested without feature extraction or prediction.
    int find() { return orient_find_components(*m_engine, m_image, orient_working_dpi(m_image.dpi)); }
    int detect() { return orient_detect(&m_params, &result, m_engine); }
    int features(int32_t* out) { return orient_extract_features(m_engine, m_image, out); }
    const orient_engine& engine() const { return *m_engine; }
    // The roots are indices into the component table, so each one is looked up there before its
    // accepted flag is read. The result holds copies, in the order of the roots.
    std::vector<orient_component> accepted() const
    {
        std::vector<orient_component> out;
        for (uint32_t r = 0; r < m_engine->root_count; ++r) {
            const orient_component& c = m_engine->components[m_engine->roots[r]];
            if (c.accepted)
                out.push_back(c);
        }
        return out;
    }
    orient_engine_result result{};

private:
    orient_image m_image;
    orient_engine_params m_params;
    std::vector<unsigned char> m_arena;
    orient_engine* m_engine = nullptr;
};

TEST(OrientEngine, UniformPageHasNoContrast)
{
    const drawn_page page(400, 300, 128);
    engine_run run(page, 300);
    EXPECT_EQ(run.detect(), orient_no_contrast);
    // The code is returned by the call and also kept in the engine; both must agree.
    EXPECT_EQ(orient_get_status(&run.engine()), orient_no_contrast);
}

TEST(OrientEngine, PageSmallerThanFourPixelsASideHasNoContrast)
{
    drawn_page page(3, 50, 255);
    // The black block gives the page real contrast, so the code can only come from the width of
    // three pixels, not from a uniform page.
    page.fill(0, 10, 3, 10, 0);
    engine_run run(page, 300);
    EXPECT_EQ(run.detect(), orient_no_contrast);
}

TEST(OrientEngine, NineteenCharactersAreTooFewAndTwentyAreEnough)
{
    drawn_page few(1200, 900, 255);
    // A side of 20 lies well inside the 300-dpi limits of 9 and 136.7, so no box is lost to its
    // size and the count of 19 or 20 alone decides.
    draw_boxes(few, 19, 20, 60, 0);
    engine_run too_few(few, 300);
    int32_t features[kFeatureCount];
    EXPECT_EQ(too_few.features(features), orient_too_few_components);

    drawn_page enough(1200, 900, 255);
    draw_boxes(enough, 20, 20, 60, 0);
    engine_run run(enough, 300);
    EXPECT_EQ(run.features(features), orient_ok);
    EXPECT_EQ(run.engine().accepted_count, 20u);
    // A filled box: one run along each middle line, starting in the first third.
    EXPECT_EQ(features[0], 100);
    EXPECT_EQ(features[8], 100);
    EXPECT_EQ(features[32], 100);
    EXPECT_EQ(features[64 + 9], 100);
}

TEST(OrientEngine, CharacterSizeLimitsFollowTheResolutionClassAndAreStrict)
{
    // The pair 200 and 201 dpi marks where the class changes. Side 9 would pass at 200 dpi, being
    // above 4.5, but fails at 201 because the limit there is 9 itself. Side 69 is too large at 200
    // dpi and would pass at 201.
    struct size_case
    {
        uint32_t dpi;
        uint32_t side;
        bool accepted;
    };
    // 150-dpi class: 4.5 < side < 68.3; 300-dpi class: 9 < side < 136.7.
    for (const size_case& c : {size_case{200, 4, false}, size_case{200, 5, true}, size_case{200, 68, true},
                               size_case{200, 69, false}, size_case{201, 9, false}, size_case{201, 10, true},
                               size_case{201, 136, true}, size_case{201, 137, false}, size_case{100, 5, true}}) {
        drawn_page page(900, 900, 255);
        draw_boxes(page, 4, c.side, 200, 0);
        engine_run run(page, c.dpi);
        // The search reports success even when it accepts nothing. The code for too few characters
        // comes from feature extraction, so four boxes are enough here.
        ASSERT_EQ(run.find(), orient_ok);
        EXPECT_EQ(run.engine().accepted_count, c.accepted ? 4u : 0u) << c.dpi << " dpi, side " << c.side;
    }
}

TEST(OrientEngine, BilevelPagesKeepTheirPolarityAndInvertedPagesAreTurnedBack)
{
    // Both polarities must give the same 30 components, so ink is told from paper by the page and
    // not by a fixed idea that dark is ink.
    for (const bool inverted : {false, true}) {
        drawn_page page(800, 800, inverted ? 0 : 255);
        draw_boxes(page, 30, 16, 60, inverted ? 255 : 0);
        engine_run run(page, 300);
        ASSERT_EQ(run.find(), orient_ok);
        EXPECT_EQ(run.engine().accepted_count, 30u) << (inverted ? "white on black" : "black on white");
    }
}

TEST(OrientEngine, LastTileReachesTheEdgeAndFlatTilesArePaper)
{
    // 1003 x 1001: the last tiles are three and one pixels wider than the others. The top right
    // tile is flat grey, which is paper, not one big blot.
    drawn_page page(1003, 1001, 255);
    draw_boxes(page, 40, 18, 80, 0);
    // Drawn after the boxes so that it overwrites any that reach into this corner. It covers x 750
    // to 1002 and y 0 to 249, exactly one tile: 250 + 3 pixels wide and 250 high.
    page.fill(750, 0, 253, 250, 128);
    engine_run run(page, 300);
    ASSERT_EQ(run.find(), orient_ok);
    // Goes through all roots and not just the accepted ones. A blot as large as the grey tile
    // would be over the size limit, so a look at accepted components would miss it.
    for (uint32_t r = 0; r < run.engine().root_count; ++r) {
        const orient_component& c = run.engine().components[run.engine().roots[r]];
        // Four tiles of 250 end at 1000. A component that reaches x 1000 to 1002, or y 1000, would
        // mean the strip beyond them was not binarised as part of the last tile.
        EXPECT_LT(c.max_x, 1000u);
        EXPECT_LT(c.max_y, 1000u);
        EXPECT_FALSE(c.min_x >= 750 && c.min_y < 250) << "component inside the flat tile";
    }
}

TEST(OrientEngine, CoordinateSumsHoldLargePages)
{
    drawn_page page(10000, 2000, 255);
    for (uint32_t x = 100; x < 9900; x += 400)
        page.fill(x, 1900, 30, 30, 0);
    engine_run run(page, 600);
    ASSERT_EQ(run.find(), orient_ok);
    for (const orient_component& c : run.accepted()) {
        // Rows 1900 to 1929 have a mean of 1914.5, which is cut to 1914; the columns likewise give
        // min_x + 14. Over 900 pixels the y values add up to 1,723,050, far more than 16 bits
        // hold.
        EXPECT_EQ(c.mean_y, 1914u);
        EXPECT_EQ(c.mean_x, c.min_x + 14);
    }
}

TEST(OrientEngine, ModeZeroWithAHintNamesTheHintAndNoTurn)
{
    drawn_page page(800, 800, 255);
    draw_boxes(page, 30, 16, 60, 0);
    engine_run run(page, 300, 0, script_greek);
    ASSERT_EQ(run.detect(), orient_ok);
    EXPECT_EQ(run.result.script_id, static_cast<uint32_t>(script_greek));
    // The engine's confidences run up to 1.0. The exports report the same case as 100.0.
    EXPECT_EQ(run.result.script_conf, 1.0);
    EXPECT_EQ(run.result.orientation_code, static_cast<uint32_t>(orient_0));
    EXPECT_EQ(run.result.orient_conf, 0.0);
}

TEST(OrientEngine, ParameterChecks)
{
    // One pixel stands behind sizes up to 10000 x 10000. That works because the checks need a
    // pointer that is not null and the sizes, not the picture itself.
    const uint8_t pixel = 0;
    struct param_case
    {
        uint32_t width, height, dpi, mode, hint;
        int status;
    };
    // The last case holds the largest accepted value of each field: side 10000, 600 dpi, mode 2
    // and hint 7. The refused cases at 10001, 601, 3 and 8 are each one step beyond.
    for (const param_case& c :
         {param_case{10, 10, 0, 0, 0, orient_bad_parameter}, param_case{10, 10, 601, 0, 0, orient_bad_parameter},
          param_case{0, 10, 300, 0, 0, orient_bad_parameter}, param_case{10, 10001, 300, 0, 0, orient_bad_parameter},
          param_case{10, 10, 300, 3, 0, orient_bad_parameter}, param_case{10, 10, 300, 2, 8, orient_bad_parameter},
          param_case{10000, 10000, 600, 2, 7, orient_ok}}) {
        const orient_image image{&pixel, c.height, c.width, c.dpi};
        const orient_engine_params params{&image, c.mode, c.hint};
        EXPECT_EQ(orient_check_params(&params), c.status) << c.width << "x" << c.height << " " << c.dpi;
        // A memory request of 0 stands for refused parameters, so it must agree with the check in
        // each case.
        EXPECT_EQ(orient_mem_req(&params) != 0, c.status == orient_ok);
    }
    // The sizes and dpi are valid, so the null pixel pointer alone leads to orient_no_input, which
    // is a different code from that of a bad value.
    const orient_image no_pixels{nullptr, 10, 10, 300};
    const orient_engine_params params{&no_pixels, 0, 0};
    EXPECT_EQ(orient_check_params(&params), orient_no_input);
    EXPECT_EQ(orient_check_params(nullptr), orient_no_input);
}

} // namespace
