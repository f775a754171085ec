/*
 * Starts from the deployment's address and lets the resource file replace host and port
 * separately, so a file with one usable entry leaves the other at its deployment value.
 */
#include "libQuenmarix/Logon/LogonAddress.h"

#include "libQuenmarix/Storage/XGFile.h"

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"

#include <charconv>

namespace logon {

ServerAddress loadLogonAddress() {
    ServerAddress address{engine::deployment()["logon_host"].asString(kDefaultLogonHost),
                          static_cast<std::uint16_t>(engine::deployment()["logon_port"].asInt(kDefaultLogonPort))};
    if (!engine::files().exists("um.bin")) return address;
    const UDValue::Map map = XGFile::parseMapFile("um.bin");
    if (const std::string host = getMapValue(map, "ip").asString(); !host.empty()) address.host = host;
    const std::string port = getMapValue(map, "loginPort").asString();
    unsigned value = 0;
    // from_chars stops at the first non-digit without an error, so "3100x" gives 3100, while an
    // empty text, "0" or "70000" leaves the port unchanged.
    if (std::from_chars(port.data(), port.data() + port.size(), value).ec == std::errc{} && value > 0 &&
        value < 65536) {
        address.port = static_cast<std::uint16_t>(value);
    }
    return address;
}

} // namespace logon
