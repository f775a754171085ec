/*
 * Turns the server's messages and the users' comings and goings into changes of the shared fish
 * state, the fish and bullet stores and the view. OnEventGameMessage picks a handler by the
 * table's sub commands; a handler decodes its record for the table's layout, translates the chair
 * into a view seat, writes the state and then tells the view. Chairs number the players on the
 * server, seats their places on the screen, and state arrays such as m_lFishScore are indexed by
 * seat. That translation needs the own chair, so learnOwnChair runs before a scene or game message
 * is handled.
 */
#include "Classes/Games/PathFish/GameClientEngine.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/TableFrame.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace pathfish {

using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;

namespace {

/// Seats of chairs 0-5 for an own chair in the lower half (0-2) and the upper half (3-5): the player is at the bottom.
constexpr std::array<std::uint16_t, kChairCount> kSeatsLow{6, 5, 4, 2, 1, 0};
// Own chairs 0 to 5 land on seats 6, 5, 4, 6, 5, 4, so the own seat is one of 4 to 6 whichever
// table applies. Seat 3 is not used by either table.
constexpr std::array<std::uint16_t, kChairCount> kSeatsHigh{2, 1, 0, 6, 5, 4};

constexpr std::uint8_t kStatusPlaying = 5;

// Does not stop the program: it logs the text and hands the condition back, so that the caller can
// refuse the message by returning false.
bool assertSize(bool condition, const char* text) {
    if (!condition) engine::log::warning("{}", text);
    return condition;
}

} // namespace

// The table is kept as a reference and must outlive the engine; the constants in GameTable.h do.
// The framework's table is opened before the view is attached, with the engine passed for both of
// its receiver arguments.
PathFishEngine::PathFishEngine(const GameTable& table, std::unique_ptr<IGameClientView> view)
    : m_table(table), m_view(std::move(view)), m_placer(table) {
    fish::openTable(table.kind, this, this);
    // The callback holds a bare pointer to the engine, which holds as long as the placer stays a
    // member and is not moved elsewhere.
    m_placer.announce = [this](int banner) { m_view->showMessage(banner); };
    if (m_view) m_view->attach(table, *this);
}

PathFishEngine::~PathFishEngine() {
    // Runs before the members are destroyed, so the stores go while the placer and the view still
    // exist.
    fish::destroyStores();
}

bool PathFishEngine::OnInitGameEngine() {
    SetGameAttribute(static_cast<std::uint16_t>(m_table.kind), kChairCount, 0, m_table.title);
    return true;
}

void PathFishEngine::OnCloseGame() {
    // The shared data is destroyed last, so that recovering the stores, clearing the queue and
    // closing the view can still reach it.
    fish::recoverAll();
    m_placer.clearQueue();
    if (m_view) m_view->CloseGameViewWnd();
    fish::C3DGameDataHelper::destroyInstance();
}

std::optional<std::uint16_t> PathFishEngine::SwitchChairID(std::uint32_t chair) const {
    // Own chair 1 selects the low table, so chair 4 gets seat 1; own chair 4 selects the high
    // table, so chair 4 gets seat 5. A seat therefore means something only for the present own
    // chair and must not be kept across a change of it.
    const std::uint16_t own = gameData().m_wMeChairID;
    if (chair >= kChairCount || own >= kChairCount) return std::nullopt;
    return (own < 3 ? kSeatsLow : kSeatsHigh)[chair];
}

void PathFishEngine::learnOwnChair() {
    fish::C3DGameDataHelper& data = gameData();
    // Once learned, the chair stays until something sets it back to kNoSeat, as OnEventUserEnter
    // does. That makes the call cheap enough to repeat for each message.
    if (data.m_wMeChairID != fish::kNoSeat) return;
    const std::uint16_t chair = GetMeChairID();
    if (chair >= kChairCount || !GetMeUserItem()) return;
    // The chair must be stored before the seat is derived, because SwitchChairID reads it from the
    // shared data. With the chair checked above and now stored, its result holds a value and can
    // be dereferenced.
    data.m_wMeChairID = chair;
    data.m_wMeSeat = *SwitchChairID(chair);
    m_view->excuteBatteryEvent(data.m_wMeSeat, fish::BATTERY_EVENT_OWN_SEAT, true);
    m_view->excuteBatteryEvent(data.m_wMeSeat, fish::BATTERY_EVENT_STEP_BUTTONS, true);
}

