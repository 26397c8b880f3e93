/*
 * Turns an original into a scanned page, and a scanned page into its saved form. AdjustScan scales
 * first, then orients, straightens and finally maps the tones, so the analyses see the page at the
 * scan resolution. They work on a packed grey copy handed to function pointers in AnalysisExports;
 * a null pointer yields a neutral result and the scan goes on. ApplyPageEdits turns the page and
 * then crops or straightens it. Both return null when a bitmap they need cannot be made.
 */
#include "samplehost/imaging/Processing.h"

#include <algorithm>
#include <cmath>

namespace SampleHost {

namespace {

std::uint8_t Clamp(double value)
{
    // Rounding comes before the clamp, and the clamp before the cast, which would otherwise wrap
    // 256 to 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

std::uint8_t Luminance(const std::uint8_t* bgr)
{
    // Channels lie in blue, green, red order. The weights add up to 1000 and the 500 rounds to
    // nearest, so white stays 255 and pure red gives 76745 / 1000 = 76.
    return static_cast<std::uint8_t>((bgr[2] * 299 + bgr[1] * 587 + bgr[0] * 114 + 500) / 1000);
}

// Auto Exposure: the tone map of the page's levels, from the analysis export.
std::optional<ToneMap> AutoExposureMap(const PixelBuffer& pixels, const AnalysisExports& analysis)
{
    if (!analysis.autoToneAnalysisBitmap)
        return std::nullopt;
    const std::vector<std::uint8_t> grey = GreyBytes(pixels);
    const image_descriptor image = GreyDescriptor(grey, pixels.width, pixels.height);
    const autotone_params params = ExposureAnalysisParams();
    autotone_result result{};
    // Any answer but 1 counts as failure, and AdjustScan then falls back to the manual settings.
    if (analysis.autoToneAnalysisBitmap(&params, &image, 0, 0, &result) != 1)
        return std::nullopt;
    ToneMap map;
    std::copy(std::begin(result.curve), std::end(result.curve), map.begin());
    return map;
}

// Straighten Content: the skew of the content, in degrees, from the analysis export.
double ContentSkewDegrees(const PixelBuffer& pixels, int resolution, const AnalysisExports& analysis)
{
    if (!analysis.skewdetectbuffer)
        return 0.0;
    const std::vector<std::uint8_t> grey = GreyBytes(pixels);
    skew_settings settings{};
    settings.resolution = static_cast<std::uint32_t>(resolution);
    skew_buffer_image image{};
    image.pixels = grey.data();
    image.width = static_cast<std::uint32_t>(pixels.width);
    image.height = static_cast<std::uint32_t>(pixels.height);
    image.channels = 1;
    // The export's answer is in hundredths: 150 becomes 1.5 degrees.
    return analysis.skewdetectbuffer(&settings, &image) / 100.0;
}

// Auto Orient: the quarter turns that bring the content upright, from the analysis export.
int UprightTurns(const PixelBuffer& pixels, int resolution, const AnalysisExports& analysis)
{
    if (!analysis.scriptOrientationDetectionBitmap)
        return 0;
    const std::vector<std::uint8_t> grey = GreyBytes(pixels);
    const image_descriptor image = GreyDescriptor(grey, pixels.width, pixels.height);
    orient_params params{};
    params.dpi = static_cast<std::uint32_t>(std::clamp(resolution, 1, 600));
    orient_result result{};
    if (!analysis.scriptOrientationDetectionBitmap(&image, &params, &result) || result.orient_conf <= 0.0)
        return 0;
    // The detected rotation is undone by the rest of the full turn: 90 degrees gives 4 - 1 = 3
    // turns and 270 gives 1. The outer remainder turns 4 into 0 for an upright page.
    return (4 - static_cast<int>(result.rotation_deg / 90) % 4) % 4;
}

} // namespace

// The record only borrows the grey bytes, so the vector must outlive every use of it.
image_descriptor GreyDescriptor(const std::vector<std::uint8_t>& grey, int width, int height)
{
    image_descriptor image{};
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(height);
    image.bytes_per_pixel = 1;
    image.bytes_per_line = static_cast<std::uint32_t>(width);
    image.pixels = grey.data();
    return image;
}

autotone_params ExposureAnalysisParams()
{
    autotone_params params{};
    params.low_percent = 0.5;
    params.high_percent = 99.5;
    params.white_max = 255;
    params.white_min = 160;
    params.black_max = 96;
    params.black_min = 0;
    return params;
}

std::vector<std::uint8_t> GreyBytes(const PixelBuffer& pixels)
{
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x)
            grey[static_cast<std::size_t>(y) * pixels.width + x] = Luminance(row + static_cast<std::size_t>(x) * 3);
    }
    return grey;
}

