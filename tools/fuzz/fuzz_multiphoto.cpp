// Fuzzes the multi-photo export: the input's first bytes choose the image's size and layout, the rest
// are its pixels, stretched over the image so that shapes of many sizes appear.
#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr size_t kHeader = 4;
constexpr uint32_t kLargestSide = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size <= kHeader)
        return 0;
    const uint32_t width = 1 + data[0] % kLargestSide;
    const uint32_t height = 1 + data[1] % kLargestSide;
    const uint32_t bytes_per_pixel = data[2] % 4; // 0 and 2 are refused, 1 and 3 taken
    const uint32_t bytes_per_line = width * bytes_per_pixel + data[3] % 4;
    const uint8_t* seed = data + kHeader;
    const size_t seed_bytes = size - kHeader;

    // Each seed byte fills a block of the image, so that a short input still draws regions.
    std::vector<uint8_t> pixels(static_cast<size_t>(height) * bytes_per_line);
    const size_t block = pixels.size() / seed_bytes + 1;
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = seed[(i / block) % seed_bytes];

    const image_descriptor image{width,          height, bytes_per_pixel,
                                 bytes_per_line, 0,      pixels.empty() ? nullptr : pixels.data()};
    auto result = std::make_unique<multiphoto_result>();
    MultiPhotoDetect(&image, result.get());
    if (result->count > MULTIPHOTO_MAX_REGIONS)
        std::abort();
    for (uint32_t k = 0; k < result->count; ++k)
        if (result->regions[k].point_count > MULTIPHOTO_MAX_POINTS)
            std::abort();
    return 0;
}
