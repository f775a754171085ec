/*
 * Plays a hand of banker-grab ox in phases: chairs are asked in turn whether they want the bank,
 * the others bet, the cards are dealt and opened, and settle pays each bet between its chair and
 * the banker. The last answer of a phase starts the next one. Messages, timers and departures end
 * in the same onCall, onBet and onOpen, whose checks let the first answer count and drop the rest.
 * m_step advances with each phase and each banker question, which voids the timers set before. A
 * player who leaves stays in m_playing and is marked in m_gone, so the hand is still finished and
 * settled for that chair.
 */
#include "standin/games/OxBankerGrab/BankerGrabTable.h"

#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::oxbanker {

using namespace OXNEWFOUR;

namespace {

/// Kind 20's rooms: chairs 1 and 3 of four are closed.
constexpr std::uint32_t kTwinDisabledChairs = 10;

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

void addKind(const Variant& variant, std::uint32_t disabled) {
    if (TableGames::shared().has(variant.kind)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    // The value is a bit mask by chair: 10 is binary 1010, which closes chairs 1 and 3.
    options.disabledChairs = disabled;
    // The factory keeps a reference to the variant, not a copy, so the variant has to outlive the
    // registration.
    TableGames::shared().add(variant.kind,
                             {options, [&variant] { return std::make_unique<BankerGrabTable>(variant); }});
}

} // namespace

void BankerGrabTable::add() {
    addKind(fourSeatVariant(), 0);
    addKind(twinVariant(), kTwinDisabledChairs);
}

void BankerGrabTable::later(TableContext& table, double seconds, std::function<void()> action) {
    // The step is copied when the timer is set and compared when it fires; if the table has moved
    // on by then, the action is dropped.
    table.after(seconds, [this, step = m_step, action = std::move(action)] {
        if (m_step == step) action();
    });
}

template <std::size_t Lead> std::vector<std::uint8_t> BankerGrabTable::sceneOf(ChairId chair) const {
    // Anyone not playing this hand counts as joined: a chair out of range, one not dealt in, or
    // one whose player left. The range test comes first because the arrays are indexed by chair.
    const bool joined = chair >= kChairCount || !m_playing[chair] || m_gone[chair];
    std::array<std::uint8_t, kChairCount> playing{};
    for (ChairId each = 0; each < kChairCount; ++each)
        playing[each] = m_playing[each] ? 1 : 0;
    // A newcomer on a chair whose player left sees none of that player's cards or bets.
    ChairHands hands = m_hands;
    std::array<Score, kChairCount> bets = m_bets;
    if (joined && chair < kChairCount) {
        hands[chair] = {};
        bets[chair] = 0;
    }
    switch (m_status) {
    case GS_TK_CALL: {
        StatusCall<Lead> scene;
        scene.wCallBanker = m_calling;
        scene.cbDynamicJoin = joined ? 1 : 0;
        scene.cbPlayStatus = playing;
        return bytesOf(scene);
    }
    case GS_TK_SCORE: {
        StatusScore<Lead> scene;
        scene.cbPlayStatus = playing;
        scene.cbDynamicJoin = joined ? 1 : 0;
        scene.lTurnMaxScore = kMaxBet;
        scene.lTableScore = bets;
        scene.wBankerUser = m_banker;
        return bytesOf(scene);
    }
    case GS_TK_PLAYING: {
        StatusPlay<Lead> scene;
        scene.cbPlayStatus = playing;
        scene.cbDynamicJoin = joined ? 1 : 0;
        scene.lTurnMaxScore = kMaxBet;
        scene.lTableScore = bets;
        scene.wBankerUser = m_banker;
        scene.cbHandCardData = hands;
        return bytesOf(scene);
    }
    default: return bytesOf(CMD_S_StatusFree{.lCellScore = 1});
    }
}

std::vector<std::uint8_t> BankerGrabTable::scene(ChairId chair) const {
    // The variants' scenes differ in the Lead of their records, which is a template argument, so
    // the choice is made here at run time.
    return m_variant.sceneLead == kTwoLead ? sceneOf<kTwoLead>(chair) : sceneOf<kFourLead>(chair);
}

void BankerGrabTable::onStart(TableContext& table) {
    ++m_step;
    m_playing = {};
    m_gone = {};
    m_grabbed = {};
    m_opened = {};
    m_bets = {};
    m_hands = {};
    m_banker = kNoChair;
    m_callOrder.clear();
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        m_playing[chair] = table.occupied(chair);
        if (m_playing[chair]) m_callOrder.push_back(chair);
    }
    // Without players there is nobody to ask, and the remainder below would divide by zero.
    if (m_callOrder.empty()) return;
    // A random chair is asked first and the rest follow in seat order: chairs 0, 2 and 3 with a
    // draw of 1 are asked as 2, 3, 0.
    std::rotate(m_callOrder.begin(), m_callOrder.begin() + table.random()() % m_callOrder.size(), m_callOrder.end());
    m_status = GS_TK_CALL;
    m_nextCall = 0;
    askNext(table);
}

