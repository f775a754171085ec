/*
 * Server messages are dispatched by number, decoded, and applied to the shared data from
 * gameData(), the fish store and the view. A traced fish takes two steps: it is created parked and
 * held in m_waiting under a serial number, and attachPath gives it its points when the path worker
 * delivers them. Formation fish copy ready-made lists from MathAide instead, and are activated by
 * waterWaveActionCallback. Fish speeds are read from the tables that the config message fills, so
 * that message has to come before traces and formations.
 */
#include "Classes/Games/TraceFish/GameClientEngine.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/TableFrame.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tracefish {

using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::C3DGameDataHelper;
using fish::gameData;

namespace {

constexpr std::uint8_t kStatusPlaying = 5;
/// Per-kind table 2 is the fish speed.
constexpr std::size_t kSpeedTable = 1;

// Only logs and hands the condition back; it stops nothing, so the caller has to return false
// itself to refuse the message.
bool assertSize(bool condition, const char* text) {
    if (!condition) engine::log::warning("{}", text);
    return condition;
}

// The larger of the two ratios to the design size, so lengths and speeds grow with the more
// stretched side: a screen 1.5 times as wide and 2 times as high gives 2.
float objectScale() {
    const engine::Size v = gameData().m_screen.visible;
    return std::max(v.width / kDesignWidth, v.height / kDesignHeight);
}

/// The five formations' point lists for the visible size, before any scene change can ask for one. They are the same
/// for every table on one screen: built again only for another size, or when a table has none.
void buildFormations(engine::Size visible) {
    using fish::MathAide;
    // Static, so it outlives a single engine and lets the next table on the same screen reuse the
    // lists.
    static engine::Size builtFor{};
    // The first list of each formation stands for the whole formation; one empty front is enough
    // to build all five again.
    const bool whole = !MathAide::scene_kind_1_trace_.front().empty() &&
                       !MathAide::scene_kind_2_trace_.front().empty() &&
                       !MathAide::scene_kind_3_trace_.front().empty() &&
                       !MathAide::scene_kind_4_trace_.front().empty() && !MathAide::scene_kind_5_trace_.front().empty();
    // Exact float comparison suffices, because builtFor is a plain copy of the size last built
    // for.
    if (whole && builtFor.width == visible.width && builtFor.height == visible.height) return;
    MathAide::BuildSceneTraces(visible.width, visible.height);
    builtFor = visible;
}

} // namespace

TraceFishEngine::TraceFishEngine(const GameTable& table, std::unique_ptr<IGameClientView> view)
    : m_table(table), m_view(std::move(view)) {
    fish::openTable(table.kind, this, this);
    if (m_view) m_view->attach(table, *this);
    const engine::Size visible = gameData().m_screen.visible;
    fish::MathAide::exit_game_ = false;
    buildFormations(visible);
    // The callback captures this, so the worker must be gone before the engine's members are; the
    // destructor resets it first for that reason.
    m_paths = std::make_unique<PathWorker>(
        engine::jobs(), visible.width, visible.height,
        [this](std::uint64_t serial, fish::PointList points) { attachPath(serial, std::move(points)); });
    m_paths->start();
}

TraceFishEngine::~TraceFishEngine() {
    // The worker first: nothing it hands over may reach the stores once they are gone.
    m_paths.reset();
    // Lets go of the fish still waiting for points while the stores they came from exist.
    m_waiting.clear();
    fish::destroyStores();
}

bool TraceFishEngine::OnInitGameEngine() {
    SetGameAttribute(static_cast<std::uint16_t>(m_table.kind), kChairCount, 0, m_table.title);
    return true;
}

// Ends play while the engine object itself lives on: m_paths is stopped but not reset, and the
// destructor removes it later. The shared data goes last, after the stores are recovered and the
// view is told to close.
void TraceFishEngine::OnCloseGame() {
    // The worker stops and is joined before anything it could reach goes.
    if (m_paths) m_paths->stop();
    m_waiting.clear();
    fish::recoverAll();
    if (m_view) m_view->CloseGameViewWnd();
    C3DGameDataHelper::destroyInstance();
}