std::optional<std::uint16_t> PathFishEngine::ownSeat() const {
    const std::uint16_t seat = gameData().m_wMeSeat;
    if (!fish::isSeat(seat)) return std::nullopt;
    return seat;
}

void PathFishEngine::refreshOwnCoins() {
    const auto seat = ownSeat();
    if (!seat) return;
    // Without a user item the last known gold is kept. Gold 1000 with a fish score of 300 gives
    // 700 coins; gold 200 with the same score gives 0, not -100.
    if (const IClientUserItem* own = GetMeUserItem()) m_ownGold = own->GetUserScore();
    fish::C3DGameDataHelper& data = gameData();
    data.m_lCoins[*seat] = std::max<std::int64_t>(0, m_ownGold - data.m_lFishScore[*seat]);
}

void PathFishEngine::refreshPanel() {
    if (const auto seat = ownSeat())
        m_view->setCoinAndScore(gameData().m_lCoins[*seat], gameData().m_lFishScore[*seat]);
}

bool PathFishEngine::laserActive(std::uint16_t seat) const {
    // A table without lasers answers false before the bullet store is asked.
    return m_table.lasers && C3DBulletRender::getInstance()->isLaserActive(seat);
}

void PathFishEngine::AndroidLockFishResult(std::uint16_t chair, std::int32_t fishID) {
    send(SUB_C_ANDROID_LOCK, CMD_C_RobotLockChoice{.chair = chair, .fishID = fishID});
}

// ----- The entry snapshot and the users.

bool PathFishEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool, const std::uint8_t* data, std::size_t size) {
    // A status other than free or play is refused before the bytes are decoded.
    if (gameStatus != GAME_STATUS_FREE && gameStatus != GAME_STATUS_PLAY) return false;
    const auto scene = decodeGameScene(m_table.layout, {data, size});
    if (!assertSize(scene.has_value(), "wDataSize == sizeof(CMD_S_GameScene)")) return false;
    learnOwnChair();
    fish::C3DGameDataHelper& state = gameData();
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        // While the own chair is unknown this gives no seat for any chair; the loop then changes
        // nothing, yet the bullet speed and the multiple limits below are still taken.
        const auto seat = SwitchChairID(chair);
        if (!seat) continue;
        m_view->setBulletScore(*seat, scene->cannonMultiple[chair]);
        // The score has to be stored before refreshOwnCoins, which subtracts it from the gold.
        state.m_lFishScore[*seat] = scene->fishScore[chair];
        if (*seat == state.m_wMeSeat && m_table.kind == fish::kGameDuzoredi)
            engine::log::debug("fish_score = {}, exchange_score = {}", state.m_lCoins[*seat],
                               state.m_lFishScore[*seat]);
        // The own coins are worked out anew from the user's gold, while another seat's come from
        // the coins already held, less its fish score.
        if (*seat == state.m_wMeSeat)
            refreshOwnCoins();
        else
            state.m_lCoins[*seat] -= state.m_lFishScore[*seat];
        m_view->setExchangeScore(*seat, state.m_lFishScore[*seat]);
        if (*seat == state.m_wMeSeat) refreshPanel();
    }
    // The server's speed is scaled by the screen's path factor, and the one result serves all
    // seats.
    const float speed = float(scene->bulletSpeed) * state.m_screen.path();
    state.m_fBulletSpeed.fill(speed);
    state.m_nMinMultiple = scene->minMultiple;
    state.m_nMaxMultiple = scene->maxMultiple;
    return true;
}

void PathFishEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    if (!user) return;
    fish::C3DGameDataHelper& data = gameData();
    if (user == GetMeUserItem()) {
        // Forgetting the chair forces learnOwnChair to run in full, so a player who comes back on
        // another chair gets a new seat. It must happen before the translation below, which
        // depends on the own chair.
        data.m_wMeChairID = fish::kNoSeat;
        learnOwnChair();
        refreshOwnCoins();
        refreshPanel();
    }
    const auto seat = SwitchChairID(user->GetChairID());
    if (!seat || watching) return;
    m_view->setBatterysVisible(true, *seat);
    // The laser entry of the seat is given both numbers, since the view and the stores work by
    // seat and the server by chair.
    if (m_table.lasers) {
        auto& laser = C3DBulletRender::getInstance()->laser(*seat);
        laser.m_attribute.seat = *seat;
        laser.m_attribute.chair = user->GetChairID();
    }
}

void PathFishEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    if (!user || watching) return;
    const auto seat = SwitchChairID(user->GetChairID());
    if (!seat) return;
    // Another player's gun goes back to the smallest multiple and a zero score, so the next one on
    // that seat does not start with old numbers. The own numbers stay; only the battery is hidden.
    if (*seat != gameData().m_wMeSeat) {
        m_view->setBulletScore(*seat, gameData().m_nMinMultiple);
        m_view->setExchangeScore(*seat, 0);
    }
    m_view->setBatterysVisible(false, *seat);
}

void PathFishEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    if (!user || watching) return;
    const auto seat = SwitchChairID(user->GetChairID());
    if (!seat) return;
    // Any status but playing resets the numbers of another seat, just as leaving does, but here
    // the battery is shown afterwards.
    if (*seat != gameData().m_wMeSeat && user->GetUserStatus() != kStatusPlaying) {
        m_view->setBulletScore(*seat, gameData().m_nMinMultiple);
        m_view->setExchangeScore(*seat, 0);
    }
    m_view->setBatterysVisible(true, *seat);
}

// ----- Game messages.

bool PathFishEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // While the view is closing, messages count as handled but are dropped, so none changes the
    // state or the screen any more.
    if (m_view && m_view->isClosing()) return true;
    const Bytes bytes(data, size);
    learnOwnChair();
    const ServerSubs& s = m_table.subs;
    // Must stay ahead of the comparisons: the table uses 0 for a message the game does not have,
    // so a sub of 0 would otherwise match the first such entry.
    if (sub == 0) return true;
    if (sub == s.fishCreate) return OnSubFishCreate(bytes);
    if (sub == s.userShoot) return OnSubUserShoot(bytes);
    if (sub == s.captureFish) return OnSubCaptureFish(bytes);
    if (sub == s.bulletCount) return OnSubBulletCount(bytes);
    if (sub == s.changeScene) return OnSubChangeScene(bytes);
    if (sub == s.bonusInfo) return OnSubBonusInfo(bytes);
    if (sub == s.lockFish) return OnSubLockFish(bytes);
    if (sub == s.androidLock) return OnSubAndroidLock(bytes);
    if (sub == s.changeScore) return OnSubChangeScore(bytes);
    // The same number can mean different things by table: 80 sets a laser in kVeveredi, changes a
    // score in kDerovezo and stops a laser in kDuzoredi. A sub that matches nothing is accepted
    // and ignored.
    if (sub == s.setLaser) return OnSubSetLaser(bytes);
    if (sub == s.stopLaser) return OnSubStopLaser(bytes, false);
    if (sub == s.cancelLaser) return OnSubStopLaser(bytes, true);
    if (sub == s.setLaserRotation) return OnSubSetLaserRotation(bytes);
    if (sub == s.hitBomb) return OnSubHitBomb(bytes);
    if (sub == s.systemText) return OnSubSystemText(bytes);
    return true;
}

