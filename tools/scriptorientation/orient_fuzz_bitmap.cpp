// Fuzzes the bitmap export: the first bytes choose the record's fields, the rest are pixels.
#include <OrvanScanUI/ImageAnalysis.h>

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 12)
        return 0;
    const uint32_t width = 1 + (data[0] | (data[1] << 8)) % 1500;
    const uint32_t height = 1 + (data[2] | (data[3] << 8)) % 1500;
    const uint32_t bytes_per_pixel = data[4] % 4;
    const uint32_t padding = data[5] % 8;
    const uint32_t dpi = (data[6] | (data[7] << 8)) % 700;
    const orient_params params{data[8] % 4u, data[9] % 9u, dpi};
    // Rows one byte short of their pixels now and then, which the export must refuse.
    uint32_t line = width * bytes_per_pixel + padding;
    if (data[10] % 2 && line > 0)
        --line;
    std::vector<uint8_t> pixels(static_cast<size_t>(line) * height + 1);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = data[11 + i % (size - 11)] ^ static_cast<uint8_t>(i / (size - 11));
    const image_descriptor image{width, height, bytes_per_pixel, line, 0, pixels.data()};
    orient_result result{};
    ScriptOrientationDetectionBitmap(&image, &params, &result);
    return 0;
}
