#pragma once

#include "standin/core/Ledger.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// One room as the log-on server lists it. Its port is that of the room server that serves it, once one listens.
struct RoomEntry {
    std::uint16_t serverId = 0;
    std::uint16_t kindId = 0;
    std::uint16_t sortId = 0;
    std::uint16_t serverType = 1;
    std::uint16_t serverKind = 0;
    std::uint16_t port = 0;
    std::uint32_t serverRule = 0;
    std::uint32_t fullCount = 0;
    std::uint32_t onLine = 0;
    Score cellScore = 0;
    Score enterScore = 0;
    std::string name;
    /// The password that a room of server kind 0x0002 asks for.
    std::string password;
};

struct TaskEntry {
    std::uint16_t id = 0;
    std::string text;
    Score reward = 0;
};

struct GoodsEntry {
    std::uint32_t id = 0;
    Score price = 0;
    Score gold = 0;
    Score gift = 0;
    std::string text;
};

struct PropertyEntry {
    std::uint16_t index = 0;
    Score gold = 0;
};

/// The stand-in's fixed world: the demo account, the rooms and the figures of the lobby's services.
struct StandinData {
    std::string demoAccount;
    std::string demoPassword;
    std::string demoNickName;
    std::string demoBankPassword;
    std::uint16_t demoFaceId = 0;
    Score demoGold = 0;
    Score demoBankGold = 0;
    std::uint32_t demoCharm = 0;
    Score newAccountGold = 0;
    std::vector<Score> checkInRewards;
    Score welfareLimit = 0;
    Score welfareRelief = 0;
    std::uint32_t welfareClaimsPerDay = 0;
    std::vector<Score> lotteryPrizes;
    std::uint32_t lotteryDrawsPerDay = 0;
    std::vector<TaskEntry> tasks;
    std::vector<GoodsEntry> scoreGoods;
    std::vector<PropertyEntry> properties;
    Score shareAward = 0;
    std::string downloadAddress;
    std::vector<RoomEntry> rooms;

    /// The data file; nothing when it is missing or damaged (the message says which).
    static std::optional<StandinData> load(const std::filesystem::path& file, std::string& error);
    /// The file shipped in the source tree.
    static std::filesystem::path defaultFile();
};

/// Makes the demo account when the ledger has none of that name. Returns whether it made one.
bool ensureDemoAccount(Ledger& ledger, const StandinData& data);

} // namespace standin
