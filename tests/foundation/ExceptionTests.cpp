// Structured exceptions become C++ exceptions inside a scope, on the scope's thread only.
// Divide and ReadAt are leaf functions: a fault there leaves the stack off the alignment that the
// throwing function expects, which is the case the translator's leaf entry exists for.
#include "foundation/utils/Win32Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using TarnUtils::CAccessViolation;
using TarnUtils::CStructuredExceptionScope;
using TarnUtils::CWin32Exception;

// Kept out of line so that the fault happens in a function of its own; inlined, the division would
// move into the test body and the leaf case would go untested.
[[gnu::noinline]] int Divide(int a, int b)
{
    return a / b; // NOLINT(clang-analyzer-core.DivideZero): the tests divide by zero on purpose
}

// The volatile target keeps the compiler from dropping a read whose value nobody needs.
[[gnu::noinline]] int ReadAt(const volatile int* address)
{
    return *address;
}

// Holds a reference, so the flag must be declared outside the try block to be readable after
// unwinding.
struct CDestructorSeen
{
    bool& seen;
    ~CDestructorSeen() { seen = true; }
};

TEST(StructuredExceptions, DivisionByZeroIsCaughtWithDestructorsRun)
{
    // Volatile hides the value from the compiler, which could otherwise fold the division or treat
    // it as impossible.
    volatile int zero = 0;
    const CStructuredExceptionScope scope;
    bool destroyed = false;
    try {
        // Lives inside the try block, so the fault in Divide has to unwind through it before the
        // handler runs.
        const CDestructorSeen guard{destroyed};
        [[maybe_unused]] volatile int result = Divide(1, zero);
        FAIL() << "no exception";
    } catch (const CWin32Exception& exception) {
        EXPECT_STREQ(exception.GetDescription(), L"Division by zero");
        EXPECT_EQ(exception.Code(), static_cast<DWORD>(EXCEPTION_INT_DIVIDE_BY_ZERO));
        // The handler still holds the one exception object. After the handler the count must be 0,
        // or an exception object was left behind.
        EXPECT_EQ(CWin32Exception::LiveCount(), 1);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(CWin32Exception::LiveCount(), 0);
}

TEST(StructuredExceptions, AReadOfAnUnmappedAddressIsAnAccessViolation)
{
    const CStructuredExceptionScope scope;
    // Reserved but never committed: any access faults.
    void* reserved = VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    const auto* unmapped = static_cast<const volatile int*>(reserved);
    try {
        [[maybe_unused]] volatile int value = ReadAt(unmapped);
        FAIL() << "no exception";
    } catch (const CAccessViolation& violation) {
        EXPECT_STREQ(violation.GetDescription(), L"Access violation");
        EXPECT_FALSE(violation.IsWrite());
        // The exception reports the very address that was read, and the access as a read.
        EXPECT_EQ(violation.Target(), static_cast<const volatile void*>(unmapped));
    }
    // MEM_RELEASE demands a size of 0 and frees the whole reservation.
    VirtualFree(reserved, 0, MEM_RELEASE);
    EXPECT_EQ(CWin32Exception::LiveCount(), 0);
}

// Continuing execution makes RaiseException return as if nothing had happened. Only the overflow
// code is swallowed; other exceptions go on to the next handler.
LONG CALLBACK ContinueAfterRaise(EXCEPTION_POINTERS* pointers)
{
    return pointers->ExceptionRecord->ExceptionCode == EXCEPTION_INT_OVERFLOW ? EXCEPTION_CONTINUE_EXECUTION
                                                                              : EXCEPTION_CONTINUE_SEARCH;
}

TEST(StructuredExceptions, OtherThreadsAndCodeOutsideAScopeAreLeftAlone)
{
    // The 0 puts this handler behind those already registered. Without it, a raise that nobody
    // translates would end the process.
    PVOID handler = AddVectoredExceptionHandler(0, &ContinueAfterRaise);
    std::atomic<bool> translatedElsewhere = false;
    {
        // The join lies inside this block, so the scope is open on the test's thread for as long
        // as the other thread raises.
        const CStructuredExceptionScope scope;
        std::thread([&] {
            try {
                RaiseException(EXCEPTION_INT_OVERFLOW, 0, 0, nullptr);
            } catch (const CWin32Exception&) {
                translatedElsewhere = true;
            }
        }).join();
    }
    bool translatedHere = false;
    try {
        // The same raise on the thread that had the scope, now that the scope has closed.
        RaiseException(EXCEPTION_INT_OVERFLOW, 0, 0, nullptr);
    } catch (const CWin32Exception&) {
        translatedHere = true;
    }
    RemoveVectoredExceptionHandler(handler);
    EXPECT_FALSE(translatedElsewhere);
    EXPECT_FALSE(translatedHere);
}

} // namespace
