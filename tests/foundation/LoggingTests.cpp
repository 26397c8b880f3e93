// Log modules on the real registry (a scratch key stands in for the current user) and real files.
#include "LoggingFixture.h"
#include "RegistryOpenCounter.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/logging/LineFormat.h"
#include "foundation/logging/QualifiedName.h"
#include "foundation/logging/SharedMemBlock.h"
#include "foundation/utils/ModuleInfo.h"
#include "foundation/utils/Text.h"
#include "foundation/utils/Win32Exception.h"

#include <regex>
#include <stdexcept>
#include <thread>

namespace {

using namespace TarnLogging;
using OrvanTests::CRegistryOpenCounter;
using OrvanTests::LoggingTest;

constexpr DWORD kTraceLines = kLineEntry | kLineExit;
constexpr DWORD kDeadlineMs = 10'000;

// Counts occurrences that do not overlap. The part must not be empty, or the search would never
// move on.
size_t Count(const std::wstring& text, const std::wstring& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Repeats a step until the condition holds or the deadline passes.
template <class Step, class Condition>
bool Eventually(Step step, Condition condition)
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kDeadlineMs) {
        // The step runs before each check and without a pause, so the condition sees its effect at
        // once.
        step();
        if (condition())
            return true;
    }
    return false;
}

TEST(QualifiedNames, FromSignaturesToClassAndShortName)
{
    // The cases cover what has to fall away (return type, namespace, template arguments,
    // parameters, trailing qualifiers) and what must stay: the parentheses that belong to
    // operator(), and an empty class name for free functions.
    const struct
    {
        const char* signature;
        const wchar_t* className;
        const wchar_t* shortName;
    } cases[] = {
        {"static std::wstring TarnUtils::CPathUtils::StripFilename(const std::wstring&)", L"CPathUtils",
         L"CPathUtils::StripFilename"},
        {"void Ns::CList<T>::Add(const T&) const [with T = int]", L"CList", L"CList::Add"},
        {"int main()", L"", L"main"},
        {"::Run()", L"", L"Run"},
        {"bool Ns::CPredicate::operator()(int) const", L"CPredicate", L"CPredicate::operator()"},
        {"Ns::CWidget::CWidget(std::map<int, int>)", L"CWidget", L"CWidget::CWidget"},
    };
    for (const auto& c : cases) {
        const FunctionNames names = SplitQualifiedName(QualifiedNameOf(c.signature));
        EXPECT_EQ(names.className, c.className) << c.signature;
        EXPECT_EQ(names.shortName, c.shortName) << c.signature;
    }
    // The 307 characters are cut to 255 first, then "Ns::" goes, which leaves 251.
    const std::wstring longName = L"Ns::C::" + std::wstring(300, L'f');
    EXPECT_EQ(SplitQualifiedName(longName).shortName.size(), 255u - 4);
}

TEST(LinePrefix, FieldsInOrder)
{
    // The third field is the day of the week, so the 0 is no day of the month; the 7 after it is.
    const SYSTEMTIME time{2024, 3, 0, 7, 9, 5, 4, 0};
    LinePrefixFields fields;
    fields.localTime = &time;
    // Only the last ten digits are printed, here 5678901234.
    fields.counterMicroseconds = 12'345'678'901'234;
    fields.millisecondsSinceLastLine = 42;
    fields.processIdText = L"[77] ";
    fields.threadId = 0x1a;
    fields.line = 12;
    // Several flags at once show the fixed order of the marks, which is not the order here:
    // failure, information level, entry, then the 0x3000 bits as (M3).
    fields.flags = kLineEntry | kLineFailure | InfoLine(7) | 0x3000;
    fields.options =
        kOptionDate | kOptionTime | kOptionCounter | kOptionSinceLastLine | kOptionProcessId | kOptionThreadId;
    EXPECT_EQ(FormatLinePrefix(fields),
              L"2024/03/07 09:05:04 5678901234 (000042 ms) [77] {tid: 0x001A} 0012: (##) (I7) (->) (M3) ");

    // The compact form drops the separators in date and time and puts a colon before the counter.
    // Line number 0 leaves six blanks, so the marks stay aligned.
    fields.options = kOptionCompact | kOptionDate | kOptionTime | kOptionCounter;
    fields.flags = kLineExit;
    fields.line = 0;
    EXPECT_EQ(FormatLinePrefix(fields), L"20240307090504:5678901234       (<-) ");
    // Without a time the date and time vanish, but the colon stays.
    fields.localTime = nullptr;
    EXPECT_EQ(FormatLinePrefix(fields), L":5678901234       (<-) ");
}

