// Turns a fuzzer's bytes into the values and images the exports take: each value is read from the
// front of the input (0 once it runs out), and an image's pixels repeat the rest of the input.
#pragma once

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
