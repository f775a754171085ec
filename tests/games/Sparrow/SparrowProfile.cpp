#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/GameClientView.h"
#include "tests/games/Sparrow/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace XZDDSPARROW;

GameProfile sparrowProfile() {
    GameProfile profile;
    profile.name = "Sparrow";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    const auto make = [](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        engine->OnInitGameEngine();
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair), false);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<SparrowRecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    CMD_S_GameStart start{.wBankerUser = 0};
    start.cbCardData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x29};
    CMD_S_GameEnd end;
    end.lGameScore = {20, -10, -10, 0};
    profile.round = {
        {true, GS_MJ_FREE, {}},
        {false, SUB_S_GAME_START, recordBytes(start)},
        {false, SUB_S_SICE, recordBytes(CMD_S_Sice{.cbSecondSice = 3, .cbFirstSice = 4})},
        {false, SUB_S_CHANGE_CARD_USER, recordBytes(CMD_S_ChangeCardUser{.wChairID = 1})},
        {false, SUB_S_CHANGE_CARD_USER, recordBytes(CMD_S_ChangeCardUser{.wChairID = 0})},
        {false, SUB_S_CHANGE_CARD_RESULT, recordBytes(CMD_S_ChangeCardResult{.cbCardData = {0x15, 0x16, 0x17}})},
        {false, SUB_S_OUT_CARD, recordBytes(CMD_S_OutCard{.wOutCardUser = 0, .cbOutCardData = 0x29})},
        {false, SUB_S_OPERATE_NOTIFY, recordBytes(CMD_S_OperateNotify{.cbActionCard = 0x29, .cbActionMask = 8})},
        {false, SUB_S_OPERATE_RESULT,
         recordBytes(
             CMD_S_OperateResult{.wOperateUser = 1, .wProvideUser = 0, .cbOperateCode = 8, .cbOperateCard = 0x29})},
        {false, SUB_S_OUT_CARD, recordBytes(CMD_S_OutCard{.wOutCardUser = 1, .cbOutCardData = 0x08})},
        {false, SUB_S_SEND_CARD,
         recordBytes(CMD_S_SendCard{.cbCardData = 0x24, .cbActionMask = 64, .wCurrentUser = 0})},
        {false, SUB_S_OPERATE_RESULT,
         recordBytes(
             CMD_S_OperateResult{.wOperateUser = 0, .wProvideUser = 0, .cbOperateCode = 64, .cbOperateCard = 0x24})},
        {false, SUB_S_GAME_END, recordBytes(end)},
    };
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize, false, true},
        {SUB_S_OUT_CARD, CMD_S_OutCard::kSize},
        {SUB_S_SEND_CARD, CMD_S_SendCard::kSize},
        {SUB_S_OPERATE_NOTIFY, CMD_S_OperateNotify::kSize},
        {SUB_S_OPERATE_RESULT, CMD_S_OperateResult::kSize},
        {SUB_S_SICE, CMD_S_Sice::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},
    };
    // The free scene is not read, and a play scene may be longer than its record: neither has a wrong size. The
    // engine's own tests refuse a short play scene and its counts beyond their lists.
    profile.sample = {SUB_S_OUT_CARD, CMD_S_OutCard::kSize};
    profile.sampleBytes = [] { return recordBytes(CMD_S_OutCard{.wOutCardUser = 1, .cbOutCardData = 0x05}); };
    // A turn on the table's 800 x 480 design: ready; three tiles picked at the right of the hand and the exchange
    // button; win, kong and peng where offered; the newest tile discarded; pass; the end panel's continue.
    profile.turnScript = {
        "tap 400 48", "step 0.5",    "tap 542 50",  "tap 592 50",  "tap 642 50", "tap 400 120",
        "step 0.5",   "tap 250 120", "tap 325 120", "tap 475 120", "step 0.3",   "tap 707 50",
        "step 0.5",   "tap 550 120", "step 0.5",    "tap 488 87",  "step 0.5",
    };
    return profile;
}

} // namespace test
