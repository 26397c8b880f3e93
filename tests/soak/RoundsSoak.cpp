// Rounds of what a host does with the library: load the DLL, create an instance, open the window, scan,
// save, close it, destroy the instance and unload the DLL. After the first round the process holds a
// certain number of GDI objects, windows, handles and threads and a certain amount of memory; every later
// round must end where the first did (but for the window DCs the system caches for reuse).
#include "BuildPaths.h"
#include "GuiResources.h"
#include "ScratchRegistry.h"
#include "SoakRun.h"
#include "WindowUser.h"

#include "samplehost/services/SampleHost.h"

#include <OrvanScanUI/OrvanScanUI.h>
#include <OrvanScanUI/SettingId.h>

#include <psapi.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using OrvanTests::CWindowUser;
using S = Quelto::SettingId;

constexpr int kCheckRounds = 4;
constexpr int kPagesInFeeder = 3;
// What the process may grow by without anything leaking. Measured under Wine 8: the first twenty rounds add
// 0.7 to 1.7 MB, caches that Wine fills once, and later rounds a few kB each (0.2 MB from round 20 to 80).
// A leak of a page image a round (a 75-ppi page is about 500 kB) passes this in a few rounds; the C++
// runtime's pool that each load kept until unloading gave it back (110 kB a round in all) passed it in 40.
constexpr double kMemorySlackMb = 4.0;

// The kernel handles of this process, from the system's handle table: Wine answers GetProcessHandleCount
// with nothing.
DWORD HandleCount()
{
    struct Entry
    {
        USHORT process;
        USHORT creatorBackTrace;
        UCHAR type;
        UCHAR attributes;
        USHORT handle;
        void* object;
        ULONG access;
    };
    struct Table
    {
        ULONG count;
        Entry entries[1];
    };
    constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    std::vector<char> buffer(1 << 20);
    ULONG length = 0;
    NTSTATUS status = 0;
    while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &length)) ==
           static_cast<NTSTATUS>(0xC0000004L) /* the buffer is too small */)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return 0;
    const auto* table = reinterpret_cast<const Table*>(buffer.data());
    DWORD count = 0;
    for (ULONG i = 0; i < table->count; ++i)
        count += table->entries[i].process == static_cast<USHORT>(GetCurrentProcessId()) ? 1 : 0;
    return count;
}

struct Holdings
{
    std::size_t gdiObjects = 0;
    std::size_t windows = 0;
    DWORD handles = 0;
    std::size_t threads = 0;
    double memoryMb = 0;
};

Holdings Measure()
{
    Holdings h;
    h.gdiObjects = OrvanTests::GdiObjectCount();
    h.windows = OrvanTests::WindowCount();
    h.handles = HandleCount();
    h.threads = OrvanTests::ThreadCount();
    // The memory committed to the process (Wine leaves PrivateUsage empty).
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    h.memoryMb = static_cast<double>(memory.PagefileUsage) / (1024.0 * 1024.0);
    return h;
}

void Print(int round, const Holdings& h)
{
    std::printf("round %4d: %zu GDI objects, %zu windows, %lu handles, %zu threads, %.1f MB\n", round, h.gdiObjects,
                h.windows, static_cast<unsigned long>(h.handles), h.threads, h.memoryMb);
    std::fflush(stdout);
}

// The library's two user-interface exports, as a host finds them.
struct UiExports
{
    Quelto::CreateUIInstanceFunction create;
    Quelto::DestroyUIInstanceFunction destroy;
};

UiExports ExportsOf(HMODULE dll)
{
    return {reinterpret_cast<Quelto::CreateUIInstanceFunction>(
                reinterpret_cast<void*>(GetProcAddress(dll, Quelto::kCreateUIInstanceName))),
            reinterpret_cast<Quelto::DestroyUIInstanceFunction>(
                reinterpret_cast<void*>(GetProcAddress(dll, Quelto::kDestroyUIInstanceName)))};
}

// Makes an instance for a host of its own and destroys it again; false when none was made.
bool CreateAndDestroyInstance(HMODULE dll)
{
    const UiExports exports = ExportsOf(dll);
    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    Quelto::IScanAppUISide* ui = exports.create(&host);
    exports.destroy(ui);
    return ui != nullptr;
}

