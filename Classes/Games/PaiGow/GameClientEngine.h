#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "Classes/Games/PaiGow/ChipSpots.h"
#include "Classes/Games/PaiGow/GameLogic.h"
#include "Classes/Games/PaiGow/IGameClientView.h"
#include "Classes/Games/PaiGow/Messages.h"
#include "Classes/Games/PaiGow/RecordPages.h"

#include <array>
#include <memory>
#include <span>
#include <string>

namespace WENZHOUTWO {

/// The banker button's tags: the request its next touch sends.
enum BankerRequest : int {
    kRequestApply = 1,
    kRequestCancel = 2,
};

enum class BetResult {
    Sent,
    /// Not now: no betting phase, the player is the banker or only watches.
    Closed,
    /// The chip does not fit what may still be staked.
    OverCap,
};

/// The result panel's figures of the last round.
struct EndScores {
    Score player = 0;
    Score playerReturn = 0;
    Score banker = 0;
    Score bankerReturn = 0;
};

/// The pai gow table: the betting tables' messages, the banker queue by nickname, the four hands and the history.
class CGameClientEngine final : public BANKER::CBankerTableEngineWith<IGameClientView> {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;
    void OnEventUserEnter(IClientUserItem* user, bool lookon) override;

    // What the screen asks.
    /// The most that may still be staked on the area (1-6; 255 asks for the most over the areas), never below 0.
    Score GetUserMaxJetton(std::uint8_t area) const;
    BetResult placeBet(std::uint8_t area, Score chip);
    /// The banker button's touch by its tag; other tags send nothing.
    void requestBanker(int request);
    /// The request the banker button offers now.
    BankerRequest bankerButton() const { return m_flags.applied ? kRequestCancel : kRequestApply; }
    /// The fourth hand is open: the round enters the history, the result panel shows and its sound plays.
    void onShowComplete();
    void pageRecords(bool back);

    const RecordPages& records() const { return m_records; }
    const TableCards& cards() const { return m_cards; }
    /// The type pictures' columns of the four hands.
    const std::array<std::uint8_t, kHandCount>& typeCodes() const { return m_typeCodes; }
    const EndScores& endScores() const { return m_end; }
    bool resultShown() const { return m_resultShown; }
    bool resultReady() const { return m_resultReady; }
    /// Per door, whether it beat the banker with the cards held; a tie goes to the banker.
    DoorWins deduceWinner() const;
    const std::string& playerName() const { return m_playerName; }
    Score playerWinnings() const { return m_playerWinnings; }
    const std::string& bankerName() const { return m_bankerName; }
    ChipSpots& chipSpots() { return m_spots; }

private:
    bool OnSubGameFree(Bytes data) override;
    bool OnSubGameStart(Bytes data) override;
    bool OnSubPlaceJetton(Bytes data) override;
    bool OnSubGameEnd(Bytes data) override;
    bool OnSubApplyBanker(Bytes data) override { return applyByChair(data, false); }
    bool OnSubCancelBanker(Bytes data) override;
    bool OnSubChangeBanker(Bytes data) override;
    bool OnSubGameRecord(Bytes data) override;
    bool OnSubPlaceJettonFail(Bytes data) override;
    bool OnSceneFree(Bytes data) override;
    bool OnScenePlay(std::uint8_t status, Bytes data) override;
    /// The banker seat as a chair names it; -1 leaves the rounds or the winnings as they are. An empty chair changes
    /// nothing.
    void setBankerInfo(ChairId chair, std::int64_t rounds, Score winnings);
    void takeOwnUser();
    void takeCards(const TableCards& cards);
    /// A round whose show was cut short still enters the history.
    void settlePendingRound();

    RecordPages m_records;
    ChipSpots m_spots;
    TableCards m_cards{};
    std::array<std::uint8_t, kHandCount> m_typeCodes{};
    EndScores m_end;
    bool m_resultReady = false;
    bool m_resultShown = false;
    bool m_roundPending = false;
    std::string m_playerName;
    Score m_playerWinnings = 0;
    std::string m_bankerName;
};

} // namespace WENZHOUTWO
