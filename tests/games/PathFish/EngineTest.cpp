/*
 * Feeds the fish engine snapshots and numbered messages and checks three places: the shared state
 * in gameData(), the calls recorded by the view and the records sent through the kernel. Records
 * name players by chair, 0 to 5, while the state and the view are indexed by seat on the screen,
 * and SwitchChairID leads from one to the other. With the player on chair 1, as in most tests, the
 * own seat is 5 and chair 4 is seat 1. gameData() and the renderers outlive a single engine, so
 * start has to come first in each test.
 */
#include "tests/games/PathFish/EngineFixture.h"

#include <limits>

using namespace pathfish;
using namespace pathfish::testing;
using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;

namespace {

using PathFishEngineTest = EngineFixture;

TEST_F(PathFishEngineTest, ThePlayerSitsAtTheBottomWhateverTheChair) {
    start(kVeveredi, 0);
    // Seats 4 to 6 are the bottom row and 0 to 2 the top one. With the player on chair 0, chairs 0
    // to 2 go to the bottom from 6 down to 4, and chairs 3 to 5 to 2, 1 and 0. Seats 3 and 7
    // belong to no chair at this table of six.
    const std::array<std::uint16_t, 6> low{6, 5, 4, 2, 1, 0};
    for (std::uint16_t chair = 0; chair < 6; ++chair)
        EXPECT_EQ(m_engine->SwitchChairID(chair), low[chair]);
    // 6 is the first number past the table's chairs. It gives no seat at all, so a caller has to
    // check the result before using it as an index.
    EXPECT_EQ(m_engine->SwitchChairID(6), std::nullopt);
    EXPECT_EQ(m_engine->SwitchChairID(0xFFFF), std::nullopt);
    EXPECT_EQ(gameData().m_wMeSeat, 6);
    EXPECT_TRUE(m_view->batteries[6] && m_view->batteries[0]);
    EXPECT_FALSE(m_view->batteries[3] || m_view->batteries[7]);
    // The old engine goes before its kernel is emptied, and the second table then starts without
    // the seats and records of the first.
    m_engine.reset();

    m_kernel = {};
    start(kVeveredi, 4);
    // Chair 4 was at the top as seat 1 when the player sat on chair 0. Now that it is the player's
    // own, the table is turned and it becomes seat 5.
    EXPECT_EQ(m_engine->SwitchChairID(4), 5);
    EXPECT_EQ(gameData().m_wMeSeat, 5);
}

TEST_F(PathFishEngineTest, TheOwnCoinsStartAtTheOwnGoldLessTheFishScore) {
    for (const GameTable* table : {&kVeveredi, &kDerovezo, &kDuzoredi}) {
        m_kernel = {};
        start(*table, 1, 10000);
        EXPECT_EQ(gameData().m_lCoins[5], 10000) << table->kind;
        // Chair 1 is the second entry, so its 300 appears at seat 5. The gold includes the fish
        // score, which leaves 10000 - 300 = 9700 as coins.
        ASSERT_TRUE(snapshot(*table, {0, 300, 0, 0, 0, 0}));
        EXPECT_EQ(gameData().m_lFishScore[5], 300);
        EXPECT_EQ(gameData().m_lCoins[5], 9700) << table->kind;
        EXPECT_EQ(m_view->panelCoins, 9700);
        EXPECT_EQ(m_view->panelScore, 300);
        EXPECT_EQ(gameData().m_nBulletMultiple[5], 10);
        EXPECT_FLOAT_EQ(gameData().m_fBulletSpeed[7], 10 * gameData().m_screen.path());
        m_engine.reset();
    }
}

TEST_F(PathFishEngineTest, SnapshotsOfAnotherStatusOrSizeAreRefused) {
    start(kVeveredi, 1);
    // A snapshot of zeros with the right size is enough to be accepted, so the refusals here come
    // from the status 5 and the missing byte alone.
    const Bytes bytes(gameSceneSize(Layout::Wide));
    EXPECT_FALSE(m_engine->OnEventSceneMessage(5, false, bytes.data(), bytes.size()));
    EXPECT_FALSE(m_engine->OnEventSceneMessage(0, false, bytes.data(), bytes.size() - 1));
    EXPECT_TRUE(m_engine->OnEventSceneMessage(0, false, bytes.data(), bytes.size()));
}

TEST_F(PathFishEngineTest, TheOwnShotIsSentInTheServersFrameAndPaidFromTheFishScore) {
    start(kVeveredi, 1);
    // The score equals the multiple of 10, which is just enough for a shot. It passes the check
    // for both shots below, since firing leaves the score as it is until the server's answer sets
    // it.
    snapshot(kVeveredi, {0, 10, 0, 0, 0, 0});
    struct Case {
        float gun, sent;
    };
    // A gun at 45 degrees is sent as 405, the same direction one full turn further, while 135 goes
    // out unchanged.
    for (const Case& c : {Case{45, 405}, Case{135, 135}}) {
        m_view->gunAngles[5] = c.gun;
        m_engine->OnShoot();
        EXPECT_FLOAT_EQ(sentRecord<CMD_C_FishShoot>(SUB_C_USER_FIRE, sent(SUB_C_USER_FIRE).size() - 1).angle, c.sent);
    }
    EXPECT_EQ(gameData().m_nLiveBullets[5], 2);
    EXPECT_EQ(m_view->count("idle"), 2u);

    // A score below the multiple turns auto fire off and fires nothing.
    gameData().m_lFishScore[5] = 9;
    gameData().m_bContinuousFire = true;
    m_engine->OnShoot();
    EXPECT_EQ(sent(SUB_C_USER_FIRE).size(), 2u);
    EXPECT_EQ(m_view->autoFireStops, 1);
    EXPECT_FALSE(gameData().m_bContinuousFire);

    // The twelfth live bullet blocks the next shot.
    gameData().m_lFishScore[5] = 1000;
    // Two bullets are already alive, so ten of these twenty calls fire and the others are blocked.
    // The score of 1000 would pay for all of them at 10 each, which leaves the limit as the sole
    // cause.
    for (int i = 0; i < 20; ++i)
        m_engine->OnShoot();
    EXPECT_EQ(gameData().m_nLiveBullets[5], 12);
}

TEST_F(PathFishEngineTest, TheBombGameExchangesWhenAShotLacksScore) {
    start(kDuzoredi, 1);
    // 5 is below the multiple of 10. In this game the missing score first leads to an exchange,
    // and auto fire goes on.
    snapshot(kDuzoredi, {0, 5, 0, 0, 0, 0});
    m_engine->OnShoot();
    EXPECT_EQ(m_view->exchangesFromPanel, 1);
    EXPECT_EQ(m_view->autoFireStops, 0);
    // With the switch off the engine falls back to stopping auto fire, as the other games do. The
    // switch is static and shared by all tests, so it is set back right after the shot.
    fish::C3DToolsSwitches::bAutoUpScore = false;
    m_engine->OnShoot();
    fish::C3DToolsSwitches::bAutoUpScore = true;
    EXPECT_EQ(m_view->autoFireStops, 1);
}

TEST_F(PathFishEngineTest, AnotherPlayersShotTurnsTheGunAndFliesUnlessItsLaserIsOn) {
    start(kVeveredi, 1);
    // Chair 4 is seat 1 here, so its gun, live bullet count and score are all found under index 1.
    EXPECT_TRUE(game(62, CMD_S_UserShootWide{.chair = 4, .angle = 30, .fishScore = 50, .bulletID = 3}));
    EXPECT_EQ(m_view->gunAngles[1], 30); // gun-local, so the top row does not fire backwards
    EXPECT_EQ(gameData().m_nLiveBullets[1], 1);
    EXPECT_EQ(gameData().m_lFishScore[1], 50);
    // The own echo only sets the score.
    EXPECT_TRUE(game(62, CMD_S_UserShootWide{.chair = 1, .angle = 30, .fishScore = 70}));
    EXPECT_EQ(gameData().m_nLiveBullets[5], 0);
    EXPECT_EQ(m_view->panelScore, 70);
    C3DBulletRender::getInstance()->setLaser(1, 0, {100, 600});
    // The laser set above belongs to this seat. The gun still turns to 60, but no bullet is added
    // and the count stays at 1.
    game(62, CMD_S_UserShootWide{.chair = 4, .angle = 60});
    EXPECT_EQ(gameData().m_nLiveBullets[1], 1);
    EXPECT_EQ(m_view->gunAngles[1], 60);
    EXPECT_FALSE(game(62, Bytes(16)));
}

TEST_F(PathFishEngineTest, HitsAreReportedForOwnAndRobotBulletsWithTheirPositionMirrored) {
    start(kVeveredi, 4);
    fishAt(40, 7, {100, 200});
    fishAt(41, 8, {0, 200});
    auto& bullets = *C3DBulletRender::getInstance();
    // Calls the engine's contact handler directly with a fresh bullet and a placed fish, so no
    // flight or collision has to be simulated.
    const auto hit = [&](std::int32_t seat, bool robot, std::int32_t fishID) {
        fish::C3DBullet* bullet = bullets.addBullet(0, 10, 5, {}, 0, 0, false, seat, 2, robot);
        m_engine->contactFishCallback(bullet, C3DFishRender::getInstance()->findFishByID(fishID));
    };
    hit(5, false, 7);
    hit(1, false, 7); // another player's bullet: no report
    hit(1, true, 8);  // a robot's: reported, and a point on the edge line is sent unmirrored
    ASSERT_EQ(sent(SUB_C_CATCH_FISH).size(), 2u);
    const auto own = sentRecord<CMD_C_FishHitWide>(SUB_C_CATCH_FISH, 0);
    // The player sits on chair 4, whose view is turned, so the fish at 100, 200 is sent as 1280 -
    // 100 = 1180 and 720 - 200 = 520. The point is the fish's and not the bullet's.
    EXPECT_EQ(own.x, 1180);
    EXPECT_EQ(own.y, 520);
    EXPECT_EQ(own.fishID, 7);
    const auto robot = sentRecord<CMD_C_FishHitWide>(SUB_C_CATCH_FISH, 1);
    EXPECT_EQ(robot.x, 0);
    EXPECT_EQ(robot.y, 200);
    EXPECT_TRUE(robot.robot);
    // All three hits show a net, also the one that is not reported: the report belongs to the
    // bullet's owner, the picture to everyone.
    EXPECT_EQ(m_view->count("net"), 3u);
    EXPECT_EQ(gameData().m_nLiveBullets[5] + gameData().m_nLiveBullets[1], 0);
}

TEST_F(PathFishEngineTest, ACatchFliesCoinsShowsItsScoreAndMayFreezeTheSea) {
    start(kVeveredi, 1);
    fishAt(60, 9, {600, 300}); // the freeze fish
    ASSERT_TRUE(
        game(63, CMD_S_CaptureFishWide{.chair = 1, .fishID = 9, .multiple = 20, .score = 500, .fishScore = 900}));
    EXPECT_EQ(m_view->count("golds"), 1u);
    EXPECT_EQ(m_view->count("bar"), 1u);
    EXPECT_EQ(m_view->count("label:500"), 1u);
    EXPECT_EQ(m_view->count("bingo"), 1u);
    EXPECT_TRUE(gameData().m_bFreeze);
    EXPECT_EQ(gameData().m_lFishScore[5], 900);
    EXPECT_EQ(m_view->sounds.front(), "imgFishRes/music/goldShow");
    // Ten seconds later the sea moves again.
    for (int i = 0; i < 60 * 10 + 1; ++i)
        m_engine->runGameRender(1.0f / 60);
    EXPECT_FALSE(gameData().m_bFreeze);

    // The ion cannon comes with the catch and goes with a catch worth nothing.
    fishAt(40, 10, {600, 300});
    game(63,
         CMD_S_CaptureFishWide{.chair = 1, .fishID = 10, .multiple = 2, .score = 20, .ion = true, .fishScore = 900});
    EXPECT_EQ(m_view->kinds[5], 4);
    // Fish 11 was never added, so this also shows that a catch is handled for its chair when its
    // fish is not on the screen. The cannon falls back from kind 4 to 0.
    game(63, CMD_S_CaptureFishWide{.chair = 1, .fishID = 11, .score = 0, .fishScore = 900});
    EXPECT_EQ(m_view->kinds[5], 0);
}

TEST_F(PathFishEngineTest, TheShortLayoutKeepsTheScoreOnZeroAndShowsNoBar) {
    start(kDerovezo, 1);
    snapshot(kDerovezo, {0, 400, 0, 0, 0, 0});
    fishAt(5, 3, {600, 300});
    // The record is built without a fish score. The 400 from the snapshot must stand, and not be
    // overwritten with 0.
    ASSERT_TRUE(game(63, CMD_S_CaptureFishShort{.chair = 1, .fishID = 3, .multiple = 2, .score = 20}));
    EXPECT_EQ(gameData().m_lFishScore[5], 400);
    EXPECT_EQ(m_view->count("bar"), 0u);
}

TEST_F(PathFishEngineTest, AnExchangeResultNeverLeavesTheCoinsBelowZero) {
    start(kVeveredi, 1, 500);
    // 500 of gold less 800 of fish score would be -300, and the coins stop at 0. The next result
    // gives 500 - 200 = 300, so the coins are worked out from the gold each time and not from the
    // clamped value.
    ASSERT_TRUE(game(64, CMD_S_BulletCount{.chair = 1, .fishScore = 800}));
    EXPECT_EQ(gameData().m_lCoins[5], 0);
    EXPECT_EQ(m_view->panelCoins, 0);
    ASSERT_TRUE(game(64, CMD_S_BulletCount{.chair = 1, .fishScore = 200}));
    EXPECT_EQ(gameData().m_lCoins[5], 300);
    // Without hasCoins the 77 in the record counts for nothing. Chair 2 is seat 4, whose coins
    // stay at 0.
    game(64, CMD_S_BulletCount{.chair = 2, .hasCoins = false, .coins = 77, .fishScore = 1});
    EXPECT_EQ(gameData().m_lCoins[4], 0);
}

TEST_F(PathFishEngineTest, AChairThatIsNoChairSkipsItsEventAndTheRestGoesOn) {
    start(kVeveredi, 1);
    const auto before = gameData().m_lFishScore;
    // Such an event returns true: the message is well formed and just has no seat to act on,
    // whereas a body of the wrong size returns false. The chairs tried include 6, the first past
    // the end, and -1 in the lock record, where the chair is signed.
    EXPECT_TRUE(game(62, CMD_S_UserShootWide{.chair = 7, .fishScore = 50}));
    EXPECT_TRUE(game(63, CMD_S_CaptureFishWide{.chair = 200, .fishScore = 50}));
    EXPECT_TRUE(game(64, CMD_S_BulletCount{.chair = 6, .fishScore = 50}));
    EXPECT_TRUE(game(70, CMD_S_BonusInfo{.chair = 9, .multiple = 5}));
    EXPECT_TRUE(game(72, CMD_S_LockFishWide{.fishID = 3, .chair = -1}));
    EXPECT_TRUE(game(80, CMD_S_LaserAngle{.chair = 8}));
    EXPECT_EQ(gameData().m_lFishScore, before);
    EXPECT_EQ(gameData().m_nLockedFishID, (std::array<std::int32_t, 8>{}));
    // A normal shot afterwards shows that the skipped events left the engine working.
    EXPECT_TRUE(game(62, CMD_S_UserShootWide{.chair = 4, .fishScore = 50}));
    EXPECT_EQ(gameData().m_lFishScore[1], 50);
}

TEST_F(PathFishEngineTest, FishOfAnUnknownKindOrPathAreSkipped) {
    start(kVeveredi, 1);
    // Each bad record differs from a good one in one respect: fish 1 has the path of fish 3 but an
    // unknown kind, and fish 2 has its kind but an unknown path. Bad records stand before and
    // between good ones, so giving up at the first of them would lose fish 3 and 5.
    const std::vector<FishRecord> records{
        {.placement = 9, .pack = {.fishID = 1, .kind = 40, .path = 3}},
        {.placement = 9, .pack = {.fishID = 2, .kind = 3, .path = 45}},
        {.placement = 9, .pack = {.fishID = 3, .kind = 3, .path = 3}},
        {.placement = PLACE_EXPLICIT, .x = 700, .y = 400, .pack = {.fishID = 4, .kind = 200}},
        // A heading code of any size gives a heading (18 degrees a step) without overflowing.
        {.placement = PLACE_EXPLICIT,
         .x = 700,
         .y = 400,
         .pack = {.fishID = 5, .kind = 3, .code = std::numeric_limits<std::int32_t>::max()}},
    };
    EXPECT_TRUE(game(61, encodeFishRecords(Layout::Wide, records)));
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 2u);
    ASSERT_NE(C3DFishRender::getInstance()->findFishByID(5), nullptr);
    ASSERT_NE(C3DFishRender::getInstance()->findFishByID(3), nullptr);
    // The kind in the record is the game's own number. Kind 3 of this game is drawn as kind 37 of
    // the shared fish set.
    EXPECT_EQ(C3DFishRender::getInstance()->findFishByID(3)->m_attribute.kind, 37);
    EXPECT_TRUE(game(61, Bytes{}));
}

