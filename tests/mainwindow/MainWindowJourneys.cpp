// The main window as its user meets it, through the built DLL and the sample host: a user on a thread of
// their own clicks and types while the test's thread runs the window modally, and the test then reads what
// the host kept and what was saved. The virtual scanner's pages are plain colours, so every saved page says
// which scanned page it is; a page turned a quarter is wider than high.
#include <windows.h>

#include "ColourPages.h"
#include "DllSession.h"
#include "ScratchFolder.h"
#include "WindowUser.h"

#include <OrvanScanUI/SettingId.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using OrvanTests::CWindowUser;
using OrvanTests::kColours;
using OrvanTests::PagesOf;
using OrvanTests::WriteColourPage;
using S = Quelto::SettingId;

constexpr wchar_t kAskSaveScan[] = L"Do you want to save the scan?";
constexpr wchar_t kSaveFailed[] = L"unable to save the file";
// Children of the window's panels: the strip's scroll bar (its parent is the strip) and the adjustments'
// rotate button.
constexpr UINT kThumbScrollBar = 1089;
constexpr UINT kRotateRight = 1110;

std::vector<std::filesystem::path> SavedFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == L".tif")
            files.push_back(entry.path());
    return files;
}

// How a journey's session is set up.
struct Options
{
    bool twain = false;
    // The pages stay on screen after a scan (else they are sent at once).
    bool keepPages = true;
    // Saving fails: the folder to save to is a file.
    bool saveFails = false;
    // The Save As dialog asks for the name first.
    bool askName = false;
};
class MainWindowJourney : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OrvanTests::Library().create) << "the DLL does not export the instance's functions";
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_gdiplusToken, &input, nullptr), Gdiplus::Ok);
        std::filesystem::create_directories(m_scratch.Path() / L"pages");
        std::filesystem::create_directories(m_scratch.Path() / L"out");
        for (std::size_t i = 0; i < std::size(kColours); ++i)
            WriteColourPage(m_scratch / (L"pages\\page" + std::to_wstring(i) + L".bmp"), kColours[i]);
    }
    void TearDown() override
    {
        m_session.reset();
        if (m_gdiplusToken)
            Gdiplus::GdiplusShutdown(m_gdiplusToken);
    }

    // A session whose scans feed the colour pages and save them as one TIFF into the out folder; the
    // current shortcut keeps these settings, so that it is not modified.
    OrvanTests::CDllSession& Open(Options options = {})
    {
        SampleHost::HostConfig config;
        config.outFolder = OutFolder().wstring();
        config.twain = options.twain;
        std::wstring error;
        auto feeder = SampleHost::CPageFeeder::FromFolder((m_scratch.Path() / L"pages").wstring(), error);
        EXPECT_TRUE(feeder.has_value()) << std::string(error.begin(), error.end());
        // One instance at a time: the old one clears the process's service pointers when it goes.
        m_session.reset();
        m_session = std::make_unique<OrvanTests::CDllSession>(std::move(config), std::move(*feeder));
        auto& settings = m_session->host.Settings();
        settings.SetValue(S::Resolution, 75);
        settings.SetValue(S::FileType, static_cast<int>(Quelto::FileType::Tiff));
        settings.SetValue(S::SeparateFilePerPage, 0);
        settings.SetValue(S::ShowSaveAsDialog, options.askName ? 1 : 0);
        settings.SetValue(S::ShowViewerAfterScan, options.keepPages ? 1 : 0);
        const std::wstring blocker = m_scratch / L"not a folder";
        if (options.saveFails) {
            EXPECT_TRUE(OrvanTests::WriteBytes(blocker, "x"));
        }
        settings.SetString(S::SaveToFolder, options.saveFails ? blocker : OutFolder().wstring());
        auto& shortcuts = m_session->host.Shortcuts();
        shortcuts.SaveShortcut(shortcuts.GetCurrentIndex());
        return *m_session;
    }

    // Runs the window while the user follows the script; the window's result.
    int Run(const std::function<void(CWindowUser&)>& script)
    {
        CWindowUser user;
        user.Start(script);
        const int result = m_session->ui->RunMainDialog(nullptr);
        user.Join();
        return result;
    }

    std::filesystem::path OutFolder() const { return m_scratch.Path() / L"out"; }
    std::string SavedPages() const
    {
        const auto files = SavedFiles(OutFolder());
        return files.size() == 1 ? PagesOf(files.front()) : std::to_string(files.size()) + " files";
    }

    // Scans and waits until the scan has ended on the page screen: Save shows, and More, which a running scan
    // disables, is back. Then the host holds the expected number of pages.
    bool ScanAndWait(CWindowUser& user, int expectedPages)
    {
        if (!user.Click(CWindowUser::kScan))
            return false;
        int pages = -1;
        const bool ended = user.WaitFor([&] {
            return user.OnUi([&] {
                pages = m_session->host.GetPageCount();
                return user.Usable(CWindowUser::kSave) && user.Usable(CWindowUser::kNav) && pages == expectedPages;
            });
        });
        EXPECT_TRUE(ended) << "the scan did not end on the page screen with " << expectedPages << " pages but "
                           << pages;
        return ended;
    }

    OrvanTests::CScratchFolder m_scratch;
    std::unique_ptr<OrvanTests::CDllSession> m_session;
    ULONG_PTR m_gdiplusToken = 0;
};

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
                ASSERT_TRUE(user.CancelSystemDialog());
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

// Marked pages stay out of the file and a turned page is saved turned: the current page is deleted with the
// button, the strip's arrow keys choose another to turn, and the Delete key marks a third.
TEST_F(MainWindowJourney, DeletedPagesStayOutOfTheFileAndTurnedOnesAreSavedTurned)
{
    auto& session = Open();
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kDelete));
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); }); }));
        const auto current = [&] { return user.OnUi([&] { return session.host.GetCurrentPageIndex(); }); };
        const auto turns = [&] {
            return user.OnUi([&] { return session.host.Settings().CurrentPageSettings().quarterTurns; });
        };
        // The strip takes the arrow keys: the page after the current one becomes current.
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_RIGHT);
        ASSERT_TRUE(user.WaitFor([&] { return current() == 1; }));
        CWindowUser::ClickWindow(user.PanelControl(kRotateRight));
        ASSERT_TRUE(user.WaitFor([&] { return turns() == 1; }));
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_RIGHT);
        ASSERT_TRUE(user.WaitFor([&] { return current() == 2; }));
        CWindowUser::Press(VK_DELETE);
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(2); }); }));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(SavedPages(), "gY");
}

} // namespace
