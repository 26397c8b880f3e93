#include "hostbridge/devices/Reachability.h"

// The order matters: winsock2.h before windows.h, iphlpapi.h before icmpapi.h.
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>
// clang-format on

#include <array>
#include <vector>

namespace {

class CIcmpHandle
{
public:
    CIcmpHandle() noexcept : m_handle(IcmpCreateFile()) {}
    CIcmpHandle(const CIcmpHandle&) = delete;
    CIcmpHandle& operator=(const CIcmpHandle&) = delete;
    ~CIcmpHandle()
    {
        if (Valid())
            IcmpCloseHandle(m_handle);
    }
    bool Valid() const noexcept { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE Get() const noexcept { return m_handle; }

private:
    HANDLE m_handle;
};

// "Data Buffer" and zeros.
constexpr std::array<char, 32> kPayload = {'D', 'a', 't', 'a', ' ', 'B', 'u', 'f', 'f', 'e', 'r'};
// Room for one reply record, its echoed payload and an ICMP error's eight bytes.
constexpr std::size_t kReplyBytes = sizeof(ICMP_ECHO_REPLY) + 40;

} // namespace

bool PingDevice(const std::string& address)
{
    if (address.empty())
        return false;
    IN_ADDR target{};
    if (inet_pton(AF_INET, address.c_str(), &target) != 1)
        return false;
    const CIcmpHandle icmp;
    if (!icmp.Valid())
        return false;
    std::vector<unsigned char> reply(kReplyBytes);
    const DWORD replies = IcmpSendEcho(icmp.Get(), target.S_un.S_addr, const_cast<char*>(kPayload.data()),
                                       static_cast<WORD>(kPayload.size()), nullptr, reply.data(),
                                       static_cast<DWORD>(reply.size()), kPingTimeoutMs);
    if (replies == 0)
        return false;
    const auto* first = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply.data());
    return first->Status == IP_SUCCESS;
}
