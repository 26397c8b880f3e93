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

    // An image's layout from the next bytes: sides up to `largest_side`, pixel sizes 0..`largest_pixel`,
    // rows one byte shorter than their pixels (one in eight) or up to 8 bytes longer. No pixels yet.
    image_descriptor layout(uint32_t largest_side, uint32_t largest_pixel)
    {
        image_descriptor image{};
        image.width = word() % (largest_side + 1);
        image.height = word() % (largest_side + 1);
        image.bytes_per_pixel = byte() % (largest_pixel + 1);
        const uint32_t row = image.width * image.bytes_per_pixel;
        const uint32_t padding = byte() % 9;
        const bool short_rows = (byte() & 7) == 0;
        image.bytes_per_line = short_rows && row > 0 ? row - 1 : row + padding;
        return image;
    }

    // A whole image: a layout with pixel sizes 0..`largest_pixel`, pixels that repeat the rest of the
    // input, and now and then no pixels at all. `storage` receives every byte the descriptor can name.
    image_descriptor image(uint32_t largest_side, std::vector<uint8_t>& storage, uint32_t largest_pixel = 4)
    {
        image_descriptor image = layout(largest_side, largest_pixel);
        const uint32_t row = image.width * image.bytes_per_pixel;
        storage = pixels(static_cast<size_t>(image.bytes_per_line) * image.height + row);
        image.pixels = byte() == 0xFF ? nullptr : storage.data();
        return image;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_used = 0;
};
