// Both skew exports on descriptors and settings made from the fuzzer's bytes: sizes up to 640 pixels
// a side, pixel sizes 0..4, rows shorter or longer than their pixels, any settings. Only input whose
// rows lie inside the pixels handed over is built; the rest is checked by the exports themselves.
#include <OrvanScanUI/ImageAnalysis.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint32_t kLargestSide = 640;

void fuzz_deskew(fuzz_input& in)
{
    image_descriptor image = fuzz_layout(in, kLargestSide, 4);
    const uint32_t row = image.width * image.bytes_per_pixel;
    const size_t bytes = static_cast<size_t>(image.bytes_per_line) * image.height + row;
    const std::vector<uint8_t> pixels = in.pixels(bytes);
    image.pixels = in.byte() == 0xFF ? nullptr : pixels.data();
    deskew(&image);
}

void fuzz_skewdetectbuffer(fuzz_input& in)
{
    skew_settings settings{};
    settings.top_band_only = in.byte() % 3;
    settings.resolution = in.word();
    settings.line_fit_only = in.byte() % 3;
    settings.full_resolution = in.byte() % 3;
    settings.margin_left = in.word();
    settings.margin_right = in.word();
    settings.margin_top = in.word();
    settings.margin_bottom = in.word();
    skew_buffer_image image{};
    image.width = 140 + in.word() % (kLargestSide - 139);
    image.height = 140 + in.word() % (kLargestSide - 139);
    image.channels = in.byte() % 5;
    const std::vector<uint8_t> pixels = in.pixels(static_cast<size_t>(image.width) * image.height * image.channels);
    image.pixels = pixels.data();
    skewdetectbuffer(&settings, &image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_input in(data, size);
    if (in.byte() % 2 == 0)
        fuzz_deskew(in);
    else
        fuzz_skewdetectbuffer(in);
    return 0;
}
