// Times the analysis exports of the built DLL, as a host calls them, against libjpeg-turbo decoding
// the same grey 300-dpi Letter page at quality 85 (D), and measures what each call allocates.
//   analysis_bench list                      the exports with their targets
//   analysis_bench decode                    D in milliseconds
//   analysis_bench measure DLL NAME SIZE     one export on the page (SIZE full) or on a page of a
//                                            quarter of its pixels (SIZE quarter): its median time in
//                                            milliseconds and the peak of memory it made resident
// Each measurement runs in a process of its own, so that one call's heap does not hide another's.
#include <windows.h>

#include <psapi.h>

#include <OrvanScanUI/ImageAnalysis.h>

#include "page_pictures.h"
#include "test_image.h"
#include "text_page.h"

#include <jpeg_file.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using analysis_test::test_image;

constexpr int kRuns = 7;
constexpr int kQuality = 85;
constexpr uint32_t kPageDpi = 300;
constexpr uint32_t kPageTypeDpi = 75;

enum class page_kind
{
    grey,
    colour,
    grey_75_dpi,
    specks, // a grey 300-dpi Letter page of 100,000 specks of 1 and 2 pixels a side, and nothing else
};

constexpr uint32_t kSpecks = 100000;
constexpr int32_t kLargestSpeck = 2;
constexpr uint8_t kPaper = 235;

test_image bench_page(page_kind kind, bool quarter)
{
    if (kind == page_kind::specks) {
        const uint32_t divisor = quarter ? 2 : 1;
        test_image page = test_image::filled(2550 / divisor, 3300 / divisor, 1, kPaper);
        analysis_test::draw_specks(page, kSpecks / (divisor * divisor), kLargestSpeck, 1);
        return page;
    }
    analysis_test::text_page_options options;
    options.dpi = kind == page_kind::grey_75_dpi ? kPageTypeDpi : kPageDpi;
    options.angle_degrees = 3.0;
    if (quarter) {
        options.width_inches /= 2;
        options.height_inches /= 2;
        options.margin_inches /= 2;
    }
    const test_image page = analysis_test::draw_text_page(options);
    return kind == page_kind::colour ? analysis_test::repack(page, 3, 0) : page;
}

// One export: how to call it on a page, and what it must reach there. A name may add "/what" to the
// export's name for a second page.
struct bench_export
{
    const char* name;
    page_kind page;
    const char* time_target;   // in D
    const char* memory_target; // in MB
    std::function<void(FARPROC, const test_image&)> call;
    // Run once before anything is measured: what an export builds once a process (the script and
    // orientation models) is not the call's memory.
    std::function<void(FARPROC, const test_image&)> prepare = {};
};

template <typename F>
F as(FARPROC proc)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
}

void call_get_page_type(FARPROC f, const test_image& page)
{
    const image_descriptor image = page.descriptor();
    as<int(ORVANSCANUI_CALL*)(const image_descriptor*)>(f)(&image);
}

std::vector<unsigned char> encode_jpeg(const test_image& page);

// The page as a JPEG file in the temporary folder, written on first use.
const std::wstring& page_jpeg_path(const test_image& page)
{
    static const std::wstring path = [&] {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        std::wstring file = std::wstring(folder) + L"analysis-bench-page.jpg";
        const std::vector<unsigned char> jpeg = encode_jpeg(page);
        FILE* out = _wfopen(file.c_str(), L"wb");
        if (out != nullptr) {
            std::fwrite(jpeg.data(), 1, jpeg.size(), out);
            std::fclose(out);
        }
        return file;
    }();
    return path;
}

using orient_bitmap_call = int(ORVANSCANUI_CALL*)(const image_descriptor*, const orient_params*, orient_result*);
using orient_jpeg_call = int(ORVANSCANUI_CALL*)(const wchar_t*, const orient_params*, orient_result*);

void orient_bitmap(FARPROC f, const test_image& page)
{
    const image_descriptor image = page.descriptor();
    const orient_params params{1, 0, kPageDpi};
    orient_result result{};
    as<orient_bitmap_call>(f)(&image, &params, &result);
}

void orient_jpeg(FARPROC f, const test_image& page)
{
    const orient_params params{1, 0, kPageDpi};
    orient_result result{};
    as<orient_jpeg_call>(f)(page_jpeg_path(page).c_str(), &params, &result);
}