// Outer catches what Inner throws, so Inner's trace is destroyed by unwinding while Outer's ends
// normally.
class Widget
{
public:
    explicit Widget(CLogModule& module) : m_current(&module), m_source(L"Widget.cpp", m_current) {}
    void Outer()
    {
        auto trace = m_source.Trace();
        try {
            Inner();
        } catch (const std::runtime_error&) {
            // Inner's trace is gone by now, so this line stands at Outer's indentation. The string
            // object goes to %s as it is, without c_str().
            trace.LogFormat(kLineDebug, L"caught %s", std::wstring(L"it"));
        }
    }
    void Inner()
    {
        auto trace = m_source.Trace(); // NOLINT(clang-analyzer-deadcode.DeadStores): its scope is what is logged
        throw std::runtime_error("leaves early");
    }

private:
    // Declared before m_source, whose initializer reads it.
    CLogModule* m_current;
    CLogSourceFile m_source;
};

TEST_F(LoggingTest, NestedTracedCallsAreIndentedAndTimedAlsoWhenLeftByAnException)
{
    ConfigureRoot(kTraceLines | kLineDebug, kOptionIndent | kOptionDurations | kOptionCounter, m_logFile);
    CLogModule module(L"Widgets", L"12:00:00");
    Widget(module).Outer();

    const std::wstring text = LogText();
    // Both levels show: Inner's lines and the debug line are indented by two, and the exit lines
    // have blanks where the line number would be.
    const std::wregex expected(LR"(\d{10} \d{4}: \(->\) Widget::Outer\r\n)"
                               LR"(\d{10} \d{4}: \(->\)   Widget::Inner\r\n)"
                               LR"(\d{10} {7}\(<-\)   Widget::Inner \(Dur: \d+ us\) \r\n)"
                               LR"(\d{10} \d{4}: \(DB\)   caught it\r\n)"
                               LR"(\d{10} {7}\(<-\) Widget::Outer \(Dur: \d+ us\) \r\n)");
    EXPECT_TRUE(std::regex_search(text, expected)) << text;
    // The exception must not leave the module indented, or all its later lines would be shifted.
    EXPECT_EQ(module.GetIndentation(), L"");
}

TEST_F(LoggingTest, InformationLinesFollowTheDetailLevelOfTheirModule)
{
    // Categories 0 still pass information lines: bits 0-3 are always on.
    ConfigureRoot(0, 0, m_logFile);
    // Six inherits level 6 from the root, while Seven's own key raises it to 7. The level 7 line
    // therefore passes for Seven alone and the level 3 line for both.
    m_registry.SetDword(RootKey(), L"LogInfoDetailLevel", 6);
    m_registry.SetDword(ModuleKey(L"Seven"), L"LogInfoDetailLevel", 7);
    CLogModule six(L"Six", L"");
    CLogModule seven(L"Seven", L"");
    for (CLogModule* module : {&six, &seven}) {
        CLogFunction trace(module, nullptr, "void Lines()", 1);
        // Logging must leave the caller's last error alone, for a line that is filtered out as
        // well as for one that is written.
        SetLastError(1234);
        trace.LogFormat(InfoLine(7), L"%s at seven", module->Name().c_str());
        trace.LogFormat(InfoLine(3), L"%s at three", module->Name());
        EXPECT_EQ(GetLastError(), 1234u);
    }
    // No entry or exit lines appear, because their categories are off.
    EXPECT_EQ(LogText(), L"Six at three\r\nSeven at seven\r\nSeven at three\r\n");
}

