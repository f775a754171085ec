#include "Classes/App/Registration.h"
#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SlotMachine/GameClientView.h"
#include "tests/games/SlotMachine/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace DAVUDAVOREV;

GameProfile slotMachineProfile() {
    GameProfile profile;
    profile.name = "SlotMachine";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    const auto make = [](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        kernel.seat(0, 100, 1, 500'000);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<SlotRecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        installSkeletonFactory();
        return make(kernel, createGameClientView());
    };
    // Each of the 15 icons of a grid and the five of a bonus result is checked: random bytes are all refused.
    profile.messages = {
        {SUB_S_GRID, CMD_S_Grid::kSize, false, true},
        {SUB_S_DICE, CMD_S_Dice::kSize},
        {SUB_S_BONUS, CMD_S_Bonus::kSize, false, true},
        {SUB_S_STOCK, CMD_S_Stock::kSize},
    };
    profile.scenes = {{0, CMD_S_StatusFree::kSize}};
    profile.sample = {SUB_S_GRID, CMD_S_Grid::kSize};
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_Grid{.icons = {5, 6, 5, 6, 7, 8, 8, 8, 0, 0, 6, 7, 6, 7, 5}});
    };
    profile.round = {
        {true, 0,
         recordBytes(CMD_S_StatusFree{
             .nGoldPart = 1, .nCreditPart = 1, .nCreditsPerExchange = 1'000, .nLineBetStep = 5, .nLineBetMax = 500})},
        {false, SUB_S_GRID, profile.sampleBytes()},
        {false, SUB_S_BONUS, recordBytes(CMD_S_Bonus{.centre = {1, 1, 2, 3}, .lamp = 1})},
        {false, SUB_S_BONUS, recordBytes(CMD_S_Bonus{.centre = {8, 8, 8, 8}, .lamp = 8})},
        {false, SUB_S_DICE, recordBytes(CMD_S_Dice{.wDicePoint = 0x0203})},
        {false, SUB_S_STOCK, std::vector<std::uint8_t>(CMD_S_Stock::kSize, 0)},
    };
    // On the 1920 x 1080 reel screen: credit up, raise the line bet and spin; start the bonus game when it comes;
    // double the win on seven and collect the dice's win, or collect the win on its panel.
    profile.turnScript = {"tap 150 110",  "step 0.3", "tap 610 110",  "step 0.3", "tap 1150 110", "step 4",
                          "tap 960 275",  "step 6",   "tap 1420 110", "step 2",   "tap 960 120",  "step 5",
                          "tap 1760 330", "step 1",   "tap 960 570",  "step 2"};
    profile.playsByItself = [](CGameFrameEngine& engine) {
        auto& slot = static_cast<CGameClientEngine&>(engine);
        const SHZClientView* view = viewOf(slot.view());
        return view && view->autoPlay();
    };
    // Its music switch starts as the opposite of the effect switch and silences every sound of its own.
    profile.silentWhileEffectsMuted = true;
    // No game status marks a round: one is a spin, its show, a count-up or a side game.
    profile.roundUnderWay = [](CGameFrameEngine& engine) {
        auto& slot = static_cast<CGameClientEngine&>(engine);
        const Machine& machine = slot.machine();
        return machine.spinOut() || machine.countingUp() || slot.diceOpen() || slot.bonusOpen();
    };
    return profile;
}

} // namespace test
