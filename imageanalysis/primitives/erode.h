// Binary erosion with a 3 x 3 square.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

// dst = the 1-channel src eroded `passes` times: a pixel stays 255 only when its whole 3 x 3 neighbourhood is 255.
// After a pass the outermost rows and columns (and the row padding) are 0. src and dst may be the same
// record; nothing happens when the working rows cannot be allocated.
void image_erode(const image_record* src, image_record* dst, std::int32_t passes);