bool PathFishEngine::OnSubFishCreate(Bytes data) {
    const auto records = decodeFishRecords(m_table.layout, data);
    fish::C3DGameDataHelper& state = gameData();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A copy, because the server's kinds are replaced by framework kinds before the placer
        // sees the record. A kind outside the map skips this one record and the rest go on.
        FishRecord record = records[i];
        const auto kind = m_table.mapKind(record.pack.kind);
        if (!kind) continue;
        record.pack.kind = *kind;
        record.pack.secondKind = m_table.mapCompanion(record.pack.secondKind);
        // Only the bomb layout has a third kind; for the others it is forced to -1, whatever the
        // record holds.
        record.pack.thirdKind = m_table.layout == Layout::Bomb ? m_table.mapCompanion(record.pack.thirdKind) : -1;
        const bool explicitPosition = record.placement == PLACE_EXPLICIT && m_table.layout != Layout::Short;
        switch (record.placement) {
        case PLACE_FORMATION_ONE: m_placer.CreatRegFishOne(record.pack); break;
        case PLACE_FORMATION_TWO: m_placer.CreatRegFishTwo(record.pack); break;
        case PLACE_FORMATION_THREE:
            // The formation time goes with the last record of the message only. With three records
            // of this placement the placer gets 0, 0 and then the time.
            m_placer.CreatRegFishThree(record.pack, i + 1 == records.size() ? record.formationTime : 0);
            break;
        default:
            if (explicitPosition) {
                // The code serves as a direction in steps of 18 here, so code 5 gives 90. In the
                // short layout an explicit placement does not come this way but falls through to
                // the queue below.
                m_placer.addFish(float(record.x), float(record.y), float(record.pack.code) * 18, -1, record.pack.kind,
                                 record.pack.fishID, record.pack.secondKind, record.pack.thirdKind, 5);
                break;
            }
            // Queued fish end the formation's rotation and skip the line after the switch, so
            // m_bSceneSwitch stays as it was; only fish placed directly clear it.
            state.m_bFormationRotation = false;
            m_placer.addStorgeFish(record.pack, true);
            continue;
        }
        state.m_bSceneSwitch = false;
    }
    return true;
}

bool PathFishEngine::OnSubUserShoot(Bytes data) {
    std::optional<CMD_S_UserShootWide> shot;
    if (m_table.layout == Layout::Short) {
        // The narrow record is copied into the wide form, so that everything after the size check
        // handles one type.
        if (const auto narrow = decodeRecord<CMD_S_UserShootShort>(data))
            shot = CMD_S_UserShootWide{.chair = narrow->chair,
                                       .angle = narrow->angle,
                                       .robot = narrow->robot,
                                       .fishScore = narrow->fishScore,
                                       .bulletID = narrow->bulletID,
                                       .locked = narrow->locked};
    } else {
        shot = decodeRecord<CMD_S_UserShootWide>(data);
    }
    if (!assertSize(shot.has_value(), "wDataSize == sizeof(CMD_S_UserShoot)")) return false;
    const auto seat = SwitchChairID(shot->chair);
    if (!seat) return true;
    fish::C3DGameDataHelper& state = gameData();
    state.m_lFishScore[*seat] = shot->fishScore;
    m_view->setExchangeScore(*seat, shot->fishScore);
    // For the own seat only the score is taken over; the gun is not turned and no bullet is made
    // from the message.
    if (*seat == state.m_wMeSeat) {
        // The coins stay as the last exchange left them; only the fish score moved.
        refreshPanel();
        return true;
    }
    if (m_table.layout == Layout::Short) {
        // A locked shot leaves the gun's angle alone in this layout. Turning comes before
        // UserShoot in both branches because the bullet leaves the gun as it then stands.
        if (!shot->locked) m_view->setCannonGunNodeRotation(*seat, shot->angle);
    } else {
        m_view->setCannonGunNodeRotation(*seat, shot->angle);
        // While the seat's laser is on, the gun still follows the angle but no bullet is fired.
        if (laserActive(*seat)) return true;
    }
    UserShoot(*seat, shot->chair, shot->bulletID, shot->robot, shot->locked);
    return true;
}

