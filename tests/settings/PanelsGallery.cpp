// Not a test: one settings panel on the sample host, for a picture at any resolution.
//   settings-panels-gallery.exe [rtl-]body|strip|twain-strip|detail|after|rollout N [dpi] [seconds]
// "rollout N" opens rollout N (0 to 6) of the Document page of the before-scan detail panel.
#include <windows.h>

#include "PanelFrame.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "settings/panels/AdjustmentsBody.h"
#include "settings/panels/SettingsBody.h"
#include "uikit/Painting.h"

#include <OrvanScanUI/SettingId.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    std::wstring what = argc > 1 ? argv[1] : L"body";
    // "rtl-" before any of them lays the frame out right to left.
    const bool rightToLeft = what.rfind(L"rtl-", 0) == 0;
    if (rightToLeft)
        what = what.substr(4);
    int next = 2;
    int rollout = 0;
    if (what == L"rollout" && argc > next)
        rollout = _wtoi(argv[next++]);
    const int dpi = argc > next ? _wtoi(argv[next++]) : 96;
    const int seconds = argc > next ? _wtoi(argv[next++]) : 8;
    SetScreenDpi(dpi);
    CGdiplusSession gdiplus;
    SampleHost::HostConfig config;
    config.twain = what == L"twain-strip";
    OrvanTests::CSampleHostServices services(std::move(config));
    const auto scaled = [dpi](int n) { return n * dpi / 96; };

    OrvanTests::CPanelFrame frame(rightToLeft);
    std::unique_ptr<CSettingsBody> body;
    std::unique_ptr<CAdjustmentsBody> strip;
    std::unique_ptr<CDetailPanel> panel;
    if (what == L"body") {
        frame.Open({10, 10}, {scaled(504), scaled(480)});
        body = std::make_unique<CSettingsBody>(&frame);
        body->Create(frame.Handle());
        SetWindowPos(body->Handle(), nullptr, 0, 0, scaled(504), scaled(480), SWP_NOZORDER);
        body->ShowPanel(true);
    } else if (what == L"strip" || what == L"twain-strip") {
        frame.Open({10, 10}, {scaled(504), scaled(560)});
        strip = std::make_unique<CAdjustmentsBody>(&frame);
        strip->Create(frame.Handle());
        SetWindowPos(strip->Handle(), nullptr, 0, 0, scaled(504), scaled(560), SWP_NOZORDER);
        strip->ShowPanel(true);
    } else {
        frame.Open({10, 10}, {scaled(674), scaled(560)});
        panel = std::make_unique<CDetailPanel>(&frame);
        panel->kind = what == L"after" ? CDetailPanel::Kind::AfterScan : CDetailPanel::Kind::BeforeScan;
        panel->width = scaled(674);
        panel->height = scaled(560);
        panel->pageMakers[static_cast<std::size_t>(DetailTabId::Document)] = [](CDetailPanel& owner) {
            return std::make_unique<OrvanTests::CRolloutsPage>(owner, static_cast<int>(owner.kind));
        };
        panel->Create(frame.Handle());
        panel->ShowPanel(true);
        if (what == L"rollout") {
            panel->SelectTab(panel->Header(DetailTabId::Document));
            auto* page = dynamic_cast<OrvanTests::CRolloutsPage*>(panel->Page(DetailTabId::Document));
            if (page != nullptr && rollout >= 0 && rollout < static_cast<int>(page->headers.size()))
                page->headers[static_cast<std::size_t>(rollout)]->Rollout()->Expand();
        }
    }
    OrvanTests::PumpAWhile(static_cast<DWORD>(seconds) * 1000);
    return 0;
}
