/*
 * Describes Landlord to tests shared between games: how to make a seated engine, which messages
 * and scenes it takes and at what size, one sample message and a script for a turn.
 */
#include "Classes/Games/Landlord/GameClientEngine.h"
#include "tests/games/Landlord/RecordingView.h"
#include "tests/games/common/GameSpec.h"

namespace test {

using namespace LANDLORD;

GameSpec landlordSpec() {
    GameSpec spec;
    spec.name = "Landlord";
    spec.kind = kKindID;
    spec.chairs = kChairCount;
    // The kernel is attached before the users enter and must outlive the returned engine, which
    // keeps a pointer to it.
    spec.makeEngine = [](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        auto engine = std::make_unique<CGameClientEngine>(std::make_unique<RecordingView>());
        engine->CreateGameFrameEngine(&kernel);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair), false);
        return engine;
    };
    // The three banker messages share one record. The trailing true marks the play as varying in
    // length, so its size is an upper limit and not an exact one.
    spec.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},     {SUB_S_CALL_SCORE, CMD_S_CallScore::kSize},
        {SUB_S_BANKER_INFO, CMD_S_BankerInfo::kSize},   {SUB_S_BANKER_INFO_B, CMD_S_BankerInfo::kSize},
        {SUB_S_BANKER_INFO_C, CMD_S_BankerInfo::kSize}, {SUB_S_OUT_CARD, CMD_S_OutCard::kMaxSize, true},
        {SUB_S_PASS_CARD, CMD_S_PassCard::kSize},       {SUB_S_GAME_CONCLUDE, CMD_S_GameConclude::kSize},
    };
    spec.scenes = {
        {GS_T_FREE, CMD_S_StatusFree::kSize},
        {GS_T_CALL, CMD_S_StatusCall::kSize},
        {GS_T_PLAY, CMD_S_StatusPlay::kSize},
    };
    spec.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    // Encodes the message named in `sample`, so its length must match the size given there.
    spec.sampleBytes = [] {
        const auto bytes = encodeRecord(CMD_S_GameStart{.wCurrentUser = 1});
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    // A turn: bid when asked, then play the first hint when it is the player's turn, or pass when nothing beats.
    spec.turnScript = {
        "wait \"叫地主\" 30", "tap \"3分\"", "wait \"出牌\" 60", "tap \"提示\"", "tap \"出牌\"",
    };
    return spec;
}

} // namespace test
