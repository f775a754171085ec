#pragma once

#include "Classes/Games/BankerTable/GoldChipTableEngine.h"
#include "Classes/Games/TwoEightBar/GameLogic.h"
#include "Classes/Games/TwoEightBar/IGameClientView.h"
#include "Classes/Games/TwoEightBar/Messages.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace GANGBATTLE28 {

enum class BetResult {
    Sent,
    /// Not now: no betting phase, the player is the banker or only watches, or the clock is nearly out.
    Closed,
    /// The gold does not hold the chip.
    TooPoor,
};

/// An applicant for the banker seat, as the queue list shows it.
struct Applicant {
    std::uint32_t userId = 0;
    ChairId chair = kNoChair;
};

/// One column of the history: per door (lower, upper, heaven), 3 won with an own bet, 1 won without, 2 lost with an
/// own bet, 0 lost without, -1 empty.
using HistoryColumn = std::array<std::int32_t, kDoorCount>;

/// The result panel's figures of the last round.
struct EndScores {
    Score banker = 0;
    Score own = 0;
    Score returned = 0;
};

/// The betting clock's seconds below which a touch sends no bet.
inline constexpr std::uint32_t kLastBetSeconds = 2;

/// The two-eight bar table: the betting tables' messages, the six door areas, the banker queue by user ID, the four
/// hands and the dice, the settling and the history.
class CGameClientEngine final : public BANKER::CGoldChipTableEngineWith<IGameClientView> {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnResetGameEngine() override;
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;

    // What the screen asks.
    /// A chip on an area (1-6), sent with the seconds the own clock shows; drawn only when the server echoes it.
    BetResult placeBet(std::uint8_t area, Score chip, std::uint32_t clockSeconds);
    /// The apply button: sub 2 once, while the gold meets the condition; false when it does not.
    bool requestApply();
    /// The cancel button: sub 3.
    void requestCancel();
    /// The robots' waiting bets, drawn now.
    void drawRobotBets();

    const std::vector<Applicant>& applicants() const { return m_applicants; }
    /// The player's own confirmed total on the area (1-6).
    Score ownTotal(std::uint8_t area) const;
    Score ownTotals() const { return m_bets.ownSum(); }
    Score shownMaximum() const { return m_shownMaximum; }
    /// Sub 2 went and no cancel, step-down or queue change has cleared it since.
    bool applySent() const { return m_applySent; }
    const TableTiles& tiles() const { return m_tiles; }
    const std::array<std::uint8_t, 2>& dice() const { return m_dice; }
    /// The tile slot dealt first, 0, 2, 4 or 6, by the dice of the round.
    std::uint8_t startSlot() const { return m_startSlot; }
    const EndScores& endScores() const { return m_end; }
    /// Per door, whether it beat the banker; a tie goes to the banker.
    DoorWins doorWins() const;
    const AreaWins& winningAreas() const { return m_areaWins; }
    bool settled() const { return m_settled; }
    bool endPanelOpen() const { return m_panelOpen; }
    const std::vector<HistoryColumn>& history() const { return m_history; }
    std::uint32_t gameCount() const { return m_gameCount; }
    std::uint32_t bankerCount() const { return m_bankerCount; }
    /// This round's betting was announced to the player (rather than joined under way).
    bool roundFromItsStart() const { return m_roundFromItsStart; }

    /// The first tile slot for a dice sum; another sum keeps `previous`.
    static std::uint8_t startSlotFor(int sum, std::uint8_t previous);

private:
    bool ignoresMessagesWhileClosing() const override { return false; }
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubApplyBanker(Bytes data) override;
    bool OnSubChangeBanker(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSubCancelBanker(Bytes data) override;
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t status, Bytes data) override;
    Score buttonCeiling() const override { return m_bets.ownMaximum(); }
    /// From the start of betting to the settling, the server's gold waits.
    void takeOwnScore(IClientUserItem* user) override;

    /// What both entry snapshots carry: the own gold and maximum, the banker seat and the table's limits.
    template <class Scene> void takeScene(const Scene& scene);
    /// The engine's applied flag and the request sent with it, cleared together.
    void clearApplied();
    /// The gold the server sent while the round was open becomes the gold shown.
    void releaseGold();
    bool ownInQueue() const;
    std::uint32_t ownUserId() const;
    /// A shown second of the result phase: the settling at half the round's longest, the end panel at a third.
    void onResultSecond(std::uint32_t shown);
    void settle();
    void appendHistory(const HistoryColumn& column);
    void clearRound();

    Score m_shownMaximum = 0;
    bool m_applySent = false;
    bool m_holdingGold = false;
    bool m_roundFromItsStart = false;
    std::optional<Score> m_heldGold;
    std::vector<Applicant> m_applicants;
    TableTiles m_tiles{};
    std::array<std::uint8_t, 2> m_dice{};
    std::uint8_t m_startSlot = 0;
    EndScores m_end;
    AreaWins m_areaWins{};
    /// A round's result arrived (sub 102) and is not settled yet.
    bool m_roundArrived = false;
    bool m_settled = false;
    bool m_panelOpen = false;
    std::uint32_t m_resultMaximum = 0;
    std::vector<HistoryColumn> m_history;
    std::uint32_t m_gameCount = 0;
    std::uint32_t m_bankerCount = 0;
};

} // namespace GANGBATTLE28
