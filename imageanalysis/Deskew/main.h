// The two runs of the skew engine behind the skew exports: each fills the engine's blocks, sizes
// and allocates the arena, measures and releases everything. The caller has checked the image.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <cstdint>

// The skew of a 300-dpi page in degrees, with the page-edge estimate; 0.0 on an engine error.
double lib_deskew_page_angle(const image_descriptor& image);

// The skew in hundredths of a degree, with the caller's settings; 0 on an engine error, which is
// also reported on the standard output.
int32_t lib_deskew_buffer_angle(const skew_settings& settings, const skew_buffer_image& image);
