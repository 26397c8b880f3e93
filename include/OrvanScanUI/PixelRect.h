// An axis-aligned rectangle of whole pixels as it crosses the host boundary: the live selection
// rectangle (SettingId::LiveSelectionRect) and the areas told to the image store
// (IScanImages::SetArea). Origin, then size; which pixels (viewer or thumbnail) each use names.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Quelto {

struct PixelRect
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

static_assert(sizeof(PixelRect) == 16);
static_assert(offsetof(PixelRect, width) == 8);

} // namespace Quelto
