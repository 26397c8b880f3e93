// The main window as its user meets it, through the built DLL and the sample host: a user on a thread of
// their own clicks and types while the test's thread runs the window modally, and the test then reads what
// the host kept and what was saved. The virtual scanner's pages are plain colours, so every saved page says
// which scanned page it is; a page turned a quarter is wider than high.
#include <windows.h>

#include "ColourPages.h"
#include "DllSession.h"
#include "ScratchFolder.h"
#include "UserInput.h"
#include "WindowUser.h"
#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/shortcuts/ShortcutListBox.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "mainwindow/thumbnails/ThumbLayout.h"
#include "uikit/Services.h"

#include <OrvanScanUI/SettingId.h>
#include <OrvanScanUI/Shortcuts.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
constexpr UINT kItemTypeCombo = 1009;
constexpr UINT kBrightnessSlider = 1042;
// The viewer, its scroll bars and the window's zoom slider.
constexpr UINT kViewer = 1002;
constexpr UINT kViewerVerticalBar = 1857;
constexpr UINT kViewerHorizontalBar = 1858;
constexpr UINT kZoomSlider = 1856;
// The home screen's Auto Orient check box, a setting of the current shortcut.
constexpr UINT kAutoOrientCheck = 2128;

// Replaces the focused edit's text by typing.
void Retype(std::wstring_view text)
{
    CWindowUser::Press(VK_END);
    OrvanTests::Key(VK_SHIFT, false);
    CWindowUser::Press(VK_HOME);
    OrvanTests::Key(VK_SHIFT, true);
    CWindowUser::Press(VK_DELETE);
    OrvanTests::TypeText(text);
}

// Right-clicks there and waits for the menu.
bool OpenMenuAt(CWindowUser& user, POINT screen)
{
    CWindowUser::MoveTo(screen);
    CWindowUser::Button(MOUSEEVENTF_RIGHTDOWN);
    CWindowUser::Button(MOUSEEVENTF_RIGHTUP);
    return user.WaitFor([] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)) != FALSE; });
}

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
    // The feeder holds the four colour pages this many times over, scanned at this resolution.
    int stacks = 1;
    int resolution = 75;
};
class MainWindowJourney : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OrvanTests::Library().create) << "the DLL does not export the instance's functions";
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_gdiplusToken, &input, nullptr), Gdiplus::Ok);
        std::filesystem::create_directories(m_scratch.Path() / L"out");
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
        const std::filesystem::path pages = m_scratch.Path() / (L"pages" + std::to_wstring(options.stacks));
        if (!std::filesystem::exists(pages)) {
            std::filesystem::create_directories(pages);
            for (int i = 0; i < options.stacks * static_cast<int>(std::size(kColours)); ++i) {
                wchar_t name[32] = {};
                swprintf(name, 32, L"page%04d.bmp", i);
                WriteColourPage((pages / name).wstring(), kColours[static_cast<std::size_t>(i) % std::size(kColours)]);
            }
        }
        std::wstring error;
        auto feeder = SampleHost::CPageFeeder::FromFolder(pages.wstring(), error);
        EXPECT_TRUE(feeder.has_value()) << std::string(error.begin(), error.end());
        // One instance at a time: the old one clears the process's service pointers when it goes.
        m_session.reset();
        m_session = std::make_unique<OrvanTests::CDllSession>(std::move(config), std::move(*feeder));
        auto& settings = m_session->host.Settings();
        settings.SetValue(S::Resolution, options.resolution);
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
    bool ScanAndWait(CWindowUser& user, int expectedPages, DWORD timeoutMs = CWindowUser::kDeadlineMs)
    {
        if (!user.Click(CWindowUser::kScan))
            return false;
        int pages = -1;
        const bool ended = user.WaitFor(
            [&] {
                return user.OnUi([&] {
                    pages = m_session->host.GetPageCount();
                    return user.Usable(CWindowUser::kSave) && user.Usable(CWindowUser::kNav) && pages == expectedPages;
                });
            },
            timeoutMs);
        EXPECT_TRUE(ended) << "the scan did not end on the page screen with " << expectedPages << " pages but "
                           << pages;
        return ended;
    }

    // The middle of the strip's cell of a page, in screen coordinates (the strip unscrolled).
    static POINT CellMiddle(CWindowUser& user, int index)
    {
        RECT stripRect{};
        GetWindowRect(user.PanelWith(kThumbScrollBar), &stripRect);
        const Thumbnails::Grid grid =
            Thumbnails::Grid::At(Metric(MetricId::ThumbnailSize), stripRect.right - stripRect.left);
        const POINT origin = grid.CellOrigin(index);
        return POINT{stripRect.left + origin.x + grid.cellSize / 2, stripRect.top + origin.y + grid.cellSize / 2};
    }

    // The scanned pages in the host's order, by their number in the scan (from 1).
    std::vector<int> PageOrder()
    {
        std::vector<int> keys;
        for (int page = 1; page <= m_session->host.GetPageCount(); ++page)
            keys.push_back(m_session->host.GetPageImageKey(page));
        return keys;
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

// The strip's own roads for its pages: a drag puts the last page first, and its menu turns it, deletes a
// page and takes that back, and deletes another. The file holds the pages in their new order and turn.
TEST_F(MainWindowJourney, ReorderedTurnedDeletedAndUndeletedPagesAreSavedAsTheStripShowsThem)
{
    auto& session = Open();
    std::vector<int> orderAfterDrag;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        CWindowUser::Drag(CellMiddle(user, 3), CellMiddle(user, 0));
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return PageOrder().front() == 4; }); }));
        orderAfterDrag = user.OnUi([&] { return PageOrder(); });
        // A menu command by its mnemonic: Rotate R&ight, D&elete, U&ndelete.
        const auto fromMenu = [&](int page, WORD mnemonic, const std::function<bool()>& done) {
            ASSERT_TRUE(OpenMenuAt(user, CellMiddle(user, page)));
            CWindowUser::Press(mnemonic);
            ASSERT_TRUE(user.WaitFor([&] { return user.OnUi(done); })) << "page " << page << ", key " << mnemonic;
        };
        fromMenu(0, 'I', [&] { return session.host.Settings().CurrentPageSettings().quarterTurns == 1; });
        fromMenu(2, 'E', [&] { return session.host.IsPageMarkedDeleted(2); });
        fromMenu(2, 'N', [&] { return !session.host.IsPageMarkedDeleted(2); });
        fromMenu(1, 'E', [&] { return session.host.IsPageMarkedDeleted(1); });
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(orderAfterDrag, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(SavedPages(), "yGB");
}

