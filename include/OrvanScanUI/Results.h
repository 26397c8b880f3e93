// Result codes that cross the host boundary.
//
// Host operations answer with HRESULT-like codes: 0 is success, a negative value is a failure, and
// the failures listed in HostError are the ones the user interface explains with a message of its
// own (every other failure gets the caller's default message). The director's scan and save roads
// answer with RoadResult values or pass a host code on unchanged. Progress reports answer with
// ProgressAnswer values.
#pragma once

#include "OrvanScanUI/Platform.h"

#include <cstdint>

namespace Quelto {

// Builds an HRESULT from its documented bit pattern.
constexpr HRESULT MakeHResult(std::uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}

// Answers of the director's roads (PerformScan, SaveAndSendToDestination, ScanAndSave) and of the
// device selection. Any other value is the host's code, passed on.
namespace RoadResult {
inline constexpr HRESULT Success = 0;
// The user stopped (cancelled a question or a dialog), or the error has already been shown.
inline constexpr HRESULT Stopped = 1;
} // namespace RoadResult

// Answers of IScanAppProgress::SetProgress and SetProgressEx. A host's own progress handler may
// answer anything; the instance passes its answer on unchanged.
namespace ProgressAnswer {
inline constexpr int GoOn = 11;
inline constexpr int Cancelled = 2;
} // namespace ProgressAnswer

// Success answers of IScanAppHostSide::SaveCopy.
namespace SaveResult {
inline constexpr HRESULT Saved = 0;
// The file was written, but some of the chosen options could not be applied for lack of memory.
inline constexpr HRESULT SavedWithoutAllOptions = 10;
} // namespace SaveResult

// Failure codes that a host returns and that the user interface treats or explains itself.
namespace HostError {
// The system's own codes.
inline constexpr HRESULT OutOfMemory = MakeHResult(0x8007000E);
inline constexpr HRESULT DiskFull = MakeHResult(0x80070070);
// The call failed inside the host; the scan road takes it as stopped, without a message.
inline constexpr HRESULT HostFault = MakeHResult(0x80010105);

// The device and its document feeder.
inline constexpr HRESULT FeederJammed = MakeHResult(0x80210002);
inline constexpr HRESULT FeederEmpty = MakeHResult(0x80210003);
inline constexpr HRESULT FeederMisfeed = MakeHResult(0x80210004);
inline constexpr HRESULT DeviceOffline = MakeHResult(0x80210005);
inline constexpr HRESULT DeviceBusy = MakeHResult(0x80210006);
inline constexpr HRESULT DeviceCommunicationFailed = MakeHResult(0x8021000A);
inline constexpr HRESULT DeviceRejectedSettings = MakeHResult(0x8021000B);
inline constexpr HRESULT DeviceLocked = MakeHResult(0x8021000D);
inline constexpr HRESULT FeederCoverOpen = MakeHResult(0x80210010);
inline constexpr HRESULT MultipleFeed = MakeHResult(0x80210014);

// The scanning application.
inline constexpr HRESULT ApplicationInUse = MakeHResult(0x83E8D6F6);
inline constexpr HRESULT ResolutionTooHighForFeeder = MakeHResult(0x83E8D6F7);
inline constexpr HRESULT ShortcutMissing = MakeHResult(0x83E8D6F8);
inline constexpr HRESULT OcrNotInstalled = MakeHResult(0x83E8D6F9);
inline constexpr HRESULT NoDefaultApplication = MakeHResult(0x83E8D6FA);
inline constexpr HRESULT NoEmailApplication = MakeHResult(0x83E8D6FB);
inline constexpr HRESULT EmailFailed = MakeHResult(0x83E8D6FC);
// IScanShortcuts::AddShortcut refused: the most shortcuts there may be already exist.
inline constexpr HRESULT ShortcutLimitReached = MakeHResult(0x83E8D6FE);
inline constexpr HRESULT DocumentTooLarge = MakeHResult(0x83E8D6FF);
} // namespace HostError

} // namespace Quelto
