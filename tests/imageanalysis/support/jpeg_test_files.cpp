/*
 * Builds JPEG byte streams from a checkerboard, can falsify the size in their header, and puts
 * bytes on disk for readers that need a path. The steps work on a plain byte vector, so a test can
 * alter the encoded data before handing it to the temporary file.
 */
#include "jpeg_test_files.h"

#include <jpeg_file.h>

#include <atomic>
#include <fstream>
#include <random>

namespace jpeg_test {

uint8_t pattern(uint32_t x, uint32_t y)
{
    // The squares match JPEG's 8 x 8 blocks, so a block sampled at full resolution is flat and
    // survives lossy coding almost unchanged. (8, 0) gives 200, (8, 8) gives 40.
    return static_cast<uint8_t>(((x / 8 + y / 8) % 2) ? 200 : 40);
}

std::vector<uint8_t> encode(const encode_options& options)
{
    const size_t bytes_per_line = static_cast<size_t>(options.width) * static_cast<size_t>(options.components);
    std::vector<uint8_t> pixels(bytes_per_line * options.height);
    for (uint32_t y = 0; y < options.height; ++y)
        for (uint32_t x = 0; x < options.width; ++x)
            for (int c = 0; c < options.components; ++c)
                pixels[y * bytes_per_line + static_cast<size_t>(x) * static_cast<size_t>(options.components) +
                       static_cast<size_t>(c)] = pattern(x, y);
    return jpeg_file::encode({pixels.data(), options.width, options.height, options.components, bytes_per_line},
                             {options.quality, options.progressive});
}

void set_frame_size(std::vector<uint8_t>& file, uint32_t width, uint32_t height)
{
    // Adding to i, not subtracting from the size, keeps files under nine bytes from wrapping the
    // unsigned bound; they stay untouched.
    for (size_t i = 0; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
            // The marker is followed by two length bytes and one precision byte, then height
            // before width, high byte first: 300 is stored as 1, 44.
            file[i + 5] = static_cast<uint8_t>(height >> 8);
            file[i + 6] = static_cast<uint8_t>(height);
            file[i + 7] = static_cast<uint8_t>(width >> 8);
            file[i + 8] = static_cast<uint8_t>(width);
            return;
        }
    }
}

temp_file::temp_file(const std::vector<uint8_t>& bytes)
{
    // Tests run as parallel processes: the name takes a random part of its own process and a count.
    static const unsigned process_tag = std::random_device{}();
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("analysis-test-" + std::to_string(process_tag) + "-" + std::to_string(counter++) + ".jpg");
    // The stream closes when the constructor returns, so the bytes are written out before a test
    // opens the path.
    std::ofstream out(m_path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

temp_file::~temp_file()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

} // namespace jpeg_test
