// The script and orientation JPEG export on files made from the fuzzer's bytes: the first byte
// chooses the resolution, the rest is the file.
#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fuzz-orient-" + std::to_string(getpid()) + ".jpg");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    static const uint32_t resolutions[] = {75, 150, 200, 300, 450, 600};
    const orient_params params{1, 0, resolutions[data[0] % 6]};
    orient_result result{};
    ScriptOrientationDetectionJpeg(path.wstring().c_str(), &params, &result);
    return 0;
}
