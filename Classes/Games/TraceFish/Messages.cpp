/*
 * Turns the payloads whose layout depends on the game, or whose length varies, into records and
 * back. The encoders write exactly the length that the matching decoder demands, so a size changed
 * on one side breaks the other. A decoder checks the length before it reads a field and answers
 * nothing on a mismatch. The values themselves pass through unchecked, so chairs, kinds and counts
 * still need a range test by the caller.
 */
#include "Classes/Games/TraceFish/Messages.h"

#include "Classes/Games/FishFramework/Text.h"
#include "Classes/Games/FishFramework/WireOffsets.h"

namespace tracefish {

namespace {

using fish::readAt;
using fish::writeAt;

/// RAVIVURU's configuration carries this many unread bytes after the common fields.
constexpr std::size_t kWideConfigTail = 60;

// The eight scores are the last 64 bytes of either snapshot: 68 + 64 = 132 and 72 + 64 = 136, the
// lengths in gameStatusSize. Change both functions together.
std::size_t statusScoresAt(Game game) {
    return game == Game::Ravivuru ? 68 : 72;
}

} // namespace

std::size_t gameConfigSize(Game game) {
    return CMD_S_GameConfig::kSize + (game == Game::Ravivuru ? kWideConfigTail : 0);
}

std::optional<CMD_S_GameConfig> decodeGameConfig(Game game, std::span<const std::uint8_t> data) {
    if (data.size() != gameConfigSize(game)) return std::nullopt;
    // Only the common 1,212 bytes go to the record, whose fields do not cover the longer tail of
    // 1,272 bytes.
    return decodeRecord<CMD_S_GameConfig>(data.first(CMD_S_GameConfig::kSize));
}

std::vector<std::uint8_t> encodeGameConfig(Game game, const CMD_S_GameConfig& config) {
    std::vector<std::uint8_t> data = bytesOf(config);
    // Pads the tail with zeros where the game has one; for the other game the size is already
    // right.
    data.resize(gameConfigSize(game), 0);
    return data;
}

std::size_t gameStatusSize(Game game) {
    return game == Game::Ravivuru ? 132 : 136;
}

std::optional<GameStatusRecord> decodeGameStatus(Game game, std::span<const std::uint8_t> data) {
    if (data.size() != gameStatusSize(game)) return std::nullopt;
    GameStatusRecord status;
    for (std::size_t chair = 0; chair < kChairCount; ++chair)
        status.fishScore[chair] = readAt<std::int64_t>(data, statusScoresAt(game) + 8 * chair);
    return status;
}

std::vector<std::uint8_t> encodeGameStatus(Game game, const GameStatusRecord& status) {
    std::vector<std::uint8_t> data(gameStatusSize(game));
    for (std::size_t chair = 0; chair < kChairCount; ++chair)
        writeAt(std::span(data), statusScoresAt(game) + 8 * chair, status.fishScore[chair]);
    return data;
}

std::size_t catchSweepSize(Game game) {
    return game == Game::Ravivuru ? CMD_S_CatchSweepFishWide::kSize : CMD_S_CatchSweepFishNarrow::kSize;
}

std::optional<CMD_S_CatchSweepFishNarrow> decodeCatchSweep(Game game, std::span<const std::uint8_t> data) {
    if (game == Game::Zadaduzi) return decodeRecord<CMD_S_CatchSweepFishNarrow>(data);
    const auto wide = decodeRecord<CMD_S_CatchSweepFishWide>(data);
    if (!wide) return std::nullopt;
    // The padding is dropped here, so callers handle one type for both games.
    return CMD_S_CatchSweepFishNarrow{.chair = wide->chair, .fishID = wide->fishID};
}

std::vector<std::uint8_t> encodeCatchSweep(Game game, ChairId chair, std::int32_t fishID) {
    if (game == Game::Zadaduzi) return bytesOf(CMD_S_CatchSweepFishNarrow{.chair = chair, .fishID = fishID});
    return bytesOf(CMD_S_CatchSweepFishWide{.chair = chair, .fishID = fishID});
}

std::optional<std::vector<CMD_S_FishTrace>> decodeFishTraces(std::span<const std::uint8_t> data) {
    // An empty payload passes and gives an empty list; 112 bytes give two records, 100 bytes give
    // nothing.
    if (data.size() % CMD_S_FishTrace::kSize != 0) return std::nullopt;
    std::vector<CMD_S_FishTrace> records;
    records.reserve(data.size() / CMD_S_FishTrace::kSize);
    for (std::size_t at = 0; at < data.size(); at += CMD_S_FishTrace::kSize)
        if (const auto r = decodeRecord<CMD_S_FishTrace>(data.subspan(at, CMD_S_FishTrace::kSize)))
            records.push_back(*r);
    return records;
}

std::optional<std::pair<std::uint16_t, std::string>> decodeSystemText(std::span<const std::uint8_t> data) {
    constexpr std::size_t kHead = 4;
    if (data.size() < kHead) return std::nullopt;
    WireReader reader(data);
    std::uint16_t type = 0, unused = 0;
    reader(type, unused);
    std::string text = reader.trailingText(kSystemTextUnits);
    // The second cut is needed because 1,024 UTF-16 units can take more than 1,024 bytes as UTF-8.
    return std::pair{type, fish::cutUtf8(text, kSystemTextUnits)};
}

} // namespace tracefish
