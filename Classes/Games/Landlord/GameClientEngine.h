#pragma once

#include "Classes/Games/Landlord/GameData.h"
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Games/Landlord/IGameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cstdint>
#include <memory>
#include <random>
#include <span>

namespace LANDLORD {

/// Landlord's messages in, checked, the game record changed and the screen told. Every message is decoded with its
/// ranges before anything changes, so a refused message leaves the record as it was.
class CGameClientEngine : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventLookonMode(const std::uint8_t* data, std::size_t size) override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;

    /// Shows and hides the distribution node; nothing calls them.
    virtual void OnStartDistribute() {}
    virtual void OnStopDistribute() {}

    /// The view seat of a chair: the player is seat 1. A value that is no chair (0xFFFF) comes back unchanged.
    std::uint16_t SwitchChairID(std::uint16_t chair) const;

    IGameClientView& view() { return *m_view; }
    const CGameLogic& logic() const { return m_gameLogic; }
    /// Seeds the choice between the two winning voices.
    void seedVoices(std::uint32_t seed) { m_random.seed(seed); }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubGameStart(Bytes data);
    bool OnSubCallScore(Bytes data);
    bool OnSubBankerInfo(Bytes data);
    bool OnSubOutCard(Bytes data);
    bool OnSubPassCard(Bytes data);
    bool OnSubGameConclude(Bytes data);
    bool OnSceneFree(Bytes data, bool watching);
    bool OnSceneCall(Bytes data);
    bool OnScenePlay(Bytes data);
    void seatUser(IClientUserItem* user, IClientUserItem* shown, bool watching);

    CGameLogic m_gameLogic;
    std::unique_ptr<IGameClientView> m_view;
    std::minstd_rand m_random{200};
};

} // namespace LANDLORD
