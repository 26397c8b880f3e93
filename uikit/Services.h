// The process-wide service pointers: the host object and its services, the instance's own director face,
// the UI language's metrics and the instance's broadcaster. The host bridge fills them when it creates the
// instance and clears them when the instance goes; everything else only reads them, on the UI thread,
// without locking. They are observers: the host owns its services, the instance owns the director, the
// metrics object and the broadcaster. Any of them may be null while no instance exists.
#pragma once

#include "uikit/CommonUI.h"

namespace Quelto {
class IScanAppHostSide;
class IScanAppUIDirector;
class IScanSettings;
class IScanShortcuts;
class IScanImages;
class IDeviceDiscovery;
} // namespace Quelto
class CMessageBroadcaster;

extern Quelto::IScanAppHostSide* g_host;
extern Quelto::IScanSettings* g_settings;
extern Quelto::IScanShortcuts* g_shortcuts;
extern Quelto::IScanImages* g_images;
extern Quelto::IDeviceDiscovery* g_discovery;
extern Quelto::IScanAppUIDirector* g_director;
extern Quelto::ICommonUI* g_commonUI;
extern CMessageBroadcaster* g_broadcaster;

// What the pointers observe, set together when an instance (or a test's host) comes and cleared together
// when it goes.
struct ServicePointers
{
    Quelto::IScanAppHostSide* host = nullptr;
    Quelto::IScanSettings* settings = nullptr;
    Quelto::IScanShortcuts* shortcuts = nullptr;
    Quelto::IScanImages* images = nullptr;
    Quelto::IDeviceDiscovery* discovery = nullptr;
    Quelto::IScanAppUIDirector* director = nullptr;
    Quelto::ICommonUI* commonUI = nullptr;
    CMessageBroadcaster* broadcaster = nullptr;
};
void SetServicePointers(const ServicePointers& services) noexcept;
void ClearServicePointers() noexcept;

// The current language's metrics: g_commonUI's, or US English's while no instance has set it.
const Quelto::ICommonUI& CurrentCommonUI();

// A metric of the current language, scaled to ScreenDpi.
inline int Metric(MetricId id)
{
    return CurrentCommonUI().Metric(id);
}