TEST_F(PathFishEngineTest, ShortSceneAndLockMessagesAreRefusedLongerOnesTaken) {
    start(kVeveredi, 1);
    EXPECT_FALSE(game(67, Bytes{1}));
    // The lock record needs 8 bytes, a fish and a chair of 4 each, so 7 is one short.
    EXPECT_FALSE(game(72, Bytes(7)));
    // Fish 5 for chair 4, which is seat 1. The two bytes behind the record are ignored.
    EXPECT_TRUE(game(72, Bytes{5, 0, 0, 0, 4, 0, 0, 0, 9, 9}));
    EXPECT_EQ(gameData().m_nLockedFishID[1], 5);
    EXPECT_TRUE(game(67, Bytes{4, 0, 1}));
    EXPECT_EQ(m_view->count("background"), 1u);
    EXPECT_TRUE(gameData().m_bSceneSwitch);
    // While the wave crosses no shot is fired and nothing waits.
    snapshot(kVeveredi, {0, 100, 0, 0, 0, 0});
    // The score of 100 covers the shot, so the crossing wave is the one thing that holds it back.
    m_engine->OnShoot();
    EXPECT_TRUE(sent(SUB_C_USER_FIRE).empty());
    EXPECT_TRUE(m_engine->placer().queue().empty());
}