const std::vector<bench_export>& bench_exports()
{
    static const std::vector<bench_export> exports = {
        {"skewdetectbuffer", page_kind::grey, "2", "16",
         [](FARPROC f, const test_image& page) {
             skew_settings settings{};
             settings.resolution = kPageDpi;
             const skew_buffer_image buffer = page.buffer();
             as<int(ORVANSCANUI_CALL*)(const skew_settings*, const skew_buffer_image*)>(f)(&settings, &buffer);
         }},
        {"deskew", page_kind::grey, "12", "150",
         [](FARPROC f, const test_image& page) {
             const image_descriptor image = page.descriptor();
             as<double(ORVANSCANUI_CALL*)(const image_descriptor*)>(f)(&image);
         }},
        {"AutoToneAnalysisBitmap", page_kind::grey, "0.6", "-",
         [](FARPROC f, const test_image& page) {
             autotone_params params{};
             params.low_percent = 0.5;
             params.high_percent = 99.5;
             params.white_max = 255, params.white_min = 200, params.black_max = 60, params.black_min = 0;
             autotone_result result{};
             const image_descriptor image = page.descriptor();
             as<int(ORVANSCANUI_CALL*)(const autotone_params*, const image_descriptor*, uint32_t, uint32_t,
                                       autotone_result*)>(f)(&params, &image, 0, 0, &result);
         }},
        {"MultiPhotoDetect", page_kind::colour, "25", "110",
         [](FARPROC f, const test_image& page) {
             static auto result = std::make_unique<multiphoto_result>();
             const image_descriptor image = page.descriptor();
             as<int(ORVANSCANUI_CALL*)(const image_descriptor*, multiphoto_result*)>(f)(&image, result.get());
         }},
        {"getPageType", page_kind::grey_75_dpi, "2", "-", call_get_page_type},
        // Must stay under 2 s.
        {"getPageType/specks", page_kind::specks, "-", "-", call_get_page_type},
        {"ScriptOrientationDetectionBitmap", page_kind::grey, "5", "45", orient_bitmap, orient_bitmap},
        {"ScriptOrientationDetectionJpeg", page_kind::grey, "3", "-", orient_jpeg, orient_jpeg},
    };
    return exports;
}

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<unsigned char> encode_jpeg(const test_image& page)
{
    return jpeg_file::encode({page.pixels.data(), page.width, page.height, 1, page.bytes_per_line}, {kQuality});
}

double decode_milliseconds(const std::vector<unsigned char>& jpeg)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const jpeg_file::decoded page = jpeg_file::decode(jpeg);
        times.push_back(milliseconds_since(start));
    }
    return median(times);
}

SIZE_T resident_bytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

// The most memory the call made resident beyond what the process held before it, sampled from a
// second thread while the call runs (the peak counters of the system do not see freed blocks).
double peak_megabytes_of(const std::function<void()>& call)
{
    const SIZE_T before = resident_bytes();
    std::atomic<bool> running{true};
    SIZE_T peak = before;
    std::thread sampler([&] {
        while (running.load()) {
            peak = std::max(peak, resident_bytes());
            std::this_thread::yield();
        }
    });
    call();
    running = false;
    sampler.join();
    return static_cast<double>(peak - before) / 1048576.0;
}

int measure(const char* dll, const char* name, bool quarter)
{
    const auto found = std::find_if(bench_exports().begin(), bench_exports().end(),
                                    [&](const bench_export& e) { return std::strcmp(e.name, name) == 0; });
    if (found == bench_exports().end())
        return 2;
    std::wstring path(dll, dll + std::strlen(dll));
    HMODULE module = LoadLibraryW(path.c_str());
    const std::string symbol(name, std::strcspn(name, "/"));
    FARPROC proc = module != nullptr ? GetProcAddress(module, symbol.c_str()) : nullptr;
    if (proc == nullptr) {
        std::printf("missing\n");
        return 0;
    }
    const test_image page = bench_page(found->page, quarter);
    if (found->prepare)
        found->prepare(proc, page);
    const double peak = peak_megabytes_of([&] { found->call(proc, page); });
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        found->call(proc, page);
        times.push_back(milliseconds_since(start));
    }
    std::printf("%.2f %.1f\n", median(times), peak);
    FreeLibrary(module);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "list") {
        for (const bench_export& e : bench_exports())
            std::printf("%s %s %s\n", e.name, e.time_target, e.memory_target);
        return 0;
    }
    if (mode == "decode") {
        std::printf("%.2f\n", decode_milliseconds(encode_jpeg(bench_page(page_kind::grey, false))));
        return 0;
    }
    if (mode == "measure" && argc == 5)
        return measure(argv[2], argv[3], std::strcmp(argv[4], "quarter") == 0);
    std::fprintf(stderr, "usage: analysis_bench list | decode | measure DLL NAME full|quarter\n");
    return 2;
}