ToneMap MakeToneMap(int brightness, int contrast, int midtone)
{
    brightness = std::clamp(brightness, -100, 100);
    // Contrast stops at 99 because the slope divides by 100 - contrast.
    contrast = std::clamp(contrast, -100, 99);
    midtone = std::clamp(midtone, -100, 100);
    // Midtone 100 gives gamma 0.5, which lifts the middle levels, and -100 gives 2, which lowers
    // them; levels 0 and 255 stay put.
    const double gamma = std::pow(2.0, -midtone / 100.0);
    const double slope = contrast <= 0 ? (100.0 + contrast) / 100.0 : 100.0 / (100.0 - contrast);
    const double offset = brightness * 255.0 / 200.0;
    ToneMap map;
    for (int level = 0; level < 256; ++level) {
        const double toned = 255.0 * std::pow(level / 255.0, gamma);
        // Contrast pivots on mid-grey, 127.5. At contrast 50 the slope is 2, so level 200 becomes
        // 72.5 * 2 + 127.5 = 272.5 and is clamped to 255.
        map[level] = Clamp((toned - 127.5) * slope + 127.5 + offset);
    }
    return map;
}

void ApplyToneMap(PixelBuffer& pixels, const ToneMap& map)
{
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int i = 0; i < pixels.width * 3; ++i)
            row[i] = map[row[i]];
    }
}

void ToGrayscale(PixelBuffer& pixels)
{
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 3;
            pixel[0] = pixel[1] = pixel[2] = Luminance(pixel);
        }
    }
}

void ToBlackAndWhite(PixelBuffer& pixels, int threshold)
{
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 3;
            pixel[0] = pixel[1] = pixel[2] = Luminance(pixel) < threshold ? 0 : 255;
        }
    }
}

