// The multipick dialog in its two modes: the notice's answers, and the recovery dialog's report, its
// detection choice made by the settings' factory, and its answers.
#include <windows.h>

#include "DialogDriver.h"
#include "settings/ControlFactories.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraMultiPickMessageDlg.h"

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
    // Each search resumes behind the child found last, and a null start means the first child.
    // Only direct children are visited.
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(dialog, child, L"Static", nullptr)) {
        // Several labels share this id, so GetDlgItem would give just the first of them; the walk
        // collects them all and skips statics with other ids.
        if (GetDlgCtrlID(child) == 1844)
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
    // Esc has an answer of its own, IDCANCEL, so a caller can tell it from Stop, which answers
    // IDNO.
    const std::pair<Way, INT_PTR> cases[] = {
        {Way::Continue, IDYES}, {Way::Enter, IDYES}, {Way::Stop, IDNO}, {Way::Escape, IDCANCEL}};
    for (const auto& [way, answer] : cases) {
        SCOPED_TRACE(static_cast<int>(way));
        // An answer ends the dialog, so each case runs a new one.
        CModalRun run([] { return CLumoraMultiPickMessageDlg(kMultiPickNotice).DoModal(); });
        const HWND dialog = run.Window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::MultiPickNoticeWidth));
        EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::MultiPickNoticeHeight));
        // IsWindowVisible is false for a null handle too, so this holds whether the button is
        // hidden or was not created.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1164))) << "the notice has no close button";
        switch (way) {
        case Way::Continue:
            // The control id is not the answer: the button with id IDOK ends the dialog with
            // IDYES.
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
        // Result waits for the dialog's thread to end. A dialog that ignores the input gives -2
        // after the deadline, which matches none of the expected answers.
        EXPECT_EQ(run.Result(), answer);
    }
}

TEST(MultiPick, TheRecoveryDialogClearsTheChoiceReportsThePagesAndAnswers)
{
    SampleHost::CSampleHost host(SampleHost::HostConfig{});
    // The dialog and the control factory reach the host through these globals, so they are set
    // before the first run and cleared while the host still exists.
    g_host = &host;
    g_settings = &host.Settings();
    g_images = &host.Images();
    for (const bool twoSided : {false, true}) {
        SCOPED_TRACE(twoSided);
        // Starts at 2 so that the check for 0 further down proves the dialog cleared the choice; a
        // start at 0 would pass without any clearing.
        host.Settings().SetValue(SettingId::MultipickRecovery, 2);
        host.Settings().SetValue(SettingId::PageSides, twoSided ? 1 : 0);
        host.Settings().SetValue(SettingId::DuplexCounted, twoSided ? 1 : 0);
        // Set on the dialog's thread by the callback and read here once the window shows. It is
        // captured by reference, so the run has to end within this pass of the loop.
        bool made = false;
        CModalRun run([&] {
            CLumoraMultiPickMessageDlg recovery(kMultiPickRecovery, [&](CWnd& dialog) {
                made = true;
                return CreateBoundRadioGroup(&dialog, std::wstring(), SettingId::MultipickRecovery, kDetectionChoiceId,
                                             {LayoutKind::MultiPickDialog, 0, 0, 0});
            });
            return recovery.DoModal();
        });
        const HWND dialog = run.Window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(made);
        EXPECT_EQ(host.Settings().GetValue(SettingId::MultipickRecovery), 0);
        EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::MultiPickRecoveryWidth));
        EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::MultiPickRecoveryHeight));

        // No pages yet and no multipick page: 0 + 1 - 0 pages, no last image.
        std::vector<std::wstring> expected = {L"", L"Number of pages scanned successfully", L"1"};
        // Two-sided scanning adds a caption and its count, making five labels instead of three.
        if (twoSided) {
            expected.push_back(L"Number of duplex pages scanned successfully");
            expected.push_back(L"0");
        }
        std::vector<std::wstring> texts = LabelTexts(dialog);
        // An assertion rather than an expectation: front() below needs at least one label.
        ASSERT_EQ(texts.size(), expected.size());
        // Blanked to match the empty first entry of the expected list, so the wording of this
        // label is not compared while its presence still is.
        texts.front().clear(); // the advice
        EXPECT_EQ(texts, expected);

        // The two passes also cover two ways out: two-sided clicks button 1164 and gets IDCANCEL,
        // one-sided presses Enter and gets IDYES.
        if (twoSided)
            ClickCentre(GetDlgItem(dialog, 1164));
        else
            PressKey(VK_RETURN);
        EXPECT_EQ(run.Result(), twoSided ? IDCANCEL : IDYES);
    }
    g_host = nullptr;
    g_settings = nullptr;
    g_images = nullptr;
}

} // namespace
