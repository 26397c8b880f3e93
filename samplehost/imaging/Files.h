// Whole files in and out, with their handles owned for the call.
#pragma once

#include <optional>
#include <string>

namespace SampleHost {

// The file's bytes; nullopt when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Creates or truncates the file and writes the bytes, flushed to disk; false on any failure.
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);

// The name inside the folder, with one separator between them; the name alone for an empty folder.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

} // namespace SampleHost
