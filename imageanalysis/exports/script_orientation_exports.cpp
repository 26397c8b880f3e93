// The three script and orientation exports: they check the caller's records, pack the pixels
// when the rows are not already packed grey, decode JPEG files to grey at about 150 dpi, and
// turn the engine's codes into the public result.
//
// Parameters are checked before anything is sized or copied. A null record or output gives
// FALSE; pixels that cannot be read (none, a pixel size of 0, rows shorter than their pixels)
// give TRUE with zeros, like every other parameter the engine refuses.
#include <OrvanScanUI/ImageAnalysis.h>

#include "exports/export_checks.h"
#include "exports/thread_priority.h"
#include "rowpipe/file_stream.h"
#include "rowpipe/jpeg_row_source.h"
#include "rowpipe/row_pipe.h"
#include "scriptorientation/orient_engine.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr int kFalse = 0;
constexpr int kTrue = 1;
constexpr uint32_t kJpegWorkingDpi = 150;

struct free_deleter
{
    void operator()(void* block) const { std::free(block); }
};

void write_outputs(uint32_t* rotation_deg, uint32_t* script_id, double* orient_conf, double* script_conf,
                   const orient_engine_result& result)
{
    if (rotation_deg)
        *rotation_deg = result.orientation_code;
    if (script_id)
        *script_id = result.script_id;
    if (orient_conf)
        *orient_conf = result.orient_conf;
    if (script_conf)
        *script_conf = result.script_conf;
}

int zero_result(orient_result* result)
{
    *result = orient_result{};
    return kTrue;
}

} // namespace

extern "C" int ORVANSCANUI_CALL ScriptOrientationDetection(uint32_t width, uint32_t height, uint32_t dpi,
                                                           uint32_t script_hint, uint32_t mode, const uint8_t* pixels,
                                                           uint32_t* rotation_deg, uint32_t* script_id,
                                                           double* orient_conf, double* script_conf)
{
    const orient_engine_result zeros{0, 0, 0.0, 0.0};
    const orient_image image{pixels, height, width, dpi};
    const orient_engine_params params{&image, mode, script_hint};
    const size_t size = orient_mem_req(&params);
    if (size == 0) {
        write_outputs(rotation_deg, script_id, orient_conf, script_conf, zeros);
        return kTrue;
    }
    std::unique_ptr<void, free_deleter> arena(std::malloc(size));
    if (!arena) {
        write_outputs(rotation_deg, script_id, orient_conf, script_conf, zeros);
        return kFalse;
    }
    orient_engine* engine = nullptr;
    int status = orient_init(arena.get(), &engine, &params);
    orient_engine_result result{};
    if (status == orient_ok)
        status = orient_detect(&params, &result, engine);
    if (engine)
        orient_reset(engine);
    if (status == orient_ok) {
        result.orientation_code = orient_degrees(result.orientation_code);
        result.orient_conf *= 100.0;
        result.script_conf *= 100.0;
        write_outputs(rotation_deg, script_id, orient_conf, script_conf, result);
    } else {
        write_outputs(rotation_deg, script_id, orient_conf, script_conf, zeros);
    }
    return status == orient_too_many_components ? kFalse : kTrue;
}

extern "C" int ORVANSCANUI_CALL ScriptOrientationDetectionBitmap(const image_descriptor* image,
                                                                 const orient_params* params, orient_result* result)
{
    const below_normal_priority priority;
    if (!image || !params || !result)
        return kFalse;
    if (!image_is_readable(image, pixel_sizes::any, empty_images::accepted))
        return zero_result(result);
    // The engine's own checks, before a byte is copied.
    const orient_image probe{image->pixels, image->height, image->width, params->dpi};
    const orient_engine_params probe_params{&probe, params->mode, params->script_hint};
    if (orient_check_params(&probe_params) != orient_ok)
        return zero_result(result);

    const uint8_t* pixels = image->pixels;
    std::unique_ptr<uint8_t[]> packed;
    if (image->bytes_per_pixel != 1 || image->bytes_per_line != image->width) {
        packed.reset(new (std::nothrow) uint8_t[static_cast<size_t>(image->width) * image->height]);
        if (!packed)
            return kFalse;
        for (uint32_t y = 0; y < image->height; ++y) {
            const uint8_t* in = image->pixels + static_cast<size_t>(y) * image->bytes_per_line;
            uint8_t* out = packed.get() + static_cast<size_t>(y) * image->width;
            if (image->bytes_per_pixel == 1) {
                std::memcpy(out, in, image->width);
            } else {
                for (uint32_t x = 0; x < image->width; ++x)
                    out[x] = in[static_cast<size_t>(x) * image->bytes_per_pixel];
            }
        }
        pixels = packed.get();
    }
    return ScriptOrientationDetection(image->width, image->height, params->dpi, params->script_hint, params->mode,
                                      pixels, &result->rotation_deg, &result->script_id, &result->orient_conf,
                                      &result->script_conf);
}

extern "C" int ORVANSCANUI_CALL ScriptOrientationDetectionJpeg(const wchar_t* jpeg_path, const orient_params* params,
                                                               orient_result* result)
{
    const below_normal_priority priority;
    if (!params || !result || static_cast<int32_t>(params->dpi) <= 0 || !jpeg_path)
        return kFalse;
    try {
        IDSImpl::CStream stream{std::wstring(jpeg_path)};
        if (!stream.Open())
            return kFalse;

        const double factor = static_cast<double>(kJpegWorkingDpi) / params->dpi;
        CGetRowJPEGScaled source;
        source.SetStream(&stream);
        source.SetColourMode(jpeg_colour_mode::grey);
        source.SetScale(factor, factor);
        source.LimitOutputSide(kOrientMaxSide);
        CPutRowBuffer sink;
        CRowPipeController pipe;
        pipe.SetSource(&source);
        pipe.SetSink(&sink);
        const int decoded = pipe.Run(nullptr);
        stream.Close();
        if (source.SizeRefused())
            return zero_result(result);
        if (!decoded)
            return kFalse;

        const row_image& page = sink.Image();
        const image_descriptor image{page.format.width, page.format.height, 1, page.bytes_per_row, 0,
                                     page.pixels.data()};
        const orient_params grey_params{params->mode, params->script_hint, kJpegWorkingDpi};
        return ScriptOrientationDetectionBitmap(&image, &grey_params, result);
    } catch (const std::bad_alloc&) {
        return kFalse;
    }
}
