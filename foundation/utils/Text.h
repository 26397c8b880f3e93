// Wide text helpers shared by the whole library.
// Format is the one printf-style formatter for our texts: "%s" and "%c" take wide arguments, as the
// format texts of this program mean them, and "%I64d" is a 64-bit integer. The standard library's own
// wide printf reads "%s" as a narrow string here, so nothing else formats wide text.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace TarnUtils {

std::wstring Format(const wchar_t* format, ...);
std::wstring FormatV(const wchar_t* format, va_list arguments);

// The text without the white space (as iswspace sees it) at either end.
std::wstring Trimmed(std::wstring_view text);

// Every character lower-cased as by towlower.
void ToLowerInPlace(std::wstring& text);
std::wstring ToLower(std::wstring text);

// Conversions in the system's ANSI code page.
std::wstring WidenAnsi(std::string_view text);
std::string NarrowAnsi(std::wstring_view text);

} // namespace TarnUtils
