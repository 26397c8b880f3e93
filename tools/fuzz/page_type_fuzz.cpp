// Fuzzes getPageType: the first bytes choose the descriptor, the rest are the pixels. A descriptor
// the export must reject (a pixel size other than 1 or 3, a row shorter than its pixels) is passed
// as it is; any other is cut to the rows the input holds, so that every byte it names exists.
#include "OrvanScanUI/ImageAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t k_header = 4;
    if (size < k_header)
        return 0;
    const uint32_t width = 1u + data[0] % 160u;
    const uint32_t bytes_per_pixel = data[1] % 5u; // 0..4: only 1 and 3 are taken
    const uint32_t padding = data[2] % 8u;
    const bool short_row = data[3] % 16u == 0;
    const std::vector<uint8_t> pixels(data + k_header, data + size);
    image_descriptor image{};
    image.width = width;
    image.bytes_per_pixel = bytes_per_pixel;
    image.bytes_per_line = short_row ? width * bytes_per_pixel - 1 : width * bytes_per_pixel + padding;
    image.height = 0;
    if (bytes_per_pixel != 0 && !short_row) {
        const size_t row_bytes = size_t{width} * bytes_per_pixel;
        if (pixels.size() >= row_bytes)
            image.height = static_cast<uint32_t>(1 + (pixels.size() - row_bytes) / image.bytes_per_line);
    } else {
        image.height = 1 + data[0] % 7u;
    }
    image.pixels = pixels.empty() ? nullptr : pixels.data();
    const int type = getPageType(&image);
    const bool acceptable = bytes_per_pixel == 1 || bytes_per_pixel == 3;
    if (type != 1 && type != 2 && type != -1)
        std::abort();
    if ((!acceptable || short_row || image.height == 0 || !image.pixels) && type != -1)
        std::abort();
    return 0;
}