// Pages added in the middle go where the user put the "New Image" page: it is dragged from the end of the
// strip to the second place before the scan.
TEST_F(MainWindowJourney, AddedPagesGoWhereTheNewImagePageWasPut)
{
    auto& session = Open();
    bool settingsShown = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kAddPages));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                int placeholder = -1;
                return session.host.FindPlaceholderPage(placeholder) && placeholder == 4 &&
                       user.Usable(CWindowUser::kScan);
            });
        }));
        // The settings for the pages to add are on screen beside the strip.
        settingsShown = user.OnUi([&] { return user.PanelWith(kItemTypeCombo) != nullptr; });
        CWindowUser::Drag(CellMiddle(user, 4), CellMiddle(user, 1));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                int placeholder = -1;
                return session.host.FindPlaceholderPage(placeholder) && placeholder == 1;
            });
        }));
        ASSERT_TRUE(ScanAndWait(user, 8));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(SavedPages(), "RRGBYGBY");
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
        ASSERT_TRUE(user.Click(CWindowUser::kScan));
        HWND cancel = nullptr;
        ASSERT_TRUE(user.WaitFor([&] { return (cancel = CWindowUser::ProgressCancel()) != nullptr; }));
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

// The Delete key marks the current page, but not while the user edits a number: there it deletes a digit.
TEST_F(MainWindowJourney, DeleteKeyMarksPagesButNotFromAnEdit)
{
    auto& session = Open();
    bool markedFromEdit = true;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        const HWND edit =
            user.OnUi([&] { return FindWindowExW(user.PanelWith(kBrightnessSlider), nullptr, L"Edit", nullptr); });
        ASSERT_NE(edit, nullptr);
        CWindowUser::ClickWindow(edit);
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return GetFocus() == edit; }); }));
        CWindowUser::Press(VK_DELETE);
        // The key has been handled once the UI thread answers after it.
        Sleep(200);
        markedFromEdit = user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); });
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_DELETE);
        EXPECT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); }); }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_FALSE(markedFromEdit);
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
        CWindowUser::Button(MOUSEEVENTF_LEFTDOWN);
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

