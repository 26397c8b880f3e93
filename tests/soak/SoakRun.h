// What a soak run is given: its figures from the environment (the ctest run takes the short defaults,
// tools/soak/run sets the long ones) and its seed, printed so that a failing run can be repeated.
//   ORVAN_SOAK_SEED    the seed of the random user; fixed for the ctest run
//   ORVAN_SOAK_EVENTS  the random user's clicks, drags and keys
//   ORVAN_SOAK_ROUNDS  the rounds of load to unload
//   ORVAN_SOAK_PAGES   the pages of the long job
#pragma once

#include <windows.h>

#include "ColourPages.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Soak {

inline int Figure(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    const int figure = value && *value ? std::atoi(value) : 0;
    return figure > 0 ? figure : fallback;
}

inline unsigned Seed()
{
    constexpr unsigned kCheckSeed = 20261229;
    const char* value = std::getenv("ORVAN_SOAK_SEED");
    const unsigned seed = value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : kCheckSeed;
    std::printf("seed %u (ORVAN_SOAK_SEED=%u repeats this run)\n", seed, seed);
    std::fflush(stdout);
    return seed;
}

// The folder's pages: count files of the four colours in turn, named in feeder order.
inline void WritePages(const std::filesystem::path& folder, int count, SIZE size = OrvanTests::kColourPageSize)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        wchar_t name[32];
        swprintf(name, 32, L"page%05d.bmp", i);
        OrvanTests::WriteColourPage((folder / name).wstring(), OrvanTests::kColours[i % 4], size);
    }
}

// The letter of the colour of the page with this image key: keys count the scanned pages from 1.
inline char ColourOfKey(int key)
{
    return OrvanTests::kColours[(key - 1) % 4].name;
}

} // namespace Soak
