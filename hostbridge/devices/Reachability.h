// Whether a device answers at its address: one ICMP echo request to a dotted IPv4 address, waiting at most
// kPingTimeoutMs. Host names are not resolved (false without a request). Blocks its caller; any thread.
#pragma once

#include <string>

inline constexpr unsigned kPingTimeoutMs = 1000;

// address is 8-bit text in the thread's ANSI code page. True only for a reply whose status is success.
bool PingDevice(const std::string& address);
