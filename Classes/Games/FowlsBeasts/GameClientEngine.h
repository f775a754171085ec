#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "Classes/Games/BankerTable/PagingWindow.h"
#include "Classes/Games/FowlsBeasts/GameLogic.h"
#include "Classes/Games/FowlsBeasts/IGameClientView.h"
#include "Classes/Games/FowlsBeasts/Messages.h"

#include <memory>
#include <span>
#include <vector>

namespace RAZADIDUDOVOZA {

/// The time mode of the table's screen.
enum TimeMode : int {
    kModeFree = 1,
    kModeBetting = 2,
    kModeResult = 3,
};

enum class BetResult {
    Sent,
    /// Not now: outside betting, or the player only watches.
    Closed,
    /// Not even the least chip is covered.
    NoGold,
};

/// A robot's bets are hidden from a user with this right.
inline constexpr std::uint32_t kHideRobotBetsRight = 0x20000000;

/// The fowls-and-beasts table: the betting tables' phases and bet book, with no banker seat, bets taken back and
/// staked again, and the light's outcome in a history strip of eight.
class CGameClientEngine final : public BANKER::CBankerTableEngineWith<IGameClientView> {
public:
    static constexpr std::size_t kStripWidth = 8;

    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;
    void OnEventUserScore(IClientUserItem* user, bool lookon) override;
    void OnEventUserStatus(IClientUserItem* user, bool lookon) override;
    void OnCloseGame() override;
    bool AllowBackGroundSound(bool) { return true; }

    // What the screen asks.
    /// A chip of the selected value on area 1-11; a selection the gold does not cover falls to the largest chip it
    /// does.
    BetResult placeBet(std::uint8_t area);
    /// Takes back the round's own bets; false outside betting.
    bool clearBets();
    /// Stakes the last round's bets again; NoGold when the gold does not cover them.
    BetResult repeatBets();
    void selectChip(std::size_t index);
    bool pageHistory(bool back);
    /// The light stopped on `lamp`: the outcome, which enters the history unless it ends the shark's second run.
    ResultType onLightStopped(int lamp, bool bonus);

    /// This round's betting was announced to the player (rather than joined under way).
    bool roundFromItsStart() const { return m_roundFromItsStart; }
    int timeMode() const { return m_timeMode; }
    Score selectedChip() const { return m_selected; }
    Score thisRangeCash() const { return m_thisRangeCash; }
    Score continueCash() const { return m_continueCash; }
    Score roundScore() const { return m_roundScore; }
    Score totalScore() const { return m_totalScore; }
    std::uint8_t sharkExtra() const { return m_sharkExtra; }
    const std::vector<ResultType>& history() const { return m_history; }
    const BANKER::PagingWindow& strip() const { return m_strip; }
    /// The area's totals, 1-11.
    Score allOn(std::uint8_t area) const { return m_bets.all(static_cast<std::size_t>(area - kFirstArea)); }
    Score ownOn(std::uint8_t area) const { return m_bets.own(static_cast<std::size_t>(area - kFirstArea)); }

private:
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSubOther(std::uint16_t sub, Bytes data) override;
    bool OnSubClearJetton(Bytes data);
    bool OnSubContinueJetton(Bytes data);
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t frameStatus, Bytes data) override;

    void setGameStatus(std::uint8_t status, std::uint32_t seconds);
    /// The chips and areas: on only while betting, for a player who bets, as far as the gold covers each chip.
    void UpdateButtonContron(bool allow);
    /// Chips the gold no longer covers go off; with less than the least chip, the areas too.
    void CashButtonCanUse();
    /// The player's gold, shown and signed-in alike.
    void setGold(Score gold);
    void AddPlayerAssets(Score amount);
    /// A bet of another chair that a user with the right does not see.
    bool hiddenRobot(ChairId chair, std::uint8_t robot) const;
    bool allowsBetting() const;

    bool m_roundFromItsStart = false;
    int m_timeMode = kModeFree;
    Score m_selected = GoldArray.front();
    /// What the echoes booked of the player's bets this round, and what the last round's came to.
    Score m_thisRangeCash = 0;
    Score m_continueCash = 0;
    std::uint8_t m_sharkExtra = 0;
    Score m_roundScore = 0;
    Score m_totalScore = 0;
    /// The betting clock is under its last two seconds.
    bool m_lastSeconds = false;
    std::vector<ResultType> m_history;
    BANKER::PagingWindow m_strip{kStripWidth};
};

} // namespace RAZADIDUDOVOZA
