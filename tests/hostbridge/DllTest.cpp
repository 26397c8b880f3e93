// The instance through the built DLL, as a host meets it: the sample host's real services, its virtual
// scanner with its faults, and a scripted user who answers the boxes that the roads show.
#include <windows.h>

#include "DllSession.h"
#include "ScratchFolder.h"
#include "ScriptedUser.h"
#include "samplehost/services/SampleHost.h"
#include "samplehost/services/SettingCatalog.h"

#include <OrvanScanUI/OrvanScanUI.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using OrvanTests::CScriptedUser;
using Press = CScriptedUser::Press;
using S = Quelto::SettingId;

// These are fragments of the texts that the boxes show. A script step pairs one of them with the
// press that answers the box, so a changed wording in the DLL makes the step miss its box.
constexpr wchar_t kNoPaper[] = L"does not contain any pages";
constexpr wchar_t kReplace[] = L"File already exists";
constexpr wchar_t kSaveFailed[] = L"unable to save the file";
constexpr wchar_t kOtherSide[] = L"remaining pages of your double-sided document";
constexpr wchar_t kUnreachable[] = L"cannot communicate with the scanner";
// One character over the longest name that another destination takes.
constexpr std::size_t kLongerThanADestinationTakes = 151;

using CSession = OrvanTests::CDllSession;
using OrvanTests::Library;

// Counts the direct entries of the folder, subfolders included, without descending into them. The
// saving tests use the count to prove that no set-aside copy stays behind. A folder that does not
// exist makes the iterator throw.
std::size_t FilesIn(const std::filesystem::path& folder)
{
    // The empty braces take the type of the first argument and become a default-constructed
    // iterator, which is the end of the listing.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class HostBridge : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests may
        // call both functions without asking again.
        ASSERT_TRUE(Library().create && Library().destroy) << "the DLL does not export the instance's functions";
    }
};

TEST_F(HostBridge, NullHostGivesNoInstanceAndNullIsIgnored)
{
    ASSERT_NE(Library().create, nullptr);
    ASSERT_NE(Library().destroy, nullptr);
    EXPECT_EQ(Library().create(nullptr), nullptr);
    // No expectation can follow a call that returns nothing: the test passes if destroying null
    // comes back at all.
    Library().destroy(nullptr);
}

TEST_F(HostBridge, InstanceFaces)
{
    CSession session;
    ASSERT_NE(session.ui, nullptr);
    EXPECT_EQ(session.ui->GetReserved(), 0);
    EXPECT_EQ(session.ui->GetMainWindow(), nullptr);
    // The marker text tells an untouched string from a cleared one: id 1 must leave it as it was,
    // while 2002 replaces it.
    std::wstring text = L"unchanged";
    session.ui->LoadString(text, 1);
    EXPECT_EQ(text, L"unchanged");
    session.ui->LoadString(text, 2002);
    EXPECT_EQ(text, L"Orvan Scan");
    // No main window: these do nothing.
    session.ui->RunScanInMainWindow();
    session.ui->UpdateAddPagesButton();
}

TEST_F(HostBridge, CreatingAndDestroyingAgainLeavesNothingRunning)
{
    for (int round = 0; round < 20; ++round) {
        CSession session;
        session.ui->StartBusy();
        // Even rounds end the busy state themselves. Odd rounds leave it on, so that destroying
        // the instance has to end it, ten times each way.
        if (round % 2 == 0)
            session.ui->StopBusy();
    }
    // Every box thread was joined: only this test's own threads are left to count windows of.
    EXPECT_EQ(FindWindowW(nullptr, L"Orvan Scan"), nullptr);
}