TEST_F(LoggingTest, SourceFileKeysApplyInAnyLetterCase)
{
    ConfigureRoot(0, 0, m_logFile);
    // The root enables no trace lines, so whatever appears comes from this key, whose name differs
    // from the source's only in case.
    m_registry.SetDword(ModuleKey(L"Sources") + L"\\WIDGET", L"LogCategories", kTraceLines);
    CLogModule module(L"Sources", L"");
    CLogModule* current = &module;
    const CLogSourceFile widget(L"widget", current);
    const CLogSourceFile other(L"other", current);
    Traced(module, "void CWidget::Shown()", &widget);
    Traced(module, "void COther::Hidden()", &other);
    EXPECT_EQ(LogText(), L"(->) CWidget::Shown\r\n(<-) CWidget::Shown\r\n");
}

TEST_F(LoggingTest, AModuleNamedLikeTheExecutableTakesItsSourceKeysFromTheProcessKey)
{
    ConfigureRoot(0, 0, m_logFile);
    // The source key sits directly under the process key, with no module key between them.
    m_registry.SetDword(ProcessKey() + L"\\Widget", L"LogCategories", kTraceLines);
    // Skips the root key and one backslash, and the module name below drops the extension: for a
    // process key ending in \\run.exe the module is called run.
    const std::wstring executable = ProcessKey().substr(RootKey().size() + 1);
    CLogModule module(executable.substr(0, executable.rfind(L'.')), L"");
    CLogModule* current = &module;
    const CLogSourceFile widget(L"widget", current);
    Traced(module, "void CWidget::Shown()", &widget);
    Traced(module, "void CGadget::Hidden()");
    EXPECT_EQ(LogText(), L"(->) CWidget::Shown\r\n(<-) CWidget::Shown\r\n");
}

// A pending first refresh happens once, not on every line, whatever it found.
TEST_F(LoggingTest, SettingsAreReadOncePerPollAlsoWhenNothingIsLogged)
{
    // The two modules use up their first refresh in different states: this one finds no logging
    // key, the next one a key that enables nothing.
    CLogModule withoutKey(L"WithoutKey", L"");
    Traced(withoutKey, "void Before()");
    CLogModule nothingEnabled(L"NothingEnabled", L"");
    ConfigureRoot(0, 0, m_logFile);
    Traced(nothingEnabled, "void Before()");
    EXPECT_EQ(GetFileAttributesW(m_logFile.c_str()), INVALID_FILE_ATTRIBUTES);

    // Neither module may notice this yet, since its next poll is not due; a file appearing in the
    // loop would mean that the settings were read again.
    m_registry.SetDword(RootKey(), L"LogCategories", kTraceLines);
    for (int i = 0; i < 3; ++i) {
        Traced(withoutKey, "void After()");
        Traced(nothingEnabled, "void After()");
    }
    EXPECT_EQ(GetFileAttributesW(m_logFile.c_str()), INVALID_FILE_ATTRIBUTES) << LogText();

    // A new module reads the settings at its first line. That it logs shows that the values were
    // valid and the silence above came from the poll time.
    CLogModule fresh(L"Fresh", L"");
    Traced(fresh, "void Now()");
    EXPECT_EQ(LogText(), L"(->) Now\r\n(<-) Now\r\n");
}

