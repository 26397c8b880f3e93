/*
 * Plays the part of a network search by filtering a fixed list of devices. Search collects its
 * matches and then replaces m_found with them; GetCount and the getters read that result, with a
 * device's index in it as the key. Field does the work for the getters, including the lock and the
 * range check.
 */
#include "samplehost/services/DeviceDiscovery.h"

#include <algorithm>
#include <cwctype>

namespace SampleHost {

namespace {

bool SameText(const std::wstring& a, const std::wstring& b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

} // namespace

CDeviceDiscovery::CDeviceDiscovery() = default;

const std::vector<SimulatedDevice>& CDeviceDiscovery::Network()
{
    // Built on the first call and constant from then on, so Search reads it without the lock.
    static const std::vector<SimulatedDevice> network = {
        {L"Orvan MFP 4300", L"orvan-mfp-4300", L"127.0.0.2", L"Scan, Print", L"Wired", L"OVN4300A1701",
         L"00-1B-2C-3D-4E-01", L"{6A0C1E52-2B8D-4C41-9E0B-4300A1701000}", L"Orvan"},
        {L"Orvan ScanStation 210", L"scanstation-210", L"127.0.0.3", L"Scan", L"Wireless", L"OVN0210B0420",
         L"00-1B-2C-3D-4E-02", L"{6A0C1E52-2B8D-4C41-9E0B-0210B0420000}", L"Orvan"},
        {L"Orvan MFP 6550", L"orvan-mfp-6550", L"127.0.0.4", L"Scan, Print, Fax", L"Wired", L"OVN6550C0931",
         L"00-1B-2C-3D-4E-03", L"{6A0C1E52-2B8D-4C41-9E0B-6550C0931000}", L"Orvan"},
    };
    return network;
}

void CDeviceDiscovery::Initialize()
{
    std::lock_guard lock(m_lock);
    m_found.clear();
}

void CDeviceDiscovery::Search(const std::wstring& address, Quelto::DiscoveryMode mode, const std::wstring&)
{
    std::vector<SimulatedDevice> found;
    for (const SimulatedDevice& device : Network()) {
        // AllDevices ignores the address. Otherwise the whole address or host name has to match,
        // in either case: "SCANSTATION-210" finds one device, "scanstation" none.
        if (mode == Quelto::DiscoveryMode::AllDevices || SameText(device.address, address) ||
            SameText(device.hostName, address))
            found.push_back(device);
    }
    // The lock covers only the exchange; until then the getters answer from the earlier result.
    std::lock_guard lock(m_lock);
    m_found = std::move(found);
}

int CDeviceDiscovery::GetCount()
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_found.size());
}

// The member pointer picks the text to return, so one body serves the nine getters. An index
// outside the last result gives an empty string, and the text is copied while the lock is held.
std::wstring CDeviceDiscovery::Field(int device, std::wstring SimulatedDevice::*field)
{
    std::lock_guard lock(m_lock);
    if (device < 0 || device >= static_cast<int>(m_found.size()))
        return {};
    return m_found[device].*field;
}

std::wstring CDeviceDiscovery::GetModelName(int device)
{
    return Field(device, &SimulatedDevice::model);
}
std::wstring CDeviceDiscovery::GetHostName(int device)
{
    return Field(device, &SimulatedDevice::hostName);
}
std::wstring CDeviceDiscovery::GetIpAddress(int device)
{
    return Field(device, &SimulatedDevice::address);
}
std::wstring CDeviceDiscovery::GetServices(int device)
{
    return Field(device, &SimulatedDevice::services);
}
std::wstring CDeviceDiscovery::GetNetworkType(int device)
{
    return Field(device, &SimulatedDevice::networkType);
}
std::wstring CDeviceDiscovery::GetSerialNumber(int device)
{
    return Field(device, &SimulatedDevice::serialNumber);
}
std::wstring CDeviceDiscovery::GetMacAddress(int device)
{
    return Field(device, &SimulatedDevice::macAddress);
}
std::wstring CDeviceDiscovery::GetGuid(int device)
{
    return Field(device, &SimulatedDevice::guid);
}
std::wstring CDeviceDiscovery::GetManufacturer(int device)
{
    return Field(device, &SimulatedDevice::manufacturer);
}

} // namespace SampleHost
