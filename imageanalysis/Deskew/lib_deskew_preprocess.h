// Preprocessing of the skew engine: the page reduced to its working resolution, smoothed, turned
// into a gradient and an edge image, and the first edge pixels seen from each side of the page.
#pragma once

#include "Deskew/lib_deskew_context.h"

struct lib_deskew_thresholds
{
    uint32_t edge = 0;   // T1: the edge image marks gradients above it
    uint32_t search = 0; // T2: the projection search marks gradients above it
};

// Fills ctx.reduced from the input, or from the band in the full-resolution mode.
void lib_deskew_reduce(lib_deskew_context& ctx, const lib_deskew_image_block& input);
void lib_deskew_copy_band(lib_deskew_context& ctx, const lib_deskew_image_block& band);

// ctx.smoothed from ctx.reduced.
void lib_deskew_smooth(lib_deskew_context& ctx);

// Gradient magnitudes (0..22) of `source` into `gradient`; the first five rows are 0.
void lib_deskew_compute_gradient(const lib_deskew_plane& source, const lib_deskew_plane& gradient);

// The levels at which the content's outline, seen from the top, the left and the right, is smoothest.
lib_deskew_thresholds lib_deskew_select_thresholds(lib_deskew_context& ctx, const lib_deskew_plane& gradient);

// `out` is kEdgePixel where the gradient is above `threshold`, kBackgroundPixel elsewhere.
void lib_deskew_binarise(const lib_deskew_plane& gradient, uint32_t threshold, const lib_deskew_plane& out);

// The four sides' point lists from ctx.edge.
void lib_deskew_find_edge_points(lib_deskew_context& ctx);

// Stages 1 to 4: reduction, smoothing, edge image, edge points.
void lib_deskew_preprocess(lib_deskew_context& ctx, const lib_deskew_image_block& input,
                           const lib_deskew_image_block* band);
