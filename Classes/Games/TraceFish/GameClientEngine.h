#pragma once

#include "Classes/Games/FishFramework/TableEngine.h"
#include "Classes/Games/TraceFish/GameTable.h"
#include "Classes/Games/TraceFish/IGameClientView.h"
#include "Classes/Games/TraceFish/PathWorker.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace fish {
class C3DFish;
}

namespace tracefish {

/// The engine of the two trace fish games: messages in, checked, the shared fish state and the framework's stores
/// changed, the screen told; the receiver of every framework layer; and the owner of the path worker, whose lists
/// it attaches to their fish on the main thread. The view seat is the server chair. A chair above 7, a negative fish
/// kind or one above 39, and a bullet kind or angle that cannot fly skip their event or record; while the own chair
/// is not known no own-chair step is taken; only a message of the wrong size is refused.
class TraceFishEngine : public fish::FishTableEngine {
public:
    TraceFishEngine(const GameTable& table, std::unique_ptr<IGameClientView> view);
    ~TraceFishEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;

    // ITableEvents
    void runGameRender(float dt) override;

    // The framework's receivers.
    void waterWaveActionCallback() override;
    bool laserContactFishCallback(fish::C3DBullet*, fish::C3DFish*) override { return true; }
    bool contactFishCallback(fish::C3DBullet* bullet, fish::C3DFish* fish) override;
    void catchFishCallback(std::int32_t seat, std::int64_t score, fish::C3DFish* fish) override;
    void lockFishCallback(std::int32_t fishID) override;
    void runLockFishCallback(std::uint16_t seat, fish::C3DFish* fish) override;
    void OnShoot() override;
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) override;
    void SetLaserRotation(std::uint16_t, float) override {}
    void CancelLaser(std::uint16_t) override {}
    void exchangeFishScore(bool, bool) override {}
    void changeCannon(bool) override {}
    void unLockFishCallback() override {}

    /// Fires a bullet of a chair from its gun as it stands.
    void UserShoot(std::uint16_t chair, ChairId handler, std::int32_t bulletID, bool robot, bool locked);
    void ChangeScene(const CMD_S_SwitchScene& record);
    bool createFishScene();
    void SceneSwitchIterator();

    const GameTable& table() const { return m_table; }
    IGameClientView& view() { return *m_view; }
    PathWorker* paths() { return m_paths.get(); }
    /// Fish that wait for their point lists.
    std::size_t waitingForPaths() const { return m_waiting.size(); }

private:
    bool OnSubGameConfig(Bytes data);
    bool OnSubFishTrace(Bytes data);
    bool OnSubExchangeFishScore(Bytes data);
    bool OnSubUserFire(Bytes data);
    bool OnSubCatchFish(Bytes data);
    bool OnSubBulletIonTimeout(Bytes data);
    bool OnSubCatSweepFish(Bytes data);
    bool OnSubCatSweepFishResult(Bytes data);
    bool OnSubHitFishLK(Bytes data);
    bool OnSubSwitchScene(Bytes data);
    bool OnSubServiceFlee(Bytes data);
    bool OnSubSystemText(Bytes data);

    void learnOwnChair();
    std::optional<std::uint16_t> ownChair() const;
    void refreshPanel();
    void sendLockChoice(ChairId robot, std::int32_t fishID);
    /// Creates a traced fish waiting for its list, and queues its request.
    void addTracedFish(PathWorker::Batch& batch, const CMD_S_FishTrace& record, std::int32_t kind, std::int32_t speed);
    void attachPath(std::uint64_t serial, fish::PointList points);
    void discardPaths();

    const GameTable& m_table;
    std::unique_ptr<IGameClientView> m_view;
    std::unique_ptr<PathWorker> m_paths;
    /// The fish whose requests are out, by serial number.
    std::unordered_map<std::uint64_t, engine::Ref<fish::C3DFish>> m_waiting;
    std::uint64_t m_nextSerial = 1;
    CMD_S_SwitchScene m_scene;
};

} // namespace tracefish
