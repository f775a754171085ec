#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "Classes/Games/BankerTable/HistoryRing.h"
#include "Classes/Games/OxTable/GameLogic.h"
#include "Classes/Games/OxTable/IGameClientView.h"
#include "Classes/Games/OxTable/Messages.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace DAZEZIRE {

/// One round's outcome: per area 1-4, whether it beat the banker.
using RoundFlags = std::array<std::uint8_t, kAreaCount>;
using History = HistoryRing<RoundFlags>;

/// Requests of the banker button and the queue popup, by the tags their buttons carry.
enum BankerRequest : int {
    kRequestApply = 4,
    kRequestCancel = 5,
    kRequestGrab = 6,
};

enum class BetResult {
    Sent,
    /// Not now: no betting phase, the player is the banker or only watches.
    Closed,
    /// The chip does not fit what may still be staked.
    OverCap,
};

/// The ox table: the betting tables' messages plus the cards, the grab of the banker seat and the history.
class CGameClientEngine final : public BANKER::CBankerTableEngineWith<IGameClientView> {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnResetGameEngine() override;

    // What the screen asks.
    /// The most one more chip may be worth: a tenth of the own maximum less the own bets, and with a player as
    /// banker no more than the banker and the area limit cover at the top multiple.
    Score chipRoom() const;
    BetResult placeBet(std::uint8_t area, Score chip);
    /// False, sending nothing, when the player's gold is below the apply condition for an application or a grab.
    bool requestBanker(int request);
    /// The show of the round's cards ended: the round enters the history and the gold shows the round's result.
    void onShowComplete();
    /// The grab button's rule.
    bool grabOffered() const;
    /// A system notice said something went wrong: a player too poor for the seat leaves the queue display.
    void onBankerNotice();

    const History& history() const { return m_history; }
    const TableCards& cards() const { return m_cards; }
    /// Own bets, score and the banker's of the last result.
    Score endOwnScore() const { return m_endOwnScore; }
    Score endBankerScore() const { return m_endBankerScore; }
    /// Per area 1-4, whether it beat the banker with the cards held.
    RoundFlags deduceWinners() const;

protected:
    void onBettingClosed() override { m_view->closeBetting(); }

private:
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubChangeBanker(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubApplyBanker(Bytes data) override { return applyByChair(data, true); }
    bool OnSubCancelBanker(Bytes data) override { return cancelByChair(data); }
    bool OnSubOther(std::uint16_t sub, Bytes data) override;
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSubCatchBanker(Bytes data);
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t frameStatus, Bytes data) override;
    /// What both entry scenes carry: the own maximum, the banker seat and the table's limits.
    template <class Scene> void takeScene(const Scene& scene);
    /// A round whose show was cut short still enters the history.
    void settlePendingRound();
    Score ownUserScore() const;

    History m_history;
    TableCards m_cards{};
    bool m_roundPending = false;
    Score m_endOwnScore = 0;
    Score m_endBankerScore = 0;
};

} // namespace DAZEZIRE
