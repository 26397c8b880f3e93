// The arena is laid out by one routine, which both the size request and the initialisation run:
// without a base it only adds up the sizes, so the two can never disagree.
#include "Deskew/lib_deskew_pub_api.h"

#include "Deskew/lib_deskew_context.h"
#include "Deskew/lib_deskew_preprocess.h"
#include "Deskew/lib_deskew_skew_detection.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Runs the skew engine inside one block of memory owned by the caller. The caller asks for the
// size, initialises the block with the same parameters, runs the detection on an image and then
// reads the angle. The context sits at the start of the block, followed by the image planes, ring
// buffers and point lists it points to, so the block must stay in place between the calls. Errors
// are reported through an optional status.
constexpr uint32_t kLargestSide = 16000;
constexpr uint32_t kLineFitOnlySide = 5000;   // larger pages are measured by their outline alone
constexpr uint32_t kSmallestWorkingSide = 41; // smaller working images are called straight
constexpr size_t kPlaneAlignment = 32;
constexpr size_t kAreaAlignment = 8;
// Edge-point margins of the page-edge configuration, in working pixels.
constexpr lib_deskew_margins kPageEdgeMargins = {14, 14, 10, 14};

bool parameters_valid(const lib_deskew_params& p)
{
    // The side limit also bounds the arena, whose planes and lists grow with the working size.
    return p.u32_top_band <= 1 && p.u32_width <= kLargestSide && p.u32_height <= kLargestSide &&
           (p.u32_mode == LIB_DESKEW_MODE_GREY || p.u32_mode == LIB_DESKEW_MODE_FOUR ||
            p.u32_mode == LIB_DESKEW_MODE_COLOUR);
}

lib_deskew_geometry working_geometry(const lib_deskew_params& p)
{
    lib_deskew_geometry g;
    // The top band is at most twice the resolution value in rows: at 300, a page of 3508 rows
    // gives 600.
    const uint32_t top_band_rows = std::min(p.u32_height, 2 * p.u32_resolution);
    g.band_rows = p.u32_top_band != 0 ? top_band_rows : p.u32_height;
    // In this mode the working image is the caller's band, cut to the page and to the rows in use.
    if (p.u32_full_resolution != 0) {
        g.reduce = false;
        g.width = std::min(p.u32_band_width, p.u32_width);
        g.height = std::min(p.u32_band_height, g.band_rows);
        g.stride = g.width;
        return g;
    }
    // Both limits guard zero values: a zero divisor becomes 1, and a resolution below the reduced
    // one gives factor 1 instead of 0.
    g.factor = std::max<uint32_t>(1, p.u32_resolution / std::max<uint32_t>(1, p.u32_down_sampled_resolution));
    // At factor 3, 2480 columns become 2481 / 3 = 827. Factor 1 is kept apart because adding one
    // would make the image a column too wide.
    g.width = g.factor == 1 ? p.u32_width : (p.u32_width + 1) / g.factor;
    g.height = g.factor == 1 ? g.band_rows : (g.band_rows + 1) / g.factor;
    g.stride = g.width;
    return g;
}

// Hands out aligned areas of the arena; without a base it only counts.
class arena_carver
{
public:
    explicit arena_carver(std::byte* base) : m_base(base) {}

    template <typename T>
    T* take(size_t count, size_t alignment = kAreaAlignment)
    {
        // Reserves the worst-case padding whatever the base address is, so the sizing run and the
        // real run count the same.
        const size_t start = m_used + alignment - 1;
        m_used = start + count * sizeof(T);
        if (m_base == nullptr)
            return nullptr;
        const auto address = reinterpret_cast<uintptr_t>(m_base + start);
        // Rounding down from `start` cannot fall below the end of the previous area. With 100
        // bytes used, alignment 32 and a base at 1000, 1131 becomes 1120, which is past 1100.
        return reinterpret_cast<T*>(address - address % alignment);
    }

    lib_deskew_plane plane(const lib_deskew_geometry& g)
    {
        return {take<uint8_t>(static_cast<size_t>(g.height) * g.stride, kPlaneAlignment), g.width, g.height, g.stride};
    }

    size_t used() const { return m_used; }

private:
    std::byte* m_base;
    size_t m_used = 0;
};

// Lays the arena out from `base`, or only sizes it when `base` is null.
size_t lay_out_arena(const lib_deskew_geometry& g, std::byte* base, lib_deskew_context* ctx)
{
    // The carver does not check the arena's size; the caller compares the total first. A sizing
    // run writes its null pointers into a scratch context.
    arena_carver carver(base);
    lib_deskew_context scratch;
    lib_deskew_context& c = ctx != nullptr ? *ctx : scratch;
    // Only reserves the room: the context itself is constructed by the initialisation before this
    // runs.
    carver.take<lib_deskew_context>(1, alignof(lib_deskew_context));
    c.edge = carver.plane(g);
    c.reduced = carver.plane(g);
    c.smoothed = carver.plane(g);
    c.gradient = carver.plane(g);
    c.smoothing_ring = carver.take<uint32_t>(static_cast<size_t>(kSmoothingTaps) * g.width);
    c.reduction_ring = carver.take<int32_t>(static_cast<size_t>(kReductionTaps) * g.width);
    c.reduction_ring_rows = carver.take<int32_t>(kReductionTaps);
    c.reduction_columns = carver.take<uint32_t>(static_cast<size_t>(kReductionNonZeroTaps) * g.width);
    // Long enough to be indexed by column or by row; the projection search uses one entry per
    // column.
    c.scan_positions = carver.take<int32_t>(std::max(g.width, g.height));
    // The left and right sides have room for one point per row, the top and bottom for one per
    // column.
    c.sides[LIB_DESKEW_LEFT].points = carver.take<lib_deskew_point>(g.height);
    c.sides[LIB_DESKEW_RIGHT].points = carver.take<lib_deskew_point>(g.height);
    c.sides[LIB_DESKEW_TOP].points = carver.take<lib_deskew_point>(g.width);
    c.sides[LIB_DESKEW_BOTTOM].points = carver.take<lib_deskew_point>(g.width);
    return carver.used();
}

