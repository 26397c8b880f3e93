// The checks every export makes before it reads a caller's image or record, so that bad input
// gives the export's failure value instead of a read outside the caller's memory.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>

enum class pixel_sizes
{
    grey_or_colour, // 1 or 3 bytes per pixel
    any,            // any size above 0
};

enum class empty_images
{
    rejected,
    accepted, // a width or height of 0 is an image without pixels
};

// True when every pixel the descriptor names lies in memory that the caller describes: no null
// pointer, a pixel size the export takes, rows at least width x pixel size bytes long, and a byte
// count that fits the address space.
bool image_is_readable(const image_descriptor* image, pixel_sizes sizes, empty_images empty);

// The number of bytes from the first pixel to the end of the last row's pixels, or 0 when that
// does not fit in size_t.
size_t image_span_bytes(uint32_t width, uint32_t height, uint32_t bytes_per_pixel, uint32_t bytes_per_line);
