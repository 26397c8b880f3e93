// The main window's roads between its screens and out of it: scan, save, back, exit, close, Esc, Select
// Device and send-at-once against a save that succeeds, fails or is cancelled, with no page lost.
#include "Journey.h"

namespace Journeys {
namespace {

TEST_F(MainWindowJourney, ScanViewAndSaveWritesTheScannedPagesInOrder)
{
    Open();
    const int result = Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        // Saved: nothing is left unsaved, so Exit asks nothing.
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(SavedPages(), "RGBY");
}

// Every way off the page screen with unsaved pages asks whether to save them; Yes goes on only when the
// save succeeded. A failed or cancelled save keeps the window and all its pages.
TEST_F(MainWindowJourney, LeavingWithUnsavedPagesKeepsThemUnlessTheyWereSaved)
{
    enum class Road
    {
        Back,
        Exit,
        Close,
        Escape
    };
    enum class Save
    {
        Succeeds,
        Fails,
        Cancelled
    };
    struct Case
    {
        Road road;
        Save save;
    };
    for (const Case c :
         {Case{Road::Back, Save::Fails}, Case{Road::Exit, Save::Cancelled}, Case{Road::Close, Save::Succeeds},
          Case{Road::Escape, Save::Fails}, Case{Road::Back, Save::Succeeds}, Case{Road::Close, Save::Cancelled}}) {
        SCOPED_TRACE(testing::Message() << "road " << static_cast<int>(c.road) << ", save "
                                        << static_cast<int>(c.save));
        for (const auto& file : SavedFiles(OutFolder()))
            std::filesystem::remove(file);
        auto& session = Open({.saveFails = c.save == Save::Fails, .askName = c.save == Save::Cancelled});
        int modeAfter = -1;
        int pagesAfter = -1;
        const int result = Run([&](CWindowUser& user) {
            ASSERT_TRUE(ScanAndWait(user, 4));
            switch (c.road) {
            case Road::Back:
                ASSERT_TRUE(user.Click(CWindowUser::kBack));
                break;
            case Road::Exit:
                ASSERT_TRUE(user.Click(CWindowUser::kExit));
                break;
            case Road::Close:
                ASSERT_TRUE(user.Click(CWindowUser::kFrameClose));
                break;
            case Road::Escape:
                CWindowUser::Press(VK_ESCAPE);
                break;
            }
            ASSERT_TRUE(user.Answer(kAskSaveScan, IDOK));
            if (c.save == Save::Fails) {
                ASSERT_TRUE(user.Answer(kSaveFailed, IDOK));
            }
            if (c.save == Save::Cancelled) {
                ASSERT_TRUE(user.CancelDialog());
            }
            if (c.save == Save::Succeeds && c.road != Road::Back) {
                EXPECT_TRUE(user.WindowClosed());
                return;
            }
            if (c.save == Save::Succeeds) {
                ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
            } else {
                EXPECT_TRUE(user.NoMessageBox());
            }
            modeAfter = user.OnUi([&] { return session.host.Settings().GetValue(S::ScreenMode); });
            pagesAfter = user.OnUi([&] { return session.host.GetPageCount(); });
        });
        if (c.save == Save::Succeeds) {
            EXPECT_EQ(SavedPages(), "RGBY");
            if (c.road == Road::Back) {
                EXPECT_EQ(modeAfter, static_cast<int>(Quelto::ScreenMode::Home));
                EXPECT_EQ(pagesAfter, 0);
            } else {
                EXPECT_EQ(result, IDCANCEL);
            }
        } else {
            EXPECT_EQ(modeAfter, static_cast<int>(Quelto::ScreenMode::PagesShown));
            EXPECT_EQ(pagesAfter, 4);
            EXPECT_TRUE(SavedFiles(OutFolder()).empty());
        }
    }
}

// Sent at once (the pages do not stay on screen): home only when they went out; a failed save leaves them
// on the page screen, where Save can try again.
TEST_F(MainWindowJourney, SendAtOnceGoesHomeOnlyWhenThePagesWentOut)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "save fails" : "save succeeds");
        for (const auto& file : SavedFiles(OutFolder()))
            std::filesystem::remove(file);
        auto& session = Open({.keepPages = false, .saveFails = fails});
        int modeAfter = -1;
        int pagesAfter = -1;
        Run([&](CWindowUser& user) {
            ASSERT_TRUE(user.Click(CWindowUser::kScan));
            if (fails) {
                ASSERT_TRUE(user.Answer(kSaveFailed, IDOK));
                ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kSave); }));
            } else {
                ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
                ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
            }
            modeAfter = user.OnUi([&] { return session.host.Settings().GetValue(S::ScreenMode); });
            pagesAfter = user.OnUi([&] { return session.host.GetPageCount(); });
            if (!fails)
                return;
            // The kept pages are the page screen's: Save delivers them once the folder can take them.
            user.OnUi([&] { session.host.Settings().SetString(S::SaveToFolder, OutFolder().wstring()); });
            ASSERT_TRUE(user.Click(CWindowUser::kSave));
            EXPECT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        });
        EXPECT_EQ(modeAfter, static_cast<int>(fails ? Quelto::ScreenMode::PagesShown : Quelto::ScreenMode::Home));
        EXPECT_EQ(pagesAfter, 4);
        EXPECT_EQ(SavedPages(), "RGBY");
    }
}

