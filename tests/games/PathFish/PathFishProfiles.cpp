/*
 * One builder turns a GameTable into the GameProfile of that game: factories for its engine, the
 * payload sizes of its messages and a scripted round. The table's layout decides which record
 * structs are used, and its laser and bomb flags decide which extra messages are listed. The
 * scores in the round follow on from the opening snapshot, so a change to one usually calls for a
 * change to the other.
 */
#include "Classes/Games/PathFish/GameClientView.h"
#include "Classes/Games/PathFish/Games.h"
#include "tests/games/FishFramework/SeaProfile.h"
#include "tests/games/PathFish/RecordingView.h"
#include "tests/games/common/GameProfile.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

namespace test {

namespace {

using namespace pathfish;

// The table must outlive the returned profile, because the engine factories keep a reference to it
// and may run long afterwards.
GameProfile pathFishProfile(const GameTable& table, std::string name) {
    GameProfile profile;
    profile.name = std::move(name);
    profile.kind = static_cast<std::uint16_t>(table.kind);
    profile.chairs = kChairCount;
    // The engine gets its kernel before any user enters, and every chair is then filled, so the
    // messages of the round find a user at whichever chair they name.
    const auto make = [&table](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<PathFishEngine>(table, std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair, 1, 100000), false);
        return engine;
    };
    // Both factories copy the same setup and differ in the view alone: this one hands the engine a
    // RecordingView, the other the view that createGameClientView makes for the game itself.
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<pathfish::testing::RecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    const ServerSubs& s = table.subs;
    // Only the Short layout has its own shot and capture records; Wide and Bomb share the wide
    // ones. The same flag later picks the structs of the round, so the listed sizes and the sent
    // bytes agree.
    const bool narrow = table.layout == Layout::Short;
    const std::size_t shoot = narrow ? CMD_S_UserShootShort::kSize : CMD_S_UserShootWide::kSize;
    const std::size_t capture = narrow ? CMD_S_CaptureFishShort::kSize : CMD_S_CaptureFishWide::kSize;
    // The messages with a size to check; fish lists, scene changes, locks and texts take any longer payload.
    profile.messages = {{s.userShoot, shoot},
                        {s.captureFish, capture},
                        {s.bulletCount, CMD_S_BulletCount::kSize},
                        {s.bonusInfo, CMD_S_BonusInfo::kSize},
                        {s.androidLock, CMD_S_Chair::kSize},
                        {s.changeScore, CMD_S_ChangeScore::kSize}};
    if (table.lasers) {
        // The Bomb layout has its own record for setting a laser, while the other layouts send the
        // plain angle record. Stopping, cancelling and rotating use one form in every layout.
        const std::size_t setLaser = table.layout == Layout::Bomb ? CMD_S_SetLaserBomb::kSize : CMD_S_LaserAngle::kSize;
        profile.messages.push_back({s.setLaser, setLaser});
        profile.messages.push_back({s.stopLaser, CMD_S_Chair::kSize});
        profile.messages.push_back({s.cancelLaser, CMD_S_Chair::kSize});
        profile.messages.push_back({s.setLaserRotation, CMD_S_LaserAngle::kSize});
    }
    if (table.bombs) profile.messages.push_back({s.hitBomb, CMD_S_HitBomb::kSize});
    // The snapshot has the same size whether the table is free or in play.
    profile.scenes = {{GAME_STATUS_FREE, gameSceneSize(table.layout)}, {GAME_STATUS_PLAY, gameSceneSize(table.layout)}};
    profile.sample = {s.bulletCount, CMD_S_BulletCount::kSize};
    profile.sampleBytes = [] { return bytesOf(CMD_S_BulletCount{.chair = 1, .fishScore = 100}); };

    GameScene scene{.bulletSpeed = 12, .maxMultiple = 1000, .minMultiple = 1};
    scene.cannonMultiple.fill(10);
    // Starting scores for chairs 0 and 2, the two that act in the round.
    scene.fishScore = {500, 0, 300, 0, 0, 0};
    // Ids 1 to 6 with kinds 0 to 5 on paths 0, 3, 6, 9, 12 and 15. The last fish carries code 40
    // where the others have 0, so the list isn't made up of one case.
    std::vector<FishRecord> fish;
    for (int i = 0; i < 6; ++i)
        fish.push_back({.placement = 9, .pack = {.fishID = 1 + i, .kind = i, .path = 3 * i, .code = i == 5 ? 40 : 0}});
    // Slots 0 to 39, one fish each. Ids start at 100 to keep clear of the six fish sent before,
    // which may still be alive.
    std::vector<FishRecord> formation;
    for (int slot = 0; slot < 40; ++slot)
        formation.push_back(
            {.placement = PLACE_FORMATION_ONE, .pack = {.fishID = 100 + slot, .kind = 1, .code = slot}});
    // Chair 0 catches fish 1 from the first list for 20, which takes its score from 500 to 520.
    const auto captured =
        narrow ? bytesOf(CMD_S_CaptureFishShort{.chair = 0, .fishID = 1, .multiple = 2, .score = 20, .fishScore = 520})
               : bytesOf(CMD_S_CaptureFishWide{.chair = 0, .fishID = 1, .multiple = 2, .score = 20, .fishScore = 520});
    // Chair 2 pays 10 for the shot, the cannon multiple set in the snapshot: 300 becomes 290.
    const auto shot = narrow ? bytesOf(CMD_S_UserShootShort{.chair = 2, .angle = 400, .fishScore = 290, .bulletID = 3})
                             : bytesOf(CMD_S_UserShootWide{.chair = 2, .angle = 400, .fishScore = 290, .bulletID = 3});
    const auto change =
        narrow ? bytesOf(CMD_S_ChangeSceneShort{.scene = 1}) : bytesOf(CMD_S_ChangeSceneWide{.scene = 1});
    // The order matters: the snapshot, marked true, comes first and sets up the table, the fish
    // arrive before one of them is caught, and the scene changes before the formation swims in.
    profile.round = {
        {true, GAME_STATUS_PLAY, encodeGameScene(table.layout, scene)},
        {false, s.fishCreate, encodeFishRecords(table.layout, fish)},
        {false, s.userShoot, shot},
        {false, s.bulletCount, bytesOf(CMD_S_BulletCount{.chair = 0, .fishScore = 500})},
        {false, s.captureFish, captured},
        {false, s.changeScene, change},
        {false, s.fishCreate, encodeFishRecords(table.layout, formation)},
        {false, s.bonusInfo, bytesOf(CMD_S_BonusInfo{.chair = 2, .multiple = 20})},
    };
    // Runs last, once the profile's messages, scenes and round are filled in.
    fish::testing::playTheSea(profile);
    return profile;
}

} // namespace

GameProfile veverediProfile() {
    return pathFishProfile(kVeveredi, "Veveredi");
}
GameProfile derovezoProfile() {
    return pathFishProfile(kDerovezo, "Derovezo");
}
GameProfile duzorediProfile() {
    return pathFishProfile(kDuzoredi, "Duzoredi");
}

} // namespace test
