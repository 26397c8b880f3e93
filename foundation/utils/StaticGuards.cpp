// The guards of function statics, on the system's own lock. The compiler asks these three functions before
// and after it initialises a static inside a function. The C++ runtime's own versions take their lock
// through the threads library, whose first use on a thread makes a record of that thread (a duplicate of its
// handle and an event); on the host's thread, which outlives the library, unloading never gives it back.
// These keep to one slim reader/writer lock and one condition variable, which need no record and no clean-up.
//
// The guard is the ABI's 64-bit word: its first byte says the static is initialised, which the compiler's
// inline code reads before it calls in; the second says a thread is initialising it now.
#include <windows.h>

#include <atomic>
#include <cstdint>

namespace {

SRWLOCK g_guardLock = SRWLOCK_INIT;
CONDITION_VARIABLE g_guardDone = CONDITION_VARIABLE_INIT;

struct GuardBytes
{
    std::atomic<std::uint8_t> initialised;
    std::uint8_t initialising;
};
static_assert(sizeof(GuardBytes) == 2 && sizeof(std::atomic<std::uint8_t>) == 1);

// NOLINTNEXTLINE(readability-non-const-parameter): the bytes behind the pointer are written through the cast
GuardBytes& BytesOf(std::int64_t* guard) noexcept
{
    return *reinterpret_cast<GuardBytes*>(guard);
}

} // namespace

extern "C" {

// 1: the caller initialises the static now; 0: it is initialised already.
int __cxa_guard_acquire(std::int64_t* guard) // NOLINT(bugprone-reserved-identifier): the runtime's own name
{
    GuardBytes& bytes = BytesOf(guard);
    if (bytes.initialised.load(std::memory_order_acquire) != 0)
        return 0;
    AcquireSRWLockExclusive(&g_guardLock);
    // A static that another thread initialises now is waited for; one that this thread initialises now
    // (a recursive initialisation) would wait for ever, as the standard leaves it undefined.
    while (bytes.initialised.load(std::memory_order_relaxed) == 0 && bytes.initialising != 0)
        SleepConditionVariableSRW(&g_guardDone, &g_guardLock, INFINITE, 0);
    const bool mine = bytes.initialised.load(std::memory_order_relaxed) == 0;
    if (mine)
        bytes.initialising = 1;
    ReleaseSRWLockExclusive(&g_guardLock);
    return mine ? 1 : 0;
}

void __cxa_guard_release(std::int64_t* guard) // NOLINT(bugprone-reserved-identifier): the runtime's own name
{
    GuardBytes& bytes = BytesOf(guard);
    AcquireSRWLockExclusive(&g_guardLock);
    bytes.initialising = 0;
    bytes.initialised.store(1, std::memory_order_release);
    ReleaseSRWLockExclusive(&g_guardLock);
    WakeAllConditionVariable(&g_guardDone);
}

// The initialisation threw: the next caller tries again.
void __cxa_guard_abort(std::int64_t* guard) // NOLINT(bugprone-reserved-identifier): the runtime's own name
{
    GuardBytes& bytes = BytesOf(guard);
    AcquireSRWLockExclusive(&g_guardLock);
    bytes.initialising = 0;
    ReleaseSRWLockExclusive(&g_guardLock);
    WakeAllConditionVariable(&g_guardDone);
}

} // extern "C"
