// Script and orientation detection: which writing system a page is printed in and which way up
// it lies. The page is binarised in 4 x 4 tiles, its ink is labelled into connected components,
// those of character size give 74 features (line crossings along each character's middle column
// and row, and its ink density in a 3 x 3 grid), a cascade of five two-class models names the
// script and that script's four-class model the turn.
//
// All working memory is one arena that the caller asks the size of, allocates and hands in.
// The engine keeps no state between detections; the models are constant (orient_models.h).
// Images are 8-bit grey, 0 black, rows of `width` bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scriptorientation/svm_predict.h"

enum orient_script : uint32_t
{
    script_unknown = 0,
    script_chinese = 1,
    script_korean = 2,
    script_japanese = 3,
    script_roman = 4,
    script_devanagari = 5,
    script_greek = 6,
    script_russian = 7,
    script_numeral = 8,
};

// Orientation codes of the engine's result: the clockwise turn of the content from upright.
enum orient_code : uint32_t
{
    orient_0 = 1,
    orient_180 = 2,
    orient_270 = 3,
    orient_90 = 4
};

// The clockwise turn of an orientation code in degrees: 0, 90, 180 or 270 (0 for an unknown code).
uint32_t orient_degrees(uint32_t orientation_code);

enum orient_status : int
{
    orient_ok = 0,
    orient_too_many_components = 1,
    orient_no_contrast = 4,
    orient_no_crossings = 5,
    orient_too_few_components = 7,
    orient_no_input = 8,
    orient_bad_parameter = 9,
    orient_too_large = 10,
};

constexpr uint32_t kOrientMaxSide = 10000;
constexpr uint32_t kOrientMaxDpi = 600;
constexpr uint32_t kOrientMaxLabels = 60000;
constexpr int kOrientMinComponents = 20;

struct orient_image
{
    const uint8_t* pixels;
    uint32_t height;
    uint32_t width;
    uint32_t dpi;
};

struct orient_engine_params
{
    const orient_image* image;
    uint32_t mode;        // 0: a hint is the answer, no turn; 1, 2: the turn with the script's model
    uint32_t script_hint; // 0 or a script 1..7
};

struct orient_engine_result
{
    uint32_t orientation_code;
    uint32_t script_id;
    double orient_conf; // 0..1
    double script_conf; // 0..1
};

struct orient_engine;

int orient_check_params(const orient_engine_params* params);
size_t orient_mem_req(const orient_engine_params* params);
int orient_init(void* arena, orient_engine** handle, const orient_engine_params* params);
int orient_detect(const orient_engine_params* params, orient_engine_result* result, orient_engine* engine);
int orient_get_status(const orient_engine* engine);
void orient_reset(orient_engine* engine);

// The resolution class that the limits and the models of a detection use: 150 up to 200 dpi,
// 300 above.
uint32_t orient_working_dpi(uint32_t dpi);

// Finds the components of the image and forms the 74 features (status as orient_detect).
// The trainer calls this same code.
int orient_extract_features(orient_engine* engine, const orient_image& image, int32_t features[kFeatureCount]);

// Classifies a feature vector as orient_detect does after its features are formed.
int orient_classify(const int32_t features[kFeatureCount], uint32_t working_dpi, uint32_t mode, uint32_t script_hint,
                    orient_engine_result* result, classifier_scratch& scratch);
