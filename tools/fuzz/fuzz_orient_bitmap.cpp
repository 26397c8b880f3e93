// The script and orientation bitmap export on descriptors and parameters made from the fuzzer's
// bytes: sizes up to 1,500 pixels a side, pixel sizes 0..3, rows shorter or longer than their
// pixels, any mode, hint and resolution. Only input whose rows lie inside the pixels handed over is
// built; the rest is checked by the export itself.
#include <OrvanScanUI/ImageAnalysis.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint32_t kLargestSide = 1500;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_input in(data, size);
    orient_params params{};
    params.mode = in.byte() % 4;
    params.script_hint = in.byte() % 9;
    params.dpi = in.word() % 700;
    std::vector<uint8_t> pixels;
    const image_descriptor image = in.image(kLargestSide, pixels, 3);
    orient_result result{};
    ScriptOrientationDetectionBitmap(&image, &params, &result);
    return 0;
}
