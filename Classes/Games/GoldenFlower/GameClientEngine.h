#pragma once

#include "Classes/Games/GoldenFlower/GameLogic.h"
#include "Classes/Games/GoldenFlower/IGameClientView.h"
#include "Classes/Games/GoldenFlower/TableState.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cstdint>
#include <memory>
#include <span>

namespace SANSHUN {

/// Golden flower's messages in, checked, the table state changed and the screen told. Every message is decoded with
/// its ranges before anything changes, so a refused message leaves the table as it was.
class CGameClientEngine : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnResetGameEngine() override;
    bool OnEventGameClockKill(std::uint16_t) override { return false; }
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnEventUserScore(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;

    /// The grouping overlay; nothing calls them.
    virtual void OnStartDistribute() { m_view->showGrouping(true); }
    virtual void OnStopDistribute() { m_view->showGrouping(false); }
    virtual void OnEventUserAttrib(IClientUserItem*) {}
    virtual void OnEventCustomFace(IClientUserItem*, bool) {}

    /// The view seat of a chair; none for a value that is no chair.
    std::uint16_t seatOf(ChairId chair) const;

    IGameClientView& view() { return *m_view; }
    const TableState& state() const { return m_state; }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubGameStart(Bytes data);
    bool OnSubAddScore(Bytes data);
    bool OnSubGiveUp(Bytes data);
    bool OnSubGameEnd(Bytes data);
    bool OnSubCompareCard(Bytes data);
    bool OnSubLookCard(Bytes data);
    bool OnSubPlayerExit(Bytes data);
    bool OnSubOpenCard(Bytes data);
    bool OnSubWaitCompare(Bytes data);
    bool OnScenePlay(Bytes data);
    void resetTable();
    void setCurrent(ChairId chair);
    /// Takes a chair out of the hand; false when it was out already.
    bool takeOut(ChairId chair);
    /// On the player's turn: with less than two bets' worth of coins left, only giving up stays.
    void checkCoinsLeft();
    void voice(Voice line, ChairId chair, bool second = false);
    bool watching() const { return IsLookonMode(); }

    TableState m_state;
    std::unique_ptr<IGameClientView> m_view;
};

} // namespace SANSHUN
