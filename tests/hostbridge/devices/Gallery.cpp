// Not a test: shows a device dialog on the sample host for a picture of the screen, until the time is up.
//   hostbridge-devices-gallery.exe picker|config|stored|unreachable|searching|empty|hostile [seconds]
// "config" searches all devices and selects the second row; "stored" and "unreachable" open with a stored
// device that answers or does not, and then show all devices; "searching" holds the search; "empty" finds none;
// "hostile" finds devices with a very long name, line breaks, no name and a path for a name.
#include "hostbridge/devices/DeviceConfigDlg.h"
#include "hostbridge/devices/DevicePicker.h"

#include "DeviceFixtures.h"
#include "ModalScript.h"
#include "SampleHostServices.h"
#include "ScratchRegistry.h"
#include "UserInput.h"

#include "foundation/LoadTimeObjects.h"

#include <gdiplus.h>

#include <cstdlib>
#include <string>

using namespace OrvanTests;

namespace {

// A search that never ends while the picture is taken.
class CEndlessDiscovery final : public Quelto::IDeviceDiscovery
{
public:
    void Initialize() override {}
    void Search(const std::wstring&, Quelto::DiscoveryMode, const std::wstring&) override { Sleep(60000); }
    int GetCount() override { return 0; }
    std::wstring GetModelName(int) override { return {}; }
    std::wstring GetHostName(int) override { return {}; }
    std::wstring GetIpAddress(int) override { return {}; }
    std::wstring GetServices(int) override { return {}; }
    std::wstring GetNetworkType(int) override { return {}; }
    std::wstring GetSerialNumber(int) override { return {}; }
    std::wstring GetMacAddress(int) override { return {}; }
    std::wstring GetGuid(int) override { return {}; }
    std::wstring GetManufacturer(int) override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "config";
    const DWORD shownMs = static_cast<DWORD>(argc > 2 ? std::atoi(argv[2]) : 10) * 1000;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    {
        const CScratchRegistry registry;
        SampleHost::HostConfig config;
        config.devices = 3;
        CSampleHostServices services(config);
        CEndlessDiscovery endless;
        CScriptedDiscovery nothing({});
        CScriptedDiscovery hostile({FoundDevice(std::wstring(5000, L'W'), L"10.0.0.1"),
                                    FoundDevice(L"line\r\nbreak", L"10.0.0.2"), FoundDevice(L"", L"10.0.0.3"),
                                    FoundDevice(L"..\\x", L"10.0.0.4")});
        const auto stayOpen = [shownMs] { PumpAWhile(shownMs); };
        if (which == "picker") {
            CSelectDeviceDlg picker;
            RunModal(picker, stayOpen);
        } else {
            if (which == "searching")
                g_discovery = &endless;
            else if (which == "empty")
                g_discovery = &nothing;
            else if (which == "hostile")
                g_discovery = &hostile;
            if (which == "stored" || which == "unreachable")
                WriteStoredDevice(TarnWinApi::g_registryApi,
                                  FoundDevice(L"Orvan MFP 4300", which == "stored" ? L"127.0.0.2" : L"192.0.2.10",
                                              L"orvan-mfp-4300"));
            CInstallStandIn standIn;
            CDeviceConfigDlg dialog(standIn.Site());
            RunModal(dialog, [&] {
                if (which == "config" || which == "hostile") {
                    PumpPreTranslatedUntil([&] { return !dialog.Searching() && !dialog.Records().empty(); });
                    SetFocus(dialog.List().Handle());
                    PressKey(VK_DOWN);
                } else if (which == "stored") {
                    SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_DEVICE_SHOW_ALL, BN_CLICKED), 0);
                }
                stayOpen();
            });
            if (which == "searching")
                TerminateProcess(GetCurrentProcess(), 0); // the endless search holds the worker
        }
    }
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