// With logging off a traced call costs no registry key: only a poll opens one, and polls are
// LogParmsPollTime apart (30 s here, the default). Off is both a user without a logging key and a key
// that enables nothing.
TEST_F(LoggingTest, WithLoggingOffTracedCallsBetweenPollsOpenNoRegistryKey)
{
    // The case without a key must come first, because the second one creates the key.
    for (const bool keyPresent : {false, true}) {
        SCOPED_TRACE(keyPresent ? "a logging key that enables nothing" : "no logging key");
        if (keyPresent)
            ConfigureRoot(0, 0, m_logFile);
        // Built before the counter, so registry keys opened by the constructor stay out of the
        // count.
        CLogModule module(keyPresent ? L"Configured" : L"Unconfigured", L"");
        const CRegistryOpenCounter opens;
        // A count that stands still proves something only if the opens are really being counted.
        ASSERT_TRUE(opens.Hooked());
        Traced(module, "void FirstCallPolls()");
        // The baseline is taken after the first call; the thousand calls that follow must not add
        // a single open.
        const long atPoll = opens.Opens();
        EXPECT_GT(atPoll, 0) << "the first call reads the settings";
        for (int i = 0; i < 1000; ++i)
            Traced(module, "void CalledOften()");
        EXPECT_EQ(opens.Opens(), atPoll);
    }
    EXPECT_EQ(GetFileAttributesW(m_logFile.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(LoggingTest, APollFindsTheOpenedFileAgainAndKeepsItsLines)
{
    // A bare name opens in the current folder, and the entry then holds the file's full path.
    ASSERT_TRUE(SetCurrentDirectoryW(m_scratch.Path().c_str()));
    ConfigureRoot(kTraceLines | kLineInfo, kOptionCreateEmpty, L"test.log");
    // One second, so that the changed level is picked up well within the deadline.
    m_registry.SetDword(RootKey(), L"LogParmsPollTime", 1);
    CLogModule module(L"Polled", L"");
    // Opens the file and writes the two lines that have to survive the poll.
    Traced(module, "void First()");
    m_registry.SetDword(RootKey(), L"LogInfoDetailLevel", 5);
    // One trace is kept across all steps, so that repeating them adds no entry and exit lines.
    CLogFunction trace(&module, nullptr, "void Probe()", 1);
    // A level 5 line appears only once a poll has read the new level, so its arrival proves that
    // the poll took place.
    ASSERT_TRUE(Eventually([&] { trace.LogFormat(InfoLine(5), L"probe"); },
                           [&] { return LogText().find(L"probe") != std::wstring::npos; }));
    // With kOptionCreateEmpty, opening the file a second time as if it were new would have emptied
    // it.
    EXPECT_NE(LogText().find(L"(->) First\r\n(<-) First\r\n"), std::wstring::npos) << LogText();
}

TEST_F(LoggingTest, EachModulePollsOnItsOwnTick)
{
    ConfigureRoot(kTraceLines | kLineInfo, 0, m_logFile);
    m_registry.SetDword(RootKey(), L"LogParmsPollTime", 1);
    CLogModule busy(L"Busy", L"");
    CLogModule quiet(L"Quiet", L"");
    // The entry lines of these two traces trigger each module's first refresh, so the level set
    // next can only be found by a later poll.
    CLogFunction busyTrace(&busy, nullptr, "void Busy()", 1);
    CLogFunction quietTrace(&quiet, nullptr, "void Quiet()", 1);
    m_registry.SetDword(ModuleKey(L"Quiet"), L"LogInfoDetailLevel", 5);
    EXPECT_TRUE(Eventually(
        [&] {
            // Twenty busy lines to each quiet one: if the modules shared a tick, the busy one
            // would nearly always take the poll and the quiet one would keep its old level.
            for (int i = 0; i < 20; ++i)
                busyTrace.LogFormat(kLineEntry, L"busy");
            quietTrace.LogFormat(InfoLine(5), L"quiet probe");
        },
        [&] { return LogText().find(L"quiet probe") != std::wstring::npos; }));
}

TEST_F(LoggingTest, ModulesOnSeveralThreadsShareOneFile)
{
    ConfigureRoot(kTraceLines, kOptionIndent, m_logFile);
    CLogModule first(L"First", L"");
    CLogModule second(L"Second", L"");
    constexpr int kCalls = 300;
    // Each round writes four lines, as the inner trace ends before the outer one. Two threads with
    // 300 rounds give 2400 lines, half of them for Outer.
    auto run = [](CLogModule& module) {
        for (int i = 0; i < kCalls; ++i) {
            const CLogFunction outer(&module, nullptr, "void Outer()", 1);
            const CLogFunction inner(&module, nullptr, "void Inner()", 2);
        }
    };
    std::thread a(run, std::ref(first));
    std::thread b(run, std::ref(second));
    a.join();
    b.join();
    const std::wstring text = LogText();
    EXPECT_EQ(Count(text, L"\r\n"), 2u * kCalls * 4);
    EXPECT_EQ(Count(text, L"Outer\r\n"), 2u * kCalls * 2);
    // An odd number of bytes would mean that a character was torn.
    EXPECT_EQ(OrvanTests::ReadBytes(m_logFile).size() % sizeof(wchar_t), 0u);
    // Line by line: the standard regex recurses once a character and would overflow the stack on the whole.
    const std::wregex line(LR"(\((->|<-)\) +(Outer|Inner))");
    size_t wholeLines = 0;
    // Each line has to match as a whole, so text from two threads mixed within a line lowers the
    // count even when the number of line breaks is right.
    for (size_t start = 0, end = 0; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        wholeLines += std::regex_match(text.begin() + static_cast<std::ptrdiff_t>(start),
                                       text.begin() + static_cast<std::ptrdiff_t>(end), line);
    EXPECT_EQ(wholeLines, 2u * kCalls * 4) << text.substr(0, 400);
}

TEST_F(LoggingTest, TheSizeLimitEndsTheModulesLinesAfterItsMessage)
{
    // The low bits of the options hold the size limit in KiB, here 1024 bytes.
    ConfigureRoot(kTraceLines, 1, m_logFile);
    CLogModule module(L"Limited", L"");
    // A line has 5 + 200 + 2 characters, or 414 bytes, so the third one passes the limit.
    const std::string longName = "void " + std::string(200, 'x') + "()";
    for (int i = 0; i < 10; ++i)
        Traced(module, longName.c_str());
    const std::wstring text = LogText();
    const std::wstring message = L"*** FILE SIZE LIMIT REACHED, LOGGING DISABLED FOR Limited MODULE ***";
    ASSERT_GE(text.size(), message.size());
    // The message must be the very last text in the file, with no line break after it.
    EXPECT_EQ(text.substr(text.size() - message.size()), message);
    // Without the message the file still reaches the limit, so logging did not stop early. Ten
    // calls would have written 20 lines.
    EXPECT_GE(text.size() * sizeof(wchar_t) - message.size() * sizeof(wchar_t), 1024u);
    EXPECT_LT(Count(text, L"\r\n"), 10u);
}

// The limit leaves room for the header, which holds the program's path and command line (up to some 1.5 KiB
// where the build lies deep), and the lines fill several files of it.
TEST_F(LoggingTest, AtTheLimitARollingFileStartsAnewWithItsHeader)
{
    constexpr DWORD kLimitKiB = 4;
    ConfigureRoot(kTraceLines | kCategoryHeader, kLimitKiB | kOptionCreateEmpty | kOptionUniqueName,
                  m_scratch / L"roll.log");
    CLogModule module(L"Rolling", L"");
    const std::string longName = "void " + std::string(200, 'x') + "()";
    // 80 lines of 414 bytes make 33120 bytes, about eight times the limit even before the headers.
    for (int i = 0; i < 40; ++i)
        Traced(module, longName.c_str());
    size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_scratch.Path())) {
        ++files;
        const std::wstring text = OrvanTests::ReadUtf16(file.path().wstring());
        // Searching backwards from position 0 tests the start of the text only, so the header has
        // to come first in each file.
        EXPECT_EQ(text.rfind(L"(++) Module File Name: ", 0), 0u) << file.path();
    }
    EXPECT_GE(files, 2u);
}

TEST_F(LoggingTest, LinesWaitWhileTheFileCannotBeOpened)
{
    ConfigureRoot(kTraceLines, 0, m_logFile);
    CLogModule module(L"Queued", L"");
    {
        // Share mode 0 keeps everyone else from opening the file until the handle closes at the
        // end of the block.
        const TarnWinApi::CFileHandle held(
            CreateFileW(m_logFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        Traced(module, "void WhileHeld()");
    }
    // The first line after the release opens the file. The waiting lines go in first, between
    // their two markers, so the order of events is kept.
    Traced(module, "void Afterwards()");
    EXPECT_EQ(LogText(), L"--- Queued Lines Start ---\r\n(->) WhileHeld\r\n(<-) WhileHeld\r\n"
                         L"--- Queued Lines End ---\r\n(->) Afterwards\r\n(<-) Afterwards\r\n");
}

TEST_F(LoggingTest, TheQueueKeepsTheNewestThousandLines)
{
    const std::wstring folder = m_scratch / L"later";
    // The folder does not exist yet, and opening a file does not create one, so every line goes to
    // the queue.
    ConfigureRoot(kTraceLines, 0, folder + L"\\queued.log");
    CLogModule module(L"Queued", L"");
    // Each round queues three lines: entry, text and exit.
    for (int i = 0; i < 1005; ++i) {
        CLogFunction trace(&module, nullptr, "void Line()", 1);
        trace.LogFormat(kLineEntry, L"line %d", i);
    }
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    Traced(module, "void Afterwards()");
    const std::wstring text = OrvanTests::ReadUtf16(folder + L"\\queued.log");
    // The thousand kept lines, the two markers, and the two lines of the last call.
    EXPECT_EQ(Count(text, L"\r\n"), 1000u + 2 + 2);
    // Of 3015 queued lines the oldest 2015 are dropped. The rest begins with the exit line of
    // round 671, so the text of round 669 is gone and that of round 1004 is there.
    EXPECT_EQ(text.find(L"line 669\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"line 1004\r\n"), std::wstring::npos);
}

TEST_F(LoggingTest, AFaultWhileFormattingCostsOnlyThatLine)
{
    ConfigureRoot(kTraceLines | kLineDebug, 0, m_logFile);
    CLogModule module(L"Faulty", L"");
    {
        CLogFunction trace(&module, nullptr, "void Faulty()", 1);
        // Address 16 lies in the low range that Windows never maps, so reading the string faults
        // in the middle of formatting. The fault must not reach this function, nor stop the next
        // line.
        trace.LogFormatAt(kLineDebug, 2, L"%s", reinterpret_cast<const wchar_t*>(16));
        trace.LogFormat(kLineDebug, L"still here");
    }
    EXPECT_EQ(LogText(), L"(->) Faulty\r\n(DB) still here\r\n(<-) Faulty\r\n");
    // The exception behind the lost line has been destroyed as well.
    EXPECT_EQ(TarnUtils::CWin32Exception::LiveCount(), 0);
}

// Out of line, so that the division is not folded into the test and really faults at run time.
[[gnu::noinline]] int Divide(int a, int b)
{
    return a / b; // NOLINT(clang-analyzer-core.DivideZero): the tests divide by zero on purpose
}

TEST_F(LoggingTest, AnExitLineMarksATranslatedExceptionInFlight)
{
    ConfigureRoot(kTraceLines, 0, m_logFile);
    CLogModule module(L"Marked", L"");
    volatile int zero = 0;
    [[maybe_unused]] volatile int result = 0;
    bool caught = false;
    // Opened before the try block, so it is still active when the division faults.
    const TarnUtils::CStructuredExceptionScope scope;
    try {
        // Destroyed while the exception unwinds, which is when its exit line gets the mark. A
        // std::runtime_error leaves no such mark, as the nested calls of Widget show.
        const CLogFunction trace(&module, nullptr, "void Ns::CMath::Divide()", 1);
        result = Divide(1, zero);
    } catch (const TarnUtils::CWin32Exception&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(LogText(), L"(->) CMath::Divide\r\n(<-) CMath::Divide   *** UNHANDLED EXCEPTION PENDING ***\r\n");
}

TEST(SharedBlocks, TheLoadTimeModulesShareOneStore)
{
    CLogSettingsStore* const store = g_mainLogModule.SettingsStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(TarnUtils::g_utilsLogModule.SettingsStore(), store);
    // One reference for each of the two modules that exist from load time. A further module still
    // alive at this point would break the count.
    EXPECT_EQ(store->referenceCount, 2u);
    EXPECT_EQ(g_mainLogModule.MonitorSettings()->referenceCount, 2u);
    {
        // A module attaches in its constructor and lets go in its destructor: the count goes from
        // 2 to 3 and back.
        const CLogModule third(L"Third", L"");
        EXPECT_EQ(third.SettingsStore(), store);
        EXPECT_EQ(store->referenceCount, 3u);
    }
    EXPECT_EQ(store->referenceCount, 2u);
    EXPECT_EQ(g_mainLogModule.Name(), L"foundation-logging");
}

// A module that could not attach in time writes nothing, and must not keep the block's mutex from the
// modules that did attach when it tries a line.
TEST_F(LoggingTest, AModuleWithoutItsBlockLeavesTheBlockToTheOthers)
{
    ConfigureRoot(kTraceLines, 0, m_logFile);
    // Must be the exact name of the lock of the settings block, or the holder below would block
    // nobody.
    const std::wstring mutexName = TarnUtils::GetSharedBlockName(L"RegValues") + L"Lock";
    // Manual-reset events, both unset at first: one reports that the mutex is owned, the other
    // tells the holder to give it up.
    const TarnWinApi::CKernelHandle taken(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const TarnWinApi::CKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // The mutex needs an owner on another thread, because a thread can enter a mutex it already
    // owns, and the module below would then attach.
    std::thread holder([&] {
        const TarnWinApi::CKernelHandle mutex(CreateMutexW(nullptr, FALSE, mutexName.c_str()));
        WaitForSingleObject(mutex.Get(), INFINITE);
        SetEvent(taken.Get());
        WaitForSingleObject(release.Get(), INFINITE);
        ReleaseMutex(mutex.Get());
    });
    // Without this wait the module could reach the mutex before the holder does.
    WaitForSingleObject(taken.Get(), INFINITE);
    // The constructor has to give up by itself, since the mutex is released only after it returns.
    CLogModule late(L"Late", L"");
    SetEvent(release.Get());
    holder.join();
    // The rest of the test means something only if the module really has no block.
    ASSERT_EQ(late.SettingsStore(), nullptr);

    Traced(late, "void Late()");
    // A separate thread again: had the late module kept the mutex, this thread could still enter
    // it and the mistake would not show, while another thread is locked out.
    std::thread([] {
        CLogModule other(L"Other", L"");
        Traced(other, "void Other()");
    }).join();
    EXPECT_EQ(LogText(), L"(->) Other\r\n(<-) Other\r\n");
}

TEST(SharedBlocks, ABlockThatAnotherCopyMadeIsNotTrusted)
{
    // The same name that the block below asks for, so the mapping already exists when it opens.
    const std::wstring name = TarnUtils::GetSharedBlockName(L"Foreign") + L"MappedFile";
    const TarnWinApi::CKernelHandle foreign(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, name.c_str()));
    const TarnWinApi::CMappedView bytes(MapViewOfFile(foreign.Get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_TRUE(bytes);
    // Fills the start with a pattern that is no valid store and that makes later writes visible.
    memset(bytes.Get(), 0xCD, 64);

    CSharedBlockOf<CLogSettingsStore> block;
    CLogSettingsStore* store = block.Open(L"Foreign");
    ASSERT_NE(store, nullptr);
    // The block falls back to memory of its own and still works fully there: one reference, file
    // entries and the lock.
    EXPECT_TRUE(block.IsPrivate());
    EXPECT_EQ(store->referenceCount, 1u);
    EXPECT_NE(store->GetOrCreateFileEntry(L"x.log"), nullptr);
    EXPECT_NE(block.Lock(), nullptr);
    block.Unlock();
    // A byte inside the pattern is unchanged, so opening and using the block did not write over
    // it.
    EXPECT_EQ(static_cast<const unsigned char*>(bytes.Get())[63], 0xCD);

    // The counterpart: under a name that nobody has taken, the block is shared and not private.
    CSharedBlockOf<CLogSettingsStore> own;
    EXPECT_NE(own.Open(L"Own"), nullptr);
    EXPECT_FALSE(own.IsPrivate());
}

} // namespace