// Called before messages are handled and when the own user enters. It does nothing once the chair
// is known, so the two battery events are raised once per learned chair. Until both a valid chair
// number and the own user item are there, it leaves the chair unknown and a later call tries
// again.
void TraceFishEngine::learnOwnChair() {
    C3DGameDataHelper& data = gameData();
    if (data.m_wMeChairID != fish::kNoSeat) return;
    const std::uint16_t chair = GetMeChairID();
    if (!isChairNumber(chair) || !GetMeUserItem()) return;
    data.m_wMeChairID = data.m_wMeSeat = chair;
    m_view->excuteBatteryEvent(chair, fish::BATTERY_EVENT_OWN_SEAT, true);
    m_view->excuteBatteryEvent(chair, fish::BATTERY_EVENT_STEP_BUTTONS, true);
}

// Gives a value only for a valid chair number, so callers can index the per-chair arrays with it
// directly.
std::optional<std::uint16_t> TraceFishEngine::ownChair() const {
    const std::uint16_t chair = gameData().m_wMeChairID;
    if (!isChairNumber(chair)) return std::nullopt;
    return chair;
}

void TraceFishEngine::refreshPanel() {
    if (const auto chair = ownChair())
        m_view->setCoinAndScore(gameData().m_lCoins[*chair], gameData().m_lFishScore[*chair]);
}

// A fish ID of zero or less is sent with hasTarget false, which is how OnSubUserFire reports that
// a lock has no target.
void TraceFishEngine::sendLockChoice(ChairId robot, std::int32_t fishID) {
    send(SUB_C_ROBOT_LOCK, CMD_C_RobotLockChoice{.chair = robot, .hasTarget = fishID > 0, .fishID = fishID});
}

// ----- The entry snapshot and the users.

bool TraceFishEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool, const std::uint8_t* data, std::size_t size) {
    if (gameStatus != GAME_STATUS_FREE && gameStatus != GAME_STATUS_PLAY) return false;
    const auto status = decodeGameStatus(m_table.game, {data, size});
    if (!assertSize(status.has_value(), "wDataSize == sizeof(CMD_S_GameStatus)")) return false;
    // Must run before refreshPanel below, which shows nothing while the own chair is unknown.
    learnOwnChair();
    C3DGameDataHelper& state = gameData();
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        state.m_lFishScore[chair] = status->fishScore[chair];
        // The fish score is taken out of the coins: 1000 coins with a score of 300 leave 700.
        // OnSubGameConfig writes the own chair's coins outright, so for that chair the subtraction
        // lasts only if the snapshot follows the config.
        state.m_lCoins[chair] -= status->fishScore[chair];
        m_view->setExchangeScore(chair, status->fishScore[chair]);
    }
    refreshPanel();
    return true;
}

void TraceFishEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    if (!user || watching) return;
    if (user == GetMeUserItem()) {
        // Forgotten first, because learnOwnChair returns early while a chair is stored; this way a
        // changed seat is picked up and its battery events are raised again.
        gameData().m_wMeChairID = fish::kNoSeat;
        learnOwnChair();
        refreshPanel();
    }
    if (isChairNumber(user->GetChairID())) m_view->setBatterysVisible(true, user->GetChairID());
}

void TraceFishEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    // A watcher's coming and going changes no battery: the player at that chair still sits there.
    if (!user || watching) return;
    // The chair number is read from the user item and checked before it is used. The own chair is
    // left out, so its display is not reset here.
    const std::uint16_t chair = user->GetChairID();
    if (!isChairNumber(chair) || chair == gameData().m_wMeChairID) return;
    m_view->setBulletScore(chair, gameData().m_nMinMultiple);
    m_view->setExchangeScore(chair, 0);
}

void TraceFishEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    if (!user || watching) return;
    const std::uint16_t chair = user->GetChairID();
    if (!isChairNumber(chair) || chair == gameData().m_wMeChairID) return;
    // Any status but playing resets the chair's shown multiple and score, just as leaving does.
    if (user->GetUserStatus() != kStatusPlaying) {
        m_view->setBulletScore(chair, gameData().m_nMinMultiple);
        m_view->setExchangeScore(chair, 0);
    }
}

// ----- Game messages.

bool TraceFishEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // While the view closes, messages count as handled but change nothing, so nothing is created
    // or drawn during the shutdown.
    if (m_view && m_view->isClosing()) return true;
    const Bytes bytes(data, size);
    // Done before the dispatch because many handlers compare the message's chair with the stored
    // own chair.
    learnOwnChair();
    switch (sub) {
    case SUB_S_GAME_CONFIG: return OnSubGameConfig(bytes);
    case SUB_S_FISH_TRACE: return OnSubFishTrace(bytes);
    case SUB_S_EXCHANGE_FISHSCORE: return OnSubExchangeFishScore(bytes);
    case SUB_S_USER_FIRE: return OnSubUserFire(bytes);
    case SUB_S_CATCH_FISH: return OnSubCatchFish(bytes);
    case SUB_S_BULLET_ION_TIMEOUT: return OnSubBulletIonTimeout(bytes);
    // Clears the locks of all chairs at once, and only for a table whose lockTimeoutClears is set;
    // otherwise the message is accepted without effect.
    case SUB_S_LOCK_TIMEOUT:
        if (m_table.lockTimeoutClears) gameData().m_nLockedFishID.fill(0);
        return true;
    case SUB_S_CATCH_SWEEP_FISH: return OnSubCatSweepFish(bytes);
    case SUB_S_CATCH_SWEEP_FISH_RESULT: return OnSubCatSweepFishResult(bytes);
    case SUB_S_HIT_FISH_LK: return OnSubHitFishLK(bytes);
    case SUB_S_SWITCH_SCENE: return OnSubSwitchScene(bytes);
    case SUB_S_SCENE_END: SceneSwitchIterator(); return true;
    case SUB_S_SERVICE_FLEE: return OnSubServiceFlee(bytes);
    case SUB_S_SYSTEM_TEXT: return OnSubSystemText(bytes);
    default: return true;
    }
}

bool TraceFishEngine::OnSubGameConfig(Bytes bytes) {
    const auto config = decodeGameConfig(m_table.game, bytes);
    if (!assertSize(config.has_value(), "wDataSize == sizeof(CMD_S_GameConfig)")) return false;
    C3DGameDataHelper& data = gameData();
    // Speeds, radii and the later kind tables are multiplied by k; the bomb range and the first
    // kind table are stored as they come. With k at 1.5, a fish speed of 4 is stored as 6.
    const float k = objectScale();
    data.m_nExchangeRatioFirst = config->exchangeFirst;
    data.m_nExchangeRatioSecond = config->exchangeSecond;
    data.m_nExchangeStep = config->exchangeStep;
    data.m_nMinMultiple = config->minMultiple;
    data.m_nMaxMultiple = config->maxMultiple;
    data.m_nBombRangeWidth = config->bombWidth;
    data.m_nBombRangeHeight = config->bombHeight;
    for (std::size_t kind = 0; kind < kKindTableSize; ++kind) {
        data.m_fKindTables[0][kind] = config->kindTable1[kind];
        data.m_fKindTables[1][kind] = float(config->fishSpeed[kind]) * k;
        // Four tables arrive as one flat array, one after the other: for t = 2 and kind 5 the
        // source index is 2 * kKindTableSize + 5, and the value lands in m_fKindTables[4][5].
        for (std::size_t t = 0; t < 4; ++t)
            data.m_fKindTables[2 + t][kind] = float(config->kindTables3to6[t * kKindTableSize + kind]) * k;
        data.m_fKindTables[6][kind] = float(config->kindTable7[kind]) * k;
    }
    for (std::size_t kind = 0; kind < kBulletKinds; ++kind) {
        data.m_fBulletSpeed[kind] = float(config->bulletSpeed[kind]) * k;
        data.m_fNetRadius[kind] = float(config->netRadius[kind]) * k;
    }
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
        m_view->setBulletScore(chair, config->minMultiple);
    const auto own = ownChair();
    // Everything for the whole table is stored by now; the rest concerns the own chair, and the
    // message still counts as handled without one.
    if (!own) return true;
    data.m_nBulletMultiple[*own] = config->minMultiple;
    // Keeps the cannon's group of four and changes only the style within it, so a super cannon
    // stays one: kind 6 with a minimum multiple of 100 becomes 5.
    const std::int32_t kind = styledBulletKind(data.m_nBulletKind[*own], config->minMultiple);
    data.m_nBulletKind[*own] = kind;
    m_view->setCannonBulletKind(*own, kind, false);
    // The coins keep their old value if there is no user item or the exchange ratio cannot be used
    // as a divisor.
    if (const IClientUserItem* me = GetMeUserItem())
        if (const auto coins = coinsForGold(me->GetUserScore(), config->exchangeFirst, config->exchangeSecond))
            data.m_lCoins[*own] = *coins;
    refreshPanel();
    return true;
}