lib_deskew_margins limited_margins(const lib_deskew_params& p, const lib_deskew_geometry& g)
{
    // Margins count working pixels, in the order left, right, top, bottom. The page-edge
    // configuration ignores the caller's values. Each margin is limited on its own, so opposite
    // ones may still overlap.
    lib_deskew_margins m =
        p.configuration == lib_deskew_configuration::page_edge
            ? kPageEdgeMargins
            : lib_deskew_margins{p.u32_margin_left, p.u32_margin_right, p.u32_margin_top, p.u32_margin_bottom};
    m.left = std::min(m.left, g.width);
    m.right = std::min(m.right, g.width);
    m.top = std::min(m.top, g.height);
    m.bottom = std::min(m.bottom, g.height);
    return m;
}

void set_error(lib_deskew_status* status, int32_t error)
{
    if (status != nullptr)
        status->i32_error = error;
}

} // namespace

bool lib_deskew_outline_only(const lib_deskew_params& params)
{
    // Judged by the input size, not the working size; a side of exactly 5000 already counts.
    return params.u32_line_fit_only != 0 || params.u32_top_band != 0 || params.u32_width >= kLineFitOnlySide ||
           params.u32_height >= kLineFitOnlySide;
}

size_t lib_deskew_skew_detect_mem_req(const lib_deskew_params* ps_params, lib_deskew_status* status)
{
    set_error(status, LIB_DESKEW_OK);
    // The stride is not looked at here, so the initialisation can still reject parameters that
    // were given a size.
    if (ps_params == nullptr || !parameters_valid(*ps_params)) {
        set_error(status, LIB_DESKEW_PARAMETER_ERROR);
        return 0;
    }
    return lay_out_arena(working_geometry(*ps_params), nullptr, nullptr);
}

void lib_deskew_skew_detect_init(const lib_deskew_params* ps_params, void* arena, size_t arena_size,
                                 lib_deskew_page_edge_work* page_edge, lib_deskew_status* status)
{
    set_error(status, LIB_DESKEW_OK);
    if (ps_params == nullptr || !parameters_valid(*ps_params) || ps_params->u32_stride < ps_params->u32_width) {
        set_error(status, LIB_DESKEW_PARAMETER_ERROR);
        return;
    }
    const lib_deskew_geometry geometry = working_geometry(*ps_params);
    // The size is checked before anything is written, so a failed call leaves the arena untouched.
    if (arena == nullptr || arena_size < lay_out_arena(geometry, nullptr, nullptr)) {
        set_error(status, LIB_DESKEW_ARENA_TOO_SMALL);
        return;
    }
    auto* base = static_cast<std::byte*>(arena);
    // The context is placed at the arena's own address, which must therefore be aligned for
    // lib_deskew_context. It has to exist before the layout stores its pointers in it.
    auto* ctx = new (arena) lib_deskew_context{};
    lay_out_arena(geometry, base, ctx);
    ctx->options = *ps_params;
    ctx->geometry = geometry;
    ctx->margins = limited_margins(*ps_params, geometry);
    ctx->top_band = ps_params->u32_top_band != 0;
    ctx->line_fit_only = lib_deskew_outline_only(*ps_params);
    // Only the pointer is kept, so the work area must outlive its use by the detection.
    ctx->page_edge = page_edge;
}

void lib_deskew_skew_detect(void* arena, const lib_deskew_image_block* input, const lib_deskew_image_block* band,
                            lib_deskew_status* status)
{
    set_error(status, LIB_DESKEW_OK);
    if (arena == nullptr || input == nullptr || input->pu8_data == nullptr) {
        set_error(status, LIB_DESKEW_PARAMETER_ERROR);
        return;
    }
    // The arena must have been initialised successfully; its content is not checked.
    auto& ctx = *static_cast<lib_deskew_context*>(arena);
    // Cleared before the size test, so a page too small to measure reads as straight with status
    // OK, not as the angle of an earlier run.
    ctx.angle = 0;
    if (ctx.geometry.width < kSmallestWorkingSide || ctx.geometry.height < kSmallestWorkingSide)
        return;
    lib_deskew_preprocess(ctx, *input, band);
    lib_deskew_estimate_angle(ctx, *input);
}

int32_t lib_deskew_get_skew_angle(const void* arena)
{
    // A null arena reads as 0, the same value as a straight page.
    return arena == nullptr ? 0 : static_cast<const lib_deskew_context*>(arena)->angle;
}
