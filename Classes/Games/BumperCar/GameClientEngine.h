#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "Classes/Games/BankerTable/HistoryRing.h"
#include "Classes/Games/BankerTable/PagingWindow.h"
#include "Classes/Games/BumperCar/GameLogic.h"
#include "Classes/Games/BumperCar/IGameClientView.h"
#include "Classes/Games/BumperCar/Messages.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace PENGPENGCAR {

enum class BetResult {
    Sent,
    /// Not now, or not this player: outside betting, too late on the clock, no chip, a banker or a looker-on.
    Closed,
    /// The shown gold is gone.
    NoGold,
    /// The chip is above what may still be staked.
    OverCap,
};

/// The buttons as the rule leaves them.
struct ButtonState {
    std::array<bool, 6> chips{};
    bool applyShown = true;
    bool applyEnabled = false;
    bool cancelShown = false;
    bool cancelEnabled = false;
    /// The cancel button offers stepping down.
    bool stepDown = false;
};

using History = BANKER::HistoryRing<WinFlags, 65, 9>;

/// The bumper-car table: the betting tables' messages, a banker seat with its queue, the wheel's slot and the end of
/// the round 15 s after the result.
class CGameClientEngine final : public BANKER::CBankerTableEngineWith<IGameClientView> {
public:
    static constexpr std::size_t kStripWidth = 9;
    /// The end of the round comes this long after the result.
    static constexpr float kRoundOverSeconds = 15;

    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    /// Every clock is kept: a play snapshot runs the one its status byte names.
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override {
        CBankerTableEngine::OnEventGameClockInfo(chair, seconds, clockId);
        return true;
    }
    bool OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data, std::size_t size) override;
    void OnCloseGame() override;

    // What the screen asks.
    /// The bet cap: the own room, the area limit and the banker's room, at a multiple of 1.
    Score GetUserMaxJetton() const;
    /// A chip on area 1-8 with `clockSeconds` left on the own clock.
    BetResult placeBet(std::uint8_t area, Score chip, std::uint32_t clockSeconds);
    void applyBanker();
    void cancelBanker();
    /// The round's end, 15 s after its result while it is still shown: it enters the history.
    void onRoundOver();
    bool pageHistory(bool back);
    ButtonState buttons() const;
    /// The player bets at this table (neither banking nor watching).
    bool playerBets() const { return playing() && !m_flags.banker; }

    /// This round's betting was announced to the player (rather than joined under way).
    bool roundFromItsStart() const { return m_roundFromItsStart; }
    std::uint8_t slot() const { return m_slot; }
    Score endOwnScore() const { return m_endOwnScore; }
    const History& history() const { return m_history; }
    const BANKER::PagingWindow& strip() const { return m_strip; }
    std::size_t roundsEverAdded() const { return m_roundsAdded; }
    Score allOn(std::uint8_t area) const { return m_bets.all(static_cast<std::size_t>(area - kFirstArea)); }
    Score ownOn(std::uint8_t area) const { return m_bets.own(static_cast<std::size_t>(area - kFirstArea)); }

protected:
    void onBettingClosed() override;

private:
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubChangeBanker(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubApplyBanker(Bytes data) override { return applyByChair(data, false); }
    bool OnSubCancelBanker(Bytes data) override { return cancelByChair(data); }
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSubOther(std::uint16_t sub, Bytes data) override;
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t frameStatus, Bytes data) override;
    /// What both entry scenes carry: the banker seat, the own maximum and the table's limits.
    template <class Scene> void takeScene(const Scene& scene);
    void UpdateButtonContron();
    void onBankerQueueChanged() override { UpdateButtonContron(); }
    void addHistory(const WinFlags& flags);
    /// The shown gold: the own user's score, or the signed-in gold without one.
    void updateGold();

    bool m_roundFromItsStart = false;
    std::uint8_t m_slot = 1;
    Score m_endOwnScore = 0;
    bool m_roundShown = false;
    bool m_clockClosed = false;
    History m_history;
    BANKER::PagingWindow m_strip{kStripWidth};
    std::size_t m_roundsAdded = 0;
};

} // namespace PENGPENGCAR