bool TraceFishEngine::OnSubFishTrace(Bytes bytes) {
    const auto records = decodeFishTraces(bytes);
    if (!assertSize(records.has_value(), "wDataSize % sizeof(CMD_S_FishTrace) == 0")) return false;
    C3DGameDataHelper& data = gameData();
    // Traces that arrive during a scene switch are dropped, not kept for later; the message still
    // counts as handled.
    if (data.m_bSceneSwitch || !m_paths) return true;
    PathWorker::Batch batch(*m_paths);
    for (const CMD_S_FishTrace& record : *records) {
        const auto kinds = tracedKinds(m_table, record.kind);
        if (!kinds) continue;
        // Indexed by the server's kind, not by the kind shown. The index is in range because
        // tracedKinds has already rejected bad kinds. The cast drops the fraction, so 3.9 becomes
        // 3.
        const auto speed = static_cast<std::int32_t>(data.m_fKindTables[kSpeedTable][std::size_t(record.kind)]);
        // A record with a base yields two fish with the same fish ID, speed and request data, the
        // base being added first.
        if (kinds->base) addTracedFish(batch, record, *kinds->base, speed);
        addTracedFish(batch, record, kinds->kind, speed);
        if (const auto banner = bannerOf(m_table, record.kind)) m_view->showMessage(*banner);
    }
    return true;
}

void TraceFishEngine::addTracedFish(PathWorker::Batch& batch, const CMD_S_FishTrace& record, std::int32_t kind,
                                    std::int32_t speed) {
    fish::C3DFish* fish = C3DFishRender::getInstance()->addFish(record.kind, kind, record.fishID, fish::kParkedPosition,
                                                                0, float(speed), true, -1, -1);
    if (!fish) return;
    const engine::Size v = gameData().m_screen.visible;
    // The key is a serial number and not the fish ID, because a base and the fish on it share one
    // ID and each needs its own list.
    const std::uint64_t serial = m_nextSerial++;
    // The entry is made before the request is queued, so a delivered list can find its fish. The
    // reference held here keeps the fish alive while it waits.
    m_waiting.emplace(serial, engine::Ref<fish::C3DFish>(fish));
    // Horizontal and vertical ratios are passed separately, unlike the single factor of
    // objectScale, so a path stretches with the screen's shape.
    batch.add(requestFor(record, v.width / kDesignWidth, v.height / kDesignHeight, float(speed), serial));
}

