/*
 * The analysis header as a C caller sees it: it compiles as C11 with every warning, and the records'
 * sizes and offsets as C lays them out are handed to HeadersCompile.cpp, which compares them with
 * what C++ makes of the same header. The program does not link the DLL, so no export is called.
 */
#include <OrvanScanUI/ImageAnalysis.h>

#include "AnalysisLayout.h"

void analysis_layout_in_c(analysis_layout* layout)
{
    layout->image_descriptor_size = sizeof(image_descriptor);
    layout->skew_buffer_image_size = sizeof(skew_buffer_image);
    layout->skew_settings_size = sizeof(skew_settings);
    layout->orient_params_size = sizeof(orient_params);
    layout->orient_result_size = sizeof(orient_result);
    layout->autotone_params_size = sizeof(autotone_params);
    layout->autotone_result_size = sizeof(autotone_result);
    layout->multiphoto_result_size = sizeof(multiphoto_result);
    layout->multiphoto_region_size = sizeof(multiphoto_region);
    layout->multiphoto_point_count_offset = offsetof(multiphoto_region, point_count);
}
