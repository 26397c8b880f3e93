// Where a hung thread of this process is: its return addresses, walked by the unwind tables, each named by
// its module and its offset there (`addr2line -e MODULE -f -C` with the module's image base added names the
// function). A test that finds its window's thread no longer answering prints this before it gives up, so
// that a hang seen once, on a loaded machine, can still be read afterwards.
#pragma once

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

namespace OrvanTests {

inline std::string StackOf(DWORD threadId)
{
#if defined(__x86_64__) || defined(_M_X64)
    const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, threadId);
    if (!thread)
        return "(the thread could not be opened)\n";
    // Nothing is allocated while the thread stands still: it may hold the heap's lock.
    std::array<DWORD64, 48> returns{};
    std::size_t count = 0;
    if (SuspendThread(thread) != static_cast<DWORD>(-1)) {
        CONTEXT context{};
        context.ContextFlags = CONTEXT_FULL;
        if (GetThreadContext(thread, &context)) {
            while (count < returns.size() && context.Rip != 0) {
                returns[count++] = context.Rip;
                DWORD64 imageBase = 0;
                if (const PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr)) {
                    void* handlerData = nullptr;
                    DWORD64 establisherFrame = 0;
                    RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                                     &establisherFrame, nullptr);
                } else {
                    // A leaf function: its return address is on top of the stack.
                    context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
                    context.Rsp += sizeof(DWORD64);
                }
            }
        }
        ResumeThread(thread);
    }
    CloseHandle(thread);

    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        HMODULE module = nullptr;
        char name[MAX_PATH] = "?";
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<LPCSTR>(returns[i]), &module))
            GetModuleFileNameA(module, name, MAX_PATH);
        const char* file = name;
        for (const char* c = name; *c; ++c)
            if (*c == '\\' || *c == '/')
                file = c + 1;
        char line[MAX_PATH + 48] = {};
        snprintf(line, sizeof(line), "  #%zu %s+0x%llx\n", i, file,
                 static_cast<unsigned long long>(returns[i] - reinterpret_cast<DWORD64>(module)));
        text += line;
    }
    return text;
#else
    (void)threadId;
    return "(stacks are walked on x64 only)\n";
#endif
}

} // namespace OrvanTests
