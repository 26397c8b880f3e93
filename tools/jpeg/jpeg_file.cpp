/*
 * Compresses pixel rows to a JPEG in memory and decodes one back into packed rows, both through
 * libjpeg-turbo's scanline calls. Each call builds and destroys its own libjpeg struct, so the two
 * functions share no state. Neither returns an error, because the standard error manager exits the
 * process on a fatal one.
 */
#include "jpeg_file.h"

#include <cstdio> // before jpeglib.h, which needs FILE
#include <cstdlib>

#include <jpeglib.h>

namespace jpeg_file {

namespace {

J_COLOR_SPACE colour_space(int components)
{
    switch (components) {
    case 1:
        return JCS_GRAYSCALE;
    case 3:
        return JCS_RGB;
    default:
        return JCS_CMYK;
    }
}

} // namespace

std::vector<uint8_t> encode(const pixels& image, const encoding& how)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager goes in before jpeg_create_compress, which already reports its own
    // failures through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Null and 0 make jpeg_mem_dest allocate the buffer itself and grow it as needed. The final
    // address and size are set by jpeg_finish_compress, and freeing the buffer is left to this
    // function.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width;
    info.image_height = image.height;
    info.input_components = image.components;
    info.in_color_space = colour_space(image.components);
    // Reads in_color_space, so that must be set first. It also resets quality and scan settings,
    // so those must follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, how.quality, TRUE);
    if (how.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    for (uint32_t y = 0; y < image.height; ++y) {
        // libjpeg-turbo's rows are not const, but it only reads them while it compresses.
        JSAMPROW row = const_cast<JSAMPROW>(image.first_row + static_cast<size_t>(y) * image.bytes_per_line);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

decoded decode(const std::vector<uint8_t>& file)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output sizes are settled by jpeg_start_decompress, so they are read after it.
    decoded image{info.output_width, info.output_height, info.output_components, {}};
    const size_t bytes_per_line = static_cast<size_t>(image.width) * static_cast<size_t>(image.components);
    image.pixels.resize(bytes_per_line * image.height);
    // jpeg_read_scanlines advances output_scanline, which moves both the loop and the row pointer
    // on.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.data() + info.output_scanline * bytes_per_line;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace jpeg_file
