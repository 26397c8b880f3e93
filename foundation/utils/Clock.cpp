#include "foundation/utils/Clock.h"

#include <windows.h>

namespace TarnUtils {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

std::int64_t CounterFrequency()
{
    static const std::int64_t frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return frequency;
}

} // namespace

std::int64_t PerformanceCounter()
{
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

std::int64_t MicrosecondsBetween(std::int64_t start, std::int64_t now, std::int64_t frequency)
{
    if (frequency == 0)
        frequency = kMicrosecondsPerSecond;
    const std::int64_t ticks = now - start;
    return ticks / frequency * kMicrosecondsPerSecond + ticks % frequency * kMicrosecondsPerSecond / frequency;
}

std::int64_t GetElapsedMicroseconds(std::int64_t start)
{
    return MicrosecondsBetween(start, PerformanceCounter(), CounterFrequency());
}

} // namespace TarnUtils