TEST_F(PathFishEngineTest, ABombReportsEveryFishItTookAndThenItsEnd) {
    start(kDuzoredi, 1);
    // A range larger than the 1280 x 720 screen, so that every fish placed below lies inside it
    // wherever the bomb is.
    gameData().m_nBombRangeWidth = 3000;
    gameData().m_nBombRangeHeight = 2000;
    fishAt(88, 1, {100, 100})->m_attribute.gameKind = 22;
    for (int i = 0; i < 3; ++i)
        fishAt(70, 10 + i, {float(300 + 50 * i), 300});
    ASSERT_TRUE(game(84, CMD_S_HitBomb{.chair = 1, .bombID = 1}));
    // Four fish are on the screen and three are reported: the bomb does not name itself among its
    // catch.
    EXPECT_EQ(sent(SUB_C_BOMB_HIT_FISH).size(), 3u);
    EXPECT_EQ(sent(SUB_C_BOMB_HIT_END).size(), 1u);
    EXPECT_EQ(sentRecord<CMD_C_BombHitEnd>(SUB_C_BOMB_HIT_END).bombID, 1);

    // As many fish as the list holds still end with the bomb's end.
    for (int i = 0; i < 320; ++i)
        fishAt(70, 100 + i, {float(200 + (i % 30) * 30), float(150 + (i / 30) * 40)});
    m_kernel.sent.clear();
    game(84, CMD_S_HitBomb{.chair = 1, .bombID = 1});
    EXPECT_EQ(sent(SUB_C_BOMB_HIT_FISH).size(), 300u);
    EXPECT_EQ(sent(SUB_C_BOMB_HIT_END).size(), 1u);

    // A bomb that takes nothing sends nothing.
    m_kernel.sent.clear();
    // No fish has the number 999, so there is no bomb to measure from and not even an end is sent.
    game(84, CMD_S_HitBomb{.chair = 1, .bombID = 999});
    EXPECT_TRUE(m_kernel.sent.empty());
}