void BankerGrabTable::askNext(TableContext& table) {
    ++m_step;
    while (m_nextCall < m_callOrder.size() && !m_playing[m_callOrder[m_nextCall]])
        ++m_nextCall;
    // Everyone has answered, so the bank is settled and betting starts.
    if (m_nextCall >= m_callOrder.size()) return startBets(table);
    m_calling = m_callOrder[m_nextCall];
    table.broadcast(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = m_calling, .bFirstTimes = 1}));
    const ChairId chair = m_calling;
    if (answersItself(table, chair)) {
        // The answer is drawn now and given later. A player who left never grabs.
        const bool grab = !m_gone[chair] && table.random()() % 2 == 0;
        later(table, kRobotSeconds, [this, &table, chair, grab] { onCall(table, chair, grab); });
    } else {
        // The client grabs when its clock runs out; a player who is gone declines.
        later(table, clockSeconds(m_variant.callSeconds), [this, &table, chair] { onCall(table, chair, false); });
    }
}

void BankerGrabTable::onCall(TableContext& table, ChairId chair, bool grab) {
    // An answer may come from the player, the timer or onLeave. Only the chair being asked counts,
    // and askNext then advances the step, so the timer for this question lapses.
    if (m_status != GS_TK_CALL || chair != m_calling) return;
    m_grabbed[chair] = grab;
    ++m_nextCall;
    askNext(table);
}

void BankerGrabTable::startBets(TableContext& table) {
    ++m_step;
    m_calling = kNoChair;
    std::vector<ChairId> candidates;
    // The banker is drawn among the chairs that grabbed, or among all players if none did. If only
    // chairs 3 and 0 grabbed, each has an even chance.
    for (const ChairId chair : m_callOrder)
        if (m_playing[chair] && m_grabbed[chair]) candidates.push_back(chair);
    if (candidates.empty())
        for (const ChairId chair : m_callOrder)
            if (m_playing[chair]) candidates.push_back(chair);
    if (candidates.empty()) return;
    m_banker = candidates[table.random()() % candidates.size()];
    m_status = GS_TK_SCORE;
    table.broadcast(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = kMaxBet, .wBankerUser = m_banker}));
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_playing[chair] || chair == m_banker) continue;
        if (answersItself(table, chair)) {
            // A robot bets one to four quarters of kMaxBet; a draw of 2 gives three. For a player
            // who left, the table bets one quarter, as it does when a player's time runs out.
            const Score bet = m_gone[chair] ? kMaxBet / 4 : kMaxBet / 4 * static_cast<Score>(1 + table.random()() % 4);
            // The delay grows with the chair number, so chairs 1 and 3 bet 0.6 seconds apart. All
            // bet timers share one step, and a single bet does not advance it, so the other
            // chairs' timers stay valid.
            later(table, kRobotSeconds + 0.3 * chair, [this, &table, chair, bet] { onBet(table, chair, bet); });
        } else {
            later(table, clockSeconds(m_variant.betSeconds),
                  [this, &table, chair] { onBet(table, chair, kMaxBet / 4); });
        }
    }
}

void BankerGrabTable::onBet(TableContext& table, ChairId chair, Score bet) {
    if (m_status != GS_TK_SCORE || !m_playing[chair] || chair == m_banker || m_bets[chair] > 0) return;
    // A bet above zero also marks the chair as having bet, so the lower limit of 1 matters: a
    // stored 0 would keep the loop below waiting for this chair.
    m_bets[chair] = std::clamp<Score>(bet, 1, kMaxBet);
    table.broadcast(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wAddScoreUser = chair, .lAddScoreCount = m_bets[chair]}));
    for (ChairId each = 0; each < kChairCount; ++each)
        if (m_playing[each] && each != m_banker && m_bets[each] == 0) return;
    deal(table);
}

void BankerGrabTable::deal(TableContext& table) {
    ++m_step;
    // Kind 27 plays without jokers.
    std::vector<std::uint8_t> deck(ox::OxRules::m_cbCardListData.begin(), ox::OxRules::m_cbCardListData.end());
    if (m_variant.kind == fourSeatVariant().kind) std::erase_if(deck, ox::OxRules::isJoker);
    std::shuffle(deck.begin(), deck.end(), table.random());
    std::size_t next = 0;
    m_hands = {};
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_playing[chair]) continue;
        // Cards are taken from the deck only for chairs in play, so next moves on by kCardCount
        // per hand dealt, not per seat.
        std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(next), kCardCount, m_hands[chair].begin());
        next += kCardCount;
    }
    m_status = GS_TK_PLAYING;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        // Cards go to every occupied chair, including one whose occupant is only watching this
        // hand.
        if (!table.occupied(chair)) continue;
        // Whoever sits on a chair whose player left is dealt nothing of that player's.
        CMD_S_SendCard cards{.cbCardData = m_hands};
        if (m_gone[chair]) cards.cbCardData[chair] = {};
        table.send(chair, SUB_S_SEND_CARD, bytesOf(cards));
    }
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_playing[chair]) continue;
        // Chairs the table answers for open one after another, chair 0 one kRobotSeconds after the
        // deal and chair 3 four. The others get the variant's opening clock on top of the deal.
        const double wait = answersItself(table, chair) ? kDealSeconds + kRobotSeconds * (chair + 1)
                                                        : kDealSeconds + clockSeconds(m_variant.openSeconds);
        later(table, wait, [this, &table, chair] { onOpen(table, chair); });
    }
}

