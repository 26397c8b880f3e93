// Stage 5 of the skew engine: the line-fit estimate, the projection search, and the decision of
// each configuration between them (and, in the page-edge configuration, the page-edge estimate).
#pragma once

#include "Deskew/lib_deskew_context.h"
#include "Deskew/lib_deskew_line_fit.h"
#include "Deskew/lib_deskew_page_edge.h"
#include "Deskew/lib_deskew_projection_search.h"

#include <functional>

// The search runs only when a decision asks for it.
using lib_deskew_search = std::function<lib_deskew_search_result()>;

int32_t lib_deskew_decide_plain(const lib_deskew_line_fit& fit, const lib_deskew_search& search);
int32_t lib_deskew_decide_page_edge(const lib_deskew_line_fit& fit, const lib_deskew_page_edge_reading& page_edge,
                                    const lib_deskew_search& search);

// Angles a little beyond the range are brought to its ends.
int32_t lib_deskew_clamp_page_edge_angle(int32_t angle);

// Leaves the angle in ctx.angle.
void lib_deskew_estimate_angle(lib_deskew_context& ctx, const lib_deskew_image_block& input);
