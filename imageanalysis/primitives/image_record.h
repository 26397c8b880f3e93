// The image record that the analysis engines share, and the plain operations on whole images.
//
// A record owns its pixel buffer: `bytes_per_row` x `height` bytes, rows padded to a multiple of
// four bytes. Binary images are 1-channel images in which 255 marks an object pixel and any other
// value background. Nothing here throws: allocation failure gives a null record, and an operation
// whose sizes or channels do not fit returns without writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct image_record
{
    std::uint32_t type;          // given at creation and copied, never interpreted
    std::uint32_t width;         // pixels per row
    std::uint32_t height;        // rows
    std::uint32_t channels;      // 1 (grey) or 3 (red, green, blue bytes)
    std::uint8_t* pixels;        // owned; row r starts r x bytes_per_row bytes in
    std::uint32_t resolution;    // 300 at creation; copied, never read
    std::uint32_t bytes_per_row; // width x channels rounded up to a multiple of 4
    std::uint32_t rows;          // height at creation; copied, never read
};

constexpr std::uint32_t kImageResolution = 300;

// Bytes of the pixel buffer; 64-bit so that no size wraps on a 32-bit build.
inline std::uint64_t image_byte_count(const image_record& image)
{
    return std::uint64_t{image.bytes_per_row} * image.height;
}

inline std::uint8_t* image_row(const image_record& image, std::uint32_t y)
{
    return image.pixels + std::size_t{image.bytes_per_row} * y;
}

// New record with an uncleared buffer; null when the sizes overflow or memory runs out.
image_record* image_create(std::uint32_t height, std::uint32_t width, std::uint32_t type, std::uint32_t channels);
// Frees the record behind `image` and its buffer; the caller's pointer is left as it was.
void image_free(image_record** image);
// Copies every field but `pixels`, then the whole buffer; `dst` must own a buffer as large as `src`'s.
void image_copy(const image_record* src, image_record* dst);
// Pixels (padding excluded) equal to `value`; 0 for an image that is not 1-channel.
std::uint64_t image_count_value(const image_record* image, std::uint32_t value);
// Sets every byte to `value` clamped to 0..255 and truncated; 1-channel images only.
void image_fill(image_record* image, double value);

// Owns a record made by image_create.
struct image_record_deleter
{
    void operator()(image_record* image) const { image_free(&image); }
};
using image_ptr = std::unique_ptr<image_record, image_record_deleter>;

// A new 1-channel image of the size of `like` (type 0); null when memory runs out.
inline image_ptr image_create_like(const image_record& like, std::uint32_t channels = 1)
{
    return image_ptr(image_create(like.height, like.width, 0, channels));
}
