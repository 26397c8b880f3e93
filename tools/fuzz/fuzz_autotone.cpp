// Fuzzes both automatic-tone exports: the input's first bytes choose the parameters and the image's
// layout (any pixel size, rows possibly longer than their pixels), the rest are the pixels.
#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kHeader = sizeof(autotone_params) + 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeader)
        return 0;
    autotone_params params;
    std::memcpy(&params, data, sizeof params);
    const uint32_t width = data[sizeof params] % 64;
    const uint32_t bytes_per_pixel = data[sizeof params + 1] % 5;
    const uint32_t padding = data[sizeof params + 2] % 8;
    const uint32_t bytes_per_line = width * bytes_per_pixel + padding;
    const uint8_t* pixels = data + kHeader;
    const size_t pixel_bytes = size - kHeader;
    const uint32_t height = bytes_per_line == 0 ? 0 : static_cast<uint32_t>(pixel_bytes / bytes_per_line);

    // Exactly the caller's bytes, so that a read past them is seen.
    std::vector<uint8_t> image_bytes(pixels, pixels + static_cast<size_t>(height) * bytes_per_line);
    const image_descriptor image{width,          height, bytes_per_pixel,
                                 bytes_per_line, 0,      image_bytes.empty() ? nullptr : image_bytes.data()};
    autotone_result result;
    AutoToneAnalysisBitmap(&params, &image, 0, 0, &result);

    uint32_t histogram[256] = {};
    std::memcpy(histogram, pixels, pixel_bytes < sizeof histogram ? pixel_bytes : sizeof histogram);
    AutoToneAnalysisHistogram(&params, histogram, 0, 0, &result);
    return 0;
}
