// The application's own settings in the current user's registry, as a window layer keeps them: the
// application object names its registry key once at start-up (SetRegistryKey), and the profile then lies
// under "Software\<registry key>\<application name>", one sub-key a section. The application name is the
// library module's file name without its extension. Nothing is written until a value is; until a key is
// named there is no profile, and reads give their defaults. Any thread; the key is named before any window.
#pragma once

#include <windows.h>

#include <string>

namespace Framework {

void SetRegistryKey(std::wstring key);
// "Software\<registry key>\<application name>" under HKEY_CURRENT_USER; empty while no key is named.
std::wstring ProfileKeyPath();

// The DWORD entry of a section, or the default when it (or the profile) is missing.
int GetProfileInt(const std::wstring& section, const std::wstring& entry, int defaultValue);
// Creates the section as needed; false when no key is named or the registry refuses.
bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value);

} // namespace Framework
