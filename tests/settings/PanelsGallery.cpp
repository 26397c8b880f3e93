// Not a test: one settings panel, page, rollout or dialog on the sample host, for a picture at any resolution.
//   settings-panels-gallery.exe [rtl-]WHAT [ARG] [dpi] [seconds]
//   body | strip | twain-strip          the settings body, the adjustments strip
//   before TAB | after TAB              a detail panel with TAB (scan, image, document, destination, manage) shown
//   open-before ID | open-after ID      the same panel with the rollout whose header id is ID opened
//   rollout N                           rollout N (0 to 11) of the plain rollouts page
//   pagesize | localcopy                the custom page-size and the local-copy dialogs
#include <windows.h>

#include "PanelFrame.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "settings/dialogs/LocalCopyDlg.h"
#include "settings/dialogs/PageSizeDlg.h"
#include "settings/panels/AdjustmentsBody.h"
#include "settings/panels/SettingsBody.h"
#include "uikit/Painting.h"

#include <OrvanScanUI/SettingId.h>

#include <cwchar>
#include <map>
#include <string>

namespace {

const std::map<std::wstring, DetailTabId> kTabs = {{L"scan", DetailTabId::Scan},
                                                   {L"image", DetailTabId::Image},
                                                   {L"document", DetailTabId::Document},
                                                   {L"destination", DetailTabId::Destination},
                                                   {L"manage", DetailTabId::ManageImages}};

// Opens the rollout with the header id on whichever page holds it.
void OpenRollout(CDetailPanel& panel, UINT headerId)
{
    for (const auto& [name, tab] : kTabs) {
        CDetailTab* page = panel.Page(tab);
        if (page == nullptr)
            continue;
        if (const HWND header = GetDlgItem(page->Handle(), static_cast<int>(headerId))) {
            panel.SelectTab(panel.Header(tab));
            SendMessageW(header, BM_CLICK, 0, 0);
            return;
        }
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring what = argc > 1 ? argv[1] : L"body";
    // "rtl-" before any of them lays the frame out right to left.
    const bool rightToLeft = what.rfind(L"rtl-", 0) == 0;
    if (rightToLeft)
        what = what.substr(4);
    int next = 2;
    std::wstring argument;
    const bool takesArgument =
        what == L"rollout" || what == L"before" || what == L"after" || what == L"open-before" || what == L"open-after";
    if (takesArgument && argc > next)
        argument = argv[next++];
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
    std::unique_ptr<CBorderlessDialog> dialog;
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
    } else if (what == L"pagesize" || what == L"localcopy") {
        if (what == L"pagesize")
            dialog = std::make_unique<CPageSizeDlg>();
        else
            dialog = std::make_unique<CLocalCopyDlg>();
        dialog->Create(nullptr);
        SetWindowPos(dialog->Handle(), HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    } else {
        frame.Open({10, 10}, {scaled(674), scaled(560)});
        panel = std::make_unique<CDetailPanel>(&frame);
        const bool after = what == L"after" || what == L"open-after";
        panel->kind = after ? CDetailPanel::Kind::AfterScan : CDetailPanel::Kind::BeforeScan;
        panel->width = scaled(674);
        panel->height = scaled(560);
        if (what == L"rollout")
            panel->pageMakers[static_cast<std::size_t>(DetailTabId::Document)] = [](CDetailPanel& owner) {
                return std::make_unique<OrvanTests::CRolloutsPage>(owner, static_cast<int>(owner.kind));
            };
        panel->Create(frame.Handle());
        panel->ShowPanel(true);
        if (what == L"rollout") {
            const int rollout = _wtoi(argument.c_str());
            panel->SelectTab(panel->Header(DetailTabId::Document));
            auto* page = dynamic_cast<OrvanTests::CRolloutsPage*>(panel->Page(DetailTabId::Document));
            if (page != nullptr && rollout >= 0 && rollout < static_cast<int>(page->headers.size()))
                page->headers[static_cast<std::size_t>(rollout)]->Rollout()->Expand();
        } else if (what == L"open-before" || what == L"open-after") {
            OpenRollout(*panel, static_cast<UINT>(_wtoi(argument.c_str())));
        } else if (const auto tab = kTabs.find(argument); tab != kTabs.end()) {
            panel->SelectTab(panel->Header(tab->second));
        }
    }
    OrvanTests::PumpAWhile(static_cast<DWORD>(seconds) * 1000);
    return 0;
}
