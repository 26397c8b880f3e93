// Turns an image about its centre by a known angle, as a page laid askew on a scanner would show:
// either in a frame of the same size, which loses what leaves it, or in the frame that encloses
// the whole turned page. Uncovered parts of the frame take `background`.
#pragma once

#include "test_image.h"

namespace analysis_test {

enum class turned_frame
{
    same,
    enclosing,
};

// `degrees` is clockwise as the image is seen (rows counted downward): a positive angle makes
// horizontal lines descend to the right. Grey images only; bilinear.
test_image turn_image(const test_image& image, double degrees, uint8_t background,
                      turned_frame frame = turned_frame::same);

} // namespace analysis_test
