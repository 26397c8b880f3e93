// Names of this module file and of the process, and the processor the system runs on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TarnUtils {

// The file name, without folder and extension, of the module file that holds this code
// (the DLL when linked into one); the process's executable when that cannot be found.
void GetModuleBaseName(std::wstring& name);

// The name of a shared block of this module file in this process: base name + "[pid]" + suffix.
std::wstring GetSharedBlockName(std::wstring_view suffix);

// The process's executable path (empty on failure).
std::wstring GetExecutablePath();

// PROCESSOR_ARCHITECTURE_* of the native system, or 0xFFFF when it cannot be asked.
std::uint16_t GetNativeProcessorArchitecture();

} // namespace TarnUtils
