// The two automatic-tone exports: the histogram is counted here or handed in, then the engine
// computes the curve.
#include <OrvanScanUI/ImageAnalysis.h>

#include "exports/export_checks.h"
#include "exports/thread_priority.h"
#include "tone/autotone.h"

#include <cstring>

namespace {

// Both exports end here, so a counted histogram and a supplied one with the same bins give the
// same curve. The echo field is copied byte for byte, with its length taken from the destination.
void write_result(const autotone_params& params, const tone_histogram& bins, autotone_result& result)
{
    autotone_levels_curve(result.curve, autotone_fields(params), bins);
    std::memcpy(result.echo, params.echo, sizeof result.echo);
}

} // namespace

extern "C" int ORVANSCANUI_CALL AutoToneAnalysisBitmap(const autotone_params* params, const image_descriptor* image,
                                                       uint32_t, uint32_t, autotone_result* result)
{
    // Every refusal happens before the priority changes or anything is written, so a return of 0
    // leaves the result as it was.
    if (params == nullptr || result == nullptr || !image_is_readable(image, pixel_sizes::any, empty_images::accepted))
        return 0;
    // Held until the return, so counting and curve both run at the lowered priority.
    const below_normal_priority priority;
    tone_histogram bins;
    autotone_histogram(bins, *image);
    write_result(*params, bins, *result);
    return 1;
}

extern "C" int ORVANSCANUI_CALL AutoToneAnalysisHistogram(const autotone_params* params, const uint32_t histogram[256],
                                                          uint32_t, uint32_t, autotone_result* result)
{
    // The array parameter is really a pointer, so its length cannot be tested; the caller must
    // supply kToneLevels entries.
    if (params == nullptr || histogram == nullptr || result == nullptr)
        return 0;
    tone_histogram bins;
    for (int level = 0; level < kToneLevels; ++level)
        bins[level] = histogram[level];
    write_result(*params, bins, *result);
    return 1;
}
