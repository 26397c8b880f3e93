// What the device configuration dialog lists after a search, and how a row's text is cut to its width.
// Plain functions over values: the search worker builds a SearchOutcome from the host's answers, and the
// dialog's thread turns it into rows. Row i always shows record i.
#pragma once

#include "hostbridge/devices/DeviceRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One search as the worker made it, handed to the dialog's thread whole.
struct SearchOutcome
{
    bool addressSearch = false; // a search by the typed text (else for all devices)
    std::wstring typed;         // the address edit's text, as typed
    std::wstring currentAddress;
    std::wstring currentHostName;
    // The stored device with its reachability answer; only read when currentAddress is not empty.
    std::optional<DeviceRecord> stored;
    std::vector<DeviceRecord> found;
};

// Whether the stored device heads the list: a device is stored, and the search was for all devices, or the
// typed text names the stored address or host name, or the search found the stored device by any text.
bool ListsStoredDevice(const SearchOutcome& outcome);

// The records in row order: the stored device first when listed, then every found device whose address is
// not the stored one (the stored device is never listed twice).
std::vector<DeviceRecord> ListedDevices(const SearchOutcome& outcome);

// Cuts text to fit width as measured (pixels), keeping whole characters, and says whether it cut. The
// average character width comes from the text without its trailing spaces and asterisks; an empty average
// counts as one pixel, so no text divides by zero.
bool TruncateToWidth(std::wstring& text, int width, const std::function<int(const std::wstring&)>& measure);

// The row text: the display name, cut to width with "..." appended when cut.
std::wstring FittedRowText(const DeviceRecord& record, int width,
                           const std::function<int(const std::wstring&)>& measure);

// The text copied into a tooltip's fixed buffer of the given size (characters, the NUL included).
std::wstring BoundedTipText(const std::wstring& text, std::size_t bufferCharacters);

// Left-to-right embedding (U+202A ... U+202C), so that names keep their order in a mirrored window.
std::wstring EmbeddedLeftToRight(const std::wstring& text);
