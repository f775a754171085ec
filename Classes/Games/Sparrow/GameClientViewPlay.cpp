// The table's play: its buttons and the clock, the tiles and the end panel.

#include "Classes/Games/Sparrow/GameClientView.h"

#include "Classes/Services/AudioHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <algorithm>

namespace XZDDSPARROW {
namespace {

// Text colour of row 0 of the end panel, which showGameEnd fills from the own seat.
constexpr engine::Color kOwnRow{255, 0, 255, 255};
/// The end panel's rows by view seat: own, right, opposite, left.
constexpr std::array<std::uint16_t, 4> kRowSeats{2, 1, 0, 3};

} // namespace

// --- buttons and the clock ---

void CGameClientView::showButton(ButtonKind kind, bool enabled) {
    if (engine::ui::Button* button = m_buttons[kind]) {
        button->setVisible(true);
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}

// Disables as well as hides, and gameRunning reads the ready button's visibility, so hiding that
// button also changes which question onQuit asks.
void CGameClientView::hideButton(ButtonKind kind) {
    if (engine::ui::Button* button = m_buttons[kind]) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void CGameClientView::showReadyButton() {
    showButton(kReady, true);
}

// With `allShown` the win, kong and peng buttons all appear and those not offered are disabled;
// without it only the offered ones appear. An offer of win alone thus gives three buttons or one.
// Buttons left from an earlier offer are not hidden here, that is hideOperateButtons' part. Pass
// appears in both modes only when offered.
void CGameClientView::showOperateButtons(const OperateOffer& offer, bool allShown) {
    const std::array<std::pair<ButtonKind, bool>, 3> offered{
        {{kWin, offer.win}, {kKong, offer.kong}, {kPeng, offer.peng}}};
    for (const auto& [kind, on] : offered) {
        if (allShown)
            showButton(kind, on);
        else if (on)
            showButton(kind, true);
    }
    if (offer.pass) showButton(kPass, true);
}

void CGameClientView::hideOperateButtons() {
    for (const ButtonKind kind : {kWin, kKong, kPeng, kPass})
        hideButton(kind);
}

void CGameClientView::showTime(std::uint16_t seat, int seconds) {
    if (!m_clock || seat >= 4) return;
    // Seat and place are set before the seconds are looked at, so a call with 0 seconds still
    // moves the clock to the new seat and then stops it.
    m_clockSeat = seat;
    m_clock->setPosition(kClockPlaces[seat]);
    if (seconds <= 0) {
        m_clock->CloseClock();
        return;
    }
    // Only the own seat's clock shakes.
    m_clock->StartClock(seconds, seat == kOwnSeat ? 3 : seconds);
}

void CGameClientView::showSice(std::uint8_t first, std::uint8_t second) {
    if (!m_dice) return;
    m_audio.playEffect("sezi.mp3");
    m_dice->setPoint(first, second);
    m_dice->showSice();
}

// A missing ready button counts as not shown, so the answer then rests on gameEnded and the
// clock's purpose alone.
bool CGameClientView::gameRunning() const {
    const bool readyShown = m_buttons[kReady] && m_buttons[kReady]->isVisible();
    return !m_state.gameEnded && !readyShown && m_state.purpose != ClockPurpose::Ready;
}

void CGameClientView::sendOperate(std::uint8_t code, std::uint8_t tile) {
    const auto bytes = encodeRecord(CMD_C_OperateCard{.cbOperateCode = code, .cbOperateCard = tile});
    if (CGameFrameEngine* engine = frameEngine())
        engine->SendSocketData(SUB_C_OPERATE_CARD, bytes.data(), bytes.size());
}

void CGameClientView::sendDiscard(std::uint8_t tile) {
    // A value that is no deck tile sends nothing, so ClockEnd and onPass hand over the card
    // manager's newest tile without a check of their own.
    if (!isDeckTile(tile)) return;
    const auto bytes = encodeRecord(CMD_C_OutCard{.cbCardData = tile});
    if (CGameFrameEngine* engine = frameEngine()) engine->SendSocketData(SUB_C_OUT_CARD, bytes.data(), bytes.size());
}

void CGameClientView::ClockEnd() {
    CGameFrameEngine* engine = frameEngine();
    // The clock runs for other seats too; only when it counts for the own chair does its end act
    // for the player. The check also covers the engine pointer used in the exchange case below.
    if (!engine || m_state.purposeChair != engine->GetMeChairID()) return;
    switch (m_state.purpose) {
    case ClockPurpose::Ready: onQuit(false); break;
    // Takes the same steps as onTradeCard, but with tiles picked by place, so the exchange goes on
    // when the player chose none or too few.
    case ClockPurpose::Exchange: {
        hideButton(kTrade);
        m_cards.endExchange();
        // The clock gives the tiles of places 12, 11 and 10, whatever their suits.
        m_state.given = {m_state.hand[12], m_state.hand[11], m_state.hand[10]};
        const auto bytes = encodeRecord(CMD_C_ChangeCard{.cbCardData = m_state.given});
        engine->SendSocketData(SUB_C_CHANGE_CARD, bytes.data(), bytes.size());
        setOwnTilesEnabled(false);
        break;
    }
    case ClockPurpose::Discard:
        // A win or kong may still be on offer during the own turn; it lapses when the clock
        // discards.
        hideOperateButtons();
        sendDiscard(m_cards.takeNewestForClock());
        break;
    case ClockPurpose::Operate: onPass(); break;
    }
}

void CGameClientView::onPass() {
    if (m_clock) m_clock->CloseClock();
    hideOperateButtons();
    // After a win the own tiles are locked, so passing throws the newest tile. Before a win it
    // declines the offer with WIK_NULL.
    if (m_state.hasWon)
        sendDiscard(m_cards.ownNewest());
    else
        sendOperate(WIK_NULL, 0);
}

// All local changes come before the send. From here on hasWon makes setLostCard keep the own tiles
// locked and turns onPass into a discard.
void CGameClientView::onHu() {
    hideOperateButtons();
    m_state.hasWon = true;
    setOwnTilesEnabled(false);
    m_cards.hideNewest(kOwnSeat);
    sendOperate(WIK_CHI_HU, 0);
}

void CGameClientView::onPeng() {
    hideOperateButtons();
    sendOperate(WIK_PENG, m_state.operateTile);
}

// kongCode and operateTile must already describe the current offer when the button is pressed;
// nothing here checks them.
void CGameClientView::onGang() {
    hideOperateButtons();
    sendOperate(m_state.kongCode, m_state.operateTile);
}

void CGameClientView::onCHi() {
    hideOperateButtons();
    sendOperate(WIK_LEFT, 0);
}

void CGameClientView::onTradeCard() {
    const auto picks = m_cards.picks();
    // With any other number of picks the button, the clock and the choice stay as they are, so the
    // player can go on picking. The test also keeps the copy below within the three places of
    // `given`.
    if (picks.size() != kExchangeCount) return;
    hideButton(kTrade);
    m_cards.endExchange();
    if (m_clock) m_clock->CloseClock();
    std::ranges::copy(picks, m_state.given.begin());
    const auto bytes = encodeRecord(CMD_C_ChangeCard{.cbCardData = m_state.given});
    if (CGameFrameEngine* engine = frameEngine()) engine->SendSocketData(SUB_C_CHANGE_CARD, bytes.data(), bytes.size());
    setOwnTilesEnabled(false);
}

// Opens the exchange after the deal. sendAllCred left the own tiles locked, so they are unlocked
// here. The clock's purpose is not set here; ClockEnd needs it to be Exchange to send tiles on
// timeout.
void CGameClientView::sendCardEnd() {
    showButton(kTrade, true);
    m_cards.startExchange();
    setOwnTilesEnabled(true);
    showTime(kOwnSeat, kExchangeSeconds);
}

void CGameClientView::clearTable() {
    if (m_table) {
        // The tiles are collected first because removing a child while walking getChildren would
        // invalidate the loop. Children with another tag stay on the table.
        std::vector<engine::Node*> tiles;
        for (const auto& child : m_table->getChildren())
            if (child->getTag() == MCardManager::kTableTag) tiles.push_back(child.get());
        for (engine::Node* node : tiles)
            node->removeFromParent(true);
    }
    m_cards.resetCardManager();
}

void CGameClientView::onReady() {
    hideButton(kReady);
    // Only a finished game leaves tiles to clear. Resetting the flag here lets gameRunning become
    // true again once the next game starts.
    if (m_state.gameEnded) {
        m_state.gameEnded = false;
        clearTable();
    }
    if (m_clock) m_clock->CloseClock();
    if (CGameFrameEngine* engine = frameEngine()) engine->SendUserReady(nullptr, 0);
}

// Without `ask` the table is left at once, as when the ready clock runs out.
void CGameClientView::onQuit(bool ask) {
    if (!ask) {
        m_shell.leave();
        return;
    }
    m_shell.askToLeave(gameRunning() ? kQuitInGame : kQuit);
}

// Leaves gameEnded set, so the old tiles stay in view until ready is pressed and onReady clears
// them.
void CGameClientView::onGameEndClose() {
    if (m_endPanel) m_endPanel->setVisible(false);
    showButton(kReady, true);
}

void CGameClientView::onGameEndTradeTable() {
    if (m_endPanel) m_endPanel->setVisible(false);
    onReady();
}

void CGameClientView::onGameEndContinue() {
    if (m_endPanel) m_endPanel->setVisible(false);
    onReady();
}

// --- tiles ---

void CGameClientView::sendAllCred() {
    // A table of the last game that ready did not clear goes before the new deal.
    clearTable();
    hideOperateButtons();
    if (m_endPanel) m_endPanel->setVisible(false);
    m_cards.initCard(m_table, this);
    // Only the first 13 places are laid out; the last one is kept for the newest tile.
    m_cards.setSelfStandCard(std::span(m_state.hand).first(kMaxCount - 1));
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
    setOwnTilesEnabled(false);
    CGameFrameEngine* engine = frameEngine();
    m_cards.dealCard(engine ? engine->GetMeChairID() : 0, 0);
}

// Redraws from m_state.hand without clearing the table or dealing, so the hand must be updated
// before the call.
void CGameClientView::refreshOwnHand() {
    m_cards.setSelfStandCard(std::span(m_state.hand).first(kMaxCount - 1));
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
}

void CGameClientView::showExchangeMarker(std::uint16_t seat, bool shown) {
    if (seat < 4 && m_markers[seat]) m_markers[seat]->setVisible(shown);
}

// Rebuilds the own hand without the deal. It starts by clearing the table and the card manager, so
// call it before setOutCard and setGroupCard.
void CGameClientView::setHandCard(std::span<const std::uint8_t> tiles) {
    clearTable();
    m_cards.initCard(m_table, this);
    m_cards.setSelfStandCard(tiles);
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
    setOwnTilesEnabled(false);
}

void CGameClientView::setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) {
    // Zeros are empty places, so a partly filled row can be passed whole.
    for (const std::uint8_t tile : tiles)
        if (tile != 0) m_cards.addOutCard(seat, tile);
}

void CGameClientView::setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) {
    if (kind == 0 || tile == 0) return;
    m_cards.setCardOperate(kind == WIK_GANG ? 16 : 8, seat, tile, seat);
    if (seat == kOwnSeat) m_cards.selfCardSequence(true);
}

// With `add` the tile joins the seat's discards and the clock stops, as the turn is over. Without
// it the tile is shown as the seat's newest, and the own tiles unlock for a discard unless the
// player has already won.
void CGameClientView::setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) {
    if (add) {
        m_cards.addOutCard(seat, tile);
        if (m_clock) m_clock->CloseClock();
        return;
    }
    m_cards.showNewest(seat, tile);
    if (seat == kOwnSeat) setOwnTilesEnabled(!m_state.hasWon);
    playSound("xlch_setLostCard.mp3");
}