void TraceFishEngine::attachPath(std::uint64_t serial, fish::PointList points) {
    const auto found = m_waiting.find(serial);
    // An unknown serial is normal: its entry was removed by discardPaths or by closing the game,
    // and the list is dropped.
    if (found == m_waiting.end()) return;
    // A copy of the reference, not a reference into the map, so the fish survives the erase on the
    // next line.
    const engine::Ref<fish::C3DFish> fish = found->second;
    m_waiting.erase(found);
    // A fish caught or removed before its list came stays gone.
    if (fish->m_attribute.dead || points.size() < 2) return;
    // The list is in place before the fish is made visible, so it is not shown at its parked
    // position. With fewer than two points there is nothing to travel along, and the fish stays as
    // it was.
    fish->m_trace = std::move(points);
    fish->m_tracePosition = 0;
    fish->m_visible = true;
}

// Run at the start of a scene change and again after the water wave. attachPath ignores any list
// whose entry was removed here.
void TraceFishEngine::discardPaths() {
    if (m_paths) m_paths->discardTaken();
    // Fish whose work was taken get no list now; those still queued keep their entries, and gone fish go.
    std::erase_if(m_waiting, [](const auto& entry) { return entry.second->m_attribute.dead; });
}

bool TraceFishEngine::OnSubExchangeFishScore(Bytes bytes) {
    // Unlike the other fixed-size messages this one may be longer than its record; only the first
    // kSize bytes are decoded.
    if (!assertSize(bytes.size() >= CMD_S_ExchangeFishScore::kSize, "wDataSize >= sizeof(CMD_S_ExchangeFishScore)"))
        return false;
    const auto r = decodeRecord<CMD_S_ExchangeFishScore>(bytes.first(CMD_S_ExchangeFishScore::kSize));
    if (!r || !isChairNumber(r->chair)) return true;
    C3DGameDataHelper& data = gameData();
    // One amount moves between the two balances and their sum stays the same: 1000 coins and a
    // score of 200 become 900 and 300 for an amount of 100. A negative amount moves it back.
    data.m_lCoins[r->chair] -= r->amount;
    data.m_lFishScore[r->chair] += r->amount;
    m_view->setExchangeScore(r->chair, data.m_lFishScore[r->chair]);
    if (r->chair == data.m_wMeChairID) refreshPanel();
    return true;
}

bool TraceFishEngine::OnSubUserFire(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_UserFire>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_UserFire)")) return false;
    if (!isChairNumber(r->chair)) return true;
    C3DGameDataHelper& data = gameData();
    const std::uint16_t chair = r->chair;
    // For the own chair the message only corrects the score; returning here means no bullet is
    // created for it.
    if (chair == data.m_wMeChairID) {
        data.m_lFishScore[chair] = r->fishScore;
        m_view->setExchangeScore(chair, r->fishScore);
        refreshPanel();
        return true;
    }
    data.m_lCoins[chair] = r->coins;
    // An unknown bullet kind or an angle that is infinite or not a number skips the shot, but the
    // coins and score are still taken over.
    const bool flies = isBulletKind(r->bulletKind) && std::isfinite(r->angle);
    // True when this client is the one that handles the firing chair, and so has to answer for its
    // lock. ownChair() is tested first so that an unknown own chair cannot match the handler.
    const bool handledHere = ownChair() && r->handler == data.m_wMeChairID;
    std::int32_t lock = r->lockFishID;
    // The server asks the handling client to choose a target. A lock the chair already has is
    // kept, otherwise the store is searched, and the choice is sent back. This shot itself flies
    // unlocked, since lock is then set to 0.
    if (flies && lock == kAskForLock) {
        if (handledHere) {
            std::int32_t target = data.m_nLockedFishID[chair];
            if (target <= 0) target = C3DFishRender::getInstance()->FindLockFish();
            sendLockChoice(chair, target);
        }
        lock = 0;
    }
    if (flies) {
        // Negative values become 0, because 0 means no lock wherever this array is read.
        data.m_nLockedFishID[chair] = std::max(lock, 0);
        m_view->setBulletScore(chair, r->multiple);
        data.m_nBulletMultiple[chair] = r->multiple;
        m_view->setCannonBulletKind(chair, r->bulletKind, false);
        data.m_nBulletKind[chair] = r->bulletKind;
        if (lock > 0) {
            const fish::C3DFish* target = C3DFishRender::getInstance()->findFishByID(lock);
            const engine::Size v = data.m_screen.visible;
            // The border in which a fish does not count as a target: 25 design units times the
            // smaller ratio, so 37.5 on a screen scaled by 1.5 and 2.
            const float margin = 25 * std::min(v.width / kDesignWidth, v.height / kDesignHeight);
            // The fish is not in the store here, so the lock is dropped, and the handling client
            // also tells the server that there is no target.
            if (!target) {
                data.m_nLockedFishID[chair] = 0;
                if (handledHere) sendLockChoice(chair, 0);
            } else {
                const engine::Vec2 p = target->getPosition();
                // A fish in the border or outside the screen loses the lock on this client only;
                // no choice is sent.
                if (p.x <= margin || p.x >= v.width - margin || p.y <= margin || p.y >= v.height - margin)
                    data.m_nLockedFishID[chair] = 0;
            }
        }
        // A locked gun is not turned by the message's angle. The turn has to come before
        // UserShoot, which fires from the gun as it stands.
        if (data.m_nLockedFishID[chair] == 0) m_view->setCannonGunNodeRotation(chair, gunDegrees(chair, r->angle));
        UserShoot(chair, r->handler, r->bulletID, r->handler != kNoHandler, data.m_nLockedFishID[chair] != 0);
    }
    data.m_lFishScore[chair] = r->fishScore;
    m_view->setExchangeScore(chair, r->fishScore);
    return true;
}

