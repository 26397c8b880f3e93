// Where the maker's diagnostic tool for unreachable scanners is installed and what it is told. Plain
// functions over values: the folder of the running program names the product, the program files root
// comes from the environment and counts only when it is an absolute path, and the device id and its
// suffix reach the tool as one argument, quoted so that no text of the device's can add arguments.
#pragma once

#include <optional>
#include <string>

namespace Quelto {

inline constexpr wchar_t kDiagnosticToolFile[] = L"DoktavDownloader.exe";

// root\Orvan\<product>\<last>\DoktavDownloader.exe, where <last> is the last folder of the program's
// folder and <product> the one before it; nothing when root is not absolute or the folder is too short.
std::optional<std::wstring> DiagnosticToolPath(const std::wstring& programFolder, const std::wstring& programFilesRoot);

// /deviceid "<id>:<suffix>", with id cut to its longest length, quoted by the rules that programs use to
// split their command line.
std::wstring DiagnosticToolArguments(const std::wstring& deviceIdText, const std::wstring& deviceIdSuffix);

// One argument as a program's command-line splitter reads it back unchanged.
std::wstring QuoteArgument(const std::wstring& argument);

} // namespace Quelto
