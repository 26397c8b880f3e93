// Not a test: the viewer and the thumbnail strip over the sample host's scanned pages, for a picture of the
// screen. mainwindow-gallery.exe [seconds] [turned|armed|plain|wide|many]
#include <windows.h>

#include "framework/MessagePump.h"
#include "mainwindow/thumbnails/ThumbArea.h"
#include "mainwindow/viewer/ViewerArea.h"
#include "samplehost/services/SampleHost.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

#include <cwchar>
#include <string>

using Quelto::ImageProperty;
using Quelto::SettingId;

// Sets up by hand what the windows rely on, in order: screen scale, service pointers, broadcaster,
// scanned pages and settings, and only then the windows. It then pumps messages for the given time
// and detaches the services.
int wmain(int argc, wchar_t** argv)
{
    // Text that is not a number reads as 0, which leaves no waiting time.
    const int seconds = argc > 1 ? _wtoi(argv[1]) : 10;
    const std::wstring look = argc > 2 ? argv[2] : L"turned";
    // Fixes the scale before any Metric call, so that pictures do not depend on the machine's own
    // setting.
    SetScreenDpi(96);
    CGdiplusSession gdiplus;
    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    host.Settings().SetValue(SettingId::Resolution, 75);
    g_host = &host;
    g_settings = host.GetSettings();
    g_images = host.GetImages();
    CMessageBroadcaster broadcaster;
    host.Settings().SetBroadcaster(&broadcaster);
    host.Scan(Quelto::ScanMode::NewScan);
    host.Images().SetArea(ImageProperty::ViewerArea, {0, 0, 580, 588});
    host.Images().SetArea(ImageProperty::ThumbnailSize,
                          {0, 0, Metric(MetricId::ThumbnailSize), Metric(MetricId::ThumbnailSize)});
    g_settings->SetValue(SettingId::ScreenMode, static_cast<int>(Quelto::ScreenMode::PagesShown));
    g_settings->SetValue(SettingId::DetailView, static_cast<int>(Quelto::DetailView::ManageImages));
    const bool wide = look == L"wide" || look == L"many";
    // Appends pages until the host holds 1000; the other looks keep just the scanned ones.
    while (look == L"many" && host.GetPageCount() < 1000)
        host.AppendPage();
    g_settings->SetValue(SettingId::ViewerClosed, wide ? 1 : 0);
    host.MarkPageDeleted(2, true);

    CWnd frame;
    frame.CreateEx(0, nullptr, L"gallery", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 1000, 700}, nullptr);
    CThumbArea strip;
    strip.Create(frame, 20, 980, 660, 230);
    ShowWindow(strip, SW_SHOW);
    // The scan ran before the strip existed, so the notice is sent again now that it can hear it.
    CMessenger::BroadcastToAll(Quelto::Notice::PageListChanged, 0);
    if (look == L"many")
        CMessenger::BroadcastToAll(Quelto::Notice::MouseWheel, -120);
    CViewerArea viewer;
    if (!wide) {
        viewer.Create(frame, {250, 20, 250 + 620, 20 + 660});
        // Only "turned" gets a rotated selection; "armed", "plain" and any unknown word get the
        // upright one.
        const Quelto::SelectionGeometry selection =
            look == L"turned" ? Selection::MakeRotated(150, 120, 260, 200, 12) : Selection::MakeRect(60, 80, 300, 220);
        // Stored before LoadSelection is called, so that the viewer has this selection to load.
        g_settings->SetRecord(SettingId::SelectionGeometry, &selection, sizeof selection);
        viewer.LoadSelection();
        if (look == L"armed")
            CMessenger::BroadcastToAll(Quelto::Notice::PageActionFinished, 0);
    }
    // With nothing to wait for, the time limit ends the wait: 10 seconds become 10000 ms.
    Framework::WaitPumping({}, static_cast<DWORD>(seconds) * 1000);
    // The broadcaster is declared after the host and so destroyed before it; detaching it leaves
    // the host no pointer to a dead object.
    host.Settings().SetBroadcaster(nullptr);
    g_host = nullptr;
    g_settings = nullptr;
    g_images = nullptr;
    return 0;
}
