// getPageType on descriptors made from the fuzzer's bytes (sides up to 320 pixels, pixel sizes
// 0..4, rows shorter or longer than their pixels, sometimes no pixels). The answer must be -1, 1
// or 2, and -1 for every descriptor the export must refuse.
#include <OrvanScanUI/ImageAnalysis.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr uint32_t kLargestSide = 320;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_input in(data, size);
    std::vector<uint8_t> pixels;
    const image_descriptor image = in.image(kLargestSide, pixels);

    const int type = getPageType(&image);
    const bool refused = image.pixels == nullptr || image.width == 0 || image.height == 0 ||
                         (image.bytes_per_pixel != 1 && image.bytes_per_pixel != 3) ||
                         image.bytes_per_line < image.width * image.bytes_per_pixel;
    if (type != -1 && type != 1 && type != 2)
        std::abort();
    if (refused && type != -1)
        std::abort();
    return 0;
}