TEST_F(PathFishEngineTest, ALockOnAFishThatIsGoneIsReleasedForItsChair) {
    start(kVeveredi, 1);
    game(72, CMD_S_LockFishWide{.fishID = 5, .chair = 3});
    EXPECT_EQ(gameData().m_nLockedFishID[2], 5);
    // The callback speaks of seat 2 and gets no fish, which means the locked one is gone. The
    // release has to turn the seat back into chair 3 for the server.
    m_engine->runLockFishCallback(2, nullptr);
    ASSERT_EQ(sent(SUB_C_UNLOCK_FISH).size(), 1u);
    EXPECT_EQ(sentRecord<CMD_C_Chair>(SUB_C_UNLOCK_FISH).chair, 3);
    EXPECT_EQ(gameData().m_nLockedFishID[2], 0);
    // Picking a fish locks it; picking the locked one fires.
    gameData().m_nLockedFishID[5] = 8;
    snapshot(kVeveredi, {0, 100, 0, 0, 0, 0});
    // Asking for fish 9 just sends the request; the lock itself stays on 8 until the server's
    // message changes it. That is why the next call with 8 still counts as picking the locked fish
    // and fires.
    m_engine->lockFishCallback(9);
    m_engine->lockFishCallback(8);
    EXPECT_EQ(sentRecord<CMD_C_FishLock>(SUB_C_LOCK_FISH).fishID, 9);
    EXPECT_EQ(sent(SUB_C_USER_FIRE).size(), 1u);
}