TEST_F(HostBridge, OneDeviceOpensWithoutAskingAndNamesTheTitle)
{
    // The device is chosen before the search, because the full title carries its name. A plain
    // STATIC window with that title is enough to play the running copy, since the title is what it
    // is found by.
    CSession session;
    EXPECT_EQ(session.ui->SelectDevice(L"", false), Quelto::RoadResult::Success);
    EXPECT_EQ(session.host.GetCurrentDeviceName(), L"Orvan Virtual Scanner 1");
    // The window of a running copy is found by the full title.
    const HWND other = CreateWindowExW(0, L"STATIC", L"Orvan Scan - Orvan Virtual Scanner 1", WS_POPUP, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(session.ui->BringAppToFront(false));
    EXPECT_FALSE(session.ui->BringAppToFront(true));
    EXPECT_FALSE(session.ui->CloseFpModeWindow());
    DestroyWindow(other);
    // The same call gave true while the window existed, so false here shows that the earlier
    // answer came from that window and from nothing else on the desktop.
    EXPECT_FALSE(session.ui->BringAppToFront(false));
}

TEST_F(HostBridge, NoDeviceOrAChoiceOfThreeEndsCancelledWhenTheUserCancelsTheDialog)
{
    // With no device the configuration dialog opens, with three the picker; the user cancels either.
    SampleHost::HostConfig none;
    none.devices = 0;
    CSession empty(none);
    {
        // The script is empty, yet the dialog still gets cancelled and is noted as "!system
        // dialog". The two roads report this differently: without a device the dialog's own
        // IDCANCEL comes back, with three devices it is Stopped.
        CScriptedUser user({});
        EXPECT_EQ(empty.ui->SelectDevice(L"", true), IDCANCEL);
        EXPECT_EQ(user.Seen(), std::vector<std::wstring>{L"!system dialog"});
    }

    SampleHost::HostConfig three;
    three.devices = 3;
    CSession choice(three);
    {
        CScriptedUser user({});
        EXPECT_EQ(choice.ui->SelectDevice(L"", true), Quelto::RoadResult::Stopped);
        EXPECT_EQ(user.Seen(), std::vector<std::wstring>{L"!system dialog"});
    }
    EXPECT_EQ(choice.host.GetCurrentDeviceName(), L"");
}

TEST_F(HostBridge, AnUnreachableDeviceIsExplainedAndItsCodeReturned)
{
    SampleHost::HostConfig config;
    config.fault = SampleHost::Fault::Unreachable;
    CSession session(config);
    CScriptedUser user({{kUnreachable, Press::First}});
    const HRESULT result = session.ui->SelectDevice(L"", true);
    // A negative HRESULT is a failure code. Comparing with zero keeps it apart from the user's
    // Stopped without tying the test to one particular code.
    EXPECT_LT(result, 0);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(user.Seen().size(), 1u);
}

TEST_F(HostBridge, EmptyFeederAsksUntilTheUserGivesUp)
{
    // Each script must be used up exactly. In the first, two presses of the first button try again
    // and meet the same empty feeder, and the second button gives up, which makes three boxes.
    // Escape and Close give up at the first box.
    struct Case
    {
        std::vector<CScriptedUser::Step> steps;
    };
    const Case cases[] = {
        {{{kNoPaper, Press::First}, {kNoPaper, Press::First}, {kNoPaper, Press::Second}}},
        {{{kNoPaper, Press::Escape}}},
        {{{kNoPaper, Press::Close}}},
    };
    for (const Case& c : cases) {
        SampleHost::HostConfig config;
        config.fault = SampleHost::Fault::NoPaper;
        CSession session(config);
        CScriptedUser user(c.steps);
        // The first flag asks for the scan and the second for the save. The save is asked for here
        // too, so the empty list of saved files shows that the road ends before it.
        EXPECT_EQ(session.ui->ScanAndSave(true, true, Quelto::ScanMode::NewScan), Quelto::RoadResult::Stopped);
        EXPECT_TRUE(user.AllStepsTaken());
        EXPECT_EQ(user.Seen().size(), c.steps.size()) << "only the no-paper box shows";
        EXPECT_TRUE(session.host.SavedFiles().empty());
    }
}

TEST_F(HostBridge, MultipickGoesOnOnlyWhenTheUserContinuesAndScansAsTheRecoveryDialogChose)
{
    // The multipick dialog in its two modes, on the host's choices for the rest of the job: scanning on
    // without detection passes the stuck sheets; normal detection catches them again and both dialogs repeat.
    constexpr UINT kNoDetection = 1157 + 1;
    constexpr UINT kSkipOnePage = 1157 + 2;
    const std::wstring notice = L"multiple pages were fed";
    const std::wstring recovery = L"reloaded";
    struct Case
    {
        std::vector<CScriptedUser::Step> steps;
        HRESULT result;
        int pages;
    };
    // A whole job has 3 pages, and the multipick comes after the first, so every stopped case
    // keeps 1. The third case goes on with normal detection: the stuck sheets are caught again,
    // both dialogs return, and closing the second recovery dialog stops the job with the page
    // count still at 1.
    const Case cases[] = {
        {{{notice, Press::First}, {recovery, Press::First, kNoDetection}}, Quelto::RoadResult::Success, 3},
        {{{notice, Press::First}, {recovery, Press::First, kSkipOnePage}}, Quelto::RoadResult::Success, 3},
        {{{notice, Press::First}, {recovery, Press::First}, {notice, Press::First}, {recovery, Press::Close}},
         Quelto::RoadResult::Stopped,
         1},
        {{{notice, Press::First}, {recovery, Press::Escape}}, Quelto::RoadResult::Stopped, 1},
        {{{notice, Press::Second}}, Quelto::RoadResult::Stopped, 1},
        {{{notice, Press::Escape}}, Quelto::RoadResult::Stopped, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.size());
        SampleHost::HostConfig config;
        config.fault = SampleHost::Fault::Multipick;
        CSession session(config);
        session.host.Settings().SetValue(S::Resolution, 75);
        CScriptedUser user(c.steps);
        EXPECT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), c.result);
        EXPECT_TRUE(user.AllStepsTaken());
        EXPECT_EQ(user.Seen().size(), c.steps.size()) << "no other box shows";
        EXPECT_EQ(session.host.GetPageCount(), c.pages);
        EXPECT_EQ(session.host.Settings().GetValue(S::MultipickRecovery), 0) << "the job's choice ends with it";
    }
}

