#pragma once

#include "Classes/Games/FishFramework/TableEngine.h"
#include "Classes/Games/PathFish/FishPlacement.h"
#include "Classes/Games/PathFish/GameTable.h"
#include "Classes/Games/PathFish/IGameClientView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace pathfish {

/// The engine of the three path-table fish games: messages in, checked, the shared fish state and the framework's
/// stores changed, the screen told; and the receiver of every framework layer, since a shot, a hit or a lock is
/// the game's decision. A chair that is no chair, an own seat not yet known, a fish kind outside the game's map and a
/// path that is none of the 45 skip their record or event; only a message of the wrong size is refused.
class PathFishEngine : public fish::FishTableEngine {
public:
    PathFishEngine(const GameTable& table, std::unique_ptr<IGameClientView> view);
    ~PathFishEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;

    /// The view seat of a server chair; none for a chair above 5 or while the own chair is not known.
    std::optional<std::uint16_t> SwitchChairID(std::uint32_t chair) const;
    void AndroidLockFishResult(std::uint16_t chair, std::int32_t fishID);

    // ITableEvents
    void runGameRender(float dt) override;

    // The framework's receivers.
    void waterWaveActionCallback() override;
    bool laserContactFishCallback(fish::C3DBullet* laser, fish::C3DFish* fish) override;
    bool contactFishCallback(fish::C3DBullet* bullet, fish::C3DFish* fish) override;
    void catchFishCallback(std::int32_t seat, std::int64_t score, fish::C3DFish* fish) override;
    void lockFishCallback(std::int32_t fishID) override;
    void runLockFishCallback(std::uint16_t seat, fish::C3DFish* fish) override;
    void OnShoot() override;
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) override;
    void SetLaserRotation(std::uint16_t chair, float angle) override;
    void CancelLaser(std::uint16_t chair) override;
    void exchangeFishScore(bool increase, bool all) override;
    void changeCannon(bool up) override;
    void unLockFishCallback() override;

    /// Fires a bullet of a seat from its gun as it stands.
    void UserShoot(std::uint16_t seat, std::uint16_t chair, std::int32_t bulletID, bool robot, bool locked);
    void ChangeScene(std::int32_t scene);

    const GameTable& table() const { return m_table; }
    IGameClientView& view() { return *m_view; }
    FishPlacer& placer() { return m_placer; }
    std::int64_t ownGold() const { return m_ownGold; }

private:
    bool OnSubFishCreate(Bytes data);
    bool OnSubUserShoot(Bytes data);
    bool OnSubCaptureFish(Bytes data);
    bool OnSubBulletCount(Bytes data);
    bool OnSubChangeScene(Bytes data);
    bool OnSubBonusInfo(Bytes data);
    bool OnSubLockFish(Bytes data);
    bool OnSubAndroidLock(Bytes data);
    bool OnSubChangeScore(Bytes data);
    bool OnSubSetLaser(Bytes data);
    bool OnSubStopLaser(Bytes data, bool cancel);
    bool OnSubSetLaserRotation(Bytes data);
    bool OnSubHitBomb(Bytes data);
    bool OnSubSystemText(Bytes data);

    /// Learns the own chair from the kernel when the room told it before the game heard of its own user.
    void learnOwnChair();
    std::optional<std::uint16_t> ownSeat() const;
    /// The own coins: the own user's gold less the fish score, never below 0.
    void refreshOwnCoins();
    void refreshPanel();
    /// A fish's position as the server wants it: mirrored for a turned picture, unless on an edge line.
    engine::Vec2 reportedPosition(engine::Vec2 at) const;
    bool laserActive(std::uint16_t seat) const;

    const GameTable& m_table;
    std::unique_ptr<IGameClientView> m_view;
    FishPlacer m_placer;
    std::int64_t m_ownGold = 0;
};

} // namespace pathfish
