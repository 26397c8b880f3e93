// JPEG files for the tests: encoded from a pattern, then cut, spoilt or given a false size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace jpeg_test {

struct encode_options
{
    uint32_t width = 64;
    uint32_t height = 48;
    int components = 1; // 1, 3 or 4
    bool progressive = false;
    int quality = 95;
};

// The pixel that encoded files hold at (x, y), in every component.
uint8_t pattern(uint32_t x, uint32_t y);

std::vector<uint8_t> encode(const encode_options& options);

// Rewrites the frame header's size (the first SOF0 or SOF2 marker).
void set_frame_size(std::vector<uint8_t>& file, uint32_t width, uint32_t height);

// A file in the temporary folder that is removed with the object.
class temp_file
{
public:
    explicit temp_file(const std::vector<uint8_t>& bytes);
    ~temp_file();
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::wstring wide_path() const { return m_path.wstring(); }

private:
    std::filesystem::path m_path;
};

} // namespace jpeg_test
