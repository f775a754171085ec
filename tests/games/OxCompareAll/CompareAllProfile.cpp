/*
 * Describes the six-handed compare-all ox game to the shared game tests as one GameProfile. It
 * supplies factories for an engine with a recording view or with the real screen, a complete round
 * as encoded records, the size of each listed message and scene, and a script of taps for one
 * turn. The closures in the profile run after this function has returned, so they hold copies of
 * what they need.
 */
#include "Classes/Games/OxCompareAll/GameClientEngine.h"
#include "tests/games/OxCompareAll/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace OXTB;

GameProfile oxCompareAllProfile() {
    GameProfile profile;
    profile.name = "OxCompareAll";
    profile.kind = kKindID;
    profile.takesUnknownStatus = true;
    profile.chairs = kChairCount;
    // The engine is attached to the kernel before the users enter, and every chair is filled, so a
    // test gets a full table. The number given to a seat is 100 plus its chair: chair 3 gets 103.
    const auto make = [](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair), false);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<CompareRecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    CMD_S_SendCard deal;
    // The hands differ in kind: seat 0 has an ox-ox, seat 1 no ox, seat 3 five pictures and seat 5
    // a joker. In seat 4, 6 + 6 + 8 makes 20 and leaves 6 + 10 = 16, an ox of six.
    deal.cbCardData = {ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39},
                       ox::Hand{0x09, 0x08, 0x07, 0x03, 0x01}, ox::Hand{0x2B, 0x1B, 0x0C, 0x1C, 0x0D},
                       ox::Hand{0x26, 0x16, 0x36, 0x2A, 0x28}, ox::Hand{ox::kSmallJoker, 0x03, 0x13, 0x02, 0x12}};
    deal.cbPlayStatus = {1, 1, 1, 1, 1, 1};
    CMD_S_GameEnd end;
    // The scores add up to zero: 80 won against 80 lost.
    end.lGameScore = {30, -20, 10, 40, -30, -30};
    end.cajin[0] = {.lScore = 300, .szNickName = "玩家"};
    // The flag in front is true for a scene message and false for a game message; the scene comes
    // first, as the state the round starts from.
    profile.round = {
        {true, GS_TK_FREE, recordBytes(CMD_S_StatusFree{.lCellScore = 10})},
        {false, SUB_S_GAME_START, recordBytes(CMD_S_GameStart{})},
        {false, SUB_S_SEND_CARD, recordBytes(deal)},
        {false, SUB_S_OPEN_CARD, recordBytes(CMD_S_Open_Card{.wPlayerID = 3, .bOpen = 1})},
        {false, SUB_S_OPEN_CARD, recordBytes(CMD_S_Open_Card{.wPlayerID = 0, .bOpen = 1})},
        {false, SUB_S_GAME_END, recordBytes(end)},
    };
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},   {SUB_S_ADD_SCORE, CMD_S_AddScore::kSize},
        {SUB_S_PLAYER_EXIT, CMD_S_PlayerExit::kSize}, {SUB_S_SEND_CARD, CMD_S_SendCard::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},       {SUB_S_OPEN_CARD, CMD_S_Open_Card::kSize},
        {SUB_S_CALL_BANKER, CMD_S_CallBanker::kSize},
    };
    // The game takes a message of a wrong size and does not act on it.
    profile.takesWrongSizedMessages = true;
    profile.scenes = {
        {GS_TK_FREE, CMD_S_StatusFree::kSize},
        {GS_TK_CALL, CMD_S_StatusCall::kSize},
        {GS_TK_SCORE, CMD_S_StatusScore::kSize},
        {GS_TK_PLAYING, CMD_S_StatusPlay::kSize},
    };
    profile.sample = {SUB_S_SEND_CARD, CMD_S_SendCard::kSize};
    profile.sampleBytes = [deal] { return recordBytes(deal); };
    // A deal on the 1920 x 1080 table, by places so that a tap on a button not up yet meets nothing: ready (the
    // start in the middle), take the prompt when the deal is down, and open (both on the right).
    profile.turnScript = {"step 1", "tap 900 470", "step 4", "tap 1650 230", "tap 1650 130", "step 3"};
    profile.playsByItself = [](CGameFrameEngine& engine) {
        // An engine of another type makes the cast null, and the answer is then false.
        const auto* game = dynamic_cast<CGameClientEngine*>(&engine);
        return game && game->deal().autoPlay;
    };
    return profile;
}

} // namespace test
