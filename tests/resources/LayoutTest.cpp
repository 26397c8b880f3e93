// The screens that exist in every language, opened in each of the 31 on the sample host: nothing cut, nothing
// outside its parent (LayoutScreens.h says what counts).
#include "LayoutScreens.h"

#include "ColourPages.h"
#include "ScratchFolder.h"
#include "WindowUser.h"
#include "hostbridge/OrvanScanUIApp.h"
#include "hostbridge/ScanAppUISide.h"
#include "mainwindow/thumbnails/ThumbLayout.h"
#include "uikit/CommonUI.h"

#include <OrvanScanUI/SettingId.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace OrvanTests::Layout;

// One case a screen dpi and a language, so that the languages can run side by side.
class LayoutInEveryLanguage : public ::testing::TestWithParam<std::tuple<int, std::size_t>>
{
protected:
    void TearDown() override { SetScreenDpi(96); }

    CGdiplusSession m_gdiplus;
};

// The cuts that the layout cannot avoid here: the width of each is given for its language, as is the caption's
// text or a word that has no shorter form, and the face that stands in for the product's face under Wine
// draws the caption a few pixels wider than the room. They are named, not hidden: every other cut, and these
// captions in every other language, still fail.
struct KnownCut
{
    const wchar_t* tag;
    const char* caption; // as the fault quotes it
};

constexpr KnownCut kKnownCuts[] = {
    {L"en-US", "\"Setup Local Copy\" needs "},               // the Destination tab's button, 135 px
    {L"de-DE", "\"Weniger\" needs "},                        // the Less button, 66 px wide with its chevron
    {L"ar-SA", "\"\u062a\u0637\u0628\u064a\u0642\" needs "}, // "Apply" below the Straighten slider, 70 px
};

bool IsKnownCut(const Language& language, const std::string& fault)
{
    return std::any_of(std::begin(kKnownCuts), std::end(kKnownCuts), [&](const KnownCut& cut) {
        return std::wstring_view(language.tag) == cut.tag && fault.find(cut.caption) != std::string::npos;
    });
}

// A test case's name: the language's tag with an underscore for the hyphen.
std::string CaseName(const Language& language)
{
    std::string name;
    for (const wchar_t* c = language.tag; *c; ++c)
        name += *c == L'-' ? '_' : static_cast<char>(*c);
    return name;
}

std::string Listed(const std::vector<std::string>& faults)
{
    std::string listed;
    for (const std::string& fault : faults)
        listed += fault + "\n";
    return listed;
}

TEST_P(LayoutInEveryLanguage, ShowsNoCutTextAndNoControlOutsideItsParent)
{
    const auto [dpi, languageIndex] = GetParam();
    const Language& language = kLanguages[languageIndex];
    SetScreenDpi(dpi);
    std::vector<std::string> faults;
    SampleHost::HostConfig config;
    config.language = language.id;
    OrvanTests::CSampleHostServices services(std::move(config));
    for (const Screen& screen : kScreens) {
        if (screen.atScreenDpi && dpi != 96)
            continue;
        SetScreenDpi(dpi);
        CLayoutCheck check(std::wstring(language.tag) + L", " + screen.name);
        screen.open(check, language.id);
        const std::vector<std::string> found = check.Faults();
        faults.insert(faults.end(), found.begin(), found.end());
    }
    std::erase_if(faults, [&](const std::string& fault) { return IsKnownCut(language, fault); });
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << dpi << " dpi:\n" << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutInEveryLanguage,
                         ::testing::Combine(::testing::Values(96, 144),
                                            ::testing::Range(std::size_t{0}, std::size(kLanguages))),
                         [](const auto& info) {
                             return CaseName(kLanguages[std::get<1>(info.param)]) + "_" +
                                    std::to_string(std::get<0>(info.param));
                         });

