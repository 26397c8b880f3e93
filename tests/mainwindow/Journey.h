// The ground of the main window's journeys through the built DLL and the sample host: a user on a thread of
// their own clicks and types while the test's thread runs the window modally, and the test then reads what
// the host kept and what was saved. The virtual scanner's pages are plain colours, so every saved page says
// which scanned page it is; a page turned a quarter is wider than high.
#pragma once

#include <windows.h>

#include "ColourPages.h"
#include "DllSession.h"
#include "ScratchFolder.h"
#include "UserInput.h"
#include "WindowUser.h"
#include "mainwindow/thumbnails/ThumbLayout.h"
#include "uikit/Services.h"

#include <OrvanScanUI/SettingId.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Journeys {

using OrvanTests::CWindowUser;
using OrvanTests::kColours;
using OrvanTests::PagesOf;
using OrvanTests::WriteColourPage;
using S = Quelto::SettingId;

inline constexpr wchar_t kAskSaveScan[] = L"Do you want to save the scan?";
inline constexpr wchar_t kSaveFailed[] = L"unable to save the file";
// The strip's scroll bar, a child of the strip; the viewer and the window's zoom slider.
inline constexpr UINT kThumbScrollBar = 1089;
inline constexpr UINT kViewer = 1002;
inline constexpr UINT kZoomSlider = 1856;

// Replaces the focused edit's text by typing.
inline void Retype(std::wstring_view text)
{
    CWindowUser::Press(VK_END);
    OrvanTests::Key(VK_SHIFT, false);
    CWindowUser::Press(VK_HOME);
    OrvanTests::Key(VK_SHIFT, true);
    CWindowUser::Press(VK_DELETE);
    OrvanTests::TypeText(text);
}

// Right-clicks there and waits for the menu.
inline bool OpenMenuAt(CWindowUser& user, POINT screen)
{
    CWindowUser::MoveTo(screen);
    CWindowUser::ButtonAt(screen, MOUSEEVENTF_RIGHTDOWN);
    CWindowUser::ButtonAt(screen, MOUSEEVENTF_RIGHTUP);
    return user.WaitFor([] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)) != FALSE; });
}

inline std::vector<std::filesystem::path> SavedFiles(const std::filesystem::path& folder)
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
    SampleHost::Fault fault = SampleHost::Fault::None;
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
        config.fault = options.fault;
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
        return user.ScanAndWait([&] { return m_session->host.GetPageCount(); }, expectedPages, timeoutMs);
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

    // A double click on the first page's thumbnail opens the viewer beside the strip, with its zoom slider.
    static bool OpenViewer(CWindowUser& user)
    {
        const POINT first = CellMiddle(user, 0);
        CWindowUser::MoveTo(first);
        for (int click = 0; click < 2; ++click) {
            CWindowUser::ButtonAt(first, MOUSEEVENTF_LEFTDOWN);
            CWindowUser::ButtonAt(first, MOUSEEVENTF_LEFTUP);
        }
        return user.WaitFor([&] { return user.Usable(kViewer) && user.Usable(kZoomSlider); });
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

} // namespace Journeys