TEST_F(PathFishEngineTest, APlayerWhoLeavesGetsAnEmptyBattery) {
    start(kVeveredi, 1);
    snapshot(kVeveredi, {0, 0, 0, 0, 0, 0});
    // Chair 4 is seat 1. Its battery goes, and the last two calls on the view put its multiple
    // back from 10 to the minimum of 1 and its score to 0.
    m_engine->OnEventUserLeave(m_kernel.GetTableUserItem(4), false);
    EXPECT_FALSE(m_view->batteries[1]);
    EXPECT_EQ(m_view->calls[m_view->calls.size() - 2].value, 1); // the minimum multiple
    EXPECT_EQ(m_view->calls.back().what, "exchangeScore");
    EXPECT_EQ(m_view->calls.back().value, 0);
    // A watcher shows and hides nothing.
    m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(4), true);
    EXPECT_FALSE(m_view->batteries[1]);
}

TEST_F(PathFishEngineTest, TheBombGamesSystemTextIsShownAsReceived) {
    start(kDuzoredi, 1);
    // Four bytes of type come before the text, which is in units of two bytes and has no
    // terminator here. Type 0 is shown; type 1 below is accepted too but leaves the list as it
    // was.
    EXPECT_TRUE(game(200, Bytes{0, 0, 0, 0, 'o', 0, 'k', 0}));
    EXPECT_TRUE(game(200, Bytes{1, 0, 0, 0, 'n', 0}));
    EXPECT_EQ(m_view->systemMessages, std::vector<std::string>{"ok"});
}

} // namespace
