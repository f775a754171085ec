#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace standin {

/// The robots that the rooms seat. Robot n (from 1) has the user ID 900000 + n and the game ID 800000 + n in every
/// room, and is named by its number. They have no account: what is given to one is gone, as it would be to a player
/// who never comes back.
struct Robots {
    static constexpr std::uint32_t kFirstUserId = 900001;
    static constexpr std::uint32_t kGameIdBelowUserId = 100000;
    /// More robots than any room seats.
    static constexpr std::uint32_t kMostRobots = 10000;

    static std::uint32_t gameId(std::uint32_t userId) { return userId - kGameIdBelowUserId; }
    static std::string nickName(std::uint32_t userId) { return fmt::format("机器人{}", userId - kFirstUserId + 1); }
    /// The nickname of the robot with this game ID; nothing when no robot has it.
    static std::optional<std::string> byGameId(std::uint32_t gameId) {
        const std::uint32_t first = kFirstUserId - kGameIdBelowUserId;
        if (gameId < first || gameId >= first + kMostRobots) return std::nullopt;
        return nickName(gameId + kGameIdBelowUserId);
    }
};

} // namespace standin
