#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace drive {

/// The account that the driver's `logon` types.
struct DemoAccount {
    std::string account;
    std::string password;
};

/// Servers that the driver runs in its own thread when it is given no deployment: they listen on loopback TCP and
/// move only when polled, so that they keep to the driver's stepped clock.
class LocalServers {
public:
    virtual ~LocalServers() = default;
    /// Does the network work that is ready and runs the timers due by `now`, seconds on the driver's clock.
    virtual void poll(double now) = 0;
    /// The deployment settings that reach them (`logon_host`, `logon_port` and so on), a JSON object.
    virtual engine::Value clientSettings() const = 0;
    /// Bytes the servers have written to the client so far.
    virtual std::uint64_t bytesWritten() const = 0;
    /// The demo account that the servers keep.
    virtual DemoAccount demoAccount() const = 0;
    /// Closes every game room's open connection from the servers' end, as a network that fails does; how many.
    virtual std::size_t dropRoomConnections() = 0;
    /// Sends a game frame's system message to every player at a game room's table; to how many.
    virtual std::size_t sendSystemMessage(std::uint16_t type, std::string_view text) = 0;
};

/// Starts the servers, keeping their files under `home`; null, with `error` said, when they cannot start.
std::unique_ptr<LocalServers> startLocalServers(const std::filesystem::path& home, std::uint64_t seed,
                                                std::string& error);

} // namespace drive