// One round; false (with a failure) when the window did not scan, save and close.
bool Round(const std::filesystem::path& pages, const std::filesystem::path& out)
{
    const HMODULE dll = LoadLibraryW(OrvanTests::BuiltDllPath().c_str());
    EXPECT_NE(dll, nullptr);
    if (!dll)
        return false;
    const auto [create, destroy] = ExportsOf(dll);
    bool saved = false;
    {
        SampleHost::HostConfig config;
        config.outFolder = out.wstring();
        std::wstring error;
        auto feeder = SampleHost::CPageFeeder::FromFolder(pages.wstring(), error);
        SampleHost::CSampleHost host(std::move(config), std::move(*feeder));
        auto& settings = host.Settings();
        settings.SetValue(S::Resolution, 75);
        settings.SetValue(S::FileType, static_cast<int>(Quelto::FileType::Tiff));
        settings.SetValue(S::ShowSaveAsDialog, 0);
        settings.SetValue(S::ShowViewerAfterScan, 1);
        // The current shortcut keeps these settings, so that closing asks nothing about it.
        host.Shortcuts().SaveShortcut(host.Shortcuts().GetCurrentIndex());
        Quelto::IScanAppUISide* ui = create(&host);
        host.AttachUserInterface(ui);
        {
            CWindowUser user;
            user.Start([&](CWindowUser& u) {
                ASSERT_TRUE(u.ScanAndWait([&] { return host.GetPageCount(); }, kPagesInFeeder));
                ASSERT_TRUE(u.Click(CWindowUser::kSave));
                ASSERT_TRUE(u.WaitFor([&] { return u.OnUi([&] { return !host.HasUnsavedScan(); }); }));
                saved = true;
                ASSERT_TRUE(u.Click(CWindowUser::kExit));
                EXPECT_TRUE(u.WindowClosed());
            });
            ui->RunMainDialog(nullptr);
            user.Join();
        }
        host.AttachUserInterface(nullptr);
        destroy(ui);
    }
    EXPECT_TRUE(FreeLibrary(dll));
    EXPECT_EQ(GetModuleHandleW(L"OrvanScanUI.dll"), nullptr) << "the DLL stayed loaded";
    return saved;
}

TEST(Rounds, LoadToUnloadEndsWhereTheFirstRoundEnded)
{
    const int rounds = std::max(2, Soak::Figure("ORVAN_SOAK_ROUNDS", kCheckRounds));
    OrvanTests::CScratchFolder scratch;
    Soak::WritePages(scratch.Path() / L"pages", kPagesInFeeder);
    Holdings first;
    for (int round = 1; round <= rounds; ++round) {
        const std::filesystem::path out = scratch.Path() / (L"out" + std::to_wstring(round));
        std::filesystem::create_directories(out);
        ASSERT_TRUE(Round(scratch.Path() / L"pages", out)) << "round " << round;
        const Holdings now = Measure();
        if (round == 1)
            first = now;
        if (round == 1 || round == rounds || round % 20 == 0)
            Print(round, now);
        if (round < rounds)
            continue;
        EXPECT_LE(now.gdiObjects, first.gdiObjects + OrvanTests::kSystemDcCacheObjects)
            << "GDI objects after " << rounds << " rounds";
        EXPECT_EQ(now.windows, first.windows) << "windows after " << rounds << " rounds";
        EXPECT_EQ(now.handles, first.handles) << "handles after " << rounds << " rounds";
        EXPECT_EQ(now.threads, first.threads) << "threads after " << rounds << " rounds";
        EXPECT_LE(now.memoryMb, first.memoryMb + kMemorySlackMb) << "memory after " << rounds << " rounds";
    }
}

// The bytes in use on the process's heaps, block by block.
std::size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t inUse = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            inUse += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return inUse;
}

// Each load of the library starts the C++ runtime linked into it, which sets aside a pool of about 71 kB
// for exceptions thrown while memory is short; unloading the library must give it back. Measured under
// Wine 8: without that, every load kept 73 kB of heap in use, a trivial DLL of the same toolchain as well,
// while a DLL without the runtime kept nothing.
TEST(Rounds, UnloadingGivesBackWhatEachLoadTook)
{
    constexpr int kLoads = 8;
    constexpr std::size_t kMostKeptBytes = std::size_t{16} * 1024; // for all the loads after the first
    std::size_t afterFirst = 0;
    for (int load = 0; load <= kLoads; ++load) {
        const HMODULE dll = LoadLibraryW(OrvanTests::BuiltDllPath().c_str());
        ASSERT_NE(dll, nullptr);
        EXPECT_TRUE(CreateAndDestroyInstance(dll));
        ASSERT_TRUE(FreeLibrary(dll));
        if (load == 0)
            afterFirst = HeapBytesInUse();
    }
    const std::size_t now = HeapBytesInUse();
    EXPECT_LE(now, afterFirst + kMostKeptBytes) << "heap bytes in use after " << kLoads << " more loads";
}

// With the log on, the library's traced calls set up its turning of structured exceptions into C++ ones;
// once the library is unloaded, an exception of the host's goes to the host's own handlers alone.
TEST(Rounds, AnExceptionAfterTheLibraryIsUnloadedStaysTheHosts)
{
    OrvanTests::CScratchRegistry registry;
    OrvanTests::CScratchFolder scratch;
    const std::wstring logKey = L"Software\\Orvan\\Tarn\\Logging";
    registry.SetDword(logKey, L"LogCategories", 0xFFFFFFFF);
    registry.SetString(logKey, L"LogFileName", scratch / L"log.txt");
    const HMODULE dll = LoadLibraryW(OrvanTests::BuiltDllPath().c_str());
    ASSERT_NE(dll, nullptr);
    CreateAndDestroyInstance(dll);
    ASSERT_TRUE(FreeLibrary(dll));
    ASSERT_NE(GetFileAttributesW((scratch / L"log.txt").c_str()), INVALID_FILE_ATTRIBUTES) << "nothing was logged";

    bool caught = false;
    try {
        throw std::runtime_error("the host's own");
    } catch (const std::runtime_error&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
}

} // namespace
