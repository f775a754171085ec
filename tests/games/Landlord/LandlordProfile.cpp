#include "Classes/Games/Landlord/GameClientEngine.h"
#include "Classes/Games/Landlord/GameClientView.h"
#include "tests/games/Landlord/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/ProfileEngines.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace LANDLORD;

GameProfile landlordProfile() {
    GameProfile profile;
    profile.name = "Landlord";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    setEngineMakers<CGameClientEngine, RecordingView>(profile, createGameClientView, seatEveryChair(kChairCount));
    CMD_S_GameStart start{.wCurrentUser = 0};
    for (std::size_t card = 0; card < kHandCount; ++card)
        start.cbCardData[card] = CGameLogic::m_cbCardData[card * 3];
    CMD_S_OutCard lead{.cbCardCount = 1, .wCurrentUser = 1, .wOutCardUser = 0, .cbCardData = {start.cbCardData[0]}};
    CMD_S_OutCard answer{.cbCardCount = 1, .wCurrentUser = 2, .wOutCardUser = 1, .cbCardData = {0x4F}};
    CMD_S_GameConclude conclude{.lCellScore = 1, .lGameScore = {-2, 1, 1}, .cbCardCount = {19, 0, 17}};
    profile.round = {
        {true, GS_T_FREE, recordBytes(CMD_S_StatusFree{.lCellScore = 1, .times = {20, 15, 30, 30}})},
        {false, SUB_S_GAME_START, recordBytes(start)},
        {false, SUB_S_CALL_SCORE,
         recordBytes(CMD_S_CallScore{
             .wCurrentUser = kNoChair, .wCallScoreUser = 0, .cbCurrentScore = 3, .cbUserCallScore = 3})},
        {false, SUB_S_BANKER_INFO,
         recordBytes(CMD_S_BankerInfo{
             .wBankerUser = 0, .wCurrentUser = 0, .cbBankerScore = 3, .cbBankerCard = {0x4E, 0x3D, 0x3C}})},
        {false, SUB_S_OUT_CARD, lead.encode()},
        {false, SUB_S_OUT_CARD, answer.encode()},
        {false, SUB_S_PASS_CARD, recordBytes(CMD_S_PassCard{.cbTurnOver = 0, .wCurrentUser = 0, .wPassCardUser = 2})},
        {false, SUB_S_GAME_CONCLUDE, recordBytes(conclude)},
    };
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},     {SUB_S_CALL_SCORE, CMD_S_CallScore::kSize},
        {SUB_S_BANKER_INFO, CMD_S_BankerInfo::kSize},   {SUB_S_BANKER_INFO_B, CMD_S_BankerInfo::kSize},
        {SUB_S_BANKER_INFO_C, CMD_S_BankerInfo::kSize}, {SUB_S_OUT_CARD, CMD_S_OutCard::kMaxSize, true},
        {SUB_S_PASS_CARD, CMD_S_PassCard::kSize},       {SUB_S_GAME_CONCLUDE, CMD_S_GameConclude::kSize},
    };
    profile.scenes = {
        {GS_T_FREE, CMD_S_StatusFree::kSize},
        {GS_T_CALL, CMD_S_StatusCall::kSize},
        {GS_T_PLAY, CMD_S_StatusPlay::kSize},
    };
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    profile.sampleBytes = [] { return recordBytes(CMD_S_GameStart{.wCurrentUser = 1}); };
    // A turn on the 800 x 480 table, whose row of buttons sits at y 195 around x 400: start the hand (the start
    // button, right), bid three points, or take the first hint (the same place) and play it (far right); pass (far
    // left) when it is still the player's turn; and the settlement's "next hand" (lower right, over the own hand,
    // where a stray tap only raises a card that the next hint lowers again). No tap meets the change of table.
    profile.turnScript = {
        "tap 525 195", "step 1",      "tap 470 195", "step 0.5",   "tap 595 195",
        "step 1",      "tap 205 195", "step 0.5",    "tap 650 51", "step 1",
    };
    profile.playsByItself = [](CGameFrameEngine& engine) {
        auto* landlord = dynamic_cast<CGameClientEngine*>(&engine);
        CGameClientView* view = landlord ? viewOf(landlord->view()) : nullptr;
        return view && view->isTrustee();
    };
    return profile;
}

} // namespace test