// In TWAIN mode Save reads Done and hands the pages to the host: the window ends with IDOK.
TEST_F(MainWindowJourney, TwainDoneHandsThePagesOver)
{
    auto& session = Open({.twain = true});
    std::wstring caption;
    const int result = Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        caption = CWindowUser::TextOf(user.Control(CWindowUser::kSave));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(caption, L"Done");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(session.host.GetTransferPageCount(), 4);
}

// The progress dialog's Cancel stops the scan in mid-run; the window stays usable with the pages scanned so
// far, and the next scan runs in full.
TEST_F(MainWindowJourney, CancelInMidScanThenScanAgain)
{
    constexpr int kStacks = 10;
    constexpr int kAllPages = kStacks * 4;
    auto& session = Open({.stacks = kStacks, .resolution = 400});
    int pagesAfterCancel = -1;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        HWND cancel = nullptr;
        ASSERT_TRUE(user.ClickAndSee([&] { return user.Control(CWindowUser::kScan); },
                                     [&] { return (cancel = CWindowUser::ProgressCancel()) != nullptr; }));
        CWindowUser::ClickWindow(cancel);
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] { return user.Usable(CWindowUser::kBack) && user.Usable(CWindowUser::kSave); });
        }));
        pagesAfterCancel = user.OnUi([&] { return session.host.GetPageCount(); });
        // Home without saving (the question comes only when the cancelled scan kept pages), and the whole
        // stack again.
        ASSERT_TRUE(user.Click(CWindowUser::kBack));
        if (pagesAfterCancel > 0) {
            ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        }
        constexpr DWORD kWholeStackDeadlineMs = 60000;
        ASSERT_TRUE(ScanAndWait(user, kAllPages, kWholeStackDeadlineMs));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_GE(pagesAfterCancel, 0);
    EXPECT_LT(pagesAfterCancel, kAllPages);
    std::string expected;
    for (int i = 0; i < kStacks; ++i)
        expected += "RGBY";
    EXPECT_EQ(SavedPages(), expected);
}

// Select Device hides the window for the device dialogs and then leaves as Esc does: with the pages saved
// the window ends; when the save fails or is cancelled, or the user keeps the window at the question, it
// shows again with all its pages.
TEST_F(MainWindowJourney, SelectDeviceEndsOnlyWhenThePagesWereSaved)
{
    enum class Answer
    {
        SaveSucceeds,
        SaveFails,
        SaveCancelled,
        KeepTheWindow
    };
    for (const Answer answer :
         {Answer::SaveSucceeds, Answer::SaveFails, Answer::SaveCancelled, Answer::KeepTheWindow}) {
        SCOPED_TRACE(testing::Message() << "answer " << static_cast<int>(answer));
        for (const auto& file : SavedFiles(OutFolder()))
            std::filesystem::remove(file);
        auto& session = Open({.saveFails = answer == Answer::SaveFails, .askName = answer == Answer::SaveCancelled});
        bool shownAgain = false;
        int pagesAfter = -1;
        const int result = Run([&](CWindowUser& user) {
            ASSERT_TRUE(ScanAndWait(user, 4));
            ASSERT_TRUE(user.Click(CWindowUser::kSelectDevice));
            ASSERT_TRUE(user.CancelDialog());
            ASSERT_TRUE(user.Answer(kAskSaveScan, answer == Answer::KeepTheWindow ? IDCANCEL : IDOK));
            if (answer == Answer::SaveFails) {
                ASSERT_TRUE(user.Answer(kSaveFailed, IDOK));
            }
            if (answer == Answer::SaveCancelled) {
                ASSERT_TRUE(user.CancelDialog());
            }
            if (answer == Answer::SaveSucceeds) {
                EXPECT_TRUE(user.WindowClosed());
                return;
            }
            shownAgain = user.WaitFor([&] { return IsWindowVisible(user.Main()) != FALSE; });
            pagesAfter = user.OnUi([&] { return session.host.GetPageCount(); });
            ASSERT_TRUE(user.Click(CWindowUser::kExit));
            ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
            EXPECT_TRUE(user.WindowClosed());
        });
        EXPECT_EQ(result, IDCANCEL);
        if (answer == Answer::SaveSucceeds) {
            EXPECT_EQ(SavedPages(), "RGBY");
        } else {
            EXPECT_TRUE(shownAgain);
            EXPECT_EQ(pagesAfter, 4);
            EXPECT_TRUE(SavedFiles(OutFolder()).empty());
        }
    }
}

