// Turns a fuzzer's bytes into the values and images the exports take: each value is read from the
// front of the input (0 once it runs out), and an image's pixels repeat the rest of the input.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class fuzz_input
{
public:
    fuzz_input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint32_t byte() { return m_used < m_size ? m_data[m_used++] : 0; }
    uint32_t word() { return byte() | byte() << 8; }
    uint32_t dword() { return word() | word() << 16; }

    // `count` bytes that repeat what is left of the input (zeros when nothing is).
    std::vector<uint8_t> pixels(size_t count) const
    {
        std::vector<uint8_t> out(count, 0);
        const size_t left = m_size - m_used;
        if (left != 0)
            for (size_t i = 0; i < count; ++i)
                out[i] = m_data[m_used + i % left];
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_used = 0;
};

// An image's layout from the input: sides up to `largest_side`, pixel sizes 0..`largest_pixel`,
// rows now and then one byte shorter than their pixels, else up to 8 bytes longer. No pixels yet.
inline image_descriptor fuzz_layout(fuzz_input& in, uint32_t largest_side, uint32_t largest_pixel)
{
    image_descriptor image{};
    image.width = in.word() % (largest_side + 1);
    image.height = in.word() % (largest_side + 1);
    image.bytes_per_pixel = in.byte() % (largest_pixel + 1);
    const uint32_t row = image.width * image.bytes_per_pixel;
    const uint32_t padding = in.byte() % 9;
    const bool short_rows = (in.byte() & 7) == 0;
    image.bytes_per_line = short_rows && row > 0 ? row - 1 : row + padding;
    return image;
}
