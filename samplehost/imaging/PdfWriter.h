// A small PDF writer of our own: one JPEG image a page, each page the size of its image at its
// resolution. Only what such a file needs: a catalogue, a page tree, pages with one image
// XObject drawn over the whole page, and a cross-reference table with exact offsets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SampleHost {

struct PdfPage
{
    std::vector<std::uint8_t> jpeg; // a baseline JPEG file of three components
    int width = 0;                  // pixels
    int height = 0;
    int resolution = 200; // pixels per inch
};

// The bytes of the PDF file.
std::string BuildPdf(const std::vector<PdfPage>& pages);

} // namespace SampleHost
