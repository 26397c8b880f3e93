// The skew engine's final decisions and its score-curve rating, on chosen readings.
#include "Deskew/lib_deskew_skew_detection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Angles here and in the cases below are hundredths of a degree, so 300 is 3 degrees.
lib_deskew_line_fit line_fit(lib_deskew_quality quality, int32_t angle, bool single_side = false)
{
    lib_deskew_line_fit fit;
    fit.quality = quality;
    fit.angle = angle;
    fit.single_side = single_side;
    return fit;
}

// Stands in for the projection search: returns a chosen reading and counts how often it is asked.
// The function it hands out keeps a pointer to this object, so the object must stay in place until
// the decision is made.
struct counted_search
{
    lib_deskew_search_result result;
    int calls = 0;
    lib_deskew_search search()
    {
        return [this] {
            ++calls;
            return result;
        };
    }
};

TEST(SkewDecision, PageEdgeConfigurationWeighsTheBorderAgainstTheLineFit)
{
    using q = lib_deskew_quality;
    struct decision_case
    {
        const char* name;
        lib_deskew_line_fit fit;
        lib_deskew_page_edge_reading page_edge;
        lib_deskew_search_result search;
        int32_t expected;
        // The search is passed as a function so that a decision can do without it. This says
        // whether the case may call it.
        bool searched;
    };
    // Readings are an angle and a score. The border is final at 97 but no longer at 96, strong at
    // 92, fair at 85 and weak at 50. A strong border at 280 is confirmed by a search at 300,
    // further from straight on the same side; one at 290 is not confirmed by a search at 100, so
    // the sides' 300 wins.
    const decision_case cases[] = {
        {"a final border score decides alone", line_fit(q::agreed, 300), {-200, 97}, {500, 100}, -200, false},
        {"a lone side is believed without a final border", line_fit(q::none, 250, true), {-200, 96}, {}, 250, false},
        {"a strong border confirmed by a search further out",
         line_fit(q::agreed, 300),
         {280, 92},
         {300, 100},
         280,
         true},
        {"a strong border that neither the sides nor the search confirm",
         line_fit(q::agreed, 300),
         {-200, 92},
         {250, 100},
         300,
         true},
        {"a strong border and a doubtful search", line_fit(q::agreed, 300), {-200, 92}, {250, 0}, -200, true},
        {"a strong border and a search nearer straight: the agreeing sides",
         line_fit(q::broad, 300),
         {290, 92},
         {100, 100},
         300,
         true},
        {"a strong border without agreement", line_fit(q::near, 300), {-200, 92}, {}, -200, false},
        {"a fair border gives way to agreeing sides", line_fit(q::agreed, 300), {-200, 85}, {}, 300, false},
        {"a fair border gives way to a single-peak search", line_fit(q::near, 300), {-200, 85}, {120, 100}, 120, true},
        {"a fair border beats a doubtful search", line_fit(q::near, 300), {-200, 85}, {120, 80}, -200, true},
        {"a weak border gives way to a clear search", line_fit(q::near, 300), {-200, 50}, {120, 80}, 120, true},
        {"a weak border below the line-fit quality", line_fit(q::near, 300), {-200, 50}, {}, 0, true},
        {"a weak border above the line-fit quality", line_fit(q::none, 0), {-200, 50}, {}, -200, true},
        {"a search just beyond the range is clamped", line_fit(q::zero, 0), {}, {1560, 100}, 1500, true},
        {"a search further out stands", line_fit(q::zero, 0), {}, {1575, 100}, 1575, true},
        {"the other end", line_fit(q::zero, 0), {}, {-1574, 100}, -1500, true},
    };
    for (const decision_case& c : cases) {
        counted_search search{c.search};
        // The clamp works on a narrow band beyond 15 degrees: 1560 becomes 1500 and -1574 becomes
        // -1500, but 1575 is returned unchanged.
        const int32_t angle =
            lib_deskew_clamp_page_edge_angle(lib_deskew_decide_page_edge(c.fit, c.page_edge, search.search()));
        EXPECT_EQ(angle, c.expected) << c.name;
        // Checks that the search runs exactly once where it is needed and not at all where the
        // border or the sides have settled the angle.
        EXPECT_EQ(search.calls, c.searched ? 1 : 0) << c.name;
    }
}

