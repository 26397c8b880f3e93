// CDeviceDiscovery, the sample host's network search: it answers with a few simulated devices on
// loopback addresses, so that the device configuration dialog finds something real to reach.
//
// Initialize runs on the UI thread, the search and the getters on the dialog's search worker; the
// lock keeps the two apart. The getters answer for the devices of the last search.
#pragma once

#include <OrvanScanUI/Discovery.h>

#include <mutex>
#include <string>
#include <vector>

namespace SampleHost {

struct SimulatedDevice
{
    std::wstring model;
    std::wstring hostName;
    std::wstring address;
    std::wstring services;
    std::wstring networkType;
    std::wstring serialNumber;
    std::wstring macAddress;
    std::wstring guid;
    std::wstring manufacturer;
};

class CDeviceDiscovery final : public Quelto::IDeviceDiscovery
{
public:
    CDeviceDiscovery();

    void Initialize() override;
    void Search(const std::wstring& address, Quelto::DiscoveryMode mode, const std::wstring& storedAddress) override;
    int GetCount() override;
    std::wstring GetModelName(int device) override;
    std::wstring GetHostName(int device) override;
    std::wstring GetIpAddress(int device) override;
    std::wstring GetServices(int device) override;
    std::wstring GetNetworkType(int device) override;
    std::wstring GetSerialNumber(int device) override;
    std::wstring GetMacAddress(int device) override;
    std::wstring GetGuid(int device) override;
    std::wstring GetManufacturer(int device) override;

    // The devices on the simulated network.
    static const std::vector<SimulatedDevice>& Network();

private:
    std::wstring Field(int device, std::wstring SimulatedDevice::*field);

    std::mutex m_lock;
    std::vector<SimulatedDevice> m_found;
};

} // namespace SampleHost
