// The DLL's entry point. Loading the library starts the C++ runtime linked into it, and that runtime sets
// aside, once a load, a pool of about 71 kB on the process heap for exceptions thrown while memory is short.
// Unloading it would leave the pool behind for good: a host that loads and unloads the library 200 times
// loses 14 MB, and its heap splits round the lost pools. The runtime's own release gives it back once the
// library's code, its static destructors among it, has run for the last time. At the end of the process
// the system takes everything anyway, so nothing is done then.
#include <windows.h>

namespace __gnu_cxx { // NOLINT(cert-dcl58-cpp): the runtime's own function, which no header declares
void __freeres();     // NOLINT(bugprone-reserved-identifier)
} // namespace __gnu_cxx

namespace {

// Runs when the runtime runs the library's static destructors on unloading: this object is made before
// every other one of the library, so it goes after them all.
struct CRuntimeRelease
{
    bool m_unloading = true;
    ~CRuntimeRelease()
    {
        if (m_unloading)
            __gnu_cxx::__freeres();
    }
};

// NOLINTNEXTLINE(cert-err58-cpp): the constructor does nothing that could fail
[[gnu::init_priority(101)]] CRuntimeRelease g_runtimeRelease;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    // A non-null reserved pointer on detaching means that the process is ending, not that the library is unloaded.
    if (reason == DLL_PROCESS_DETACH && reserved != nullptr)
        g_runtimeRelease.m_unloading = false;
    return TRUE;
}
