// Not a test: one screen of the layout test in the user's UI language at the screen's resolution, held up
// for a picture (tools/wine/language sets both up):  resources-layout-gallery.exe SCREEN [seconds]
// SCREEN is the screen's number in the layout test's table; without one the names are listed.
#include "LayoutScreens.h"

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    using namespace OrvanTests::Layout;
    if (argc < 2) {
        int number = 0;
        for (const Screen& screen : kScreens)
            std::wprintf(L"%d %ls\n", number++, screen.name);
        return 0;
    }
    const int which = _wtoi(argv[1]);
    const DWORD seconds = argc > 2 ? static_cast<DWORD>(_wtoi(argv[2])) : 8;
    if (which < 0 || which >= static_cast<int>(std::size(kScreens)))
        return 2;
    RefreshScreenDpi();
    const CGdiplusSession gdiplus;
    SampleHost::HostConfig config;
    config.language = GetUserDefaultUILanguage();
    OrvanTests::CSampleHostServices services(std::move(config));
    CLayoutCheck hold(kScreens[which].name, seconds * 1000);
    kScreens[which].open(hold, services.host.GetUILanguage());
    for (const std::string& fault : hold.Faults())
        std::printf("%s\n", fault.c_str());
    return 0;
}
