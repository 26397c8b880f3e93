#include "Deskew/lib_deskew_page_edge.h"

// The page-edge estimate of a build without the image primitives: it reports no rectangle (angle 0,
// score 0), so the decision falls back to the line fit and the projection search.
int32_t lib_deskew_page_edge_alloc(lib_deskew_page_edge_work** work, const lib_deskew_image_block&)
{
    *work = nullptr;
    return LIB_DESKEW_OK;
}

lib_deskew_page_edge_reading lib_deskew_page_edge_estimate(lib_deskew_page_edge_work*, const lib_deskew_image_block&,
                                                           uint32_t)
{
    return {};
}

void lib_deskew_page_edge_free(lib_deskew_page_edge_work** work)
{
    *work = nullptr;
}
