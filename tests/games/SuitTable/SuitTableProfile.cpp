/*
 * Describes the suit table to test code shared between games. The profile carries two engine
 * factories, one over the recording view and one over the real screen, then the size of each
 * message and snapshot, and a scripted round of encoded records. The round, the sample and the tap
 * script belong to one story: chair 7 is the player, chair 50 another bettor, and the limits are
 * the same throughout.
 */
#include "Classes/Games/SuitTable/GameClientEngine.h"
#include "Classes/Games/SuitTable/GameClientView.h"
#include "tests/games/SuitTable/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace FIVESTARS;

GameProfile suitTableProfile() {
    GameProfile profile;
    profile.name = "SuitTable";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    // The engine takes over the view and is joined to the kernel before anybody sits down. Chair 7
    // gets its 2,000,000 first, then the others, with chairs 0 and 99 as the two ends of the
    // range.
    const auto make = [](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        kernel.seat(7, 100, 1, 2'000'000);
        for (const std::uint16_t chair : {0, 1, 2, 50, 99})
            kernel.seat(chair, 200 + chair);
        return engine;
    };
    // `make` is captured by copy, since the profile and its factories outlive this function.
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<SuitRecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    profile.messages = {
        {SUB_S_GAME_FREE, CMD_S_GameFree::kSize},
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},
        {SUB_S_GAME_END, CMD_S_GAMEEND::kSize},
        {SUB_S_PLACE_BET, CMD_S_UserPoint::kSize},
        {SUB_S_PLACE_BET_FAIL, CMD_S_JettonFail::kSize},
        {SUB_S_CONTINUE_BET, CMD_S_UserContinueDetain::kSize},
        {SUB_S_TAKE_BACK, CMD_S_UserContinueDetain::kSize},
    };
    // The play snapshot's status byte must name its phase and its 78 history bytes be cards, which random bytes
    // all but never are.
    profile.scenes = {
        {GS_FREE, CMD_S_StatusFree::kSize},
        {GS_PLACE_JETTON, CMD_S_StatusPlay::kSize, false, true},
        {GS_GAME_END, CMD_S_StatusPlay::kSize, false, true},
    };
    const UserLimits limits{.lUserLimitScore = 50'000'000,
                            .lAreaLimitScore = {20'000'000, 20'000'000, 20'000'000, 20'000'000, 5'000'000}};
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    // The limits are copied in for the same reason. The round below calls this too, so the sample
    // and the scripted start are the same bytes.
    profile.sampleBytes = [limits] {
        return recordBytes(CMD_S_GameStart{.cbTimeLeave = 10, .cbRound = 2, .nMultiple = 1, .limits = limits});
    };
    // The two histories agree: one card, the spade king 0x0D, and a count of one for the spade.
    CMD_S_StatusFree free{.cbTimeLeave = 5, .cbRound = 1, .cbAreaHistory = {1, 0, 0, 0, 0}, .limits = limits};
    free.cbHistory[0] = 0x0D;
    CMD_S_UserPoint own{.wChairID = 7, .lBetScore = {1'000, 0, 0, 0, 0}};
    own.lUserBetScore[7] = {1'000, 0, 0, 0, 0};
    CMD_S_UserPoint other{.wChairID = 50, .lBetScore = {0, 0, 0, 0, 10'000}};
    // The record holds the stakes of all chairs, so the player's row is repeated here; left at
    // zero it would say that the 1,000 on the spade is gone.
    other.lUserBetScore[7] = own.lUserBetScore[7];
    other.lUserBetScore[50] = {0, 0, 0, 0, 10'000};
    // The joker 0x4F pays chair 50 twenty times its 10,000: 200,000 back, 190,000 net. Chair 7
    // loses its 1,000, and the joker's count goes up to 1.
    CMD_S_GAMEEND end{.cbCard = 0x4F, .cbTimeLeave = 8, .cbAreaHistory = {1, 0, 0, 0, 1}};
    end.lFirstScore[7] = -1'000;
    end.lFirstScore[50] = 190'000;
    end.lSecondScore[50] = 200'000;
    // In playing order, with the snapshot first: true marks a snapshot named by its status, false
    // a message named by its sub.
    profile.round = {
        {true, GS_FREE, recordBytes(free)},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_BET, recordBytes(own)},
        {false, SUB_S_PLACE_BET, recordBytes(other)},
        {false, SUB_S_GAME_END, recordBytes(end)},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5, .cbAreaHistory = {1, 0, 0, 0, 1}})},
    };
    // A bet on the spade and one on the club, 1,000 each.
    profile.turnScript = {"step 1", "tap 611 245", "step 0.3", "tap 1159 245", "step 1"};
    // The rounds run on without the player: each one must have echoed a bet of the player's.
    profile.playerActed = [](CGameFrameEngine& engine) {
        // The cast holds because both factories above make a CGameClientEngine.
        const SuitRound& round = static_cast<CGameClientEngine&>(engine).round();
        return std::ranges::any_of(round.own, [](Score score) { return score > 0; });
    };
    return profile;
}

} // namespace test
