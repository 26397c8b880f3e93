/*
 * Loads each given image file and prints what the library's analysis functions report about it. A
 * file's pixels are read once and described twice, as a grey image and as a three-byte colour
 * image, and these descriptors go to the functions that the caller's table provides. A null entry
 * in that table gives a line saying so, and the remaining analyses still run.
 */
#include "samplehost/Analyze.h"

#include "samplehost/Console.h"
#include "samplehost/imaging/Bitmaps.h"
#include "samplehost/imaging/Processing.h"

#include <cwchar>
#include <memory>

namespace SampleHost {

namespace {

// Pages without a resolution of their own are taken as scanned at this one.
constexpr int kAssumedResolution = 300;

// The values pass as double, so a format may hold only floating-point conversions: %.0f prints a
// whole number, while %d would be undefined behaviour. The finished text has to fit into 160
// characters with its terminating null.
std::wstring Format(const wchar_t* format, double a, double b = 0.0, double c = 0.0)
{
    wchar_t text[160];
    std::swprintf(text, 160, format, a, b, c);
    return text;
}

const wchar_t* ScriptName(std::uint32_t script)
{
    static const wchar_t* const names[] = {L"unknown",    L"Chinese", L"Korean",  L"Japanese", L"Roman",
                                           L"Devanagari", L"Greek",   L"Russian", L"numerals"};
    // Both 0 and numbers past the table give "unknown": 4 is Roman, 8 is numerals, 9 is out of
    // range.
    return script < std::size(names) ? names[script] : L"unknown";
}

void Missing(const wchar_t* name)
{
    PrintLine(std::wstring(L"  ") + name + L": not exported by OrvanScanUI.dll");
}

bool IsJpegFile(const std::wstring& path)
{
    const std::wstring extension = LowerExtension(path);
    return extension == L".jpg" || extension == L".jpeg";
}

std::wstring Orientation(const orient_result& result)
{
    return Format(L"content turned %.0f degrees, ", result.rotation_deg) + L"script " + ScriptName(result.script_id) +
           Format(L" (confidence %.1f and %.1f)", result.orient_conf, result.script_conf);
}

void AnalyzeOne(const std::wstring& file, Gdiplus::Bitmap& bitmap, const AnalysisExports& analysis)
{
    const PixelBuffer pixels = ReadPixels(bitmap);
    const int resolution = ResolutionOf(bitmap, kAssumedResolution);
    const std::vector<std::uint8_t> grey = GreyBytes(pixels);
    const image_descriptor greyImage = GreyDescriptor(grey, pixels.width, pixels.height);
    // The descriptor only points into pixels, which must outlive the calls below. It passes the
    // stride because a row can be longer than three bytes times the width.
    image_descriptor colourImage{};
    colourImage.width = static_cast<std::uint32_t>(pixels.width);
    colourImage.height = static_cast<std::uint32_t>(pixels.height);
    colourImage.bytes_per_pixel = 3;
    colourImage.bytes_per_line = static_cast<std::uint32_t>(pixels.stride);
    colourImage.pixels = pixels.bytes.data();

    PrintLine(file);
    PrintLine(Format(L"  size: %.0f x %.0f pixels at %.0f ppi", pixels.width, pixels.height, resolution));

    if (analysis.deskew)
        PrintLine(Format(L"  deskew: skew %.2f degrees", analysis.deskew(&greyImage)));
    else
        Missing(L"deskew");

    if (analysis.skewdetectbuffer) {
        skew_settings settings{};
        settings.resolution = static_cast<std::uint32_t>(resolution);
        skew_buffer_image image{};
        image.pixels = grey.data();
        image.width = greyImage.width;
        image.height = greyImage.height;
        image.channels = 1;
        // The result counts hundredths of a degree: 150 prints as 1.50.
        PrintLine(
            Format(L"  skewdetectbuffer: skew %.2f degrees", analysis.skewdetectbuffer(&settings, &image) / 100.0));
    } else {
        Missing(L"skewdetectbuffer");
    }

    orient_params params{};
    // A 1200 ppi page goes in as 600 here, while the skew settings above get the full 1200.
    params.dpi = static_cast<std::uint32_t>(std::min(resolution, 600));
    if (analysis.scriptOrientationDetectionBitmap) {
        orient_result result{};
        if (analysis.scriptOrientationDetectionBitmap(&greyImage, &params, &result))
            PrintLine(L"  ScriptOrientationDetectionBitmap: " + Orientation(result));
        else
            PrintLine(L"  ScriptOrientationDetectionBitmap: the detector found no memory");
    } else {
        Missing(L"ScriptOrientationDetectionBitmap");
    }
    // This variant gets the file's path, not the pixels. For other file types nothing is printed,
    // not even that the function is absent.
    if (IsJpegFile(file)) {
        if (analysis.scriptOrientationDetectionJpeg) {
            orient_result result{};
            if (analysis.scriptOrientationDetectionJpeg(file.c_str(), &params, &result))
                PrintLine(L"  ScriptOrientationDetectionJpeg: " + Orientation(result));
            else
                PrintLine(L"  ScriptOrientationDetectionJpeg: the file could not be decoded");
        } else {
            Missing(L"ScriptOrientationDetectionJpeg");
        }
    }

    if (analysis.autoToneAnalysisBitmap) {
        const autotone_params toneParams = ExposureAnalysisParams();
        autotone_result tone{};
        if (analysis.autoToneAnalysisBitmap(&toneParams, &greyImage, 0, 0, &tone) == 1) {
            // Black is the end of the run of zeros at the curve's start, white the beginning of
            // the run of 255 at its end. Zeros up to entry 12 and 255 from entry 240 on give 12
            // and 240. The limits keep the indexes within 0 to 255 on a flat curve.
            int black = 0, white = 255;
            while (black < 255 && tone.curve[black + 1] == 0)
                ++black;
            while (white > 0 && tone.curve[white - 1] == 255)
                --white;
            PrintLine(Format(L"  AutoToneAnalysisBitmap: black point %.0f, white point %.0f", black, white));
        } else {
            PrintLine(L"  AutoToneAnalysisBitmap: the image was refused");
        }
    } else {
        Missing(L"AutoToneAnalysisBitmap");
    }

    if (analysis.multiPhotoDetect) {
        // make_unique zeroes the result, so a call that fills in nothing reads as 0 photos.
        auto photos = std::make_unique<multiphoto_result>();
        analysis.multiPhotoDetect(&colourImage, photos.get());
        PrintLine(Format(L"  MultiPhotoDetect: %.0f photo(s)", photos->count));
        // The count is printed as reported, but reading the regions stops at
        // MULTIPHOTO_MAX_REGIONS.
        for (std::uint32_t i = 0; i < photos->count && i < MULTIPHOTO_MAX_REGIONS; ++i) {
            const multiphoto_region& region = photos->regions[i];
            PrintLine(Format(L"    at %.0f, %.0f", region.x, region.y) +
                      Format(L", %.0f x %.0f pixels, ", region.width, region.height) +
                      Format(L"turned %.1f degrees", region.angle));
        }
    } else {
        Missing(L"MultiPhotoDetect");
    }

    if (analysis.getPageType)
        PrintLine(Format(L"  getPageType: %.0f", analysis.getPageType(&colourImage)));
    else
        Missing(L"getPageType");
}

} // namespace

// Returns 1 if at least one file could not be loaded, otherwise 0, also for an empty list. Absent
// functions and failed analyses do not change it.
int AnalyzeImages(const std::vector<std::wstring>& files, const AnalysisExports& analysis)
{
    int status = 0;
    for (const std::wstring& file : files) {
        BitmapPtr bitmap = LoadImageFile(file);
        if (!bitmap) {
            PrintError(L"not a readable image: " + file);
            status = 1;
            continue;
        }
        AnalyzeOne(file, *bitmap, analysis);
    }
    return status;
}

} // namespace SampleHost
