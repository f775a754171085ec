// What the player does at the table: the bets, look, give-up, open and comparison the view sends, each checked against
// the player's coins first, and the choice of whom to compare with.

#include "Classes/Games/GoldenFlower/GameClientView.h"

#include "Classes/Games/GoldenFlower/TableClock.h"
#include "Classes/Services/Toast.h"
#include "libQuenmarix/Wire/Saturating.h"

namespace SANSHUN {

namespace {
constexpr float kToastSize = 35;
} // namespace

// Returns 0 both for an empty purse and when the player cannot be found; `covers` tests for the
// second case itself before relying on the figure.
Score CGameClientView::ownCoins() const {
    CGameFrameEngine* game = frameEngine();
    IClientUserItem* me = game ? game->GetTableUserItem(m_state->ownChair) : nullptr;
    return me ? me->GetUserScore() : 0;
}

void CGameClientView::sendBet(std::uint16_t kind, Score amount, BetFlag flag) {
    const CMD_C_AddScore bet{.wState = kind, .lScore = amount, .wFlag = flag};
    const auto bytes = encodeRecord(bet);
    SendSocketData(SUB_C_ADD_SCORE, bytes.data(), bytes.size());
}

// Measures the coins against the whole stake of the hand: with 100 already on the table, a bet of
// 50 needs 150 coins. When they fall short it shows the text and gives up the hand itself, so a
// caller has nothing left to do but return.
bool CGameClientView::covers(Score amount, std::string_view shortText) {
    CGameFrameEngine* game = frameEngine();
    // With the player unknown, the 0 from `ownCoins` would read as a shortage and give up the
    // hand, so the bet is let through.
    if (!game || !game->GetTableUserItem(m_state->ownChair)) return true;
    if (ownCoins() >= addScore(m_state->ownTableScore(), amount)) return true;
    ShowTextUntil::getInstance()->showText(shortText, kToastSize);
    sendScoketGiveUp();
    return false;
}

void CGameClientView::sendScoketJettonCard(Score amount) {
    stopClock(IDI_USER_ADD_SCORE);
    m_seats.showClock(kOwnSeat, false);
    if (!covers(amount, "您的剩余金币不够加注!")) return;
    sendBet(static_cast<std::uint16_t>(BetKind::Raise), amount, BetFlag::Plain);
}

// The arguments are ignored and the price comes from the table state. With a cell of 10 and
// current times of 3 it is 30, or 60 after looking.
void CGameClientView::sendScoketFollwCard(Score, ChairId) {
    stopClock(IDI_USER_ADD_SCORE);
    m_seats.showClock(kOwnSeat, false);
    const TableState& s = *m_state;
    const Score looked = s.ownLooked() ? 2 : 1;
    Score amount = mulScore(mulScore(s.cellScore, s.currentTimes), looked);
    // Before any multiple is set a follow costs one cell, doubled after looking.
    if (amount == 0) amount = mulScore(s.cellScore, looked);
    if (amount % s.cellScore != 0) return;
    if (!covers(amount, "您的剩余金币不够跟注!")) return;
    sendBet(static_cast<std::uint16_t>(BetKind::Follow), amount, BetFlag::Plain);
}

void CGameClientView::sendScoketLookCard() {
    // Set before the panel refresh, which reads this flag to double the follow amount.
    if (m_state->ownChair < kChairCount) m_state->looked[m_state->ownChair] = true;
    if (m_panel) m_panel->updateBtnAndSlide();
    SendSocketData(SUB_C_LOOK_CARD);
}

void CGameClientView::sendScoketGiveUp() {
    stopClock(IDI_USER_ADD_SCORE);
    SendSocketData(SUB_C_GIVE_UP);
}

void CGameClientView::sendOpenCard(Score, ChairId) {
    m_state->openCard = true;
    // The factor 2 is fixed here and does not depend on having looked: a cell of 10 at times 3
    // gives 60. The bet goes out ahead of the open request.
    sendBet(kBetBeforeAction, mulScore(2, mulScore(m_state->cellScore, m_state->currentTimes)), BetFlag::Open);
    SendSocketData(SUB_C_OPEN_CARD);
}

void CGameClientView::compareWith(ChairId chair) {
    // With nobody else live there is nobody to compare with, and nothing goes out.
    if (chair >= kChairCount) return;
    const CMD_C_CompareCard compare{.wCompareUser = chair};
    const auto bytes = encodeRecord(compare);
    SendSocketData(SUB_C_COMPARE_CARD, bytes.data(), bytes.size());
}

void CGameClientView::sendCompareCard(Score, ChairId) {
    TableState& s = *m_state;
    s.comparing = true;
    if (m_panel) m_panel->setVisible(false);
    sendBet(kBetBeforeAction, mulScore(2, mulScore(s.cellScore, s.currentTimes)), BetFlag::Compare);
    stopClock(IDI_USER_ADD_SCORE);
    // The target is picked without asking when two players are left, or when it is the own turn
    // and the own stake is still a single cell. Otherwise the markers go up and the choice is left
    // to a touch.
    if ((s.ownTurn() && s.ownTableScore() == s.cellScore) || s.liveCount == 2) {
        compareWith(s.previousLive(s.ownChair));
        return;
    }
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (chair != s.ownChair && s.plays(chair)) m_seats.offerMarker(s.playStatus[chair], chair);
    // Lets `onTouchEnded` act; until then touches on the table are ignored.
    s.choosingTarget = true;
    SendSocketData(SUB_C_WAIT_COMPARE);
    startClock(s.ownChair, IDI_USER_COMPARE_CARD, kTurnSeconds);
}

void CGameClientView::onTouchEnded(engine::Vec2 world) {
    TableState& s = *m_state;
    if (!s.choosingTarget) return;
    // A chair that left or gave up since the markers came is no longer there to compare with.
    const ChairId chair = m_seats.pickMarker(world);
    // Returns with `choosingTarget` still set, so the player can touch another marker.
    if (!s.plays(chair)) return;
    // Cleared before sending, so a second touch cannot ask for another comparison.
    s.choosingTarget = false;
    compareWith(chair);
    m_seats.hideFlag(kOwnSeat);
    m_seats.clearMarkers();
}

// A lost seat is flagged and greyed at once and gets an empty callback. The winning seat's
// callback is what starts the next turn, after its result has been shown.
void CGameClientView::showCompareResult(std::uint16_t seat, bool won, ChairId chair) {
    if (isClosing()) return;
    if (!won) {
        m_seats.showCompareResult(seat, false, {});
        m_seats.setFlag(seat, picture::kCompareLoseFlag);
        setCardToGray(seat);
        return;
    }
    if (m_state->hasLooked(chair)) m_seats.setFlag(seat, picture::kLookFlag);
    m_seats.showCompareResult(seat, true, [this] {
        // A hand that ended while the comparison was shown has no next turn: the ready clock stays.
        if (!m_state->handUnderWay()) return;
        // `currentChair` is read when the callback runs, so a change during the showing is taken
        // into account.
        startClock(m_state->currentChair, IDI_USER_ADD_SCORE, kTurnSeconds);
        offerPanel(true, 99);
    });
}

} // namespace SANSHUN
