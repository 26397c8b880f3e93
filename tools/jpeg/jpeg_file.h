// JPEG files in memory, for the analysis tests, the benchmarks and the trainer, which need files of
// known content and the time that libjpeg-turbo itself takes to read one. Plain C++ over
// libjpeg-turbo; any thread. A file that libjpeg-turbo cannot read ends the process, which is what
// these programs want of the files they make themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jpeg_file {

struct pixels
{
    const uint8_t* first_row = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    int components = 1;        // 1 grey, 3 RGB or 4 CMYK
    size_t bytes_per_line = 0; // from one row's start to the next's, at least width x components
};

struct encoding
{
    int quality = 95; // 1 to 100
    bool progressive = false;
};

// The whole file: its markers, header and entropy-coded scans.
std::vector<uint8_t> encode(const pixels& image, const encoding& how);

struct decoded
{
    uint32_t width = 0;
    uint32_t height = 0;
    int components = 0;
    std::vector<uint8_t> pixels; // packed rows
};

decoded decode(const std::vector<uint8_t>& file);

} // namespace jpeg_file
