// Prints the page type of each binary PGM (grey) or PPM (colour) file named on the command line.
#include "OrvanScanUI/ImageAnalysis.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::string magic;
        unsigned width = 0, height = 0, maximum = 0;
        file >> magic >> width >> height >> maximum;
        // Takes the one whitespace byte after the maximum. Skipping more could eat pixels whose
        // values look like whitespace.
        file.get();
        const unsigned bytes_per_pixel = magic == "P6" ? 3 : 1;
        std::vector<uint8_t> pixels(size_t{width} * height * bytes_per_pixel);
        file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        // A missing file, a bad header and too few pixel bytes all leave the stream failed, so
        // this one test covers them. The loop then goes on to the next file, and the exit status
        // stays 1.
        if (!file || (magic != "P5" && magic != "P6") || maximum != 255) {
            std::fprintf(stderr, "%s: not an 8-bit binary PGM or PPM file\n", argv[i]);
            status = 1;
            continue;
        }
        // Rows are packed: a colour row of 100 pixels takes 300 bytes.
        const image_descriptor image{width, height, bytes_per_pixel, width * bytes_per_pixel, 0, pixels.data()};
        std::printf("%d %ux%u %s\n", getPageType(&image), width, height, argv[i]);
    }
    return status;
}