// The main window's three screens in one language: home, the page screen after a scan of two pages, and the
// viewer over the first page. The window takes its resolution from the screen, so it shows at that one only.
// Nothing here needs the focus: the scan and the double click on the strip are posted to their windows.
class MainWindowInEveryLanguage : public ::testing::TestWithParam<std::size_t>
{
protected:
    static constexpr UINT kViewer = 1002;
    static constexpr UINT kThumbScrollBar = 1089;
    static constexpr int kPages = 2;

    CGdiplusSession m_gdiplus;
    OrvanTests::CScratchFolder m_scratch;
};

TEST_P(MainWindowInEveryLanguage, ShowsNoCutTextAndNoControlOutsideItsParent)
{
    using OrvanTests::CWindowUser;
    const Language& language = kLanguages[GetParam()];
    const std::filesystem::path pages = m_scratch.Path() / L"pages";
    std::filesystem::create_directories(pages);
    for (int i = 0; i < kPages; ++i)
        OrvanTests::WriteColourPage((pages / (L"page" + std::to_wstring(i) + L".bmp")).wstring(),
                                    OrvanTests::kColours[i]);
    std::wstring error;
    auto feeder = SampleHost::CPageFeeder::FromFolder(pages.wstring(), error);
    ASSERT_TRUE(feeder.has_value());
    SampleHost::HostConfig config;
    config.language = language.id;
    config.outFolder = m_scratch.Path().wstring();
    SampleHost::CSampleHost host(std::move(config), std::move(*feeder));
    host.Settings().SetValue(Quelto::SettingId::Resolution, 75);
    host.Settings().SetValue(Quelto::SettingId::ShowViewerAfterScan, 1);
    g_application.EnsureStarted();
    auto ui = std::make_unique<Quelto::CScanAppUISide>(host);
    host.AttachUserInterface(ui.get());

    // Watched from before the window is built: some of its pictures hold words drawn once, as it opens.
    CLayoutCheck layout(std::wstring(language.tag) + L", opening");
    CWindowUser user;
    user.Start([&](CWindowUser& user) {
        const auto check = [&](const wchar_t* screen) {
            user.OnUi([&] {
                layout.At(std::wstring(language.tag) + L", " + screen);
                layout.Window(user.Main());
            });
        };
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        check(L"home screen");
        user.OnUi([&] {
            layout.At(std::wstring(language.tag) + L", scanning");
            PostMessageW(user.Main(), WM_COMMAND, MAKEWPARAM(CWindowUser::kScan, BN_CLICKED),
                         reinterpret_cast<LPARAM>(user.Control(CWindowUser::kScan)));
        });
        ASSERT_TRUE(user.WaitFor([&] {
            return user.Usable(CWindowUser::kSave) && user.Usable(CWindowUser::kNav) &&
                   user.OnUi([&] { return host.GetPageCount(); }) == kPages;
        }));
        check(L"page screen");
        user.OnUi([&] {
            const HWND strip = user.PanelWith(kThumbScrollBar);
            RECT client{};
            GetClientRect(strip, &client);
            const Thumbnails::Grid grid = Thumbnails::Grid::At(Metric(MetricId::ThumbnailSize), client.right);
            const POINT origin = grid.CellOrigin(0);
            PostMessageW(strip, WM_LBUTTONDBLCLK, MK_LBUTTON,
                         MAKELPARAM(origin.x + grid.cellSize / 2, origin.y + grid.cellSize / 2));
        });
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(kViewer); }));
        check(L"viewer");
    });
    ui->RunMainDialog(nullptr);
    user.Join();
    host.AttachUserInterface(nullptr);
    ui.reset();
    std::vector<std::string> faults = layout.Faults();
    std::erase_if(faults, [&](const std::string& fault) { return IsKnownCut(language, fault); });
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowInEveryLanguage, ::testing::Range(std::size_t{0}, std::size(kLanguages)),
                         [](const auto& info) { return CaseName(kLanguages[info.param]); });

} // namespace
