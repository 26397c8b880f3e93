// Readers of single registry values from an open key. A value that is missing or of another type
// leaves the out value as it was, so a caller's default stands.
#pragma once

#include <windows.h>

#include <string>

namespace TarnUtils {

void ReadRegistryDword(HKEY key, const wchar_t* name, DWORD& value);
// REG_SZ only: REG_EXPAND_SZ and every other type are left alone.
void ReadRegistryString(HKEY key, const wchar_t* name, std::wstring& text);

} // namespace TarnUtils
