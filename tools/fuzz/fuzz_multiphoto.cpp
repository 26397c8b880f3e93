// The multi-photo export on descriptors made from the fuzzer's bytes: sizes up to 256 pixels a side,
// pixel sizes 0..4, rows shorter or longer than their pixels. The pixels are the input's bytes drawn
// as blocks, so that short input still lays shapes of many sizes on the page. Only input whose rows
// lie inside the pixels handed over is built; the rest is checked by the export itself.
#include <OrvanScanUI/ImageAnalysis.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr uint32_t kLargestSide = 256;
constexpr size_t kBlockValues = 64;
// Each row of blocks starts this many values further on than the one above it, so that rows differ.
constexpr size_t kRowOfBlocksStep = 7;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_input in(data, size);
    image_descriptor image = in.layout(kLargestSide, 4);
    const uint32_t row = image.width * image.bytes_per_pixel;
    const uint32_t block = 1 + in.byte() % 32; // pixels a block side

    const size_t bytes = image.height == 0 ? 0 : static_cast<size_t>(image.bytes_per_line) * (image.height - 1) + row;
    const std::vector<uint8_t> values = in.pixels(kBlockValues);
    // A block's width in bytes: its side for each byte of a pixel and one side more, which keeps a pixel
    // size of 0 from dividing by zero.
    const size_t blockBytes = static_cast<size_t>(block) * (image.bytes_per_pixel + 1);
    std::vector<uint8_t> pixels(bytes);
    for (size_t i = 0; i < bytes; ++i) {
        const size_t y = i / (image.bytes_per_line == 0 ? 1 : image.bytes_per_line);
        const size_t x = i % (image.bytes_per_line == 0 ? 1 : image.bytes_per_line);
        pixels[i] = values[(y / block * kRowOfBlocksStep + x / blockBytes) % kBlockValues];
    }
    image.pixels = in.byte() == 0xFF || pixels.empty() ? nullptr : pixels.data();

    auto result = std::make_unique<multiphoto_result>();
    MultiPhotoDetect(&image, result.get());
    if (result->count > MULTIPHOTO_MAX_REGIONS)
        std::abort();
    for (uint32_t k = 0; k < result->count; ++k)
        if (result->regions[k].point_count > MULTIPHOTO_MAX_POINTS)
            std::abort();
    return 0;
}