bool PathFishEngine::OnSubCaptureFish(Bytes data) {
    std::optional<CMD_S_CaptureFishWide> capture;
    if (m_table.layout == Layout::Short) {
        if (const auto narrow = decodeRecord<CMD_S_CaptureFishShort>(data))
            capture = CMD_S_CaptureFishWide{.chair = narrow->chair,
                                            .fishID = narrow->fishID,
                                            .multiple = narrow->multiple,
                                            .score = narrow->score,
                                            .ion = narrow->ion,
                                            .fishScore = narrow->fishScore};
    } else {
        capture = decodeRecord<CMD_S_CaptureFishWide>(data);
    }
    if (!assertSize(capture.has_value(), "wDataSize == sizeof(CMD_S_CaptureFish)")) return false;
    const auto seat = SwitchChairID(capture->chair);
    if (!seat) return true;
    fish::C3DGameDataHelper& state = gameData();
    std::int32_t kind = m_view->cannonBulletKind(*seat);
    const bool shortLayout = m_table.layout == Layout::Short;
    // Kinds 0 to 3 are the plain guns and adding 4 gives the super form: 2 becomes 6, and a 6
    // stays 6 on a further ion catch. Without ion the remainder brings 6 back to 2, but outside
    // the short layout only when the score is 0; a scoring catch there leaves the gun unchanged.
    if (capture->ion) {
        m_view->excuteBatteryEvent(*seat, fish::BATTERY_EVENT_SUPER_CANNON, true);
        if (kind <= 3) kind += 4;
    } else if (shortLayout || capture->score == 0) {
        m_view->excuteBatteryEvent(*seat, fish::BATTERY_EVENT_SUPER_CANNON, false);
        kind %= 4;
    }
    m_view->setCannonBulletKind(*seat, kind, !shortLayout && laserActive(*seat));
    // In the short layout a fish score of 0 is not taken over, so the seat keeps and shows the one
    // it had.
    if (!shortLayout || capture->fishScore != 0) state.m_lFishScore[*seat] = capture->fishScore;
    m_view->setExchangeScore(*seat, state.m_lFishScore[*seat]);
    if (*seat == state.m_wMeSeat) refreshPanel();
    if (shortLayout) engine::log::debug("GameMessage: {}, chairId: {}, score: {}", 63, *seat, capture->fishScore);
    C3DFishRender::getInstance()->CatchFish(*seat, capture->fishID, capture->score);
    // The bingo display starts at a multiple of 20.
    if (capture->multiple > 19) m_view->SetBingoInfo(*seat, capture->score);
    return true;
}

bool PathFishEngine::OnSubBulletCount(Bytes data) {
    const auto count = decodeRecord<CMD_S_BulletCount>(data);
    if (!assertSize(count.has_value(), "wDataSize == sizeof(CMD_S_BulletCount)")) return false;
    const auto seat = SwitchChairID(count->chair);
    if (!seat) return true;
    fish::C3DGameDataHelper& state = gameData();
    state.m_lFishScore[*seat] = count->fishScore;
    if (*seat == state.m_wMeSeat) {
        // The own coins ignore those in the message and come from the user's gold, which is also
        // kept in m_ownGold for later refreshes. Gold 500 and a fish score of 120 leave 380.
        // Another seat gets the message's coins, or 0 when it carries none.
        if (const IClientUserItem* own = GetTableUserItem(GetMeChairID())) m_ownGold = own->GetUserScore();
        state.m_lCoins[*seat] = std::max<std::int64_t>(0, m_ownGold - count->fishScore);
    } else {
        state.m_lCoins[*seat] = count->hasCoins ? count->coins : 0;
    }
    m_view->setExchangeScore(*seat, count->fishScore);
    if (*seat == state.m_wMeSeat) refreshPanel();
    return true;
}

bool PathFishEngine::OnSubChangeScene(Bytes data) {
    std::int32_t scene = 0;
    if (m_table.layout == Layout::Short) {
        // A message that does not decode is refused here without a log line, unlike in the
        // handlers that use assertSize.
        const auto change = decodePrefix<CMD_S_ChangeSceneShort>(data);
        if (!change) return false;
        scene = change->scene;
    } else {
        const auto change = decodePrefix<CMD_S_ChangeSceneWide>(data);
        if (!change) return false;
        scene = change->scene;
    }
    ChangeScene(scene);
    return true;
}

