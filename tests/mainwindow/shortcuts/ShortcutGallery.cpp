// Not a test: the Scan Shortcuts area with many shortcuts, a selected one and a modified one, or one of its
// dialogs, for a picture of the screen.
//   mainwindow-shortcuts-gallery.exe [dpi] [area|create|rename|saveas|reserve] [seconds]
#include <windows.h>

#include "BoundPanel.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Shortcuts.h>

#include <string>

namespace {

// Fills the sample host's shortcut list, shows the area in a panel, then either pumps messages or
// runs one modal dialog over it until the time is up. wmain shares g_end and g_modal with the
// timer callback, which gets no context of its own, so both are set before the timer starts.
// g_modal holds the panel, so that the callback cancels a dialog but leaves the panel alone.
HWND g_modal = nullptr;
ULONGLONG g_end = 0;

// Ends the open dialog when the time is up.
void CALLBACK EndWhenDue(HWND, UINT, UINT_PTR, DWORD)
{
    if (GetTickCount64() < g_end)
        return;
    // GetActiveWindow sees only the calling thread's windows, which works because the timer runs
    // on the thread that owns them. A null result just waits for the next tick, 100 ms later.
    const HWND active = GetActiveWindow();
    if (active != nullptr && active != g_modal)
        PostMessageW(active, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    SetScreenDpi(argc > 1 ? _wtoi(argv[1]) : 96);
    const std::wstring what = argc > 2 ? argv[2] : L"area";
    const DWORD seconds = argc > 3 ? static_cast<DWORD>(_wtoi(argv[3])) : 600;
    g_end = GetTickCount64() + seconds * 1000ull;

    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    for (int i = 0; i < 12; ++i) {
        Quelto::CShortcutSettings record = ShortcutRecord(0);
        record.SetDisplayName(i == 5 ? L"Contracts, invoices and receipts of the year, by month"
                                     : L"Task " + std::to_wstring(i + 1));
        g_shortcuts->AddShortcut(record);
    }
    // Selected before the brightness changes, so that the change marks this shortcut as modified.
    // New records go to the end, so count - 3 is i = 9, "Task 10".
    g_shortcuts->SetCurrentIndex(g_shortcuts->GetCount() - 3);
    services.Store().SetValue(Quelto::SettingId::Brightness, 40);

    const SIZE size{Metric(MetricId::ShortcutAreaWidth), Metric(MetricId::ShortcutAreaHeight)};
    OrvanTests::CBoundPanel panel;
    if (!panel.Open({10, 10}, size))
        return 1;
    g_modal = panel.Handle();
    CShortcutArea area(&panel);
    area.SetPanelSize(size.cx, size.cy);
    area.CreateArea(panel.Handle());
    area.Place({0, 0});
    ShowWindow(area.Handle(), SW_SHOW);
    SetTimer(nullptr, 0, 100, &EndWhenDue);

    if (what == L"area") {
        SetFocus(area.List().Handle());
        OrvanTests::PumpPreTranslatedUntil([] { return GetTickCount64() >= g_end; }, seconds * 1000 + 1000);
    } else if (what == L"reserve") {
        CReserveJobDlg dialog(&area);
        dialog.DoModal(area.Handle());
    } else {
        // Any word other than those tested lands in SaveAs, a misspelt one included.
        const ShortcutNameMode mode = what == L"create"   ? ShortcutNameMode::Create
                                      : what == L"rename" ? ShortcutNameMode::Rename
                                                          : ShortcutNameMode::SaveAs;
        CShortcutNameDlg dialog(mode);
        dialog.SetName(g_shortcuts->GetCurrentName());
        dialog.DoModal(area.Handle());
    }
    return 0;
}
