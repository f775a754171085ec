#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "tests/games/OxBankerGrab/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace OXNEWFOUR;

namespace {

template <std::size_t Lead> GameProfile bankerProfile(std::string name, const Variant& variant) {
    GameProfile profile;
    profile.name = std::move(name);
    profile.kind = variant.kind;
    profile.chairs = kChairCount;
    const auto make = [&variant](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(variant, std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair), false);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<BankerRecordingView>());
    };
    profile.makeScreenEngine = [make, &variant](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView(variant));
    };
    CMD_S_SendCard deal;
    deal.cbCardData = {ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39},
                       ox::Hand{0x09, 0x08, 0x07, 0x03, 0x01}, ox::Hand{0x2B, 0x1B, 0x0C, 0x1C, 0x0D}};
    CMD_S_GameEnd end;
    end.lGameScore = {-30, 10, 10, 10};
    profile.round = {
        {true, GS_TK_FREE, recordBytes(CMD_S_StatusFree{.lCellScore = 1})},
        {false, SUB_S_CALL_BANKER, recordBytes(CMD_S_CallBanker{.wCallBanker = 0})},
        {false, SUB_S_GAME_START, recordBytes(CMD_S_GameStart{.lTurnMaxScore = 40, .wBankerUser = 1})},
        {false, SUB_S_ADD_SCORE, recordBytes(CMD_S_AddScore{.wAddScoreUser = 0, .lAddScoreCount = 10})},
        {false, SUB_S_SEND_CARD, recordBytes(deal)},
        {false, SUB_S_OPEN_CARD, recordBytes(CMD_S_OpenCard{.wPlayerID = 3, .bOpen = 1})},
        {false, SUB_S_GAME_END, recordBytes(end)},
    };
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},   {SUB_S_ADD_SCORE, CMD_S_AddScore::kSize},
        {SUB_S_PLAYER_EXIT, CMD_S_PlayerExit::kSize}, {SUB_S_SEND_CARD, CMD_S_SendCard::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},       {SUB_S_OPEN_CARD, CMD_S_OpenCard::kSize},
        {SUB_S_CALL_BANKER, CMD_S_CallBanker::kSize},
    };
    profile.scenes = {
        {GS_TK_FREE, CMD_S_StatusFree::kSize},
        {GS_TK_CALL, StatusCall<Lead>::kSize},
        {GS_TK_SCORE, StatusScore<Lead>::kSize},
        {GS_TK_PLAYING, StatusPlay<Lead>::kSize},
    };
    profile.takesUnknownStatus = true;
    profile.sample = {SUB_S_SEND_CARD, CMD_S_SendCard::kSize};
    profile.sampleBytes = [deal] { return recordBytes(deal); };
    // A deal on the 1920 x 1080 table: ready, then take the prompt and open once the cards are down. The call and the
    // bet are left to their clocks, since whether the player is asked to bet depends on who grabs the banker seat.
    // Places on the 1920 x 1080 table, so that a tap on a button not up yet meets nothing: start (the middle of
    // the felt), decline the grab (right of it), the first bet (lower left of the middle), then the prompt and the
    // open on the right; after the settlement the start stands where the open was.
    profile.turnScript = {"step 1",      "tap 960 300", "step 2",       "tap 1120 300", "step 5",
                          "tap 780 195", "step 4",      "tap 1560 290", "tap 1560 180", "step 4"};
    return profile;
}

} // namespace

GameProfile oxNewFourProfile() {
    return bankerProfile<kFourLead>("OxNewFour", fourSeatVariant());
}

GameProfile oxNewTwoProfile() {
    return bankerProfile<kTwoLead>("OxNewTwo", twinVariant());
}

} // namespace test