// A double click on a thumbnail opens the viewer beside the strip with its zoom slider; dragging the slider
// zooms the page, which then scrolls.
TEST_F(MainWindowJourney, ViewerOpensFromTheStripAndZooms)
{
    auto& session = Open();
    int zoomBefore = 0;
    int zoomAfter = 0;
    bool scrolls = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        zoomBefore = user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); });
        CWindowUser::MoveTo(CellMiddle(user, 0));
        for (int click = 0; click < 2; ++click) {
            CWindowUser::Button(MOUSEEVENTF_LEFTDOWN);
            CWindowUser::Button(MOUSEEVENTF_LEFTUP);
        }
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(kViewer) && user.Usable(kZoomSlider); }));
        RECT slider{};
        GetWindowRect(user.Control(kZoomSlider), &slider);
        const int middle = (slider.top + slider.bottom) / 2;
        CWindowUser::Drag({slider.left + 8, middle}, {(slider.left + slider.right) / 2, middle});
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); }) > zoomBefore; }));
        zoomAfter = user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); });
        scrolls = user.WaitFor([&] {
            const HWND viewer = user.Control(kViewer);
            return IsWindowVisible(GetDlgItem(viewer, kViewerHorizontalBar)) ||
                   IsWindowVisible(GetDlgItem(viewer, kViewerVerticalBar));
        });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_GT(zoomAfter, zoomBefore);
    EXPECT_TRUE(scrolls);
}

// The user's own shortcuts from the list on the home screen: New asks for the name, the list's menu renames
// and moves it, a row's Undo takes back a change of its settings, and the Delete key deletes it after asking.
TEST_F(MainWindowJourney, AShortcutIsCreatedRenamedMovedUndoneAndDeleted)
{
    auto& session = Open();
    auto& shortcuts = session.host.Shortcuts();
    const int count = shortcuts.GetCount();
    const auto named = [&](const std::wstring& name) {
        for (int i = 0; i < shortcuts.GetCount(); ++i) {
            Quelto::CShortcutSettings record;
            shortcuts.GetShortcut(record, i);
            if (record.DisplayName() == std::wstring_view(name))
                return std::optional<Quelto::CShortcutSettings>(record);
        }
        return std::optional<Quelto::CShortcutSettings>();
    };
    std::optional<Quelto::CShortcutSettings> moved;
    bool deleted = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        const HWND list = user.PanelControl(kShortcutListId);
        ASSERT_NE(list, nullptr);
        const auto item = [&](int index) {
            RECT rect{};
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
            POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            ClientToScreen(list, &middle);
            return middle;
        };
        const auto nameDialog = [&] { return user.WaitFor([&] { return user.DialogWith(kShortcutNameEditId); }); };
        const auto currentName = [&] { return user.OnUi([&] { return shortcuts.GetCurrentName(); }); };

        CWindowUser::ClickWindow(user.PanelControl(kNewShortcutButtonId));
        ASSERT_TRUE(nameDialog());
        OrvanTests::TypeText(L"  Receipts  ");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return currentName() == L"Receipts"; }));

        // The new shortcut heads the list. Its menu: Restore, Rename, ...; the second Down lights Rename.
        ASSERT_TRUE(OpenMenuAt(user, item(0)));
        CWindowUser::Press(VK_DOWN);
        CWindowUser::Press(VK_DOWN);
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(nameDialog());
        Retype(L"Invoices");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return currentName() == L"Invoices"; }));

        // Move Down, the menu's last item.
        ASSERT_TRUE(OpenMenuAt(user, item(0)));
        CWindowUser::Press(VK_UP);
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return named(L"Invoices") && named(L"Invoices")->position == 1; }); }));
        moved = user.OnUi([&] { return named(L"Invoices"); });

        // A change of its settings gives its row a Save and an Undo button; Undo takes the change back.
        const HWND autoOrient = user.PanelControl(kAutoOrientCheck);
        ASSERT_NE(autoOrient, nullptr);
        const int orientBefore = user.OnUi([&] { return session.host.Settings().GetValue(S::AutoOrient); });
        CWindowUser::ClickWindow(autoOrient);
        HWND undo = nullptr;
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                    if (CWindowUser::TextOf(child) == L"Invoices_Undo" && IsWindowVisible(child))
                        undo = child;
                // The item's painter puts the buttons in place.
                RECT placed{};
                GetWindowRect(undo, &placed);
                RECT shown{};
                GetWindowRect(list, &shown);
                if (IsRectEmpty(&placed) || !IntersectRect(&placed, &placed, &shown))
                    return false;
                return undo != nullptr && shortcuts.IsModified(shortcuts.GetCurrentIndex());
            });
        }));
        CWindowUser::ClickWindow(undo);
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                return !shortcuts.IsModified(shortcuts.GetCurrentIndex()) &&
                       session.host.Settings().GetValue(S::AutoOrient) == orientBefore;
            });
        }));

        CWindowUser::MoveTo(item(1));
        CWindowUser::Button(MOUSEEVENTF_LEFTDOWN);
        CWindowUser::Button(MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(user.WaitFor(
            [&] { return currentName() == L"Invoices" && user.OnUi([&] { return GetFocus(); }) == list; }));
        CWindowUser::Press(VK_DELETE);
        ASSERT_TRUE(user.Answer(L"delete the selected Scan Shortcut", IDOK));
        deleted = user.WaitFor([&] { return user.OnUi([&] { return shortcuts.GetCount() == count; }); });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(moved->userDefined, 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(named(L"Invoices"));
    EXPECT_FALSE(named(L"Receipts"));
}

// The list holds at most a hundred shortcuts: one more is refused with the limit's message.
TEST_F(MainWindowJourney, AHundredShortcutsAreTheLimit)
{
    auto& session = Open();
    auto& shortcuts = session.host.Shortcuts();
    while (shortcuts.GetCount() < Quelto::kMaxShortcuts) {
        Quelto::CShortcutSettings record;
        shortcuts.GetShortcut(record, 0);
        record.SetDisplayName(L"Task " + std::to_wstring(shortcuts.GetCount()));
        ASSERT_EQ(shortcuts.AddShortcut(record), S_OK);
    }
    std::wstring message;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        CWindowUser::ClickWindow(user.PanelControl(kNewShortcutButtonId));
        ASSERT_TRUE(user.WaitFor([&] { return user.DialogWith(kShortcutNameEditId); }));
        OrvanTests::TypeText(L"One too many");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.Answer(L"maximum of 100 Scan Shortcuts", IDOK));
        message = user.lastMessage;
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(shortcuts.GetCount(), Quelto::kMaxShortcuts);
}

