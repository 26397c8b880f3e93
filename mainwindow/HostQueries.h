// The few questions that the main window's parts ask the host's services over and over, with the answer a
// part gets while no instance has set the service pointers (none, 0). UI thread only.
#pragma once

#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

namespace MainWindow {

inline int Setting(Quelto::SettingId id)
{
    return g_settings ? g_settings->GetValue(id) : 0;
}

inline int ImageValue(Quelto::ImageProperty property)
{
    return g_images ? g_images->GetProperty(property) : 0;
}

// Screen mode "adding pages": the page list and the selection are not edited.
inline bool AddingPages()
{
    return Setting(Quelto::SettingId::ScreenMode) == static_cast<int>(Quelto::ScreenMode::AddingPages);
}

inline int PageCount()
{
    return g_host ? g_host->GetPageCount() : 0;
}

// -1 for none.
inline int CurrentPage()
{
    return g_host ? g_host->GetCurrentPageIndex() : -1;
}

} // namespace MainWindow
