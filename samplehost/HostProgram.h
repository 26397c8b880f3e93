// The program's run: loads OrvanScanUI.dll as any host would (LoadLibrary and GetProcAddress),
// makes the host object, creates the user-interface instance around it and either opens the scan
// window or scans and saves once. The instance is destroyed before the host and its services.
#pragma once

#include "samplehost/HostOptions.h"

namespace SampleHost {

// Exit codes of the program.
namespace ExitCode {
inline constexpr int Success = 0;
inline constexpr int BadInput = 1;  // a bad option, an unreadable image or folder
inline constexpr int NoLibrary = 3; // the DLL is missing or lacks an export
inline constexpr int NoDevice = 4;  // no device could be opened
inline constexpr int NotSaved = 5;  // --scan-and-save saved no file
} // namespace ExitCode

int RunHost(const HostOptions& options);

} // namespace SampleHost
