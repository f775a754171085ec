#pragma once

#include <cstdint>
#include <string>

namespace logon {

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

inline constexpr std::uint16_t kDefaultLogonPort = 3100;
inline constexpr const char* kDefaultLogonHost = "127.0.0.1";

/// Where the log-on server is: the resource "um.bin" ("ip", "loginPort") when it exists, else the deployment's
/// `logon_host` and `logon_port`, else 127.0.0.1 and 3100.
ServerAddress loadLogonAddress();

} // namespace logon