bool TraceFishEngine::OnSubCatchFish(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_CatchFish>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_CatchFish)")) return false;
    if (!isChairNumber(r->chair)) return true;
    C3DGameDataHelper& data = gameData();
    const std::uint16_t chair = r->chair;
    // The win is added to the score, whereas a fire message replaces it with the server's total.
    data.m_lFishScore[chair] += r->score;
    m_view->setExchangeScore(chair, data.m_lFishScore[chair]);
    if (chair == data.m_wMeChairID) refreshPanel();
    C3DFishRender::getInstance()->CatchFish(chair, r->fishID, r->score);
    if (isBigWinKind(r->kind)) m_view->SetBingoInfo(chair, r->score);
    if (r->ion) {
        m_view->excuteBatteryEvent(chair, fish::BATTERY_EVENT_SUPER_CANNON, true);
        std::int32_t kind = data.m_nBulletKind[chair];
        // Kinds from 4 up are the super cannon's. The own kind is worked out from the multiple, so
        // 2500 has style 2 and gives 6. Another chair keeps its style and moves up by 4 if it is
        // not there yet: 2 becomes 6, and 6 stays 6.
        if (chair == data.m_wMeChairID)
            kind = 4 + bulletStyle(data.m_nBulletMultiple[chair]);
        else if (kind < 4)
            kind += 4;
        data.m_nBulletKind[chair] = kind;
        m_view->setCannonBulletKind(chair, kind, false);
    }
    return true;
}

bool TraceFishEngine::OnSubBulletIonTimeout(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_Chair>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_BulletIonTimeout)")) return false;
    if (!isChairNumber(r->chair)) return true;
    C3DGameDataHelper& data = gameData();
    m_view->excuteBatteryEvent(r->chair, fish::BATTERY_EVENT_SUPER_CANNON, false);
    // Undoes the step up made in OnSubCatchFish: the own chair returns to the style of its
    // multiple, another chair to its kind modulo 4, so 6 becomes 2.
    const std::int32_t kind = r->chair == data.m_wMeChairID ? bulletStyle(data.m_nBulletMultiple[r->chair])
                                                            : data.m_nBulletKind[r->chair] % 4;
    data.m_nBulletKind[r->chair] = kind;
    m_view->setCannonBulletKind(r->chair, kind, false);
    return true;
}

