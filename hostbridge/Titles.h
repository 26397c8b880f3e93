// The application's window title: the base title, " (FP)" in FP mode, and " - " with a device's name when
// there is one. The library's windows use it as their window text, and a running copy is found by it.
#pragma once

#include <string>

namespace Quelto {

std::wstring ComposeTitle(const std::wstring& baseTitle, bool fpMode, const std::wstring& deviceName);

} // namespace Quelto