BitmapPtr RotatedBy(Gdiplus::Bitmap& source, double degrees)
{
    const int width = static_cast<int>(source.GetWidth());
    const int height = static_cast<int>(source.GetHeight());
    BitmapPtr rotated = NewBitmap(width, height);
    if (!rotated)
        return nullptr;
    Gdiplus::Graphics graphics(rotated.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    // Applied in this order, the steps move the centre to the origin, turn, and move it back. The
    // canvas keeps its size, so corners that swing outside are cut off.
    graphics.TranslateTransform(-width / 2.0f, -height / 2.0f);
    graphics.RotateTransform(static_cast<Gdiplus::REAL>(degrees), Gdiplus::MatrixOrderAppend);
    graphics.TranslateTransform(width / 2.0f, height / 2.0f, Gdiplus::MatrixOrderAppend);
    graphics.DrawImage(&source, 0, 0, width, height);
    return rotated;
}

BitmapPtr AdjustScan(Gdiplus::Bitmap& original, int originalResolution, const ScanAdjustments& adjustments,
                     const AnalysisExports& analysis)
{
    // A page 1700 pixels wide at 200, scanned at 300, becomes 2550 wide. The lower bound of 1
    // keeps an original resolution of zero from dividing by zero.
    const double factor = static_cast<double>(adjustments.resolution) / std::max(1, originalResolution);
    const int width = std::max(1, static_cast<int>(std::lround(original.GetWidth() * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(original.GetHeight() * factor)));
    BitmapPtr page = Scaled(original, width, height);
    if (!page)
        return nullptr;

    // Orientation goes first, so the skew is measured on the turned page. The next step tests page
    // again because the turn may have left it null.
    if (adjustments.autoOrient) {
        const int turns = UprightTurns(ReadPixels(*page), adjustments.resolution, analysis);
        if (turns != 0)
            page = Turned(*page, turns);
    }
    if (adjustments.straightenContent && page) {
        const double skew = ContentSkewDegrees(ReadPixels(*page), adjustments.resolution, analysis);
        if (skew != 0.0)
            page = RotatedBy(*page, -skew);
    }
    if (!page)
        return nullptr;

    PixelBuffer pixels = ReadPixels(*page);
    // Black and white uses the threshold alone: neither a tone map nor the exposure analysis runs.
    if (adjustments.colorMode == kBlackAndWhiteMode) {
        ToBlackAndWhite(pixels, adjustments.threshold);
    } else {
        const std::optional<ToneMap> exposure =
            adjustments.autoExposure ? AutoExposureMap(pixels, analysis) : std::nullopt;
        // An exposure map replaces brightness, contrast and midtone altogether. The map works on
        // each channel before the grey conversion, so grey is made from the toned colours.
        ApplyToneMap(pixels, exposure ? *exposure
                                      : MakeToneMap(adjustments.brightness, adjustments.contrast, adjustments.midtone));
        if (adjustments.colorMode == kGrayscaleMode)
            ToGrayscale(pixels);
    }
    BitmapPtr adjusted = FromPixels(pixels);
    if (adjusted)
        adjusted->SetResolution(static_cast<Gdiplus::REAL>(adjustments.resolution),
                                static_cast<Gdiplus::REAL>(adjustments.resolution));
    return adjusted;
}

BitmapPtr ApplyPageEdits(Gdiplus::Bitmap& page, const PageEdits& edits)
{
    BitmapPtr turned = Turned(page, edits.quarterTurns);
    if (!turned)
        return nullptr;
    // The resolution is read from the incoming page and put on the result at the end, since the
    // bitmaps made in between are new. A crop is measured in scan pixels, so the value still
    // holds.
    const Gdiplus::REAL resolution = page.GetHorizontalResolution();
    BitmapPtr edited;
    // A selection under one pixel either way counts as none. A usable one takes precedence over
    // the straighten angle and brings an angle of its own.
    if (edits.selection && edits.selection->width >= 1.0 && edits.selection->height >= 1.0) {
        const Quelto::SelectionGeometry& g = *edits.selection;
        // At a scale of 500 the factor is 2, so 300 viewer pixels cover 600 scan pixels.
        const double toScan = 1000.0 / std::max(1, edits.selectionScale);
        const int width = std::max(1, static_cast<int>(std::lround(g.width * toScan)));
        const int height = std::max(1, static_cast<int>(std::lround(g.height * toScan)));
        edited = NewBitmap(width, height);
        if (!edited)
            return nullptr;
        // The selection's corner 0 goes to the origin and its edges to the axes.
        Gdiplus::Graphics graphics(edited.get());
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.TranslateTransform(static_cast<Gdiplus::REAL>(-g.x * toScan),
                                    static_cast<Gdiplus::REAL>(-g.y * toScan));
        graphics.RotateTransform(static_cast<Gdiplus::REAL>(-g.angleDegrees), Gdiplus::MatrixOrderAppend);
        // The explicit size makes GDI+ draw pixel for pixel, whatever resolution the bitmap
        // carries.
        graphics.DrawImage(turned.get(), 0, 0, static_cast<INT>(turned->GetWidth()),
                           static_cast<INT>(turned->GetHeight()));
    } else if (edits.straightenAngle != 0) {
        edited = RotatedBy(*turned, -edits.straightenAngle / 1000.0);
    } else {
        edited = std::move(turned);
    }
    if (edited)
        edited->SetResolution(resolution, resolution);
    return edited;
}

} // namespace SampleHost