void PathFishEngine::ChangeScene(std::int32_t scene) {
    fish::C3DGameDataHelper& state = gameData();
    // OnSubFishCreate clears this flag with the first fish it places directly. The queue is
    // emptied so that fish still waiting from the old scene do not swim into the new one.
    state.m_bSceneSwitch = true;
    state.m_bSceneChanging = true;
    m_placer.clearQueue();
    m_view->setBackground(scene);
}

bool PathFishEngine::OnSubBonusInfo(Bytes data) {
    const auto bonus = decodeRecord<CMD_S_BonusInfo>(data);
    if (!assertSize(bonus.has_value(), "wDataSize == sizeof(CMD_S_BonusInfo)")) return false;
    if (const auto seat = SwitchChairID(bonus->chair)) m_view->setBulletScore(*seat, bonus->multiple);
    return true;
}

bool PathFishEngine::OnSubLockFish(Bytes data) {
    std::int32_t fishID = 0;
    std::uint32_t chair = 0;
    if (m_table.layout == Layout::Short) {
        const auto lock = decodePrefix<CMD_S_LockFishShort>(data);
        if (!lock) return false;
        fishID = lock->fishID;
        chair = lock->chair;
    } else {
        const auto lock = decodePrefix<CMD_S_LockFishWide>(data);
        if (!lock) return false;
        fishID = lock->fishID;
        // A negative chair turns into a huge unsigned number, -1 into 4294967295, and
        // SwitchChairID then rejects it like any chair above 5.
        chair = static_cast<std::uint32_t>(lock->chair);
    }
    const auto seat = SwitchChairID(chair);
    if (!seat) return true;
    // Called before the new ID is stored, so at this moment the shared data still names the former
    // target.
    C3DBulletRender::getInstance()->unLockBusyBullet(*seat);
    gameData().m_nLockedFishID[*seat] = fishID;
    return true;
}

bool PathFishEngine::OnSubAndroidLock(Bytes data) {
    const auto robot = decodeRecord<CMD_S_Chair>(data);
    if (!assertSize(robot.has_value(), "wDataSize == sizeof(CMD_S_AndroidLock)")) return false;
    // An ID of 0 means that there is no fish to lock, and then no answer is sent. The chair goes
    // back as it came, without being turned into a seat.
    if (const std::int32_t fishID = C3DFishRender::getInstance()->FindLockFish())
        AndroidLockFishResult(robot->chair, fishID);
    return true;
}

bool PathFishEngine::OnSubChangeScore(Bytes data) {
    const auto change = decodeRecord<CMD_S_ChangeScore>(data);
    if (!assertSize(change.has_value(), "wDataSize == sizeof(CMD_S_ChangeScore)")) return false;
    fish::C3DFish* fish = C3DFishRender::getInstance()->findFishByID(change->fishID);
    // Only a label that already exists is rewritten. A fish that has gone, or one of another kind,
    // leaves the message without effect.
    if (fish && m_table.isMultiplierFish(fish->m_attribute.kind) && fish->m_multiplier)
        fish->m_multiplier = std::to_string(change->value);
    return true;
}

bool PathFishEngine::OnSubSetLaser(Bytes data) {
    std::optional<CMD_S_LaserAngle> laser;
    if (m_table.layout == Layout::Bomb) {
        if (const auto bomb = decodeRecord<CMD_S_SetLaserBomb>(data))
            laser = CMD_S_LaserAngle{.chair = bomb->chair, .angle = bomb->angle};
    } else {
        laser = decodeRecord<CMD_S_LaserAngle>(data);
    }
    if (!assertSize(laser.has_value(), "wDataSize == sizeof(CMD_S_SetLaser)")) return false;
    const auto seat = SwitchChairID(laser->chair);
    if (!seat) return true;
    // Seats 0 to 2 lie opposite the player, so their laser is turned by half a circle while the
    // gun takes the raw angle: 30 gives 210 on seat 1 and stays 30 on seat 5.
    const float angle = *seat <= 2 ? laser->angle + 180 : laser->angle;
    m_view->setCannonGunNodeRotation(*seat, laser->angle);
    m_view->setCannonBulletKind(*seat, fish::BULLET_KIND_LASER, false);
    // The fire position is asked for after the gun has been turned and its kind changed.
    C3DBulletRender::getInstance()->setLaser(*seat, angle, m_view->getCannonFirePosition(*seat));
    return true;
}