bool TraceFishEngine::OnSubCatSweepFish(Bytes bytes) {
    const auto r = decodeCatchSweep(m_table.game, bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_CatchSweepFish)")) return false;
    // Only the client sitting at the sweeping chair answers, so one sweep does not bring a list
    // from every player. Testing ownChair() first keeps an unset own chair from matching the
    // message.
    if (!ownChair() || r->chair != gameData().m_wMeChairID) return true;
    CMD_C_SweepCatchList list{.chair = r->chair, .fishID = r->fishID};
    std::size_t count = 0;
    // The store writes the caught fish into the reply and their number into count, with
    // kListCapacity as the limit. If nothing is caught, no reply is sent.
    C3DFishRender::getInstance()->CatchSweepFish(r->fishID, list.caught, count, kListCapacity, false);
    if (count == 0) return true;
    list.count = static_cast<std::int32_t>(count);
    send(SUB_C_CATCH_SWEEP_FISH, list);
    return true;
}

bool TraceFishEngine::OnSubCatSweepFishResult(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_CatchSweepFishResult>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_CatchSweepFishResult)")) return false;
    if (!isChairNumber(r->chair)) return true;
    // The received count is limited to the list's capacity, since taking more elements than the
    // span holds would be undefined behaviour.
    const auto count = static_cast<std::size_t>(sweepCount(r->count));
    C3DFishRender::getInstance()->CatchSweepFishResult(r->chair, r->fishID, r->score,
                                                       std::span(r->caught).first(count));
    C3DGameDataHelper& data = gameData();
    // The win joins the fish score as a catch's does; the big-win display shows the win alone.
    data.m_lFishScore[r->chair] += r->score;
    m_view->setExchangeScore(r->chair, data.m_lFishScore[r->chair]);
    if (r->chair == data.m_wMeChairID) refreshPanel();
    m_view->SetBingoInfo(r->chair, r->score);
    return true;
}

bool TraceFishEngine::OnSubHitFishLK(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_HitFishLK>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_HitFishLK)")) return false;
    fish::C3DFish* fish = C3DFishRender::getInstance()->findFishByID(r->fishID);
    // The fish may already be gone from the store; then, as for other kinds, the message has no
    // effect.
    if (fish && (fish->m_attribute.kind == 20 || fish->m_attribute.kind == 27))
        m_view->setMultiplier(*fish, fmt::format("{}", r->multiplier));
    return true;
}

bool TraceFishEngine::OnSubSwitchScene(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_SwitchScene>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_SwitchScene)")) return false;
    ChangeScene(*r);
    return true;
}

bool TraceFishEngine::OnSubServiceFlee(Bytes bytes) {
    const auto r = decodeRecord<CMD_S_ServiceFlee>(bytes);
    if (!assertSize(r.has_value(), "wDataSize == sizeof(CMD_S_MBSvrFlee)")) return false;
    C3DGameDataHelper& data = gameData();
    // Remembered even without an own chair; only the deduction from the coins needs one.
    data.m_lLastFleeAmount = r->amount;
    if (const auto own = ownChair())
        data.m_lCoins[*own] =
            coinsAfterFlee(data.m_lCoins[*own], data.m_nExchangeRatioFirst, data.m_nExchangeRatioSecond, r->amount);
    return true;
}

bool TraceFishEngine::OnSubSystemText(Bytes bytes) {
    // Text that cannot be decoded is skipped, and the message is still accepted.
    if (const auto text = decodeSystemText(bytes)) m_view->showSystemMessage(text->second);
    return true;
}

// ----- Scenes.

