#pragma once

#include "Classes/Games/Sparrow/GameLogic.h"
#include "Classes/Games/Sparrow/IGameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cstdint>
#include <memory>
#include <span>

namespace XZDDSPARROW {

/// The mahjong's messages in, checked, the hand changed and the screen told. The server deals, draws and judges
/// every meld and win; the client shows them and sends the player's discards, melds, exchange and readiness.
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

    /// 0 for the own chair, 1 for any other.
    std::uint16_t SwitchChairID(std::uint16_t chair) const { return chair == GetMeChairID() ? 0 : 1; }

    IGameClientView& view() { return *m_view; }
    bool started() const { return m_started; }

private:
    using Bytes = std::span<const std::uint8_t>;

    /// The view seat of a chair; only called with a chair of the table.
    std::uint16_t seatOf(ChairId chair) const { return SwitchViewChairID(chair); }
    void seatUser(IClientUserItem* user, bool watching, bool entering);
    bool OnScenePlay(Bytes data);
    bool OnSubGameStart(Bytes data);
    bool OnSubChangeCardUser(Bytes data);
    bool OnSubChangeCardResult(Bytes data);
    bool OnSubSendCard(Bytes data);
    void onDrawn(std::uint8_t tile, std::uint8_t mask, ChairId drawer);
    /// A voice line in the voice of the chair's player.
    void speak(ChairId chair, std::string_view line);
    bool OnSubOutCard(Bytes data);
    bool OnSubOperateNotify(Bytes data);
    bool OnSubOperateResult(Bytes data);
    bool OnSubGameEnd(Bytes data);
    void clock(ChairId chair, int seconds);
    void sendDiscard(std::uint8_t tile);

    bool m_started = false;
    std::unique_ptr<IGameClientView> m_view;
    CGameLogic m_logic;
};

} // namespace XZDDSPARROW
