// Not a test: shows the multipick dialog for a while, so that a picture of the screen can be taken of it.
//   hostbridge-gallery.exe multipick|recovery [seconds]
// "recovery" follows a real multipick of the sample host's scanner: one page scanned, shown as the last good
// page, with the two-sided count. The screen's resolution is the one the dialog reads.
#include <windows.h>

#include "GalleryShow.h"
#include "hostbridge/LumoraMultiPickMessageDlg.h"
#include "samplehost/services/SampleHost.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Instance.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const CGdiplusSession gdiplus;
    if (argc < 2)
        return 2;
    const DWORD shownMs = static_cast<DWORD>(argc > 2 ? std::atoi(argv[2]) : 20) * 1000;
    const std::string what = argv[1];
    SampleHost::HostConfig config;
    config.fault = SampleHost::Fault::Multipick;
    SampleHost::CSampleHost host(config);
    g_host = &host;
    g_settings = &host.Settings();
    g_images = host.GetImages();
    host.Settings().SetValue(Quelto::SettingId::Resolution, 75);
    host.Settings().SetValue(Quelto::SettingId::PageSides, 1);
    host.Settings().SetValue(Quelto::SettingId::DuplexCounted, 1);
    host.SetFirstPageNumber(1);
    host.Scan(Quelto::ScanMode::NewScan);

    int answer = 2;
    if (what == "multipick" || what == "recovery") {
        CLumoraMultiPickMessageDlg dialog(what == "multipick" ? kMultiPickNotice : kMultiPickRecovery);
        answer = OrvanTests::ShowModalFor(dialog, shownMs);
    }
    g_host = nullptr;
    g_settings = nullptr;
    g_images = nullptr;
    return answer;
}
