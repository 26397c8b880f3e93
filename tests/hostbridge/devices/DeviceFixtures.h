// What the device dialogs' tests share: a Windows-folder stand-in holding the product's three files, the
// files under a folder, the stored device's raw values, and a discovery service whose answers a test writes.
#pragma once

#include "hostbridge/devices/DeviceInstall.h"
#include "hostbridge/devices/DeviceRecord.h"

#include "ScratchFolder.h"

#include <OrvanScanUI/Discovery.h>

#include <windows.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace OrvanTests {

// <scratch>\Windows\twain_32\Product\ with the three files, and a host executable folder <scratch>\Product\bin.
class CInstallStandIn
{
public:
    CInstallStandIn()
    {
        std::filesystem::create_directories(Source());
        for (const wchar_t* file : {kDataSourceFile, kLibraryFile, kSettingsFile})
            WriteBytes(Source() + L"\\" + file, "new " + std::filesystem::path(file).string());
    }
    std::wstring Windows() const { return m_root / L"Windows"; }
    std::wstring Twain() const { return Windows() + L"\\twain_32"; }
    std::wstring Source() const { return Twain() + L"\\Product"; }
    InstallSite Site(const wchar_t* executableFolder = L"Bin") const
    {
        return InstallSite{Windows(), (m_root / L"Product") + L"\\" + executableFolder};
    }
    // Every file and folder under the root, relative to it.
    std::set<std::wstring> Contents() const
    {
        std::set<std::wstring> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.Path()))
            names.insert(std::filesystem::relative(entry.path(), m_root.Path()).wstring());
        return names;
    }
    const CScratchFolder& Root() const { return m_root; }

private:
    CScratchFolder m_root;
};

// The stored device's value as it lies in the registry: its type and byte count.
struct RawValue
{
    DWORD type = REG_NONE;
    DWORD bytes = 0;
};

inline RawValue ReadRawStoredValue(const wchar_t* name)
{
    RawValue raw;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoredDeviceKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return raw;
    RegQueryValueExW(key, name, nullptr, &raw.type, nullptr, &raw.bytes);
    RegCloseKey(key);
    return raw;
}

inline DWORD StoredValueCount()
{
    HKEY key = nullptr;
    DWORD values = 0;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoredDeviceKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return values;
}

// Answers every search with the devices a test gives; any thread.
class CScriptedDiscovery final : public Quelto::IDeviceDiscovery
{
public:
    explicit CScriptedDiscovery(std::vector<DeviceRecord> devices) : m_devices(std::move(devices)) {}

    int searches = 0;

    void Initialize() override {}
    void Search(const std::wstring&, Quelto::DiscoveryMode, const std::wstring&) override
    {
        const std::lock_guard lock(m_lock);
        ++searches;
    }
    int GetCount() override { return static_cast<int>(m_devices.size()); }
    std::wstring GetModelName(int i) override { return Field(i, &DeviceRecord::modelName); }
    std::wstring GetHostName(int i) override { return Field(i, &DeviceRecord::hostName); }
    std::wstring GetIpAddress(int i) override { return Field(i, &DeviceRecord::ipAddress); }
    std::wstring GetServices(int i) override { return Field(i, &DeviceRecord::services); }
    std::wstring GetNetworkType(int i) override { return Field(i, &DeviceRecord::networkType); }
    std::wstring GetSerialNumber(int i) override { return Field(i, &DeviceRecord::serialNo); }
    std::wstring GetMacAddress(int i) override { return Field(i, &DeviceRecord::mac); }
    std::wstring GetGuid(int i) override { return Field(i, &DeviceRecord::guid); }
    std::wstring GetManufacturer(int i) override { return Field(i, &DeviceRecord::manufacturer); }

private:
    std::wstring Field(int i, std::wstring DeviceRecord::*field)
    {
        if (i < 0 || i >= static_cast<int>(m_devices.size()))
            return {};
        return m_devices[static_cast<std::size_t>(i)].*field;
    }

    std::mutex m_lock;
    std::vector<DeviceRecord> m_devices;
};

// A found device with every field named after its model.
inline DeviceRecord FoundDevice(const std::wstring& model, const std::wstring& address,
                                const std::wstring& host = L"host")
{
    return DeviceRecord{model, host, address, L"SN-" + model, L"Scan", L"Wired", L"00-11", L"Orvan", L"{g}", true};
}

} // namespace OrvanTests
