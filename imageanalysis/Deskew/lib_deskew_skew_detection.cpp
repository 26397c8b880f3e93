// The line-fit estimate is trusted when the sides agree; the projection search decides where they
// do not, and in the page-edge configuration an outline of the page's own border with a high score
// overrides both. A page without usable edges ends with no side estimate, no peak and angle 0.
#include "Deskew/lib_deskew_skew_detection.h"

#include <cstdlib>

namespace {

constexpr int32_t kMatchingSide = 49; // a side this close to the search agrees with it
constexpr int32_t kConfidentSide = 60;
constexpr int32_t kSmallestLineFit = 15;
constexpr int32_t kFinalPageEdgeScore = 97; // the page edge alone decides
constexpr int32_t kStrongPageEdgeScore = 90;
constexpr int32_t kFairPageEdgeScore = 80;
constexpr int32_t kConfirmingDifference = 30; // a measurement this close to the page edge confirms it
constexpr int32_t kClampedBeyond = 1575;
constexpr int32_t kLargestAngle = 1500;

bool broadly_agreed(lib_deskew_quality quality)
{
    return quality == lib_deskew_quality::agreed || quality == lib_deskew_quality::broad;
}

bool at_least_near(lib_deskew_quality quality)
{
    return broadly_agreed(quality) || quality == lib_deskew_quality::near;
}

// Where the search found an angle that exactly one side shares, that side decides how far to trust it.
int32_t decide_by_matching_side(const lib_deskew_line_fit& fit, const lib_deskew_search_result& search)
{
    int32_t matching = -1;
    uint32_t matches = 0;
    for (uint32_t side = 0; side < LIB_DESKEW_SIDES; ++side)
        if (fit.sides[side].has_estimate && std::abs(fit.sides[side].angle - search.angle) <= kMatchingSide) {
            matching = static_cast<int32_t>(side);
            ++matches;
        }
    if (matches != 1) {
        if (fit.quality == lib_deskew_quality::none)
            return 0;
        return std::abs(fit.angle) >= kSmallestLineFit ? fit.angle : 0;
    }
    const lib_deskew_side_estimate& side = fit.sides[matching];
    if (side.confidence >= kConfidentSide)
        return side.angle;
    int32_t last_confident = LIB_DESKEW_LEFT;
    for (uint32_t s = 0; s < LIB_DESKEW_SIDES; ++s)
        if (fit.sides[s].confidence >= 1)
            last_confident = static_cast<int32_t>(s);
    if (matching == last_confident)
        return search.angle;
    if (fit.sides[last_confident].confidence >= kConfidentSide)
        return fit.angle;
    return at_least_near(fit.quality) ? fit.angle : 0;
}

} // namespace

int32_t lib_deskew_decide_plain(const lib_deskew_line_fit& fit, const lib_deskew_search& search)
{
    if (fit.quality == lib_deskew_quality::agreed || fit.single_side)
        return fit.angle;
    const lib_deskew_search_result found = search();
    if (found.confidence == 100 && found.angle != 0)
        return found.angle;
    if (found.confidence == 80)
        return found.angle != 0 && fit.quality == lib_deskew_quality::broad ? fit.angle : found.angle;
    return decide_by_matching_side(fit, found);
}

int32_t lib_deskew_decide_page_edge(const lib_deskew_line_fit& fit, const lib_deskew_page_edge_reading& page_edge,
                                    const lib_deskew_search& search)
{
    const bool line_fit_holds = broadly_agreed(fit.quality);
    if (page_edge.score >= kFinalPageEdgeScore)
        return page_edge.angle;
    if (fit.single_side)
        return fit.angle;
    if (page_edge.score >= kStrongPageEdgeScore) {
        if (!line_fit_holds)
            return page_edge.angle;
        const lib_deskew_search_result found = search();
        if (found.confidence == 0)
            return page_edge.angle;
        // On dense text the page-edge angle leans towards straight; where neither the agreeing
        // sides nor the search confirm it, the sides are believed.
        const bool confirmed = std::abs(fit.angle - page_edge.angle) <= kConfirmingDifference ||
                               std::abs(found.angle - page_edge.angle) <= kConfirmingDifference;
        if (confirmed && std::abs(found.angle) >= std::abs(page_edge.angle))
            return page_edge.angle;
        return fit.angle;
    }
    // Below a strong page-edge score the agreeing sides are believed.
    if (line_fit_holds)
        return fit.angle;
    const lib_deskew_search_result found = search();
    if (page_edge.score >= kFairPageEdgeScore)
        return found.confidence == 100 ? found.angle : page_edge.angle;
    if (found.confidence == 100 || found.confidence == 80)
        return found.angle;
    return lib_deskew_quality_value(fit.quality, lib_deskew_configuration::page_edge) > page_edge.score
               ? 0
               : page_edge.angle;
}

int32_t lib_deskew_clamp_page_edge_angle(int32_t angle)
{
    if (angle > kLargestAngle && angle < kClampedBeyond)
        return kLargestAngle;
    if (angle < -kLargestAngle && angle > -kClampedBeyond)
        return -kLargestAngle;
    return angle;
}

void lib_deskew_estimate_angle(lib_deskew_context& ctx, const lib_deskew_image_block& input)
{
    const lib_deskew_line_fit fit = lib_deskew_estimate_line_fit(ctx);
    if (ctx.top_band || ctx.line_fit_only) {
        ctx.angle = fit.angle;
        return;
    }
    const lib_deskew_search search = [&ctx, &fit] {
        const lib_deskew_plane& image = lib_deskew_prepare_search_image(ctx);
        if (at_least_near(fit.quality))
            return lib_deskew_fine_search(image, fit.range_low, fit.range_high);
        return lib_deskew_coarse_search(image);
    };
    if (ctx.options.configuration == lib_deskew_configuration::plain) {
        ctx.angle = lib_deskew_decide_plain(fit, search);
        return;
    }
    lib_deskew_page_edge_reading page_edge;
    if (ctx.page_edge != nullptr)
        page_edge = lib_deskew_page_edge_estimate(ctx.page_edge, input, ctx.options.u32_resolution);
    ctx.angle = lib_deskew_clamp_page_edge_angle(lib_deskew_decide_page_edge(fit, page_edge, search));
}
