// The multipick dialog in its two modes: the notice's answers, and the recovery dialog's report, its
// detection choice with the host's choices for setting 715, and its answers.
#include <windows.h>

#include "DialogDriver.h"
#include "hostbridge/LumoraMultiPickMessageDlg.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Services.h"
#include "uikit/dialogs/MessageBoxLayout.h"

#include "samplehost/services/SampleHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvanTests;
using Quelto::SettingId;

// The texts of the dialog's labels, in creation order.
std::vector<std::wstring> LabelTexts(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(dialog, child, L"Static", nullptr)) {
        if (GetDlgCtrlID(child) == kMessageTextId)
            texts.push_back(TextOf(child));
    }
    return texts;
}

TEST(MultiPick, TheNoticeAsksToContinueOrStop)
{
    enum class Way
    {
        Continue,
        Enter,
        Stop,
        Escape,
    };
    const std::pair<Way, INT_PTR> cases[] = {
        {Way::Continue, IDYES}, {Way::Enter, IDYES}, {Way::Stop, IDNO}, {Way::Escape, IDCANCEL}};
    for (const auto& [way, answer] : cases) {
        SCOPED_TRACE(static_cast<int>(way));
        CModalRun run([] { return CLumoraMultiPickMessageDlg(kMultiPickNotice).DoModal(); });
        const HWND dialog = run.Window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::MultiPickNoticeWidth));
        EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::MultiPickNoticeHeight));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kFrameCloseCommand))) << "the notice has no close button";
        switch (way) {
        case Way::Continue:
            ClickCentre(GetDlgItem(dialog, IDOK));
            break;
        case Way::Enter:
            PressKey(VK_RETURN);
            break;
        case Way::Stop:
            ClickCentre(GetDlgItem(dialog, IDNO));
            break;
        case Way::Escape:
            PressKey(VK_ESCAPE);
            break;
        }
        EXPECT_EQ(run.Result(), answer);
    }
}

TEST(MultiPick, TheRecoveryDialogClearsTheChoiceReportsThePagesAndAnswers)
{
    SampleHost::CSampleHost host(SampleHost::HostConfig{});
    g_host = &host;
    g_settings = &host.Settings();
    g_images = &host.Images();
    host.Settings().SetValue(SettingId::Resolution, 75);
    host.SetFirstPageNumber(1);
    for (const bool twoSided : {false, true}) {
        SCOPED_TRACE(twoSided);
        // One-sided before any page; two-sided after a job of three pages that began at page 1.
        if (twoSided) {
            ASSERT_EQ(host.Scan(Quelto::ScanMode::NewScan), S_OK);
        }
        host.Settings().SetValue(SettingId::MultipickRecovery, 2);
        host.Settings().SetValue(SettingId::PageSides, twoSided ? 1 : 0);
        host.Settings().SetValue(SettingId::DuplexCounted, twoSided ? 1 : 0);
        CModalRun run([] { return CLumoraMultiPickMessageDlg(kMultiPickRecovery).DoModal(); });
        const HWND dialog = run.Window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(host.Settings().GetValue(SettingId::MultipickRecovery), 0);
        EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::MultiPickRecoveryWidth));
        EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::MultiPickRecoveryHeight));

        // Pages scanned: page count + 1 - the host's multipick page number (the job's first page); the
        // duplex count is half of it; the last good page is named only when there is one.
        std::vector<std::wstring> expected = {L"", L"Number of pages scanned successfully", L"0"};
        if (twoSided)
            expected = {L"",  L"Number of pages scanned successfully",
                        L"3", L"Number of duplex pages scanned successfully",
                        L"1", L"Last successful image"};
        std::vector<std::wstring> texts = LabelTexts(dialog);
        ASSERT_EQ(texts.size(), expected.size());
        texts.front().clear(); // the advice
        EXPECT_EQ(texts, expected);

        // The host's three ways to go on; a click stores its value at once.
        const wchar_t* const choices[] = {L"Normal detection for remainder of job",
                                          L"No detection for remainder of job", L"Skip detection on one page"};
        for (UINT i = 0; i < 3; ++i) {
            const HWND radio = GetDlgItem(dialog, static_cast<int>(kDetectionChoiceId + i));
            ASSERT_NE(radio, nullptr) << i;
            EXPECT_EQ(TextOf(radio), choices[i]);
        }
        ClickCentre(GetDlgItem(dialog, static_cast<int>(kDetectionChoiceId + 2)));
        EXPECT_TRUE(PumpUntil([&] { return host.Settings().GetValue(SettingId::MultipickRecovery) == 2; }));

        if (twoSided)
            ClickCentre(GetDlgItem(dialog, kFrameCloseCommand));
        else
            PressKey(VK_RETURN);
        EXPECT_EQ(run.Result(), twoSided ? IDCANCEL : IDYES);
    }
    g_host = nullptr;
    g_settings = nullptr;
    g_images = nullptr;
}

} // namespace