void CGameClientView::onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperatePeng(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperateZhiGang(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateAnGang(std::uint16_t seat, std::uint8_t tile) {
    m_cards.onOperateAnGang(seat, tile);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateWanGang(std::uint16_t seat, std::uint8_t tile) {
    m_cards.onOperateWanGang(seat, tile);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperateCHi(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

// `rows` is indexed by view seat, and kRowSeats turns panel rows into seats: row 0 shows rows[2],
// row 1 shows rows[1].
void CGameClientView::showGameEnd(const std::array<EndRow, XZDDSPARROW::kSeatCount>& rows) {
    hideOperateButtons();
    hideButton(kTrade);
    for (std::size_t row = 0; row < 4; ++row) {
        const EndRow& shown = rows[kRowSeats[row]];
        const std::array<const std::string*, 3> texts{&shown.name, &shown.text, &shown.score};
        for (std::size_t k = 0; k < 3; ++k) {
            engine::ui::Text* text = m_endTexts[row][k];
            if (!text) continue;
            text->setString(*texts[k]);
            if (row == 0) text->setTextColor(kOwnRow);
        }
    }
    // The score's leading plus sign decides the picture: "+8" shows the win, while "0" and "-8"
    // show the loss. Scores must therefore be formatted with the sign.
    const bool won = rows[kOwnSeat].score.starts_with("+");
    if (m_imgWin) m_imgWin->setVisible(won);
    if (m_imgLose) m_imgLose->setVisible(!won);
    if (m_imgBanker) m_imgBanker->setVisible(false);
    if (m_endPanel) m_endPanel->setVisible(true);
    // From now on gameRunning is false, and the next onReady clears the table.
    m_state.gameEnded = true;
}

} // namespace XZDDSPARROW
