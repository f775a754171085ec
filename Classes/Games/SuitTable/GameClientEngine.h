#pragma once

#include "Classes/Games/SuitTable/CardGrid.h"
#include "Classes/Games/SuitTable/IGameClientView.h"
#include "Classes/Games/SuitTable/Messages.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <memory>
#include <optional>
#include <span>

namespace FIVESTARS {

/// What became of a touch on an area or the repeat button.
enum class BetCheck {
    Sent,
    /// Not now: no betting phase, no seat, no multiple, or the player only watches.
    Closed,
    NoGold,
    /// The own total limit was reached already.
    OverTotal,
    /// The area's own limit would be passed.
    OverArea,
    /// A repeat with no bet in the last round.
    NoPrevious,
};

/// The dialog that refuses a touch; empty for one that went, or that closed betting refuses without a word.
std::string_view refusalText(BetCheck check, std::uint8_t area);

/// The chip step's next value: 1,000 up to 10,000,000 by tens, then 1,000 again.
std::int32_t nextChipStep(std::int32_t step);

/// The round as the player sees it.
struct SuitRound {
    std::uint8_t status = GS_FREE;
    /// The own chair once a snapshot told it.
    ChairId meChair = kNoChair;
    std::int32_t step = 1'000;
    std::int32_t multiple = 1;
    /// The player's gold when last read: when betting starts and when the round is over.
    Score gold = 0;
    /// What the player's bets of this round come to, as far as the client knows.
    Score ownSent = 0;
    Score roundScore = 0;
    /// The round scores since the player sat down.
    Score runningTotal = 0;
    AreaScores own{};
    AreaScores all{};
    AreaScores previous{};
    UserLimits limits;
    AreaCounts areaHistory{};
    std::uint8_t round = 0;
    CardGrid grid;
    /// The last card drawn, 0 before one.
    std::uint8_t card = 0;

    Score stake() const { return static_cast<Score>(step) * multiple; }
};

/// The suit table: the phases, the five areas' totals and the player's own, the drawn cards, and the player's
/// bets, repeats and take-backs.
class CGameClientEngine final : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;
    bool OnEventGameClockKill(std::uint16_t) override { return false; }
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data, std::size_t size) override;
    void OnCloseGame() override;

    // What the screen asks.
    void stepChip();
    BetCheck placeBet(std::uint8_t area);
    BetCheck repeatBets();
    /// Sends the round's own totals back; false when nothing went.
    bool takeBack();
    /// Reads the player's gold, once the own chair is known.
    void readGold();

    const SuitRound& round() const { return m_round; }
    IGameClientView& view() { return *m_view; }
    /// The player takes part (rather than only watching).
    bool playing() const { return !IsLookonMode(); }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubGameFree(Bytes data);
    bool OnSubGameStart(Bytes data);
    bool OnSubGameEnd(Bytes data);
    bool OnSubPlaceBet(Bytes data);
    bool OnSubPlaceBetFail(Bytes data);
    bool OnSubUserContinueDetain(Bytes data);
    bool OnSceneFree(Bytes data);
    bool OnScenePlay(Bytes data);

    /// The own chair as an index into the records' 100 chairs; none while the kernel has no own user.
    std::optional<std::size_t> ownIndex() const;
    void SetMeChairID();
    /// Status of the frame and the round, and the screen's phase.
    void enterStatus(std::uint8_t status);
    void showHistory(const HistoryCards& cards);
    void takeOwn(const ChairScores& chairs);
    void sumOwnSent();

    std::unique_ptr<IGameClientView> m_view;
    SuitRound m_round;
};

} // namespace FIVESTARS
