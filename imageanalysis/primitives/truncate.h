// Conversion of a real value to a 32-bit integer that is defined for every value.
#pragma once

#include <cstdint>
#include <limits>

// Toward zero; a value past the 32-bit range is held at its edge, one that is not a number is 0.
inline std::int32_t truncate_to_int32(double value)
{
    constexpr double kLowest = -2147483648.0, kHighest = 2147483647.0;
    if (!(value > kLowest))
        return value < 0.0 ? std::numeric_limits<std::int32_t>::min() : 0;
    return value < kHighest ? static_cast<std::int32_t>(value) : std::numeric_limits<std::int32_t>::max();
}
