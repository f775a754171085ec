#pragma once

#include "Classes/Games/ForestKingdom/BetItems.h"
#include "Classes/Games/ForestKingdom/IGameClientView.h"
#include "Classes/Games/ForestKingdom/Messages.h"
#include "Classes/Games/ForestKingdom/RoundState.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <memory>
#include <span>

namespace FORESETKINGDOM {

/// The last result as the interface shows it.
struct LastResult {
    tagResult result;
    std::int32_t side = 0;
    std::int32_t previousSide = 0;
    /// The crown bonus, -1 when the mode was not the crown.
    std::int64_t crownBonus = -1;
    std::int32_t scoreChange = 0;
    /// -1 until this visit has seen a result.
    std::int32_t mode = -1;
};

/// The forest wheel: up to 100 players bet on twelve animal-and-colour items and three sides; the server decides
/// every result, which the screen spins out on the 3D board.
class CGameClientEngine final : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data, std::size_t size) override;
    void OnCloseGame() override;

    // What the screen asks.
    /// Betting is open to the player: the betting phase with a second or more left, and not only watching.
    bool bettingOpen() const;
    /// A chip on an item (0-14): the chip, or the item's room when smaller; false when nothing was sent.
    bool placeBet(std::size_t item, std::int64_t chip);
    /// Clears the own stakes (betting phase only).
    bool clearBets();
    /// Sends the last staked round's fifteen stakes again, zeros included, after a clear (betting phase only).
    bool repeatBets();

    RoundClock& clock() { return m_clock; }
    const RoundClock& clock() const { return m_clock; }
    const BetBoard& bets() const { return m_bets; }
    const HistoryRows& history() const { return m_history; }
    const LastResult& last() const { return m_last; }
    /// The score as the server last sent it, with the round's change.
    std::int64_t keptScore() const { return m_keptScore; }
    /// The kept score less the own stakes of the round.
    std::int64_t shownScore() const { return m_shownScore; }
    bool resultSeen() const { return m_resultSeen; }
    /// This round's betting was announced to the player (rather than joined under way).
    bool roundFromItsStart() const { return m_roundFromItsStart; }
    IGameClientView& view() { return *m_view; }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubGameFree(Bytes data);
    bool OnSubGameStart(Bytes data);
    bool OnSubPlaceJetton(Bytes data);
    bool OnSubGameEnd(Bytes data);
    bool OnSubGameRecord(Bytes data);
    bool OnSubPlaceJettonFail(Bytes data);
    bool OnSubJettonClear(Bytes data);
    bool OnSceneFree(Bytes data);
    bool OnScenePlay(Bytes data);
    void takeResult(const tagResult& result, std::int32_t side);
    void restake();
    bool sendBet(std::int32_t kind, std::int32_t animal, std::int32_t colour, std::int32_t side, std::int64_t amount);

    std::unique_ptr<IGameClientView> m_view;
    RoundClock m_clock;
    BetBoard m_bets;
    HistoryRows m_history;
    LastResult m_last;
    std::int64_t m_keptScore = 0;
    std::int64_t m_shownScore = 0;
    bool m_resultSeen = false;
    bool m_roundFromItsStart = false;
};

} // namespace FORESETKINGDOM