// Job Reservation from the Scan Shortcuts area: OK checks the typed PIN before it keeps anything, and a
// good one is stored; Esc puts every value back and stores no typed PIN.
TEST_F(MainWindowJourney, JobReservationKeepsAGoodPinOnOkAndNothingOnEsc)
{
    auto& session = Open();
    auto& settings = session.host.Settings();
    const int hideBefore = settings.GetValue(S::ReservationHidePin);
    const auto pin = [&] {
        std::wstring text;
        settings.GetString(text, S::ReservationPin);
        return text;
    };
    std::wstring pinAfterOk;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        const HWND row = user.PanelControl(kJobReservationRowId);
        ASSERT_NE(row, nullptr);
        HWND dialog = nullptr;
        const auto open = [&] {
            CWindowUser::ClickWindow(row);
            return user.WaitFor([&] { return (dialog = user.DialogWith(kReservePinId)) != nullptr; });
        };
        const auto setting = [&](S id) { return user.OnUi([&] { return settings.GetValue(id); }); };
        const auto typePin = [&](std::wstring_view text) {
            CWindowUser::ClickWindow(GetDlgItem(dialog, kReservePinId));
            ASSERT_TRUE(user.WaitFor(
                [&] { return user.OnUi([&] { return GetFocus(); }) == GetDlgItem(dialog, kReservePinId); }));
            Retype(text);
        };

        ASSERT_TRUE(open());
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveEnableId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::JobReservation) == 1; }));
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveUsePinId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::ReservationUsePin) == 1; }));
        typePin(L"12");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.Answer(L"four digit", IDOK));
        ASSERT_TRUE(user.WaitFor([&] { return user.DialogWith(kReservePinId) == dialog; }));
        typePin(L"4321");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return !IsWindow(dialog); }));
        pinAfterOk = user.OnUi(pin);

        ASSERT_TRUE(open());
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveHideId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::ReservationHidePin) != hideBefore; }));
        typePin(L"5555");
        CWindowUser::Press(VK_ESCAPE);
        ASSERT_TRUE(user.WaitFor([&] { return !IsWindow(dialog); }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(pinAfterOk, L"4321");
    EXPECT_EQ(pin(), L"4321");
    EXPECT_EQ(settings.GetValue(S::JobReservation), 1);
    EXPECT_EQ(settings.GetValue(S::ReservationUsePin), 1);
    EXPECT_EQ(settings.GetValue(S::ReservationHidePin), hideBefore);
}

} // namespace
