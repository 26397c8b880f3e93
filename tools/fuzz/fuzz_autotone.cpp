// Both automatic-tone exports on descriptors, parameters and histograms made from the fuzzer's bytes:
// sizes up to 200 pixels a side, pixel sizes 0..4, rows shorter or longer than their pixels, any
// percentages and bounds. Only input whose rows lie inside the pixels handed over is built.
#include <OrvanScanUI/ImageAnalysis.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kLargestSide = 200;

double percentage(fuzz_input& in)
{
    // Mostly ordinary shares, now and then any double at all (NaN and infinities included).
    const uint32_t kind = in.byte() % 4;
    if (kind != 0)
        return static_cast<double>(in.word() % 12001) / 100.0 - 10.0;
    uint64_t bits = uint64_t{in.dword()} | uint64_t{in.dword()} << 32;
    double any;
    std::memcpy(&any, &bits, sizeof any);
    return any;
}

autotone_params params_from(fuzz_input& in)
{
    autotone_params params{};
    params.echo[0] = in.dword();
    params.low_percent = percentage(in);
    params.high_percent = percentage(in);
    params.white_max = static_cast<uint8_t>(in.byte());
    params.white_min = static_cast<uint8_t>(in.byte());
    params.black_max = static_cast<uint8_t>(in.byte());
    params.black_min = static_cast<uint8_t>(in.byte());
    return params;
}

void fuzz_bitmap(fuzz_input& in)
{
    const autotone_params params = params_from(in);
    image_descriptor image{};
    image.width = in.byte() % (kLargestSide + 1);
    image.height = in.byte() % (kLargestSide + 1);
    image.bytes_per_pixel = in.byte() % 5;
    const uint32_t row = image.width * image.bytes_per_pixel;
    const uint32_t padding = in.byte() % 9;
    const bool short_rows = (in.byte() & 7) == 0;
    image.bytes_per_line = short_rows && row > 0 ? row - 1 : row + padding;
    const size_t bytes = image.height == 0 ? 0 : static_cast<size_t>(image.bytes_per_line) * (image.height - 1) + row;
    const std::vector<uint8_t> pixels = in.pixels(bytes);
    image.pixels = in.byte() == 0xFF || pixels.empty() ? nullptr : pixels.data();
    autotone_result result;
    AutoToneAnalysisBitmap(&params, &image, 0, 0, &result);
}

void fuzz_histogram(fuzz_input& in)
{
    const autotone_params params = params_from(in);
    uint32_t histogram[256];
    for (uint32_t& bin : histogram)
        bin = in.byte() == 0xFF ? 0xFFFFFFFFu : in.byte();
    autotone_result result;
    AutoToneAnalysisHistogram(&params, histogram, 0, 0, &result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_input in(data, size);
    if (in.byte() % 2 == 0)
        fuzz_bitmap(in);
    else
        fuzz_histogram(in);
    return 0;
}
