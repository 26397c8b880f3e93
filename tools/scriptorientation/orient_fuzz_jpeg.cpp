// Fuzzes the JPEG export: the input is the file, its first byte chooses the resolution.
#include <OrvanScanUI/ImageAnalysis.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Built once per process and overwritten by each input; the process id keeps fuzzers running
    // side by side off each other's file.
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orient-fuzz-" + std::to_string(getpid()) + ".jpg");
    // The temporary stream closes at the end of this statement, so the file is flushed before the
    // export opens it. A one-byte input gives an empty file.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    static const uint32_t resolutions[] = {75, 150, 200, 300, 450, 600};
    const orient_params params{1, 0, resolutions[data[0] % 6]};
    orient_result result{};
    const std::wstring wide = path.wstring();
    ScriptOrientationDetectionJpeg(wide.c_str(), &params, &result);
    return 0;
}