bool PathFishEngine::OnSubStopLaser(Bytes data, bool cancel) {
    const auto laser = decodeRecord<CMD_S_Chair>(data);
    if (!assertSize(laser.has_value(),
                    cancel ? "wDataSize == sizeof(CMD_S_CancelLaser)" : "wDataSize == sizeof(CMD_S_StopLaser)"))
        return false;
    const auto seat = SwitchChairID(laser->chair);
    if (!seat) return true;
    // The gun keeps its kind; setting it again serves to pass false as the last argument, where a
    // catch passes whether the laser is active.
    m_view->setCannonBulletKind(*seat, m_view->cannonBulletKind(*seat), false);
    C3DBulletRender* bullets = C3DBulletRender::getInstance();
    cancel ? bullets->cancelLaser(*seat) : bullets->stopLaser(*seat);
    return true;
}

bool PathFishEngine::OnSubSetLaserRotation(Bytes data) {
    const auto laser = decodeRecord<CMD_S_LaserAngle>(data);
    if (!assertSize(laser.has_value(), "wDataSize == sizeof(CMD_S_SetLaserRotation)")) return false;
    const auto seat = SwitchChairID(laser->chair);
    // The own seat is left out, so the server's angle never turns the player's own laser, although
    // OnSubSetLaser does accept that seat.
    if (!seat || *seat == gameData().m_wMeSeat) return true;
    const float angle = *seat <= 2 ? laser->angle + 180 : laser->angle;
    m_view->setCannonGunNodeRotation(*seat, laser->angle);
    C3DBulletRender::getInstance()->setLaserRotation(*seat, angle, m_view->getCannonFirePosition(*seat));
    return true;
}

bool PathFishEngine::OnSubHitBomb(Bytes data) {
    const auto bomb = decodeRecord<CMD_S_HitBomb>(data);
    if (!assertSize(bomb.has_value(), "wDataSize == sizeof(CMD_S_HitBomb)")) return false;
    // The chair is checked directly, as no seat is needed: it is only sent back to the server. The
    // bomb therefore also works while the own chair is unknown.
    if (bomb->chair >= kChairCount) return true;
    std::array<std::int32_t, kBombCapacity> ids;
    ids.fill(-1);
    std::size_t count = 0;
    C3DFishRender::getInstance()->CatchSweepFish(bomb->bombID, ids, count, kBombCapacity,
                                                 bomb->bombType == kBombTypeKinds);
    // A bomb that catches nothing sends neither hits nor an end. One that catches three fish sends
    // three hits and then one end.
    if (count == 0) return true;
    for (std::size_t i = 0; i < count && ids[i] >= 0; ++i)
        send(SUB_C_BOMB_HIT_FISH, CMD_C_BombHitFish{.chair = bomb->chair, .bombID = bomb->bombID, .fishID = ids[i]});
    // The end follows the last id, also when the bomb took as many fish as the list holds.
    send(SUB_C_BOMB_HIT_END, CMD_C_BombHitEnd{.chair = bomb->chair, .bombID = bomb->bombID});
    return true;
}

bool PathFishEngine::OnSubSystemText(Bytes data) {
    const auto text = decodeSystemText(data);
    // Only a text whose first value is 0 is shown. Others, and those that do not decode, are
    // passed over and still count as handled.
    if (text && text->first == 0) m_view->showSystemMessage(text->second);
    return true;
}

} // namespace pathfish
