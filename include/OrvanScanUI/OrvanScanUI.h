// OrvanScanUI: the user-interface library of the scanning application, as a host sees it.
//
// A host loads the DLL, calls CreateUIInstance with its host object and drives the instance through
// IScanAppUISide on the thread that created it (that thread becomes the UI thread and owns every
// window). It destroys the instance with DestroyUIInstance, on the same thread, before it lets its
// host object or services go. One instance at a time.
//
// This header brings in every part of the contract: the host object and its services, the
// instance's faces, the setting ids, bus codes, result codes and the two binary records.
#pragma once

#include "OrvanScanUI/Platform.h"

#include "OrvanScanUI/Bus.h"
#include "OrvanScanUI/Discovery.h"
#include "OrvanScanUI/Export.h"
#include "OrvanScanUI/Host.h"
#include "OrvanScanUI/Images.h"
#include "OrvanScanUI/Instance.h"
#include "OrvanScanUI/PixelRect.h"
#include "OrvanScanUI/Results.h"
#include "OrvanScanUI/ScanShortcut.h"
#include "OrvanScanUI/SelectionGeometry.h"
#include "OrvanScanUI/SettingId.h"
#include "OrvanScanUI/Settings.h"
#include "OrvanScanUI/Shortcuts.h"

extern "C" {

// Creates the instance around host and returns its IScanAppUISide face; null when host is null or
// the instance cannot be made. The instance asks host for its services at once. The host must keep
// host and its services alive until DestroyUIInstance returns.
ORVANSCANUI_API Quelto::IScanAppUISide* ORVANSCANUI_CALL CreateUIInstance(Quelto::IScanAppHostSide* host);

// Destroys an instance that CreateUIInstance returned, closing its progress dialog and busy box;
// null is ignored. The settings store must not broadcast afterwards.
ORVANSCANUI_API void ORVANSCANUI_CALL DestroyUIInstance(Quelto::IScanAppUISide* instance);

} // extern "C"

namespace Quelto {

// For hosts that load the DLL at run time: the exports' names and types for GetProcAddress.
inline constexpr char kCreateUIInstanceName[] = "CreateUIInstance";
inline constexpr char kDestroyUIInstanceName[] = "DestroyUIInstance";
using CreateUIInstanceFunction = IScanAppUISide*(ORVANSCANUI_CALL*)(IScanAppHostSide* host);
using DestroyUIInstanceFunction = void(ORVANSCANUI_CALL*)(IScanAppUISide* instance);

} // namespace Quelto