void BankerGrabTable::onOpen(TableContext& table, ChairId chair) {
    // A repeated open, or one from a chair not dealt in, changes nothing.
    if (m_status != GS_TK_PLAYING || !m_playing[chair] || m_opened[chair]) return;
    m_opened[chair] = true;
    // The flag sent as bOpen tells whether the hand holds an ox, worked out here from the dealt
    // cards and not taken from the player's message.
    const bool hasOx = m_variant.logic->evaluate(m_hands[chair], nullptr) != ox::OX_VALUE0;
    table.broadcast(SUB_S_OPEN_CARD,
                    bytesOf(CMD_S_OpenCard{.wPlayerID = chair, .bOpen = hasOx ? std::uint8_t{1} : std::uint8_t{0}}));
    for (ChairId each = 0; each < kChairCount; ++each)
        if (m_playing[each] && !m_opened[each]) return;
    settle(table);
}

void BankerGrabTable::settle(TableContext& table) {
    // Advancing the step drops the opening timers of players who opened before their time ran out.
    ++m_step;
    const ox::OxRules& logic = *m_variant.logic;
    std::array<Score, kChairCount> changes{};
    if (m_banker < kChairCount) {
        const ox::Hand& banker = m_hands[m_banker];
        const bool bankerOx = logic.evaluate(banker, nullptr) != ox::OX_VALUE0;
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            if (!m_playing[chair] || chair == m_banker) continue;
            const bool ownOx = logic.evaluate(m_hands[chair], nullptr) != ox::OX_VALUE0;
            const bool wins = logic.CompareCard(m_hands[chair], banker, ownOx, bankerOx);
            // The winning hand sets the multiplier: on a bet of 100, a banker whose hand counts
            // three times takes 300 from the chair.
            const Score amount = m_bets[chair] * logic.GetTimes(wins ? m_hands[chair] : banker);
            changes[chair] = wins ? amount : -amount;
            // Whatever a chair wins the banker loses, and the reverse, so the changes always add
            // up to zero.
            changes[m_banker] -= changes[chair];
        }
    }
    m_status = GS_TK_FREE;
    table.broadcast(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.lGameScore = changes}));
    table.conclude(changes);
}

bool BankerGrabTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                                std::span<const std::uint8_t> payload) {
    // A chair whose player left is answered for by the table; a newcomer there watches.
    if (chair >= kChairCount || m_gone[chair]) return true;
    switch (sub) {
    case SUB_C_CALL_BANKER: {
        const auto message = decodeRecord<CMD_C_CallBanker>(payload);
        if (!message) return false;
        onCall(table, chair, message->bBanker != 0);
        return true;
    }
    case SUB_C_ADD_SCORE: {
        const auto message = decodeRecord<CMD_C_AddScore>(payload);
        if (!message) return false;
        // A bet of zero or less is ignored here; onBet would raise it to 1 and accept it.
        if (message->lScore > 0) onBet(table, chair, message->lScore);
        return true;
    }
    case SUB_C_OPEN_CARD: {
        if (!decodeRecord<CMD_C_OxCard>(payload)) return false;
        onOpen(table, chair);
        return true;
    }
    default: return true;
    }
}

void BankerGrabTable::onLeave(TableContext& table, ChairId chair) {
    if (chair >= kChairCount || !m_playing[chair] || m_gone[chair]) return;
    // The mark is set before the table answers for the chair, because that answer may be the last
    // one missing and start the deal, which reads m_gone to hide the hand from a newcomer.
    m_gone[chair] = true;
    switch (m_status) {
    case GS_TK_CALL:
        // A chair that has not been asked yet needs nothing now: when its turn comes, both
        // branches of askNext decline for it.
        if (chair == m_calling) onCall(table, chair, false);
        break;
    case GS_TK_SCORE:
        if (chair != m_banker) onBet(table, chair, kMaxBet / 4);
        break;
    case GS_TK_PLAYING: onOpen(table, chair); break;
    default: break;
    }
}

} // namespace standin::oxbanker
