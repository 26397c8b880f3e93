// The line-fit estimate: the skew seen in the outline of the page's content from each of its four
// sides, and how well the sides agree.
#pragma once

#include "Deskew/lib_deskew_context.h"

enum class lib_deskew_quality
{
    zero,   // the estimate is within 0.14 degree of straight
    none,   // no two sides agree at all
    near,   // two sides agree within 1.00 degree
    broad,  // no clear agreement, but the sides' estimates are close
    agreed, // two sides agree within 0.40 degree, or the sides are confident
};

// The quality on the scale of a configuration: 0, 23, 61, 91, 100 or 0, 2500, 6666, 10000, 11000.
int32_t lib_deskew_quality_value(lib_deskew_quality quality, lib_deskew_configuration configuration);

struct lib_deskew_side_estimate
{
    bool has_estimate = false;
    int32_t angle = 0;      // hundredths of a degree, when has_estimate
    int32_t confidence = 0; // 50..100 where the side's histogram has a clear peak; 0 when it has none
};

struct lib_deskew_line_fit
{
    int32_t angle = 0; // hundredths of a degree
    lib_deskew_quality quality = lib_deskew_quality::zero;
    bool single_side = false; // no agreement, and the angle is the one side that has an estimate
    int32_t range_low = 0;    // the sides' smallest and largest estimates, for the fine search
    int32_t range_high = 0;
    lib_deskew_side_estimate sides[LIB_DESKEW_SIDES];
};

lib_deskew_line_fit lib_deskew_estimate_line_fit(const lib_deskew_context& ctx);