// Back leaves adding pages for the page screen: a double click goes back one screen, not two, and Esc is
// Back there. Neither asks about saving, and the New Image page goes.
TEST_F(MainWindowJourney, BackFromAddingPagesGoesOneScreenEvenWhenDoubleClicked)
{
    auto& session = Open();
    const auto mode = [&](CWindowUser& user) {
        return user.OnUi([&] { return session.host.Settings().GetValue(S::ScreenMode); });
    };
    const auto placeholder = [&](CWindowUser& user) {
        return user.OnUi([&] {
            int index = -1;
            return session.host.FindPlaceholderPage(index);
        });
    };
    const int adding = static_cast<int>(Quelto::ScreenMode::AddingPages);
    const int pagesShown = static_cast<int>(Quelto::ScreenMode::PagesShown);
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(escape ? "Esc" : "double click");
            ASSERT_TRUE(user.Click(CWindowUser::kAddPages));
            ASSERT_TRUE(user.WaitFor([&] { return mode(user) == adding && user.Usable(CWindowUser::kBack); }));
            if (escape) {
                CWindowUser::Press(VK_ESCAPE);
            } else {
                CWindowUser::ClickWindow(user.Control(CWindowUser::kBack));
                CWindowUser::ClickWindow(user.Control(CWindowUser::kBack));
            }
            ASSERT_TRUE(user.WaitFor([&] { return mode(user) == pagesShown; }));
            // Past the double-click time nothing more happens: no second step home, no question.
            EXPECT_TRUE(user.NoMessageBox(GetDoubleClickTime() + 400));
            EXPECT_EQ(mode(user), pagesShown);
            EXPECT_FALSE(placeholder(user));
            EXPECT_EQ(user.OnUi([&] { return session.host.GetPageCount(); }), 4);
        }
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
}

// The window is dragged by its caption's text with the button held; Esc during the drag puts it back.
TEST_F(MainWindowJourney, EscDuringACaptionDragPutsTheWindowBack)
{
    Open();
    RECT before{};
    RECT moved{};
    RECT after{};
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        GetWindowRect(user.Main(), &before);
        // The host's text in the caption: a label that reports its clicks.
        const POINT grip{before.left + 400, before.top + 30};
        CWindowUser::MoveTo(grip);
        CWindowUser::ButtonAt(grip, MOUSEEVENTF_LEFTDOWN);
        Sleep(100);
        CWindowUser::MoveTo({grip.x + 30, grip.y + 20});
        CWindowUser::MoveTo({grip.x + 60, grip.y + 40});
        user.WaitFor([&] {
            GetWindowRect(user.Main(), &moved);
            return moved.left != before.left;
        });
        CWindowUser::Press(VK_ESCAPE);
        user.WaitFor([&] {
            GetWindowRect(user.Main(), &after);
            return after.left == before.left && after.top == before.top;
        });
        CWindowUser::Button(MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(moved.left - before.left, 60);
    EXPECT_EQ(moved.top - before.top, 40);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

// A single click on Back waits out the double-click time, handling what comes meanwhile; when another
// command ran in that time, it decided the screen and the waiting Back is dropped: no question, no step.
TEST_F(MainWindowJourney, ADelayedBackIsDroppedWhenAnotherCommandRanMeanwhile)
{
    // Long enough that the second click lands within it on any machine.
    constexpr UINT kLongDoubleClickMs = 4000;
    struct DoubleClickTime
    {
        const UINT saved = GetDoubleClickTime();
        DoubleClickTime() { SetDoubleClickTime(kLongDoubleClickMs); }
        ~DoubleClickTime() { SetDoubleClickTime(saved); }
    } longer;
    auto& session = Open();
    int modeAfter = -1;
    bool asked = true;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        CWindowUser::ClickWindow(user.Control(CWindowUser::kBack));
        ASSERT_TRUE(user.Click(CWindowUser::kAddPages));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] { return session.host.Settings().GetValue(S::ScreenMode); }) ==
                   static_cast<int>(Quelto::ScreenMode::AddingPages);
        }));
        asked = !user.NoMessageBox(kLongDoubleClickMs + 500);
        modeAfter = user.OnUi([&] { return session.host.Settings().GetValue(S::ScreenMode); });
        ASSERT_TRUE(user.Click(CWindowUser::kFrameClose));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(modeAfter, static_cast<int>(Quelto::ScreenMode::AddingPages));
}

} // namespace
} // namespace Journeys
