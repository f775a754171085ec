#pragma once

#include "Classes/Games/GoBang/GameLogic.h"
#include "Classes/Games/GoBang/IGameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cstdint>
#include <memory>
#include <span>

namespace GOBANG {

/// Five-in-a-row's messages in, checked, the board store changed and the screen told. The server decides every
/// move, take-back, fee and result; the client shows them and sends the player's requests.
class CGameClientEngine : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;
    /// The game keeps its sounds in the background.
    virtual bool AllowBackGroundSound() { return true; }

    /// The view chair of a chair: the player is view chair 1, the opponent 0. A value that is no chair comes back
    /// unchanged.
    std::uint16_t SwitchChairID(std::uint16_t chair) const;

    IGameClientView& view() { return *m_view; }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSceneFree(Bytes data, bool watching);
    bool OnScenePlay(Bytes data, bool watching);
    bool OnSubGameStart(Bytes data);
    bool OnSubPlaceChess(Bytes data);
    bool OnSubRegretFaile(Bytes data);
    bool OnSubRegretResult(Bytes data);
    bool OnSubGameEnd(Bytes data);
    bool OnSubChessManual(Bytes data);
    bool OnSubSetScore(Bytes data);
    bool OnSubSetScoreResult(Bytes data);
    bool OnSubOfflineMsg(Bytes data);
    std::uint8_t colourOf(std::uint16_t chair) const { return chair == m_blackChair ? kBlackStone : kWhiteStone; }
    void setMoveTimes(const std::array<std::uint16_t, kChairCount>& times);
    void seatUser(IClientUserItem* user, bool watching, bool leaving);

    std::unique_ptr<IGameClientView> m_view;
    ChairId m_blackChair = kNoChair;
};

} // namespace GOBANG
