// Times the script and orientation exports on a grey 300-dpi Letter page against libjpeg-turbo's
// decode of the same page (D), and measures the memory that one call takes beyond the image and
// the models: the growth of the process's peak resident size during the call.
//
//   orient_bench            prints the times in D and the memory in MB, and fails (exit 1) when
//                           the bitmap call takes over 5 D or 45 MB, or the JPEG call over 3 D
#include <OrvanScanUI/ImageAnalysis.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>

#include <jpeg_file.h>

namespace {

constexpr uint32_t kWidth = 2550;
constexpr uint32_t kHeight = 3300;
constexpr uint32_t kDpi = 300;

// A page of character-sized marks in lines, like a page of 10-point text.
std::vector<uint8_t> text_like_page()
{
    std::vector<uint8_t> page(static_cast<size_t>(kWidth) * kHeight, 232);
    uint32_t state = 12345;
    auto next = [&state](uint32_t range) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % range;
    };
    auto fill = [&page](uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
        for (uint32_t yy = y; yy < y + h && yy < kHeight; ++yy)
            for (uint32_t xx = x; xx < x + w && xx < kWidth; ++xx)
                page[static_cast<size_t>(yy) * kWidth + xx] = 28;
    };
    const uint32_t em = kDpi * 10 / 72;
    for (uint32_t y = 300; y + 2 * em < kHeight - 300; y += em * 3 / 2)
        for (uint32_t x = 300; x + em < kWidth - 300; x += em * 3 / 4) {
            const uint32_t tall = em / 2 + next(em / 2);
            fill(x, y + em - tall, 4, tall);
            if (next(2))
                fill(x, y + em - 4, em / 2, 4);
        }
    return page;
}

double median_seconds(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long status_kilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::string(field).size());
    return -1;
}

// The growth of the peak resident size while `work` runs, in MB.
double peak_growth_mb(const std::function<void()>& work)
{
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long before = status_kilobytes("VmRSS:");
    work();
    const long peak = status_kilobytes("VmHWM:");
    return before < 0 || peak < 0 ? -1.0 : (peak - before) / 1024.0;
}

// Measures and prints; 0 when every figure is within its limit.
int run_bench()
{
    // Large blocks come from the system and go back to it when freed, so that the peak resident
    // size shows what each call takes (glibc would otherwise keep a freed block for the next one).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
    const std::vector<uint8_t> page = text_like_page();
    const std::vector<uint8_t> file = jpeg_file::encode({page.data(), kWidth, kHeight, 1, kWidth}, {85});
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orient-bench-page.jpg";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const std::wstring wide_path = path.wstring();

    const image_descriptor image{kWidth, kHeight, 1, kWidth, 0, page.data()};
    const orient_params params{1, 0, kDpi};
    orient_result result{};
    auto bitmap_call = [&] { ScriptOrientationDetectionBitmap(&image, &params, &result); };
    auto jpeg_call = [&] { ScriptOrientationDetectionJpeg(wide_path.c_str(), &params, &result); };
    bitmap_call(); // loads the models, which are not counted

    const double d = median_seconds([&] { jpeg_file::decode(file); }, 7);
    const double bitmap = median_seconds(bitmap_call, 7);
    const double jpeg = median_seconds(jpeg_call, 7);
    const double bitmap_mb = peak_growth_mb(bitmap_call);
    const double jpeg_mb = peak_growth_mb(jpeg_call);
    std::filesystem::remove(path);

    std::printf("script and orientation, grey 300-dpi Letter page: D (decode) %.1f ms\n", d * 1000);
    std::printf("  bitmap call %.1f ms = %.2f D (limit 5), peak memory +%.1f MB (limit 45)\n", bitmap * 1000,
                bitmap / d, bitmap_mb);
    std::printf("  JPEG call   %.1f ms = %.2f D (limit 3), peak memory +%.1f MB\n", jpeg * 1000, jpeg / d, jpeg_mb);
    const bool within = bitmap <= 5 * d && jpeg <= 3 * d && bitmap_mb <= 45.0;
    std::printf("  %s\n", within ? "within the limits" : "OVER THE LIMITS");
    return within ? 0 : 1;
}

} // namespace

// A failure to write or decode the page is said, not left to end the program unexplained.
int main()
{
    try {
        return run_bench();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orient_bench: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "orient_bench: failed\n");
    }
    return 2;
}
