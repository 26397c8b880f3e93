// A set of setting values: what a shortcut holds, what BeginEdit remembers, and what the shortcut
// file stores. Only stored values are in it, never derived ones.
#pragma once

#include <OrvanScanUI/SettingId.h>

#include <map>
#include <string>

namespace SampleHost {

struct SettingValues
{
    std::map<Quelto::SettingId, int> integers;
    std::map<Quelto::SettingId, float> floats;
    std::map<Quelto::SettingId, std::wstring> texts;

    friend bool operator==(const SettingValues&, const SettingValues&) = default;
};

} // namespace SampleHost
