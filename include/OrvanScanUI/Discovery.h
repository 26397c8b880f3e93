// IDeviceDiscovery, the host's search for network scanners.
//
// The host implements it and owns it. The device configuration dialog calls Initialize on the UI
// thread when it is built, and Search, GetCount and the getters on its one search worker thread, one
// search at a time: the service is never called from two threads at once. The getters answer for
// the devices of the last search, indexed from 0.
#pragma once

#include <string>

namespace Quelto {

enum class DiscoveryMode : int
{
    // Look for the device at the given address or host name.
    ByAddress = 1,
    // Look for every device; the address is empty.
    AllDevices = 2,
};

class IDeviceDiscovery
{
public:
    virtual void Initialize() = 0;

    // Blocks until the search is over. storedAddress is the address of the device configured now
    // (empty when there is none).
    virtual void Search(const std::wstring& address, DiscoveryMode mode, const std::wstring& storedAddress) = 0;

    // The number of devices the last search found.
    virtual int GetCount() = 0;

    // One text field of a found device each.
    virtual std::wstring GetModelName(int device) = 0;
    virtual std::wstring GetHostName(int device) = 0;
    virtual std::wstring GetIpAddress(int device) = 0;
    virtual std::wstring GetServices(int device) = 0;
    virtual std::wstring GetNetworkType(int device) = 0;
    virtual std::wstring GetSerialNumber(int device) = 0;
    virtual std::wstring GetMacAddress(int device) = 0;
    virtual std::wstring GetGuid(int device) = 0;
    virtual std::wstring GetManufacturer(int device) = 0;

protected:
    ~IDeviceDiscovery() = default;
};

} // namespace Quelto
