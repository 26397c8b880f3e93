// One network device as the device dialogs know it, and the stored device: the one current device, whose
// nine texts lie as REG_SZ values directly in the user's key "SOFTWARE\Orvan\OrvanTwain\".
//
// Values are written with a byte count of 2 a character, without the terminating NUL (the system adds one),
// and read with or without one; a value of more than kStoredValueCapacity characters reads as empty. A missing key or
// value reads as empty. Texts from the discovery service are taken up to their first NUL, as the service's C strings
// were. Plain functions over values; the registry is reached through the wrapper so that any thread may call them.
#pragma once

#include "foundation/winapi/RegistryApi.h"

#include <windows.h>

#include <string>
#include <vector>

namespace Quelto {
class IDeviceDiscovery;
}

struct DeviceRecord
{
    std::wstring modelName;
    std::wstring hostName;
    std::wstring ipAddress; // identifies the device: compared case-sensitively with the stored address
    std::wstring serialNo;
    std::wstring services;
    std::wstring networkType;
    std::wstring mac;
    std::wstring manufacturer;
    std::wstring guid;
    // The device answered: the stored device's reachability check; always true for a search result.
    bool available = false;

    bool operator==(const DeviceRecord&) const = default;
};

inline constexpr wchar_t kStoredDeviceKey[] = L"SOFTWARE\\Orvan\\OrvanTwain\\";
inline constexpr std::size_t kStoredValueCapacity = 1024;

// "model (serial)": the row text, the tooltip and the confirmation's name of the device.
std::wstring DeviceDisplayName(const DeviceRecord& record);

// A stored value's text from the bytes read: up to the first NUL, or all of them (at most
// kStoredValueCapacity characters) when they hold none.
std::wstring StoredValueText(const wchar_t* buffer, std::size_t bytesRead);

// One value of the stored device; empty when the key or the value is missing.
std::wstring ReadStoredValue(TarnWinApi::IRegistryApi& registry, const wchar_t* name);

// The nine values; available stays false.
DeviceRecord ReadStoredDevice(TarnWinApi::IRegistryApi& registry);

// Creates the key when missing and writes the nine values in order. False when the key could not be opened or
// any value could not be written.
bool WriteStoredDevice(TarnWinApi::IRegistryApi& registry, const DeviceRecord& record);

// Device i of the discovery service's last search, available.
DeviceRecord ReadFoundDevice(Quelto::IDeviceDiscovery& discovery, int device);
