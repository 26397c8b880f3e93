#include "exports/thread_priority.h"

#if defined(_WIN32)
// The two kernel functions, declared here so that the library stays free of the Windows headers.
extern "C" __declspec(dllimport) void* __stdcall GetCurrentThread(void);
extern "C" __declspec(dllimport) int __stdcall SetThreadPriority(void* thread, int priority);

namespace {
constexpr int kPriorityBelowNormal = -1;
constexpr int kPriorityNormal = 0;
} // namespace

below_normal_priority::below_normal_priority()
{
    SetThreadPriority(GetCurrentThread(), kPriorityBelowNormal);
}
below_normal_priority::~below_normal_priority()
{
    SetThreadPriority(GetCurrentThread(), kPriorityNormal);
}
#else
below_normal_priority::below_normal_priority() = default;
below_normal_priority::~below_normal_priority() = default;
#endif