void TraceFishEngine::ChangeScene(const CMD_S_SwitchScene& record) {
    C3DGameDataHelper& data = gameData();
    // Set before anything else: from here on OnSubFishTrace drops new traces, so none mix with the
    // formation.
    data.m_bSceneSwitch = true;
    data.m_bSceneChanging = true;
    data.m_bFreeze = false;
    data.m_fFreezeTimeLeft = 0;
    // The locked fish belong to the scene that is ending, so no chair may keep aiming at them.
    data.m_nLockedFishID.fill(0);
    discardPaths();
    C3DFishRender::getInstance()->refreshAllFishFrame(5);
    // Stored first because createFishScene reads m_scene and takes no argument. Its result is not
    // used, so the background changes even when the formation is refused.
    m_scene = record;
    createFishScene();
    m_view->setBackground(record.scene);
}

bool TraceFishEngine::createFishScene() {
    using fish::MathAide;
    if (m_scene.scene < 0 || m_scene.scene >= std::int32_t(kFormationCount)) return false;
    // The count has to match the formation exactly, because i indexes the kinds, the fish IDs and
    // the path lists alike in the loop below.
    if (m_scene.count != kFormationMembers[std::size_t(m_scene.scene)]) return false;
    // Spans only refer to the MathAide tables, so choosing a formation copies no points.
    const std::array<std::span<const fish::PointList>, kFormationCount> tables{
        MathAide::scene_kind_1_trace_, MathAide::scene_kind_2_trace_, MathAide::scene_kind_3_trace_,
        MathAide::scene_kind_4_trace_, MathAide::scene_kind_5_trace_};
    const auto paths = tables[std::size_t(m_scene.scene)];
    C3DFishRender* store = C3DFishRender::getInstance();
    const C3DGameDataHelper& data = gameData();
    for (std::size_t i = 0; i < std::size_t(m_scene.count); ++i) {
        const std::int32_t serverKind = m_scene.kinds[i];
        const auto kind = formationKind(m_table, serverKind);
        // A skipped member leaves its place empty; the others keep their own paths, because i
        // still counts it.
        if (!kind) continue;
        const auto speed = static_cast<std::int32_t>(data.m_fKindTables[kSpeedTable][std::size_t(serverKind)]);
        fish::C3DFish* fish = store->addFish(serverKind, *kind, m_scene.fishIDs[i], fish::kParkedPosition, 0,
                                             float(speed), false, -1, -1);
        if (!fish) continue;
        // Copies the list, so the shared table stays whole for the next time this formation comes.
        fish->m_trace = paths[i];
        // Scene 1 is the second formation, whose fish pause on the way. The small fish come first,
        // each with its own stop index; all later members are big and share one index and one
        // count.
        if (m_scene.scene == 1) {
            const bool small = i < MathAide::scene_kind_2_small_fish_stop_index_.size();
            fish->m_stopIndex = std::uint32_t(small ? MathAide::scene_kind_2_small_fish_stop_index_[i]
                                                    : MathAide::scene_kind_2_big_fish_stop_index_);
            fish->m_stopCount = std::uint32_t(small ? MathAide::scene_kind_2_small_fish_stop_count_
                                                    : MathAide::scene_kind_2_big_fish_stop_count_);
            fish->m_stopCounter = 0;
        }
    }
    return true;
}

// The end of a scene: stops new traces, the freeze and all locks as ChangeScene does, but creates
// no formation, leaves m_bSceneChanging alone and discards no waiting paths.
void TraceFishEngine::SceneSwitchIterator() {
    C3DGameDataHelper& data = gameData();
    data.m_bSceneSwitch = true;
    data.m_bFreeze = false;
    data.m_fFreezeTimeLeft = 0;
    data.m_nLockedFishID.fill(0);
    C3DFishRender::getInstance()->refreshAllFishFrame(5);
}

// The old scene's fish are removed first, then the waiting entries of dead fish, and only then are
// the remaining fish activated. The entries can still be read after the removal because m_waiting
// holds its own references.
void TraceFishEngine::waterWaveActionCallback() {
    C3DFishRender* store = C3DFishRender::getInstance();
    store->deleteFishFromDeadVec();
    discardPaths();
    store->activeAllFish();
}

} // namespace tracefish