TEST_F(HostBridge, ManualTwoSidedScanTurnsTheStackOnlyOnOk)
{
    struct Case
    {
        Press press;
        HRESULT result;
        int pages;
    };
    // The type is spelled out in every element because a loop over a braced list can deduce its
    // element type only from elements that already have one.
    for (const Case c :
         {Case{Press::First, Quelto::RoadResult::Success, 6}, Case{Press::Second, Quelto::RoadResult::Stopped, 3},
          Case{Press::Escape, Quelto::RoadResult::Stopped, 3}, Case{Press::Close, Quelto::RoadResult::Stopped, 3}}) {
        SampleHost::HostConfig config;
        config.manualDuplex = true;
        CSession session(config);
        // With manual duplex the two sides come in two passes. The first gives 3 pages, and then
        // the box asks for the turned stack. OK adds the other 3 for a total of 6, while each
        // other answer stops the road and keeps the first 3.
        session.host.Settings().SetValue(S::PageSides, 1);
        CScriptedUser user({{kOtherSide, c.press}});
        EXPECT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), c.result);
        EXPECT_TRUE(user.AllStepsTaken());
        EXPECT_EQ(session.host.GetPageCount(), c.pages);
    }
}

// A replacing save over a real file: the file that the settings name exists with old bytes.
class ReplacingSave : public HostBridge
{
protected:
    // Builds the file name from the base name alone, without date or time, so that the name stays
    // the same between this call and the save. It must run before the save and return void,
    // because ASSERT_TRUE returns from the function that holds it.
    void Prepare(CSession& session)
    {
        auto& settings = session.host.Settings();
        settings.SetString(S::SaveToFolder, m_folder.Path().wstring());
        // Without the Save As dialog the save goes straight to the named file, and the question
        // about replacing it comes from the road's own box. Tests about the dialog turn this on
        // again after Prepare.
        settings.SetValue(S::ShowSaveAsDialog, 0);
        settings.SetValue(S::FileNameUseBase, 1);
        settings.SetString(S::BaseFileName, L"report");
        settings.SetValue(S::FileNameUseDate, 0);
        settings.SetValue(S::FileNameUseTime, 0);
        // The name is read back from the settings once all parts are set, so the target has the
        // same extension as the file that the save will write.
        m_target = m_folder / session.Text(S::FileNamePreview);
        ASSERT_TRUE(OrvanTests::WriteBytes(m_target, "old bytes"));
    }

