// Paths, folders, clocks, registry readers, ini files and version resources, on real files and keys.
#include "foundation/utils/Clock.h"
#include "foundation/utils/FileUtils.h"
#include "foundation/utils/FileVersionInfo.h"
#include "foundation/utils/IniFile.h"
#include "foundation/utils/ModuleInfo.h"
#include "foundation/utils/PathUtils.h"
#include "foundation/utils/Registry.h"
#include "foundation/utils/Text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "ScratchFolder.h"
#include "ScratchRegistry.h"

#include <algorithm>
#include <fstream>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using TarnUtils::CFileUtils;
using TarnUtils::CPathUtils;

// Checks the utility layer against real files, registry keys and system libraries, with scratch
// objects supplying the folders and keys that are written to. Many tests fill an output variable
// with a recognisable value first, so that a failed read can be seen to leave it alone. The ini
// tests share a fixture that points a new CIniFile at a file in its own scratch folder. The tests
// at the end use counters that outlive a call to observe how often a function's static is
// initialised.
TEST(Paths, CombineGetFilenameAndStripFilename)
{
    EXPECT_EQ(CPathUtils::Combine(L"C:\\a\\", L"\\b.txt"), L"C:\\a\\b.txt");
    EXPECT_EQ(CPathUtils::Combine(L"", L"b"), L"b");
    EXPECT_EQ(CPathUtils::Combine(L"C:\\a", L""), L"C:\\a");
    // Only a backslash counts as a separator at the join, so one is added even after the forward
    // slash.
    EXPECT_EQ(CPathUtils::Combine(L"C:\\a/", L"b"), L"C:\\a/\\b");

    EXPECT_EQ(CPathUtils::GetFilename(L"C:x.txt"), L"x.txt");
    EXPECT_EQ(CPathUtils::GetFilename(L"C:\\dir\\"), L"");
    EXPECT_EQ(CPathUtils::GetFilename(L"name"), L"name");

    // The trailing backslash goes except at a root: C:\a gives C:\, because C: alone would mean
    // the current folder of that drive.
    const struct
    {
        const wchar_t* path;
        const wchar_t* folder;
    } cases[] = {{L"C:\\Scans\\a.pdf", L"C:\\Scans"},
                 {L"\\x", L"\\"},
                 {L"name.txt", L""},
                 {L"C:file.txt", L"C:"},
                 {L"C:\\a", L"C:\\"},
                 {L"", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(CPathUtils::StripFilename(c.path), c.folder) << c.path;

    EXPECT_TRUE(CPathUtils::EndsWith(L"scan.pdf", L".pdf"));
    EXPECT_FALSE(CPathUtils::StartsWith(L"a", L"abc"));
}

// A folder part longer than the split's 256-character fields is still a folder (a deep save folder, say).
TEST(Paths, StripFilenameOfAPathLongerThanTheSplitFields)
{
    // Both parts exceed 256 characters, and the whole folder is 3 + 300 + 1 + 280 = 584 long.
    const std::wstring folder = L"C:\\" + std::wstring(300, L'a') + L"\\" + std::wstring(280, L'b');
    EXPECT_EQ(CPathUtils::StripFilename(folder + L"\\scan.pdf"), folder);
    EXPECT_EQ(CPathUtils::StripFilename(L"C:\\" + std::wstring(300, L'n') + L".pdf"), L"C:\\");
    EXPECT_EQ(CPathUtils::StripFilename(L"C:" + std::wstring(300, L'n')), L"C:");
    const std::wstring extended = L"\\\\?\\" + folder;
    EXPECT_EQ(CPathUtils::StripFilename(extended + L"\\scan.pdf"), extended);
}

TEST(Paths, ExecutableAndDocumentsFolders)
{
    wchar_t executable[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, executable, MAX_PATH);
    // The folder comes without a trailing backslash, so one is put back to rebuild the full path.
    EXPECT_EQ(CPathUtils::GetPathOfExecutable() + L"\\" + CPathUtils::GetFilename(executable), executable);

    std::wstring documents = L"unchanged";
    ASSERT_EQ(CPathUtils::GetUserLocalDocumentDirectory(documents), S_OK);
    EXPECT_NE(GetFileAttributesW(documents.c_str()), INVALID_FILE_ATTRIBUTES) << documents;
}

TEST(Folders, CreateDirectoryReportsWhatExistsAfterwards)
{
    const OrvanTests::CScratchFolder scratch;
    const std::wstring folder = scratch / L"new";
    EXPECT_TRUE(CFileUtils::CreateDirectoryW(folder));
    EXPECT_TRUE(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    // A stale error is planted so that the 0 below proves the call clears it, and that an existing
    // folder leaves no error behind.
    SetLastError(ERROR_INVALID_DATA);
    EXPECT_TRUE(CFileUtils::CreateDirectoryW(folder));
    EXPECT_EQ(GetLastError(), 0u);

    // A file of that name is no folder.
    const std::wstring file = scratch / L"file";
    std::ofstream(std::filesystem::path(file)) << "x";
    EXPECT_FALSE(CFileUtils::CreateDirectoryW(file));

    // Parents are not created on the way: with missing absent, the child fails.
    EXPECT_FALSE(CFileUtils::CreateDirectoryW(scratch / L"missing\\child"));
}

TEST(Folders, RelativePathsAreResolvedBeforeTheLongPathPrefix)
{
    const OrvanTests::CScratchFolder scratch;
    // Makes the relative names below land in the scratch folder.
    ASSERT_TRUE(SetCurrentDirectoryW(scratch.Path().c_str()));
    EXPECT_TRUE(CFileUtils::CreateDirectoryW(L"relative"));
    EXPECT_TRUE(GetFileAttributesW((scratch / L"relative").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // Windows does not resolve .. behind the long-path prefix, so this works only if the path is
    // made absolute and simplified first.
    EXPECT_TRUE(CFileUtils::CreateDirectoryW(L"relative\\..\\second"));
    EXPECT_NE(GetFileAttributesW((scratch / L"second").c_str()), INVALID_FILE_ATTRIBUTES);

    // Beyond MAX_PATH, one folder at a time.
    std::wstring deep = scratch.Path().wstring();
    // Each pass adds 41 characters, so the path crosses MAX_PATH (260) before the loop stops at
    // 300 or more. The parent always exists from the pass before.
    while (deep.size() < 300) {
        deep += L"\\" + std::wstring(40, L'd');
        ASSERT_TRUE(CFileUtils::CreateDirectoryW(deep)) << deep.size();
    }
}

TEST(Folders, ExtendedLengthForms)
{
    EXPECT_EQ(CFileUtils::ToExtendedLengthPath(L"C:\\a\\b"), L"\\\\?\\C:\\a\\b");
    EXPECT_EQ(CFileUtils::ToExtendedLengthPath(L"C:\\a\\..\\b"), L"\\\\?\\C:\\b");
    EXPECT_EQ(CFileUtils::ToExtendedLengthPath(L"\\\\server\\share\\dir"), L"\\\\?\\UNC\\server\\share\\dir");
    // A path that already has the prefix comes back unchanged, so converting twice does no harm.
    EXPECT_EQ(CFileUtils::ToExtendedLengthPath(L"\\\\?\\C:\\x"), L"\\\\?\\C:\\x");
}

TEST(Clock, MicrosecondsDoNotOverflowAfterLongUptime)
{
    constexpr std::int64_t frequency = 10'000'000; // a common counter rate
    constexpr std::int64_t twelveDays = 12LL * 24 * 3600;
    // Twelve days are 1,036,800 seconds, or about 1.04e13 ticks. Multiplying those by 1,000,000
    // before dividing would give about 1.04e19, above the signed 64-bit limit of about 9.22e18.
    EXPECT_EQ(TarnUtils::MicrosecondsBetween(0, twelveDays * frequency, frequency), twelveDays * 1'000'000);
    // 15 ticks at 10 per second are 1.5 seconds.
    EXPECT_EQ(TarnUtils::MicrosecondsBetween(5, 5 + 15, 10), 1'500'000);
    // With a frequency of 0 the tick difference comes back as it is, instead of a division by
    // zero.
    EXPECT_EQ(TarnUtils::MicrosecondsBetween(0, 42, 0), 42);
    EXPECT_GE(TarnUtils::GetElapsedMicroseconds(TarnUtils::PerformanceCounter()), 0);
}

TEST(Text, FormatTakesWideStringsAnd64BitNumbers)
{
    EXPECT_EQ(TarnUtils::Format(L"%s=%I64d (%6.6I64d)", L"wide", 1234567890123LL, 42LL),
              L"wide=1234567890123 (000042)");
    // The result must not be cut at some fixed buffer size.
    EXPECT_EQ(TarnUtils::Format(L"%s", std::wstring(3000, L'x').c_str()).size(), 3000u);
    EXPECT_EQ(TarnUtils::ToLower(L"MiXeD"), L"mixed");
    for (const auto& [text, trimmed] : std::initializer_list<std::pair<std::wstring, std::wstring>>{
             {L"", L""}, {L" \t\r\n", L""}, {L"  two  words\t", L"two  words"}, {L"x", L"x"}, {L"\v\fx\r\n", L"x"}})
        EXPECT_EQ(TarnUtils::Trimmed(text), trimmed) << text;
}

TEST(Registry, ReadersLeaveTheValueAloneUnlessTheTypeMatches)
{
    const OrvanTests::CScratchRegistry registry;
    const std::wstring path = L"Values";
    registry.SetDword(path, L"Number", 7);
    registry.SetString(path, L"Text", L"plain");
    // An expandable string counts as another type for the string reader, so the default below
    // survives it.
    registry.SetString(path, L"Expand", L"%TEMP%", REG_EXPAND_SZ);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);

    DWORD number = 1;
    TarnUtils::ReadRegistryDword(key, L"Number", number);
    EXPECT_EQ(number, 7u);
    // Neither a text value nor a missing name may disturb the 7 read before.
    TarnUtils::ReadRegistryDword(key, L"Text", number);
    TarnUtils::ReadRegistryDword(key, L"Missing", number);
    EXPECT_EQ(number, 7u);

    std::wstring text = L"default";
    TarnUtils::ReadRegistryString(key, L"Expand", text);
    TarnUtils::ReadRegistryString(key, L"Number", text);
    EXPECT_EQ(text, L"default");
    // Read last, because success replaces the default that the two refused reads are checked
    // against.
    TarnUtils::ReadRegistryString(key, L"Text", text);
    EXPECT_EQ(text, L"plain");
    RegCloseKey(key);
}

// m_scratch is declared before m_ini, so the folder is made first and destroyed last.
class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ini.SetFileName(m_scratch / L"settings.ini")); }

    OrvanTests::CScratchFolder m_scratch;
    TarnUtils::CIniFile m_ini;
};

TEST_F(IniFileTest, TypedReadsOfWrittenValues)
{
    // A refused name does not make the object unusable: the writes that follow still succeed.
    EXPECT_FALSE(m_ini.SetFileName(L""));
    EXPECT_TRUE(m_ini.WriteInt(L"S", L"Count", -12));
    EXPECT_TRUE(m_ini.WriteTrueFalse(L"S", L"Flag", true));
    EXPECT_TRUE(m_ini.WriteYesNo(L"S", L"Answer", false));
    EXPECT_TRUE(m_ini.WriteString(L"S", L"Long", std::wstring(600, L'v')));

    int count = 0;
    EXPECT_TRUE(m_ini.ReadInt(L"S", L"Count", count));
    EXPECT_EQ(count, -12);
    bool flag = false;
    EXPECT_TRUE(m_ini.ReadBool(L"S", L"Flag", flag));
    EXPECT_TRUE(flag);
    // Starts as the opposite of the stored answer, so a read that did nothing would be noticed.
    bool answer = true;
    EXPECT_TRUE(m_ini.ReadYesNo(L"S", L"Answer", answer));
    EXPECT_FALSE(answer);
    std::wstring text;
    EXPECT_TRUE(m_ini.ReadString(L"S", L"Long", text));
    EXPECT_EQ(text, std::wstring(600, L'v'));
    EXPECT_FALSE(m_ini.ReadString(L"S", L"Missing", text));

    EXPECT_TRUE(m_ini.DeleteKey(L"S", L"Count"));
    // The 5 must survive the failed read of the deleted key.
    count = 5;
    EXPECT_FALSE(m_ini.ReadInt(L"S", L"Count", count));
    EXPECT_EQ(count, 5);
}

TEST_F(IniFileTest, TextForms)
{
    // One text goes through three readers. Leading digits are enough for an integer (12a gives
    // 12), ReadBool takes TRUE but not Yes, and ReadYesNo takes yes in either case but not TRUE.
    // An integer of 99 means the variable was not touched.
    const struct
    {
        const wchar_t* text;
        bool intRead;
        int intValue;
        bool boolValue;
        bool yesNoValue;
    } cases[] = {
        {L"0", true, 0, false, false},     {L"12a", true, 12, false, false}, {L"abc", false, 99, false, false},
        {L"TRUE", false, 99, true, false}, {L"Yes", false, 99, false, true}, {L"yes", false, 99, false, true},
        {L"", false, 99, false, false},
    };
    for (const auto& c : cases) {
        m_ini.WriteString(L"S", L"K", c.text);
        int number = 99;
        EXPECT_EQ(m_ini.ReadInt(L"S", L"K", number), c.intRead) << c.text;
        EXPECT_EQ(number, c.intValue) << c.text;
        // The return value is not checked here, so false stands both for a text read as false and
        // for one not recognised.
        bool value = false;
        m_ini.ReadBool(L"S", L"K", value);
        EXPECT_EQ(value, c.boolValue) << c.text;
        value = false;
        m_ini.ReadYesNo(L"S", L"K", value);
        EXPECT_EQ(value, c.yesNoValue) << c.text;
    }
}

TEST_F(IniFileTest, DoublesReadBackWhatWasWritten)
{
    // These values are exact in binary and within six decimals, so they can be compared for
    // equality. 0.0 also shows that a zero is not taken for a failed conversion.
    for (const double value : {1.5, 0.0, -2.25}) {
        ASSERT_TRUE(m_ini.WriteDouble(L"S", L"D", value));
        double read = 99.0;
        EXPECT_TRUE(m_ini.ReadDouble(L"S", L"D", read)) << value;
        EXPECT_EQ(read, value);
    }
    std::wstring text;
    m_ini.WriteDouble(L"S", L"D", 1.5);
    m_ini.ReadString(L"S", L"D", text);
    EXPECT_EQ(text, L"1.500000");
    m_ini.WriteString(L"S", L"D", L"none");
    double read = 99.0;
    EXPECT_FALSE(m_ini.ReadDouble(L"S", L"D", read));
    EXPECT_EQ(read, 99.0);
}

TEST_F(IniFileTest, NarrowOperationsUseTheWidePath)
{
    // Latin and Cyrillic letters together do not fit the usual single-byte code pages, so a path
    // narrowed on the way would name another file.
    const std::wstring path = m_scratch / L"\u00c5ngstr\u00f6m \u0416.ini";
    ASSERT_TRUE(m_ini.SetFileName(path));
    ASSERT_TRUE(m_ini.WriteStringA("Device", "Model", "X-100"));
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    std::string narrow;
    EXPECT_TRUE(m_ini.ReadStringA("Device", "Model", narrow));
    EXPECT_EQ(narrow, "X-100");
    std::wstring wide;
    EXPECT_TRUE(m_ini.ReadString(L"Device", L"Model", wide));
    EXPECT_EQ(wide, L"X-100");
}

// A null text means what it means to the profile calls: no value deletes the key, no key the section.
TEST_F(IniFileTest, NullTextsDeleteAsTheProfileCallsDo)
{
    ASSERT_TRUE(m_ini.WriteStringA("S", "Narrow", "1"));
    ASSERT_TRUE(m_ini.WriteString(L"S", L"Wide", L"2"));
    ASSERT_TRUE(m_ini.WriteString(L"T", L"Kept", L"3"));
    // Only this key goes; Wide in the same section is still readable below.
    EXPECT_TRUE(m_ini.WriteStringA("S", "Narrow", nullptr));
    std::string narrow = "unchanged";
    EXPECT_FALSE(m_ini.ReadStringA("S", "Narrow", narrow));
    EXPECT_EQ(narrow, "unchanged");
    std::wstring text;
    EXPECT_TRUE(m_ini.ReadString(L"S", L"Wide", text));

    // Without a key the whole section S is removed, while section T keeps its value.
    EXPECT_TRUE(m_ini.WriteString(L"S", static_cast<const wchar_t*>(nullptr), static_cast<const wchar_t*>(nullptr)));
    EXPECT_FALSE(m_ini.ReadString(L"S", L"Wide", text));
    EXPECT_TRUE(m_ini.ReadString(L"T", L"Kept", text));
    EXPECT_EQ(text, L"3");
}

TEST(VersionInfo, ReadsTheFileVersionOfASystemLibrary)
{
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring kernel = std::wstring(system) + L"\\kernel32.dll";
    const TarnUtils::CFileVersionInfo version(kernel.c_str());
    ASSERT_NE(version.GetFileVersion(), nullptr);
    EXPECT_NE(std::wstring(version.GetFileVersion()), L"");
    EXPECT_NE(version.FixedInfo(), nullptr);

    // A null path and a missing file still construct an object; its getters then return null.
    const TarnUtils::CFileVersionInfo none(nullptr);
    EXPECT_EQ(none.GetFileVersion(), nullptr);
    const TarnUtils::CFileVersionInfo missing(L"C:\\no\\such.dll");
    EXPECT_EQ(missing.GetProductName(), nullptr);
}

TEST(ModuleInfo, SharedBlockNamesCarryTheModuleAndTheProcess)
{
    std::wstring base;
    TarnUtils::GetModuleBaseName(base);
    // The name has no extension and is that of the test's own module, so renaming the test program
    // changes this expectation.
    EXPECT_EQ(base, L"foundation-utils");
    // For process 1234 the name would be foundation-utils[1234]RegValues, which keeps the blocks
    // of running processes apart.
    EXPECT_EQ(TarnUtils::GetSharedBlockName(L"RegValues"),
              base + L"[" + std::to_wstring(GetCurrentProcessId()) + L"]RegValues");
#ifdef _WIN64
    EXPECT_EQ(TarnUtils::GetNativeProcessorArchitecture(), PROCESSOR_ARCHITECTURE_AMD64);
#endif
}

// A function's static is made once however many threads reach it together, and an initialisation that
// threw is tried again by the next caller.
int g_madeStatics = 0;

int MadeOnce(std::latch& together)
{
    // Every thread is at the static before the first one makes it; the rest wait in the guard meanwhile.
    static const int made = [&] {
        together.wait();
        // A plain int is enough, since the static's guard lets one thread at a time run the
        // initialiser.
        return ++g_madeStatics;
    }();
    return made;
}

TEST(StaticGuards, ThreadsThatMeetAStaticMakeItOnceAndAllSeeIt)
{
    // The latch count must equal the number of threads started; with fewer threads the initialiser
    // would wait forever.
    constexpr int kThreads = 8;
    std::latch together(kThreads);
    std::vector<int> seen(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Counted down before the call: the thread inside the initialiser waits for all eight,
            // and those held at the guard could no longer count.
            together.count_down();
            // Each thread writes only its own element of a vector sized beforehand, so no lock is
            // needed.
            seen[static_cast<size_t>(i)] = MadeOnce(together);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(g_madeStatics, 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kThreads);
}

// Counts runs of the initialiser below, not calls of the function.
int g_tries = 0;

int MadeOnTheSecondTry()
{
    static const int made = [] {
        // The exception leaves the static unmade but the count at 1, so the next call runs the
        // initialiser again and stores 2.
        if (++g_tries == 1)
            throw std::runtime_error("not yet");
        return g_tries;
    }();
    return made;
}

TEST(StaticGuards, AnInitialisationThatThrewIsTriedAgain)
{
    EXPECT_THROW(MadeOnTheSecondTry(), std::runtime_error);
    EXPECT_EQ(MadeOnTheSecondTry(), 2);
    // The static is made by now, so this call returns the stored 2 and the count stays there.
    EXPECT_EQ(MadeOnTheSecondTry(), 2);
    EXPECT_EQ(g_tries, 2);
}

} // namespace
