#include "hostbridge/devices/DeviceRecord.h"

#include <OrvanScanUI/Discovery.h>

#include <algorithm>
#include <array>

namespace {

struct StoredValue
{
    const wchar_t* name;
    std::wstring DeviceRecord::*field;
};

// The registry's order, which is also the order of writing.
constexpr std::array<StoredValue, 9> kStoredValues = {{
    {L"ModelName", &DeviceRecord::modelName},
    {L"HostName", &DeviceRecord::hostName},
    {L"IP Address", &DeviceRecord::ipAddress},
    {L"SerialNo", &DeviceRecord::serialNo},
    {L"Services", &DeviceRecord::services},
    {L"NetworkType", &DeviceRecord::networkType},
    {L"MAC", &DeviceRecord::mac},
    {L"Manufacturer", &DeviceRecord::manufacturer},
    {L"GUID", &DeviceRecord::guid},
}};

// A key opened for one call, closed when it goes.
class CKey
{
public:
    explicit CKey(TarnWinApi::IRegistryApi& registry) noexcept : m_registry(registry) {}
    CKey(const CKey&) = delete;
    CKey& operator=(const CKey&) = delete;
    ~CKey()
    {
        if (m_key != nullptr)
            m_registry.RegCloseKey(m_key);
    }
    HKEY* Out() noexcept { return &m_key; }
    HKEY Get() const noexcept { return m_key; }

private:
    TarnWinApi::IRegistryApi& m_registry;
    HKEY m_key = nullptr;
};

std::wstring UpToNul(std::wstring text)
{
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos)
        text.resize(nul);
    return text;
}

} // namespace

std::wstring DeviceDisplayName(const DeviceRecord& record)
{
    return record.modelName + L" (" + record.serialNo + L")";
}

std::wstring StoredValueText(const wchar_t* buffer, std::size_t bytesRead)
{
    const std::size_t units = std::min(bytesRead / sizeof(wchar_t), kStoredValueCapacity);
    std::size_t length = 0;
    while (length < units && buffer[length] != L'\0')
        ++length;
    return std::wstring(buffer, length);
}

std::wstring ReadStoredValue(TarnWinApi::IRegistryApi& registry, const wchar_t* name)
{
    CKey key(registry);
    if (registry.RegOpenKeyExW(HKEY_CURRENT_USER, kStoredDeviceKey, KEY_READ, key.Out()) != ERROR_SUCCESS)
        return {};
    // One unit more than the capacity: the system stores a string value's terminating NUL even when the
    // byte count written leaves it out, and a value of the full capacity must still read whole.
    std::array<wchar_t, kStoredValueCapacity + 1> buffer{};
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (registry.RegQueryValueExW(key.Get(), name, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return StoredValueText(buffer.data(), bytes);
}

DeviceRecord ReadStoredDevice(TarnWinApi::IRegistryApi& registry)
{
    DeviceRecord record;
    for (const StoredValue& value : kStoredValues)
        record.*value.field = ReadStoredValue(registry, value.name);
    return record;
}

bool WriteStoredDevice(TarnWinApi::IRegistryApi& registry, const DeviceRecord& record)
{
    CKey key(registry);
    if (registry.RegCreateKeyExW(HKEY_CURRENT_USER, kStoredDeviceKey, 0, KEY_SET_VALUE, key.Out(), nullptr) !=
        ERROR_SUCCESS)
        return false;
    bool written = true;
    for (const StoredValue& value : kStoredValues) {
        const std::wstring& text = record.*value.field;
        const DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        written = registry.RegSetValueExW(key.Get(), value.name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                          bytes) == ERROR_SUCCESS &&
                  written;
    }
    return written;
}

DeviceRecord ReadFoundDevice(Quelto::IDeviceDiscovery& discovery, int device)
{
    DeviceRecord record;
    // The service's order of asking: model, host, address, network type, serial, services, MAC, GUID, maker.
    record.modelName = UpToNul(discovery.GetModelName(device));
    record.hostName = UpToNul(discovery.GetHostName(device));
    record.ipAddress = UpToNul(discovery.GetIpAddress(device));
    record.networkType = UpToNul(discovery.GetNetworkType(device));
    record.serialNo = UpToNul(discovery.GetSerialNumber(device));
    record.services = UpToNul(discovery.GetServices(device));
    record.mac = UpToNul(discovery.GetMacAddress(device));
    record.guid = UpToNul(discovery.GetGuid(device));
    record.manufacturer = UpToNul(discovery.GetManufacturer(device));
    record.available = true;
    return record;
}
