#pragma once

#include "Classes/Games/Baccarat/GameLogic.h"
#include "Classes/Games/Baccarat/HistoryGrid.h"
#include "Classes/Games/Baccarat/IGameClientView.h"
#include "Classes/Games/Baccarat/Messages.h"
#include "Classes/Games/BankerTable/GoldChipTableEngine.h"

#include <array>
#include <deque>
#include <memory>
#include <span>

namespace BACCARATNEW {

enum class BetResult {
    Sent,
    /// Not now: no betting phase, the player is the banker or only watches.
    Closed,
    /// The chip does not fit what may still be staked.
    OverCap,
    /// The gold does not hold the chip.
    TooPoor,
};

/// One round of the history grid.
struct HistoryEntry {
    /// The player's part: 0 not played, 1 won, 2 lost.
    std::uint8_t played = 0;
    std::uint8_t playerPoints = 0;
    std::uint8_t bankerPoints = 0;
    std::uint8_t king = kKingNone;
    bool playerPair = false;
    bool bankerPair = false;
};

/// The rounds counted by winner since the table was entered.
struct HistoryCounts {
    Score banker = 0;
    Score player = 0;
    Score ties = 0;
};

/// The round's figures the result shows.
struct RoundResult {
    std::array<Score, kAreaCount> areas{};
    Score total = 0;
    /// The banker's winnings of the round.
    Score banker = 0;
};

/// The seconds left on the result clock when the result shows, and when a newcomer still sees the cards laid.
inline constexpr std::uint32_t kResultSeconds = 14;
inline constexpr std::uint32_t kJoinCardsAbove = 4;
inline constexpr std::uint32_t kJoinResultBelow = 13;

/// The baccarat table: the betting tables' messages, the eight areas and their cap, the two hands, the robots'
/// queue and the history.
class CGameClientEngine final : public BANKER::CGoldChipTableEngineWith<IGameClientView> {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnResetGameEngine() override;
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;

    // What the screen asks.
    /// The most the player may still stake on the area, by the banker's worst case; 0 for no area.
    Score GetMaxPlayerScore(std::uint8_t area) const;
    /// A chip on an area: sent and drawn as the player's own when the table takes it.
    BetResult placeBet(std::uint8_t area, Score chip);
    /// The apply button (sub 2, when the gold and the ceiling meet the condition) and the cancel button (sub 3).
    void requestApply();
    void requestCancel();
    /// The robots' waiting bets, drawn now.
    void drawRobotBets();
    void pageHistory(bool older);

    const HandCounts& cardCounts() const { return m_counts; }
    const TableCards& cards() const { return m_cards; }
    const RoundResult& result() const { return m_result; }
    bool resultShown() const { return m_resultShown; }
    const HistoryGrid<HistoryEntry, 64, 5>& history() const { return m_history; }
    const HistoryCounts& historyCounts() const { return m_tally; }
    Score ceiling() const { return m_ceiling; }
    Score sumSent() const { return m_sumSent; }
    std::size_t unconfirmedChips() const { return m_unconfirmed.size(); }

private:
    struct OwnChip {
        std::uint8_t area = 0;
        Score score = 0;
    };

    bool ignoresMessagesWhileClosing() const override { return false; }
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubApplyBanker(Bytes data) override { return applyByChair(data, true); }
    bool OnSubChangeBanker(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSubCancelBanker(Bytes data) override { return cancelByChair(data); }
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t status, Bytes data) override;
    Score buttonCeiling() const override { return m_ceiling; }

    /// What both entry snapshots carry: the own gold and ceiling, the banker seat and the table's limits.
    template <class Scene> void takeScene(const Scene& scene);
    /// The result once a round: with the history entry and the gold, or (for a newcomer) without the history.
    void showResult(bool withHistory);
    void appendHistory(const HistoryEntry& entry);
    /// Clears the round's stakes, sums and queues.
    void clearRound();

    TableCards m_cards{};
    HandCounts m_counts{};
    RoundResult m_result;
    bool m_resultShown = false;
    Score m_ceiling = 0;
    Score m_sumSent = 0;
    std::deque<OwnChip> m_unconfirmed;
    HistoryGrid<HistoryEntry, 64, 5> m_history;
    HistoryCounts m_tally;
};

} // namespace BACCARATNEW