TEST(SkewDecision, PlainConfigurationTrustsTheLineFitUnlessTheSearchIsClear)
{
    using q = lib_deskew_quality;
    // Works on its own copy of the fit and returns it, so one side can be filled in within the
    // table of cases.
    auto with_side = [](lib_deskew_line_fit fit, lib_deskew_side side, int32_t angle, int32_t confidence) {
        fit.sides[side] = {true, angle, confidence};
        return fit;
    };
    struct decision_case
    {
        const char* name;
        lib_deskew_line_fit fit;
        lib_deskew_search_result search;
        int32_t expected;
    };
    // A search score of 100 overrides broad agreement, while 80 overrides near agreement but not
    // broad. With a doubtful search at 500 and a side at 480, the side's angle is taken at
    // confidence 70 and the search's at 40. If no side is close to the search, a near fit of 30
    // stands but a zero-quality fit of 10 becomes 0.
    const decision_case cases[] = {
        {"agreeing sides", line_fit(q::agreed, 300), {500, 100}, 300},
        {"a lone side", line_fit(q::none, -400, true), {500, 100}, -400},
        {"a single-peak search", line_fit(q::broad, 300), {500, 100}, 500},
        {"a clear search against broad agreement", line_fit(q::broad, 300), {500, 80}, 300},
        {"a clear search against near agreement", line_fit(q::near, 300), {500, 80}, 500},
        {"one confident side shares the search",
         with_side(line_fit(q::near, 300), LIB_DESKEW_TOP, 480, 70),
         {500, 0},
         480},
        {"the last side shares the search", with_side(line_fit(q::near, 300), LIB_DESKEW_TOP, 480, 40), {500, 0}, 500},
        {"no side shares the search, no agreement", line_fit(q::none, 0), {500, 0}, 0},
        {"no side shares the search, a clear line fit", line_fit(q::near, 30), {500, 0}, 30},
        {"no side shares the search, a line fit near straight", line_fit(q::zero, 10), {500, 0}, 0},
    };
    for (const decision_case& c : cases) {
        counted_search search{c.search};
        // The plain configuration has no clamping step, so the decision is compared as it comes.
        EXPECT_EQ(lib_deskew_decide_plain(c.fit, search.search()), c.expected) << c.name;
    }
}

TEST(SkewSearch, PeaksAreRatedByHowClearlyTheBestLeads)
{
    // This curve rises to 9 and falls again. With no rival peak the rating is the full 100.
    const std::array<int64_t, 5> one_peak = {1, 5, 9, 4, 2};
    // The best peak leads by 50 here and by 51 in the next curve. That single point moves the
    // rating from 0 to 80, so the comparison is strict.
    const std::array<int64_t, 5> close_peaks = {0, 100, 0, 50, 0};
    const std::array<int64_t, 5> clear_peaks = {0, 101, 0, 50, 0};
    // The level pair at the start still counts as a peak of 7 although nothing rises to it. The
    // peak of 9 leads it by just 2, which is no clear lead.
    const std::array<int64_t, 5> level_start = {7, 7, 3, 9, 1};
    EXPECT_EQ(lib_deskew_rate_peaks(one_peak.data(), one_peak.size()), 100);
    EXPECT_EQ(lib_deskew_rate_peaks(close_peaks.data(), close_peaks.size()), 0);
    EXPECT_EQ(lib_deskew_rate_peaks(clear_peaks.data(), clear_peaks.size()), 80);
    EXPECT_EQ(lib_deskew_rate_peaks(level_start.data(), level_start.size()), 0); // peaks at 0 and 3, 2 apart
}

} // namespace
