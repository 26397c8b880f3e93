/*
 * The analysis records' layout as one language compiled it: AnalysisHeaderC.c fills it as C, and
 * HeadersCompile.cpp compares it field by field with the sizes C++ gives the same header.
 */
#ifndef ORVANSCANUI_TESTS_ANALYSIS_LAYOUT_H
#define ORVANSCANUI_TESTS_ANALYSIS_LAYOUT_H

#include <stddef.h>

typedef struct analysis_layout
{
    size_t image_descriptor_size;
    size_t skew_settings_size;
    size_t skew_buffer_image_size;
    size_t orient_params_size;
    size_t orient_result_size;
    size_t autotone_params_size;
    size_t autotone_result_size;
    size_t multiphoto_region_size;
    size_t multiphoto_result_size;
    size_t multiphoto_point_count_offset;
} analysis_layout;

#ifdef __cplusplus
extern "C" {
#endif

void analysis_layout_in_c(analysis_layout* layout);

#ifdef __cplusplus
}
#endif

#endif
