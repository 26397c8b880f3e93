// The performance counter in microseconds. Safe on any thread; the frequency is read once.
#pragma once

#include <cstdint>

namespace TarnUtils {

// Microseconds from the counter value start to now.
std::int64_t GetElapsedMicroseconds(std::int64_t start);

// Microseconds between two counter values at the given frequency (1,000,000 is taken for 0),
// computed so that no intermediate product overflows for any uptime.
std::int64_t MicrosecondsBetween(std::int64_t start, std::int64_t now, std::int64_t frequency);

std::int64_t PerformanceCounter();

} // namespace TarnUtils
