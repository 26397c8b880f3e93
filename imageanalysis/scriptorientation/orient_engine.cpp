// The detector's entry points: parameter checks, the arena, and the order of one detection.
#include "scriptorientation/orient_arena.h"

#include <cstring>

namespace {

// A caller sizes the arena with orient_mem_req, hands it to orient_init and then passes the
// resulting engine to orient_detect, or to orient_extract_features for the features alone. These
// entry points validate their input, label the ink into components, turn those into a feature
// vector and have it classified. A step runs only while the status is still orient_ok. The
// engine's working areas lie in the arena and are reused from one image to the next, so two
// detections must not share an engine at the same time.
constexpr size_t kAlignment = 16;

// Rounds up to a multiple of 16: 17 gives 32 / 16 * 16 = 32, while 16 stays 16 and 0 stays 0.
size_t aligned(size_t bytes)
{
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

size_t pixel_count(const orient_image& image)
{
    return static_cast<size_t>(image.width) * image.height;
}

// This sum has to match the take() calls in orient_init area by area, because nothing there checks
// the cursor against the end of the arena. The leading kAlignment pays for moving an unaligned
// arena up to its first boundary.
size_t arena_size_for(size_t pixels)
{
    return kAlignment + aligned(sizeof(orient_engine)) + aligned(pixels * sizeof(uint16_t)) +
           aligned(kOrientMaxLabels + 1) + aligned((kOrientMaxLabels + 1) * sizeof(orient_component)) +
           2 * aligned((kOrientMaxLabels + 1) * sizeof(uint32_t)) + aligned(sizeof(classifier_scratch));
}

// Advances the cursor by the rounded size, so an aligned cursor stays aligned for the next area.
uint8_t* take(uint8_t*& cursor, size_t bytes)
{
    uint8_t* area = cursor;
    cursor += aligned(bytes);
    return area;
}

} // namespace

int orient_check_params(const orient_engine_params* params)
{
    if (!params || !params->image || !params->image->pixels)
        return orient_no_input;
    const orient_image& image = *params->image;
    // The sides and the resolution are unsigned, so the tests below 1 reject zero. A hint stops at
    // 7: script_numeral can be a result but not a hint.
    if (image.dpi < 1 || image.dpi > kOrientMaxDpi || image.width < 1 || image.width > kOrientMaxSide ||
        image.height < 1 || image.height > kOrientMaxSide || params->mode > 2 || params->script_hint > 7)
        return orient_bad_parameter;
    return orient_ok;
}

// Zero means the parameters were refused; an accepted image always needs more than that.
size_t orient_mem_req(const orient_engine_params* params)
{
    if (orient_check_params(params) != orient_ok)
        return 0;
    return arena_size_for(pixel_count(*params->image));
}

// The arena comes without a size, so it must hold at least what orient_mem_req returned for the
// same image dimensions. The engine itself lies inside the arena: the arena must outlive it, and
// the caller releases the arena pointer rather than the handle, which may lie up to 15 bytes
// further on.
int orient_init(void* arena, orient_engine** handle, const orient_engine_params* params)
{
    if (!arena || !handle)
        return orient_no_input;
    const int check = orient_check_params(params);
    if (check != orient_ok)
        return check;
    const size_t pixels = pixel_count(*params->image);
    // The image-sized areas and the component records are written before they are read, so only
    // the bookkeeping is cleared: clearing some 30 MB a call would cost more than the labelling.
    auto address = reinterpret_cast<uintptr_t>(arena);
    // An address ending in 8 moves up by 8 bytes; the outer remainder turns a step of 16 into 0
    // when the address is already aligned.
    auto* cursor = static_cast<uint8_t*>(arena) + (kAlignment - address % kAlignment) % kAlignment;
    auto* engine = reinterpret_cast<orient_engine*>(take(cursor, sizeof(orient_engine)));
    *engine = orient_engine{};
    // Later images are measured against these sides, so one engine serves any image that is no
    // wider and no taller than this one.
    engine->capacity_width = params->image->width;
    engine->capacity_height = params->image->height;
    engine->labels = reinterpret_cast<uint16_t*>(take(cursor, pixels * sizeof(uint16_t)));
    engine->components =
        reinterpret_cast<orient_component*>(take(cursor, (kOrientMaxLabels + 1) * sizeof(orient_component)));
    engine->parent = reinterpret_cast<uint32_t*>(take(cursor, (kOrientMaxLabels + 1) * sizeof(uint32_t)));
    engine->roots = reinterpret_cast<uint32_t*>(take(cursor, (kOrientMaxLabels + 1) * sizeof(uint32_t)));
    engine->label_accepted = take(cursor, kOrientMaxLabels + 1);
    engine->scratch = reinterpret_cast<classifier_scratch*>(take(cursor, sizeof(classifier_scratch)));
    std::memset(engine->scratch, 0, sizeof(classifier_scratch));
    *handle = engine;
    return orient_ok;
}

int orient_get_status(const orient_engine* engine)
{
    return engine ? engine->status : orient_no_input;
}

void orient_reset(orient_engine* engine)
{
    if (engine)
        engine->status = orient_ok;
}

uint32_t orient_working_dpi(uint32_t dpi)
{
    return dpi <= 200 ? 150 : 300;
}

// The codes do not rise with the angle (2 is 180, 3 is 270, 4 is 90), so they need a table rather
// than arithmetic.
uint32_t orient_degrees(uint32_t orientation_code)
{
    switch (orientation_code) {
    case orient_90:
        return 90;
    case orient_180:
        return 180;
    case orient_270:
        return 270;
    default:
        return 0;
    }
}

// The outcome is only returned; engine->status keeps what it held before.
int orient_extract_features(orient_engine* engine, const orient_image& image, int32_t features[kFeatureCount])
{
    if (!engine)
        return orient_no_input;
    if (image.width > engine->capacity_width || image.height > engine->capacity_height ||
        static_cast<size_t>(image.width) * image.height >
            static_cast<size_t>(engine->capacity_width) * engine->capacity_height)
        return orient_too_large;
    const int found = orient_find_components(*engine, image, orient_working_dpi(image.dpi));
    if (found != orient_ok)
        return found;
    return orient_form_features(*engine, image, features);
}

int orient_detect(const orient_engine_params* params, orient_engine_result* result, orient_engine* engine)
{
    const int check = orient_check_params(params);
    // A parameter error takes precedence over a missing result or engine, and it is recorded in
    // the engine if there is one.
    if (check != orient_ok || !result || !engine) {
        const int status = check != orient_ok ? check : orient_no_input;
        if (engine)
            engine->status = status;
        return status;
    }
    const orient_image& image = *params->image;
    *result = orient_engine_result{orient_0, script_roman, 0.0, 1.0};
    const uint32_t working_dpi = orient_working_dpi(image.dpi);

    int status = orient_ok;
    // Each side must fit by itself: an engine set up for 2000 wide and 1000 high refuses a page
    // 1000 wide and 2000 high, although the pixel count is the same.
    if (image.width > engine->capacity_width || image.height > engine->capacity_height ||
        static_cast<size_t>(image.width) * image.height >
            static_cast<size_t>(engine->capacity_width) * engine->capacity_height) {
        status = orient_too_large;
    } else if (params->mode == 0 && params->script_hint != 0) {
        // The hint is reported only if the labelling succeeds. The turn keeps its preset of
        // orient_0 with confidence 0.0.
        status = orient_find_components(*engine, image, working_dpi);
        if (status == orient_ok) {
            result->script_id = params->script_hint;
            result->script_conf = 1.0;
        }
    } else {
        int32_t features[kFeatureCount];
        status = orient_find_components(*engine, image, working_dpi);
        if (status == orient_ok && engine->accepted_count == 0) {
            result->script_id = script_unknown;
            result->script_conf = 0.0;
            status = orient_too_few_components;
        }
        if (status == orient_ok)
            status = orient_form_features(*engine, image, features);
        if (status == orient_ok)
            status =
                orient_classify(features, working_dpi, params->mode, params->script_hint, result, *engine->scratch);
    }
    engine->status = status;
    return status;
}
