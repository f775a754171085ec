/*
 * Turns clock ticks and banker messages into the table's shared state: phase, queue, seat and the
 * player's flags. A phase change sets status and clock together, and later ticks report the end of
 * betting. The banker handlers decode or take a chair, change queue and flags, and leave redrawing
 * to their callers. The button state is worked out afresh from all of this on request.
 */
#include "Classes/Games/BankerTable/BankerTableEngine.h"

#include "libQuenmarix/Room/IClientKernel.h"

namespace BANKER {

bool CBankerTableEngine::OnEventGameClockInfo(std::uint16_t, std::uint32_t seconds, std::uint16_t clockId) {
    if (!PhaseClock::known(clockId)) return false;
    // The phase sees each known clock's tick first; the hook runs only when its report returns
    // true.
    if (m_phase.report(clockId, seconds)) onBettingClosed();
    return true;
}

void CBankerTableEngine::enterPhase(std::uint8_t status, std::uint16_t clockId, std::uint32_t seconds) {
    m_phase.enter(status);
    SetGameStatus(status);
    SetGameClock(GetMeChairID(), clockId, seconds);
}

TableButtonsState CBankerTableEngine::buttonsNow(std::span<const Score> chips, bool systemBanker, Score ceiling) const {
    // Without an own user item, the held gold stands in for the score.
    const IClientUserItem* own = GetMeUserItem();
    TableButtonsState state = tableButtons({.status = status(),
                                            .systemBanker = systemBanker,
                                            .bankerSeated = m_banker.chair != kNoChair,
                                            .ownBanker = m_flags.banker,
                                            .lookingOn = !playing(),
                                            .applied = m_flags.applied,
                                            .gold = m_ownGold,
                                            .ceiling = ceiling,
                                            .userScore = own ? own->GetUserScore() : m_ownGold,
                                            .applyCondition = m_applyCondition},
                                           chips);
    if (status() == GS_PLACE_JETTON && !bettingOpen()) {
        // The list keeps its length, so each entry still matches its chip.
        state.chips.assign(state.chips.size(), false);
        state.applyEnabled = state.cancelEnabled = false;
    }
    return state;
}

bool CBankerTableEngine::onApplyBanker(std::span<const std::uint8_t> data) {
    const auto message = decodeRecord<CMD_S_ApplyBanker>(data);
    if (!message) return false;
    const ChairId chair = message->wApplyUser;
    // A well-formed record with a chair out of range is taken without effect; false is kept for
    // one that does not decode.
    if (chair >= kChairCount) return true;
    m_queue.add(chair);
    // A repeated application leaves the queue as it is but still sets the flag; a looker-on's flag
    // stays untouched.
    if (isOwnChair(chair) && playing()) m_flags.applied = true;
    return true;
}

void CBankerTableEngine::onCancelBanker(ChairId chair) {
    if (chair >= kChairCount) return;
    m_queue.remove(chair);
    if (isOwnChair(chair) && playing()) m_flags.applied = false;
}

std::optional<CMD_S_ChangeBanker> CBankerTableEngine::onChangeBanker(std::span<const std::uint8_t> data) {
    const auto message = decodeRecord<CMD_S_ChangeBanker>(data);
    if (!message) return std::nullopt;
    const ChairId chair = message->wBankerUser;
    // False for kNoChair, so an empty or system seat clears the banker flag below.
    const bool own = isOwnChair(chair);
    m_banker.chair = chair;
    m_banker.score = message->lBankerScore;
    // Winnings and rounds restart with every change, even if the same chair is named again.
    m_banker.winnings = 0;
    m_banker.rounds = 0;
    m_flags.banker = own;
    if (chair != kNoChair) m_queue.remove(chair);
    if (own) m_flags.grab = false;
    if (playing()) {
        // A banker counts as applied; a player who lost the seat is applied only while still queued.
        m_flags.applied = own || m_queue.contains(GetMeChairID());
    }
    return message;
}

} // namespace BANKER