    // googletest builds a new fixture for each test, so each one starts with its own folder. The
    // folder outlives the session, which is local to the test body.
    OrvanTests::CScratchFolder m_folder;
    std::wstring m_target;
};

TEST_F(ReplacingSave, YesReplacesTheFileAndLeavesNothingElse)
{
    CSession session;
    Prepare(session);
    CScriptedUser user({{kReplace, Press::First}});
    EXPECT_EQ(session.ui->ScanAndSave(true, true, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    EXPECT_TRUE(user.AllStepsTaken());
    // Searching backwards from position 0 can match at the very start only, so this asks whether
    // the file begins with the PDF signature and is therefore no longer the old bytes.
    EXPECT_EQ(OrvanTests::ReadBytes(m_target).rfind("%PDF", 0), 0u);
    EXPECT_EQ(FilesIn(m_folder.Path()), 1u);
}

TEST_F(ReplacingSave, OldBytesSurviveAFailedSave)
{
    // Without a scan the host has no pages to write, and fails.
    CSession session;
    Prepare(session);
    CScriptedUser user({{kReplace, Press::First}, {kSaveFailed, Press::First}});
    // The user agrees to the replacement before the host fails. The old file must therefore be
    // back under its own name afterwards, with one file in the folder and no half-written one
    // beside it.
    const HRESULT result = session.ui->ScanAndSave(false, true, Quelto::ScanMode::NewScan);
    EXPECT_LT(result, 0);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(OrvanTests::ReadBytes(m_target), "old bytes");
    EXPECT_EQ(FilesIn(m_folder.Path()), 1u);
}

TEST_F(ReplacingSave, AFileThatCannotBeSetAsideIsNotReplaced)
{
    CSession session;
    Prepare(session);
    // Pages are scanned first so that the later save has something to write. Any failure then
    // comes from the held file and not from an empty job.
    ASSERT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    // The handle shares reading but neither writing nor deleting, so Windows refuses to rename,
    // delete or overwrite the file while it is open. The road cannot set the file aside and ends
    // with Stopped, after telling the user.
    const HANDLE held =
        CreateFileW(m_target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CScriptedUser user({{kReplace, Press::First}, {kSaveFailed, Press::First}});
    EXPECT_EQ(session.ui->ScanAndSave(false, true, Quelto::ScanMode::NewScan), Quelto::RoadResult::Stopped);
    CloseHandle(held);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(OrvanTests::ReadBytes(m_target), "old bytes");
}

TEST_F(ReplacingSave, NoOpensSaveAsAndItsCancelStops)
{
    CSession session;
    Prepare(session);
    ASSERT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    // The second button of the replace box means No and leads to the Save As dialog, whose cancel
    // ends the road before the old file is touched.
    CScriptedUser user({{kReplace, Press::Second}, {L"", Press::CancelSaveAs}});
    EXPECT_EQ(session.ui->ScanAndSave(false, true, Quelto::ScanMode::NewScan), Quelto::RoadResult::Stopped);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(OrvanTests::ReadBytes(m_target), "old bytes");
}

// Choosing a.txt for a PDF: the file set aside and written is never a.txt. (The system's dialog may add
// the type's extension itself; then the written name is new, otherwise the road asks about it, as the
// plan's own tests show.)
TEST_F(ReplacingSave, ChoosingAnotherExtensionLeavesThatFileAlone)
{
    CSession session;
    Prepare(session);
    ASSERT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    session.host.Settings().SetValue(S::ShowSaveAsDialog, 1);
    const std::wstring chosen = std::filesystem::path(m_target).replace_extension(L".txt").wstring();
    ASSERT_TRUE(OrvanTests::WriteBytes(chosen, "notes"));
    // The folder is the settings' own; the user types the name only, and answers No if asked.
    CScriptedUser user({{std::filesystem::path(chosen).filename().wstring(), Press::SaveAs},
                        {kReplace, Press::Second},
                        {L"", Press::CancelSaveAs}});
    const HRESULT result = session.ui->ScanAndSave(false, true, Quelto::ScanMode::NewScan);
    EXPECT_TRUE(result == Quelto::RoadResult::Success || result == Quelto::RoadResult::Stopped);
    // An entry that starts with an exclamation mark is what the user notes for a dialog that the
    // script did not expect, as in the test with the empty scripts.
    for (const std::wstring& seen : user.Seen())
        EXPECT_NE(seen.front(), L'!') << seen;
    EXPECT_EQ(OrvanTests::ReadBytes(chosen), "notes");
    EXPECT_EQ(OrvanTests::ReadBytes(m_target), "old bytes");
    // This loop has work to do only when the save succeeded. The files are compared by identity
    // and not by spelling, so another way of writing the same path would still be caught.
    for (const std::wstring& saved : session.host.SavedFiles()) {
        EXPECT_FALSE(std::filesystem::equivalent(saved, chosen));
        EXPECT_EQ(std::filesystem::path(saved).extension(), L".pdf");
    }
}

// Choosing the existing file itself: the system's dialog asks before it is replaced, and Yes replaces it
// with nothing left aside.
TEST_F(ReplacingSave, ChoosingTheExistingFileAsksInTheDialogAndReplacesIt)
{
    CSession session;
    Prepare(session);
    ASSERT_EQ(session.ui->ScanAndSave(true, false, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    session.host.Settings().SetValue(S::ShowSaveAsDialog, 1);
    // The question comes from the system's dialog here, so it is answered with SystemYes and the
    // script holds no step for the road's own replace box.
    CScriptedUser user(
        {{std::filesystem::path(m_target).filename().wstring(), Press::SaveAs}, {L"", Press::SystemYes}});
    EXPECT_EQ(session.ui->ScanAndSave(false, true, Quelto::ScanMode::NewScan), Quelto::RoadResult::Success);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(OrvanTests::ReadBytes(m_target).rfind("%PDF", 0), 0u);
    EXPECT_EQ(FilesIn(m_folder.Path()), 1u);
}

// Pages that go to another destination: a failed hand-over still saves the local copy and returns the
// host's code, and a name too long for the destination stops the road before anything is written.
TEST_F(HostBridge, AnotherDestinationReturnsItsFailureAndRefusesALongName)
{
    struct Case
    {
        int localCopy;
        std::size_t nameLength;
        const wchar_t* message;
        HRESULT result;
        std::size_t files;
    };
    // The first name has 6 characters and passes; the hand-over fails for want of an email
    // application, but the local copy leaves 1 file. The second has 151 characters against a limit
    // of 150, so the road stops and the folder stays empty.
    for (const Case c : {Case{1, 6, L"cannot find an email application", Quelto::HostError::NoEmailApplication, 1},
                         Case{0, kLongerThanADestinationTakes, L"Enter no more than 150 characters",
                              Quelto::RoadResult::Stopped, 0}}) {
        OrvanTests::CScratchFolder folder;
        CSession session;
        auto& settings = session.host.Settings();
        settings.SetString(S::SaveToFolder, folder.Path().wstring());
        settings.SetValue(S::ShowSaveAsDialog, 0);
        settings.SetValue(S::FileNameUseBase, 1);
        settings.SetString(S::BaseFileName, std::wstring(c.nameLength, L'n'));
        settings.SetValue(S::FileNameUseDate, 0);
        settings.SetValue(S::FileNameUseTime, 0);
        settings.SetValue(S::Destination, SampleHost::Destination::Email);
        settings.SetValue(S::SaveLocalCopy, c.localCopy);
        // The value is read back before the save. If the host had not taken it, the road would
        // save to a file and the expectations below would test something else.
        ASSERT_EQ(settings.GetValue(S::Destination), SampleHost::Destination::Email);
        CScriptedUser user({{c.message, Press::First}});
        EXPECT_EQ(session.ui->ScanAndSave(true, true, Quelto::ScanMode::NewScan), c.result) << c.message;
        EXPECT_TRUE(user.AllStepsTaken()) << c.message;
        EXPECT_EQ(FilesIn(folder.Path()), c.files) << c.message;
    }
}

TEST_F(HostBridge, ProgressReportsWithoutAWindowAndKeepTheQuitMessage)
{
    CSession session;
    session.ui->BeginProgress(Quelto::ProgressKind::SavePages, nullptr);
    // The total of 0 must not lead to a division, and the answer has to be GoOn although no window
    // shows.
    EXPECT_EQ(session.ui->SetProgressEx(3, 0), Quelto::ProgressAnswer::GoOn);
    // A report may handle messages on the calling thread. If it swallowed WM_QUIT, the host's own
    // message loop would not end, so the message must still be there afterwards with its exit code
    // 5. Taking it out also keeps it from reaching later tests on this thread.
    PostQuitMessage(5);
    EXPECT_EQ(session.ui->SetProgress(10), Quelto::ProgressAnswer::GoOn);
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 5u);
    session.ui->EndProgress();
    EXPECT_FALSE(session.ui->IsCancelled());
}

TEST_F(HostBridge, ProgressDialogOverAHostWindowTakesATotalOfZero)
{
    CSession session;
    const HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                       nullptr, nullptr, nullptr);
    session.ui->BeginProgress(Quelto::ProgressKind::SavePages, owner);
    EXPECT_EQ(session.ui->SetProgressEx(3, 0), Quelto::ProgressAnswer::GoOn);
    EXPECT_EQ(session.ui->SetProgressEx(3, 10), Quelto::ProgressAnswer::GoOn);
    session.ui->EndProgress();
    EXPECT_FALSE(session.ui->IsCancelled());
    EXPECT_TRUE(IsWindow(owner));
    DestroyWindow(owner);
}

// The windows that the owner owns, on any thread.
std::vector<HWND> OwnedWindows(HWND owner)
{
    struct Search
    {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    // The callback is a plain function pointer and the lambda cannot capture, so the search data
    // travels through the LPARAM. Returning TRUE keeps the enumeration going to the end.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (GetWindow(window, GW_OWNER) == s.owner && IsWindowVisible(window))
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(HostBridge, DestroyingTheInstanceClosesAShowingProgressDialog)
{
    const HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                       nullptr, nullptr, nullptr);
    std::vector<HWND> shown;
    {
        CSession session;
        session.ui->StartBusy();
        session.ui->BeginProgress(Quelto::ProgressKind::Scan, owner);
        // The handles are taken while the dialog shows, because a destroyed window can no longer
        // be found through its owner. The block then ends with neither StopBusy nor EndProgress,
        // which leaves all the closing to the instance.
        shown = OwnedWindows(owner);
        EXPECT_EQ(shown.size(), 1u) << "the progress dialog shows over the host's window";
        EXPECT_EQ(session.ui->SetProgress(5), Quelto::ProgressAnswer::GoOn);
    }
    for (const HWND window : shown)
        EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(IsWindow(owner));
    DestroyWindow(owner);
}

TEST_F(HostBridge, AfterTheUserCancelsEveryReportSaysCancelledUntilTheEnd)
{
    CSession session;
    session.host.Settings().SetValue(S::JobReservation, 0);
    const HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                       nullptr, nullptr, nullptr);
    session.ui->BeginProgress(Quelto::ProgressKind::Scan, owner);
    const std::vector<HWND> shown = OwnedWindows(owner);
    ASSERT_EQ(shown.size(), 1u);
    constexpr int kProgressCancelButton = 1840;
    // Posting the button's command acts like a click and returns at once, so this thread is free
    // to handle what the dialog sends back.
    PostMessageW(shown.front(), WM_COMMAND, MAKEWPARAM(kProgressCancelButton, BN_CLICKED), 0);
    // The dialog tells the owner on this thread, so this thread must keep answering while it waits.
    const ULONGLONG deadline = GetTickCount64() + 5000;
    // The wait ends after 10 ms or when a message arrives, but it dispatches nothing itself. The
    // messages are handled inside the calls to the instance, so SetProgress has to stay in the
    // loop. The deadline of 5 seconds turns a lost click into a failed assertion instead of a
    // hang.
    while (!session.ui->IsCancelled() && GetTickCount64() < deadline)
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT), session.ui->SetProgress(1);
    ASSERT_TRUE(session.ui->IsCancelled());
    EXPECT_EQ(session.ui->SetProgress(-1), Quelto::ProgressAnswer::Cancelled);
    EXPECT_EQ(session.ui->SetProgress(5), Quelto::ProgressAnswer::Cancelled);
    EXPECT_EQ(session.ui->SetProgressEx(2, 4), Quelto::ProgressAnswer::Cancelled);
    // The cancelled scan's text stays readable for a while before the dialog goes.
    session.ui->EndProgress();
    EXPECT_FALSE(session.ui->IsCancelled());
    // EndProgress clears the cancellation, so a report after it gets GoOn again and the next job
    // does not start out cancelled.
    EXPECT_EQ(session.ui->SetProgress(5), Quelto::ProgressAnswer::GoOn);
    DestroyWindow(owner);
}

TEST_F(HostBridge, AnUnknownProgressKindShowsNoTextAndStillAnswers)
{
    CSession session;
    const HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                       nullptr, nullptr, nullptr);
    session.ui->BeginProgress(static_cast<Quelto::ProgressKind>(9), owner);
    EXPECT_EQ(session.ui->SetProgress(50), Quelto::ProgressAnswer::GoOn);
    EXPECT_EQ(session.ui->SetProgressEx(1, 2), Quelto::ProgressAnswer::GoOn);
    session.ui->EndProgress();
    EXPECT_TRUE(OwnedWindows(owner).empty());
    DestroyWindow(owner);
}

TEST_F(HostBridge, MainWindowFrameRunsUnderTheHostsWindowWithTheTitle)
{
    CSession session;
    ASSERT_EQ(session.ui->SelectDevice(L"", false), Quelto::RoadResult::Success);
    const HWND parent = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                        nullptr, nullptr, nullptr, nullptr);
    // Timer callbacks cannot capture, so they share their data with the test through statics.
    // Statics keep their values when the test is repeated in one process, which is why they are
    // set anew before the timer starts.
    static Quelto::IScanAppUISide* running;
    static std::wstring title;
    static bool mainAfterDeviceDialogs;
    static HWND mainWindow;
    running = session.ui;
    title.clear();
    mainAfterDeviceDialogs = false;
    // A timer without a window is served by this thread's message loop, so the callback first runs
    // inside RunMainDialog, which blocks until the dialog ends.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        const HWND main = running->GetMainWindow();
        // The ticks wait for the main window and then do their work once. The timer goes on firing
        // while ConfigureDevices runs its own loop, and the title, already filled by then, keeps
        // those ticks from starting the sequence again.
        if (!main || !title.empty())
            return;
        wchar_t text[256] = {};
        GetWindowTextW(main, text, 256);
        title = text;
        // The device dialogs run over the main window and give it back as the modal dialog afterwards.
        // While the configuration dialog is the modal dialog, the user cancels it.
        mainWindow = main;
        // This timer must be set before ConfigureDevices, which does not return until its dialog
        // closes. While that dialog is open, GetMainWindow gives it instead of the main window,
        // and the difference tells the callback what to cancel.
        const UINT_PTR cancel = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
            const HWND current = running->GetMainWindow();
            if (current && current != mainWindow)
                PostMessageW(current, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        });
        running->ConfigureDevices();
        // Stopped at once, so that a late tick cannot cancel a dialog of the calls that follow.
        KillTimer(nullptr, cancel);
        running->SelectDevice(L"", false);
        mainAfterDeviceDialogs = running->GetMainWindow() == main;
        // This command ends the main dialog, so that RunMainDialog returns with IDCANCEL. It is
        // posted, which lets the callback finish before the window handles it.
        PostMessageW(main, WM_COMMAND, MAKEWPARAM(1164, BN_CLICKED), 0);
    });
    EXPECT_EQ(session.ui->RunMainDialog(parent), IDCANCEL);
    // The callback uses the session's instance through a static pointer, so the timer must be gone
    // before the session is destroyed.
    KillTimer(nullptr, timer);
    EXPECT_EQ(title, L"Orvan Scan - Orvan Virtual Scanner 1");
    EXPECT_TRUE(mainAfterDeviceDialogs);
    EXPECT_EQ(session.ui->GetMainWindow(), nullptr);
    EXPECT_TRUE(IsWindow(parent));
    // A modal dialog disables its owner while it runs, so the host's window must be usable again
    // as well as still there.
    EXPECT_TRUE(IsWindowEnabled(parent));
    DestroyWindow(parent);
}

} // namespace
