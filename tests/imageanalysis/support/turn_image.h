// Turns an image about its centre by a known angle, keeping its size, as a page laid askew on a
// scanner would show: content that leaves the frame is lost, uncovered corners take `background`.
#pragma once

#include "test_image.h"

namespace analysis_test {

// `degrees` is clockwise as the image is seen (rows counted downward): a positive angle makes
// horizontal lines descend to the right. Grey images only; bilinear.
test_image turn_image(const test_image& image, double degrees, uint8_t background);

} // namespace analysis_test
