// The resources of the module that holds this code (the DLL, or a test program linked with the layer),
// read in one chosen language with US English as the fall-back. The language is process-wide: the
// user-interface language, set once when the instance starts; any thread may read it.
#pragma once

#include "framework/Gdi.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace Framework {

inline constexpr LANGID kFallbackLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The module whose resources and window classes the layer uses.
HINSTANCE ModuleInstance() noexcept;

void SetResourceLanguage(LANGID language) noexcept;
LANGID ResourceLanguage() noexcept;

// The bytes of a resource in the chosen language, else in US English, else language-neutral;
// empty when it exists in none of them. The bytes live as long as the module.
std::span<const std::byte> FindModuleResource(LPCWSTR type, LPCWSTR name) noexcept;

// A string of the string tables, looked up like any resource; a string that is empty in the chosen
// language falls back too. Nothing when the id has no string at all.
std::optional<std::wstring> TryLoadText(UINT id);

// The same, with an empty text for an id that has no string.
std::wstring LoadText(UINT id);

// A bitmap resource looked up like any resource, as a DIB section with the resource's own pixels (alpha
// included); empty when it is missing, compressed or cut short.
CGdiBitmap LoadBitmapResource(UINT id);

} // namespace Framework
