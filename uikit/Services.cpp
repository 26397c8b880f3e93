/*
 * Keeps the service pointers as plain globals, replaced as a whole set, with a US English fallback
 * for the metrics.
 */
#include "uikit/Services.h"

Quelto::IScanAppHostSide* g_host = nullptr;
Quelto::IScanSettings* g_settings = nullptr;
Quelto::IScanShortcuts* g_shortcuts = nullptr;
Quelto::IScanImages* g_images = nullptr;
Quelto::IDeviceDiscovery* g_discovery = nullptr;
Quelto::IScanAppUIDirector* g_director = nullptr;
Quelto::ICommonUI* g_commonUI = nullptr;
CMessageBroadcaster* g_broadcaster = nullptr;

void SetServicePointers(const ServicePointers& services) noexcept
{
    // Every pointer is overwritten, so a member left null in the argument drops the earlier
    // service.
    g_host = services.host;
    g_settings = services.settings;
    g_shortcuts = services.shortcuts;
    g_images = services.images;
    g_discovery = services.discovery;
    g_director = services.director;
    g_commonUI = services.commonUI;
    g_broadcaster = services.broadcaster;
}

void ClearServicePointers() noexcept
{
    SetServicePointers({});
}

const Quelto::ICommonUI& CurrentCommonUI()
{
    if (g_commonUI)
        return *g_commonUI;
    // Built on the first call without g_commonUI and kept until the process ends; 1033 is US
    // English.
    static const std::unique_ptr<Quelto::ICommonUI> english = Quelto::CreateCommonUI(1033);
    return *english;
}
