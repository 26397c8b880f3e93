// Computed once, under the language's thread-safe initialisation of a function's static.
#include "Deskew/lib_deskew_tables.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHundredthsPerRadian = 18000.0 / kPi;

lib_deskew_tables compute_tables()
{
    lib_deskew_tables tables{};
    for (uint32_t i = 0; i < tables.square_root.size(); ++i) {
        uint32_t root = 0;
        while ((root + 1) * (root + 1) <= i)
            ++root;
        tables.square_root[i] = static_cast<uint8_t>(root);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(tables.arctangent.size()); ++i) {
        const double ratio = static_cast<double>(i - kArctangentRatioScale) / kArctangentRatioScale;
        tables.arctangent[i] = static_cast<int16_t>(std::lround(std::atan(ratio) * kHundredthsPerRadian));
    }
    for (size_t n = 0; n < tables.slanted_line.size(); ++n) {
        const double slope = std::tan(static_cast<double>(n) * kSlantedAngleStep / kHundredthsPerRadian);
        auto& row = tables.slanted_line[n];
        row[0] = 0;
        for (int32_t k = 1; k <= kSlabWidth; ++k)
            row[k] = static_cast<uint8_t>(std::lround((k - 1) * slope));
    }
    return tables;
}

} // namespace

const lib_deskew_tables& lib_deskew_get_tables()
{
    static const lib_deskew_tables tables = compute_tables();
    return tables;
}
