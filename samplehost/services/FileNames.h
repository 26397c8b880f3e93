// The name that a scan's file gets from the file-name settings: the base name, the date and the
// time, each when its setting asks for it, joined by underscores, with the file type's extension.
#pragma once

#include "samplehost/services/SettingCatalog.h"

#include <windows.h>

#include <string>

namespace SampleHost {

// "Scan" stands in when every part is off or empty.
std::wstring ComposedFileName(const std::wstring& baseName, const IntegerReader& read, const SYSTEMTIME& now);

} // namespace SampleHost
