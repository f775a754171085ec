/*
 * Stands between the server and the screens. Incoming records are decoded, handed to the machine,
 * dice or bonus figures, and only then announced to the view, which reads them back from here.
 * Presses go the other way: the figures decide first, and a message is sent if they accept. The
 * flags m_guessOut and m_bonusSpinOut mark a request still waiting for its answer, so that one
 * result is taken per request.
 */
#include "Classes/Games/SlotMachine/GameClientEngine.h"

#include "Classes/Services/AudioHelper.h"

namespace DAVUDAVOREV {

// The view must not be null; it is bound here so that it can reach the figures before the first
// message.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "davudavorev");
    return true;
}

void CGameClientEngine::OnCloseGame() {
    CGAudioHelper::getInstance()->stopMusic();
    m_view->CloseGameViewWnd();
}

template <class R> bool CGameClientEngine::send(std::uint16_t sub, const R& record) {
    const auto bytes = encodeRecord(record);
    return SendSocketData(sub, bytes.data(), bytes.size());
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t* data, std::size_t size) {
    // A scene that comes while the screen closes is reported as handled and changes nothing.
    if (m_machine.ready() && m_view->isClosing()) return true;
    const auto scene = decodeRecord<CMD_S_StatusFree>(data ? Bytes(data, size) : Bytes());
    if (!scene) return false;
    if (!m_goldRead) {
        // The gold is read once, as the machine opens; what goes into the machine is counted against it.
        m_goldRead = true;
        // Without a user item the machine opens with no gold.
        m_machine.reset(GetMeUserItem() ? GetMeUserItem()->GetUserScore() : 0);
    }
    m_machine.takeScene(*scene);
    m_view->sceneTaken();
    return true;
}

// Returns false for a record that does not decode. Unknown message numbers count as handled, and
// the stock message is checked for its size alone.
bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    if (m_view->isClosing()) return true;
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GRID: return OnSubScene1Start(bytes);
    case SUB_S_DICE: return OnSubDice(bytes);
    case SUB_S_BONUS: return OnSubBonus(bytes);
    case SUB_S_STOCK: return bytes.size() == CMD_S_Stock::kSize;
    default: return true;
    }
}

bool CGameClientEngine::OnSubScene1Start(Bytes data) {
    const auto grid = decodeRecord<CMD_S_Grid>(data);
    if (!grid) return false;
    // The grid goes in first, because revealGrid reads the winning lines and icons from the
    // machine.
    m_machine.takeGrid(gridOf(grid->icons));
    m_view->revealGrid();
    return true;
}

bool CGameClientEngine::OnSubDice(Bytes data) {
    const auto dice = decodeRecord<CMD_S_Dice>(data);
    if (!dice) return false;
    // Dice that answer no guess have no stake to pay.
    if (!m_diceOpen || !m_guessOut) return true;
    // Cleared before the view hears of the throw, since going on and collecting are refused while
    // a guess is out.
    m_guessOut = false;
    m_dice.open(dice->wDicePoint);
    m_view->openDice();
    return true;
}

bool CGameClientEngine::OnSubBonus(Bytes data) {
    const auto bonus = decodeRecord<CMD_S_Bonus>(data);
    if (!bonus) return false;
    // A result that answers no lamp spin is dropped but still counts as handled.
    if (!m_bonusOpen || !m_bonusSpinOut) return true;
    m_bonusSpinOut = false;
    m_bonus.draw(bonus->centre, bonus->lamp);
    m_view->drawBonus();
    return true;
}

Refusal CGameClientEngine::creditUp() {
    const Refusal refusal = m_machine.creditUp();
    if (refusal == Refusal::None) SendSocketData(SUB_C_CREDIT_UP);
    return refusal;
}

bool CGameClientEngine::creditDown() {
    if (!m_machine.creditDown()) return false;
    SendSocketData(SUB_C_CREDIT_DOWN);
    return true;
}

Refusal CGameClientEngine::spin() {
    const Refusal refusal = m_machine.spin();
    // The bet is read after the machine has accepted the spin.
    if (refusal == Refusal::None) send(SUB_C_SPIN, CMD_C_Spin{.lTotalBet = m_machine.totalBet()});
    return refusal;
}

void CGameClientEngine::collect() {
    m_machine.collect();
    SendSocketData(SUB_C_COLLECT);
}

// An empty stake means the machine refused, and the reason is in refusal. Otherwise the dice start
// from the machine's credit and that stake.
Refusal CGameClientEngine::startDoubleUp() {
    Refusal refusal = Refusal::None;
    const std::optional<Score> stake = m_machine.startDoubleUp(refusal);
    if (!stake) return refusal;
    m_dice.enter(m_machine.credit(), *stake);
    m_diceOpen = true;
    m_guessOut = false;
    return Refusal::None;
}

void CGameClientEngine::guess(DiceGuess guess) {
    if (!m_diceOpen || m_guessOut) return;
    m_guessOut = true;
    send(SUB_C_GUESS, m_dice.guess(guess));
}

void CGameClientEngine::continueDice() {
    // With no win there is nothing to stake again.
    if (!m_diceOpen || m_guessOut || m_dice.win() <= 0) return;
    m_dice.goOn();
}

void CGameClientEngine::collectDice() {
    if (!m_diceOpen || m_guessOut) return;
    // Pays into the credit, then closes the dice, so a second call is turned back by the test
    // above.
    m_machine.addCredit(m_dice.collect());
    m_diceOpen = false;
    SendSocketData(SUB_C_COLLECT);
}

void CGameClientEngine::startBonus() {
    m_bonus.enter(m_machine.loaded(), m_machine.spinLineBet(), m_machine.bonusRounds());
    m_bonusOpen = true;
    m_bonusSpinOut = false;
}

// Refused while an answer is awaited, while the last result is still being drawn, or when the
// bonus figures give no spin.
bool CGameClientEngine::bonusSpin() {
    if (!m_bonusOpen || m_bonusSpinOut || m_bonus.drawing()) return false;
    const std::optional<CMD_C_BonusSpin> spin = m_bonus.startSpin();
    if (!spin) return false;
    m_bonusSpinOut = true;
    send(SUB_C_BONUS_SPIN, *spin);
    return true;
}

bool CGameClientEngine::finishBonusSpin() {
    return m_bonus.finishSpin();
}

void CGameClientEngine::returnFromBonus() {
    // Keeps the bonus win from being handed over twice.
    if (!m_bonusOpen) return;
    m_bonusOpen = false;
    m_machine.returnFromBonus(m_bonus.win());
}

} // namespace DAVUDAVOREV
